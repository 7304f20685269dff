#include "ControlWidgets.h"

#include "QtConvert.h"
#include "ScrollBarLink.h"
#include "ScrollBarWidget.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSizeGrip>

#include <algorithm>

namespace velmora::ui {

namespace {

// The height of a combo box's own part: the dialog font's line and its frame.
constexpr int kComboBoxHeight = 21;
constexpr int kComboBoxItemHeight = 15;

struct ComboData : KindData {
    int listHeight = 0;
};

bool isGroupBox(const WindowImpl& impl) {
    return impl.kind == WindowKind::Button && (impl.style & BS_TYPEMASK) == BS_GROUPBOX;
}

Qt::Alignment staticAlignment(std::uint32_t style) {
    const std::uint32_t type = style & SS_TYPEMASK;
    Qt::Alignment alignment = (style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    if (type == SS_BITMAP || type == SS_ICON)
        return (style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
    if (type == SS_CENTER)
        return alignment | Qt::AlignHCenter;
    if (type == SS_RIGHT)
        return alignment | Qt::AlignRight;
    return alignment | Qt::AlignLeft;
}

// The templates place check boxes for the classic platform, whose text starts 16 pixels from the
// control's left edge (a 13-pixel box and a 3-pixel gap); the toolkit's wider gap clips texts
// that fit there.
class TemplateCheckBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return 13;
        if (metric == PM_CheckBoxLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* templateCheckBoxStyle() {
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = new TemplateCheckBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// A group box as the templates expect it: an etched frame whose top line runs through the middle
// of the caption. The toolkit's puts the frame below the caption, where it crosses the first
// control of a low box.
class TemplateGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect frame = rect().adjusted(0, top, -1, -1);
        painter.setPen(toQColor(getSysColor(COLOR_BTNSHADOW)));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(toQColor(getSysColor(COLOR_BTNHIGHLIGHT)));
        painter.drawRect(frame.adjusted(1, 1, 0, 0));
        if (title().isEmpty())
            return;
        const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

QWidget* makeButton(std::uint32_t style, QWidget* parent) {
    const std::uint32_t type = style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) {
        // A group box is only a frame: the pointer reaches the controls it overlaps and the window
        // behind it.
        auto* box = new TemplateGroupBox(parent);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    QAbstractButton* button = nullptr;
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) {
        button = new QCheckBox(parent);
        button->setStyle(templateCheckBoxStyle());
    } else {
        auto* push = new QPushButton(parent);
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        push->setFlat((style & BS_FLAT) != 0);
        button = push;
    }
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoFillBackground(true);
    // Only the user's click notifies; a check set by code emits no click.
    QObject::connect(button, &QAbstractButton::clicked, button, [button, type] {
        Window* window = windowOfWidget(button);
        if (window == nullptr)
            return;
        if (type == BS_CHECKBOX) {
            const QSignalBlocker blocker(button);
            button->setChecked(!button->isChecked());
        }
        notifyParent(*window, BN_CLICKED);
    });
    return button;
}

QWidget* makeStatic(std::uint32_t style, std::uint32_t exStyle, QWidget* parent) {
    const std::uint32_t type = style & SS_TYPEMASK;
    QFrame* frame = nullptr;
    if (type == SS_GRAYFRAME) {
        frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, toQColor(getSysColor(COLOR_BTNSHADOW)));
        frame->setPalette(palette);
    } else {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(staticAlignment(style));
        label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
        frame = label;
    }
    if ((exStyle & WS_EX_STATICEDGE) || (style & SS_SUNKEN)) {
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setLineWidth(1);
    }
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QWidget* makeComboBox(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setFocusPolicy(Qt::StrongFocus);
    // `activated` is the user's choice only; selections made by code stay silent.
    QObject::connect(combo, &QComboBox::activated, combo, [combo] {
        if (Window* window = windowOfWidget(combo))
            notifyParent(*window, CBN_SELCHANGE);
    });
    return combo;
}

QWidget* makeScrollBar(std::uint32_t style, QWidget* parent) {
    if (style & SBS_SIZEGRIP) {
        // The style draws only the ridges; the dialog's erase leaves the grip's rectangle out.
        auto* grip = new QSizeGrip(parent);
        grip->setAutoFillBackground(true);
        grip->setBackgroundRole(QPalette::Button);
        return grip;
    }
    const bool vertical = (style & SBS_VERT) != 0;
    auto* bar = new ScrollBarWidget(vertical ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setFocusPolicy(Qt::NoFocus);
    const auto state = [bar]() -> ScrollBarState* {
        Window* window = windowOfWidget(bar);
        WindowImpl* impl = window ? liveImpl(*window) : nullptr;
        return impl ? &impl->bars[SB_HORZ] : nullptr;
    };
    reportScrollActions(*bar, state, [bar, vertical](unsigned code, int position) {
        Window* window = windowOfWidget(bar);
        Window* parentWindow = window ? window->getParent() : nullptr;
        if (parentWindow != nullptr)
            parentWindow->sendMessage(vertical ? WM_VSCROLL : WM_HSCROLL,
                                      makeWParam(code, static_cast<std::uint32_t>(position)),
                                      reinterpret_cast<LParam>(window));
    });
    return bar;
}

WindowKind kindOf(ControlClass controlClass, std::uint32_t style) {
    switch (controlClass) {
    case ControlClass::Button: return WindowKind::Button;
    case ControlClass::Static: return WindowKind::Static;
    case ControlClass::ComboBox: return WindowKind::ComboBox;
    case ControlClass::ScrollBar: return (style & SBS_SIZEGRIP) ? WindowKind::SizeGrip : WindowKind::ScrollBar;
    }
    return WindowKind::Static;
}

}  // namespace

bool createControlWindow(Window& control, ControlClass controlClass, std::string_view text, std::uint32_t style,
                         std::uint32_t exStyle, const Rect& rect, Window* parent, int id) {
    if (control.exists() || !ensureGuiApplication())
        return false;
    QWidget* host = childHost(parent);
    if (host == nullptr)
        return false;
    QWidget* widget = nullptr;
    switch (controlClass) {
    case ControlClass::Button: widget = makeButton(style, host); break;
    case ControlClass::Static: widget = makeStatic(style, exStyle, host); break;
    case ControlClass::ComboBox: widget = makeComboBox(host); break;
    case ControlClass::ScrollBar: widget = makeScrollBar(style, host); break;
    }
    widget->hide();
    WindowImpl& impl = attachWindow(control, kindOf(controlClass, style), widget, widget, parent, id,
                                    (style | WS_CHILD) & ~(WS_VISIBLE | WS_DISABLED), exStyle);
    if (impl.kind == WindowKind::ComboBox)
        impl.kindData = std::make_unique<ComboData>();
    impl.text = std::string(text);
    impl.font = parent->getFont();
    applyFontToWidget(impl);
    applyTextToWidget(impl);
    control.setWindowPos(ZOrder::Keep, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    if (style & WS_DISABLED)
        control.enableWindow(false);
    if (style & WS_VISIBLE)
        control.showWindow(SW_SHOWNOACTIVATE);
    return control.exists();
}

void applyTextToWidget(WindowImpl& impl) {
    const QString text = toQString(impl.text);
    QWidget* widget = impl.frame;
    if (widget->isWindow()) {
        widget->setWindowTitle(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // An icon button shows its icon alone once it has one.
        const bool iconOnly = (impl.style & BS_ICON) && !button->icon().isNull();
        button->setText(iconOnly ? QString() : text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->pixmap().isNull())
            label->setText(text);
    }
}

void applyFontToWidget(WindowImpl& impl) {
    if (impl.font != nullptr && !impl.frame->isWindow())
        impl.frame->setFont(toQFont(impl.font));
}

void applyControlColors(WindowImpl& impl) {
    Window& control = *impl.owner;
    Window* parent = control.getParent();
    if (parent == nullptr || impl.kind == WindowKind::ComboBox || impl.kind == WindowKind::ScrollBar ||
        impl.kind == WindowKind::SizeGrip)
        return;
    const bool pushButton = qobject_cast<QPushButton*>(impl.frame.data()) != nullptr;
    ControlColors colors;
    colors.selectFont(impl.font);
    colors.setTextColor(getSysColor(COLOR_WINDOWTEXT));
    const auto* brush = reinterpret_cast<const gdi::Brush*>(
        parent->sendMessage(pushButton ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, reinterpret_cast<WParam>(&colors),
                            reinterpret_cast<LParam>(&control)));
    if (liveImpl(control) != &impl)
        return;
    QWidget* widget = impl.frame;
    QPalette palette = widget->palette();
    // A disabled control keeps the grey text of the system palette.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(colors.textColor()));
        palette.setColor(group, QPalette::ButtonText, toQColor(colors.textColor()));
    }
    const bool fill =
        brush != nullptr && brush != nullBrush() && !isGroupBox(impl) && qobject_cast<QLabel*>(widget) != nullptr;
    if (fill)
        palette.setColor(QPalette::Window, toQColor(brush->color));
    // Only real changes: setting the same again would ask for another paint.
    if (palette != widget->palette())
        widget->setPalette(palette);
    if (qobject_cast<QLabel*>(widget) != nullptr && widget->autoFillBackground() != fill)
        widget->setAutoFillBackground(fill);
    const QFont font = toQFont(colors.font() ? colors.font() : impl.font);
    if (font != widget->font())
        widget->setFont(font);
}

int controlHeightFor(WindowImpl& impl, int requested) {
    if (impl.kind != WindowKind::ComboBox)
        return requested;
    auto* data = static_cast<ComboData*>(impl.kindData.get());
    data->listHeight = requested;
    if (auto* combo = qobject_cast<QComboBox*>(impl.frame.data()))
        combo->setMaxVisibleItems(std::max(1, (requested - kComboBoxHeight) / kComboBoxItemHeight));
    return kComboBoxHeight;
}

bool isMouseTransparent(const WindowImpl& impl) {
    return (impl.kind == WindowKind::Static && (impl.style & SS_NOTIFY) == 0) || isGroupBox(impl);
}

bool capturesWhilePressed(const WindowImpl& impl) {
    return (impl.kind == WindowKind::Button && !isGroupBox(impl)) || impl.kind == WindowKind::ScrollBar ||
           impl.kind == WindowKind::SizeGrip;
}

void notifyParent(Window& control, unsigned code) {
    if (Window* parent = control.getParent())
        parent->sendMessage(WM_COMMAND, makeWParam(static_cast<std::uint32_t>(control.getDlgCtrlID()), code),
                            reinterpret_cast<LParam>(&control));
}

}  // namespace velmora::ui
