#include "tests/tools/TempDir.h"
#include "tools/netpbm/AtomicFile.h"
#include "tools/netpbm/Netpbm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using netpbm::AtomicFile;
using netpbm::Image;

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values)
        out += static_cast<char>(value);
    return out;
}

struct GoodCase {
    const char* name;
    std::string file;
    int channels;
    std::int32_t width;
    std::int32_t height;
    std::string pixels;
};

TEST(NetpbmReader, ReadsHeadersWithCommentsAndIgnoresTrailingBytes) {
    const std::string six = bytes({1, 2, 3, 4, 5, 6});
    const std::vector<GoodCase> cases = {
        {"plain P6", "P6\n2 1\n255\n" + six, 3, 2, 1, six},
        {"plain P5", "P5\n3 2\n255\n" + six, 1, 3, 2, six},
        {"comments between every field", "P6#a\n2 # b\n#c\n\n1\t#d\r255\n" + six, 3, 2, 1, six},
        {"comment right after a number", "P5 3#x\n2 255\n" + six, 1, 3, 2, six},
        {"bytes after the raster", "P5 3 2 255\n" + six + "more data", 1, 3, 2, six},
        {"CR LF lines, the LF is the first pixel", "P5\r\n3 2\r\n255\r\n" + six.substr(0, 5), 1, 3, 2,
         std::string("\n\x01\x02\x03\x04\x05")},
        {"pixels that look like whitespace and comments", "P5 3 2 255 " + std::string(" #\n\t#\n", 6), 1, 3, 2,
         std::string(" #\n\t#\n", 6)},
        {"leading zeros", "P5 003 002 0255\n" + six, 1, 3, 2, six},
    };
    TempDir dir;
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir.file("in"), c.file);
        Image image;
        std::string error;
        ASSERT_TRUE(netpbm::readImage(dir.file("in"), c.channels, image, error)) << error;
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.channels, c.channels);
        EXPECT_EQ(std::string(image.pixels.begin(), image.pixels.end()), c.pixels);
    }
}

TEST(NetpbmReader, AcceptsExactlyTheLargestImageAndRefusesOneMore) {
    TempDir dir;
    writeFile(dir.file("largest"), "P5\n16384 16384\n255\n");
    writeFile(dir.file("larger"), "P5\n16385 16384\n255\n");
    netpbm::Reader reader;
    std::string error;
    // Only the header is read; the missing pixels show up at the first row.
    ASSERT_TRUE(reader.open(dir.file("largest"), 1, error)) << error;
    EXPECT_EQ(reader.header().width, 16384);
    EXPECT_FALSE(reader.open(dir.file("larger"), 1, error));
    EXPECT_NE(error.find("more than the 268435456 pixels allowed"), std::string::npos) << error;
}

struct BadCase {
    const char* name;
    std::optional<std::string> file;  // none: no file at all
    int channels;
    const char* problem;
};

