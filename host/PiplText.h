#pragma once

#include "pluginapi/Pipl.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::host {

// The decoded list as `key: value` lines, one per property, in the order kind, name, category,
// modes, version, terminology, enable expression, entry point. Texts are quoted and printable;
// a property the list lacks reads `(absent)`.
std::vector<std::string> piplLines(const pluginapi::Pipl& pipl);

// The names of the modes whose flags are set, comma-separated, or `none`.
std::string modeNames(const pluginapi::ModeFlags& flags);

// Lowercase hexadecimal, two digits a byte, no separators.
std::string hexText(std::span<const std::uint8_t> bytes);

}  // namespace velmora::host
