#pragma once

#include <cstdint>

// What a host and a filter plug-in exchange at every call of the plug-in's entry point. Both sides
// are built from this header.

namespace velmora::pluginapi {

// The selectors of the entry point's calls.
inline constexpr std::int16_t filterSelectorAbout = 0;
inline constexpr std::int16_t filterSelectorParameters = 1;
inline constexpr std::int16_t filterSelectorPrepare = 2;
inline constexpr std::int16_t filterSelectorStart = 3;
inline constexpr std::int16_t filterSelectorContinue = 4;
inline constexpr std::int16_t filterSelectorFinish = 5;

// The entry point's result codes. A cancelled run is a success.
inline constexpr std::int16_t noErr = 0;
// The run could not exchange pixels with the host (advanceState failed, or a buffer was missing);
// nothing was written.
inline constexpr std::int16_t filterRunFailed = -30100;

// A rectangle of document pixels; right and bottom are exclusive.
struct Rect16 {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
};

// A 16.16 fixed-point number.
using Fixed = std::int32_t;
inline constexpr Fixed kFixedOne = 0x00010000;

// A block of memory the host keeps for the plug-in between calls, by handle.
using Handle = std::intptr_t;

struct HandleProcs {
    Handle (*newProc)(std::int32_t size) = nullptr;
    void (*disposeProc)(Handle handle) = nullptr;
    // The block's address while locked; `moveHigh` asks the host to place it out of the way.
    std::uint8_t* (*lockProc)(Handle handle, bool moveHigh) = nullptr;
    void (*unlockProc)(Handle handle) = nullptr;
};

struct FilterRecord {
    // The document: width and height, the mode (an ImageMode) and bits per channel.
    std::int16_t imageWidth = 0;
    std::int16_t imageHeight = 0;
    std::int16_t imageMode = 0;
    std::int16_t depth = 0;

    // The area the user asked to filter, and what the plug-in asks for in the next advanceState.
    Rect16 filterRect;
    Rect16 inRect;
    Rect16 outRect;
    Rect16 maskRect;
    // Channels per pixel of the document (3 for RGB, 4 with transparency) and the channels asked for.
    std::int16_t planes = 0;
    std::int16_t inLoPlane = 0;
    std::int16_t inHiPlane = 0;
    std::int16_t outLoPlane = 0;
    std::int16_t outHiPlane = 0;
    Fixed inputRate = 0;
    Fixed maskRate = 0;
    std::int16_t inputPadding = 0;
    std::int16_t outputPadding = 0;
    std::int16_t maskPadding = 0;

    // What advanceState delivered: the asked-for rectangles, channels interleaved from the low plane,
    // rows `rowBytes` apart. The output buffer starts as a copy of the input.
    void* inData = nullptr;
    void* outData = nullptr;
    void* maskData = nullptr;
    std::int32_t inRowBytes = 0;
    std::int32_t outRowBytes = 0;
    std::int32_t maskRowBytes = 0;

    // Hands over the output of the last request and delivers the data of the new one; noErr, or a
    // host error code.
    std::int16_t (*advanceState)() = nullptr;
    const HandleProcs* handleProcs = nullptr;
    // The host's scripting parameters; this plug-in leaves them alone.
    Handle parameters = 0;
};

// The plug-in's exported entry point, by the name its property list gives.
using PluginEntry = void (*)(std::int16_t selector, FilterRecord* record, std::intptr_t* data, std::int16_t* result);

}  // namespace velmora::pluginapi
