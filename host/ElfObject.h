#pragma once

#include <gelf.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

// An ELF file read as data through libelf; nothing of it is loaded or run.
class ElfObject {
public:
    ElfObject() = default;
    ~ElfObject();
    ElfObject(const ElfObject&) = delete;
    ElfObject& operator=(const ElfObject&) = delete;

    // Opens the file and checks that it is a whole ELF file of this machine's class and byte
    // order: its program headers, section headers, segments and sections all lie within it.
    // On a refusal, `problem` says why, without the path.
    bool open(const std::string& path, std::string& problem);

    const GElf_Ehdr& header() const { return m_header; }

    // An executable built position-independent is a shared object by type; its dynamic flags tell.
    bool isPositionIndependentExecutable() const;

    std::vector<Elf_Scn*> sectionsNamed(std::string_view name) const;

    // The section's bytes as stored in the file; none for a section that occupies no file space.
    std::optional<std::span<const std::uint8_t>> sectionBytes(Elf_Scn* section) const;

    // Looks the name up in the dynamic symbol table. False, with `problem`, when the file has no
    // readable table; otherwise `symbol` is empty when the name is not in it.
    bool dynamicSymbol(std::string_view name, std::optional<GElf_Sym>& symbol, std::string& problem) const;

private:
    bool identify(std::string& problem);
    bool checkExtents(std::string& problem);
    bool checkTables(std::string& problem);
    bool sectionHeadersFit(std::uint64_t count, std::string& problem) const;
    bool checkSegments(std::string& problem);
    bool checkSections(std::string& problem);
    std::vector<Elf_Scn*> sectionsOfType(std::uint32_t type) const;

    int m_fd = -1;
    Elf* m_elf = nullptr;
    std::uint64_t m_fileSize = 0;
    GElf_Ehdr m_header{};
};

}  // namespace velmora::host
