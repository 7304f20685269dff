#include "WebAddress.h"

#include "qt/QtConvert.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace velmora::ui {

namespace {

WebAddressOpener& replacement() {
    static WebAddressOpener opener;
    return opener;
}

}  // namespace

bool openWebAddress(std::string_view address, int showCommand) {
    const std::string copy(address);
    if (const WebAddressOpener& opener = replacement())
        return opener(copy, showCommand);
    // The desktop decides how its browser shows; the show command has no counterpart here.
    return QDesktopServices::openUrl(QUrl::fromUserInput(toQString(copy)));
}

void setWebAddressOpener(WebAddressOpener opener) { replacement() = std::move(opener); }

}  // namespace velmora::ui
