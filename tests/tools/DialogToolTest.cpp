#include "DiscScene.h"
#include "HeaderOnlyPng.h"
#include "SmallDisk.h"
#include "TempDir.h"
#include "UiTestSupport.h"

#include "host/SoftEdge.h"
#include "platform/ui/ImageData.h"
#include "platform/ui/ImageFiles.h"
#include "tools/dialog/DialogTool.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace velmora {
namespace {

using testing::discSegmented;
using testing::inDisc;
using testing::kDiscHeight;
using testing::kDiscRadius;
using testing::kDiscWidth;
using testing::readFile;
using testing::snapshotOf;
using testing::TempDir;
using testing::writeFile;

// The disc scene as an opaque PNG.
std::string writeScene(const TempDir& dir) {
    const std::string path = dir.file("scene.png");
    EXPECT_TRUE(testing::discScene(QImage::Format_RGB888).save(QString::fromStdString(path)));
    return path;
}

// The soft disc scene's pixels as 0xAARRGGBB.
ui::ImageData softScene() {
    const QImage soft = testing::softDiscScene();
    ui::ImageData scene{kDiscWidth, kDiscHeight, {}};
    for (int y = 0; y < kDiscHeight; ++y)
        for (int x = 0; x < kDiscWidth; ++x)
            scene.pixels.push_back(soft.pixel(x, y));
    return scene;
}

const std::string kMarkAndSegment = discSegmented() + "\n";

struct Outcome {
    int code;
    std::string out;
    std::string errors;
};

Outcome runTool(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream errors;
    const int code = dialogtool::run(arguments, out, errors);
    return {code, out.str(), errors.str()};
}

class DialogToolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::test::startGui(); }

    std::string script(const std::string& text, const std::string& name = "session.txt") {
        const std::string path = dir.file(name);
        writeFile(path, text);
        return path;
    }

    TempDir dir;
    std::string scene = writeScene(dir);
};

TEST_F(DialogToolTest, OkWritesABlackAndWhiteMaskOfTheObject) {
    for (const std::string name : {"mask.png", "mask.ppm"}) {
        const std::string mask = dir.file(name);
        const Outcome outcome = runTool({scene, "--script", script(kMarkAndSegment + "click ok\n"), "-o", mask});
        ASSERT_EQ(outcome.code, 0) << outcome.errors;
        ui::ImageData written;
        std::string problem;
        ASSERT_TRUE(ui::readImageFile(mask, written, 1, problem)) << problem;
        ASSERT_EQ(written.width, kDiscWidth);
        ASSERT_EQ(written.height, kDiscHeight);
        int wrong = 0;
        for (int y = 0; y < kDiscHeight; ++y)
            for (int x = 0; x < kDiscWidth; ++x) {
                const std::uint32_t pixel = written.pixels[static_cast<std::size_t>(y * kDiscWidth + x)] & 0xFFFFFF;
                ASSERT_TRUE(pixel == 0 || pixel == 0xFFFFFF) << name << " " << x << "," << y;
                wrong += (pixel != 0) != inDisc(x, y);
            }
        EXPECT_LT(wrong, 20) << name;
    }
    // Two-valued pixels compress to a small part of the raw bytes; stored, they would not.
    EXPECT_LT(std::filesystem::file_size(dir.file("mask.png")), std::uintmax_t{kDiscWidth * kDiscHeight * 3 / 10});
}

// The same session with the controls named by their ids.
TEST_F(DialogToolTest, ASessionByControlNamesGivesTheMaskOfTheSameSessionByIds) {
    const std::string byIds =
        "stroke 46,24 44,31 39,36 32,38 25,36 20,31 18,24 20,17 25,12 32,10 39,12 44,17 46,24\n"
        "click 1063\npress 17,9\nrelease 17,9\nclick 3\nwait rest\nclick 1\n";
    const Outcome named =
        runTool({scene, "--script", script(kMarkAndSegment + "click ok\n"), "-o", dir.file("named.png")});
    ASSERT_EQ(named.code, 0) << named.errors;
    const Outcome numbered = runTool({scene, "--script", script(byIds, "ids.txt"), "-o", dir.file("ids.png")});
    ASSERT_EQ(numbered.code, 0) << numbered.errors;
    EXPECT_EQ(readFile(dir.file("named.png")), readFile(dir.file("ids.png")));
}

