#include "pluginapi/PiplProperties.h"

#include "pluginapi/LittleEndian.h"
#include "pluginapi/PiplLayout.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora::pluginapi {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kTerminologyFixedSize = 14;

bool needSize(Bytes data, std::size_t size, std::string& problem) {
    if (data.size() == size)
        return true;
    problem = "has " + std::to_string(data.size()) + " bytes of data, not " + std::to_string(size);
    return false;
}

std::optional<std::string> lengthPrefixedText(Bytes data, std::string& problem) {
    if (data.empty()) {
        problem = "has no length byte";
        return std::nullopt;
    }
    if (1u + data[0] > data.size()) {
        problem = "text of " + std::to_string(data[0]) + " characters overruns its " + std::to_string(data.size()) +
                  " bytes of data";
        return std::nullopt;
    }
    return std::string(data.begin() + 1, data.begin() + 1 + data[0]);
}

std::optional<std::string> zeroTerminatedText(Bytes data, std::string& problem) {
    const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
    if (end == data.end()) {
        problem = "text has no terminating zero within its " + std::to_string(data.size()) + " bytes of data";
        return std::nullopt;
    }
    return std::string(data.begin(), end);
}

std::optional<Terminology> terminology(Bytes data, std::string& problem) {
    if (data.size() < kTerminologyFixedSize) {
        problem = "has " + std::to_string(data.size()) + " bytes of data, fewer than the " +
                  std::to_string(kTerminologyFixedSize) + " before the scope";
        return std::nullopt;
    }
    std::optional<std::string> scope = zeroTerminatedText(data.subspan(kTerminologyFixedSize), problem);
    if (!scope) {
        problem = "scope " + problem;
        return std::nullopt;
    }
    return Terminology{readWord32(data, 0), readWord32(data, 4), readWord32(data, 8), readWord16(data, 12),
                       std::move(*scope)};
}

template <typename T>
bool store(std::optional<T> value, std::optional<T>& field) {
    field = std::move(value);
    return field.has_value();
}

}  // namespace

bool decodeProperty(FourCharCode key, Bytes data, Pipl& pipl, std::string& problem) {
    switch (key) {
    case kKindKey:
        if (!needSize(data, 4, problem))
            return false;
        pipl.kind = readWord32(data, 0);
        return true;
    case kNameKey: return store(lengthPrefixedText(data, problem), pipl.name);
    case kCategoryKey: return store(lengthPrefixedText(data, problem), pipl.category);
    case kModesKey:
        if (!needSize(data, kModeFlagsSize, problem))
            return false;
        pipl.modes.emplace();
        std::copy(data.begin(), data.end(), pipl.modes->begin());
        return true;
    case kVersionKey:
        if (!needSize(data, 4, problem))
            return false;
        pipl.version = readWord32(data, 0);
        return true;
    case kTerminologyKey: return store(terminology(data, problem), pipl.terminology);
    case kEnableKey: return store(zeroTerminatedText(data, problem), pipl.enableExpression);
    case kEntryPointKey: {
        std::optional<std::string> entryPoint = zeroTerminatedText(data, problem);
        if (entryPoint && entryPoint->empty())
            problem = "names no function";
        if (!entryPoint || entryPoint->empty())
            return false;
        pipl.entryPoint = std::move(*entryPoint);
        return true;
    }
    default: return true;
    }
}

}  // namespace velmora::pluginapi
