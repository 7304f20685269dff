#pragma once

#include <libgimp/gimp.h>

#include <optional>
#include <string>

namespace velmora::gimp {

// What the filter's result becomes: the area's pixels, or the layer's mask.
enum class Output { Pixels, LayerMask };

// One call of a procedure of ours, from its arguments.
struct Call {
    Output output = Output::Pixels;
    GimpRunMode runMode = GIMP_RUN_INTERACTIVE;
    gint32 image = -1;
    gint32 drawable = -1;
    // The session script played into the dialog; empty for a person at the screen.
    std::string script;
    // The layer mask's edge: kHardEdge for the filter's black-and-white mask, 0 for a soft edge of
    // the default radius, or the soft edge's radius.
    int softEdge = 0;
};

inline constexpr int kHardEdge = -1;

// Registers the procedures with GIMP (its query call).
void installProcedures();

// The call, or none for a procedure that is not ours or arguments that do not fit it.
std::optional<Call> callOf(const gchar* name, gint count, const GimpParam* params);

}  // namespace velmora::gimp
