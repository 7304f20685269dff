#pragma once

#include "pluginapi/PiplLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace velmora::pluginapi {

// In the order of the flags, which is also the order of the table below.
enum class ImageMode { Bitmap, GrayScale, Indexed, Rgb, Cmyk, Hsl, Hsb, Multichannel, Duotone, Lab };

// The data of the mode-flags property: one bit per mode the plug-in takes.
using ModeFlags = std::array<std::uint8_t, kModeFlagsSize>;

struct ImageModeInfo {
    ImageMode mode;
    // As the enable expression names it.
    std::string_view name;
    std::size_t flagByte;
    std::uint8_t flagBit;
};

// The first flag byte holds the eight oldest modes from its high bit down, so that RGB is 0x10;
// the second byte continues the same way with duotone and Lab. The last two bytes are unused.
inline constexpr std::array<ImageModeInfo, 10> kImageModes = {{
    {ImageMode::Bitmap, "BitmapMode", 0, 0x80},
    {ImageMode::GrayScale, "GrayScaleMode", 0, 0x40},
    {ImageMode::Indexed, "IndexedMode", 0, 0x20},
    {ImageMode::Rgb, "RGBMode", 0, 0x10},
    {ImageMode::Cmyk, "CMYKMode", 0, 0x08},
    {ImageMode::Hsl, "HSLMode", 0, 0x04},
    {ImageMode::Hsb, "HSBMode", 0, 0x02},
    {ImageMode::Multichannel, "MultichannelMode", 0, 0x01},
    {ImageMode::Duotone, "DuotoneMode", 1, 0x80},
    {ImageMode::Lab, "LabMode", 1, 0x40},
}};

constexpr const ImageModeInfo& modeInfo(ImageMode mode) { return kImageModes[static_cast<std::size_t>(mode)]; }

constexpr ModeFlags modeFlagsFor(std::initializer_list<ImageMode> modes) {
    ModeFlags flags{};
    for (const ImageMode mode : modes)
        flags[modeInfo(mode).flagByte] |= modeInfo(mode).flagBit;
    return flags;
}

constexpr bool flagsTake(const ModeFlags& flags, ImageMode mode) {
    return (flags[modeInfo(mode).flagByte] & modeInfo(mode).flagBit) != 0;
}

std::optional<ImageMode> modeNamed(std::string_view name);

}  // namespace velmora::pluginapi
