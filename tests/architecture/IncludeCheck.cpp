#include "IncludeCheck.h"

#include <cctype>
#include <optional>
#include <sstream>
#include <utility>

namespace velmora::testing {

namespace {

enum class External { None, Qt, Libgimp, Libgimpui, Libelf, Xcb };

External externalOf(const Include& include) {
    if (!include.angled)
        return External::None;
    const std::string& name = include.name;
    if (name.starts_with("Qt") ||
        (name.size() > 1 && name[0] == 'Q' && std::isupper(static_cast<unsigned char>(name[1]))))
        return External::Qt;
    if (name.starts_with("libgimp/gimpui") || name.starts_with("libgimpwidgets/") || name.starts_with("gtk/") ||
        name.starts_with("gdk/"))
        return External::Libgimpui;
    if (name.starts_with("libgimp") || name.starts_with("gegl") || name.starts_with("babl/"))
        return External::Libgimp;
    if (name == "gelf.h" || name == "libelf.h" || name.starts_with("libelf/"))
        return External::Libelf;
    if (name.starts_with("xcb/"))
        return External::Xcb;
    return External::None;
}

const char* nameOf(External library) {
    switch (library) {
    case External::Qt: return "Qt";
    case External::Libgimp: return "libgimp";
    case External::Libgimpui: return "libgimpui";
    case External::Libelf: return "libelf";
    case External::Xcb: return "xcb";
    case External::None: break;
    }
    return "";
}

std::optional<Library> grantOf(External library) {
    switch (library) {
    case External::Qt: return Library::Qt;
    case External::Libgimp: return Library::Libgimp;
    case External::Libelf: return Library::Libelf;
    case External::Xcb: return Library::Xcb;
    case External::None:
    case External::Libgimpui: break;
    }
    return std::nullopt;
}

bool mayUse(const LayerRow& row, const std::string& folder) {
    for (const std::string& allowed : row.mayInclude)
        if (folder == allowed || folder.starts_with(allowed + "/"))
            return true;
    return false;
}

// Where a layer whose Qt is its implementation's alone may include Qt and its qt/ folder.
bool isImplementation(const std::string& file, const std::string& folder) {
    return file.ends_with(".cpp") || file.starts_with(folder + "/qt/");
}

// Says which rule the include breaks.
bool breaks(std::string& broken, std::string rule) {
    broken = std::move(rule);
    return false;
}

}  // namespace

std::vector<Include> includesOf(std::string_view source) {
    std::vector<Include> result;
    std::istringstream lines{std::string(source)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#')
            continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0)
            continue;
        at = line.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos || (line[at] != '"' && line[at] != '<'))
            continue;
        const char close = line[at] == '"' ? '"' : '>';
        const auto end = line.find(close, at + 1);
        if (end == std::string::npos)
            continue;
        result.push_back({number, close == '>', line.substr(at + 1, end - at - 1)});
    }
    return result;
}

IncludeCheck::IncludeCheck(const LayerTable& table, std::filesystem::path root)
    : m_table(table), m_root(std::move(root)) {}

bool IncludeCheck::placed(const std::string& file, std::string& problem) const {
    if (m_table.rowOf(file) != nullptr)
        return true;
    problem = file + ": lies under no folder of the layer table in docs/architecture.md";
    return false;
}

bool IncludeCheck::allows(const std::string& file, const Include& include, std::string& problem) const {
    std::string broken;
    if (follows(file, include, broken))
        return true;
    const std::string shown = include.angled ? "<" + include.name + ">" : "\"" + include.name + "\"";
    problem = file + ":" + std::to_string(include.line) + ": #include " + shown + ": " + broken;
    return false;
}

// The included file relative to the root, or empty when it is none of the project's.
std::string IncludeCheck::projectPath(const std::string& file, const Include& include) const {
    if (!include.angled) {
        const std::filesystem::path beside =
            (std::filesystem::path(file).parent_path() / include.name).lexically_normal();
        if (std::filesystem::exists(m_root / beside))
            return beside.generic_string();
    }
    const std::filesystem::path fromRoot = std::filesystem::path(include.name).lexically_normal();
    if (m_table.rowOf(fromRoot.generic_string()) != nullptr)
        return fromRoot.generic_string();
    return {};
}

bool IncludeCheck::follows(const std::string& file, const Include& include, std::string& broken) const {
    std::string from;
    const LayerRow* row = m_table.rowOf(file, &from);
    if (row == nullptr)
        return breaks(broken, "the file lies under no folder of the layer table");

    if (const External library = externalOf(include); library != External::None) {
        if (library == External::Libgimpui)
            return breaks(broken, "libgimpui is never included");
        if (row->anything)
            return true;
        if (row->libraries.count(*grantOf(library)) == 0)
            return breaks(broken, from + "/ may not include " + nameOf(library));
        if (library == External::Qt && row->qtImplementationOnly && !isImplementation(file, from))
            return breaks(broken, from + "/ includes Qt only in its .cpp files and its qt/ folder");
        return true;
    }

    const std::string target = projectPath(file, include);
    if (target.empty()) {
        if (include.angled || row->anything)
            return true;
        return breaks(broken, "cannot tell which folder of the layer table holds it");
    }
    std::string to;
    const LayerRow* targetRow = m_table.rowOf(target, &to);
    const bool privateQt = targetRow->qtImplementationOnly && target.starts_with(to + "/qt/");
    if (to == from) {
        if (privateQt && !isImplementation(file, from))
            return breaks(broken, from + "/ includes its qt/ folder only in its .cpp files and in qt/");
        return true;
    }
    if (row->anything)
        return true;
    if (!mayUse(*row, to))
        return breaks(broken, from + "/ may not include " + to + "/");
    if (privateQt)
        return breaks(broken, to + "/qt/ is private to " + to + "/");
    return true;
}

}  // namespace velmora::testing
