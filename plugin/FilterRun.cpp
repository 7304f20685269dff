// The Start selector's work: the splash, then the whole filtered area through the editing dialog.

#include "plugin/AboutDialog.h"
#include "plugin/PluginApp.h"

#include "image/PixelLayout.h"
#include "platform/ui/Clock.h"

#include <cstddef>

namespace velmora {

using namespace pluginapi;

namespace {

constexpr std::uint32_t kSplashMilliseconds = 1000;
constexpr std::int16_t kPadding = 255;
// The pixels are exchanged as red, green, blue; further planes are the host's and left alone.
constexpr int kColorPlanes = 3;

}  // namespace

bool PluginApp::startFilter() {
    AboutDialog splash;
    const std::uint32_t start = ui::getTickCount();
    splash.create(nullptr);
    splash.updateWindow();
    // NOTE: a busy wait that dispatches nothing: the splash takes no input.
    while (ui::getTickCount() - start < kSplashMilliseconds) {
    }
    splash.destroyWindow();
    return runFilter();
}

bool PluginApp::requestWholeArea() {
    FilterRecord& record = *m_hostRecord;
    record.inRect = record.filterRect;
    record.outRect = record.inRect;
    record.maskRect = record.outRect;
    record.outLoPlane = 0;
    record.inLoPlane = 0;
    record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
    record.inHiPlane = record.outHiPlane;
    record.inputRate = kFixedOne;
    record.maskRate = record.inputRate;
    record.inputPadding = kPadding;
    record.outputPadding = record.inputPadding;
    record.maskPadding = record.inputPadding;
    if (record.advanceState == nullptr || record.advanceState() != noErr)
        return false;
    const std::size_t packed = static_cast<std::size_t>(m_areaWidth) * static_cast<std::size_t>(record.planes);
    const bool rowsFit = record.inRowBytes >= 0 && static_cast<std::size_t>(record.inRowBytes) >= packed &&
                         record.outRowBytes >= 0 && static_cast<std::size_t>(record.outRowBytes) >= packed;
    return record.inData != nullptr && record.outData != nullptr && rowsFit;
}

bool PluginApp::runFilter() {
    if (m_hostRecord == nullptr)
        return false;
    FilterRecord& record = *m_hostRecord;
    m_areaWidth = record.filterRect.right - record.filterRect.left;
    m_areaHeight = record.filterRect.bottom - record.filterRect.top;
    m_workingImage = std::make_unique<ColorImage>();
    m_workingImage->create(m_areaWidth, m_areaHeight, FormatBgr, Depth8, RowOrderTopDown);
    // An area that cannot be held, or fewer than three planes (not a colour document): nothing is
    // asked of the host and the run reports its failure.
    if (!m_workingImage->valid || record.planes < kColorPlanes || !requestWholeArea())
        return false;
    copyInput();
    m_cancelled = !runExtraction(*m_workingImage);
    writeOutput(!m_cancelled);
    record.inRect = {};
    record.outRect = {};
    record.maskRect = {};
    return record.advanceState() == noErr;
}

// Red, green, blue of every pixel into the image's blue, green, red.
void PluginApp::copyInput() {
    const FilterRecord& record = *m_hostRecord;
    for (std::int32_t y = 0; y < m_workingImage->height; ++y) {
        const auto* in =
            static_cast<const std::uint8_t*>(record.inData) + static_cast<std::size_t>(y) * record.inRowBytes;
        std::uint8_t* out = m_workingImage->rows[y];
        for (std::int32_t x = 0; x < m_workingImage->width; ++x, in += record.planes, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
}

// The mask as white and black, or the input's colours back; further planes keep what they hold.
void PluginApp::writeOutput(bool mask) {
    const FilterRecord& record = *m_hostRecord;
    for (std::int32_t y = 0; y < m_areaHeight; ++y) {
        const auto* in =
            static_cast<const std::uint8_t*>(record.inData) + static_cast<std::size_t>(y) * record.inRowBytes;
        auto* out = static_cast<std::uint8_t*>(record.outData) + static_cast<std::size_t>(y) * record.outRowBytes;
        const std::uint8_t* image = m_workingImage->rows[y];
        for (std::int32_t x = 0; x < m_areaWidth; ++x, in += record.planes, out += record.planes) {
            if (mask) {
                const std::uint8_t value = image[static_cast<std::size_t>(x) * 3] != 0 ? 255 : 0;
                out[0] = out[1] = out[2] = value;
            } else {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

}  // namespace velmora
