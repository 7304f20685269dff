// Our programs as processes, at start-up and on bad input: what reaches standard error is our one
// line, whatever the toolkit and its image libraries have to say, and a display that is missing or
// dead is a refusal, never a hang or an abort.

#include "tests/tools/ChildProcess.h"
#include "tests/tools/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// Long enough for the toolkit to start; a hang shows as status 124.
const std::string kTimeout = "60";

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// An X display number with no server behind it: no socket and no lock file. Tests run side by
// side (one of them starts a server), so each process starts its search at a number of its own.
std::string deadDisplay() {
    for (int number = 100 + static_cast<int>(::getpid() % 5000);; ++number) {
        const std::string digits = std::to_string(number);
        if (!fs::exists(fs::path("/tmp/.X11-unix") / ("X" + digits)) &&
            !fs::exists(fs::path("/tmp") / (".X" + digits + "-lock")))
            return std::string(":").append(digits);
    }
}

class ProgramStartTest : public ChildProcessTest {
protected:
    void SetUp() override {
        QImage scene(24, 16, QImage::Format_RGB888);
        scene.fill(QColor(200, 120, 40));
        ASSERT_TRUE(scene.save(QString::fromStdString(dir.file("scene.png"))));
        writeFile(dir.file("scene.ppm"), "P6\n2 2\n255\n" + std::string(12, '\x40'));
        writeFile(dir.file("cancel.txt"), "click cancel\n");
    }

    // The program under `timeout`, in the folder, with the environment changed.
    ChildResult start(std::vector<std::string> argv, std::vector<std::string> environment) {
        argv.insert(argv.begin(), {"/usr/bin/timeout", kTimeout});
        environment.push_back("XDG_RUNTIME_DIR");
        return run(argv, dir.path(), environment);
    }

    const std::vector<std::string> filterhostRun(const std::string& input) const {
        return {VELMORA_FILTERHOST, "run", VELMORA_PLUGIN_MODULE, input, "-o", "out.png", "--script", "cancel.txt"};
    }

    TempDir dir;
};

TEST_F(ProgramStartTest, ADeadDisplayIsOneLineAndStatusTwoInEveryProgram) {
    const std::string display = deadDisplay();
    const std::vector<std::string> environment{"DISPLAY=" + display, "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    const std::vector<std::vector<std::string>> programs{
        filterhostRun("scene.png"),
        {VELMORA_DIALOG_BINARY, "scene.png", "-o", "out.png"},
        {VELMORA_DIALOG_BINARY, "scene.png", "--script", "cancel.txt"},
        {VELMORA_VIEW_BINARY, "scene.ppm"},
    };
    for (const std::vector<std::string>& program : programs) {
        const ChildResult result = start(program, environment);
        const std::string name = fs::path(program[0]).filename().string();
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_EQ(result.err, name + ": no X server answers at DISPLAY \"" + display + "\" (or it refused us)\n");
        EXPECT_FALSE(fs::exists(dir.file("out.png"))) << name;
    }
}

TEST_F(ProgramStartTest, WithoutADisplayOnlyAScriptedSessionRuns) {
    const std::vector<std::string> environment{"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    struct Case {
        std::vector<std::string> argv;
        std::string error;
    };
    const std::vector<Case> cases{
        {{VELMORA_DIALOG_BINARY, "scene.png", "-o", "out.png"},
         "velmora-dialog: no display to show the dialog on: give --script FILE\n"},
        {{VELMORA_VIEW_BINARY, "scene.ppm"}, "velmora-view: no display to show the image on\n"},
        {{VELMORA_FILTERHOST, "run", VELMORA_PLUGIN_MODULE, "scene.png", "-o", "out.png"},
         std::string("filterhost: ") + VELMORA_PLUGIN_MODULE +
             ": no display to show the dialog on: give --script FILE\n"},
    };
    for (const Case& c : cases) {
        const ChildResult result = start(c.argv, environment);
        EXPECT_EQ(result.status, 2) << c.argv[0];
        EXPECT_EQ(result.err, c.error);
    }
    const ChildResult scripted = start({VELMORA_DIALOG_BINARY, "scene.png", "--script", "cancel.txt"}, environment);
    EXPECT_EQ(scripted.status, 1);
    EXPECT_EQ(scripted.out, "cancelled\n");
}

