#pragma once

#include "platform/ui/ImageData.h"
#include "platform/ui/Types.h"

#include <span>
#include <string_view>

namespace velmora::res {

// Sizes at 100 %; every render takes a scale so that the same art serves 200 %.
inline constexpr int kToolIconSize = 16;
inline constexpr int kDialogIconSize = 32;
inline constexpr int kCursorSize = 32;

enum class ToolState { Normal, Selected, Hover, Disabled };

// One tool button's art and the ids of its four icons; disabled is 0 for a button that never is.
struct ToolIconSet {
    std::string_view art;
    int normal;
    int selected;
    int hover;
    int disabled;
};

struct CursorArt {
    int id;
    std::string_view art;
    ui::Point hotSpot;  // at 100 %
};

struct PictureArt {
    int id;
    std::string_view art;
    int width;  // at 100 %
    int height;
};

std::span<const ToolIconSet> toolIconSets();
std::span<const CursorArt> cursorArt();
std::span<const PictureArt> pictureArt();

ui::ImageData renderToolIcon(std::string_view art, ToolState state, int scale);
ui::ImageData renderDialogIcon(int scale);
// Black and white, each pixel opaque or clear.
ui::ImageData renderCursor(const CursorArt& cursor, int scale);
ui::ImageData renderPicture(const PictureArt& picture, int scale);

// Registers every icon, cursor and bitmap above at 100 %.
void registerArtwork();

}  // namespace velmora::res
