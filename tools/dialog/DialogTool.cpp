#include "tools/dialog/DialogTool.h"

#include "automation/ModalScript.h"
#include "automation/Script.h"
#include "dialog/ExtractApp.h"
#include "host/SoftEdge.h"
#include "host/SoftEdgeOption.h"
#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/OutputChecks.h"
#include "platform/process/ExitStatus.h"
#include "platform/text/Printable.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageData.h"
#include "platform/ui/ImageFiles.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/ProgramStart.h"
#include "segment/Marks.h"

#include <optional>

namespace velmora::dialogtool {

namespace {

struct Options {
    std::string image;
    std::string script;
    std::string mask;
    std::string cutout;
    // The cut-out's soft edge: its band radius when asked for.
    std::optional<int> softEdge;
};

const char* const kUsage =
    "usage: velmora-dialog IMAGE [--script FILE] [-o MASK] [--cutout FILE [--soft-edge [RADIUS]]]";

// What a session holds per pixel at most: the decoded file and its opaque pixels (4 bytes each),
// the working image (3) and the dialog's engine and images (under 40).
constexpr std::uint64_t kSessionBytesPerPixel = 52;
// With a cut-out the opaque pixels stay (4), and the mask, the band, the matte (1 each) and the
// cut-out's own pixels (4) come after the dialog.
constexpr std::uint64_t kCutoutBytesPerPixel = 11;

std::optional<Options> parse(const std::vector<std::string>& arguments, std::string& problem) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--script" || argument == "-o" || argument == "--cutout") {
            if (i + 1 >= arguments.size()) {
                problem = argument + " needs a file";
                return std::nullopt;
            }
            (argument == "-o"         ? options.mask
             : argument == "--cutout" ? options.cutout
                                      : options.script) = arguments[++i];
        } else if (argument == "--soft-edge") {
            std::size_t next = i + 1;
            options.softEdge = host::parseSoftEdgeOption(arguments, next, problem);
            if (!options.softEdge)
                return std::nullopt;
            i = next - 1;
        } else if (!argument.empty() && argument[0] == '-') {
            problem = "unknown option " + text::printable(argument);
            return std::nullopt;
        } else if (options.image.empty()) {
            options.image = argument;
        } else {
            problem = "more than one image";
            return std::nullopt;
        }
    }
    if (options.image.empty()) {
        problem = kUsage;
        return std::nullopt;
    }
    if (options.softEdge && options.cutout.empty()) {
        problem = host::kSoftEdgeWithoutCutout;
        return std::nullopt;
    }
    return options;
}

// False, with why, when the outputs cannot be written as named: the mask and the shots are no input
// of the run and no other output, links followed, and each place takes a file.
bool checkOutputs(const Options& options, const std::vector<automation::Action>& actions, std::string& problem) {
    std::vector<files::NamedOutput> outputs;
    if (!options.mask.empty())
        outputs.push_back({options.mask, "-o"});
    if (!options.cutout.empty())
        outputs.push_back({options.cutout, "--cutout"});
    for (const std::string& shot : automation::shotFiles(actions))
        outputs.push_back({shot, "shot"});
    return files::checkOutputNames(outputs, {options.image, options.script}, problem) &&
           files::checkOutputPlaces(outputs, problem);
}

// Blue, green, red bytes from the opaque pixels; false when the image cannot be held.
bool toWorkingImage(const ui::ImageData& pixels, ColorImage& image) {
    image.create(pixels.width, pixels.height, FormatBgr, Depth8, RowOrderTopDown);
    if (!image.isValid())
        return false;
    for (std::int32_t y = 0; y < image.height; ++y) {
        const std::uint32_t* in = pixels.pixels.data() + static_cast<std::size_t>(y) * pixels.width;
        std::uint8_t* out = image.rows[y];
        for (std::int32_t x = 0; x < image.width; ++x, out += 3) {
            out[0] = static_cast<std::uint8_t>(in[x]);
            out[1] = static_cast<std::uint8_t>(in[x] >> 8);
            out[2] = static_cast<std::uint8_t>(in[x] >> 16);
        }
    }
    return true;
}

ui::ImageData maskPixels(const ColorImage& mask) {
    ui::ImageData pixels;
    pixels.width = mask.width;
    pixels.height = mask.height;
    pixels.pixels.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    for (std::int32_t y = 0; y < mask.height; ++y) {
        const std::uint8_t* in = mask.rows[y];
        std::uint32_t* out = pixels.pixels.data() + static_cast<std::size_t>(y) * mask.width;
        for (std::int32_t x = 0; x < mask.width; ++x)
            out[x] = in[static_cast<std::size_t>(x) * 3] != 0 ? 0xFFFFFFFFu : 0xFF000000u;
    }
    return pixels;
}

// One byte a pixel, rows packed: 255 where the raster's first channel is nonzero, else 0 (or 1
// where it holds `value` and 0 elsewhere).
std::vector<std::uint8_t> bytesOf(const ColorImage& raster, std::size_t pixelBytes,
                                  std::optional<std::uint8_t> value = std::nullopt) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height));
    for (std::int32_t y = 0; y < raster.height; ++y)
        for (std::int32_t x = 0; x < raster.width; ++x) {
            const std::uint8_t sample = raster.rows[y][static_cast<std::size_t>(x) * pixelBytes];
            bytes.push_back(value ? sample == *value : sample != 0 ? 255 : 0);
        }
    return bytes;
}

