#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::ui {

inline constexpr std::int32_t FW_NORMAL = 400;
inline constexpr std::int32_t FW_BOLD = 700;

// A font as a description: a negative height is the character height in pixels, a positive one the
// cell height.
struct LogFont {
    std::int32_t height = 0;
    std::int32_t weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string faceName;

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// A font object; windows take it by pointer (WM_SETFONT) and hand it out again (WM_GETFONT).
class Font {
public:
    bool createFontIndirect(const LogFont& description);
    bool getLogFont(LogFont& description) const;
    bool exists() const { return m_description.has_value(); }

private:
    std::optional<LogFont> m_description;
};

}  // namespace velmora::ui
