#pragma once

// Resource ids of the module, shared by the code that registers and the code that loads them.

namespace velmora::res {

inline constexpr int kAboutDialog = 129;
inline constexpr int kExtractDialog = 140;

// The tool buttons' icons in their four states.
inline constexpr int kHighlighterIcon = 141;
inline constexpr int kHighlighterSelectedIcon = 148;
inline constexpr int kHighlighterHoverIcon = 146;
inline constexpr int kFillIcon = 142;
inline constexpr int kFillSelectedIcon = 147;
inline constexpr int kFillHoverIcon = 149;
inline constexpr int kFillDisabledIcon = 165;
inline constexpr int kEraserIcon = 135;
inline constexpr int kEraserSelectedIcon = 150;
inline constexpr int kEraserHoverIcon = 152;
inline constexpr int kEraserDisabledIcon = 166;
inline constexpr int kZoomIcon = 144;
inline constexpr int kZoomSelectedIcon = 155;
inline constexpr int kZoomHoverIcon = 154;
inline constexpr int kHandIcon = 122;
inline constexpr int kHandSelectedIcon = 153;
inline constexpr int kHandHoverIcon = 151;
inline constexpr int kHardBrushIcon = 167;
inline constexpr int kHardBrushSelectedIcon = 168;
inline constexpr int kHardBrushHoverIcon = 169;
inline constexpr int kHardBrushDisabledIcon = 170;
inline constexpr int kSoftBrushIcon = 137;
inline constexpr int kSoftBrushSelectedIcon = 172;
inline constexpr int kSoftBrushHoverIcon = 173;
inline constexpr int kSoftBrushDisabledIcon = 174;
inline constexpr int kBoundaryBrushIcon = 175;
inline constexpr int kBoundaryBrushSelectedIcon = 176;
inline constexpr int kBoundaryBrushHoverIcon = 177;
inline constexpr int kBoundaryBrushDisabledIcon = 178;
// The dialog's large icon.
inline constexpr int kDialogIcon = 162;

inline constexpr int kHandCursor = 112;
inline constexpr int kFillCursor = 156;
inline constexpr int kZoomInCursor = 158;
inline constexpr int kZoomOutCursor = 159;
inline constexpr int kZoomLimitCursor = 164;

inline constexpr int kEmblemBitmap = 161;
inline constexpr int kLogoBitmap = 163;

// The Fill tool acts this many pixels right of and below the pointer's hot spot; the bucket
// cursor's pouring tip is drawn there.
inline constexpr int kFillCursorOffset = 15;

}  // namespace velmora::res