TEST_F(DialogToolTest, TheCutoutCarriesTheMaskOrItsSoftEdgeWithinThePaintedBandAsAlpha) {
    const ui::ImageData soft = softScene();
    const std::string image = dir.file("soft.png");
    std::string problem;
    ASSERT_TRUE(ui::writeImageFile(image, soft, problem)) << problem;
    const std::string session = script(kMarkAndSegment + "click ok\n");
    const auto cutout = [&](const std::string& name) {
        const QImage read = QImage(QString::fromStdString(dir.file(name))).convertToFormat(QImage::Format_ARGB32);
        return std::vector<std::uint32_t>(
            reinterpret_cast<const std::uint32_t*>(read.constBits()),
            reinterpret_cast<const std::uint32_t*>(read.constBits()) + kDiscWidth * kDiscHeight);
    };
    const Outcome plain =
        runTool({image, "--script", session, "-o", dir.file("mask.png"), "--cutout", dir.file("hard.png")});
    ASSERT_EQ(plain.code, 0) << plain.errors;
    const Outcome outcome = runTool(
        {image, "--script", session, "-o", dir.file("mask2.png"), "--cutout", dir.file("cut.png"), "--soft-edge"});
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_EQ(readFile(dir.file("mask2.png")), readFile(dir.file("mask.png")));
    ui::ImageData mask;
    ASSERT_TRUE(ui::readImageFile(dir.file("mask.png"), mask, 1, problem)) << problem;
    std::vector<std::uint8_t> maskBytes;
    for (const std::uint32_t pixel : mask.pixels)
        maskBytes.push_back(static_cast<std::uint8_t>(pixel));
    // The painted band only says where the matte may differ from the mask.
    const std::vector<std::uint8_t> matte = host::softEdgeMatte(
        {reinterpret_cast<const std::uint8_t*>(soft.pixels.data()), kDiscWidth, kDiscHeight, kDiscWidth * 4, 4},
        maskBytes, host::kDefaultSoftEdgeRadius);
    const std::vector<std::uint32_t> hard = cutout("hard.png"), softened = cutout("cut.png");
    int differing = 0;
    for (std::size_t i = 0; i < maskBytes.size(); ++i) {
        EXPECT_EQ(hard[i], (soft.pixels[i] & 0xFFFFFFu) | std::uint32_t{maskBytes[i]} << 24) << i;
        const std::uint8_t alpha = static_cast<std::uint8_t>(softened[i] >> 24);
        EXPECT_TRUE(alpha == maskBytes[i] || alpha == matte[i]) << i;
        EXPECT_EQ(softened[i] & 0xFFFFFFu, soft.pixels[i] & 0xFFFFFFu) << i;
        differing += alpha != maskBytes[i];
    }
    EXPECT_GT(differing, 0) << "the scene's edge should have come out soft";
}

TEST_F(DialogToolTest, CancelSaysSoAndWritesNothing) {
    const std::string mask = dir.file("mask.png");
    const Outcome outcome = runTool({scene, "--script", script(kMarkAndSegment + "click cancel\n"), "-o", mask});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "cancelled\n");
    EXPECT_FALSE(std::filesystem::exists(mask));
}

