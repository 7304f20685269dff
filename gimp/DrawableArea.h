#pragma once

#include "host/Document.h"
#include "host/DocumentImage.h"

#include <libgimp/gimp.h>

#include <optional>
#include <string>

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

// The area's pixels as 8-bit red, green, blue and, when the drawable has it, alpha.
host::DocumentImage readArea(const DrawableArea& area);

}  // namespace velmora::gimp
