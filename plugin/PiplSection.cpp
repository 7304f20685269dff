// The property list that declares the filter to a host, as the whole content of the module's .pipl
// section, so that a host reads it as data without running any of the module's code.

#include "pluginapi/PiplResource.h"

namespace {

[[gnu::section(".pipl"), gnu::used]] const auto pipl = velmora::pluginapi::kFilterPipl;

}  // namespace
