#include "platform/text/Printable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::text {
namespace {

TEST(Cited, AWordFromOutsideIsCutToFortyBytesAndStaysOnOneLine) {
    struct Case {
        std::string word;
        char mark;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"PluginMain", '"', "\"PluginMain\""},
        {std::string(40, 'x'), '\'', "'" + std::string(40, 'x') + "'"},
        {std::string(20000, 'x'), '"', "\"" + std::string(40, 'x') + "...\""},
        {"new\nline", '\'', "'new\\x0aline'"},
        {"say \"hi\" 'there'", '"', "\"say \\x22hi\\x22 'there'\""},
        // Cut before escaping, so that an escape is never cut in two.
        {"\xff" + std::string(40, 'x'), '\'', "'\\xff" + std::string(39, 'x') + "...'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cited(c.word, c.mark), c.shown) << c.shown;
}

}  // namespace
}  // namespace velmora::text
