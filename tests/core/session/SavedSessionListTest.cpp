// The saved-sessions list: items of sessions and groups read and written, group names holding the list's
// separators, renaming a stored session, and remote passwords kept out of stored paths.
#include <gtest/gtest.h>

#include "FakeFrameLink.h"
#include "session/GitPathKind.h"
#include "session/SessionProp.h"
#include "session/SessionSettings.h"
#include "session/SessionString.h"
#include "support/ConfigHome.h"

namespace {

struct ItemCase {
    const char* stored;
    bool group;
    const char* name;
    std::vector<wxString> sessions;
};

// Items as the unescaped form writes them read exactly as before.
TEST(SavedSessionList, ItemsOfTheUnescapedFormReadAsTheyStand)
{
    const ItemCase cases[] = {
        {"u1;Alone;3;/a;/b;", false, "", {"u1;Alone;3;/a;/b;"}},
        {"Work^u2;First;1;^u3;Second;4;", true, "Work", {"u2;First;1;", "u3;Second;4;"}},
        {"Empty group", true, "Empty group", {}},
        {"Trailing^", true, "Trailing", {}},
        {"^u4;NoName;3;", true, "", {"u4;NoName;3;"}},
        {"G^^u5;After;3;", true, "G", {"", "u5;After;3;"}},
        {"100%3B done", true, "100%3B done", {}},
        {"VDS2;u6;Escaped%3Bname;3;", false, "", {"VDS2;u6;Escaped%3Bname;3;"}},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.stored);
        const stSavedListItem item = ReadSavedListItem(c.stored);
        EXPECT_EQ(item.bGroup, c.group);
        if (c.group) {
            EXPECT_EQ(item.sName, c.name);
        }
        EXPECT_EQ(item.sessions, c.sessions);
    }
}

TEST(SavedSessionList, GroupNamesOfAnyTextComeBackWhole)
{
    const std::vector<wxString> sessions = {"VDS2;u1;a%3Bb;3;", "VDS2;u2;c;1;"};
    const std::vector<wxString> names = {"Plain",  "a^b",    "semi;colon", "both ^;", "50% ^", "VDG2;look-alike",
                                         "|pipe|", wxString::FromUTF8("gr\xc3\xbc\xc3\x9f ^ \xe6\x96\x87")};
    for (const wxString& name : names) {
        SCOPED_TRACE(name);
        for (const std::vector<wxString>& members : {sessions, std::vector<wxString>{}}) {
            const wxString stored = WriteSavedListGroup(name, members);
            const stSavedListItem item = ReadSavedListItem(stored);
            EXPECT_TRUE(item.bGroup);
            EXPECT_EQ(item.sName, name);
            EXPECT_EQ(item.sessions, members);
        }
    }
    // Plain names keep the unescaped form, so the stored list reads the same in an older program.
    EXPECT_EQ(WriteSavedListGroup("Work", sessions), "Work^" + sessions[0] + "^" + sessions[1]);
    EXPECT_TRUE(WriteSavedListGroup("", {}).empty());
}

TEST(SavedSessionList, RenamingChangesOnlyTheNameField)
{
    struct Case {
        const wchar_t* stored;
        const wchar_t* name;
        const wchar_t* uuid; // field 1 afterwards
        const wchar_t* third;
    };
    // A one-letter old name that also occurs in the UUID must not touch the UUID.
    const Case cases[] = {
        {L"ab-c;a;3;/x;/y", L"New;name^", L"ab-c", L"3"},
        {L"VDS2;ab-c;a;3;/x%3B1", L"b", L"ab-c", L"3"},
        {L"uuid-only;", L"N", L"uuid-only", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const wxString renamed = SessionStringWithName(c.stored, c.name);
        EXPECT_EQ(SessionStringField(renamed, 1), c.uuid);
        EXPECT_EQ(SessionStringField(renamed, 2), c.name);
        EXPECT_EQ(SessionStringField(renamed, 3), c.third);
        EXPECT_EQ(SessionStringField(renamed, 5), SessionStringField(c.stored, 5));
    }
    EXPECT_EQ(SessionStringWithName("no-fields", "N"), "no-fields");
    EXPECT_EQ(SessionStringWithName("", "N"), "");
    // A missing UUID is filled in without moving the other fields.
    const wxString numbered = SessionStringWithUUID("VDS2;;Name;3;/a", "u-9");
    EXPECT_EQ(SessionStringField(numbered, 1), "u-9");
    EXPECT_EQ(SessionStringField(numbered, 2), "Name");
    EXPECT_EQ(SessionStringField(numbered, 4), "/a");
}

using StoredPaths = vdtest::ConfigHome;

TEST_F(StoredPaths, RemotePasswordsAreNotStored)
{
    for (int mode : {3, 4, 9}) {
        SCOPED_TRACE(mode);
        FakeFrameLink frame;
        vdSessionDetails d(mode, &frame);
        d.SetFirstObject(L"sftp://ann:s3cret@host/left.txt");
        d.SetSecondObject(L"ftp://bob:pw@host/right.txt");
        d.SetThirdObject(L"ftp://cy:pw3@host/base.txt");
        d.Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, L"ftp://dee:pw4@host/result.txt");
        std::wstring uuid;
        stSessionSettingsSource src;
        src.pFrameUUID = &uuid;
        src.paneFiles = {d.GetFirstObject(), d.GetSecondObject(), d.GetThirdObject()};
        const wxString stored = GetSessionSettings(&d, src);
        ASSERT_FALSE(stored.empty());
        EXPECT_FALSE(stored.Contains("s3cret") || stored.Contains(":pw"));
        EXPECT_EQ(SessionStringField(stored, 4), "sftp://ann@host/left.txt");
        EXPECT_EQ(SessionStringField(stored, 5), "ftp://bob@host/right.txt");
    }
}

} // namespace