// The input's colours with the mask, or its soft edge within the band the user painted, as alpha.
bool writeCutout(files::AtomicFile& file, const ui::ImageData& pixels, const ColorImage& mask, const ColorImage& marks,
                 std::optional<int> softEdge, std::string& problem) {
    std::vector<std::uint8_t> alpha = bytesOf(mask, 3);
    if (softEdge) {
        const std::vector<std::uint8_t> band = bytesOf(marks, 1, MarkHighlight);
        const host::SoftEdgePixels colours{reinterpret_cast<const std::uint8_t*>(pixels.pixels.data()), pixels.width,
                                           pixels.height, static_cast<std::size_t>(pixels.width) * 4, 4};
        const pluginapi::Rect16 whole{0, 0, static_cast<std::int16_t>(pixels.height),
                                      static_cast<std::int16_t>(pixels.width)};
        alpha = host::softEdgeMatte(colours, host::maskWithoutFrame(alpha, pixels.width, whole), *softEdge,
                                    band.size() == alpha.size() ? band.data() : nullptr);
    }
    return ui::writeCutoutFile(file, pixels, alpha, problem);
}

// True once the mask and the cut-out asked for are in place together, otherwise false with one line
// naming the file.
bool writeOutputs(const Options& options, files::AtomicFile& maskFile, files::AtomicFile& cutoutFile,
                  const ui::ImageData& pixels, const ColorImage& mask, const ColorImage& marks, std::string& problem) {
    std::vector<files::AtomicFile*> written;
    if (!options.mask.empty()) {
        if (!ui::writeImageFile(maskFile, maskPixels(mask), problem))
            return false;
        written.push_back(&maskFile);
    }
    if (!options.cutout.empty()) {
        if (!writeCutout(cutoutFile, pixels, mask, marks, options.softEdge, problem))
            return false;
        written.push_back(&cutoutFile);
    }
    return files::commitTogether(written, problem);
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    std::string problem;
    const std::optional<Options> options = parse(arguments, problem);
    if (!options) {
        errors << "velmora-dialog: " << problem << "\n";
        return process::kExitRefused;
    }
    if (!options->mask.empty() && !ui::isWritableImageName(options->mask)) {
        errors << "velmora-dialog: " << text::printable(options->mask) << ": the mask must end in .png or .ppm\n";
        return process::kExitRefused;
    }
    if (!options->cutout.empty() && !options->cutout.ends_with(".png")) {
        errors << "velmora-dialog: " << text::printable(options->cutout)
               << ": the cut-out is written as PNG and must end in .png\n";
        return process::kExitRefused;
    }
    std::vector<automation::Action> actions;
    if (!options->script.empty()) {
        std::optional<std::vector<automation::Action>> read = automation::readScriptFile(options->script, problem);
        if (!read) {
            errors << "velmora-dialog: " << automation::scriptProblemText(options->script, problem) << "\n";
            return process::kExitRefused;
        }
        actions = std::move(*read);
    }
    if (!checkOutputs(*options, actions, problem)) {
        errors << "velmora-dialog: " << problem << "\n";
        return process::kExitRefused;
    }
    // Opened before the dialog, so that a place that takes no file is refused before the user's work.
    files::AtomicFile maskFile;
    files::AtomicFile cutoutFile;
    if ((!options->mask.empty() && !maskFile.open(options->mask, problem)) ||
        (!options->cutout.empty() && !cutoutFile.open(options->cutout, problem))) {
        errors << "velmora-dialog: " << problem << "\n";
        return process::kExitRefused;
    }
    if (!ui::prepareDisplay(problem)) {
        errors << "velmora-dialog: " << problem << "\n";
        return process::kExitRefused;
    }
    if (!ui::ensureGuiApplication()) {
        errors << "velmora-dialog: no window system to show the dialog on\n";
        return process::kExitRefused;
    }
    ui::ImageData pixels;
    const std::uint64_t bytesPerPixel = kSessionBytesPerPixel + (options->cutout.empty() ? 0 : kCutoutBytesPerPixel);
    if (!ui::readImageFile(options->image, pixels, bytesPerPixel, problem)) {
        errors << "velmora-dialog: " << text::printable(options->image) << ": " << problem << "\n";
        return process::kExitRefused;
    }
    ColorImage working;
    if (!toWorkingImage(pixels, working)) {
        errors << "velmora-dialog: " << text::printable(options->image) << ": the image is too large to work on\n";
        return process::kExitRefused;
    }
    // The cut-out takes its colours from the input; the working image holds the mask after OK.
    if (options->cutout.empty())
        pixels = {};
    // Headless, nobody could ever close the dialog.
    if (options->script.empty() && !automation::hasDisplay()) {
        errors << "velmora-dialog: no display to show the dialog on: give --script FILE\n";
        return process::kExitRefused;
    }

    ExtractApp app;
    std::optional<automation::ModalScript> script;
    if (!options->script.empty()) {
        ExtractDialog& dialog = app.dialog();
        script.emplace([&dialog] { return dialog.isModalRunning() ? ui::toolkitWidget(dialog) : nullptr; },
                       std::move(actions));
        script->armForNextRun();
    }
    const bool ok = app.runExtraction(working);
    if (script && !script->played(problem)) {
        errors << "velmora-dialog: " << automation::scriptProblemText(options->script, problem) << "\n";
        return process::kExitRefused;
    }
    if (!ok) {
        out << "cancelled\n";
        return process::kExitCancelled;
    }
    if (!writeOutputs(*options, maskFile, cutoutFile, pixels, working, app.dialog().markMap(), problem)) {
        errors << "velmora-dialog: " << problem << "\n";
        return process::kExitRefused;
    }
    return process::kExitOk;
}

}  // namespace velmora::dialogtool
