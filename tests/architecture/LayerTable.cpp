#include "LayerTable.h"

#include <sstream>

namespace velmora::testing {

namespace {

constexpr std::string_view kHeader = "| Folder | Holds | May include |";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string withoutSlash(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    return std::string(folder);
}

std::vector<std::string_view> cells(std::string_view line) {
    std::vector<std::string_view> result;
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '|' || line.back() != '|')
        return result;
    line = line.substr(1, line.size() - 2);
    for (std::size_t start = 0;;) {
        const auto bar = line.find('|', start);
        result.push_back(trimmed(line.substr(start, bar - start)));
        if (bar == std::string_view::npos)
            return result;
        start = bar + 1;
    }
}

// The `quoted` words of a cell.
std::vector<std::string> quotedWords(std::string_view cell) {
    std::vector<std::string> words;
    for (auto open = cell.find('`'); open != std::string_view::npos; open = cell.find('`', open)) {
        const auto close = cell.find('`', open + 1);
        if (close == std::string_view::npos)
            break;
        words.push_back(withoutSlash(cell.substr(open + 1, close - open - 1)));
        open = close + 1;
    }
    return words;
}

// The entries of a "May include" cell, split at the commas outside parentheses.
std::vector<std::string_view> entries(std::string_view cell) {
    std::vector<std::string_view> result;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= cell.size(); ++i) {
        if (i == cell.size() || (cell[i] == ',' && depth == 0)) {
            if (const auto entry = trimmed(cell.substr(start, i - start)); !entry.empty())
                result.push_back(entry);
            start = i + 1;
        } else if (cell[i] == '(') {
            ++depth;
        } else if (cell[i] == ')') {
            --depth;
        }
    }
    return result;
}

// False for an entry the check does not know.
bool addEntry(LayerRow& row, std::string_view entry) {
    if (entry.front() == '`') {
        const auto words = quotedWords(entry);
        if (words.size() != 1)
            return false;
        row.mayInclude.insert(words.front());
        return true;
    }
    const std::string_view name = trimmed(entry.substr(0, entry.find('(')));
    if (entry == "Qt (implementation only)") {
        row.libraries.insert(Library::Qt);
        row.qtImplementationOnly = true;
    } else if (name == "Qt") {
        row.libraries.insert(Library::Qt);
    } else if (name == "libgimp") {
        row.libraries.insert(Library::Libgimp);
    } else if (name == "libelf") {
        row.libraries.insert(Library::Libelf);
    } else if (name == "xcb") {
        row.libraries.insert(Library::Xcb);
    } else if (name == "anything") {
        row.anything = true;
    } else if (name != "standard library" && name != "POSIX") {
        return false;
    }
    return true;
}

}  // namespace

std::optional<LayerTable> LayerTable::parse(std::string_view markdown, std::string& problem) {
    LayerTable table;
    std::istringstream lines{std::string(markdown)};
    std::string line;
    int number = 0;
    bool inTable = false;
    while (std::getline(lines, line)) {
        ++number;
        if (!inTable) {
            inTable = trimmed(line) == kHeader;
            continue;
        }
        const auto row = cells(line);
        if (row.empty())
            break;
        if (row.front().starts_with("---"))
            continue;
        const auto where = "line " + std::to_string(number) + ": ";
        if (row.size() != 3) {
            problem = where + "a row of the layer table needs three cells";
            return std::nullopt;
        }
        LayerRow layer;
        layer.folders = quotedWords(row[0]);
        if (layer.folders.empty()) {
            problem = where + "the row names no `folder/`";
            return std::nullopt;
        }
        for (const std::string_view entry : entries(row[2]))
            if (!addEntry(layer, entry)) {
                problem = where + "the check does not know \"" + std::string(entry) + "\"";
                return std::nullopt;
            }
        table.m_rows.push_back(std::move(layer));
    }
    if (table.m_rows.empty()) {
        problem = "no layer table (a table headed \"" + std::string(kHeader) + "\")";
        return std::nullopt;
    }
    return table;
}

const LayerRow* LayerTable::rowOf(std::string_view path, std::string* folder) const {
    const LayerRow* best = nullptr;
    std::size_t bestLength = 0;
    for (const LayerRow& row : m_rows)
        for (const std::string& candidate : row.folders)
            if (candidate.size() > bestLength && path.starts_with(candidate) && path.size() > candidate.size() &&
                path[candidate.size()] == '/') {
                best = &row;
                bestLength = candidate.size();
                if (folder != nullptr)
                    *folder = candidate;
            }
    return best;
}

}  // namespace velmora::testing
