#include "ComboBox.h"

#include "ControlMessages.h"
#include "qt/ControlWidgets.h"
#include "qt/QtConvert.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <cstring>

namespace velmora::ui {

namespace {

bool validIndex(const QComboBox& combo, WParam index) { return index < static_cast<WParam>(combo.count()); }

const char* textOf(LParam lParam) {
    const auto* text = reinterpret_cast<const char*>(lParam);
    return text ? text : "";
}

}  // namespace

bool comboBoxProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result) {
    auto* combo = qobject_cast<QComboBox*>(impl.frame.data());
    if (combo == nullptr)
        return false;
    // Changes made here never notify: the box's signals stay blocked.
    const QSignalBlocker blocker(combo);
    switch (message) {
    case CB_ADDSTRING:
        combo->addItem(QString::fromUtf8(textOf(lParam)), QVariant::fromValue<qlonglong>(0));
        result = combo->count() - 1;
        return true;
    case CB_INSERTSTRING: {
        const int index = static_cast<int>(wParam) < 0 || wParam > static_cast<WParam>(combo->count())
                              ? combo->count()
                              : static_cast<int>(wParam);
        combo->insertItem(index, QString::fromUtf8(textOf(lParam)), QVariant::fromValue<qlonglong>(0));
        result = index;
        return true;
    }
    case CB_DELETESTRING:
        if (!validIndex(*combo, wParam)) {
            result = CB_ERR;
            return true;
        }
        combo->removeItem(static_cast<int>(wParam));
        result = combo->count();
        return true;
    case CB_RESETCONTENT:
        combo->clear();
        result = 0;
        return true;
    case CB_GETCOUNT: result = combo->count(); return true;
    case CB_GETCURSEL: result = combo->currentIndex(); return true;
    case CB_SETCURSEL:
        if (!validIndex(*combo, wParam)) {
            combo->setCurrentIndex(-1);
            result = CB_ERR;
            return true;
        }
        combo->setCurrentIndex(static_cast<int>(wParam));
        result = static_cast<LResult>(wParam);
        return true;
    case CB_GETITEMDATA:
        result = validIndex(*combo, wParam)
                     ? static_cast<LResult>(combo->itemData(static_cast<int>(wParam)).toLongLong())
                     : CB_ERR;
        return true;
    case CB_SETITEMDATA:
        if (!validIndex(*combo, wParam)) {
            result = CB_ERR;
            return true;
        }
        combo->setItemData(static_cast<int>(wParam), QVariant::fromValue<qlonglong>(lParam));
        result = 0;
        return true;
    case CB_GETLBTEXTLEN:
        result = validIndex(*combo, wParam)
                     ? static_cast<LResult>(combo->itemText(static_cast<int>(wParam)).toUtf8().size())
                     : CB_ERR;
        return true;
    case CB_GETLBTEXT: {
        if (!validIndex(*combo, wParam) || lParam == 0) {
            result = CB_ERR;
            return true;
        }
        const QByteArray text = combo->itemText(static_cast<int>(wParam)).toUtf8();
        std::memcpy(reinterpret_cast<char*>(lParam), text.constData(), static_cast<std::size_t>(text.size()) + 1);
        result = text.size();
        return true;
    }
    default: return false;
    }
}

bool ComboBox::create(std::uint32_t style, const Rect& rect, Window* parent, int id) {
    return createControlWindow(*this, ControlClass::ComboBox, {}, style, 0, rect, parent, id);
}

int ComboBox::addString(std::string_view text) {
    const std::string copy(text);
    return static_cast<int>(sendMessage(CB_ADDSTRING, 0, reinterpret_cast<LParam>(copy.c_str())));
}

void ComboBox::resetContent() { sendMessage(CB_RESETCONTENT); }

int ComboBox::getCurSel() const {
    if (!exists())
        return CB_ERR;
    return static_cast<int>(const_cast<ComboBox*>(this)->sendMessage(CB_GETCURSEL));
}

int ComboBox::setCurSel(int index) {
    if (!exists())
        return CB_ERR;
    return static_cast<int>(sendMessage(CB_SETCURSEL, static_cast<WParam>(index)));
}

std::intptr_t ComboBox::getItemData(int index) const {
    if (!exists())
        return CB_ERR;
    return const_cast<ComboBox*>(this)->sendMessage(CB_GETITEMDATA, static_cast<WParam>(index));
}

int ComboBox::setItemData(int index, std::intptr_t data) {
    if (!exists())
        return CB_ERR;
    return static_cast<int>(sendMessage(CB_SETITEMDATA, static_cast<WParam>(index), data));
}

}  // namespace velmora::ui
