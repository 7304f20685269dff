#include "host/LoadedPlugin.h"

#include "host/PluginFile.h"
#include "platform/text/Printable.h"

#include <dlfcn.h>

namespace velmora::host {

std::unique_ptr<LoadedPlugin> LoadedPlugin::load(const std::string& path, const std::string& entryPoint,
                                                 std::string& problem) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (module == nullptr) {
        const char* reason = dlerror();
        // The loader's reason names the file, whose name may hold any byte.
        problem = "cannot load the plug-in: " + (reason != nullptr ? text::printable(reason) : "unknown reason");
        return nullptr;
    }
    void* entry = dlsym(module, entryPoint.c_str());
    if (entry == nullptr) {
        problem = "the plug-in has no entry point " + text::cited(entryPoint);
        return nullptr;
    }
    return std::unique_ptr<LoadedPlugin>(new LoadedPlugin(reinterpret_cast<pluginapi::PluginEntry>(entry)));
}

std::unique_ptr<LoadedPlugin> openPlugin(const std::string& path, std::string& problem) {
    const std::optional<PluginFile> file = PluginFile::open(path, problem);
    return file ? LoadedPlugin::load(path, file->pipl().entryPoint, problem) : nullptr;
}

}  // namespace velmora::host
