// The module's one exported function and its one application object.

#include "plugin/PluginApp.h"

#include "pluginapi/FilterRecord.h"

namespace {

// Made while the module loads, before any call; it creates no toolkit object until a call needs one.
velmora::PluginApp application;

}  // namespace

extern "C" __attribute__((visibility("default"))) void PluginMain(std::int16_t selector,
                                                                  velmora::pluginapi::FilterRecord* record,
                                                                  std::intptr_t* data, std::int16_t* result) {
    application.dispatch(selector, record, data, result);
}
