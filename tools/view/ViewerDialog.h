#pragma once

#include "image/ColorImage.h"
#include "tools/view/CallbackListener.h"
#include "view/ImageView.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace velmora::viewer {

// A resizable window around one image view: + and - zoom at the pointer, 0 shows actual size, F
// fits, a drag with the left button pans, Escape or Q closes; the view's own wheel scrolls it and,
// with Ctrl, zooms.
class ViewerDialog : public ui::Dialog {
public:
    // Registers the viewer's dialog template on first use.
    ViewerDialog(ColorImage& image, std::string title);

    bool onInitDialog() override;
    bool preTranslateMessage(ui::Message& message) override;

    VELMORA_DECLARE_MESSAGE_MAP()

private:
    void onSize(unsigned type, int width, int height);
    void beginDrag(std::intptr_t x, std::intptr_t y);
    void drag(std::intptr_t flags, std::intptr_t x, std::intptr_t y);
    void endDrag();
    void zoomAt(bool zoomIn, ui::Point viewPoint);
    void fitOrActualSize();
    ui::Rect viewArea() const;

    ColorImage& m_image;
    std::string m_title;
    ImageView m_view;
    CallbackListener m_leftDown;
    CallbackListener m_leftUp;
    CallbackListener m_move;
    bool m_dragging = false;
    ImageView::ImagePoint m_grabbed;
};

}  // namespace velmora::viewer