// An X server with no other client resets when its last one leaves: the display check must not
// be that client, or the toolkit's connection made just after it is refused.
TEST_F(ProgramStartTest, ABareXServerTakesEveryStart) {
    if (!fs::exists("/usr/bin/Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed";
    const std::string display = deadDisplay();
    const std::string starts = "/usr/bin/Xvfb " + display +
                               " -screen 0 1280x1024x24 >/dev/null 2>&1 & server=$!; "
                               "while [ ! -e /tmp/.X11-unix/X" +
                               display.substr(1) +
                               " ]; do sleep 0.1; done; "
                               "for start in 1 2 3 4 5 6 7 8 9 10 11 12; do '" VELMORA_DIALOG_BINARY
                               "' scene.png --script cancel.txt >/dev/null; "
                               "echo $?; done; kill $server";
    const ChildResult result =
        start({"/bin/sh", "-c", starts}, {"DISPLAY=" + display, "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"});
    std::string cancelledEveryTime;
    for (int start = 0; start < 12; ++start)
        cancelledEveryTime += "1\n";
    EXPECT_EQ(result.out, cancelledEveryTime) << result.err;
}

// Files the image reader fails on, named in plain words; the toolkit's and libpng's own lines
// ("libpng error: Read Error", "QStandardPaths: ...", "This plugin does not support ...") stay
// off standard error.
TEST_F(ProgramStartTest, AnUnreadableImageIsOneLineSayingWhatIsWrong) {
    const std::string png = readFile(dir.file("scene.png"));
    writeFile(dir.file("cut.png"), png.substr(0, png.size() - 30));
    writeFile(dir.file("empty.png"), "");
    writeFile(dir.file("words.png"), "not an image at all\n");
    fs::create_directory(dir.file("folder.png"));
    struct Case {
        std::string file;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"cut.png", "truncated: the file ends before its image does"},
        {"empty.png", "Unsupported image format"},
        {"words.png", "Unsupported image format"},
        {"folder.png", "not a regular file but a folder"},
        {"missing.png", "cannot open: No such file or directory"},
    };
    const std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "VELMORA_DEBUG"};
    for (const Case& c : cases) {
        const ChildResult host = start(filterhostRun(c.file), environment);
        EXPECT_EQ(host.status, 2) << c.file;
        EXPECT_EQ(host.err, "filterhost: " + c.file + ": " + c.problem + "\n");
        const ChildResult dialog = start({VELMORA_DIALOG_BINARY, c.file, "--script", "cancel.txt"}, environment);
        EXPECT_EQ(dialog.status, 2) << c.file;
        EXPECT_EQ(dialog.err, "velmora-dialog: " + c.file + ": " + c.problem + "\n");
    }
    // With VELMORA_DEBUG the toolkit's and the library's lines come through, ours last.
    const ChildResult debugged = start({VELMORA_DIALOG_BINARY, "cut.png", "--script", "cancel.txt"},
                                       {"QT_QPA_PLATFORM=offscreen", "VELMORA_DEBUG=1"});
    EXPECT_EQ(debugged.status, 2);
    EXPECT_GT(lines(debugged.err), 1) << debugged.err;
}

TEST_F(ProgramStartTest, AHugeWordOfAScriptIsCitedCutShort) {
    writeFile(dir.file("huge.txt"), std::string(20000, 'x') + "\n");
    const ChildResult result =
        start({VELMORA_DIALOG_BINARY, "scene.png", "--script", "huge.txt"}, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "velmora-dialog: huge.txt:1: unknown action '" + std::string(40, 'x') + "...'\n");
}

}  // namespace
}  // namespace velmora::testing
