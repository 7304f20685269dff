#include "bench/dialog/DialogDriver.h"

#include "automation/ModalOpening.h"
#include "automation/SessionPlayer.h"
#include "automation/ToolkitInput.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

namespace {

// Only keeps a broken build from hanging; no figure depends on it.
constexpr int kBoundMilliseconds = 60000;

QWidget& dialogWidget(const ExtractDialog& dialog) {
    QWidget* widget = ui::toolkitWidget(dialog);
    if (widget == nullptr)
        fail("the dialog has no window");
    return *widget->window();
}

QPoint toolkitPoint(const ExtractDialog& dialog, const ui::Window& window, ui::Point client) {
    window.clientToScreen(client);
    return dialogWidget(dialog).mapFromGlobal(QPoint(client.x, client.y));
}

const ui::Window& controlOf(const ExtractDialog& dialog, int id) {
    const ui::Window* control = dialog.getDlgItem(id);
    if (control == nullptr)
        fail("no control " + std::to_string(id));
    return *control;
}

ui::Point centreOf(const ui::Window& control) {
    const ui::Rect rect = control.getClientRect();
    return {rect.right / 2, rect.bottom / 2};
}

void deliverUntil(const std::function<bool()>& done) {
    const QDeadlineTimer bound(kBoundMilliseconds);
    while (!done()) {
        if (bound.hasExpired())
            fail("the dialog did not come back within 60 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
    }
}

}  // namespace

void fail(const std::string& problem) {
    std::fprintf(stderr, "dialog-bench: %s\n", problem.c_str());
    std::exit(EXIT_FAILURE);
}

void runInDialog(ProbeApp& app, ColorImage& image, const std::function<void(ExtractDialog&)>& during) {
    ExtractDialog& dialog = app.dialog();
    automation::whenModalOpen([&] { return dialog.isModalRunning(); },
                              [&] {
                                  during(dialog);
                                  if (dialog.isModalRunning())
                                      dialog.endDialog(ui::IDCANCEL);
                              });
    app.runExtraction(image);
}

DialogDriver::DialogDriver(ProbeApp& app) : m_app(app), m_dialog(app.dialog()) {}

void DialogDriver::play(const std::string& script) {
    automation::SessionPlayer player(m_dialog);
    if (std::string problem; !player.play(script, problem))
        fail("script line " + problem);
}

void DialogDriver::hoverView(ui::Point client) {
    QWindow& window = *dialogWidget(m_dialog).windowHandle();
    automation::postMouseEvent(window, QEvent::MouseMove, toolkitPoint(m_dialog, m_dialog.view(), client), Qt::NoButton,
                               Qt::NoButton, {});
    automation::deliverQueued();
}

void DialogDriver::hoverControl(int id) {
    const ui::Window& control = controlOf(m_dialog, id);
    QWindow& window = *dialogWidget(m_dialog).windowHandle();
    automation::postMouseEvent(window, QEvent::MouseMove, toolkitPoint(m_dialog, control, centreOf(control)),
                               Qt::NoButton, Qt::NoButton, {});
    automation::deliverQueued();
}

void DialogDriver::strokeView(const std::vector<ui::Point>& clients) {
    if (clients.empty())
        return;
    QWindow& window = *dialogWidget(m_dialog).windowHandle();
    const auto point = [&](ui::Point client) { return toolkitPoint(m_dialog, m_dialog.view(), client); };
    automation::postMouseEvent(window, QEvent::MouseButtonPress, point(clients.front()), Qt::LeftButton, Qt::LeftButton,
                               {});
    for (std::size_t i = 1; i < clients.size(); ++i)
        automation::postMouseEvent(window, QEvent::MouseMove, point(clients[i]), Qt::NoButton, Qt::LeftButton, {});
    automation::postMouseEvent(window, QEvent::MouseButtonRelease, point(clients.back()), Qt::LeftButton, Qt::NoButton,
                               {});
    automation::deliverQueued();
}

void DialogDriver::postButton(const ui::Window& target, ui::Point client) {
    QWindow& window = *dialogWidget(m_dialog).windowHandle();
    const QPoint point = toolkitPoint(m_dialog, target, client);
    automation::postMouseEvent(window, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, {});
    automation::postMouseEvent(window, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, {});
    m_app.postMarkerLater();
}

void DialogDriver::postViewClick(ui::Point client) { postButton(m_dialog.view(), client); }

void DialogDriver::postControlClick(int id) {
    const ui::Window& control = controlOf(m_dialog, id);
    postButton(control, centreOf(control));
}

void DialogDriver::deliverUntilMarker() {
    deliverUntil([this] { return m_app.markerSeen(); });
}

void DialogDriver::deliverUntilTick() {
    deliverUntil([this] { return std::any_of(m_app.seen().begin(), m_app.seen().end(), isGenerationTick); });
}

bool DialogDriver::viewPointOf(double x, double y, ui::Point& client) const {
    const ImageView& view = m_dialog.view();
    client = view.imageToWindow(x + 0.5, y + 0.5);
    if (view.isOutsideView(client.x, client.y))
        return false;
    const ImageView::ImagePoint shown = view.windowToImage(client);
    return shown.insideX && shown.insideY;
}

}  // namespace velmora::bench
