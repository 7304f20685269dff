#include "ColorPicker.h"

#include "Window.h"
#include "qt/QtConvert.h"
#include "qt/WindowImpl.h"

#include <QColorDialog>

#include <utility>

namespace velmora::ui {

namespace {

ColorPickerFunction& replacement() {
    static ColorPickerFunction picker;
    return picker;
}

bool pickWithToolkit(Window* owner, gdi::ColorRef& color) {
    WindowImpl* impl = owner ? liveImpl(*owner) : nullptr;
    // The toolkit's own dialog looks and behaves the same on every desktop, and tests can drive it.
    QColorDialog dialog(impl ? impl->frame->window() : nullptr);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(toQColor(color));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color = toColorRef(dialog.currentColor());
    return true;
}

}  // namespace

bool chooseColor(Window* owner, gdi::ColorRef& color) {
    if (const ColorPickerFunction& picker = replacement())
        return picker(owner, color);
    return pickWithToolkit(owner, color);
}

void setColorPicker(ColorPickerFunction picker) { replacement() = std::move(picker); }

}  // namespace velmora::ui
