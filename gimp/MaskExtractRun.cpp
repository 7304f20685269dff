#include "gimp/MaskExtractRun.h"

#include "gimp/DialogOwner.h"
#include "gimp/DrawableArea.h"
#include "gimp/DrawableWrite.h"
#include "gimp/SessionParameters.h"
#include "host/DocumentCheck.h"
#include "host/FilterHost.h"
#include "host/FilterResult.h"
#include "host/HostApplication.h"
#include "host/LoadedPlugin.h"
#include "host/MemoryLimit.h"
#include "host/PluginFile.h"
#include "host/SessionScripts.h"
#include "host/SoftEdge.h"

#include <gegl.h>

#include <QtGlobal>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>

namespace velmora::gimp {

namespace {

constexpr char kProgram[] = "velmora-mask-extract";
constexpr char kModuleName[] = "VelmoraMaskExtract.8bf";

// The module is installed beside the plug-in's executable.
std::string modulePath() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return (executable.parent_path() / kModuleName).string();
}

std::string imageName(gint32 image) {
    gchar* name = gimp_image_get_name(image);
    std::string text = name != nullptr ? name : "the image";
    g_free(name);
    return text;
}

// GIMP 2.10's windows are X windows, also in a Wayland session: the dialog goes to the same X
// server. A call from a script has no one at the screen.
void chooseDisplay(const Call& call) {
    const bool person = call.runMode != GIMP_RUN_NONINTERACTIVE && !qEnvironmentVariableIsEmpty("DISPLAY");
    qputenv("QT_QPA_PLATFORM", person ? "xcb" : "offscreen");
}

bool startApplication(std::string& problem) {
    static int argc = 1;
    static char name[sizeof kProgram];
    std::copy(std::begin(kProgram), std::end(kProgram), name);
    static char* argv[] = {name, nullptr};
    return host::makeHostApplication(argc, argv, problem);
}

std::string withSubject(const std::string& subject, const std::string& problem) { return subject + ": " + problem; }

// The run once the document is known to be one the filter takes.
bool filterArea(const Call& call, const host::PluginFile& file, const std::string& module, const DrawableArea& area,
                std::string& problem) {
    chooseDisplay(call);
    if (!startApplication(problem))
        return false;
    std::optional<automation::ModalScript> script;
    if (!call.script.empty()) {
        script = host::openFilterDialogScript(call.script, {module}, problem);
        if (!script)
            return false;
    } else if (!automation::hasDisplay()) {
        problem = withSubject(imageName(call.image), "no display to show the dialog on: give a session script");
        return false;
    }
    std::unique_ptr<host::LoadedPlugin> plugin = host::LoadedPlugin::load(module, file.pipl().entryPoint, problem);
    if (!plugin) {
        problem = withSubject(module, problem);
        return false;
    }

    const DrawableArea offered = offeredDocument(area);
    host::DocumentImage document = readRegion(offered);
    const host::DocumentImage original = document;
    const pluginapi::Rect16 filtered = areaInDocument(area, offered);
    host::FilterHost filterHost(*plugin);
    filterHost.keepParameterBlock(sessionParameterBlock());
    // Off screen there is no window of GIMP's to stay above.
    const DialogOwner owner(automation::hasDisplay() ? static_cast<unsigned long>(gimp_progress_get_window_handle())
                                                     : 0);
    if (script)
        script->armForNextRun();
    const std::int16_t result = filterHost.run(document, filtered);
    keepSessionParameterBlock(filterHost.parameterBlock());
    if (std::string scriptProblem; script && !script->played(scriptProblem)) {
        problem = automation::scriptProblemText(call.script, scriptProblem) + "; the image was left as it was";
        return false;
    }
    if (result != pluginapi::noErr) {
        problem =
            withSubject(module, "the filter reported error " + std::to_string(result) +
                                    " (it could not exchange pixels with the host); the image was left as it was");
        return false;
    }
    // The input came back: the dialog was cancelled, and the image stays as it was, without an undo step.
    if (document.pixels == original.pixels)
        return true;
    if (call.output == Output::Pixels) {
        host::DocumentImage colours;
        colours.width = area.width;
        colours.height = area.height;
        colours.planes = document.planes;
        colours.pixels = areaPixels(document.pixels, document.planes, area, offered);
        writeColours(area, colours);
    } else {
        const std::optional<std::vector<std::uint8_t>> mask = host::maskOf(document, filtered);
        if (!mask) {
            problem = withSubject(module, "the filter gave back no mask; the image was left as it was");
            return false;
        }
        const std::vector<std::uint8_t> alpha =
            call.softEdge == kHardEdge
                ? *mask
                : host::softEdgeMatte(original, *mask, filtered,
                                      call.softEdge == 0 ? host::kDefaultSoftEdgeRadius : call.softEdge);
        writeLayerMask(call.image, area, areaPixels(alpha, 1, area, offered));
    }
    if (call.runMode != GIMP_RUN_NONINTERACTIVE)
        gimp_displays_flush();
    return true;
}

}  // namespace

bool runMaskExtract(const Call& call, std::string& problem) {
    host::routeToolkitMessages(kProgram);
    gegl_init(nullptr, nullptr);
    const std::string image = imageName(call.image);
    if (call.runMode == GIMP_RUN_NONINTERACTIVE && call.script.empty()) {
        problem =
            withSubject(image, "a call from a script has no one at the dialog: give a session script to play into it");
        return false;
    }
    if (call.softEdge != kHardEdge && (call.softEdge < 0 || call.softEdge > host::kMostSoftEdgeRadius)) {
        problem = withSubject(image, "the soft edge's radius must be -1 (none), 0 (the default) or 1 to " +
                                         std::to_string(host::kMostSoftEdgeRadius) + ", not " +
                                         std::to_string(call.softEdge));
        return false;
    }
    if (call.output == Output::LayerMask && !gimp_item_is_layer(call.drawable)) {
        problem = withSubject(image, "the drawable is not a layer, so it has no layer mask to write");
        return false;
    }
    const std::string module = modulePath();
    const std::optional<host::PluginFile> file = host::PluginFile::open(module, problem);
    if (!file) {
        problem = withSubject(module, problem);
        return false;
    }
    if (std::string refusal; !host::checkDocument(file->pipl(), documentOf(call.drawable), refusal)) {
        problem = withSubject(image, refusal);
        return false;
    }
    const std::optional<DrawableArea> area = filteredArea(call.drawable, problem);
    if (!area) {
        problem = withSubject(image, problem);
        return false;
    }
    if (std::string size; !host::checkAreaSize(area->width, area->height, size)) {
        problem = withSubject(image, size);
        return false;
    }
    return filterArea(call, *file, module, *area, problem);
}

}  // namespace velmora::gimp
