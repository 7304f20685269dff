#include "host/FilterHost.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace velmora::host {

using namespace pluginapi;

namespace {

// What an editor answers a request it cannot serve.
constexpr std::int16_t kBadRequest = -50;
// Rows of the buffers handed over are padded, as an editor's are, so that a filter that assumed
// packed rows would show it.
constexpr std::size_t kInputRowPadding = 16;
constexpr std::size_t kOutputRowPadding = 48;

std::map<Handle, std::vector<std::uint8_t>>& handles() {
    static std::map<Handle, std::vector<std::uint8_t>> blocks;
    return blocks;
}

Handle newHandle(std::int32_t size) {
    if (size < 0)
        return 0;
    static Handle next = 0x1000;
    next += 0x10;
    handles()[next].assign(static_cast<std::size_t>(size), 0);
    return next;
}

void disposeHandle(Handle handle) { handles().erase(handle); }

std::uint8_t* lockHandle(Handle handle, bool) {
    const auto found = handles().find(handle);
    return found == handles().end() || found->second.empty() ? nullptr : found->second.data();
}

void unlockHandle(Handle) {}

constexpr HandleProcs kHandleProcs{newHandle, disposeHandle, lockHandle, unlockHandle};

// The host serving the call in progress; advanceState takes no argument.
FilterHost* current = nullptr;

bool isEmpty(const Rect16& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

bool within(const Rect16& inner, const Rect16& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

FilterHost::FilterHost(const LoadedPlugin& plugin) : m_plugin(plugin) {
    m_record.handleProcs = &kHandleProcs;
    m_record.advanceState = advanceStateThunk;
}

FilterHost::~FilterHost() {
    if (current == this)
        current = nullptr;
}

std::int16_t FilterHost::call(std::int16_t selector) {
    current = this;
    std::int16_t result = noErr;
    m_plugin.call(selector, m_record, m_dataSlot, result);
    return result;
}

std::int16_t FilterHost::about() { return call(filterSelectorAbout); }

int FilterHost::parameterByte() const {
    const std::uint8_t* block = m_dataSlot != 0 ? lockHandle(m_dataSlot, false) : nullptr;
    return block != nullptr ? block[0] : -1;
}

std::vector<std::uint8_t> FilterHost::parameterBlock() const {
    const auto found = handles().find(m_dataSlot);
    return m_dataSlot != 0 && found != handles().end() ? found->second : std::vector<std::uint8_t>{};
}

void FilterHost::keepParameterBlock(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return;
    m_dataSlot = newHandle(static_cast<std::int32_t>(bytes.size()));
    handles()[m_dataSlot] = bytes;
    m_parametersAsked = true;
}

void FilterHost::offerArea(const Rect16& area) {
    const DocumentImage& image = *m_document;
    m_record.imageWidth = static_cast<std::int16_t>(image.width);
    m_record.imageHeight = static_cast<std::int16_t>(image.height);
    m_record.imageMode = static_cast<std::int16_t>(image.document.mode);
    m_record.depth = static_cast<std::int16_t>(image.document.depth);
    m_record.planes = static_cast<std::int16_t>(image.planes);
    m_record.filterRect = area;
    m_record.inRect = m_record.outRect = m_record.maskRect = {};
    m_record.inData = m_record.outData = m_record.maskData = nullptr;
    m_record.inRowBytes = m_record.outRowBytes = m_record.maskRowBytes = 0;
}

std::int16_t FilterHost::run(DocumentImage& document, const Rect16& area) {
    m_document = &document;
    offerArea(area);
    std::int16_t result = noErr;
    if (!m_parametersAsked) {
        m_parametersAsked = true;
        result = call(filterSelectorParameters);
    }
    for (const std::int16_t selector : {filterSelectorPrepare, filterSelectorStart, filterSelectorContinue}) {
        if (result != noErr)
            break;
        result = call(selector);
    }
    call(filterSelectorFinish);
    // An output the filter did not hand over is not taken.
    m_outputPending = false;
    m_input.clear();
    m_output.clear();
    m_document = nullptr;
    return result;
}

std::int16_t FilterHost::advanceStateThunk() { return current != nullptr ? current->advanceState() : kBadRequest; }

// Takes the output of the request before, then serves the new one: the asked-for planes of the
// asked-for rectangle, and an output buffer that starts as a copy of them.
std::int16_t FilterHost::advanceState() {
    if (m_document == nullptr)
        return kBadRequest;
    DocumentImage& image = *m_document;
    if (m_outputPending) {
        m_outputPending = false;
        const Rect16& out = m_servedOut;
        const std::size_t planes = static_cast<std::size_t>(m_servedHiPlane - m_servedLoPlane + 1);
        for (std::int32_t y = out.top; y < out.bottom; ++y) {
            const std::uint8_t* from = m_output.data() + static_cast<std::size_t>(y - out.top) * m_outputRowBytes;
            std::uint8_t* to = image.row(y) + static_cast<std::size_t>(out.left) * image.planes;
            for (std::int32_t x = out.left; x < out.right; ++x, from += planes, to += image.planes)
                std::memcpy(to + m_servedLoPlane, from, planes);
        }
    }
    FilterRecord& record = m_record;
    record.inData = record.outData = record.maskData = nullptr;
    if (isEmpty(record.inRect) && isEmpty(record.outRect))
        return noErr;
    const bool planesValid = record.inLoPlane == record.outLoPlane && record.inHiPlane == record.outHiPlane &&
                             record.inLoPlane >= 0 && record.inLoPlane <= record.inHiPlane &&
                             record.inHiPlane < image.planes;
    const bool sameArea = record.inRect.left == record.outRect.left && record.inRect.top == record.outRect.top &&
                          record.inRect.right == record.outRect.right && record.inRect.bottom == record.outRect.bottom;
    if (!planesValid || !sameArea || !within(record.inRect, record.filterRect))
        return kBadRequest;
    const Rect16& area = record.inRect;
    const std::size_t planes = static_cast<std::size_t>(record.inHiPlane - record.inLoPlane + 1);
    const std::size_t packed = static_cast<std::size_t>(area.right - area.left) * planes;
    const std::size_t rows = static_cast<std::size_t>(area.bottom - area.top);
    const std::size_t inRowBytes = packed + kInputRowPadding;
    m_outputRowBytes = packed + kOutputRowPadding;
    m_input.assign(inRowBytes * rows, 0);
    m_output.assign(m_outputRowBytes * rows, 0);
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* from = image.row(static_cast<std::int32_t>(area.top + y)) +
                                   static_cast<std::size_t>(area.left) * image.planes + record.inLoPlane;
        std::uint8_t* in = m_input.data() + y * inRowBytes;
        std::uint8_t* out = m_output.data() + y * m_outputRowBytes;
        for (std::int32_t x = area.left; x < area.right; ++x, from += image.planes, in += planes, out += planes) {
            std::memcpy(in, from, planes);
            std::memcpy(out, from, planes);
        }
    }
    record.inData = m_input.data();
    record.outData = m_output.data();
    record.inRowBytes = static_cast<std::int32_t>(inRowBytes);
    record.outRowBytes = static_cast<std::int32_t>(m_outputRowBytes);
    m_servedOut = area;
    m_servedLoPlane = record.outLoPlane;
    m_servedHiPlane = record.outHiPlane;
    m_outputPending = true;
    return noErr;
}

}  // namespace velmora::host
