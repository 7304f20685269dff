#pragma once

// One headless gimp-console session in a GIMP folder of its own, with the plug-in installed by
// scripts/install-gimp.sh. gimp-console exits 0 whatever a batch command does, so each case
// writes a marker file: "ok", its own answer, or "failed" when a call in it failed.

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

struct GimpCase {
    std::string name;
    // Script-Fu; `(mark TEXT)` writes the case's marker.
    std::string body;
};

class GimpSession {
public:
    explicit GimpSession(std::filesystem::path folder);

    static bool installed();

    // GIMP started once into the empty folder (a plug-in folder made before its first start makes
    // it skip its set-up), then the plug-in installed. Empty on success, otherwise what went wrong.
    std::string prepare();

    // All cases in one session, one batch command each, then its output.
    void run(const std::vector<GimpCase>& cases);

    // The case's marker, or "missing" when the case never wrote it.
    std::string marker(const std::string& name) const;
    const std::string& output() const { return m_output; }
    double seconds() const { return m_seconds; }

private:
    std::string shell(const std::string& command) const;

    std::filesystem::path m_folder;
    std::string m_output;
    double m_seconds = 0;
};

}  // namespace velmora::testing
