#pragma once

#include "LayerTable.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// One #include of a source file: "name" or <name>.
struct Include {
    int line = 0;
    bool angled = false;
    std::string name;
};

std::vector<Include> includesOf(std::string_view source);

// Judges includes against the layer table. Paths are relative to the source root, which a quoted
// include is resolved in: first beside the including file, then from the root.
class IncludeCheck {
public:
    IncludeCheck(const LayerTable& table, std::filesystem::path root);

    // Whether the file lies under a row of the table; false with the problem otherwise.
    bool placed(const std::string& file, std::string& problem) const;
    // Whether the table allows the include; false with "file:line: #include ...: the rule broken"
    // otherwise.
    bool allows(const std::string& file, const Include& include, std::string& problem) const;

private:
    bool follows(const std::string& file, const Include& include, std::string& broken) const;
    std::string projectPath(const std::string& file, const Include& include) const;

    const LayerTable& m_table;
    std::filesystem::path m_root;
};

}  // namespace velmora::testing
