#pragma once

// Private to platform/ui: the widgets of a window of our own. Includes Qt.

#include <QWidget>

namespace velmora::ui {

// The window rectangle: draws the edges outside the client area and holds the window's scroll bars.
class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, Qt::WindowFlags flags);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The client area, painted through the window's own device context.
class ClientWidget : public QWidget {
public:
    explicit ClientWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::ui
