#include "host/PluginFile.h"

#include "host/ElfObject.h"
#include "platform/text/Printable.h"
#include "pluginapi/PiplDecoder.h"

#include <utility>

namespace velmora::host {

namespace {

constexpr char kPiplSection[] = ".pipl";

// Far more than any property list needs; a larger section is not one.
constexpr std::size_t kMaxPiplSize = 65536;

// What the file is, when it is no shared object.
std::string typeText(const ElfObject& elf) {
    switch (elf.header().e_type) {
    case ET_REL: return "a relocatable object";
    case ET_EXEC: return "an executable";
    case ET_CORE: return "a core file";
    case ET_DYN: return "a position-independent executable";
    default: return "of ELF type " + std::to_string(elf.header().e_type);
    }
}

bool checkSharedObject(const ElfObject& elf, std::string& problem) {
    if (elf.header().e_type == ET_DYN && !elf.isPositionIndependentExecutable())
        return true;
    problem = "not a shared object but " + typeText(elf);
    return false;
}

bool readPipl(const ElfObject& elf, std::vector<std::uint8_t>& bytes, std::string& problem) {
    const std::vector<Elf_Scn*> sections = elf.sectionsNamed(kPiplSection);
    if (sections.size() != 1) {
        problem = sections.empty() ? std::string("no ") + kPiplSection + " section"
                                   : std::to_string(sections.size()) + " " + kPiplSection + " sections";
        return false;
    }
    const std::optional<std::span<const std::uint8_t>> data = elf.sectionBytes(sections.front());
    if (!data) {
        problem = std::string("the ") + kPiplSection + " section holds no bytes in the file";
        return false;
    }
    if (data->size() > kMaxPiplSize) {
        problem = std::string("the ") + kPiplSection + " section has " + std::to_string(data->size()) +
                  " bytes, more than " + std::to_string(kMaxPiplSize);
        return false;
    }
    bytes.assign(data->begin(), data->end());
    return true;
}

// True when the entry point is a function the file defines and exports.
bool checkEntryPoint(const ElfObject& elf, const std::string& entryPoint, std::string& problem) {
    std::optional<GElf_Sym> symbol;
    if (!elf.dynamicSymbol(entryPoint, symbol, problem))
        return false;
    const std::string named = "entry point " + text::cited(entryPoint);
    if (!symbol) {
        problem = named + " is not in the dynamic symbol table";
        return false;
    }
    if (symbol->st_shndx == SHN_UNDEF) {
        problem = named + " is not defined in the file";
        return false;
    }
    if (const unsigned type = GELF_ST_TYPE(symbol->st_info); type != STT_FUNC && type != STT_GNU_IFUNC) {
        problem = named + " is not a function";
        return false;
    }
    if (const unsigned binding = GELF_ST_BIND(symbol->st_info); binding != STB_GLOBAL && binding != STB_WEAK) {
        problem = named + " is not exported";
        return false;
    }
    return true;
}

}  // namespace

PluginFile::PluginFile(std::vector<std::uint8_t> piplBytes, pluginapi::Pipl pipl)
    : m_piplBytes(std::move(piplBytes)), m_pipl(std::move(pipl)) {}

std::optional<PluginFile> PluginFile::open(const std::string& path, std::string& problem) {
    ElfObject elf;
    if (!elf.open(path, problem) || !checkSharedObject(elf, problem))
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!readPipl(elf, bytes, problem))
        return std::nullopt;
    pluginapi::Pipl pipl;
    if (!pluginapi::decodePipl(bytes, pipl, problem)) {
        problem = "malformed PiPL: " + problem;
        return std::nullopt;
    }
    if (!checkEntryPoint(elf, pipl.entryPoint, problem))
        return std::nullopt;
    return PluginFile(std::move(bytes), std::move(pipl));
}

}  // namespace velmora::host
