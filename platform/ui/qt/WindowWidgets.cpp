#include "WindowWidgets.h"

#include "QtConvert.h"
#include "WindowImpl.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace velmora::ui {

namespace {

void drawEdge(QPainter& painter, QRect rect, int topLeft, int bottomRight) {
    const QColor first = toQColor(getSysColor(topLeft));
    const QColor second = toQColor(getSysColor(bottomRight));
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), first);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), first);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), second);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), second);
}

}  // namespace

FrameWidget::FrameWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void FrameWidget::paintEvent(QPaintEvent*) {
    Window* window = windowOfWidget(this);
    WindowImpl* impl = window ? liveImpl(*window) : nullptr;
    if (impl == nullptr)
        return;
    QPainter painter(this);
    QRect rect = this->rect();
    if ((impl->style & WS_CAPTION) == WS_BORDER) {
        drawEdge(painter, rect, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        rect.adjust(1, 1, -1, -1);
    }
    if (impl->exStyle & WS_EX_CLIENTEDGE) {
        drawEdge(painter, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        rect.adjust(1, 1, -1, -1);
        drawEdge(painter, rect, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
        rect.adjust(1, 1, -1, -1);
    }
    if (impl->exStyle & WS_EX_STATICEDGE)
        drawEdge(painter, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    if (impl->bars[SB_HORZ].visible && impl->bars[SB_VERT].visible && impl->client) {
        const QRect client = impl->client->geometry();
        const int thickness = getSystemMetrics(SM_CXVSCROLL);
        painter.fillRect(QRect(client.right() + 1, client.bottom() + 1, thickness, thickness),
                         toQColor(getSysColor(COLOR_BTNFACE)));
    }
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Window* window = windowOfWidget(this))
        if (WindowImpl* impl = liveImpl(*window))
            syncGeometry(*impl);
}

void FrameWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (Window* window = windowOfWidget(this))
        if (WindowImpl* impl = liveImpl(*window))
            syncGeometry(*impl);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The window manager's close request goes through the window's own close handling.
    event->ignore();
    if (Window* window = windowOfWidget(this))
        window->sendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void FrameWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        if (Window* window = windowOfWidget(this))
            if (WindowImpl* impl = liveImpl(*window))
                syncGeometry(*impl);
}

ClientWidget::ClientWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    if (Window* window = windowOfWidget(this))
        if (WindowImpl* impl = liveImpl(*window))
            paintThroughBuffer(*impl, *this, event->region());
}

}  // namespace velmora::ui
