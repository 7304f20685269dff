#include "Artwork.h"

#include "ArtFiles.h"
#include "ResourceIds.h"

#include "platform/ui/Resources.h"
#include "platform/ui/SvgImage.h"

#include <algorithm>
#include <cstdint>

namespace velmora::res {

namespace {

constexpr ToolIconSet kToolIcons[] = {
    {"tool-highlighter.svg", kHighlighterIcon, kHighlighterSelectedIcon, kHighlighterHoverIcon, 0},
    {"tool-fill.svg", kFillIcon, kFillSelectedIcon, kFillHoverIcon, kFillDisabledIcon},
    {"tool-eraser.svg", kEraserIcon, kEraserSelectedIcon, kEraserHoverIcon, kEraserDisabledIcon},
    {"tool-zoom.svg", kZoomIcon, kZoomSelectedIcon, kZoomHoverIcon, 0},
    {"tool-hand.svg", kHandIcon, kHandSelectedIcon, kHandHoverIcon, 0},
    {"tool-hard-brush.svg", kHardBrushIcon, kHardBrushSelectedIcon, kHardBrushHoverIcon, kHardBrushDisabledIcon},
    {"tool-soft-brush.svg", kSoftBrushIcon, kSoftBrushSelectedIcon, kSoftBrushHoverIcon, kSoftBrushDisabledIcon},
    {"tool-boundary-brush.svg", kBoundaryBrushIcon, kBoundaryBrushSelectedIcon, kBoundaryBrushHoverIcon,
     kBoundaryBrushDisabledIcon},
};

// NOTE: every cursor's hot spot is its top-left corner. The Fill tool adds its own offset to the
// pointer, and the bucket's drip is drawn to end on that pixel.
constexpr CursorArt kCursors[] = {
    {kHandCursor, "cursor-hand.svg", {0, 0}},      {kFillCursor, "cursor-bucket.svg", {0, 0}},
    {kZoomInCursor, "cursor-zoom-in.svg", {0, 0}}, {kZoomOutCursor, "cursor-zoom-out.svg", {0, 0}},
    {kZoomLimitCursor, "cursor-zoom.svg", {0, 0}},
};

// The logo fills its 68 x 40 dialog-unit picture frame less the frame's edge; the emblem is the
// About box's 200 x 130 picture.
constexpr PictureArt kPictures[] = {
    {kEmblemBitmap, "bitmap-emblem.svg", 200, 130},
    {kLogoBitmap, "bitmap-logo.svg", 100, 63},
};

struct Argb {
    std::uint32_t a, r, g, b;
};
Argb unpack(std::uint32_t pixel) { return {pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF}; }
std::uint32_t pack(Argb c) { return c.a << 24 | c.r << 16 | c.g << 8 | c.b; }

std::uint32_t luminance(const Argb& c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

// Straight-alpha "over": top composed onto bottom.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    const Argb t = unpack(top);
    const Argb b = unpack(bottom);
    const std::uint32_t outA = t.a * 255 + b.a * (255 - t.a);  // scaled by 255
    if (outA == 0)
        return 0;
    const auto channel = [&](std::uint32_t tc, std::uint32_t bc) {
        return (tc * t.a * 255 + bc * b.a * (255 - t.a) + outA / 2) / outA;
    };
    return pack({(outA + 127) / 255, channel(t.r, b.r), channel(t.g, b.g), channel(t.b, b.b)});
}

void lighten(ui::ImageData& image, std::uint32_t towardsWhite256) {
    for (std::uint32_t& pixel : image.pixels) {
        Argb c = unpack(pixel);
        const auto up = [towardsWhite256](std::uint32_t v) { return v + ((255 - v) * towardsWhite256 >> 8); };
        c.r = up(c.r);
        c.g = up(c.g);
        c.b = up(c.b);
        pixel = pack(c);
    }
}

// Grey, flattened towards the button face, and fainter, as a greyed-out control looks.
void greyOut(ui::ImageData& image) {
    for (std::uint32_t& pixel : image.pixels) {
        Argb c = unpack(pixel);
        const std::uint32_t grey = 96 + luminance(c) * 112 / 255;
        pixel = pack({c.a * 3 / 4, grey, grey, grey});
    }
}

ui::ImageData render(std::string_view art, int width, int height) { return ui::renderSvg(artFile(art), width, height); }

}  // namespace

std::span<const ToolIconSet> toolIconSets() { return kToolIcons; }
std::span<const CursorArt> cursorArt() { return kCursors; }
std::span<const PictureArt> pictureArt() { return kPictures; }

ui::ImageData renderToolIcon(std::string_view art, ToolState state, int scale) {
    const int size = kToolIconSize * scale;
    ui::ImageData glyph = render(art, size, size);
    const auto onTile = [&](std::string_view tileArt) {
        ui::ImageData tile = render(tileArt, size, size);
        if (tile.pixels.size() != glyph.pixels.size())
            return glyph;
        for (std::size_t i = 0; i < tile.pixels.size(); ++i)
            tile.pixels[i] = over(glyph.pixels[i], tile.pixels[i]);
        return tile;
    };
    switch (state) {
    case ToolState::Normal: return glyph;
    case ToolState::Selected: return onTile("state-selected.svg");
    case ToolState::Hover: lighten(glyph, 48); return onTile("state-hover.svg");
    case ToolState::Disabled: greyOut(glyph); return glyph;
    }
    return glyph;
}

ui::ImageData renderDialogIcon(int scale) {
    return render("icon-dialog.svg", kDialogIconSize * scale, kDialogIconSize * scale);
}

ui::ImageData renderCursor(const CursorArt& cursor, int scale) {
    ui::ImageData image = render(cursor.art, kCursorSize * scale, kCursorSize * scale);
    for (std::uint32_t& pixel : image.pixels) {
        const Argb c = unpack(pixel);
        pixel = c.a < 128 ? 0u : luminance(c) < 128 ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return image;
}

ui::ImageData renderPicture(const PictureArt& picture, int scale) {
    return render(picture.art, picture.width * scale, picture.height * scale);
}

void registerArtwork() {
    for (const ToolIconSet& set : kToolIcons) {
        ui::registerIcon(set.normal, renderToolIcon(set.art, ToolState::Normal, 1));
        ui::registerIcon(set.selected, renderToolIcon(set.art, ToolState::Selected, 1));
        ui::registerIcon(set.hover, renderToolIcon(set.art, ToolState::Hover, 1));
        if (set.disabled != 0)
            ui::registerIcon(set.disabled, renderToolIcon(set.art, ToolState::Disabled, 1));
    }
    ui::registerIcon(kDialogIcon, renderDialogIcon(1));
    for (const CursorArt& cursor : kCursors)
        ui::registerCursor(cursor.id, renderCursor(cursor, 1), cursor.hotSpot);
    for (const PictureArt& picture : kPictures)
        ui::registerBitmap(picture.id, renderPicture(picture, 1));
}

}  // namespace velmora::res
