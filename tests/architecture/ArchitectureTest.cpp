#include "IncludeCheck.h"
#include "LayerTable.h"
#include "tests/tools/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

const std::filesystem::path kRoot = VELMORA_SOURCE_DIR;

bool isSource(const std::filesystem::path& path) {
    static const std::set<std::string> extensions{".c", ".cc", ".cpp", ".cxx", ".h", ".hpp", ".inl"};
    return extensions.count(path.extension().string()) != 0;
}

// Hidden folders and build trees (a CMakeCache.txt at their top) hold no source of ours.
bool isSkipped(const std::filesystem::directory_entry& folder) {
    return folder.path().filename().string().starts_with(".") ||
           std::filesystem::exists(folder.path() / "CMakeCache.txt");
}

std::vector<std::string> sourceFiles() {
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(kRoot);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && isSkipped(*it))
            it.disable_recursion_pending();
        else if (it->is_regular_file() && isSource(it->path()))
            files.push_back(it->path().lexically_relative(kRoot).generic_string());
    }
    return files;
}

class Architecture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        std::optional<LayerTable> parsed = LayerTable::parse(readFile(kRoot / "docs/architecture.md"), problem);
        ASSERT_TRUE(parsed) << "docs/architecture.md: " << problem;
        table = std::move(*parsed);
    }

    LayerTable table;
};

TEST_F(Architecture, EveryIncludeInTheTreeIsOneTheLayerTableAllows) {
    const IncludeCheck check(table, kRoot);
    const std::vector<std::string> files = sourceFiles();
    ASSERT_GT(files.size(), 300u) << "the walk from " << kRoot << " found too few sources";
    for (const std::string& file : files) {
        std::string problem;
        if (!check.placed(file, problem)) {
            ADD_FAILURE() << problem;
            continue;
        }
        for (const Include& include : includesOf(readFile(kRoot / file)))
            if (!check.allows(file, include, problem))
                ADD_FAILURE() << problem;
    }
}

TEST_F(Architecture, EachKindOfFaultIsNamed) {
    struct Case {
        std::string file;
        std::string line;
        // A part of the rule broken; empty when the include is allowed.
        std::string broken;
    };
    const std::vector<Case> cases{
        {"view/ImageView.cpp", "#include \"ImageView.h\"", ""},
        {"dialog/ExtractDialog.cpp", "#include \"platform/ui/Window.h\"", ""},
        {"segment/Marks.h", "#include \"dialog/ExtractDialog.h\"", "segment/ may not include dialog/"},
        // Not transitive: plugin/ uses dialog/, which uses segment/.
        {"plugin/PluginApp.cpp", "  #  include \"segment/Segmenter.h\"", "plugin/ may not include segment/"},
        {"image/Grid.cpp", "#include <QImage>", "image/ may not include Qt"},
        {"platform/ui/Window.cpp", "#include <QWidget>", ""},
        {"platform/ui/qt/WindowImpl.h", "#include <QPointer>", ""},
        {"platform/ui/Window.h", "#include <QtWidgets/QWidget>", "Qt only in its .cpp files and its qt/ folder"},
        {"platform/ui/Window.h", "#include \"qt/WindowImpl.h\"", "its qt/ folder only in its .cpp files"},
        {"dialog/ExtractDialog.cpp", "#include \"platform/ui/qt/WindowImpl.h\"", "platform/ui/qt/ is private"},
        {"gimp/Main.cpp", "#include \"host/FilterHost.h\"", ""},
        {"gimp/Main.cpp", "#include <libgimp/gimp.h>", ""},
        {"gimp/Main.cpp", "#include <gegl.h>", ""},
        {"gimp/Main.cpp", "#include <libgimp/gimpui.h>", "libgimpui is never included"},
        {"gimp/Main.cpp", "#include \"dialog/ExtractDialog.h\"", "gimp/ may not include dialog/"},
        {"tests/gimp/PluginTest.cpp", "#include <libgimpwidgets/gimpwidgets.h>", "libgimpui is never included"},
        {"dialog/ExtractDialog.cpp", "#include <libgimp/gimp.h>", "dialog/ may not include libgimp"},
        {"host/ElfObject.cpp", "#include <gelf.h>", ""},
        {"segment/Marks.h", "#include <xcb/xcb.h>", "segment/ may not include xcb"},
        {"segment/Marks.h", "#include <vector>", ""},
        {"tests/dialog/DialogSession.cpp", "#include \"bench/Stopwatch.h\"", ""},
        {"view/ImageView.cpp", "#include \"Missing.h\"", "cannot tell which folder"},
        {"image/Grid.cpp", "#include \"../dialog/ExtractDialog.h\"", "image/ may not include dialog/"},
    };
    const IncludeCheck check(table, kRoot);
    for (const Case& c : cases) {
        const std::vector<Include> includes = includesOf(c.line);
        ASSERT_EQ(includes.size(), 1u) << c.line;
        std::string problem;
        const bool allowed = check.allows(c.file, includes.front(), problem);
        if (c.broken.empty()) {
            EXPECT_TRUE(allowed) << c.file << ": " << c.line << " gave: " << problem;
        } else {
            EXPECT_FALSE(allowed) << c.file << ": " << c.line;
            EXPECT_NE(problem.find(c.broken), std::string::npos) << c.file << ": " << c.line << " gave: " << problem;
            EXPECT_TRUE(problem.starts_with(c.file + ":1: ")) << problem;
        }
    }
    std::string problem;
    EXPECT_FALSE(check.placed("newfolder/Thing.cpp", problem));
    EXPECT_NE(problem, "");
    EXPECT_TRUE(check.placed("platform/gdi/Blit.cpp", problem));
}

TEST(LayerTable, AnEntryTheCheckDoesNotKnowIsRefusedWithItsLine) {
    const std::string markdown =
        "# Layers\n"
        "\n"
        "| Folder | Holds | May include |\n"
        "|---|---|---|\n"
        "| `a/` | things | `b/`, Qt (implementation only) |\n"
        "| `b/` | more | Boost, standard library |\n";
    std::string problem;
    EXPECT_FALSE(LayerTable::parse(markdown, problem));
    EXPECT_EQ(problem, "line 6: the check does not know \"Boost\"");

    EXPECT_FALSE(LayerTable::parse("no table here\n", problem));
    EXPECT_NE(problem.find("no layer table"), std::string::npos) << problem;
}

}  // namespace
}  // namespace velmora::testing
