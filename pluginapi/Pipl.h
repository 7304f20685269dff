#pragma once

#include "pluginapi/FourCharCode.h"
#include "pluginapi/ImageModes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::pluginapi {

// The scripting terminology a plug-in declares.
struct Terminology {
    std::uint32_t version = 0;
    FourCharCode classCode = 0;
    FourCharCode eventCode = 0;
    std::uint16_t resourceId = 0;
    std::string scope;

    bool operator==(const Terminology&) const = default;
};

// A decoded property list. The kind and the entry point are required; a property that is absent
// leaves its field empty.
struct Pipl {
    FourCharCode kind = 0;
    std::optional<std::string> name;
    std::optional<std::string> category;
    std::optional<ModeFlags> modes;
    std::optional<std::uint32_t> version;
    std::optional<Terminology> terminology;
    std::optional<std::string> enableExpression;
    std::string entryPoint;

    bool operator==(const Pipl&) const = default;
};

}  // namespace velmora::pluginapi
