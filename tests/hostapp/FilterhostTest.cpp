// filterhost loading the real module and playing sessions into its dialog, as a user runs it.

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

namespace velmora {
namespace {

using testing::TempDir;
using testing::writeFile;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int kRadius = 14;

bool inDisc(int x, int y) { return testing::inCentredDisc(x, y, kWidth, kHeight, kRadius); }

QImage discScene(QImage::Format format) {
    QImage scene(kWidth, kHeight, format);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            scene.setPixelColor(x, y, inDisc(x, y) ? QColor(224, 140, 50, 200) : QColor(70, 110 + (x * 3 + y) % 7, 150, 90));
    return scene;
}

// The ring over the disc's outline in the filtered area's pixels, the bucket poured onto the centre
// (15 pixels right of and below the pointer), Segment, rest, and then `ending`.
std::string markAndSegment(int dx, int dy, const std::string& ending) {
    std::ostringstream script;
    script << "stroke";
    for (int i = 0; i <= 24; ++i) {
        const double angle = 2 * 3.14159265358979 * i / 24;
        script << ' ' << static_cast<int>(kWidth / 2.0 + kRadius * std::cos(angle)) - dx << ','
               << static_cast<int>(kHeight / 2.0 + kRadius * std::sin(angle)) - dy;
    }
    script << "\nclick 1063\npress " << 17 - dx << ',' << 9 - dy << "\nrelease " << 17 - dx << ',' << 9 - dy
           << "\nclick 3\nwait rest\n"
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

std::string quoted(const std::string& path) {
    std::ostringstream text;
    text << '\'' << path << '\'';
    return text.str();
}

struct Outcome {
    int code;
    std::string out;
    std::string errors;
};

class FilterhostTest : public testing::ChildProcessTest {
protected:
    // The arguments are shell words, file names quoted.
    Outcome filterhost(const std::string& arguments) {
        const testing::ChildResult result =
            run({"/bin/sh", "-c", "exec " + quoted(VELMORA_FILTERHOST) + ' ' + arguments}, dir.path(),
                {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + dir.path().string()});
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

TEST_F(FilterhostTest, OkReplacesTheAreaWithABlackAndWhiteMaskAndCutsTheObjectOut) {
    const std::string input = image("scene.png", discScene(QImage::Format_RGB888));
    const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("mask.png"), "--script",
                                             file("s.txt", markAndSegment(0, 0, "click 1")), "--cutout", output("cut.png")));
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    const QImage mask = read("mask.png").convertToFormat(QImage::Format_RGB888);
    const QImage cut = read("cut.png").convertToFormat(QImage::Format_RGBA8888);
    const QImage scene = discScene(QImage::Format_RGB888);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QColor c = mask.pixelColor(x, y);
            ASSERT_TRUE(c == QColor(0, 0, 0) || c == QColor(255, 255, 255)) << x << "," << y;
            wrong += (c.red() == 255) != inDisc(x, y);
            EXPECT_EQ(cut.pixelColor(x, y).alpha(), c.red()) << x << "," << y;
            if (c.red() == 255) {
                EXPECT_EQ(cut.pixelColor(x, y).rgb(), scene.pixelColor(x, y).rgb());
            }
        }
    EXPECT_LT(wrong, 20);
}

TEST_F(FilterhostTest, ARectangleFiltersOnlyItsArea) {
    const QImage scene = discScene(QImage::Format_RGB888);
    const std::string input = image("scene.png", scene);
    const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("mask.png"), "--rect 2,3,60,44", "--script",
                                             file("s.txt", markAndSegment(2, 3, "click 1"))));
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    const QImage result = read("mask.png").convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool inArea = x >= 2 && x < 62 && y >= 3 && y < 47;
            if (!inArea) {
                EXPECT_EQ(result.pixelColor(x, y), scene.pixelColor(x, y)) << x << "," << y;
            } else if (testing::inCentredDisc(x, y, kWidth, kHeight, kRadius - 3)) {
                EXPECT_EQ(result.pixelColor(x, y), QColor(255, 255, 255)) << x << "," << y;
            }
        }
}

