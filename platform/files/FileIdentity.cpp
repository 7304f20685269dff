#include "platform/files/FileIdentity.h"

#include <filesystem>

#include <sys/stat.h>

namespace velmora::files {

namespace {

namespace fs = std::filesystem;

// As many links as the system follows when it opens a path.
constexpr int kMostLinks = 40;

}  // namespace

std::string resolveLinks(const std::string& path) {
    fs::path current(path);
    for (int hops = 0; hops < kMostLinks; ++hops) {
        std::error_code code;
        if (!fs::is_symlink(fs::symlink_status(current, code)))
            break;
        const fs::path target = fs::read_symlink(current, code);
        if (code)
            break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

bool sameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    const bool firstExists = ::stat(first.c_str(), &a) == 0;
    const bool secondExists = ::stat(second.c_str(), &b) == 0;
    if (firstExists && secondExists)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (firstExists != secondExists)
        return false;
    std::error_code code;
    const fs::path one = fs::weakly_canonical(fs::absolute(resolveLinks(first), code), code);
    const fs::path other = fs::weakly_canonical(fs::absolute(resolveLinks(second), code), code);
    return one == other;
}

}  // namespace velmora::files
