// filterhost loading the real module and playing sessions into its dialog, as a user runs it.

#include "tests/filterhost/FilterhostRun.h"
#include "tests/tools/HeaderOnlyPng.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

TEST_F(FilterhostTest, OkReplacesTheAreaWithABlackAndWhiteMaskAndCutsTheObjectOut) {
    const std::string input = image("scene.png", discScene(QImage::Format_RGB888));
    const Outcome outcome =
        filterhost(words("run", plugin, input, "-o", output("mask.png"), "--script",
                         file("s.txt", discSegmented() + "\nclick ok\n"), "--cutout", output("cut.png")));
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    const QImage mask = read("mask.png").convertToFormat(QImage::Format_RGB888);
    const QImage cut = read("cut.png").convertToFormat(QImage::Format_RGBA8888);
    const QImage scene = discScene(QImage::Format_RGB888);
    int wrong = 0;
    for (int y = 0; y < kDiscHeight; ++y)
        for (int x = 0; x < kDiscWidth; ++x) {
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
    const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("mask.png"), "--rect 2,3,60,44",
                                             "--script", file("s.txt", discSegmented(2, 3) + "\nclick ok\n")));
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    const QImage result = read("mask.png").convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < kDiscHeight; ++y)
        for (int x = 0; x < kDiscWidth; ++x) {
            const bool inArea = x >= 2 && x < 62 && y >= 3 && y < 47;
            if (!inArea) {
                EXPECT_EQ(result.pixelColor(x, y), scene.pixelColor(x, y)) << x << "," << y;
            } else if (testing::inCentredDisc(x, y, kDiscWidth, kDiscHeight, kDiscRadius - 3)) {
                EXPECT_EQ(result.pixelColor(x, y), QColor(255, 255, 255)) << x << "," << y;
            }
        }
}

TEST_F(FilterhostTest, CancelWritesBackExactlyTheInputTransparencyIncluded) {
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGBA8888}) {
        const QImage scene = discScene(format);
        const std::string input = image("scene.png", scene);
        const Outcome outcome =
            filterhost(words("run", plugin, input, "-o", output("same.png"), "--times 2", "--script",
                             file("s.txt", discSegmented() + "\nclick cancel\n"), "--cutout", output("cut.png")));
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
                                             file("s.txt", discSegmented() + "\nclick ok\n")));
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    const QImage result = read("mask.png").convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < kDiscHeight; ++y)
        for (int x = 0; x < kDiscWidth; ++x)
            EXPECT_EQ(result.pixelColor(x, y).alpha(), scene.pixelColor(x, y).alpha()) << x << "," << y;
}

TEST_F(FilterhostTest, TheAboutBoxClosesOnAClickAndOnNoKey) {
    const Outcome keys =
        filterhost(words("about", plugin, "--script",
                         file("keys.txt", "key Escape\nkey Enter\nkeydown Alt\nkey F4\nkeyup Alt\nwait 50")));
    EXPECT_EQ(keys.code, 2);
    EXPECT_NE(keys.errors.find(":6: the script ended with the dialog still open"), std::string::npos) << keys.errors;
    const Outcome click =
        filterhost(words("about", plugin, "--script", file("click.txt", "key Escape\nclick product-name")));
    EXPECT_EQ(click.code, 0) << click.errors;
}

TEST_F(FilterhostTest, RefusedDocumentsAndPlugInsAreOneLineAndWriteNothing) {
    const std::string script = file("s.txt", "click cancel");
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
        // Sums of these would overflow and pass for inside.
        {words(rgb, "--rect 9223372036854775807,0,1,1"), "--rect"},
        {words(rgb, "--rect 1,0,9223372036854775807,1"), "--rect"},
        {words(rgb, "--rect 0,9223372036854775807,1,1"), "--rect"},
        {words(rgb, "--rect 0,1,1,9223372036854775807"), "--rect"},
        {words(rgb, "--rect -9223372036854775808,0,1,1"), "--rect"},
    };
    for (const Case& c : cases) {
        const Outcome outcome =
            filterhost(words("run", plugin, c.arguments, "-o", output("x.png"), "--script", script));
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
    const Outcome outcome =
        filterhost(words("run", plugin, input, "-o", output("same.jpg"), "--script", file("s.txt", "click cancel")));
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_NE(outcome.out.find("re-encodes"), std::string::npos) << outcome.out;
}