TEST_F(FilterhostTest, CancelWritesBackExactlyTheInputTransparencyIncluded) {
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGBA8888}) {
        const QImage scene = discScene(format);
        const std::string input = image("scene.png", scene);
        const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("same.png"), "--times 2", "--script",
                                                 file("s.txt", markAndSegment(0, 0, "click 2")), "--cutout",
                                                 output("cut.png")));
        ASSERT_EQ(outcome.code, 0) << outcome.errors;
        EXPECT_EQ(read("same.png").convertToFormat(format), scene);
        EXPECT_NE(outcome.out.find("no cut-out"), std::string::npos) << outcome.out;
        EXPECT_FALSE(std::filesystem::exists(dir.file("cut.png")));
    }
}

TEST_F(FilterhostTest, OkLeavesTransparencyAlone) {
    const QImage scene = discScene(QImage::Format_RGBA8888);
    const std::string input = image("scene.png", scene);
    const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("mask.png"), "--script",
                                             file("s.txt", markAndSegment(0, 0, "click 1"))));
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    const QImage result = read("mask.png").convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(result.pixelColor(x, y).alpha(), scene.pixelColor(x, y).alpha()) << x << "," << y;
}

TEST_F(FilterhostTest, TheAboutBoxClosesOnAClickAndOnNoKey) {
    const Outcome keys = filterhost(words("about", plugin, "--script",
                                          file("keys.txt", "key Escape\nkey Enter\nkeydown Alt\nkey F4\nkeyup Alt\nwait 50")));
    EXPECT_EQ(keys.code, 2);
    EXPECT_NE(keys.errors.find(":6: the script ended with the dialog still open"), std::string::npos) << keys.errors;
    const Outcome click = filterhost(words("about", plugin, "--script", file("click.txt", "key Escape\nclick 1029")));
    EXPECT_EQ(click.code, 0) << click.errors;
}

TEST_F(FilterhostTest, RefusedDocumentsAndPlugInsAreOneLineAndWriteNothing) {
    const std::string script = file("s.txt", "click 2");
    const std::string rgb = image("rgb.png", discScene(QImage::Format_RGB888));
    QImage grey = discScene(QImage::Format_RGB888).convertToFormat(QImage::Format_Grayscale8);
    QImage deep = discScene(QImage::Format_RGB888).convertToFormat(QImage::Format_RGBX64);
    QImage indexed = discScene(QImage::Format_RGB888).convertToFormat(QImage::Format_Indexed8);
    QImage wide(32768, 1, QImage::Format_RGB888);
    wide.fill(Qt::gray);
    writeFile(dir.file("not-a-plugin.8bf"), "just text");
    struct Case {
        std::string arguments;
        std::string subject;
    };
    const std::vector<Case> cases{
        {image("grey.png", grey), dir.file("grey.png")},
        {image("deep.png", deep), dir.file("deep.png")},
        {image("indexed.png", indexed), dir.file("indexed.png")},
        {image("wide.png", wide), dir.file("wide.png")},
        {quoted(dir.file("missing.png")), dir.file("missing.png")},
        {words(rgb, "--rect 40,40,30,30"), "--rect"},
        {words(rgb, "--rect 0,0,0,5"), "--rect"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = filterhost(words("run", plugin, c.arguments, "-o", output("x.png"), "--script", script));
        EXPECT_EQ(outcome.code, 2) << c.arguments;
        EXPECT_EQ(outcome.errors.rfind("filterhost: " + c.subject + ": ", 0), 0u) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
        EXPECT_FALSE(std::filesystem::exists(dir.file("x.png"))) << c.arguments;
    }
    const std::vector<Case> plugins{
        {words("run", quoted(dir.file("not-a-plugin.8bf")), rgb, "-o", output("x.png"), "--script", script),
         dir.file("not-a-plugin.8bf")},
        {words("run", quoted(dir.file("nothing.8bf")), rgb, "-o", output("x.png"), "--script", script),
         dir.file("nothing.8bf")},
        {words("run", plugin, rgb, "-o", output("x.gif"), "--script", script), dir.file("x.gif")},
        {words("run", plugin, rgb, "-o", output("x.png")), VELMORA_PLUGIN_MODULE},
    };
    for (const Case& c : plugins) {
        const Outcome outcome = filterhost(c.arguments);
        EXPECT_EQ(outcome.code, 2) << c.arguments;
        EXPECT_EQ(outcome.errors.rfind("filterhost: " + c.subject + ": ", 0), 0u) << outcome.errors;
        EXPECT_FALSE(std::filesystem::exists(dir.file("x.png")));
    }
}

TEST_F(FilterhostTest, ALossyOutputIsSaidToBeReencoded) {
    const std::string input = image("scene.png", discScene(QImage::Format_RGB888));
    const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("same.jpg"), "--script", file("s.txt", "click 2")));
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_NE(outcome.out.find("re-encodes"), std::string::npos) << outcome.out;
}

