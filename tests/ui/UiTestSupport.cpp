#include "UiTestSupport.h"

#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

namespace velmora::ui::test {

namespace {

// Headless, with a private runtime folder; no toolkit object is made here, so that tests can check
// that none exists before the layer needs one.
class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmora-ui-XXXXXX"));
        QFile::setPermissions(m_runtime->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { m_runtime.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace

void startGui() {
    ASSERT_TRUE(ensureGuiApplication());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
}

bool runUntil(const std::function<bool()>& condition, int boundMs) {
    QDeadlineTimer bound(boundMs);
    while (!condition()) {
        if (bound.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

void settle() {
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

QWidget* topLevelWidget(const Window& window) {
    const Window* top = window.getTopLevel();
    if (top == nullptr)
        return nullptr;
    // Windows carry their id as their object name; tests give each top-level window its own.
    const QString name = QString::number(top->getDlgCtrlID());
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!widget->isHidden() && widget->objectName() == name)
            return widget;
    return nullptr;
}

QWindow* toolkitWindow(const Window& window) {
    QWidget* widget = topLevelWidget(window);
    return widget ? widget->windowHandle() : nullptr;
}

QPoint windowPoint(const Window& window, Point client) {
    window.clientToScreen(client);
    QWidget* top = topLevelWidget(window);
    return top ? top->mapFromGlobal(QPoint(client.x, client.y)) : QPoint();
}

void sendWheel(QWindow* window, QPoint point, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
    ASSERT_NE(window, nullptr);
    const QPointF local(point);
    QWheelEvent event(local, QPointF(window->mapToGlobal(point)), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

QWidget* controlWidget(const Window& dialog, int id) {
    QWidget* top = topLevelWidget(dialog);
    return top ? top->findChild<QWidget*>(QString::number(id)) : nullptr;
}

}  // namespace velmora::ui::test
