#include "filterhost/RunCommand.h"

#include "automation/ModalScript.h"
#include "automation/Script.h"
#include "filterhost/DocumentFiles.h"
#include "filterhost/RunOptions.h"
#include "host/DocumentCheck.h"
#include "host/FilterHost.h"
#include "host/FilterResult.h"
#include "host/LoadedPlugin.h"
#include "host/MemoryLimit.h"
#include "host/PluginFile.h"
#include "host/SessionScripts.h"
#include "host/SoftEdge.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/OutputChecks.h"
#include "platform/process/ExitStatus.h"
#include "platform/text/Printable.h"

#include <QElapsedTimer>

#include <fstream>
#include <optional>

namespace velmora::filterhost {

namespace {

int refuse(std::ostream& errors, const std::string& subject, const std::string& problem) {
    errors << "filterhost: " << text::printable(subject) << ": " << problem << '\n';
    return process::kExitRefused;
}

// A problem that names its file already.
int refuseLine(std::ostream& errors, const std::string& line) {
    errors << "filterhost: " << line << '\n';
    return process::kExitRefused;
}

// A script's problem: "FILE:LINE: ..." for a line, "FILE: ..." for the file.
int refuseScript(std::ostream& errors, const std::string& path, const std::string& problem) {
    errors << "filterhost: " << automation::scriptProblemText(path, problem) << '\n';
    return process::kExitRefused;
}

// The player of --script into `script` (none without it), with the files its shots write in
// `shots`. False, with the line that refuses the run, when the script cannot be read or there is
// none and nobody could close the dialog.
bool openScript(const RunOptions& options, std::optional<automation::ModalScript>& script,
                std::vector<std::string>& shots, std::string& problem) {
    if (options.script.empty()) {
        if (automation::hasDisplay())
            return true;
        problem = text::printable(options.plugin) + ": no display to show the dialog on: give --script FILE";
        return false;
    }
    std::string reason;
    std::optional<std::vector<automation::Action>> actions = automation::readScriptFile(options.script, reason);
    if (!actions) {
        problem = automation::scriptProblemText(options.script, reason);
        return false;
    }
    shots = automation::shotFiles(*actions);
    script.emplace(host::filterDialogScript(std::move(*actions)));
    return true;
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
            m_out << "timing:   line " << time.line << ' '
                  << (index < words.size() ? text::printable(words[index]) : "") << ' ' << time.milliseconds << " ms\n";
        }
    }

private:
    std::ostream& m_out;
    bool m_on;
    QElapsedTimer m_timer;
};

// False, with why, when an output cannot be written as named: no output is an input of the run
// (with --in-place -o alone may be the document) or another output, links followed, and each place
// takes a file.
bool checkOutputs(const RunOptions& options, const std::vector<std::string>& shots, std::string& problem) {
    std::vector<files::NamedOutput> outputs{{options.output, "-o"}};
    if (!options.cutout.empty())
        outputs.push_back({options.cutout, "--cutout"});
    for (const std::string& shot : shots)
        outputs.push_back({shot, "shot"});
    if (!files::checkOutputNames(outputs, {options.plugin, options.script, options.inPlace ? "" : options.input},
                                 problem))
        return false;
    if (options.inPlace && !files::checkOutputNames({outputs.begin() + 1, outputs.end()}, {options.input}, problem))
        return false;
    return files::checkOutputPlaces(outputs, problem);
}

}  // namespace

int runFilterCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    std::string problem;
    const std::optional<RunOptions> parsed = parseRunOptions(arguments, false, problem);
    if (!parsed)
        return refuse(errors, "run", problem);
    const RunOptions& options = *parsed;
    if (!isWritableDocumentName(options.output))
        return refuse(errors, options.output, "the output must end in .png, .jpg, .tif, .bmp or .ppm");
    if (!options.cutout.empty() && !options.cutout.ends_with(".png"))
        return refuse(errors, options.cutout, "the cut-out is written as PNG and must end in .png");
    // NOTE: the input is only replaced when asked for; the cut-out never replaces it.
    if (!options.inPlace && files::sameFile(options.input, options.output))
        return refuse(errors, options.output, "this is the input; give --in-place to replace it");
    if (!options.cutout.empty() &&
        (files::sameFile(options.input, options.cutout) || files::sameFile(options.output, options.cutout)))
        return refuse(errors, options.cutout, "the cut-out must go to a file of its own");
    std::optional<automation::ModalScript> script;
    std::vector<std::string> shots;
    if (!openScript(options, script, shots, problem) || !checkOutputs(options, shots, problem))
        return refuseLine(errors, problem);
    // Both outputs are opened before the dialog, so that a place that takes no file is refused
    // before the user's work, and written together after it.
    files::AtomicFile outputFile;
    files::AtomicFile cutoutFile;
    if (!outputFile.open(options.output, problem) ||
        (!options.cutout.empty() && !cutoutFile.open(options.cutout, problem)))
        return refuseLine(errors, problem);

    StepClock clock(out, options.timing);
    const std::optional<host::PluginFile> file = host::PluginFile::open(options.plugin, problem);
    if (!file)
        return refuse(errors, options.plugin, problem);
    clock.step("plug-in file checked");
    // The size is checked from the header, before any pixel memory is taken.
    imagefiles::ImageFileReader input;
    if (!input.open(options.input, problem) || !imagefiles::checkSize(input.size(), problem) ||
        !host::checkDocumentMemory(input.size().width(), input.size().height(), options.memoryLimit, problem))
        return refuse(errors, options.input, problem);
    host::DocumentImage document;
    if (!readDocument(input, document, problem))
        return refuse(errors, options.input, problem);
    clock.step("document read");
    if (!host::checkDocument(file->pipl(), document.document, problem))
        return refuse(errors, options.input, problem);
    const std::optional<pluginapi::Rect16> filtered = filterArea(options, document.width, document.height, problem);
    if (!filtered)
        return refuse(errors, "--rect", problem);
    const pluginapi::Rect16 area = *filtered;
    std::unique_ptr<host::LoadedPlugin> plugin =
        host::LoadedPlugin::load(options.plugin, file->pipl().entryPoint, problem);
    if (!plugin)
        return refuse(errors, options.plugin, problem);
    clock.step("plug-in loaded");
    const host::DocumentImage original = document;
    host::FilterHost filterHost(*plugin);
    for (int run = 0; run < options.times; ++run) {
        if (script)
            script->armForNextRun();
        const std::int16_t result = filterHost.run(document, area);
        if (script && !script->played(problem))
            return refuseScript(errors, options.script, problem);
        if (result != pluginapi::noErr)
            return refuse(errors, options.plugin,
                          "the filter reported error " + std::to_string(result) +
                              " (it could not exchange pixels with the host); nothing was written");
        clock.step("run " + std::to_string(run + 1) + " (the splash, the dialog, the pixels back)");
        if (script)
            clock.script(*script, options.script);
    }
    if (!writeDocument(outputFile, document, problem))
        return refuseLine(errors, problem);
    clock.step("document encoded");
    std::vector<files::AtomicFile*> written{&outputFile};
    const std::optional<std::vector<std::uint8_t>> mask =
        options.cutout.empty() ? std::nullopt : host::maskOf(document, area);
    if (mask) {
        const std::vector<std::uint8_t> alpha =
            options.softEdge ? host::softEdgeMatte(original, *mask, area, *options.softEdge) : *mask;
        if (options.softEdge)
            clock.step("soft edge");
        if (!writeCutout(cutoutFile, original, alpha, problem))
            return refuseLine(errors, problem);
        clock.step("cut-out encoded");
        written.push_back(&cutoutFile);
    }
    if (!files::commitTogether(written, problem))
        return refuseLine(errors, problem);
    clock.step(mask ? "document and cut-out written" : "document written");
    out << "written " << options.output << '\n';
    if (isLossyDocumentName(options.output))
        out << "note: " << options.output << " is JPEG, which re-encodes the pixels with loss\n";
    if (mask)
        out << "written " << options.cutout << '\n';
    else if (!options.cutout.empty())
        out << "note: no mask came back (the dialog was cancelled), so no cut-out was written\n";
    return process::kExitOk;
}

int runAboutCommand(const std::vector<std::string>& arguments, std::ostream&, std::ostream& errors) {
    std::string problem;
    const std::optional<RunOptions> parsed = parseRunOptions(arguments, true, problem);
    if (!parsed)
        return refuse(errors, "about", problem);
    const RunOptions& options = *parsed;
    std::optional<automation::ModalScript> script;
    if (!options.script.empty()) {
        std::optional<std::vector<automation::Action>> actions = automation::readScriptFile(options.script, problem);
        if (!actions)
            return refuseScript(errors, options.script, problem);
        script.emplace(host::aboutBoxScript(std::move(*actions)));
    } else if (!automation::hasDisplay()) {
        return refuse(errors, options.plugin, "no display to show the About box on: give --script FILE");
    }
    std::unique_ptr<host::LoadedPlugin> plugin = host::openPlugin(options.plugin, problem);
    if (!plugin)
        return refuse(errors, options.plugin, problem);
    host::FilterHost filterHost(*plugin);
    if (script)
        script->armForNextRun();
    filterHost.about();
    if (script && !script->played(problem))
        return refuseScript(errors, options.script, problem);
    return process::kExitOk;
}

}  // namespace velmora::filterhost
