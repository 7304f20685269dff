#include "DialogTemplates.h"

#include "ControlIds.h"
#include "ResourceIds.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

#include <cstdint>
#include <string>

namespace velmora::res {

using namespace ui;

namespace {

constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// Control styles of the editing dialog by kind.
constexpr std::uint32_t kPushButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr std::uint32_t kDefaultButton = kChild | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr std::uint32_t kToolButton = kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_ICON | BS_CENTER | BS_FLAT;
constexpr std::uint32_t kCheckBox = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr std::uint32_t kGroupBox = kChild | BS_GROUPBOX;
constexpr std::uint32_t kLabel = kChild | WS_GROUP | SS_RIGHT;
constexpr std::uint32_t kCentredText = kChild | WS_GROUP | SS_CENTER;
constexpr std::uint32_t kLeftText = kChild | WS_GROUP | SS_LEFT;
constexpr std::uint32_t kDropDownList = kChild | CBS_DROPDOWNLIST;

DialogItem item(ControlClass controlClass, std::uint32_t style, int id, std::int16_t x, std::int16_t y, std::int16_t cx,
                std::int16_t cy, std::string text = {}, std::uint32_t exStyle = 0, int resourceId = 0) {
    DialogItem result;
    result.controlClass = controlClass;
    result.style = style;
    result.exStyle = exStyle;
    result.x = x;
    result.y = y;
    result.cx = cx;
    result.cy = cy;
    result.id = id;
    result.text = std::move(text);
    result.resourceId = resourceId;
    return result;
}

}  // namespace

DialogTemplate aboutDialogTemplate(std::string_view makerName) {
    DialogTemplate about;
    about.style = WS_POPUP | WS_VISIBLE | WS_BORDER | DS_CENTER | DS_SETFONT;
    about.cx = 178;
    about.cy = 188;
    about.fontName = "MS Sans Serif";
    about.pointSize = 8;
    const auto B = ControlClass::Button;
    const auto S = ControlClass::Static;
    about.items = {
        item(B, kChild | BS_GROUPBOX, IDC_STATIC, 8, 4, 160, 115),
        item(S, kChild | WS_GROUP | SS_CENTER, IDC_STATIC, 13, 103, 146, 10, std::string(makerName)),
        item(S, kChild | WS_GROUP | SS_LEFT, IDC_STATIC, 8, 143, 167, 19,
             "Segmentation engine, dialog and artwork\nby the Velmora Mask Extract authors"),
        item(S, kChild | WS_GROUP | SS_CENTERIMAGE | SS_CENTER, kIdProductName, 9, 124, 155, 16,
             "Velmora Mask Extract"),
        item(S, kChild | WS_GROUP | SS_CENTERIMAGE | SS_LEFT, IDC_STATIC, 9, 170, 72, 11, "Version 1.1"),
        item(S, kChild | WS_GROUP | SS_CENTERIMAGE | SS_CENTER, IDC_STATIC, 114, 170, 58, 11, "November 2005"),
        item(S, kChild | SS_CENTERIMAGE | SS_BITMAP, IDC_STATIC, 23, 15, 127, 87, {}, WS_EX_STATICEDGE, kEmblemBitmap),
    };
    return about;
}

DialogTemplate extractDialogTemplate(std::string_view makerName, std::string_view addressText) {
    DialogTemplate extract;
    // No minimise or maximise box; the sizing border lets the dialog grow.
    extract.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;
    extract.cx = 500;
    extract.cy = 294;
    extract.caption = " Velmora Extract";
    extract.fontName = "MS Sans Serif";
    extract.pointSize = 8;
    const auto B = ControlClass::Button;
    const auto S = ControlClass::Static;
    const auto C = ControlClass::ComboBox;
    // Template order is the tab and z order the dialog relies on.
    extract.items = {
        item(B, kPushButton, kIdCancel, 407, 27, 53, 14, "Cancel"),
        item(B, kPushButton, kIdSegment, 407, 44, 53, 14, "Segment"),
        item(S, kChild | WS_GROUP | SS_GRAYFRAME, kIdViewFrame, 31, 35, 345, 259),
        item(S, kLeftText, kIdHintLine, 31, 11, 345, 13, "  Static", WS_EX_STATICEDGE),
        item(B, kToolButton, kIdHighlighter, 7, 11, 16, 13),
        item(B, kToolButton, kIdFill, 7, 26, 16, 13),
        item(B, kToolButton, kIdEraser, 7, 41, 16, 13),
        item(B, kToolButton, kIdHardBrush, 7, 60, 16, 13, "N"),
        item(B, kToolButton, kIdSoftBrush, 7, 79, 16, 13, "S"),
        item(B, kToolButton, kIdBoundaryBrush, 7, 95, 16, 13, "B"),
        item(B, kToolButton, kIdZoom, 7, 115, 16, 13),
        item(B, kToolButton, kIdHand, 7, 132, 16, 13),
        item(B, kGroupBox, kIdToolOptions, 383, 60, 108, 63, "Tool options"),
        item(S, kLabel, kIdHighlightLabel, 387, 91, 42, 10, "Highlight:"),
        item(S, kLabel, kIdBrushSizeLabel, 387, 73, 42, 10, "Brush size:"),
        item(S, kLabel, kIdFillLabel, 387, 108, 42, 10, "Fill:"),
        item(C, kDropDownList | WS_VSCROLL, kIdBrushSize, 433, 72, 35, 70),
        item(C, kDropDownList, kIdFillColor, 433, 106, 51, 59),
        item(B, kGroupBox, kIdPreview, 383, 125, 108, 77, "Preview"),
        item(S, kLabel, kIdShowLabel, 392, 139, 37, 10, "Show:"),
        item(S, kLabel, kIdDisplayLabel, 392, 156, 37, 10, "Display:"),
        item(C, kDropDownList, kIdShow, 433, 137, 55, 49),
        item(C, kDropDownList, kIdDisplay, 433, 154, 55, 67),
        item(B, kCheckBox, kIdShowHighlight, 388, 169, 59, 10, "Show highlight"),
        item(B, kCheckBox, kIdShowFill, 388, 179, 59, 10, "Show fill"),
        item(S, kLeftText, kIdUpperSeparator, 7, 53, 16, 8),
        item(S, kLeftText, kIdLowerSeparator, 7, 107, 16, 8),
        item(B, kDefaultButton, kIdOk, 407, 9, 53, 14, "OK"),
        item(C, kDropDownList, kIdHighlightColor, 433, 89, 51, 54),
        item(S, kChild | SS_BITMAP, kIdLogo, 404, 226, 68, 40, {}, WS_EX_STATICEDGE, kLogoBitmap),
        item(S, kCentredText, kIdMakerName, 384, 270, 108, 8, std::string(makerName)),
        item(S, kCentredText, kIdMakerLink, 394, 282, 88, 10, std::string(addressText)),
        item(B, kCheckBox, kIdInvertMask, 388, 189, 59, 10, "Invert mask"),
        item(B, kCheckBox, kIdWithSmoothing, 388, 210, 76, 10, "With smoothing."),
        item(B, kGroupBox, kIdSettings, 383, 202, 108, 21, "Settings"),
    };
    return extract;
}

}  // namespace velmora::res
