#include "host/ElfObject.h"

#include "platform/files/InputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

namespace velmora::host {

namespace {

constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if defined(__x86_64__)
constexpr unsigned kNativeMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kNativeMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr unsigned kNativeMachine = EM_386;
#elif defined(__arm__)
constexpr unsigned kNativeMachine = EM_ARM;
#else
#error "the processor's ELF machine code is not known here"
#endif
constexpr unsigned char kNativeByteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

std::string classText(unsigned char elfClass) {
    switch (elfClass) {
    case ELFCLASS32: return "32-bit";
    case ELFCLASS64: return "64-bit";
    default: return "class-" + std::to_string(elfClass);
    }
}

std::string byteOrderText(unsigned char byteOrder) {
    switch (byteOrder) {
    case ELFDATA2LSB: return "little-endian";
    case ELFDATA2MSB: return "big-endian";
    default: return "byte-order-" + std::to_string(byteOrder);
    }
}

bool fitsIn(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    return offset <= fileSize && size <= fileSize - offset;
}

std::string runsPastTheEnd(const std::string& what, std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    return "truncated or corrupt: " + what + " at byte " + std::to_string(offset) + " (" + std::to_string(size) +
           " bytes) run past the end of the file (" + std::to_string(fileSize) + " bytes)";
}

std::string libelfError() { return elf_errmsg(-1); }

}  // namespace

ElfObject::~ElfObject() {
    if (m_elf != nullptr)
        elf_end(m_elf);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ElfObject::open(const std::string& path, std::string& problem) {
    const std::optional<int> fd = files::openInputFile(path, problem);
    if (!fd)
        return false;
    m_fd = *fd;
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) {
        problem = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    m_fileSize = static_cast<std::uint64_t>(status.st_size);
    return identify(problem) && checkExtents(problem);
}

bool ElfObject::identify(std::string& problem) {
    elf_version(EV_CURRENT);
    m_elf = elf_begin(m_fd, ELF_C_READ_MMAP, nullptr);
    if (m_elf == nullptr || elf_kind(m_elf) != ELF_K_ELF) {
        unsigned char magic[SELFMAG] = {};
        const bool elfMagic = ::pread(m_fd, magic, SELFMAG, 0) == SELFMAG && std::memcmp(magic, ELFMAG, SELFMAG) == 0;
        problem =
            elfMagic ? "truncated or corrupt ELF header (" + std::to_string(m_fileSize) + " bytes)" : "not an ELF file";
        return false;
    }
    if (gelf_getehdr(m_elf, &m_header) == nullptr) {
        problem = "malformed ELF header: " + libelfError();
        return false;
    }
    const unsigned char elfClass = m_header.e_ident[EI_CLASS];
    const unsigned char byteOrder = m_header.e_ident[EI_DATA];
    if (elfClass != kNativeClass || byteOrder != kNativeByteOrder) {
        problem = "a " + classText(elfClass) + " " + byteOrderText(byteOrder) + " ELF file; this host takes " +
                  classText(kNativeClass) + " " + byteOrderText(kNativeByteOrder) + " plug-ins";
        return false;
    }
    if (m_header.e_machine != kNativeMachine) {
        problem = "built for another processor (ELF machine " + std::to_string(m_header.e_machine) +
                  "); this host runs machine " + std::to_string(kNativeMachine);
        return false;
    }
    return true;
}

bool ElfObject::checkExtents(std::string& problem) {
    // NOTE: libelf reads a table that runs past the end of the file as no table at all, so a
    // truncated file would pass for one without sections; the extents are checked here first.
    return checkTables(problem) && checkSegments(problem) && checkSections(problem);
}

bool ElfObject::checkTables(std::string& problem) {
    const std::uint64_t programHeadersSize = std::uint64_t{m_header.e_phnum} * m_header.e_phentsize;
    if (m_header.e_phnum != 0 && !fitsIn(m_header.e_phoff, programHeadersSize, m_fileSize)) {
        problem = runsPastTheEnd("the program headers", m_header.e_phoff, programHeadersSize, m_fileSize);
        return false;
    }
    // A count too large for the ELF header lives in the first section header, which must therefore
    // be there before libelf can give the count.
    const std::uint64_t knownCount = m_header.e_shnum == 0 && m_header.e_shoff != 0 ? 1 : m_header.e_shnum;
    if (!sectionHeadersFit(knownCount, problem))
        return false;
    std::size_t sections = 0;
    if (elf_getshdrnum(m_elf, &sections) != 0) {
        problem = "malformed section headers: " + libelfError();
        return false;
    }
    return sectionHeadersFit(sections, problem);
}

bool ElfObject::sectionHeadersFit(std::uint64_t count, std::string& problem) const {
    const std::uint64_t size = count * m_header.e_shentsize;
    if (count == 0 || fitsIn(m_header.e_shoff, size, m_fileSize))
        return true;
    problem = runsPastTheEnd("the section headers", m_header.e_shoff, size, m_fileSize);
    return false;
}

bool ElfObject::checkSegments(std::string& problem) {
    for (std::size_t index = 0; index < m_header.e_phnum; ++index) {
        GElf_Phdr segment{};
        if (gelf_getphdr(m_elf, static_cast<int>(index), &segment) == nullptr) {
            problem = "malformed program header " + std::to_string(index) + ": " + libelfError();
            return false;
        }
        if (!fitsIn(segment.p_offset, segment.p_filesz, m_fileSize)) {
            problem =
                runsPastTheEnd("segment " + std::to_string(index), segment.p_offset, segment.p_filesz, m_fileSize);
            return false;
        }
    }
    return true;
}

bool ElfObject::checkSections(std::string& problem) {
    for (Elf_Scn* section = elf_nextscn(m_elf, nullptr); section != nullptr; section = elf_nextscn(m_elf, section)) {
        GElf_Shdr sectionHeader{};
        if (gelf_getshdr(section, &sectionHeader) == nullptr) {
            problem = "malformed section header " + std::to_string(elf_ndxscn(section)) + ": " + libelfError();
            return false;
        }
        const bool occupiesFileSpace = sectionHeader.sh_type != SHT_NOBITS;
        if (occupiesFileSpace && !fitsIn(sectionHeader.sh_offset, sectionHeader.sh_size, m_fileSize)) {
            problem = runsPastTheEnd("section " + std::to_string(elf_ndxscn(section)), sectionHeader.sh_offset,
                                     sectionHeader.sh_size, m_fileSize);
            return false;
        }
    }
    return true;
}

}  // namespace velmora::host
