#include "plugin/AboutDialog.h"

#include "resources/RegisterResources.h"
#include "resources/ResourceIds.h"

namespace velmora {

VELMORA_MESSAGE_MAP(AboutDialog, ui::Dialog, ui::wmLButtonDown<&AboutDialog::onLButtonDown>())

AboutDialog::AboutDialog(ui::Window* parent) : Dialog(res::kAboutDialog, parent) { res::registerResources(); }

void AboutDialog::onLButtonDown(unsigned, ui::Point) {
    defaultProc();
    Dialog::onCancel();
}

}  // namespace velmora