TEST_F(FilterhostTest, ADocumentTooLargeForTheMemoryIsRefusedFromItsHeader) {
    const std::string huge = file("huge.png", headerOnlyPng(30000, 30000));
    const std::string script = file("s.txt", "click cancel");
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
    const Outcome refused =
        filterhost(words("run", plugin, input, "-o", input, "--script", file("s.txt", "click cancel")));
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.errors.find("give --in-place"), std::string::npos) << refused.errors;
    const Outcome inPlace = filterhost(words("run", plugin, input, "-o", input, "--in-place", "--script",
                                             file("s.txt", discSegmented() + "\nclick ok\n")));
    EXPECT_EQ(inPlace.code, 0) << inPlace.errors;
    EXPECT_NE(read("scene.png"), scene) << "the mask replaced the input";

    writeFile(dir.file("previous.png"), "the previous output");
    const std::string fresh = image("fresh.png", scene);
    for (const std::string& script : {std::string("click cancel\nfrobnicate"), discSegmented() + "\nwait 1\n"}) {
        const Outcome failed =
            filterhost(words("run", plugin, fresh, "-o", output("previous.png"), "--script", file("s.txt", script)));
        EXPECT_EQ(failed.code, 2) << script;
        std::ifstream previous(dir.file("previous.png"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(previous), {}), "the previous output");
    }
    const Outcome unwritable = filterhost(words("run", plugin, fresh, "-o", quoted(dir.file("no-such-folder/out.png")),
                                                "--script", file("s.txt", "click cancel")));
    EXPECT_EQ(unwritable.code, 2);
    EXPECT_EQ(unwritable.errors.rfind("filterhost: " + dir.file("no-such-folder/out.png") + ": ", 0), 0u)
        << unwritable.errors;
}

std::string encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes.toStdString();
}

// The file cut where its pixel data runs.
std::string cutShort(const std::string& bytes) { return bytes.substr(0, bytes.size() * 2 / 3); }

std::string littleEndian16(int value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

// A GIF of grey levels whose codes are left uncompressed: 9-bit codes, with a clear code often
// enough that the code size never grows.
std::string greyGif(int width, int height) {
    std::string gif = "GIF89a" + littleEndian16(width) + littleEndian16(height) + std::string{'\xF7', 0, 0};
    for (int level = 0; level < 256; ++level)
        gif += std::string(3, static_cast<char>(level));
    gif.append(",").append(littleEndian16(0)).append(littleEndian16(0)).append(littleEndian16(width));
    gif.append(littleEndian16(height)).append({0, 8});
    constexpr int kClear = 256;
    std::string data;
    std::uint32_t bits = 0;
    int held = 0;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << held;
        for (held += 9; held >= 8; held -= 8, bits >>= 8)
            data += static_cast<char>(bits & 0xFF);
    };
    put(kClear);
    for (int i = 0; i < width * height; ++i) {
        if (i % 200 == 199)
            put(kClear);
        put(i * 7 % 256);
    }
    put(kClear + 1);
    if (held > 0)
        data += static_cast<char>(bits & 0xFF);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, data.size() - at);
        gif.push_back(static_cast<char>(size));
        gif.append(data, at, size);
    }
    return gif.append({0, ';'});
}

// The JPEG with the width and height of its frame header replaced.
std::string resizedJpegHeader(std::string jpeg, int width, int height) {
    const std::size_t frame = jpeg.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// The one line of a refusal naming `subject`, status 2 and no output.
void expectRefused(const Outcome& outcome, const std::string& subject, const std::string& problem, bool written) {
    EXPECT_EQ(outcome.code, 2) << outcome.errors;
    const std::size_t line = outcome.errors.find("filterhost: " + subject + ": ");
    ASSERT_NE(line, std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(problem, line), std::string::npos) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("filterhost:", line + 1), std::string::npos) << outcome.errors;
    EXPECT_FALSE(written);
}

TEST_F(FilterhostTest, ImagesCutShortOrLyingAboutTheirPixelsAreRefusedAndWholeOnesTaken) {
    const QImage scene = discScene(QImage::Format_RGB888);
    const std::string script = file("s.txt", "click cancel");
    const std::string jpeg = encoded(scene, "jpg");
    const std::string deepPixels(static_cast<std::size_t>(kDiscWidth) * kDiscHeight * 6, '\x7F');
    struct Case {
        std::string name;
        std::string bytes;
        std::string problem;  // empty for a file that is whole
    };
    const std::vector<Case> cases{
        {"whole.png", encoded(scene, "png"), ""},
        {"whole.jpg", jpeg, ""},
        {"whole.bmp", encoded(scene, "bmp"), ""},
        {"whole.gif", greyGif(kDiscWidth, kDiscHeight), ""},
        {"whole.tif", encoded(scene, "tif"), ""},
        {"cut.png", cutShort(encoded(scene, "png")), "truncated"},
        {"cut.jpg", cutShort(jpeg), "truncated: the file ends before its image does (Corrupt JPEG data"},
        {"cut.bmp", cutShort(encoded(scene, "bmp")), "truncated: the file ends before its image does"},
        {"cut.gif", cutShort(greyGif(kDiscWidth, kDiscHeight)), "truncated: the file ends before its image does"},
        {"cut.tif", cutShort(encoded(scene, "tif")), "cannot read its header"},
        {"taller.jpg", resizedJpegHeader(jpeg, kDiscWidth, kDiscHeight * 100), "Corrupt JPEG data"},
        {"deep.ppm", "P6\n64 48\n65535\n" + deepPixels, "16-bit RGBMode documents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir.file("x.png"));
        const std::string input = file(c.name, c.bytes);
        const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("x.png"), "--script", script));
        if (c.name.starts_with("whole")) {
            EXPECT_EQ(outcome.code, 0) << outcome.errors;
            EXPECT_EQ(read("x.png").size(), scene.size());
        } else {
            expectRefused(outcome, dir.file(c.name), c.problem, std::filesystem::exists(dir.file("x.png")));
        }
    }
}

