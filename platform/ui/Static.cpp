#include "Static.h"

#include "ControlMessages.h"
#include "Resources.h"
#include "Styles.h"
#include "qt/ControlWidgets.h"
#include "qt/QtConvert.h"

#include <QLabel>
#include <QPixmap>

namespace velmora::ui {

namespace {

struct StaticData : KindData {
    const Picture* picture = nullptr;
    const Icon* icon = nullptr;
};

StaticData& dataOf(WindowImpl& impl) {
    if (!impl.kindData)
        impl.kindData = std::make_unique<StaticData>();
    return static_cast<StaticData&>(*impl.kindData);
}

void showImage(WindowImpl& impl, const ImageData* image) {
    auto* label = qobject_cast<QLabel*>(impl.frame.data());
    if (label == nullptr)
        return;
    if (image == nullptr) {
        label->setPixmap(QPixmap());
        applyTextToWidget(impl);
        return;
    }
    label->setPixmap(QPixmap::fromImage(toQImage(*image)));
    // A picture static takes its picture's size unless it centres the picture in its own.
    if ((impl.style & SS_CENTERIMAGE) == 0) {
        const int edge = label->frameWidth();
        const Rect rect = impl.owner->getWindowRect();
        Point place{rect.left, rect.top};
        if (Window* parent = impl.owner->getParent())
            parent->screenToClient(place);
        impl.owner->setWindowPos(ZOrder::Keep, place.x, place.y, image->width + 2 * edge, image->height + 2 * edge,
                                 SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

bool staticProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result) {
    switch (message) {
    case WM_LBUTTONDOWN:
        // With SS_NOTIFY a click tells the parent.
        if (impl.style & SS_NOTIFY)
            notifyParent(*impl.owner, STN_CLICKED);
        result = 0;
        return true;
    case STM_SETIMAGE:
    case STM_SETICON: {
        StaticData& data = dataOf(impl);
        const bool icon = message == STM_SETICON || wParam == IMAGE_ICON;
        const LParam handle = message == STM_SETICON ? static_cast<LParam>(wParam) : lParam;
        result = icon ? reinterpret_cast<LResult>(data.icon) : reinterpret_cast<LResult>(data.picture);
        if (icon) {
            data.icon = reinterpret_cast<const Icon*>(handle);
            showImage(impl, data.icon ? &data.icon->image() : nullptr);
        } else {
            data.picture = reinterpret_cast<const Picture*>(handle);
            showImage(impl, data.picture ? &data.picture->image() : nullptr);
        }
        return true;
    }
    case STM_GETIMAGE:
        result = wParam == IMAGE_ICON ? reinterpret_cast<LResult>(dataOf(impl).icon)
                                      : reinterpret_cast<LResult>(dataOf(impl).picture);
        return true;
    case STM_GETICON: result = reinterpret_cast<LResult>(dataOf(impl).icon); return true;
    default: return false;
    }
}

bool Static::create(std::string_view text, std::uint32_t style, const Rect& rect, Window* parent, int id) {
    return createControlWindow(*this, ControlClass::Static, text, style, 0, rect, parent, id);
}

const Icon* Static::setIcon(const Icon* icon) {
    return reinterpret_cast<const Icon*>(sendMessage(STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LParam>(icon)));
}

}  // namespace velmora::ui
