#pragma once

#include "pluginapi/Pipl.h"

#include <cstdint>
#include <span>
#include <string>

namespace velmora::pluginapi {

// Reads one property of our vendor into the decoded list; an unknown key is skipped. On a
// refusal, `problem` names what is wrong with the data, without naming the property.
bool decodeProperty(FourCharCode key, std::span<const std::uint8_t> data, Pipl& pipl, std::string& problem);

}  // namespace velmora::pluginapi
