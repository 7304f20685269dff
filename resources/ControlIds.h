#pragma once

// Control ids of the dialog templates and the names session scripts give them: the templates, the
// dialog, the session player, the tests and the benchmarks name a control only through these.

#include "platform/ui/Messages.h"

#include <array>
#include <optional>
#include <string_view>

namespace velmora::res {

// The About box (template 129).
inline constexpr int kIdProductName = 1029;

// The editing dialog (template 140), in template order.
inline constexpr int kIdCancel = ui::IDCANCEL;
inline constexpr int kIdSegment = 3;
// Marks the view's place; the view is laid over it.
inline constexpr int kIdViewFrame = 1087;
inline constexpr int kIdHintLine = 1088;
inline constexpr int kIdHighlighter = 1062;
inline constexpr int kIdFill = 1063;
inline constexpr int kIdEraser = 1064;
inline constexpr int kIdHardBrush = 1065;
inline constexpr int kIdSoftBrush = 1066;
inline constexpr int kIdBoundaryBrush = 1067;
inline constexpr int kIdZoom = 1068;
inline constexpr int kIdHand = 1069;
inline constexpr int kIdToolOptions = 1081;
inline constexpr int kIdHighlightLabel = 1082;
inline constexpr int kIdBrushSizeLabel = 1020;
inline constexpr int kIdFillLabel = 1083;
inline constexpr int kIdBrushSize = 1070;
inline constexpr int kIdFillColor = 1072;
inline constexpr int kIdPreview = 1084;
inline constexpr int kIdShowLabel = 1085;
inline constexpr int kIdDisplayLabel = 1086;
inline constexpr int kIdShow = 1075;
inline constexpr int kIdDisplay = 1076;
inline constexpr int kIdShowHighlight = 1077;
inline constexpr int kIdShowFill = 1078;
// The separators between the Eraser and Hard brush buttons and between the Boundary brush and
// Zoom buttons.
inline constexpr int kIdUpperSeparator = 1079;
inline constexpr int kIdLowerSeparator = 1080;
inline constexpr int kIdOk = ui::IDOK;
inline constexpr int kIdHighlightColor = 1071;
inline constexpr int kIdLogo = 1089;
inline constexpr int kIdMakerName = 1090;
// The link label with the maker's web address.
inline constexpr int kIdMakerLink = 1091;
inline constexpr int kIdInvertMask = 1092;
inline constexpr int kIdWithSmoothing = 1093;
inline constexpr int kIdSettings = 1095;

// The names session scripts give the controls, one for each id above: the id's name in lower case
// with hyphens.
struct ControlName {
    std::string_view name;
    int id;
};

inline constexpr auto kControlNames = std::to_array<ControlName>({
    {"product-name", kIdProductName},
    {"cancel", kIdCancel},
    {"segment", kIdSegment},
    {"view-frame", kIdViewFrame},
    {"hint-line", kIdHintLine},
    {"highlighter", kIdHighlighter},
    {"fill", kIdFill},
    {"eraser", kIdEraser},
    {"hard-brush", kIdHardBrush},
    {"soft-brush", kIdSoftBrush},
    {"boundary-brush", kIdBoundaryBrush},
    {"zoom", kIdZoom},
    {"hand", kIdHand},
    {"tool-options", kIdToolOptions},
    {"highlight-label", kIdHighlightLabel},
    {"brush-size-label", kIdBrushSizeLabel},
    {"fill-label", kIdFillLabel},
    {"brush-size", kIdBrushSize},
    {"fill-color", kIdFillColor},
    {"preview", kIdPreview},
    {"show-label", kIdShowLabel},
    {"display-label", kIdDisplayLabel},
    {"show", kIdShow},
    {"display", kIdDisplay},
    {"show-highlight", kIdShowHighlight},
    {"show-fill", kIdShowFill},
    {"upper-separator", kIdUpperSeparator},
    {"lower-separator", kIdLowerSeparator},
    {"ok", kIdOk},
    {"highlight-color", kIdHighlightColor},
    {"logo", kIdLogo},
    {"maker-name", kIdMakerName},
    {"maker-link", kIdMakerLink},
    {"invert-mask", kIdInvertMask},
    {"with-smoothing", kIdWithSmoothing},
    {"settings", kIdSettings},
});

constexpr std::optional<int> controlIdOfName(std::string_view name) {
    for (const ControlName& control : kControlNames)
        if (control.name == name)
            return control.id;
    return std::nullopt;
}

}  // namespace velmora::res