TEST_F(DialogToolTest, BadInputIsOneLineNamingTheFileAndWritesNothing) {
    const std::string mask = dir.file("mask.png");
    writeFile(dir.file("broken.png"), "not an image");
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImage(QString::fromStdString(scene)).save(&buffer, "jpg"));
    writeFile(dir.file("cut.jpg"), jpeg.toStdString().substr(0, static_cast<std::size_t>(jpeg.size()) * 2 / 3));
    writeFile(dir.file("huge.png"), testing::headerOnlyPng(30000, 30000));
    writeFile(dir.file("wide.png"), testing::headerOnlyPng(40000, 10));
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    const auto refused = [](const std::string& path, const std::string& problem) {
        return "velmora-dialog: " + path + ": " + problem;
    };
    struct Case {
        std::vector<std::string> arguments;
        std::string start;
    };
    const std::vector<Case> cases{
        {{dir.file("missing.png"), "-o", mask}, "velmora-dialog: " + dir.file("missing.png") + ": "},
        {{dir.file("broken.png"), "-o", mask}, "velmora-dialog: " + dir.file("broken.png") + ": "},
        {{scene, "-o", dir.file("mask.jpg")}, "velmora-dialog: " + dir.file("mask.jpg") + ": "},
        {{scene, "--script", script("click ok\nsqueeze 3\n", "malformed.txt"), "-o", mask},
         "velmora-dialog: " + dir.file("malformed.txt") + ":2: "},
        {{scene, "--script", script("click ok\nclick segmnet\n", "misspelt.txt"), "-o", mask},
         "velmora-dialog: " + dir.file("misspelt.txt") + ":2: bad control id 'segmnet'\n"},
        {{scene, "--script", script(kMarkAndSegment, "open.txt"), "-o", mask},
         "velmora-dialog: " + dir.file("open.txt") + ":6: the script ended with the dialog still open"},
        {{scene, "--script", script("click cancel\nclick ok\n", "closed.txt"), "-o", mask},
         "velmora-dialog: " + dir.file("closed.txt") + ":2: the dialog has closed"},
        {{scene, "--script", dir.file("absent.txt")}, "velmora-dialog: " + dir.file("absent.txt") + ": "},
        {{scene, "-o", mask}, "velmora-dialog: no display to show the dialog on: give --script FILE"},
        {{dir.file("cut.jpg"), "-o", mask},
         refused(dir.file("cut.jpg"), "truncated: the file ends before its image does")},
        {{dir.file("huge.png"), "-o", mask},
         refused(dir.file("huge.png"), "a 30000 x 30000 image needs about 46.8 GB")},
        {{dir.file("wide.png"), "-o", mask},
         refused(dir.file("wide.png"), "40000 x 10 pixels: wider or higher than 32767")},
        {{dir.file("fifo"), "-o", mask}, refused(dir.file("fifo"), "not a regular file but a FIFO")},
        {{scene, "--script", dir.file("fifo")},
         refused(dir.file("fifo"), "cannot read the script: not a regular file")},
        {{scene, "--script", "/dev/zero"},
         refused("/dev/zero", "cannot read the script: not a regular file but a device")},
        {{scene, "--frobnicate"}, "velmora-dialog: unknown option"},
        {{scene, "--cutout", dir.file("cut.jpg")}, refused(dir.file("cut.jpg"), "the cut-out is written as PNG")},
        {{scene, "-o", mask, "--soft-edge"}, "velmora-dialog: --soft-edge softens the cut-out: give --cutout FILE too"},
        {{scene, "--cutout", dir.file("cut.png"), "--soft-edge", "0"},
         "velmora-dialog: --soft-edge wants a radius from 1 to 64 pixels, not '0'"},
        {{scene, "--cutout", dir.file("cut.png"), "--soft-edge", "65"},
         "velmora-dialog: --soft-edge wants a radius from 1 to 64 pixels, not '65'"},
        {{}, "velmora-dialog: usage:"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runTool(c.arguments);
        EXPECT_EQ(outcome.code, 2) << c.start;
        EXPECT_EQ(outcome.errors.rfind(c.start, 0), 0u) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
        EXPECT_FALSE(std::filesystem::exists(mask)) << c.start;
    }
}

