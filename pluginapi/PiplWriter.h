#pragma once

#include "pluginapi/PiplLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora::pluginapi {

// Writes a property list at compile time. Each property states its data length, as the table
// that defines a plug-in does, and the writer pads the data to it; a mistake in the table (data
// longer than stated, a length not a multiple of 4, a wrong count) stops the compilation.
template <std::size_t Capacity>
class PiplWriter {
public:
    constexpr explicit PiplWriter(std::uint32_t propertyCount) : m_propertyCount(propertyCount) {
        word16(kPiplWord);
        word32(kPiplListVersion);
        word32(propertyCount);
    }

    constexpr void beginProperty(FourCharCode key, std::uint32_t dataLength) {
        if (dataLength % 4 != 0)
            throw "a property's data length is a multiple of 4";
        code(kVendorCode);
        code(key);
        word32(0);
        word32(dataLength);
        m_dataEnd = m_size + dataLength;
        ++m_propertiesWritten;
    }

    constexpr void endProperty() {
        if (m_size > m_dataEnd)
            throw "a property's data is longer than its stated length";
        while (m_size < m_dataEnd)
            byte(0);
    }

    constexpr void byte(std::uint8_t value) {
        if (m_size == Capacity)
            throw "the property list is larger than the writer's capacity";
        m_bytes[m_size++] = value;
    }

    constexpr void word16(std::uint16_t value) {
        byte(static_cast<std::uint8_t>(value & 0xff));
        byte(static_cast<std::uint8_t>(value >> 8));
    }

    constexpr void word32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<std::uint8_t>((value >> shift) & 0xff));
    }

    constexpr void code(FourCharCode value) { word32(value); }

    // A length byte, then the characters.
    constexpr void lengthPrefixedText(std::string_view text) {
        if (text.size() > 255)
            throw "a length-prefixed text has at most 255 characters";
        byte(static_cast<std::uint8_t>(text.size()));
        characters(text);
    }

    // The characters, then a zero byte.
    constexpr void zeroTerminatedText(std::string_view text) {
        characters(text);
        byte(0);
    }

    constexpr std::size_t size() const {
        if (m_propertiesWritten != m_propertyCount)
            throw "the property count differs from the properties written";
        return m_size;
    }

    constexpr const std::array<std::uint8_t, Capacity>& bytes() const { return m_bytes; }

private:
    constexpr void characters(std::string_view text) {
        for (const char c : text)
            byte(static_cast<std::uint8_t>(c));
    }

    std::array<std::uint8_t, Capacity> m_bytes{};
    std::size_t m_size = 0;
    std::size_t m_dataEnd = 0;
    std::uint32_t m_propertyCount;
    std::uint32_t m_propertiesWritten = 0;
};

}  // namespace velmora::pluginapi
