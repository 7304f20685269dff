#pragma once

#include "platform/ui/Dialog.h"

namespace velmora {

// The box with the emblem, the title, the credits and the version: the splash before each run and
// the host's About box. A left click anywhere on it closes it; keys cannot (the application object
// takes them all).
class AboutDialog : public ui::Dialog {
public:
    explicit AboutDialog(ui::Window* parent = nullptr);

    VELMORA_DECLARE_MESSAGE_MAP()

private:
    void onLButtonDown(unsigned flags, ui::Point point);
};

}  // namespace velmora
