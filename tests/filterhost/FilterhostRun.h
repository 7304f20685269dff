#pragma once

// Runs the built filterhost on the real module in a fresh folder, as a user runs it.

#include "tests/tools/ChildProcess.h"
#include "tests/tools/DiscScene.h"
#include "tests/tools/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {

// The words of a command line, file names quoted.
template <typename... Words>
std::string words(const Words&... parts) {
    std::ostringstream line;
    ((line << parts << ' '), ...);
    return line.str();
}

inline std::string quoted(const std::string& path) {
    std::ostringstream text;
    text << '\'' << path << '\'';
    return text.str();
}

struct Outcome {
    int code;
    std::string out;
    std::string errors;
};

inline std::string readAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class FilterhostTest : public ChildProcessTest {
protected:
    // A run that hangs ends after two minutes with status 124. `limits` are shell commands run
    // before it, such as "ulimit -v KB;". The arguments are shell words, file names quoted.
    Outcome filterhost(const std::string& arguments, const std::string& limits = "") {
        const ChildResult result =
            run({"/bin/sh", "-c", limits + " exec timeout 120 " + quoted(VELMORA_FILTERHOST) + ' ' + arguments},
                dir.path(), {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + dir.path().string()});
        return {result.status, result.out, result.err};
    }
    std::string file(const std::string& name, const std::string& text) {
        writeFile(dir.file(name), text);
        return quoted(dir.file(name));
    }
    std::string image(const std::string& name, const QImage& picture) {
        EXPECT_TRUE(picture.save(QString::fromStdString(dir.file(name))));
        return quoted(dir.file(name));
    }
    std::string output(const std::string& name) { return quoted(dir.file(name)); }
    QImage read(const std::string& name) { return QImage(QString::fromStdString(dir.file(name))); }

    TempDir dir;
    const std::string plugin = quoted(VELMORA_PLUGIN_MODULE);
};

}  // namespace velmora::testing
