#include "gimp/SessionParameters.h"

#include <libgimp/gimp.h>

namespace velmora::gimp {

namespace {

// One block for both procedures: they are one filter.
constexpr char kIdentifier[] = "velmora-mask-extract-parameters";

}  // namespace

std::vector<std::uint8_t> sessionParameterBlock() {
    const gint size = gimp_get_data_size(kIdentifier);
    std::vector<std::uint8_t> block(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!block.empty())
        gimp_get_data(kIdentifier, block.data());
    return block;
}

void keepSessionParameterBlock(const std::vector<std::uint8_t>& block) {
    if (!block.empty())
        gimp_set_data(kIdentifier, block.data(), static_cast<guint32>(block.size()));
}

}  // namespace velmora::gimp
