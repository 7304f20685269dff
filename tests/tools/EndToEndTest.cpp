// Runs the built velmora-segment on small generated files.

#include "platform/files/InputFile.h"
#include "tests/tools/ChildProcess.h"
#include "tests/tools/SmallDisk.h"
#include "tests/tools/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// The scene: a 4 x 4 red square at columns and rows 4 to 7 on blue, 13 wide so that rows need
// padding in the images; a highlight ring over the square's outline ([3, 8] without [5, 6]) and
// fill inside the ring.
constexpr int kWidth = 13;
constexpr int kHeight = 12;

bool inSquare(int x, int y) { return x >= 4 && x <= 7 && y >= 4 && y <= 7; }
bool inside(int x, int y) { return x >= 5 && x <= 6 && y >= 5 && y <= 6; }
bool onRing(int x, int y) { return x >= 3 && x <= 8 && y >= 3 && y <= 8 && !inside(x, y); }

std::string imagePixels() {
    std::string pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels += inSquare(x, y) ? std::string("\xc8\x32\x32", 3) : std::string("\x14\x14\xc8", 3);
    return pixels;
}

std::string markPixels() {
    std::string marks;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            marks += static_cast<char>(onRing(x, y) ? 1 : inside(x, y) ? 2 : 0);
    return marks;
}

const std::string kSize = std::to_string(kWidth) + " " + std::to_string(kHeight);
// Comments between the header fields and bytes after the rasters, which the tool must ignore.
const std::string kGoodImage = "P6\n# test scene\n" + kSize + "\n255\n" + imagePixels() + "trailing bytes";
const std::string kGoodMarks = "P5 " + std::to_string(kWidth) + " #w\n" + std::to_string(kHeight) + " 255\n" +
                               markPixels() + std::string(3, '\x02');

// The object decided per pixel: the square, edited by a predicate for brushed cells.
std::string maskBytes(bool (*object)(int x, int y)) {
    std::string mask;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            mask += object(x, y) ? '\xff' : '\0';
    return mask;
}

const std::string kPgmHeader = "P5\n" + kSize + "\n255\n";
const std::string kSquareMask = kPgmHeader + maskBytes(inSquare);

std::vector<double> decodeFloat64(const std::string& bytes) {
    std::vector<double> values(bytes.size() / 8);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint64_t bits = 0;
        for (int b = 7; b >= 0; --b)
            bits = bits << 8 | static_cast<unsigned char>(bytes[i * 8 + static_cast<std::size_t>(b)]);
        values[i] = std::bit_cast<double>(bits);
    }
    return values;
}

// "timing: derive=D initialize=I seed=S evolve=E ops=O total=T\n", each value digits, a point and
// three decimals.
bool isTimingLine(const std::string& text) {
    const std::string prefix = "timing:";
    if (text.rfind(prefix, 0) != 0)
        return false;
    std::size_t at = prefix.size();
    for (const char* name : {"derive", "initialize", "seed", "evolve", "ops", "total"}) {
        const std::string field = std::string(" ") + name + "=";
        if (text.compare(at, field.size(), field) != 0)
            return false;
        at += field.size();
        const std::size_t digits = text.find_first_not_of("0123456789", at);
        if (digits == at || digits == std::string::npos || text[digits] != '.')
            return false;
        at = digits + 1;
        if (text.find_first_not_of("0123456789", at) != at + 3)
            return false;
        at += 3;
    }
    return text.substr(at) == "\n";
}

using Result = ChildResult;

class ToolRun : public ChildProcessTest {
protected:
    void SetUp() override {
        fs::create_directory(dir.path() / "in");
        fs::create_directory(dir.path() / "out");
        fs::create_directory(dir.path() / "logs");
        resetInputs();
        ASSERT_EQ(::mkfifo((dir.path() / "in/pipe").c_str(), 0644), 0);
        fs::create_symlink("/dev/null", dir.path() / "in/null.pgm");
        fs::create_symlink("marks.pgm", dir.path() / "in/link-to-marks.pgm");
        writeFile(dir.path() / "in/read-only.pgm", "a file not to be replaced");
        ::chmod((dir.path() / "in/read-only.pgm").c_str(), 0444);
    }

