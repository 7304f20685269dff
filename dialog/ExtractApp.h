#pragma once

#include "dialog/ExtractDialog.h"
#include "image/ColorImage.h"
#include "platform/ui/Application.h"

namespace velmora {

// The application object of the extraction filter: it owns the one editing dialog that every run
// reuses, and hands every key message of its modal loops to the dialog's key handlers and consumes
// it, so that no key reaches a control or closes a dialog. It can live in static storage.
class ExtractApp : public ui::Application {
public:
    ExtractApp() = default;

    ExtractDialog& dialog() { return m_dialog; }

    // One run of the dialog on the working image (blue, green, red bytes) with a fresh engine and
    // label raster. True after OK, with the mask in the working image: 255 in all three bytes where
    // the object is, 0 elsewhere. False after Cancel (or a dialog that could not open), with the
    // working image untouched.
    bool runExtraction(ColorImage& workingImage);

    bool preTranslateMessage(ui::Message& message) override;

private:
    ExtractDialog m_dialog;
};

}  // namespace velmora
