#pragma once

#include <cstdint>
#include <string>

namespace velmora::testing {

// A PNG file of its signature, its header and the start of pixel data that ends at once: as large
// as it says, without the pixels.
inline std::string headerOnlyPng(std::uint32_t width, std::uint32_t height) {
    const auto crc = [](const std::string& bytes) {
        std::uint32_t value = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            value ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit)
                value = (value >> 1) ^ (0xEDB88320u & (0u - (value & 1u)));
        }
        return ~value;
    };
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    std::string header = "IHDR" + bigEndian(width) + bigEndian(height);
    header += std::string{8, 2, 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n";
    png += bigEndian(13) + header + bigEndian(crc(header));
    const std::string data = "IDAT" + std::string{0x78, 0x01};
    png += bigEndian(2) + data + bigEndian(crc(data));
    png += bigEndian(0) + "IEND" + bigEndian(crc("IEND"));
    return png;
}

}  // namespace velmora::testing
