#include "host/SoftEdgeOption.h"

#include "host/SoftEdge.h"
#include "platform/text/Printable.h"

#include <cctype>
#include <charconv>

namespace velmora::host {

std::optional<int> parseSoftEdgeOption(const std::vector<std::string>& arguments, std::size_t& next,
                                       std::string& problem) {
    if (next >= arguments.size() || arguments[next].empty() ||
        !std::isdigit(static_cast<unsigned char>(arguments[next][0])))
        return kDefaultSoftEdgeRadius;
    const std::string& text = arguments[next++];
    int radius = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, radius);
    if (error == std::errc() && stop == end && radius >= kLeastSoftEdgeRadius && radius <= kMostSoftEdgeRadius)
        return radius;
    problem = "--soft-edge wants a radius from " + std::to_string(kLeastSoftEdgeRadius) + " to " +
              std::to_string(kMostSoftEdgeRadius) + " pixels, not '" + text::printable(text) + "'";
    return std::nullopt;
}

}  // namespace velmora::host