    void resetInputs() {
        writeFile(dir.path() / "in/img.ppm", kGoodImage);
        writeFile(dir.path() / "in/marks.pgm", kGoodMarks);
    }

    // Starts the tool in the temporary folder without waiting for it, for a test that ends it on
    // its way; 0 when it cannot be started.
    pid_t start(const std::vector<std::string>& arguments) {
        const std::string outLog = (dir.path() / "logs/stdout").string();
        const std::string errLog = (dir.path() / "logs/stderr").string();
        const std::string folder = dir.path().string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, outLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string binary = VELMORA_SEGMENT_BINARY;
        std::vector<std::string> strings{binary};
        strings.insert(strings.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);

        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << binary << ": " << std::strerror(spawned);
            return 0;
        }
        return pid;
    }

    Result finish(pid_t pid) {
        Result result;
        if (pid == 0)
            return result;
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readFile(dir.path() / "logs/stdout");
        result.err = readFile(dir.path() / "logs/stderr");
        return result;
    }

    // Runs the tool in the temporary folder, so that paths and messages stay relative.
    Result run(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{VELMORA_SEGMENT_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return ChildProcessTest::run(argv, dir.path());
    }

    std::string output(const std::string& name) const { return readFile(dir.path() / "out" / name); }

    TempDir dir;
};

const std::vector<std::string> kInputs = {"--image", "in/img.ppm", "--marks", "in/marks.pgm"};

std::vector<std::string> withInputs(std::vector<std::string> more) {
    more.insert(more.begin(), kInputs.begin(), kInputs.end());
    return more;
}

TEST_F(ToolRun, RingWithFilledInsideGivesTheObjectInEveryOutput) {
    const Result result =
        run(withInputs({"--strengths", "out/s.f64", "--labels", "out/l.pgm", "--mask", "out/m.pgm", "--timing"}));
    ASSERT_EQ(result.status, 0) << result.err;
    // The first generation decides the ring, the second finds nothing left to conquer.
    EXPECT_EQ(result.out, "generations: 2\npending: 0\n");
    EXPECT_TRUE(isTimingLine(result.err)) << result.err;

    EXPECT_EQ(output("m.pgm"), kSquareMask);
    std::string labels = kPgmHeader;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            labels += static_cast<char>(inSquare(x, y) ? 1 : 0);
    EXPECT_EQ(output("l.pgm"), labels);

    // Same-coloured seeds conquer at full strength; the frame keeps -100.
    const std::string raw = output("s.f64");
    ASSERT_EQ(raw.size(), 8u * kWidth * kHeight);
    const std::vector<double> strengths = decodeFloat64(raw);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool frame = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
            const double expected = frame ? -100.0 : inSquare(x, y) ? 1.0 : -1.0;
            EXPECT_EQ(strengths[static_cast<std::size_t>(y * kWidth + x)], expected) << "x " << x << " y " << y;
        }
    }
    EXPECT_EQ(entriesOf(dir.path() / "out"), (std::set<std::string>{"l.pgm", "m.pgm", "s.f64"}));
}

