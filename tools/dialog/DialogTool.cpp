#include "tools/dialog/DialogTool.h"

#include "automation/ModalScript.h"
#include "automation/Script.h"
#include "dialog/ExtractApp.h"
#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/OutputChecks.h"
#include "platform/text/Printable.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageData.h"
#include "platform/ui/ImageFiles.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/ProgramStart.h"

#include <optional>
#include <variant>

namespace velmora::dialogtool {

namespace {

constexpr int kOk = 0;
constexpr int kCancelled = 1;
constexpr int kBadInput = 2;

struct Options {
    std::string image;
    std::string script;
    std::string mask;
};

const char* const kUsage = "usage: velmora-dialog IMAGE [--script FILE] [-o MASK]";

// What a session holds per pixel at most: the decoded file and its opaque pixels (4 bytes each),
// the working image (3) and the dialog's engine and images (under 40).
constexpr std::uint64_t kSessionBytesPerPixel = 52;

std::optional<Options> parse(const std::vector<std::string>& arguments, std::string& problem) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--script" || argument == "-o") {
            if (i + 1 >= arguments.size()) {
                problem = argument + " needs a file";
                return std::nullopt;
            }
            (argument == "-o" ? options.mask : options.script) = arguments[++i];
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
    return options;
}

// Why the outputs cannot be written as named, or empty: the mask and the shots are no input of the
// run and no other output, links followed, and each place takes a file.
std::string checkOutputs(const Options& options, const std::vector<automation::Action>& actions) {
    std::vector<files::NamedOutput> outputs;
    if (!options.mask.empty())
        outputs.push_back({options.mask, "-o"});
    for (const std::string& shot : automation::shotFiles(actions))
        outputs.push_back({shot, "shot"});
    const std::string line = files::checkOutputNames(outputs, {options.image, options.script});
    return line.empty() ? files::checkOutputPlaces(outputs) : line;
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

// Empty once the mask is in place, otherwise one line naming the file.
std::string writeMask(files::AtomicFile& file, const ColorImage& mask) {
    if (std::string line = ui::writeImageFile(file, maskPixels(mask)); !line.empty())
        return line;
    std::string error;
    return file.commit(error) ? std::string() : error;
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    std::string problem;
    const std::optional<Options> options = parse(arguments, problem);
    if (!options) {
        errors << "velmora-dialog: " << problem << "\n";
        return kBadInput;
    }
    if (!options->mask.empty() && !ui::isWritableImageName(options->mask)) {
        errors << "velmora-dialog: " << text::printable(options->mask) << ": the mask must end in .png or .ppm\n";
        return kBadInput;
    }
    std::vector<automation::Action> actions;
    if (!options->script.empty()) {
        automation::ParsedScript parsed = automation::readScriptFile(options->script);
        if (const auto* failure = std::get_if<std::string>(&parsed)) {
            errors << "velmora-dialog: " << automation::scriptProblemText(options->script, *failure) << "\n";
            return kBadInput;
        }
        actions = std::move(std::get<std::vector<automation::Action>>(parsed));
    }
    if (const std::string line = checkOutputs(*options, actions); !line.empty()) {
        errors << "velmora-dialog: " << line << "\n";
        return kBadInput;
    }
    // Opened before the dialog, so that a place that takes no file is refused before the user's work.
    files::AtomicFile maskFile;
    if (!options->mask.empty() && !maskFile.open(options->mask, problem)) {
        errors << "velmora-dialog: " << problem << "\n";
        return kBadInput;
    }
    if (const std::string reason = ui::prepareDisplay(); !reason.empty()) {
        errors << "velmora-dialog: " << reason << "\n";
        return kBadInput;
    }
    if (!ui::ensureGuiApplication()) {
        errors << "velmora-dialog: no window system to show the dialog on\n";
        return kBadInput;
    }
    ui::ImageData pixels;
    if (const std::string reason = ui::readImageFile(options->image, pixels, kSessionBytesPerPixel); !reason.empty()) {
        errors << "velmora-dialog: " << text::printable(options->image) << ": " << reason << "\n";
        return kBadInput;
    }
    ColorImage working;
    if (!toWorkingImage(pixels, working)) {
        errors << "velmora-dialog: " << text::printable(options->image) << ": the image is too large to work on\n";
        return kBadInput;
    }
    pixels = {};
    // Headless, nobody could ever close the dialog.
    if (options->script.empty() && !automation::hasDisplay()) {
        errors << "velmora-dialog: no display to show the dialog on: give --script FILE\n";
        return kBadInput;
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
    if (script && !script->problem().empty()) {
        errors << "velmora-dialog: " << automation::scriptProblemText(options->script, script->problem()) << "\n";
        return kBadInput;
    }
    if (!ok) {
        out << "cancelled\n";
        return kCancelled;
    }
    if (!options->mask.empty()) {
        if (const std::string line = writeMask(maskFile, working); !line.empty()) {
            errors << "velmora-dialog: " << line << "\n";
            return kBadInput;
        }
    }
    return kOk;
}

}  // namespace velmora::dialogtool
