#include "tests/gimp/GimpSession.h"

#include "tests/tools/TempDir.h"

#include <chrono>
#include <cstdlib>

namespace velmora::testing {

namespace {

constexpr char kConsole[] = "gimp-console-2.10";

std::string quoted(const std::string& text) { return '\'' + text + '\''; }

}  // namespace

GimpSession::GimpSession(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::filesystem::create_directories(m_folder / "home");
    std::filesystem::create_directories(m_folder / "runtime");
    std::filesystem::permissions(m_folder / "runtime", std::filesystem::perms::owner_all);
}

bool GimpSession::installed() { return std::system("command -v gimp-console-2.10 > /dev/null 2>&1") == 0; }

// A private home and GIMP folder, no display: GIMP and the plug-in leave the user's files alone.
std::string GimpSession::shell(const std::string& command) const {
    const std::string home = (m_folder / "home").string();
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME=" + quoted(home) +
           " XDG_CONFIG_HOME=" + quoted(home + "/.config") + " XDG_CACHE_HOME=" + quoted(home + "/.cache") +
           " XDG_RUNTIME_DIR=" + quoted((m_folder / "runtime").string()) +
           " GIMP2_DIRECTORY=" + quoted((m_folder / "gimp").string()) + ' ' + command;
}

std::string GimpSession::prepare() {
    const std::string log = (m_folder / "prepare.log").string();
    const std::string first = shell(std::string("timeout 120 ") + kConsole + " -i -d -f -b '(gimp-quit 0)'");
    if (std::system((first + " > " + quoted(log) + " 2>&1").c_str()) != 0)
        return "GIMP's first start failed: " + readFile(log);
    const std::string install = shell("sh " + quoted(std::string(VELMORA_SOURCE_FOLDER) + "/scripts/install-gimp.sh") +
                                      ' ' + quoted(VELMORA_BUILD_FOLDER));
    if (std::system((install + " >> " + quoted(log) + " 2>&1").c_str()) != 0)
        return "install-gimp.sh failed: " + readFile(log);
    return {};
}

void GimpSession::run(const std::vector<GimpCase>& cases) {
    std::string command = std::string("timeout 300 ") + kConsole + " -i -d -f";
    for (const GimpCase& gimpCase : cases) {
        const std::string file = (m_folder / (gimpCase.name + ".scm")).string();
        const std::string marker = (m_folder / (gimpCase.name + ".marker")).string();
        writeFile(file, "(define (mark text) (let ((port (open-output-file \"" + marker +
                            "\"))) (display text port) (close-output-port port)))\n"
                            "(catch (mark \"failed\")\n" +
                            gimpCase.body + ")\n");
        command += " -b " + quoted("(load \"" + file + "\")");
    }
    command += " -b '(gimp-quit 0)'";
    const std::string log = (m_folder / "session.log").string();
    const auto start = std::chrono::steady_clock::now();
    std::system((shell(command) + " > " + quoted(log) + " 2>&1").c_str());
    m_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m_output = readFile(log);
}

std::string GimpSession::marker(const std::string& name) const {
    const std::filesystem::path file = m_folder / (name + ".marker");
    return std::filesystem::exists(file) ? readFile(file) : "missing";
}

}  // namespace velmora::testing
