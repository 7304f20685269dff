#include "Dialog.h"

#include "Application.h"
#include "Button.h"
#include "ComboBox.h"
#include "ControlMessages.h"
#include "DialogUnits.h"
#include "Inspection.h"
#include "Font.h"
#include "Resources.h"
#include "ScrollBar.h"
#include "Static.h"
#include "Styles.h"
#include "qt/ControlWidgets.h"
#include "qt/GuiApplication.h"
#include "qt/QtConvert.h"
#include "qt/WindowWidgets.h"

#include <QEventLoop>

namespace velmora::ui {

namespace {

struct DialogData : KindData {
    Font font;
    // The objects of the template's controls; a control taken over by subclassDlgItem leaves its
    // object here without a window.
    std::vector<std::unique_ptr<Window>> controls;
    QEventLoop* loop = nullptr;
};

DialogData* dataOf(const Window& dialog) {
    WindowImpl* impl = liveImpl(dialog);
    return impl && impl->kind == WindowKind::Dialog ? static_cast<DialogData*>(impl->kindData.get()) : nullptr;
}

std::unique_ptr<Window> makeControlObject(ControlClass controlClass) {
    switch (controlClass) {
    case ControlClass::Button: return std::make_unique<Button>();
    case ControlClass::Static: return std::make_unique<Static>();
    case ControlClass::ComboBox: return std::make_unique<ComboBox>();
    case ControlClass::ScrollBar: return std::make_unique<ScrollBar>();
    }
    return std::make_unique<Static>();
}

Rect itemRect(const DialogItem& item) {
    const std::int32_t x = dialogUnitsToPixelsX(item.x);
    const std::int32_t y = dialogUnitsToPixelsY(item.y);
    return {x, y, x + dialogUnitsToPixelsX(item.cx), y + dialogUnitsToPixelsY(item.cy)};
}

void createItem(Window& dialog, DialogData& data, const DialogItem& item) {
    std::unique_ptr<Window> control = makeControlObject(item.controlClass);
    if (!createControlWindow(*control, item.controlClass, item.text, item.style | WS_CHILD, item.exStyle,
                             itemRect(item), &dialog, item.id))
        return;
    const std::uint32_t type = item.style & SS_TYPEMASK;
    if (item.controlClass == ControlClass::Static && item.resourceId != 0) {
        if (type == SS_BITMAP)
            control->sendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LParam>(loadBitmap(item.resourceId)));
        else if (type == SS_ICON)
            control->sendMessage(STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LParam>(loadIcon(item.resourceId)));
    }
    data.controls.push_back(std::move(control));
}

// Where the dialog's window goes: centred, or at the template's place relative to its owner.
QPoint dialogPlace(const DialogTemplate& dialogTemplate, Window* owner, QSize size) {
    if (dialogTemplate.style & DS_CENTER) {
        const QRect area = owner && owner->exists() ? toQRect(owner->getWindowRect()) : workArea();
        return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    }
    Point origin{dialogUnitsToPixelsX(dialogTemplate.x), dialogUnitsToPixelsY(dialogTemplate.y)};
    if (owner && owner->exists())
        owner->clientToScreen(origin);
    return toQPoint(origin);
}

}  // namespace

Dialog::Dialog(int templateId, Window* parent) : m_templateId(templateId), m_parentWindow(parent) {}

Dialog::Dialog(const DialogTemplate& dialogTemplate, Window* parent)
    : m_template(&dialogTemplate), m_parentWindow(parent) {}

Dialog::~Dialog() { destroyWindow(); }

VELMORA_MESSAGE_MAP(Dialog, Window, bnClicked<IDOK, &Dialog::commandOK>(),
                    bnClicked<IDCANCEL, &Dialog::commandCancel>())

