#pragma once

#include "pluginapi/Pipl.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::host {

// A plug-in file as the host sees it before loading it: its property list, read from the file's
// `.pipl` section as data.
class PluginFile {
public:
    // Reads and checks the file without loading it: an ELF shared object of this machine's class
    // with one `.pipl` section holding a well-formed filter property list, whose entry point is a
    // function the file defines and exports. On a refusal, `problem` says why, without the path.
    static std::optional<PluginFile> open(const std::string& path, std::string& problem);

    const std::vector<std::uint8_t>& piplBytes() const { return m_piplBytes; }
    const pluginapi::Pipl& pipl() const { return m_pipl; }

private:
    PluginFile(std::vector<std::uint8_t> piplBytes, pluginapi::Pipl pipl);

    std::vector<std::uint8_t> m_piplBytes;
    pluginapi::Pipl m_pipl;
};

}  // namespace velmora::host
