#include "host/PiplText.h"

#include "platform/text/Printable.h"

#include <optional>

namespace velmora::host {

namespace {

constexpr char kAbsent[] = "(absent)";

template <typename T, typename Format>
std::string optionalText(const std::optional<T>& value, Format format) {
    return value ? format(*value) : kAbsent;
}

std::string modesText(const pluginapi::ModeFlags& flags) {
    return modeNames(flags) + " (flags " + hexText(flags) + ")";
}

std::string versionText(std::uint32_t version) {
    return std::to_string(version >> 16) + "." + std::to_string(version & 0xffff);
}

std::string terminologyText(const pluginapi::Terminology& terminology) {
    return "version " + std::to_string(terminology.version) + ", class " + pluginapi::codeText(terminology.classCode) +
           ", event " + pluginapi::codeText(terminology.eventCode) + ", resource id " +
           std::to_string(terminology.resourceId) + ", scope " + text::quoted(terminology.scope);
}

std::string quotedText(const std::string& text) { return text::quoted(text); }

}  // namespace

std::vector<std::string> piplLines(const pluginapi::Pipl& pipl) {
    return {
        "kind: " + pluginapi::codeText(pipl.kind),
        "name: " + optionalText(pipl.name, quotedText),
        "category: " + optionalText(pipl.category, quotedText),
        "modes: " + optionalText(pipl.modes, modesText),
        "version: " + optionalText(pipl.version, versionText),
        "terminology: " + optionalText(pipl.terminology, terminologyText),
        "enable expression: " + optionalText(pipl.enableExpression, quotedText),
        "entry point: " + text::quoted(pipl.entryPoint),
    };
}

std::string modeNames(const pluginapi::ModeFlags& flags) {
    std::string names;
    for (const pluginapi::ImageModeInfo& info : pluginapi::kImageModes)
        if (pluginapi::flagsTake(flags, info.mode))
            names += (names.empty() ? "" : ", ") + std::string(info.name);
    return names.empty() ? "none" : names;
}

std::string hexText(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0xf];
    }
    return text;
}

}  // namespace velmora::host
