#include "RegisterResources.h"

#include "Artwork.h"
#include "DialogTemplates.h"
#include "ResourceIds.h"

#include "platform/ui/Resources.h"

#include <mutex>

namespace velmora::res {

std::string_view makerName() { return VELMORA_MAKER_NAME; }
std::string_view makerUrl() { return VELMORA_MAKER_URL; }

std::string addressText(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    if (!url.empty() && url.back() == '/')
        url.remove_suffix(1);
    return std::string(url);
}

void registerResources() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::registerDialogTemplate(kAboutDialog, aboutDialogTemplate(makerName()));
        ui::registerDialogTemplate(kExtractDialog, extractDialogTemplate(makerName(), addressText(makerUrl())));
        registerArtwork();
    });
}

}  // namespace velmora::res
