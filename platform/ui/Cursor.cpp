#include "Cursor.h"

#include "qt/GuiApplication.h"
#include "qt/InputRouter.h"
#include "qt/QtConvert.h"

#include <QCursor>
#include <QPixmap>
#include <QPointer>

#include <map>

namespace velmora::ui {

namespace {

const Cursor*& currentCursor() {
    static const Cursor* cursor = loadSystemCursor(IDC_ARROW);
    return cursor;
}

QCursor toQCursor(const Cursor* cursor) {
    if (cursor == nullptr)
        return QCursor(Qt::BlankCursor);
    switch (cursor->systemId()) {
    case IDC_ARROW: return QCursor(Qt::ArrowCursor);
    case IDC_WAIT: return QCursor(Qt::WaitCursor);
    case IDC_HAND: return QCursor(Qt::PointingHandCursor);
    default: break;
    }
    static std::map<const Cursor*, QCursor> made;
    auto found = made.find(cursor);
    if (found == made.end())
        found = made.emplace(cursor, QCursor(QPixmap::fromImage(toQImage(cursor->image())), cursor->hotSpot().x,
                                             cursor->hotSpot().y))
                    .first;
    return found->second;
}

// What each widget shows now, so that the same cursor is not handed to the display on every move.
void show(QWidget& widget, const Cursor* cursor) {
    static std::map<const QWidget*, std::pair<QPointer<QWidget>, const Cursor*>> shown;
    auto& entry = shown[&widget];
    if (entry.first == &widget && entry.second == cursor)
        return;
    entry = {&widget, cursor};
    widget.setCursor(toQCursor(cursor));
}

}  // namespace

const Cursor* loadSystemCursor(int id) {
    static const Cursor arrow(IDC_ARROW);
    static const Cursor wait(IDC_WAIT);
    static const Cursor hand(IDC_HAND);
    switch (id) {
    case IDC_ARROW: return &arrow;
    case IDC_WAIT: return &wait;
    case IDC_HAND: return &hand;
    default: return nullptr;
    }
}

const Cursor* setCursor(const Cursor* cursor) {
    const Cursor* previous = currentCursor();
    currentCursor() = cursor;
    if (haveGuiApplication())
        if (QWidget* widget = InputRouter::instance()->pointerWidget())
            show(*widget, cursor);
    return previous;
}

const Cursor* getCursor() { return currentCursor(); }

Point getCursorPos() {
    if (!haveGuiApplication())
        return {};
    // Headless there is no pointer but the one the input events describe.
    if (isHeadless())
        return toPoint(InputRouter::instance()->lastPointerPosition());
    return toPoint(QCursor::pos());
}

}  // namespace velmora::ui
