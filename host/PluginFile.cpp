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

std::string typeText(const ElfObject& elf) {
    switch (elf.header().e_type) {
    case ET_REL: return "a relocatable object";
    case ET_EXEC: return "an executable";
    case ET_CORE: return "a core file";
    case ET_DYN: return elf.isPositionIndependentExecutable() ? "a position-independent executable" : "";
    default: return "of ELF type " + std::to_string(elf.header().e_type);
    }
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

// Empty when the entry point is a function the file defines and exports.
std::string entryPointProblem(const ElfObject& elf, const std::string& entryPoint) {
    std::optional<GElf_Sym> symbol;
    std::string problem;
    if (!elf.dynamicSymbol(entryPoint, symbol, problem))
        return problem;
    const std::string named = "entry point " + text::cited(entryPoint);
    if (!symbol)
        return named + " is not in the dynamic symbol table";
    if (symbol->st_shndx == SHN_UNDEF)
        return named + " is not defined in the file";
    if (const unsigned type = GELF_ST_TYPE(symbol->st_info); type != STT_FUNC && type != STT_GNU_IFUNC)
        return named + " is not a function";
    if (const unsigned binding = GELF_ST_BIND(symbol->st_info); binding != STB_GLOBAL && binding != STB_WEAK)
        return named + " is not exported";
    return "";
}

}  // namespace

PluginFile::PluginFile(std::vector<std::uint8_t> piplBytes, pluginapi::Pipl pipl)
    : m_piplBytes(std::move(piplBytes)), m_pipl(std::move(pipl)) {}

std::optional<PluginFile> PluginFile::open(const std::string& path, std::string& problem) {
    problem.clear();
    ElfObject elf;
    if (!elf.open(path, problem))
        return std::nullopt;
    if (const std::string type = typeText(elf); !type.empty()) {
        problem = "not a shared object but " + type;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (!readPipl(elf, bytes, problem))
        return std::nullopt;
    pluginapi::Pipl pipl;
    if (!pluginapi::decodePipl(bytes, pipl, problem)) {
        problem = "malformed PiPL: " + problem;
        return std::nullopt;
    }
    problem = entryPointProblem(elf, pipl.entryPoint);
    if (!problem.empty())
        return std::nullopt;
    return PluginFile(std::move(bytes), std::move(pipl));
}

}  // namespace velmora::host
