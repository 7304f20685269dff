#include "pluginapi/PiplDecoder.h"

#include "pluginapi/LittleEndian.h"
#include "pluginapi/PiplLayout.h"
#include "pluginapi/PiplProperties.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora::pluginapi {

namespace {

// In single quotes when printable; the hexadecimal form stands alone.
std::string quotedCode(FourCharCode code) {
    std::string text = codeText(code);
    if (text.size() != 4)
        return text;
    text.insert(text.begin(), '\'');
    text += '\'';
    return text;
}

bool checkHeader(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (bytes.size() < kPiplHeaderSize) {
        problem = std::to_string(bytes.size()) + " bytes, fewer than the list's " + std::to_string(kPiplHeaderSize) +
                  "-byte header";
        return false;
    }
    if (const std::uint16_t word = readWord16(bytes, 0); word != kPiplWord) {
        problem = "the list starts with the word " + std::to_string(word) + ", not " + std::to_string(kPiplWord);
        return false;
    }
    if (const std::uint32_t version = readWord32(bytes, 2); version != kPiplListVersion) {
        problem = "list version " + std::to_string(version) + ", not " + std::to_string(kPiplListVersion);
        return false;
    }
    return true;
}

// True when the kind and the entry point are there and the kind is a filter's.
bool checkRequired(const Pipl& pipl, const std::vector<FourCharCode>& keysSeen, std::string& problem) {
    const auto seen = [&](FourCharCode key) {
        return std::find(keysSeen.begin(), keysSeen.end(), key) != keysSeen.end();
    };
    if (!seen(kKindKey)) {
        problem = "no kind property (" + quotedCode(kKindKey) + ")";
        return false;
    }
    if (pipl.kind != kFilterKind) {
        problem = "kind " + quotedCode(pipl.kind) + " is not a filter's (" + quotedCode(kFilterKind) + ")";
        return false;
    }
    if (!seen(kEntryPointKey)) {
        problem = "no entry point property (" + quotedCode(kEntryPointKey) + ")";
        return false;
    }
    return true;
}

}  // namespace

bool decodePipl(std::span<const std::uint8_t> bytes, Pipl& pipl, std::string& problem) {
    if (!checkHeader(bytes, problem))
        return false;
    const std::uint32_t count = readWord32(bytes, 6);
    Pipl decoded;
    std::vector<FourCharCode> keysSeen;
    std::size_t offset = kPiplHeaderSize;
    for (std::uint32_t index = 1; index <= count; ++index) {
        const std::string which = "property " + std::to_string(index) + " of " + std::to_string(count);
        const std::size_t left = bytes.size() - offset;
        if (left < kPropertyHeaderSize) {
            problem = which + ": its header overruns the list (" + std::to_string(left) + " bytes left)";
            return false;
        }
        const FourCharCode vendor = readWord32(bytes, offset);
        const FourCharCode key = readWord32(bytes, offset + 4);
        const std::uint32_t length = readWord32(bytes, offset + 12);
        const std::string named = which + " (" + quotedCode(key) + ")";
        offset += kPropertyHeaderSize;
        if (length % 4 != 0) {
            problem = named + ": data length " + std::to_string(length) + " is not a multiple of 4";
            return false;
        }
        if (length > bytes.size() - offset) {
            problem = named + ": data length " + std::to_string(length) + " overruns the list (" +
                      std::to_string(bytes.size() - offset) + " bytes left)";
            return false;
        }
        if (vendor == kVendorCode) {
            if (std::find(keysSeen.begin(), keysSeen.end(), key) != keysSeen.end()) {
                problem = named + ": given twice";
                return false;
            }
            keysSeen.push_back(key);
            if (!decodeProperty(key, bytes.subspan(offset, length), decoded, problem)) {
                problem = named + ": " + problem;
                return false;
            }
        }
        offset += length;
    }
    if (offset != bytes.size()) {
        problem = std::to_string(bytes.size() - offset) + " bytes follow the last of the " + std::to_string(count) +
                  " properties";
        return false;
    }
    if (!checkRequired(decoded, keysSeen, problem))
        return false;
    pipl = std::move(decoded);
    return true;
}

}  // namespace velmora::pluginapi
