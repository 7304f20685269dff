#include "pluginapi/ImageModes.h"

namespace velmora::pluginapi {

std::optional<ImageMode> modeNamed(std::string_view name) {
    for (const ImageModeInfo& info : kImageModes)
        if (info.name == name)
            return info.mode;
    return std::nullopt;
}

}  // namespace velmora::pluginapi