TEST(NetpbmReader, RefusesBadFilesWithOneLineNamingTheFile) {
    const std::vector<BadCase> cases = {
        {"missing file", std::nullopt, 3, "cannot open: No such file or directory"},
        {"empty file", "", 3, "empty file, expected a binary PPM (P6) file"},
        {"one byte", "P", 1, "too short, expected a binary PGM (P5) file"},
        {"PGM where PPM is expected", "P5\n1 1\n255\n\x01", 3, "wrong magic 'P5', expected a binary PPM (P6)"},
        {"plain-text PPM", "P3\n1 1\n255\n1 2 3\n", 3, "wrong magic 'P3'"},
        {"binary magic bytes", bytes({0x89, 'P'}) + "NG", 1, "wrong magic '\\x89P'"},
        {"maxval 65535", "P6\n1 1\n65535\n123456", 3, "maxval 65535 is not supported, expected 255"},
        {"maxval 254", "P5\n1 1\n254\n\x01", 1, "maxval 254 is not supported"},
        {"width 0", "P5\n0 1\n255\n", 1, "width is 0"},
        {"height 0", "P6\n1 0\n255\n", 3, "height is 0"},
        {"width beyond 32 bits", "P5\n99999999999 1\n255\n", 1, "the width is larger than 2147483647"},
        {"negative width", "P5\n-1 1\n255\n", 1, "the width is not a number"},
        {"letters for the height", "P5\n1 x\n255\n", 1, "the height is not a number"},
        {"no whitespace after the magic", "P51 1 255\n\x01", 1, "no whitespace before the width"},
        {"header ends before the height", "P5\n1 ", 1, "truncated header: no height"},
        {"header ends inside a comment", "P5\n1 1 # maxval?", 1, "truncated header: no maxval"},
        {"comment glued to maxval", "P5\n1 1\n255#\n\x01", 1, "maxval must be followed by one whitespace"},
        {"no pixels at all", "P5\n2 2\n255", 1, "truncated pixel data: expected 4 bytes, found 0"},
        {"one byte short", "P6\n2 1\n255\n\x01\x02\x03\x04\x05", 3, "truncated pixel data: expected 6 bytes, found 5"},
        {"short in the second row", "P5\n2 2\n255\n\x01\x02\x03", 1, "truncated pixel data: expected 4 bytes, found 3"},
    };
    TempDir dir;
    const std::string path = dir.file("bad file.pnm");
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        if (c.file)
            writeFile(path, *c.file);
        Image image;
        std::string error;
        EXPECT_FALSE(netpbm::readImage(path, c.channels, image, error));
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(NetpbmReader, AFolderIsRefusedAndControlCharactersInNamesAreEscaped) {
    TempDir dir;
    const std::string folder = dir.file("line\nbreak");
    std::filesystem::create_directory(folder);
    Image image;
    std::string error;
    EXPECT_FALSE(netpbm::readImage(folder, 1, image, error));
    EXPECT_NE(error.find("line\\x0abreak: not a regular file but a folder"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(NetpbmWriter, WritesTheExactHeaderAndRoundTrips) {
    TempDir dir;
    Image grey{3, 2, 1, {0, 1, 2, 253, 254, 255}};
    Image colour{1, 2, 3, {10, 20, 30, 40, 50, 60}};
    std::string error;
    ASSERT_TRUE(netpbm::writeImage(dir.file("grey.pgm"), grey, error)) << error;
    ASSERT_TRUE(netpbm::writeImage(dir.file("colour.ppm"), colour, error)) << error;
    EXPECT_EQ(readFile(dir.file("grey.pgm")), "P5\n3 2\n255\n" + bytes({0, 1, 2, 253, 254, 255}));
    EXPECT_EQ(readFile(dir.file("colour.ppm")), "P6\n1 2\n255\n" + bytes({10, 20, 30, 40, 50, 60}));

    Image back;
    ASSERT_TRUE(netpbm::readImage(dir.file("colour.ppm"), 3, back, error)) << error;
    EXPECT_EQ(back.pixels, colour.pixels);
    EXPECT_EQ(entriesOf(dir.path()), (std::set<std::string>{"colour.ppm", "grey.pgm"}));
}

TEST(NetpbmWriter, FailureLeavesNeitherTargetNorTemporary) {
    TempDir dir;
    std::string error;
    const Image image{1, 1, 1, {7}};
    EXPECT_FALSE(netpbm::writeImage(dir.file("missing/out.pgm"), image, error));
    EXPECT_NE(error.find("missing/out.pgm: cannot create a temporary file"), std::string::npos) << error;

    const Image inconsistent{2, 2, 1, {1, 2, 3}};
    EXPECT_FALSE(netpbm::writeImage(dir.file("out.pgm"), inconsistent, error));
    EXPECT_TRUE(entriesOf(dir.path()).empty());
}

TEST(AtomicFile, TargetChangesOnlyAtCommit) {
    TempDir dir;
    const std::string target = dir.file("out.bin");
    writeFile(target, "old");
    std::string error;
    {
        AtomicFile file;
        ASSERT_TRUE(file.open(target, error)) << error;
        ASSERT_TRUE(file.write("new", 3, error)) << error;
        ASSERT_TRUE(file.close(error)) << error;
        EXPECT_EQ(readFile(target), "old");
        EXPECT_EQ(entriesOf(dir.path()).size(), 2u);  // the target and the temporary
    }
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"out.bin"});

    AtomicFile file;
    ASSERT_TRUE(file.open(target, error)) << error;
    // More than the file's buffer, so the data reaches the temporary in several writes.
    const std::string big(3 << 20, 'x');
    ASSERT_TRUE(file.write(big.data(), big.size(), error)) << error;
    ASSERT_TRUE(file.commit(error)) << error;
    EXPECT_EQ(readFile(target), big);
    EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"out.bin"});
}

}  // namespace
}  // namespace velmora::testing
