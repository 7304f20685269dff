// filterhost's outputs: refused before the dialog when they cannot be written as named, written
// all or none, and a full disk a failure that leaves every file as it was.

#include "tests/filterhost/FilterhostRun.h"
#include "tests/tools/SmallDisk.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// The folder as the runs left it, without the runs' own logs.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> entries = snapshotOf(folder);
    entries.erase("out.txt");
    entries.erase("errors.txt");
    return entries;
}

// Colours that no format compresses much.
QImage noise(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            picture.scanLine(y)[x] = static_cast<uchar>(random());
    return picture;
}

QImage decoded(const std::string& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

class FilterhostOutputTest : public FilterhostTest {};

TEST_F(FilterhostOutputTest, AnOutputThatCannotBeWrittenAsNamedIsRefusedBeforeTheDialogAndTouchesNothing) {
    const std::string input = image("scene.png", discScene(QImage::Format_RGB888));
    writeFile(dir.file("previous.png"), "the previous output");
    writeFile(dir.file("read-only.png"), "a file not to be replaced");
    ::chmod(dir.file("read-only.png").c_str(), 0444);
    ASSERT_EQ(::mkfifo(dir.file("pipe.png").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", dir.file("null.png"));
    fs::create_symlink("scene.png", dir.file("link-to-scene.png"));
    // Were the dialog to open, the script would end with it open: another message.
    const std::string open = file("open.txt", "wait 1");
    const std::string shotOfInput = file("shot-input.txt", "shot " + dir.file("link-to-scene.png") + "\nclick cancel");
    const std::string shotIntoPipe = file("shot-pipe.txt", "shot " + dir.file("pipe.png") + "\nclick cancel");
    struct Case {
        std::string arguments;
        std::string subject;
        std::string problem;
    };
    const std::string previous = output("previous.png");
    const std::vector<Case> cases{
        {words("-o", output("pipe.png"), "--script", open), "pipe.png", "is not a regular file"},
        {words("-o", output("null.png"), "--script", open), "null.png", "is not a regular file"},
        {words("-o", output("read-only.png"), "--script", open), "read-only.png", "is read-only"},
        {words("-o", output("link-to-scene.png"), "--script", open), "link-to-scene.png", "this is the input"},
        {words("-o", output("missing/out.png"), "--script", open), "missing/out.png", "folder '"},
        {words("-o", previous, "--cutout", output("missing/cut.png"), "--script", open), "missing/cut.png", "folder '"},
        {words("-o", previous, "--cutout", output("pipe.png"), "--script", open), "pipe.png", "is not a regular file"},
        {words("-o", previous, "--cutout", output("link-to-scene.png"), "--script", open), "link-to-scene.png",
         "the cut-out must go to a file of its own"},
        {words("-o", previous, "--script", shotOfInput), "link-to-scene.png", "is the same file as the input"},
        {words("-o", input, "--in-place", "--script", shotOfInput), "link-to-scene.png", "named by both -o and shot"},
        {words("-o", previous, "--script", shotIntoPipe), "pipe.png", "is not a regular file"},
        {words("-o", previous, "--script", open, "--cutout", previous), "previous.png", "the cut-out must go"},
    };
    const std::map<std::string, std::string> before = filesOf(dir.path());
    for (const Case& c : cases) {
        const Outcome outcome = filterhost(words("run", plugin, input, c.arguments));
        EXPECT_EQ(outcome.code, 2) << c.arguments;
        EXPECT_EQ(outcome.errors.rfind("filterhost: " + dir.file(c.subject) + ": " + c.problem, 0), 0u)
            << c.arguments << "\n"
            << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
        EXPECT_EQ(filesOf(dir.path()), before) << c.arguments;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FilterhostOutputTest, AFullDiskFailsTheRunAndLeavesEveryFileAsItWas) {
    SmallDisk disk(dir.path() / "full");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (mounting needs root)";
    // Larger than the room left in every format, the cut-out too.
    const std::string input = image("noise.png", noise(300, 200));
    writeFile(dir.file("outside.png"), "the previous output outside the full disk");
    for (const char* name : {"previous.png", "previous.jpg", "previous.tif", "previous.bmp", "previous.ppm"})
        writeFile(dir.path() / "full" / name, "the previous output");
    disk.fill(16 * 1024);
    const std::string cancel = file("cancel.txt", "click cancel");
    // Any mask that comes back makes a cut-out.
    const std::string ok = file("ok.txt", discSegmented() + "\nclick ok\n");
    const std::vector<std::string> cases{
        words("-o", output("full/previous.png"), "--script", cancel),
        words("-o", output("full/previous.jpg"), "--script", cancel),
        words("-o", output("full/previous.tif"), "--script", cancel),
        words("-o", output("full/previous.bmp"), "--script", cancel),
        words("-o", output("full/previous.ppm"), "--script", cancel),
        words("-o", output("outside.png"), "--cutout", output("full/previous.png"), "--script", ok),
    };
    const std::map<std::string, std::string> outside = filesOf(dir.path());
    const std::map<std::string, std::string> inside = filesOf(dir.path() / "full");
    for (const std::string& arguments : cases) {
        const Outcome outcome = filterhost(words("run", plugin, input, arguments));
        EXPECT_EQ(outcome.code, 2) << arguments << "\n" << outcome.out;
        EXPECT_NE(outcome.errors.find("No space left on device"), std::string::npos) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
        EXPECT_EQ(outcome.out.find("written"), std::string::npos) << outcome.out;
        EXPECT_EQ(filesOf(dir.path()), outside) << arguments;
        EXPECT_EQ(filesOf(dir.path() / "full"), inside) << arguments;
    }
}

TEST_F(FilterhostOutputTest, NamesAreBytesThatNeedNotBeUtf8) {
    const QImage scene = discScene(QImage::Format_RGB888);
    struct Case {
        std::string input;
        std::string output;
    };
    // The first input is the name the toolkit would make of the first output: U+FFFD.
    const std::vector<Case> cases{{"\xef\xbf\xbd.png", "\xff.png"}, {"\xfe-in.png", "\xfd-out.png"}};
    for (const Case& c : cases) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(scene.save(&buffer, "PNG"));
        writeFile(dir.file(c.input), std::string(png.constData(), static_cast<std::size_t>(png.size())));
        const Outcome outcome =
            filterhost(words("run", plugin, quoted(dir.file(c.input)), "-o", quoted(dir.file(c.output)), "--script",
                             file("s.txt", "click cancel")));
        ASSERT_EQ(outcome.code, 0) << outcome.errors;
        EXPECT_EQ(readFile(dir.file(c.input)), std::string(png.constData(), static_cast<std::size_t>(png.size())));
        EXPECT_EQ(decoded(readFile(dir.file(c.output))).convertToFormat(QImage::Format_RGB888), scene);
    }
}

}  // namespace
}  // namespace velmora::testing
