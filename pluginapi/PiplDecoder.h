#pragma once

#include "pluginapi/Pipl.h"

#include <cstdint>
#include <span>
#include <string>

namespace velmora::pluginapi {

// Decodes and checks a filter's property list. Refuses, with one line in `problem`, a list whose
// header, count or data lengths do not match its bytes, a kind other than a filter's, a missing
// kind or entry point, a property given twice, or a property whose data does not fit its form.
// Properties of other vendors and unknown keys are skipped.
bool decodePipl(std::span<const std::uint8_t> bytes, Pipl& pipl, std::string& problem);

}  // namespace velmora::pluginapi