TEST_F(ToolRun, GenerationCountsFollowTheLoopsAndOps) {
    struct Case {
        std::vector<std::string> arguments;
        const char* ops;  // null: no --ops
        const char* out;
    };
    const std::vector<Case> cases = {
        {{}, nullptr, "generations: 2\npending: 0\n"},
        // The ring's 32 cells were conquered by the first generation and wait for the next.
        {{"--max-generations", "0"}, nullptr, "generations: 1\npending: 32\n"},
        {{"--max-generations", "1"}, nullptr, "generations: 1\npending: 32\n"},
        {{"--max-generations", "0"}, "evolve 1\n", "generations: 2\npending: 0\n"},
        {{"--max-generations", "0"}, "rest\n", "generations: 2\npending: 0\n"},
        {{}, "# nothing\n\nevolve 0\n", "generations: 2\npending: 0\n"},
        {{}, "rest\nrest\n", "generations: 4\npending: 0\n"},
        // Idle generations are counted in full, both parities, with and without smoothing.
        {{}, "evolve 2147483647\nevolve 2147483647\n", "generations: 4294967296\npending: 0\n"},
        {{"--smoothing"},
         "evolve 2147483646\nsmoothing 0\nevolve 2147483647\n",
         "generations: 4294967295\npending: 0\n"},
    };
    writeFile(dir.path() / "in/ops.txt", "");
    for (const Case& c : cases) {
        std::vector<std::string> arguments = withInputs(c.arguments);
        if (c.ops != nullptr) {
            writeFile(dir.path() / "in/ops.txt", c.ops);
            arguments.insert(arguments.end(), {"--ops", "in/ops.txt"});
        }
        arguments.insert(arguments.end(), {"--mask", "out/m.pgm"});
        SCOPED_TRACE(::testing::PrintToString(arguments) + " ops " + (c.ops ? c.ops : "none"));
        const Result result = run(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(output("m.pgm"), kSquareMask);
    }
}

// hard 9 2 1 0 makes the background pixel at column 9, row 2 object; hard 5 6 0 1 makes the 3 x 3
// square around column 5, row 6 background.
bool brushedObject(int x, int y) {
    if (x == 9 && y == 2)
        return true;
    if (x >= 4 && x <= 6 && y >= 5 && y <= 7)
        return false;
    return inSquare(x, y);
}

TEST_F(ToolRun, BrushesReplayInOrderWithColumnThenRow) {
    writeFile(dir.path() / "in/ops.txt",
              "evolve 2147483647\nhard 9 2 1 0\nrest\nhard 5 6 0 1\n# cells queued, one generation\nrest\n"
              "smoothing 1\nevolve 3\n");
    const Result result = run(withInputs({"--ops", "in/ops.txt", "--mask", "out/m.pgm"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "generations: 2147483654\npending: 0\n");
    EXPECT_EQ(output("m.pgm"), kPgmHeader + maskBytes(brushedObject));
}

// Dabs as far outside as an ops file may put them reach no pixel, and their sums of position and
// radius stay in range.
TEST_F(ToolRun, BrushesAtTheCoordinateLimitsLeaveTheMaskAsItWas) {
    ASSERT_EQ(run(withInputs({"--mask", "out/plain.pgm"})).status, 0);
    writeFile(dir.path() / "in/ops.txt",
              "hard -100000000 -100000000 1 1000\nsoft 100000000 100000000 0 1000\n"
              "boundary 100000000 -100000000 1000 10\nboundary -100000000 100000000 1000 1\nrest\n");
    const Result result = run(withInputs({"--ops", "in/ops.txt", "--mask", "out/m.pgm"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(output("m.pgm"), output("plain.pgm"));
}

TEST_F(ToolRun, BadInputIsOneLineNamingTheFileWithStatus2AndNoOutput) {
    const std::vector<std::string> outputs = {"--strengths", "out/s.f64", "--labels",
                                              "out/l.pgm",   "--mask",    "out/m.pgm"};
    auto standard = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = withInputs(outputs);
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const std::string pixels = imagePixels();
    const std::string marks = markPixels();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // written into in/
        std::vector<std::string> arguments;
        std::string message;  // what follows "velmora-segment: "
    };
    const std::vector<Case> cases = {
        {"image missing",
         {},
         {"--image", "in/none.ppm", "--marks", "in/marks.pgm", "--mask", "out/m.pgm"},
         "in/none.ppm: cannot open: No such file or directory"},
        {"image is a PGM", {{"img.ppm", kPgmHeader + marks}}, standard({}), "in/img.ppm: wrong magic 'P5'"},
        {"image maxval",
         {{"img.ppm", "P6\n" + kSize + "\n65535\n" + pixels + pixels}},
         standard({}),
         "in/img.ppm: maxval 65535 is not supported, expected 255"},
        {"image truncated",
         {{"img.ppm", "P6\n" + kSize + "\n255\n" + pixels.substr(1)}},
         standard({}),
         "in/img.ppm: truncated pixel data: expected 468 bytes, found 467"},
        {"image width 0", {{"img.ppm", "P6\n0 12\n255\n"}}, standard({}), "in/img.ppm: width is 0"},
        {"image too large",
         {{"img.ppm", "P6\n16385 16384\n255\n"}},
         standard({}),
         "in/img.ppm: 16385 x 16384 is more than the 268435456 pixels allowed"},
        {"marks of another size",
         {{"marks.pgm", "P5\n13 11\n255\n" + marks}},
         standard({}),
         "in/marks.pgm: size 13 x 11 differs from the image's 13 x 12"},
        {"marks maxval", {{"marks.pgm", "P5\n" + kSize + "\n2\n" + marks}}, standard({}), "in/marks.pgm: maxval 2"},
        {"marks truncated header", {{"marks.pgm", "P5\n13"}}, standard({}), "in/marks.pgm: truncated header: no height"},
        {"marks truncated data",
         {{"marks.pgm", kPgmHeader + marks.substr(0, 100)}},
         standard({}),
         "in/marks.pgm: truncated pixel data: expected 156 bytes, found 100"},
        {"ops unknown command",
         {{"ops.txt", "rest\nfly 1\n"}},
         standard({"--ops", "in/ops.txt"}),
         "in/ops.txt:2: unknown command 'fly'"},
        {"ops malformed",
         {{"ops.txt", "hard 1 2 1\n"}},
         standard({"--ops", "in/ops.txt"}),
         "in/ops.txt:1: 'hard' takes 4 values (X Y BUTTON R), got 3"},
        {"ops value out of range",
         {{"ops.txt", "evolve 1\nboundary 1 1 1 11\n"}},
         standard({"--ops", "in/ops.txt"}),
         "in/ops.txt:2: P '11' is out of range 1 to 10"},
        {"ops missing", {}, standard({"--ops", "in/none.txt"}), "in/none.txt: cannot open: No such file or directory"},
        // Inputs that are no regular files are refused before a read could wait for a writer.
        {"image is a pipe",
         {},
         {"--image", "in/pipe", "--marks", "in/marks.pgm", "--mask", "out/m.pgm"},
         "in/pipe: not a regular file but a FIFO"},
        {"marks are a folder",
         {},
         {"--image", "in/img.ppm", "--marks", "in", "--mask", "out/m.pgm"},
         "in: not a regular file but a folder"},
        {"ops is a pipe", {}, standard({"--ops", "in/pipe"}), "in/pipe: not a regular file but a FIFO"},
        {"ops is a device", {}, standard({"--ops", "/dev/zero"}), "/dev/zero: not a regular file but a device"},
        {"ops over the size limit",
         {{"ops.txt", std::string(files::kLargestTextFile + 1, '#')}},
         standard({"--ops", "in/ops.txt"}),
         "in/ops.txt: larger than the 16777216 bytes allowed"},
        {"unknown argument", {}, standard({"--fast"}), "unknown argument '--fast'"},
        {"marks not given", {}, {"--image", "in/img.ppm", "--mask", "out/m.pgm"}, "--marks is required"},
        {"bad generation limit",
         {},
         standard({"--max-generations", "many"}),
         "--max-generations: 'many' is not an integer"},
        {"output folder missing",
         {},
         withInputs({"--labels", "out/l.pgm", "--mask", "out/none/m.pgm"}),
         "out/none/m.pgm: folder 'out/none' does not exist"},
        {"output is a folder", {}, withInputs({"--labels", "out/l.pgm", "--mask", "out"}), "out: is a folder"},
        // Renaming over a pipe or device would replace it instead of writing to it.
        {"output is a pipe", {}, withInputs({"--mask", "in/pipe"}), "in/pipe: is not a regular file"},
        {"two outputs, one file",
         {},
         withInputs({"--labels", "out/x.pgm", "--mask", "out/x.pgm"}),
         "out/x.pgm: named by both --labels and --mask"},
        {"two outputs, one file through a link",
         {},
         withInputs({"--labels", "in/../out/m.pgm", "--mask", "out/m.pgm"}),
         "out/m.pgm: named by both --labels and --mask"},
        {"output links to a device", {}, withInputs({"--mask", "in/null.pgm"}), "in/null.pgm: is not a regular file"},
        {"output read-only", {}, withInputs({"--labels", "in/read-only.pgm"}), "in/read-only.pgm: is read-only"},
        {"output is the image",
         {},
         withInputs({"--mask", "in/img.ppm"}),
         "in/img.ppm: is the same file as the input 'in/img.ppm'"},
        {"output links to the marks",
         {},
         withInputs({"--strengths", "in/link-to-marks.pgm"}),
         "in/link-to-marks.pgm: is the same file as the input 'in/marks.pgm'"},
        {"output is the ops file",
         {{"ops.txt", "rest\n"}},
         withInputs({"--ops", "in/ops.txt", "--labels", "in/ops.txt"}),
         "in/ops.txt: is the same file as the input 'in/ops.txt'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetInputs();
        for (const auto& [name, bytes] : c.files)
            writeFile(dir.path() / "in" / name, bytes);
        // An earlier result must survive a refused run untouched.
        fs::remove_all(dir.path() / "out");
        fs::create_directory(dir.path() / "out");
        writeFile(dir.path() / "out/m.pgm", "old");
        const auto inputs = snapshotOf(dir.path() / "in");

        const Result result = run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("velmora-segment: " + c.message, 0), 0u) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_EQ(entriesOf(dir.path() / "out"), std::set<std::string>{"m.pgm"});
        EXPECT_EQ(output("m.pgm"), "old");
        EXPECT_EQ(snapshotOf(dir.path() / "in"), inputs);
    }
}

// A plain grey image with nothing marked, large enough to take a while to write.
void writeLargeInputs(const fs::path& folder, int side) {
    const std::string size = std::to_string(side) + " " + std::to_string(side);
    const auto pixels = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
    writeFile(folder / "large.ppm", "P6\n" + size + "\n255\n" + std::string(pixels * 3, '\x80'));
    writeFile(folder / "large.pgm", "P5\n" + size + "\n255\n" + std::string(pixels, '\0'));
}

TEST_F(ToolRun, AFullDiskFailsTheRunAndLeavesEveryOutputAsItWas) {
    SmallDisk disk(dir.path() / "full");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (mounting needs root)";
    // 10 KB of mask, 80 KB of strengths, 4 KB of room.
    writeLargeInputs(dir.path() / "in", 100);
    for (const char* name : {"m.pgm", "l.pgm", "s.f64"})
        writeFile(dir.path() / "full" / name, "old");
    disk.fill(4096);
    const std::vector<std::vector<std::string>> cases{
        {"--mask", "full/m.pgm"},
        {"--labels", "full/l.pgm", "--strengths", "full/s.f64"},
        // All or none: the mask would fit outside, but is not written either.
        {"--mask", "out/m.pgm", "--strengths", "full/s.f64"},
    };
    writeFile(dir.path() / "out/m.pgm", "old");
    const auto full = snapshotOf(dir.path() / "full");
    const auto out = snapshotOf(dir.path() / "out");
    for (std::vector<std::string> arguments : cases) {
        arguments.insert(arguments.begin(), {"--image", "in/large.ppm", "--marks", "in/large.pgm"});
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Result result = run(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(": write error: No space left on device\n"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_EQ(snapshotOf(dir.path() / "full"), full);
        EXPECT_EQ(snapshotOf(dir.path() / "out"), out);
    }
}

// Whether the process has a file open in the folder: an output being written.
bool writesInto(pid_t pid, const fs::path& folder) {
    std::error_code code;
    const std::string prefix = fs::canonical(folder).string() + "/";
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", code)) {
        const fs::path target = fs::read_symlink(entry.path(), code);
        if (!code && target.string().rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

TEST_F(ToolRun, AKillWhileWritingLeavesNothingBehind) {
    // 32 MB of strengths.
    writeLargeInputs(dir.path() / "in", 2000);
    writeFile(dir.path() / "out/s.f64", "old");
    const auto before = snapshotOf(dir.path() / "out");
    const pid_t pid = start(
        {"--image", "in/large.ppm", "--marks", "in/large.pgm", "--strengths", "out/s.f64", "--mask", "out/m.pgm"});
    ASSERT_NE(pid, 0);
    bool caught = false;
    while (!caught && ::waitpid(pid, nullptr, WNOHANG) == 0)
        if (writesInto(pid, dir.path() / "out"))
            caught = ::kill(pid, SIGKILL) == 0;
    ASSERT_TRUE(caught) << "the tool ended before it was seen writing";
    finish(pid);
    EXPECT_EQ(snapshotOf(dir.path() / "out"), before);
}

}  // namespace
}  // namespace velmora::testing
