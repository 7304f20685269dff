#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace velmora::gimp {

// Makes every top-level window of the filter transient for GIMP's image window (an X window id),
// so that the window manager keeps it above that window, and centres those that fit inside it on
// it. Installed on the application while the filter runs.
class DialogOwner : public QObject {
public:
    explicit DialogOwner(unsigned long imageWindow);
    ~DialogOwner() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnOwner(QWidget& window) const;

    QPointer<QWindow> m_owner;
    // On the screen.
    QRect m_ownerRect;
};

}  // namespace velmora::gimp