TEST_F(DialogToolTest, AnOutputThatCannotBeWrittenAsNamedIsRefusedBeforeTheDialogAndTouchesNothing) {
    writeFile(dir.file("read-only.png"), "a file not to be replaced");
    ::chmod(dir.file("read-only.png").c_str(), 0444);
    ASSERT_EQ(::mkfifo(dir.file("pipe.png").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/null", dir.file("null.png"));
    std::filesystem::create_symlink("scene.png", dir.file("link-to-scene.png"));
    // Were the dialog to open, the script would end with it open: another message.
    const std::string open = script("wait 1\n", "open.txt");
    struct Case {
        std::vector<std::string> arguments;
        std::string start;
    };
    const std::vector<Case> cases{
        {{scene, "--script", open, "-o", dir.file("pipe.png")}, dir.file("pipe.png") + ": is not a regular file"},
        {{scene, "--script", open, "-o", dir.file("null.png")}, dir.file("null.png") + ": is not a regular file"},
        {{scene, "--script", open, "-o", dir.file("read-only.png")}, dir.file("read-only.png") + ": is read-only"},
        {{scene, "--script", open, "-o", dir.file("link-to-scene.png")},
         dir.file("link-to-scene.png") + ": is the same file as the input"},
        {{scene, "--script", open, "-o", dir.file("missing/mask.png")}, dir.file("missing/mask.png") + ": folder '"},
        {{scene, "--script", script("shot " + dir.file("link-to-scene.png") + "\nclick cancel\n", "shot-input.txt")},
         dir.file("link-to-scene.png") + ": is the same file as the input"},
        {{scene, "--script", script("shot " + dir.file("pipe.png") + "\nclick cancel\n", "shot-pipe.txt")},
         dir.file("pipe.png") + ": is not a regular file"},
        {{scene, "--script", script("shot " + dir.file("shot.png") + "\nclick ok\n", "shot-mask.txt"), "-o",
          dir.file("shot.png")},
         dir.file("shot.png") + ": named by both -o and shot"},
    };
    const auto before = snapshotOf(dir.path());
    for (const Case& c : cases) {
        const Outcome outcome = runTool(c.arguments);
        EXPECT_EQ(outcome.code, 2) << c.start;
        EXPECT_EQ(outcome.errors.rfind("velmora-dialog: " + c.start, 0), 0u) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
        EXPECT_EQ(snapshotOf(dir.path()), before) << c.start;
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(DialogToolTest, AFullDiskFailsTheRunAndLeavesThePreviousMask) {
    testing::SmallDisk disk(dir.path() / "full");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (mounting needs root)";
    for (const char* name : {"mask.png", "mask.ppm"})
        writeFile(dir.path() / "full" / name, "the previous mask");
    disk.fill(0);
    const auto before = snapshotOf(dir.path() / "full");
    for (const char* name : {"mask.png", "mask.ppm"}) {
        const Outcome outcome = runTool(
            {scene, "--script", script(kMarkAndSegment + "click ok\n"), "-o", (dir.path() / "full" / name).string()});
        EXPECT_EQ(outcome.code, 2) << name;
        EXPECT_NE(outcome.errors.find("No space left on device"), std::string::npos) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
        EXPECT_EQ(snapshotOf(dir.path() / "full"), before) << name;
    }
}

TEST_F(DialogToolTest, NamesAreBytesThatNeedNotBeUtf8) {
    // The image's name is what the toolkit would make of the mask's: U+FFFD.
    const std::string image = dir.file("\xef\xbf\xbd.png");
    std::filesystem::rename(scene, image);
    const std::string original = readFile(image);
    const std::string mask = dir.file("\xff.png");
    const Outcome outcome = runTool({image, "--script", script(kMarkAndSegment + "click ok\n"), "-o", mask});
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_EQ(readFile(image), original);
    ui::ImageData written;
    std::string problem;
    ASSERT_TRUE(ui::readImageFile(mask, written, 1, problem)) << problem;
    EXPECT_EQ(written.width, kDiscWidth);
}

}  // namespace
}  // namespace velmora
