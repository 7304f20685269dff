#include "host/ElfObject.h"

namespace velmora::host {

std::vector<Elf_Scn*> ElfObject::sectionsNamed(std::string_view name) const {
    std::vector<Elf_Scn*> found;
    std::size_t namesIndex = 0;
    if (elf_getshdrstrndx(m_elf, &namesIndex) != 0)
        return found;
    for (Elf_Scn* section = elf_nextscn(m_elf, nullptr); section != nullptr; section = elf_nextscn(m_elf, section)) {
        GElf_Shdr sectionHeader{};
        if (gelf_getshdr(section, &sectionHeader) == nullptr)
            continue;
        const char* sectionName = elf_strptr(m_elf, namesIndex, sectionHeader.sh_name);
        if (sectionName != nullptr && name == sectionName)
            found.push_back(section);
    }
    return found;
}

std::vector<Elf_Scn*> ElfObject::sectionsOfType(std::uint32_t type) const {
    std::vector<Elf_Scn*> found;
    for (Elf_Scn* section = elf_nextscn(m_elf, nullptr); section != nullptr; section = elf_nextscn(m_elf, section)) {
        GElf_Shdr sectionHeader{};
        if (gelf_getshdr(section, &sectionHeader) != nullptr && sectionHeader.sh_type == type)
            found.push_back(section);
    }
    return found;
}

std::optional<std::span<const std::uint8_t>> ElfObject::sectionBytes(Elf_Scn* section) const {
    GElf_Shdr sectionHeader{};
    if (gelf_getshdr(section, &sectionHeader) == nullptr || sectionHeader.sh_type == SHT_NOBITS)
        return std::nullopt;
    const Elf_Data* data = elf_rawdata(section, nullptr);
    if (data == nullptr || data->d_buf == nullptr)
        return std::span<const std::uint8_t>();
    return std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data->d_buf), data->d_size);
}

bool ElfObject::isPositionIndependentExecutable() const {
    for (Elf_Scn* section : sectionsOfType(SHT_DYNAMIC)) {
        Elf_Data* data = elf_getdata(section, nullptr);
        GElf_Dyn entry{};
        for (int index = 0; data != nullptr && gelf_getdyn(data, index, &entry) != nullptr; ++index)
            if (entry.d_tag == DT_FLAGS_1 && (entry.d_un.d_val & DF_1_PIE) != 0)
                return true;
    }
    return false;
}

bool ElfObject::dynamicSymbol(std::string_view name, std::optional<GElf_Sym>& symbol, std::string& problem) const {
    symbol.reset();
    const std::vector<Elf_Scn*> tables = sectionsOfType(SHT_DYNSYM);
    if (tables.empty()) {
        problem = "no dynamic symbol table";
        return false;
    }
    for (Elf_Scn* table : tables) {
        GElf_Shdr tableHeader{};
        Elf_Data* data = elf_getdata(table, nullptr);
        if (gelf_getshdr(table, &tableHeader) == nullptr || data == nullptr) {
            problem = "unreadable dynamic symbol table: " + std::string(elf_errmsg(-1));
            return false;
        }
        GElf_Sym entry{};
        for (int index = 0; gelf_getsym(data, index, &entry) != nullptr; ++index) {
            const char* entryName = elf_strptr(m_elf, tableHeader.sh_link, entry.st_name);
            if (entryName != nullptr && name == entryName) {
                symbol = entry;
                return true;
            }
        }
    }
    return true;
}

}  // namespace velmora::host
