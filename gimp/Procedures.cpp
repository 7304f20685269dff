#include "gimp/Procedures.h"

#include <array>
#include <cstring>

namespace velmora::gimp {

namespace {

constexpr char kPixelsProcedure[] = "plug-in-velmora-mask-extract";
constexpr char kLayerMaskProcedure[] = "plug-in-velmora-mask-extract-layer-mask";
constexpr char kMenu[] = "<Image>/Filters/Velmora";

// GIMP's tables are not const-correct: the strings are only read. The layer-mask procedure takes
// all five, the other the first four. A call from the menu passes zero for the edge: soft.
std::array<GimpParamDef, 5> arguments{{
    {GIMP_PDB_INT32, const_cast<gchar*>("run-mode"),
     const_cast<gchar*>("The run mode { RUN-INTERACTIVE (0), RUN-NONINTERACTIVE (1) }")},
    {GIMP_PDB_IMAGE, const_cast<gchar*>("image"), const_cast<gchar*>("Input image")},
    {GIMP_PDB_DRAWABLE, const_cast<gchar*>("drawable"), const_cast<gchar*>("Input drawable")},
    {GIMP_PDB_STRING, const_cast<gchar*>("script"),
     const_cast<gchar*>("A session script played into the dialog; empty for a person at the screen")},
    {GIMP_PDB_INT32, const_cast<gchar*>("soft-edge"),
     const_cast<gchar*>("The mask's edge: 0 soft, of the default radius (24); 1 to 64 soft, of that radius; "
                        "-1 hard, the black-and-white mask")},
}};
constexpr gint kPixelsArguments = 4;

void install(const char* name, const char* blurb, const char* help, const char* label, gint argumentCount) {
    gimp_install_procedure(name, blurb, help, "Velmora", "Velmora", "2026", label, "RGB*", GIMP_PLUGIN, argumentCount,
                           0, arguments.data(), nullptr);
    gimp_plugin_menu_register(name, kMenu);
}

}  // namespace

void installProcedures() {
    install(kPixelsProcedure, "Extracts an object as a black-and-white mask",
            "Paint a band over the object's outline, fill its inside and press Segment; after OK the filtered "
            "area (the selection's bounds, or the whole layer) holds the mask: white object, black elsewhere.",
            "Mask Extract...", kPixelsArguments);
    install(kLayerMaskProcedure, "Extracts an object into the layer's mask",
            "As Mask Extract, but the pixels stay and the mask goes into the layer's mask (added when the layer "
            "has none), in one undo step, with a soft edge along the outline computed from the image unless "
            "soft-edge is -1.",
            "Mask Extract as Layer Mask...", static_cast<gint>(arguments.size()));
}

std::optional<Call> callOf(const gchar* name, gint count, const GimpParam* params) {
    Call call;
    if (std::strcmp(name, kPixelsProcedure) == 0)
        call.output = Output::Pixels;
    else if (std::strcmp(name, kLayerMaskProcedure) == 0)
        call.output = Output::LayerMask;
    else
        return std::nullopt;
    // Repeating the last filter passes the first three arguments only.
    if (count < 3)
        return std::nullopt;
    call.runMode = static_cast<GimpRunMode>(params[0].data.d_int32);
    call.image = params[1].data.d_image;
    call.drawable = params[2].data.d_drawable;
    if (count > 3 && params[3].data.d_string != nullptr)
        call.script = params[3].data.d_string;
    if (call.output == Output::LayerMask && count > kPixelsArguments)
        call.softEdge = params[kPixelsArguments].data.d_int32;
    return call;
}

}  // namespace velmora::gimp
