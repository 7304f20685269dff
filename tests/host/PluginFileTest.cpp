#include "host/PluginFile.h"
#include "pluginapi/PiplResource.h"
#include "tests/host/Fixtures.h"
#include "tests/tools/TempDir.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::host {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// ELF header fields of a 64-bit file.
constexpr std::size_t kClassAt = 4;
constexpr std::size_t kByteOrderAt = 5;
constexpr std::size_t kTypeAt = 16;
constexpr std::size_t kSectionHeadersAt = 40;
// The file size of the first segment, whose header follows the ELF header; a section header's size field.
constexpr std::size_t kFirstSegmentSizeAt = 64 + 32;
constexpr std::size_t kSectionHeaderSize = 64;
constexpr std::size_t kSectionSizeField = 32;
// Within the property list: the kind's data, the count, the last character of the entry point.
constexpr std::size_t kPiplKindAt = 26;
constexpr std::size_t kPiplCountAt = 6;
constexpr std::size_t kPiplEntryLastAt = 295;

std::string problemOf(const std::string& path) {
    std::string problem;
    EXPECT_EQ(PluginFile::open(path, problem), std::nullopt);
    return problem;
}

std::size_t find(const std::string& bytes, const std::string& pattern) {
    const std::size_t at = bytes.find(pattern);
    EXPECT_NE(at, std::string::npos) << "no " << pattern;
    return at == std::string::npos ? 0 : at;
}

std::size_t piplAt(const std::string& bytes) {
    return find(bytes, std::string(pluginapi::kFilterPipl.begin(), pluginapi::kFilterPipl.end()));
}

// A section name in the names table, between the zeros that end the name before it and its own.
std::size_t sectionNameAt(const std::string& bytes, const std::string& name) {
    return find(bytes, std::string(1, '\0') + name + std::string(1, '\0')) + 1;
}

TEST(PluginFile, ReadsThePluginsListWithoutLoadingIt) {
    std::string problem;
    const std::optional<PluginFile> plugin = PluginFile::open(fixtures::kPlugin, problem);
    ASSERT_TRUE(plugin) << problem;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(plugin->piplBytes(),
              std::vector<std::uint8_t>(pluginapi::kFilterPipl.begin(), pluginapi::kFilterPipl.end()));
    EXPECT_EQ(plugin->pipl().entryPoint, "PluginMain");
    EXPECT_EQ(plugin->pipl().name, "Velmora Mask Extract...");
}

TEST(PluginFile, RefusesFilesThatAreNoPlugin) {
    TempDir folder;
    writeFile(folder.path() / "notes.txt", "a plug-in, honestly\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {folder.file("missing.8bf"), "cannot open: No such file or directory"},
        {folder.path().string(), "not a regular file but a folder"},
        {folder.file("notes.txt"), "not an ELF file"},
        {fixtures::kProgram, "not a shared object but a position-independent executable"},
        {fixtures::kFixedProgram, "not a shared object but an executable"},
        {fixtures::kWithoutPipl, "no .pipl section"},
        {fixtures::kWithoutEntry, "entry point \"PluginMain\" is not in the dynamic symbol table"},
        {fixtures::kUndefinedEntry, "entry point \"PluginMain\" is not defined in the file"},
        {fixtures::kDataEntry, "entry point \"PluginMain\" is not a function"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(problemOf(path), expected) << path;
}

struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    // The problem begins so; sizes and offsets that follow depend on the build.
    std::string problem;
};

void put(std::string& bytes, std::size_t at, const std::string& replacement) {
    bytes.replace(at, replacement.size(), replacement);
}

std::size_t sectionHeadersAt(const std::string& bytes) {
    std::size_t offset = 0;
    for (std::size_t i = 8; i-- > 0;)
        offset = (offset << 8) | static_cast<unsigned char>(bytes[kSectionHeadersAt + i]);
    return offset;
}

const std::string kHuge = std::string(7, '\xff') + '\x0f';

TEST(PluginFile, RefusesDamagedCopiesOfAPlugin) {
    const std::vector<Damage> cases = {
        {"empty", [](std::string& b) { b.clear(); }, "not an ELF file"},
        {"magic only", [](std::string& b) { b.resize(4); }, "truncated or corrupt ELF header (4 bytes)"},
        {"part of the header", [](std::string& b) { b.resize(40); }, "truncated or corrupt ELF header (40 bytes)"},
        {"header only", [](std::string& b) { b.resize(64); }, "truncated or corrupt: the program headers at byte 64 "},
        {"half", [](std::string& b) { b.resize(b.size() / 2); }, "truncated or corrupt: "},
        {"last byte missing", [](std::string& b) { b.pop_back(); },
         "truncated or corrupt: the section headers at byte "},
        {"section headers far away", [](std::string& b) { put(b, kSectionHeadersAt, std::string(8, '\xff')); },
         "truncated or corrupt: the section headers at byte 18446744073709551615 "},
        {"segment runs past the end", [](std::string& b) { put(b, kFirstSegmentSizeAt, kHuge); },
         "truncated or corrupt: segment 0 at byte 0 (1152921504606846975 bytes)"},
        {"section runs past the end",
         [](std::string& b) { put(b, sectionHeadersAt(b) + kSectionHeaderSize + kSectionSizeField, kHuge); },
         "truncated or corrupt: section 1 at byte "},
        {"32-bit class", [](std::string& b) { b[kClassAt] = ELFCLASS32; },
         "a 32-bit little-endian ELF file; this host takes 64-bit little-endian plug-ins"},
        {"big-endian", [](std::string& b) { b[kByteOrderAt] = ELFDATA2MSB; },
         "a 64-bit big-endian ELF file; this host takes 64-bit little-endian plug-ins"},
        {"another processor",
         [](std::string& b) {
             put(b, kTypeAt + 2, std::string{static_cast<char>(EM_SPARCV9), '\0'});
         },
         "built for another processor (ELF machine 43)"},
        {"relocatable object", [](std::string& b) { b[kTypeAt] = ET_REL; },
         "not a shared object but a relocatable object"},
        {"executable", [](std::string& b) { b[kTypeAt] = ET_EXEC; }, "not a shared object but an executable"},
        {"core file", [](std::string& b) { b[kTypeAt] = ET_CORE; }, "not a shared object but a core file"},
        {"section renamed", [](std::string& b) { put(b, sectionNameAt(b, ".pipl"), ".pipx"); }, "no .pipl section"},
        {"two sections named so", [](std::string& b) { put(b, sectionNameAt(b, ".fini"), ".pipl"); },
         "2 .pipl sections"},
        {"kind of another plug-in", [](std::string& b) { b[piplAt(b) + kPiplKindAt] = 'X'; },
         "malformed PiPL: kind '8BFX' is not a filter's ('8BFM')"},
        {"count overruns", [](std::string& b) { b[piplAt(b) + kPiplCountAt] = 9; },
         "malformed PiPL: property 9 of 9: its header overruns the list (0 bytes left)"},
        {"entry point renamed", [](std::string& b) { b[piplAt(b) + kPiplEntryLastAt] = 'X'; },
         "entry point \"PluginMaiX\" is not in the dynamic symbol table"},
    };
    TempDir folder;
    const std::string original = readFile(fixtures::kPlugin);
    ASSERT_GT(original.size(), 1000u);
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        std::string bytes = original;
        damage.apply(bytes);
        const std::string path = folder.file("damaged.8bf");
        writeFile(path, bytes);
        const std::string problem = problemOf(path);
        EXPECT_EQ(problem.rfind(damage.problem, 0), 0u) << problem;
    }
}

}  // namespace
}  // namespace velmora::host
