// The program-wide sync rule sets between runs: a first start stores the built-in sets, and what was saved at exit
// is what the next start reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DefaultRules.h"
#include "foundation/files/UserFolders.h"
#include "support/ConfigHome.h"

namespace vdtest {
namespace {

class DefaultRules : public ConfigHome {};

TEST_F(DefaultRules, AFirstStartStoresTheBuiltInSetsAndLaterStartsReadWhatWasSaved)
{
    wxString name;
    vSyncRules rules;
    rules.push_back({L"stale", L"", 0, L"g", 0, {}}); // the list is emptied first
    ReadDefaultRules(name, rules);
    EXPECT_EQ(name, korta_util::GetVdxUserDirectoryPath(true) + "DefaultRules.rlf");
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_EQ(rules[0].wsRulesName, L"Update Left To Right");
    EXPECT_TRUE(std::filesystem::exists(name.ToStdString())) << "written at once";

    rules.push_back({L"Mine", L"my own", 0, L"g2", 0, {{1, 4, 1, 4, L"/a", L""}}});
    wxString unnamed;
    ASSERT_TRUE(SaveDefaultRules(unnamed, rules));
    EXPECT_EQ(unnamed, name) << "named when no name was known";
    vSyncRules next;
    wxString again;
    ReadDefaultRules(again, next);
    ASSERT_EQ(next.size(), 6u);
    EXPECT_EQ(next[5].wsRulesName, L"Mine");
    ASSERT_EQ(next[5].actions.size(), 1u);
    EXPECT_EQ(next[5].actions[0].wsPath1, L"/a");
}

} // namespace
} // namespace vdtest
