#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace velmora::gimp {

// Makes every top-level window of the filter transient for GIMP's image window (an X window id),
// so that the window manager keeps it above that window and places it over it. Installed on the
// application while the filter runs.
class DialogOwner : public QObject {
public:
    explicit DialogOwner(unsigned long imageWindow);
    ~DialogOwner() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> m_owner;
};

}  // namespace velmora::gimp
