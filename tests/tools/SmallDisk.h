#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace velmora::testing {

// A small disk: a 448 KB tmpfs mounted on a folder, which needs root; mounted() is false where
// mounting is impossible. fill leaves it nearly full.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : m_folder(folder) {
        std::filesystem::create_directories(folder);
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=448k") == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Writes a file `filler` that leaves only `room` bytes free.
    void fill(std::size_t room) const {
        struct statvfs space {};
        ::statvfs(m_folder.c_str(), &space);
        const std::size_t free = static_cast<std::size_t>(space.f_bavail) * space.f_frsize;
        std::ofstream filler(m_folder / "filler", std::ios::binary);
        const std::string block(free > room ? free - room : 0, 'f');
        filler.write(block.data(), static_cast<std::streamsize>(block.size()));
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

}  // namespace velmora::testing
