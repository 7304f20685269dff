#pragma once

#include "Bitmap.h"
#include "Pen.h"
#include "Region.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace velmora::gdi {

inline constexpr int COLORONCOLOR = 3;

// Raster-operation modes for pen drawing.
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_COPYPEN = 13;

// A software device context: it draws into whatever bitmap is selected into it.
class DeviceContext {
public:
    DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Bitmap* selectedBitmap() const { return m_bitmap; }
    // The selected bitmap's pixels, from the origin; empty without a bitmap.
    Rect bounds() const { return m_bitmap ? Rect{0, 0, m_bitmap->width(), m_bitmap->height()} : Rect{}; }
    int stretchMode() const { return m_stretchMode; }
    void setStretchMode(int mode) { m_stretchMode = mode; }

    // Selects a bitmap and returns the one selected before.
    Bitmap* selectBitmap(Bitmap* bitmap);

    // Null until a pen is selected; pen drawing then draws nothing.
    const Pen* pen() const { return m_pen; }
    const Pen* selectPen(const Pen* pen);
    int rop2() const { return m_rop2; }
    // R2_COPYPEN or R2_XORPEN; returns the previous mode, or 0 and no change for any other.
    int setRop2(int mode);

    // Null: drawing may reach the whole bitmap.
    const Region* clipRegion() const { return m_clipRegion ? &*m_clipRegion : nullptr; }
    // None lets drawing reach the whole bitmap again.
    void setClipRegion(std::optional<Region> region) { m_clipRegion = std::move(region); }

private:
    Bitmap* m_bitmap;
    int m_stretchMode = 1;
    const Pen* m_pen = nullptr;
    int m_rop2 = R2_COPYPEN;
    std::optional<Region> m_clipRegion;
};

// A memory context compatible with the reference context (null: the screen). It starts with the
// stock 1 x 1 bitmap selected, as a fresh memory context does.
std::unique_ptr<DeviceContext> createCompatibleDC(const DeviceContext* reference);

// A section described by `info` (24-bit, or 8-bit with its colour table). Null when the header is
// not one we can lay out or the memory cannot be had; `bits` then receives null.
std::unique_ptr<Bitmap> createDIBSection(const DeviceContext* context, const BitmapInfo& info, std::uint32_t usage,
                                         std::uint8_t** bits);

// Selects `bitmap` into `context` and returns what was selected before.
Bitmap* selectObject(DeviceContext& context, Bitmap* bitmap);

// Selects `pen` into `context` and returns the pen selected before (null if none was).
const Pen* selectObject(DeviceContext& context, const Pen* pen);

// As DeviceContext::setRop2.
int setROP2(DeviceContext& context, int mode);

// Takes the rectangle out of the clipping region (the whole selected bitmap when there is none
// yet) and returns the new region's complexity.
int excludeClipRect(DeviceContext& context, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);

// The stock bitmap every fresh memory context holds.
Bitmap* stockBitmap();

}  // namespace velmora::gdi
