#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// A library outside the project whose headers the table grants by name.
enum class Library { Qt, Libgimp, Libelf, Xcb };

// One row of the layer table: the folders it holds and what their files may include.
struct LayerRow {
    std::vector<std::string> folders;
    // Folders without the trailing slash; "platform" stands for every folder under it.
    std::set<std::string> mayInclude;
    std::set<Library> libraries;
    // Qt only in the folder's .cpp files and its private qt/ folder.
    bool qtImplementationOnly = false;
    bool anything = false;
};

// The table of docs/architecture.md: the one under the header "| Folder | Holds | May include |".
class LayerTable {
public:
    // None, with the problem naming the line of the document it could not read, on failure.
    static std::optional<LayerTable> parse(std::string_view markdown, std::string& problem);

    // The row whose folder holds the path (relative to the source root), the longest folder
    // winning; null for a path under no row. `folder` receives that row's folder.
    const LayerRow* rowOf(std::string_view path, std::string* folder = nullptr) const;

    const std::vector<LayerRow>& rows() const { return m_rows; }

private:
    std::vector<LayerRow> m_rows;
};

}  // namespace velmora::testing
