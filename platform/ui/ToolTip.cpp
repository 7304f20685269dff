#include "ToolTip.h"

#include "Application.h"
#include "ControlMessages.h"
#include "Styles.h"
#include "SystemMetrics.h"
#include "qt/QtConvert.h"
#include "qt/WindowImpl.h"

#include <QTimer>
#include <QToolTip>

#include <vector>

namespace velmora::ui {

namespace {

// How long the pointer rests in a tool before its tip shows.
constexpr int kInitialDelay = 500;

struct ToolTipData : KindData {
    std::vector<ToolInfo> tools;
    gdi::ColorRef background = getSysColor(COLOR_INFOBK);
    gdi::ColorRef text = getSysColor(COLOR_INFOTEXT);
    bool active = true;
    int current = -1;
    bool shown = false;
    Point pointer;
    QTimer* wait = nullptr;
};

ToolTipData& dataOf(WindowImpl& impl) { return static_cast<ToolTipData&>(*impl.kindData); }

bool toolContains(const ToolInfo& tool, const Message& message) {
    if (tool.window != message.window)
        return false;
    const Point point = pointFromLParam(message.lParam);
    return tool.rect.contains(point.x, point.y);
}

void hideTip(ToolTipData& data) {
    data.wait->stop();
    if (data.shown)
        QToolTip::hideText();
    data.shown = false;
}

void showTip(ToolTipData& data) {
    if (data.current < 0 || static_cast<std::size_t>(data.current) >= data.tools.size())
        return;
    const ToolInfo& tool = data.tools[static_cast<std::size_t>(data.current)];
    WindowImpl* toolImpl = tool.window ? liveImpl(*tool.window) : nullptr;
    if (toolImpl == nullptr || tool.text.empty())
        return;
    QPalette palette = systemPalette();
    palette.setColor(QPalette::ToolTipBase, toQColor(data.background));
    palette.setColor(QPalette::ToolTipText, toQColor(data.text));
    QToolTip::setPalette(palette);
    QToolTip::showText(toQPoint(data.pointer), toQString(tool.text), toolImpl->client, toQRect(tool.rect));
    data.shown = true;
}

void relay(ToolTipData& data, const Message& message) {
    if (!data.active)
        return;
    if (message.message == WM_MOUSEMOVE) {
        data.pointer = message.point;
        int found = -1;
        for (std::size_t i = 0; i < data.tools.size() && found < 0; ++i)
            if (toolContains(data.tools[i], message))
                found = static_cast<int>(i);
        if (found != data.current) {
            hideTip(data);
            data.current = found;
            if (found >= 0)
                data.wait->start(kInitialDelay);
        }
    } else if (message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN ||
               message.message == WM_LBUTTONUP || message.message == WM_RBUTTONUP) {
        hideTip(data);
    }
}

}  // namespace

bool toolTipProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result) {
    ToolTipData& data = dataOf(impl);
    result = 0;
    switch (message) {
    case TTM_ADDTOOL:
        if (const auto* tool = reinterpret_cast<const ToolInfo*>(lParam)) {
            data.tools.push_back(*tool);
            result = 1;
        }
        return true;
    case TTM_UPDATETIPTEXT:
        if (const auto* update = reinterpret_cast<const ToolInfo*>(lParam))
            for (ToolInfo& tool : data.tools)
                if (tool.window == update->window && tool.id == update->id)
                    tool.text = update->text;
        return true;
    case TTM_RELAYEVENT:
        if (const auto* relayed = reinterpret_cast<const Message*>(lParam))
            relay(data, *relayed);
        return true;
    case TTM_ACTIVATE:
        data.active = wParam != 0;
        if (!data.active)
            hideTip(data);
        return true;
    case TTM_SETTIPBKCOLOR: data.background = static_cast<gdi::ColorRef>(wParam); return true;
    case TTM_SETTIPTEXTCOLOR: data.text = static_cast<gdi::ColorRef>(wParam); return true;
    case TTM_GETTIPBKCOLOR: result = static_cast<LResult>(data.background); return true;
    case TTM_GETTIPTEXTCOLOR: result = static_cast<LResult>(data.text); return true;
    case WM_DESTROY: hideTip(data); return false;
    default: return false;
    }
}

bool ToolTip::create(Window* parent, std::uint32_t style) {
    if (exists() || !ensureGuiApplication())
        return false;
    QWidget* host = childHost(parent);
    if (host == nullptr)
        return false;
    // The tip itself is the toolkit's tooltip; this widget only gives the control its window.
    auto* widget = new QWidget(host);
    widget->hide();
    WindowImpl& impl = attachWindow(*this, WindowKind::ToolTip, widget, widget, parent, 0, style | WS_POPUP, 0);
    auto data = std::make_unique<ToolTipData>();
    data->wait = new QTimer(widget);
    data->wait->setSingleShot(true);
    QObject::connect(data->wait, &QTimer::timeout, widget, [widget] {
        Window* window = windowOfWidget(widget);
        if (WindowImpl* live = window ? liveImpl(*window) : nullptr)
            showTip(dataOf(*live));
    });
    impl.kindData = std::move(data);
    return true;
}

bool ToolTip::addTool(Window* window, std::string_view text, const Rect& rect, std::uintptr_t id) {
    const ToolInfo tool{window, id, rect, std::string(text)};
    return sendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LParam>(&tool)) != 0;
}

void ToolTip::updateTipText(std::string_view text, Window* window, std::uintptr_t id) {
    const ToolInfo tool{window, id, {}, std::string(text)};
    sendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LParam>(&tool));
}

void ToolTip::relayEvent(const Message& message) { sendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LParam>(&message)); }

void ToolTip::setTipBkColor(gdi::ColorRef color) { sendMessage(TTM_SETTIPBKCOLOR, color); }

void ToolTip::setTipTextColor(gdi::ColorRef color) { sendMessage(TTM_SETTIPTEXTCOLOR, color); }

}  // namespace velmora::ui
