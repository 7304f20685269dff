#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <memory>

namespace velmora::gdi {

inline constexpr int COLORONCOLOR = 3;

// A software device context: it draws into whatever bitmap is selected into it.
class DeviceContext {
public:
    DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Bitmap* selectedBitmap() const { return m_bitmap; }
    int stretchMode() const { return m_stretchMode; }
    void setStretchMode(int mode) { m_stretchMode = mode; }

    // Selects a bitmap and returns the one selected before.
    Bitmap* selectBitmap(Bitmap* bitmap);

private:
    Bitmap* m_bitmap;
    int m_stretchMode = 1;
};

// A memory context compatible with the reference context (null: the screen). It starts with the
// stock 1 x 1 bitmap selected, as a fresh memory context does.
std::unique_ptr<DeviceContext> createCompatibleDC(const DeviceContext* reference);

// A section described by `info` (24-bit, or 8-bit with its colour table). Null when the header is
// not one we can lay out or the memory cannot be had; `bits` then receives null.
std::unique_ptr<Bitmap> createDIBSection(const DeviceContext* context, const BitmapInfo& info,
                                         std::uint32_t usage, std::uint8_t** bits);

// Selects `bitmap` into `context` and returns what was selected before.
Bitmap* selectObject(DeviceContext& context, Bitmap* bitmap);

// The stock bitmap every fresh memory context holds.
Bitmap* stockBitmap();

}  // namespace velmora::gdi
