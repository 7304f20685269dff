#pragma once

#include "DialogTemplate.h"
#include "ImageData.h"
#include "Types.h"

#include <utility>

namespace velmora::ui {

// Resource handles, made by registration and living as long as the process.
class Icon {
public:
    explicit Icon(ImageData image) : m_image(std::move(image)) {}
    const ImageData& image() const { return m_image; }

private:
    ImageData m_image;
};

class Picture {
public:
    explicit Picture(ImageData image) : m_image(std::move(image)) {}
    const ImageData& image() const { return m_image; }

private:
    ImageData m_image;
};

// The resources layer fills the registry; registering an id again replaces its entry (handles given
// out before stay valid). Registration creates no toolkit object.
void registerIcon(int id, ImageData image);
void registerBitmap(int id, ImageData image);
void registerCursor(int id, ImageData image, Point hotSpot);
void registerDialogTemplate(int id, DialogTemplate dialogTemplate);

// Null when nothing is registered under the id.
const Icon* loadIcon(int id);
const Picture* loadBitmap(int id);
const DialogTemplate* findDialogTemplate(int id);

}  // namespace velmora::ui