// A PNG file of its signature, its header and the start of pixel data that ends at once: as large
// as it says, without the pixels.
std::string headerOnlyPng(std::uint32_t width, std::uint32_t height) {
    const auto crc = [](const std::string& bytes) {
        std::uint32_t value = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            value ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit)
                value = (value >> 1) ^ (0xEDB88320u & (0u - (value & 1u)));
        }
        return ~value;
    };
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                           static_cast<char>(value)};
    };
    std::string header = "IHDR" + bigEndian(width) + bigEndian(height);
    header += std::string{8, 2, 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n";
    png += bigEndian(13) + header + bigEndian(crc(header));
    const std::string data = "IDAT" + std::string{0x78, 0x01};
    png += bigEndian(2) + data + bigEndian(crc(data));
    png += bigEndian(0) + "IEND" + bigEndian(crc("IEND"));
    return png;
}

TEST_F(FilterhostTest, ADocumentTooLargeForTheMemoryIsRefusedFromItsHeader) {
    const std::string huge = file("huge.png", headerOnlyPng(30000, 30000));
    const std::string script = file("s.txt", "click 2");
    const Outcome refused = filterhost(words("run", plugin, huge, "-o", output("x.png"), "--script", script));
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.errors.find("a 30000 x 30000 image needs about 50.4 GB, more than the"), std::string::npos)
        << refused.errors;
    const std::string small = image("scene.png", discScene(QImage::Format_RGB888));
    const Outcome limited =
        filterhost(words("run", plugin, small, "-o", output("x.png"), "--memory-limit 0.0001", "--script", script));
    EXPECT_EQ(limited.code, 2);
    EXPECT_NE(limited.errors.find("the memory limit allows"), std::string::npos) << limited.errors;
    // Raised, the limit lets the header through to the reading of its missing pixels.
    const Outcome raised =
        filterhost(words("run", plugin, huge, "-o", output("x.png"), "--memory-limit 100000", "--script", script));
    EXPECT_EQ(raised.code, 2);
    EXPECT_EQ(raised.errors.find("memory"), std::string::npos) << raised.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.png")));
}

TEST_F(FilterhostTest, TheInputIsReplacedOnlyWhenAskedAndAFailureLeavesThePreviousOutput) {
    const QImage scene = discScene(QImage::Format_RGB888);
    const std::string input = image("scene.png", scene);
    const Outcome refused = filterhost(words("run", plugin, input, "-o", input, "--script", file("s.txt", "click 2")));
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.errors.find("give --in-place"), std::string::npos) << refused.errors;
    const Outcome inPlace = filterhost(
        words("run", plugin, input, "-o", input, "--in-place", "--script", file("s.txt", markAndSegment(0, 0, "click 1"))));
    EXPECT_EQ(inPlace.code, 0) << inPlace.errors;
    EXPECT_NE(read("scene.png"), scene) << "the mask replaced the input";

    writeFile(dir.file("previous.png"), "the previous output");
    const std::string fresh = image("fresh.png", scene);
    for (const std::string& script : {std::string("click 2\nfrobnicate"), markAndSegment(0, 0, "wait 1")}) {
        const Outcome failed = filterhost(words("run", plugin, fresh, "-o", output("previous.png"), "--script", file("s.txt", script)));
        EXPECT_EQ(failed.code, 2) << script;
        std::ifstream previous(dir.file("previous.png"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(previous), {}), "the previous output");
    }
    const Outcome unwritable =
        filterhost(words("run", plugin, fresh, "-o", quoted(dir.file("no-such-folder/out.png")), "--script", file("s.txt", "click 2")));
    EXPECT_EQ(unwritable.code, 2);
    EXPECT_EQ(unwritable.errors.rfind("filterhost: " + dir.file("no-such-folder/out.png") + ": ", 0), 0u) << unwritable.errors;
}

}  // namespace
}  // namespace velmora
