#include "resources/ControlIds.h"
#include "resources/RegisterResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace velmora::res {
namespace {

// Every control of the templates that has an id has exactly one script name, and no name stands for
// a control the templates do not have.
TEST(ControlNames, NameEveryTemplateControlOnce) {
    registerResources();
    std::multiset<int> named;
    for (const ControlName& control : kControlNames)
        named.insert(control.id);
    std::set<int> inTemplates;
    for (const int templateId : {kAboutDialog, kExtractDialog}) {
        const ui::DialogTemplate* found = ui::findDialogTemplate(templateId);
        ASSERT_NE(found, nullptr) << templateId;
        for (const ui::DialogItem& item : found->items)
            if (item.id != ui::IDC_STATIC) {
                inTemplates.insert(item.id);
                EXPECT_EQ(named.count(item.id), 1u) << "control " << item.id;
            }
    }
    for (const ControlName& control : kControlNames)
        EXPECT_TRUE(inTemplates.contains(control.id)) << control.name;
}

// A name cannot be taken for an id or for two controls, and is one word a script can spell.
TEST(ControlNames, AreDistinctLowerCaseWordsWithHyphens) {
    std::set<std::string_view> seen;
    for (const ControlName& control : kControlNames) {
        EXPECT_TRUE(seen.insert(control.name).second) << control.name;
        const bool spelt = std::all_of(control.name.begin(), control.name.end(),
                                       [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
        EXPECT_TRUE(spelt) << control.name;
        EXPECT_FALSE(control.name.empty() || control.name.front() == '-' || control.name.back() == '-' ||
                     control.name.find("--") != std::string_view::npos)
            << control.name;
        EXPECT_EQ(controlIdOfName(control.name), control.id) << control.name;
    }
}

}  // namespace
}  // namespace velmora::res
