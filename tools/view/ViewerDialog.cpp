#include "tools/view/ViewerDialog.h"

#include "platform/ui/Keys.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Styles.h"

#include <utility>

namespace velmora::viewer {

namespace {

constexpr int kViewerTemplateId = 100;

int registeredTemplate() {
    static const int id = [] {
        ui::DialogTemplate dialog;
        dialog.style =
            ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU | ui::WS_THICKFRAME | ui::WS_MAXIMIZEBOX | ui::DS_CENTER;
        dialog.cx = 480;
        dialog.cy = 320;
        dialog.caption = "velmora-view";
        ui::registerDialogTemplate(kViewerTemplateId, std::move(dialog));
        return kViewerTemplateId;
    }();
    return id;
}

}  // namespace

VELMORA_MESSAGE_MAP(ViewerDialog, ui::Dialog, ui::wmSize<&ViewerDialog::onSize>())

ViewerDialog::ViewerDialog(ColorImage& image, std::string title)
    : ui::Dialog(registeredTemplate()),
      m_image(image),
      m_title(std::move(title)),
      m_leftDown([this](std::intptr_t x, std::intptr_t y, std::intptr_t) { beginDrag(x, y); }),
      m_leftUp([this](std::intptr_t, std::intptr_t, std::intptr_t) { endDrag(); }),
      m_move([this](std::intptr_t flags, std::intptr_t x, std::intptr_t y) { drag(flags, x, y); }) {}

ui::Rect ViewerDialog::viewArea() const { return getClientRect(); }

bool ViewerDialog::onInitDialog() {
    ui::Dialog::onInitDialog();
    setWindowText(m_title);
    if (!m_view.create(ui::WS_CHILD | ui::WS_VISIBLE, viewArea(), this, &m_image))
        return true;
    m_view.m_leftDownListener = &m_leftDown;
    m_view.m_leftUpListener = &m_leftUp;
    m_view.m_moveListener = &m_move;
    fitOrActualSize();
    return true;
}

void ViewerDialog::fitOrActualSize() {
    const ui::Rect area = m_view.getWindowRect();
    const std::int32_t width = ui::width(area) - 4;
    const std::int32_t height = ui::height(area) - 4;
    m_view.computeFit(width, height);
    if (m_image.width <= width && m_image.height <= height)
        m_view.zoomToActualSize();
    else
        m_view.zoomToFit();
}

void ViewerDialog::onSize(unsigned, int, int) {
    if (!m_view.exists())
        return;
    m_view.moveWindow(viewArea(), true);
    m_view.resizeBuffer();
}

void ViewerDialog::zoomAt(bool zoomIn, ui::Point viewPoint) {
    const ImageView::ImagePoint at = m_view.windowToImage(viewPoint);
    m_view.zoomStep(zoomIn, at.x, at.y);
}

// The grabbed image point follows the pointer: pan by the difference between the point now
// under the pointer and the one grabbed.
void ViewerDialog::beginDrag(std::intptr_t x, std::intptr_t y) {
    m_dragging = true;
    m_grabbed = m_view.windowToImage({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
}

void ViewerDialog::drag(std::intptr_t flags, std::intptr_t x, std::intptr_t y) {
    if (!m_dragging || (flags & ui::MK_LBUTTON) == 0) {
        m_dragging = false;
        return;
    }
    const ImageView::ImagePoint now =
        m_view.windowToImage({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    m_view.pan(-static_cast<double>(now.x - m_grabbed.x), -static_cast<double>(now.y - m_grabbed.y));
}

void ViewerDialog::endDrag() { m_dragging = false; }

bool ViewerDialog::preTranslateMessage(ui::Message& message) {
    if (message.message != ui::WM_KEYDOWN)
        return ui::Dialog::preTranslateMessage(message);
    ui::Point pointer = message.point;
    m_view.screenToClient(pointer);
    if (m_view.isOutsideView(pointer.x, pointer.y)) {
        const ui::Rect view = m_view.viewRect();
        pointer = {(view.left + view.right) / 2, (view.top + view.bottom) / 2};
    }
    switch (message.wParam) {
    case ui::VK_OEM_PLUS:
    case ui::VK_ADD: zoomAt(true, pointer); break;
    case ui::VK_OEM_MINUS:
    case ui::VK_SUBTRACT: zoomAt(false, pointer); break;
    case '0': m_view.zoomToActualSize(); break;
    case 'F': fitOrActualSize(); break;
    case ui::VK_ESCAPE:
    case 'Q': endDialog(ui::IDCANCEL); break;
    default: break;
    }
    return true;
}

}  // namespace velmora::viewer
