#include "hostapp/RunCommand.h"

#include "automation/ModalScript.h"
#include "automation/Script.h"
#include "hostapp/DocumentCheck.h"
#include "hostapp/DocumentImage.h"
#include "hostapp/FilterHost.h"
#include "hostapp/LoadedPlugin.h"
#include "hostapp/MemoryLimit.h"
#include "hostapp/PluginFile.h"
#include "platform/text/Printable.h"
#include "hostapp/RunOptions.h"
#include "platform/ui/Inspection.h"

#include <QElapsedTimer>

#include <fstream>
#include <optional>
#include <variant>

namespace velmora::hostapp {

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 2;

int refuse(std::ostream& errors, const std::string& subject, const std::string& problem) {
    errors << "filterhost: " << text::printable(subject) << ": " << problem << '\n';
    return kRefused;
}

int refuseScript(std::ostream& errors, const std::string& path, const std::string& problem) {
    errors << "filterhost: " << automation::scriptProblemText(path, problem) << '\n';
    return kRefused;
}

// The script's actions, or a problem "LINE: ..." or a reading problem.
bool readScript(const std::string& path, std::vector<automation::Action>& actions, std::string& problem) {
    automation::ParsedScript parsed = automation::readScriptFile(path);
    if (const auto* failure = std::get_if<std::string>(&parsed)) {
        problem = *failure;
        return false;
    }
    actions = std::move(std::get<std::vector<automation::Action>>(parsed));
    return true;
}

// The filter's answer in the area: white where the object is, black elsewhere; none when the area
// holds anything else (the dialog was cancelled).
std::optional<std::vector<std::uint8_t>> maskOf(const DocumentImage& image, const pluginapi::Rect16& area) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* pixel = image.row(y) + static_cast<std::size_t>(area.left) * image.planes;
        for (std::int32_t x = area.left; x < area.right; ++x, pixel += image.planes) {
            if (pixel[0] != pixel[1] || pixel[1] != pixel[2] || (pixel[0] != 0 && pixel[0] != 255))
                return std::nullopt;
            alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] = pixel[0];
        }
    }
    return alpha;
}

std::optional<automation::ModalScript> scriptFor(const RunOptions& options, std::ostream& errors, bool& refused) {
    refused = false;
    if (options.script.empty()) {
        if (!automation::hasDisplay()) {
            refused = true;
            refuse(errors, options.plugin, "no display to show the dialog on: give --script FILE");
        }
        return std::nullopt;
    }
    std::vector<automation::Action> actions;
    std::string problem;
    if (!readScript(options.script, actions, problem)) {
        refused = true;
        refuseScript(errors, options.script, problem);
        return std::nullopt;
    }
    return std::optional<automation::ModalScript>(
        std::in_place, [] { return automation::ModalScript::modalWindowPublishing("runActive"); }, std::move(actions));
}

// Milliseconds of the steps of a run, printed with --timing.
class StepClock {
public:
    explicit StepClock(std::ostream& out, bool on) : m_out(out), m_on(on) { m_timer.start(); }
    void step(const std::string& name) {
        if (m_on)
            m_out << "timing: " << name << ' ' << static_cast<double>(m_timer.nsecsElapsed()) / 1e6 << " ms\n";
        m_timer.restart();
    }
    // The script's lines, each with its first word, as they were played.
    void script(const automation::ModalScript& script, const std::string& path) {
        if (!m_on)
            return;
        std::vector<std::string> words;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);)
            words.push_back(line.substr(0, line.find(' ')));
        m_out << "timing:   opening, until the script's first line " << script.openingMilliseconds() << " ms\n";
        for (const automation::SessionPlayer::LineTime& time : script.lineTimes()) {
            const auto index = static_cast<std::size_t>(time.line - 1);
            m_out << "timing:   line " << time.line << ' ' << (index < words.size() ? text::printable(words[index]) : "")
                  << ' ' << time.milliseconds << " ms\n";
        }
    }

private:
    std::ostream& m_out;
    bool m_on;
    QElapsedTimer m_timer;
};

std::unique_ptr<LoadedPlugin> openPlugin(const std::string& path, std::ostream& errors) {
    std::string problem;
    const std::optional<PluginFile> file = PluginFile::open(path, problem);
    if (!file) {
        refuse(errors, path, problem);
        return nullptr;
    }
    std::unique_ptr<LoadedPlugin> plugin = LoadedPlugin::load(path, file->pipl().entryPoint, problem);
    if (!plugin)
        refuse(errors, path, problem);
    return plugin;
}

}  // namespace

int runFilterCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    std::string problem;
    const RunOptions options = parseRunOptions(arguments, false, problem);
    if (!problem.empty())
        return refuse(errors, "run", problem);
    if (!isWritableDocumentName(options.output))
        return refuse(errors, options.output, "the output must end in .png, .jpg, .tif, .bmp or .ppm");
    if (!options.cutout.empty() && !options.cutout.ends_with(".png"))
        return refuse(errors, options.cutout, "the cut-out is written as PNG and must end in .png");
    // NOTE: the input is only replaced when asked for; the cut-out never replaces it.
    if (!options.inPlace && sameFile(options.input, options.output))
        return refuse(errors, options.output, "this is the input; give --in-place to replace it");
    if (!options.cutout.empty() && (sameFile(options.input, options.cutout) || sameFile(options.output, options.cutout)))
        return refuse(errors, options.cutout, "the cut-out must go to a file of its own");
    bool refused = false;
    std::optional<automation::ModalScript> script = scriptFor(options, errors, refused);
    if (refused)
        return kRefused;

    StepClock clock(out, options.timing);
    std::string fileProblem;
    const std::optional<PluginFile> file = PluginFile::open(options.plugin, fileProblem);
    if (!file)
        return refuse(errors, options.plugin, fileProblem);
    clock.step("plug-in file checked");
    // The size is checked from the header, before any pixel memory is taken.
    imagefiles::ImageFileReader input;
    if (const std::string reason = input.open(options.input); !reason.empty())
        return refuse(errors, options.input, reason);
    if (const std::string reason = imagefiles::sizeProblem(input.size()); !reason.empty())
        return refuse(errors, options.input, reason);
    if (const std::string reason = checkDocumentMemory(input.size().width(), input.size().height(), options.memoryLimit);
        !reason.empty())
        return refuse(errors, options.input, reason);
    DocumentImage document;
    if (const std::string reason = readDocument(input, document); !reason.empty())
        return refuse(errors, options.input, reason);
    clock.step("document read");
    if (const std::string reason = whyDisabled(file->pipl(), document.document); !reason.empty())
        return refuse(errors, options.input, "the filter does not take this document: " + reason);
    const pluginapi::Rect16 area = filterArea(options, document.width, document.height, problem);
    if (!problem.empty())
        return refuse(errors, "--rect", problem);
    std::unique_ptr<LoadedPlugin> plugin = LoadedPlugin::load(options.plugin, file->pipl().entryPoint, problem);
    if (!plugin)
        return refuse(errors, options.plugin, problem);
    clock.step("plug-in loaded");
    const DocumentImage original = document;
    FilterHost host(*plugin);
    for (int run = 0; run < options.times; ++run) {
        if (script)
            script->armForNextRun();
        const std::int16_t result = host.run(document, area);
        if (script && !script->problem().empty())
            return refuseScript(errors, options.script, script->problem());
        if (result != pluginapi::noErr)
            return refuse(errors, options.plugin,
                          "the filter reported error " + std::to_string(result) +
                              " (it could not exchange pixels with the host); nothing was written");
        clock.step("run " + std::to_string(run + 1) + " (the splash, the dialog, the pixels back)");
        if (script)
            clock.script(*script, options.script);
    }
    if (const std::string reason = writeDocument(options.output, document); !reason.empty())
        return refuse(errors, options.output, reason);
    clock.step("document written");
    out << "written " << options.output << '\n';
    if (isLossyDocumentName(options.output))
        out << "note: " << options.output << " is JPEG, which re-encodes the pixels with loss\n";
    if (!options.cutout.empty()) {
        const std::optional<std::vector<std::uint8_t>> mask = maskOf(document, area);
        if (!mask) {
            out << "note: no mask came back (the dialog was cancelled), so no cut-out was written\n";
        } else if (const std::string reason = writeCutout(options.cutout, original, *mask); !reason.empty()) {
            return refuse(errors, options.cutout, reason);
        } else {
            clock.step("cut-out written");
            out << "written " << options.cutout << '\n';
        }
    }
    return kDone;
}

int runAboutCommand(const std::vector<std::string>& arguments, std::ostream&, std::ostream& errors) {
    std::string problem;
    const RunOptions options = parseRunOptions(arguments, true, problem);
    if (!problem.empty())
        return refuse(errors, "about", problem);
    std::optional<automation::ModalScript> script;
    if (!options.script.empty()) {
        std::vector<automation::Action> actions;
        if (!readScript(options.script, actions, problem))
            return refuseScript(errors, options.script, problem);
        script.emplace([] { return automation::ModalScript::modalWindowPublishing(ui::kDialogEndingProperty); },
                       std::move(actions));
    } else if (!automation::hasDisplay()) {
        return refuse(errors, options.plugin, "no display to show the About box on: give --script FILE");
    }
    std::unique_ptr<LoadedPlugin> plugin = openPlugin(options.plugin, errors);
    if (!plugin)
        return kRefused;
    FilterHost host(*plugin);
    if (script)
        script->armForNextRun();
    host.about();
    if (script && !script->problem().empty())
        return refuseScript(errors, options.script, script->problem());
    return kDone;
}

}  // namespace velmora::hostapp
