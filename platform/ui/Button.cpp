#include "Button.h"

#include "ControlMessages.h"
#include "Resources.h"
#include "qt/ControlWidgets.h"
#include "qt/QtConvert.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>

namespace velmora::ui {

namespace {

struct ButtonData : KindData {
    const Icon* icon = nullptr;
};

ButtonData& dataOf(WindowImpl& impl) {
    if (!impl.kindData)
        impl.kindData = std::make_unique<ButtonData>();
    return static_cast<ButtonData&>(*impl.kindData);
}

}  // namespace

bool buttonProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result) {
    auto* button = qobject_cast<QAbstractButton*>(impl.frame.data());
    switch (message) {
    case BM_GETCHECK:
        result = button && button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        return true;
    case BM_SETCHECK:
        if (button && button->isCheckable()) {
            const QSignalBlocker blocker(button);
            button->setChecked(wParam == BST_CHECKED);
        }
        result = 0;
        return true;
    case BM_CLICK:
        if (button)
            button->click();
        result = 0;
        return true;
    case BM_GETIMAGE: result = wParam == IMAGE_ICON ? reinterpret_cast<LResult>(dataOf(impl).icon) : 0; return true;
    case BM_SETIMAGE: {
        if (wParam != IMAGE_ICON || button == nullptr) {
            result = 0;
            return true;
        }
        ButtonData& data = dataOf(impl);
        result = reinterpret_cast<LResult>(data.icon);
        data.icon = reinterpret_cast<const Icon*>(lParam);
        if (data.icon != nullptr) {
            const QImage image = toQImage(data.icon->image());
            button->setIcon(QIcon(QPixmap::fromImage(image)));
            button->setIconSize(image.size());
        } else {
            button->setIcon(QIcon());
        }
        applyTextToWidget(impl);
        return true;
    }
    default: return false;
    }
}

bool Button::create(std::string_view text, std::uint32_t style, const Rect& rect, Window* parent, int id) {
    return createControlWindow(*this, ControlClass::Button, text, style, 0, rect, parent, id);
}

int Button::getCheck() const { return static_cast<int>(const_cast<Button*>(this)->sendMessage(BM_GETCHECK)); }

void Button::setCheck(int state) { sendMessage(BM_SETCHECK, static_cast<WParam>(state)); }

const Icon* Button::setIcon(const Icon* icon) {
    return reinterpret_cast<const Icon*>(sendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LParam>(icon)));
}

const Icon* Button::getIcon() const {
    return reinterpret_cast<const Icon*>(const_cast<Button*>(this)->sendMessage(BM_GETIMAGE, IMAGE_ICON));
}

}  // namespace velmora::ui