TEST_F(FilterhostTest, TheMemoryCheckHonoursTheAddressSpaceLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit under an address-space limit";
#endif
    const std::string script = file("s.txt", "click cancel");
    // 2 GB of address space, of which the program's own mappings take some.
    const std::string limits = "ulimit -v 2000000;";
    const std::string tall =
        file("tall.jpg", resizedJpegHeader(encoded(discScene(QImage::Format_RGB888), "jpg"), 20000, 20000));
    expectRefused(filterhost(words("run", plugin, tall, "-o", output("x.png"), "--script", script), limits),
                  dir.file("tall.jpg"), "a 20000 x 20000 image needs about 22.4 GB, more than the",
                  std::filesystem::exists(dir.file("x.png")));
    const std::string wide = file("wide.png", headerOnlyPng(6000, 6000));
    expectRefused(filterhost(words("run", plugin, wide, "-o", output("x.png"), "--script", script), limits),
                  dir.file("wide.png"), "this process's address-space limit leaves",
                  std::filesystem::exists(dir.file("x.png")));
}

// A memory control group of its own below this process's, with `limit` bytes, removed at the end;
// its folder stays empty where groups cannot be made here.
class MemoryGroup {
public:
    explicit MemoryGroup(std::uint64_t limit) {
        std::ifstream groups("/proc/self/cgroup");
        for (std::string line; std::getline(groups, line) && m_folder.empty();) {
            const std::size_t first = line.find(':');
            const std::size_t second = line.find(':', first + 1);
            const std::string controllers = line.substr(first + 1, second - first - 1);
            const std::string group = line.substr(second + 1);
            const bool v1 = controllers == "memory";
            if (!v1 && !controllers.empty())
                continue;
            const std::string folder = (v1 ? "/sys/fs/cgroup/memory" : "/sys/fs/cgroup") + group + "/velmora-test-" +
                                       std::to_string(::getpid());
            std::error_code error;
            if (!std::filesystem::create_directory(folder, error))
                continue;
            const std::string limitFile = folder + (v1 ? "/memory.limit_in_bytes" : "/memory.max");
            std::ofstream(limitFile) << limit;
            std::uint64_t set = 0;
            if (std::ifstream(limitFile) >> set && set <= limit)
                m_folder = folder;
            else
                ::rmdir(folder.c_str());
        }
    }
    ~MemoryGroup() {
        if (!m_folder.empty())
            ::rmdir(m_folder.c_str());
    }
    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
};

TEST_F(FilterhostTest, TheMemoryCheckHonoursTheControlGroupsLimit) {
    const MemoryGroup group(1000000000);
    if (group.folder().empty())
        GTEST_SKIP() << "no memory control group can be made here";
    const std::string wide = file("wide.png", headerOnlyPng(6000, 6000));
    const Outcome outcome =
        filterhost(words("run", plugin, wide, "-o", output("x.png"), "--script", file("s.txt", "click cancel")),
                   "echo $$ >" + quoted(group.folder() + "/cgroup.procs") + ";");
    expectRefused(outcome, dir.file("wide.png"), "the memory limit of this process's control group allows",
                  std::filesystem::exists(dir.file("x.png")));
}

TEST_F(FilterhostTest, InputsThatAreNoRegularFilesAreRefusedWithoutWaitingOnThem) {
    const std::string input = image("scene.png", discScene(QImage::Format_RGB888));
    const std::string script = file("s.txt", "click cancel");
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    const std::string fifo = quoted(dir.file("fifo"));
    std::ofstream(dir.file("large.txt")).close();
    std::filesystem::resize_file(dir.file("large.txt"), std::uintmax_t{16} * 1024 * 1024 + 1);
    struct Case {
        std::string arguments;
        std::string subject;
        std::string problem;
    };
    const std::vector<Case> cases{
        {words(plugin, fifo, "--script", script), dir.file("fifo"), "not a regular file but a FIFO"},
        {words(plugin, quoted(dir.path().string()), "--script", script), dir.path().string(),
         "not a regular file but a folder"},
        {words(fifo, input, "--script", script), dir.file("fifo"), "not a regular file but a FIFO"},
        {words(plugin, input, "--script", fifo), dir.file("fifo"), "not a regular file but a FIFO"},
        {words(plugin, input, "--script", "/dev/zero"), "/dev/zero", "not a regular file but a device"},
        {words(plugin, input, "--script", quoted(dir.file("large.txt"))), dir.file("large.txt"),
         "larger than the 16777216 bytes allowed"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = filterhost(words("run", c.arguments, "-o", output("x.png")));
        expectRefused(outcome, c.subject, c.problem, std::filesystem::exists(dir.file("x.png")));
    }
}

}  // namespace
}  // namespace velmora::testing