struct DialogRun {
    static bool make(Dialog& dialog) {
        const DialogTemplate* dialogTemplate =
            dialog.m_template ? dialog.m_template : findDialogTemplate(dialog.m_templateId);
        if (dialogTemplate == nullptr || dialog.exists() || !ensureGuiApplication())
            return false;
        const std::uint32_t style = (dialogTemplate->style & ~WS_CHILD) | WS_POPUP;
        QWidget* owner = childHost(dialog.m_parentWindow);
        auto* frame = new FrameWidget(owner ? owner->window() : nullptr, topLevelFlags(style));
        auto* client = new ClientWidget(frame);
        WindowImpl& impl =
            attachWindow(dialog, WindowKind::Dialog, frame, client, dialog.m_parentWindow, dialog.m_templateId,
                         style & ~(WS_VISIBLE | WS_DISABLED), dialogTemplate->exStyle);
        auto data = std::make_unique<DialogData>();
        LogFont font;
        font.height = -dialogFontPixelSize(dialogTemplate->pointSize);
        font.faceName = dialogTemplate->fontName;
        data->font.createFontIndirect(font);
        impl.font = &data->font;
        DialogData& dialogData = *data;
        impl.kindData = std::move(data);
        impl.text = dialogTemplate->caption;
        // Automation tells a dialog of ours, and whether it is ending, by this.
        dialog.publish(kDialogEndingProperty, false);
        frame->setPalette(systemPalette());
        frame->setFont(toQFont(impl.font));
        frame->setWindowTitle(toQString(impl.text));
        impl.nonClient = requestFrameExtents(*frame);

        const int edge = edgeThickness(impl);
        const QSize size(dialogUnitsToPixelsX(dialogTemplate->cx) + 2 * edge,
                         dialogUnitsToPixelsY(dialogTemplate->cy) + 2 * edge);
        const QSize window = windowFromClientRect(impl, QRect(QPoint(), size)).size();
        placeTopLevel(impl, QRect(dialogPlace(*dialogTemplate, dialog.m_parentWindow, window), window));
        syncGeometry(impl);
        for (const DialogItem& item : dialogTemplate->items)
            if (dialog.exists())
                createItem(dialog, dialogData, item);
        return dialog.exists();
    }

    // WM_INITDIALOG; a true answer puts the focus on the first control that takes it.
    static void initialise(Dialog& dialog) {
        if (dialog.sendMessage(WM_INITDIALOG) == 0 || !dialog.exists())
            return;
        std::vector<Window*> controls = dialog.children();
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if (((*it)->getStyle() & WS_TABSTOP) && (*it)->isWindowEnabled() && ((*it)->getStyle() & WS_VISIBLE)) {
                (*it)->setFocus();
                return;
            }
    }
};

int Dialog::doModal() {
    if (!DialogRun::make(*this))
        return -1;
    m_running = true;
    m_ending = false;
    m_result = -1;
    QEventLoop loop;
    dataOf(*this)->loop = &loop;
    liveImpl(*this)->frame->setWindowModality(Qt::ApplicationModal);
    DialogRun::initialise(*this);
    if (!m_ending && exists()) {
        showWindow(SW_SHOW);
        loop.exec(QEventLoop::DialogExec);
    }
    m_running = false;
    if (DialogData* data = dataOf(*this))
        data->loop = nullptr;
    destroyWindow();
    return m_result;
}

bool Dialog::create(Window* parent) {
    if (parent != nullptr)
        m_parentWindow = parent;
    const DialogTemplate* dialogTemplate = m_template ? m_template : findDialogTemplate(m_templateId);
    if (dialogTemplate == nullptr || !DialogRun::make(*this))
        return false;
    m_ending = false;
    DialogRun::initialise(*this);
    if (exists() && (dialogTemplate->style & WS_VISIBLE))
        showWindow(SW_SHOW);
    return exists();
}

void Dialog::endDialog(int result) {
    m_result = result;
    m_ending = true;
    publish(kDialogEndingProperty, true);
    DialogData* data = dataOf(*this);
    if (data != nullptr && data->loop != nullptr)
        data->loop->exit();
    else if (!m_running)
        showWindow(SW_HIDE);
}

bool Dialog::isModalRunning() const { return m_running && !m_ending; }

bool Dialog::updateData(bool saveAndValidate) {
    if (!exists())
        return false;
    DataExchange exchange(*this, saveAndValidate);
    doDataExchange(exchange);
    return true;
}

void Dialog::mapDialogRect(Rect& rect) const { rect = ui::mapDialogRect(rect); }

void Dialog::enableToolTips(bool enable) {
    if (WindowImpl* impl = liveImpl(*this))
        impl->toolTipsEnabled = enable;
}

bool Dialog::onInitDialog() {
    updateData(false);
    return true;
}

void Dialog::onOK() {
    if (!updateData(true))
        return;
    endDialog(IDOK);
}

void Dialog::onCancel() { endDialog(IDCANCEL); }

void Dialog::commandOK() { onOK(); }
void Dialog::commandCancel() { onCancel(); }

bool dialogProcedure(WindowImpl& impl, unsigned message, WParam, LParam, LResult& result) {
    auto& dialog = static_cast<Dialog&>(*impl.owner);
    switch (message) {
    case WM_INITDIALOG: result = dialog.onInitDialog() ? 1 : 0; return true;
    case WM_CLOSE:
        // Closing a dialog is cancelling it.
        dialog.sendMessage(WM_COMMAND, makeWParam(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LParam>(dialog.getDlgItem(IDCANCEL)));
        result = 0;
        return true;
    case WM_DESTROY:
        if (auto* data = static_cast<DialogData*>(impl.kindData.get()); data && data->loop)
            data->loop->exit();
        return false;
    default: return false;
    }
}

}  // namespace velmora::ui
