#pragma once

#include "pluginapi/FilterRecord.h"

#include <memory>
#include <string>

namespace velmora::host {

// A plug-in module loaded into the process, and its entry point. Never unloaded: a module's
// toolkit objects may outlive any call into it.
class LoadedPlugin {
public:
    // Loads the module (its load-time code runs here) and finds the entry point by name. On failure
    // `problem` says why.
    static std::unique_ptr<LoadedPlugin> load(const std::string& path, const std::string& entryPoint,
                                              std::string& problem);

    void call(std::int16_t selector, pluginapi::FilterRecord& record, std::intptr_t& data, std::int16_t& result) const {
        m_entry(selector, &record, &data, &result);
    }

private:
    explicit LoadedPlugin(pluginapi::PluginEntry entry) : m_entry(entry) {}

    pluginapi::PluginEntry m_entry;
};

// Checks the plug-in file (PluginFile::open) and loads it by its property list's entry point. On a
// refusal `problem` says why, without the path.
std::unique_ptr<LoadedPlugin> openPlugin(const std::string& path, std::string& problem);

}  // namespace velmora::host
