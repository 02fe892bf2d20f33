// Saved sessions through the configuration store: what the tree stores is read back whole by a new store.
#include <gtest/gtest.h>

#include "FakeFrameLink.h"
#include "session/SessionProp.h"
#include "foundation/text/SubstringHelpers.h"
#include "session/SessionSettings.h"
#include "support/ConfigHome.h"

namespace {

using SavedSessionStore = vdtest::ConfigHome;

stTxtIgnoreRule Rule(int type, const std::wstring& from, const std::wstring& to = L"")
{
    stTxtIgnoreRule rule;
    rule.iType = type;
    rule.wsFrom = from;
    rule.wsTo = to;
    rule.wsGUID = korta_util::VD_CreateId();
    return rule;
}

TEST_F(SavedSessionStore, IgnoreRulesOfEveryKindComeBackFromANewStore)
{
  for (int mode : {1, 2, 3, 4, 7, 9}) {
    SCOPED_TRACE(mode);
    FakeFrameLink frame;
    vdSessionDetails original(mode, &frame);
    stTMSIgnoreOptions& o = original.m_stTMSIgnoreOptions;
    o.m_vsIgnoreBeginsWith = {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"#"), Rule(VD_IGNORE_RULE_BEGINS_WITH, L"// x;^|")};
    o.m_vsIgnoreContains = {Rule(VD_IGNORE_RULE_CONTAINS, L"TODO \u00e9")};
    o.m_vsIgnoreEndsWith = {Rule(VD_IGNORE_RULE_ENDS_WITH, L"\\")};
    o.m_vsIgnoreBetween = {Rule(VD_IGNORE_RULE_BETWEEN, L"/*", L"*/")};
    std::wstring uuid;
    stSessionSettingsSource src;
    src.pFrameUUID = &uuid;
    src.paneFiles = {L"/a.txt", L"/b.txt", L""};
    const wxString stored = GetSessionSettings(&original, src);
    wxArrayString list;
    list.Add(stored);
    list.Add(WriteSavedListGroup("Group", {stored}));
    Config().SetSessionProperty(list);
    Config().Flush();

    const wxArrayString back = Restart().SessionProperty();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], stored);
    EXPECT_EQ(ReadSavedListItem(back[1]).sessions, std::vector<wxString>{stored});
    vdSessionDetails read(mode, nullptr);
    read.StringToSession(back[0].ToStdWstring(), mode);
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(read.GetIgnoreRulesString(kind), original.GetIgnoreRulesString(kind)) << kind;
  }
}

} // namespace
