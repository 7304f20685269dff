#pragma once

// Runs the built filterhost on the real module in a fresh folder, as a user runs it.

#include "tests/tools/ChildProcess.h"
#include "tests/tools/DiscScene.h"
#include "tests/tools/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int kRadius = 14;

inline bool inDisc(int x, int y) { return inCentredDisc(x, y, kWidth, kHeight, kRadius); }

inline QImage discScene(QImage::Format format) {
    QImage scene(kWidth, kHeight, format);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            scene.setPixelColor(x, y, inDisc(x, y) ? QColor(224, 140, 50, 200) : QColor(70, 110 + (x * 3 + y) % 7, 150, 90));
    return scene;
}

// The ring over the disc's outline in the filtered area's pixels, the bucket poured onto the centre
// (15 pixels right of and below the pointer), Segment, rest, and then `ending`.
inline std::string markAndSegment(int dx, int dy, const std::string& ending) {
    std::ostringstream script;
    script << "stroke";
    for (int i = 0; i <= 24; ++i) {
        const double angle = 2 * 3.14159265358979 * i / 24;
        script << ' ' << static_cast<int>(kWidth / 2.0 + kRadius * std::cos(angle)) - dx << ','
               << static_cast<int>(kHeight / 2.0 + kRadius * std::sin(angle)) - dy;
    }
    script << "\nclick fill\npress " << 17 - dx << ',' << 9 - dy << "\nrelease " << 17 - dx << ',' << 9 - dy
           << "\nclick segment\nwait rest\n"
           << ending << '\n';
    return script.str();
}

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
