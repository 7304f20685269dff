#pragma once

#include "host/Document.h"
#include "host/DocumentImage.h"
#include "pluginapi/FilterRecord.h"

#include <libgimp/gimp.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::gimp {

// The part of a drawable the filter is offered, in the drawable's own pixels.
struct DrawableArea {
    gint32 drawable = -1;
    gint x = 0;
    gint y = 0;
    gint width = 0;
    gint height = 0;
};

// The document the filter is offered: colour drawables at any precision as 8-bit RGB, which is
// what it is given; grey and indexed ones as they are, for the filter's enable check to refuse.
host::Document documentOf(gint32 drawable);

// The selection's bounds within the drawable, or the whole drawable without a selection. None, with
// `problem`, when the selection leaves nothing of the drawable.
std::optional<DrawableArea> filteredArea(gint32 drawable, std::string& problem);

// What the filter is offered as the document: the whole drawable, as an editor offers it, with the
// area inside; only the area itself when the drawable is too large for the record's 16-bit
// rectangles (the area alone is refused when it is).
DrawableArea offeredDocument(const DrawableArea& area);

// The region's pixels as 8-bit red, green, blue and, when the drawable has it, alpha.
host::DocumentImage readRegion(const DrawableArea& region);

// The area within the offered document, as the record gives it.
pluginapi::Rect16 areaInDocument(const DrawableArea& area, const DrawableArea& document);

// The area's rows of an image of the whole document (`planes` bytes a pixel).
std::vector<std::uint8_t> areaPixels(const std::vector<std::uint8_t>& pixels, int planes, const DrawableArea& area,
                                     const DrawableArea& document);

}  // namespace velmora::gimp
