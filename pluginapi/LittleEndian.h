#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora::pluginapi {

// The caller has checked that the bytes are there.
inline std::uint16_t readWord16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::uint32_t readWord32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | bytes[offset + i];
    return value;
}

}  // namespace velmora::pluginapi
