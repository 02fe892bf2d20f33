// The saved-sessions tree reads and writes its stored form, keeps groups to ten sessions, renames saved
// sessions in their stored form and writes each change to the configuration at once.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include <wx/frame.h>
#include <wx/imaglist.h>

#include "sessionframe/ui/SessionTreeCtrl.h"
#include "support/ConfigHome.h"
#include "support/LogCapture.h"
#include "support/PumpUntil.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"

namespace {

class SessionTreeTest : public vdtest::ConfigHome {
protected:
    SessionTreeTest() : frame_(new wxFrame(nullptr, wxID_ANY, "tree")), tree_(new vdxSessionTreeCtrl(frame_, 8000)) {}
    ~SessionTreeTest() override { frame_->Destroy(); }

    wxTreeItemId TopLevel(size_t n) const
    {
        wxTreeItemIdValue cookie;
        wxTreeItemId id = tree_->GetFirstChild(tree_->GetRootItem(), cookie);
        for (; n > 0 && id.IsOk(); --n)
            id = tree_->GetNextChild(tree_->GetRootItem(), cookie);
        return id;
    }
    // The list as a new store reads it from the configuration file.
    wxArrayString StoredOnDisk() { return Restart().SessionProperty(); }

    wxFrame* frame_;
    vdxSessionTreeCtrl* tree_;
};

TEST_F(SessionTreeTest, StoredFormRoundTrips)
{
    wxArrayString stored;
    stored.Add("u1;Alone;3;/a;/b;");
    stored.Add("Work^u2;First;1;/d1;/d2;^u3;Second;4;/x;/y;/z");
    stored.Add("Empty group");
    // Group names holding the list's own separators.
    stored.Add(WriteSavedListGroup("a^b;c", {"VDS2;u4;x%5Ey;3;"}));
    stored.Add(WriteSavedListGroup("only;semicolons", {}));
    tree_->PopulateTreeFromArrString(stored);
    EXPECT_EQ(tree_->GetSessionListStringArray(), stored);
    EXPECT_EQ(tree_->GetItemText(TopLevel(0)), "Alone");
    EXPECT_EQ(tree_->GetItemText(TopLevel(1)), "Work");
    EXPECT_EQ(tree_->GetChildrenCount(TopLevel(1), false), 2u);
    EXPECT_EQ(tree_->GetItemText(TopLevel(3)), "a^b;c");
    EXPECT_EQ(tree_->GetNodeType(TopLevel(3)), vdxSessionTreeCtrl::kGroup);
    EXPECT_EQ(tree_->GroupSessions(TopLevel(3)).front().strSessionProp, "VDS2;u4;x%5Ey;3;");
    EXPECT_EQ(tree_->GetItemText(TopLevel(4)), "only;semicolons");
    EXPECT_EQ(tree_->GetNodeType(TopLevel(4)), vdxSessionTreeCtrl::kGroup);
}

TEST_F(SessionTreeTest, EmptyListShowsAPlaceholderThatIsNeverStored)
{
    tree_->PopulateTreeFromArrString(wxArrayString());
    EXPECT_EQ(tree_->GetChildrenCount(tree_->GetRootItem(), false), 1u);
    EXPECT_TRUE(tree_->GetSessionListStringArray().empty());
    const wxTreeItemId group = tree_->AddGroup("Last Sessions");
    EXPECT_EQ(tree_->GetChildrenCount(tree_->GetRootItem(), false), 1u); // the placeholder went
    tree_->DeleteNode(group);
    EXPECT_EQ(tree_->GetNodeType(TopLevel(0)), vdxSessionTreeCtrl::kPlaceholder); // and came back
    EXPECT_TRUE(tree_->GetSessionListStringArray().empty());
}

TEST_F(SessionTreeTest, GroupTakesTenSessionsAndTheLastGroupIsFoundByName)
{
    const wxTreeItemId group = tree_->AddGroup("Last Sessions");
    EXPECT_EQ(tree_->GetLastGroupNamed("Last Sessions"), group);
    EXPECT_FALSE(tree_->GetLastGroupNamed("Other").IsOk());
    wxString renumbered;
    for (int i = 0; i < 12; ++i) {
        // The second session comes with the UUID of the first: its copy is stored under a fresh one.
        const wxString key = i == 1 ? "u0" : wxString::Format("u%d", i);
        stSessionProp_Instances prop{key + wxString::Format(";S%d;3;/a;/b;", i), {}, {}};
        wxString uuid;
        const bool added = tree_->AddActiveSessionToExistingGroup(group, prop, key.wc_str(), L"", &uuid, true);
        EXPECT_EQ(added, i < kMaxSessionsInGroup);
        EXPECT_EQ(uuid.empty(), i != 1);
        if (i == 1) {
            renumbered = uuid;
        }
    }
    const std::list<stSessionProp_Instances> members = tree_->GroupSessions(group);
    ASSERT_EQ(members.size(), 10u);
    EXPECT_EQ(SessionStringField(members.front().strSessionProp, 1), "u0");
    EXPECT_EQ(SessionStringField(std::next(members.begin())->strSessionProp, 1), renumbered);
    tree_->DeleteNode(group);
    EXPECT_TRUE(tree_->GetSessionListStringArray().empty());
}

// A session opened from the tree is named after its files once they load: saving it again must not rename or
// rewrite the entry it came from, which runs by name still look for. It is saved beside it under a fresh UUID,
// also when the UUID is only found inside a group.
TEST_F(SessionTreeTest, SavingASessionAgainKeepsTheSavedOneAndAddsANewEntry)
{
    wxString uuid;
    tree_->SaveActiveSession("u9;Nightly;3;/a;/b;", &uuid);
    EXPECT_EQ(uuid, "u9");
    tree_->SaveActiveSession("u9;a | c;3;/a;/c;u9", &uuid);
    ASSERT_EQ(tree_->GetSessionListStringArray().size(), 2u);
    EXPECT_EQ(tree_->GetSessionListStringArray()[0], "u9;Nightly;3;/a;/b;");
    EXPECT_NE(uuid, "u9");
    EXPECT_EQ(tree_->GetSessionListStringArray()[1], uuid + ";a | c;3;/a;/c;" + uuid);
    const wxTreeItemId group = tree_->AddNewGroup();
    stSessionProp_Instances inGroup{"g7;Grouped;3;/x;/y;", wxString(), wxString()};
    ASSERT_TRUE(tree_->AddActiveSessionToExistingGroup(group, inGroup, L"g7", L"Grouped", nullptr));
    tree_->SaveActiveSession("g7;Grouped;3;/x;/z;", &uuid);
    EXPECT_NE(uuid, "g7");
    EXPECT_EQ(SessionStringField(tree_->GetSessionListStringArray()[2], 1), uuid);
    tree_->DeleteNode(group);
    tree_->SaveActiveSession("VDS2;;NoId;3;/a;/b;", &uuid);
    EXPECT_FALSE(uuid.empty());
    const wxString second = tree_->GetSessionListStringArray()[3];
    EXPECT_EQ(SessionStringField(second, 1), uuid);
    EXPECT_EQ(SessionStringField(second, 2), "NoId");
    EXPECT_EQ(SessionStringField(second, 4), "/a");
}

TEST_F(SessionTreeTest, RenamingRewritesTheStoredNameAtTheTopAndInsideGroups)
{
    wxArrayString stored;
    stored.Add("ab-1;a;3;/a;/b;");
    stored.Add("Work^cd-2;First;3;/c;/d;^ef-3;Second;3;/e;/f;");
    tree_->PopulateTreeFromArrString(stored);
    // The old name "a" also occurs in the UUID; only the name field changes.
    tree_->UpdateTreeItemText("VDS2;ab-1;Renamed;3;/other;/paths;");
    tree_->UpdateTreeItemText("VDS2;ef-3;Second%3Brenamed;3;");
    tree_->UpdateTreeItemText("VDS2;unknown;Nobody;3;");
    const wxArrayString written = tree_->GetSessionListStringArray();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(SessionStringField(written[0], 1), "ab-1");
    EXPECT_EQ(SessionStringField(written[0], 2), "Renamed");
    EXPECT_EQ(SessionStringField(written[0], 4), "/a"); // the saved paths stay
    EXPECT_EQ(tree_->GetItemText(TopLevel(0)), "Renamed");
    const stSavedListItem group = ReadSavedListItem(written[1]);
    ASSERT_EQ(group.sessions.size(), 2u);
    EXPECT_EQ(group.sessions[0], "cd-2;First;3;/c;/d;");
    EXPECT_EQ(SessionStringField(group.sessions[1], 2), "Second;renamed");
    EXPECT_EQ(SessionStringField(group.sessions[1], 5), "/f");
}

TEST_F(SessionTreeTest, EachChangeReachesTheConfigurationFileAtOnce)
{
    tree_->PopulateTreeFromArrString(wxArrayString());
    tree_->StoreEachChange(true);
    wxString uuid;
    tree_->SaveActiveSession("s-1;Saved;3;/a;/b;", &uuid);
    EXPECT_EQ(StoredOnDisk(), wxArrayString(1, std::vector<wxString>{"s-1;Saved;3;/a;/b;"}.data()));

    const wxTreeItemId group = tree_->AddGroup("G^1");
    stSessionProp_Instances prop{"s-2;Member;3;/c;/d;", {}, {}};
    tree_->AddActiveSessionToExistingGroup(group, prop, L"s-2", L"Member", nullptr, true);
    wxArrayString disk = StoredOnDisk();
    ASSERT_EQ(disk.size(), 2u);
    EXPECT_EQ(ReadSavedListItem(disk[1]).sName, "G^1");

    tree_->UpdateTreeItemText("s-2;Renamed;3;");
    EXPECT_EQ(SessionStringField(ReadSavedListItem(StoredOnDisk()[1]).sessions.at(0), 2), "Renamed");

    tree_->DeleteNode(group);
    EXPECT_EQ(StoredOnDisk().size(), 1u);
}

// On a disk that takes no writes the list must not show what a restart would not find: the change goes once the
// command is done (the nodes it added stay usable until then), and the user is told why, once.
TEST_F(SessionTreeTest, AChangeThatCannotReachTheDiskIsUndoneAndTold)
{
    const wxArrayString stored(1, std::vector<wxString>{"s-1;Saved;3;/a;/b;"}.data());
    tree_->PopulateTreeFromArrString(stored);
    tree_->StoreEachChange(true);
    ASSERT_TRUE(Config().Flush());
    vdtest::RecordingPrompt prompt(wxID_OK);
    wxString uuid = "unchanged";
    {
        vdtest::ReadOnlyFolders locked({home_.path() / ".korta" / "vdx"});
        ASSERT_TRUE(locked.Made());
        tree_->SaveActiveSession("s-2;Second;3;/c;/d;", &uuid);
        EXPECT_TRUE(uuid.empty()) << "the open session keeps its own UUID";
        const wxTreeItemId group = tree_->AddGroup("G");
        stSessionProp_Instances prop{"s-3;Member;3;/e;/f;", {}, {}};
        EXPECT_TRUE(tree_->AddActiveSessionToExistingGroup(group, prop, L"s-3", L"Member", nullptr, true));
        ASSERT_TRUE(vdtest::PumpUntil([&] { return prompt.asked > 0; }));
        EXPECT_EQ(tree_->GetSessionListStringArray(), stored);
        EXPECT_EQ(tree_->GetItemText(TopLevel(0)), "Saved");
        EXPECT_FALSE(TopLevel(1).IsOk());
        EXPECT_EQ(prompt.asked, 1);
        const wxString settings = wxString::FromUTF8((home_.path() / ".korta" / "vdx" / "vdx.conf").string());
        EXPECT_TRUE(wxString(prompt.message).StartsWith(
            "The session list could not be saved; it shows the sessions saved before.\n" + settings + ": "))
            << prompt.message;
        EXPECT_EQ(Config().SessionProperty(), stored) << "a later write of the settings stores the list shown";
    }
    EXPECT_EQ(StoredOnDisk(), stored);
    // With the disk back, a save is stored as before.
    tree_->SaveActiveSession("s-2;Second;3;/c;/d;", &uuid);
    EXPECT_EQ(uuid, "s-2");
    EXPECT_EQ(StoredOnDisk().size(), 2u);
    EXPECT_EQ(prompt.asked, 1);
}

// The volatile file only holds what the program remembers by itself: while it cannot be written, sessions are still
// saved (the main file holds them), stay saved through later writes, and the failure is told as the store tells it.
TEST_F(SessionTreeTest, AVolatileFileThatCannotBeWrittenCostsNoSavedSession)
{
    tree_->PopulateTreeFromArrString(wxArrayString(1, std::vector<wxString>{"s-1;Saved;3;/a;/b;"}.data()));
    tree_->StoreEachChange(true);
    ASSERT_TRUE(Config().Flush());
    const std::filesystem::path volatileFile = home_.path() / ".korta" / "vdx" / "vdx.conf_vol";
    ASSERT_TRUE(std::filesystem::remove(volatileFile));
    ASSERT_TRUE(std::filesystem::create_directory(volatileFile));
    vdtest::RecordingPrompt prompt(wxID_OK);
    vdtest::LogCapture log;
    wxString uuid;
    tree_->SaveActiveSession("s-2;Second;3;/c;/d;", &uuid);
    EXPECT_EQ(uuid, "s-2");
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(prompt.asked, 0) << prompt.message;
    const wxArrayString shown = tree_->GetSessionListStringArray();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(log.text.Find("The settings could not be saved:\n" + wxString::FromUTF8(volatileFile.string()) + ": "),
              wxNOT_FOUND)
        << log.text;
    // Any later write of the settings (the window's closing flushes) keeps the list.
    EXPECT_FALSE(Config().Flush());
    std::filesystem::remove(volatileFile);
    EXPECT_EQ(StoredOnDisk(), shown);
}

// A change that reaches the disk after a failed one, before the failed one is undone, stores the nodes that one
// added too: nothing is undone then, and nothing is told.
TEST_F(SessionTreeTest, AWriteThatSucceedsBeforeTheUndoKeepsTheListAsItStands)
{
    tree_->PopulateTreeFromArrString(wxArrayString(1, std::vector<wxString>{"s-1;Saved;3;/a;/b;"}.data()));
    tree_->StoreEachChange(true);
    ASSERT_TRUE(Config().Flush());
    vdtest::RecordingPrompt prompt(wxID_OK);
    wxString uuid;
    {
        vdtest::ReadOnlyFolders locked({home_.path() / ".korta" / "vdx"});
        ASSERT_TRUE(locked.Made());
        tree_->SaveActiveSession("s-2;Second;3;/c;/d;", &uuid);
    }
    tree_->AddGroup("G");
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(prompt.asked, 0) << prompt.message;
    const wxArrayString shown = tree_->GetSessionListStringArray();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], "s-2;Second;3;/c;/d;");
    EXPECT_EQ(StoredOnDisk(), shown);
}

TEST_F(SessionTreeTest, EachSavedSessionShowsThePictureOfItsMode)
{
    struct Row {
        const char* stored;
        int image;
    };
    const Row rows[] = {
        {"f;Folder;1;/a;/b", 1},  {"f3;Folder3;2;/a;/b;/c", 2}, {"t;Text;3;/a;/b", 3},
        {"t3;Text3;4;/a;/b;/c", 4}, {"bf;Fast;5;/a;/b", 5},     {"bs;Smart;6;/a;/b", 6},
        {"s;Sync;7;/a;/b", 1},    {"tb;Table;8;/a;/b", 9},      {"g;Git;9;/a;/b", 10},
        {"x;Other;12;/a;/b", 0},  {"n;NoType;;/a", 0},          {"VDS2;e;Escaped%3B;8;/a;/b", 9},
    };
    wxArrayString stored;
    for (const Row& row : rows)
        stored.Add(row.stored);
    stored.Add("G^t;Text;3;/a;/b");
    tree_->PopulateTreeFromArrString(stored);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(tree_->GetItemImage(TopLevel(i)), rows[i].image) << rows[i].stored;
    const wxTreeItemId group = TopLevel(std::size(rows));
    EXPECT_EQ(tree_->GetItemImage(group), vdxSessionTreeCtrl::kGroupImage);
    wxTreeItemIdValue cookie;
    EXPECT_EQ(tree_->GetItemImage(tree_->GetFirstChild(group, cookie)), 3);
    // An empty stored form is a text session; one without fields has no picture.
    EXPECT_EQ(vdxSessionTreeCtrl::GetImageListIndex(""), 3);
    EXPECT_EQ(vdxSessionTreeCtrl::GetImageListIndex("no fields"), 0);

    // Every position the nodes use holds a drawn picture at the scale's size.
    const wxImageList* images = tree_->GetImageList();
    ASSERT_TRUE(images);
    ASSERT_EQ(images->GetImageCount(), 11);
    int w = 0;
    int h = 0;
    images->GetSize(0, w, h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    for (int i = 1; i < images->GetImageCount(); ++i) {
        const wxImage picture = images->GetBitmap(i).ConvertToImage();
        ASSERT_TRUE(picture.IsOk()) << i;
        bool drawn = false;
        for (int y = 0; y < picture.GetHeight() && !drawn; ++y)
            for (int x = 0; x < picture.GetWidth() && !drawn; ++x)
                drawn = !picture.HasAlpha() || picture.GetAlpha(x, y) > 0;
        EXPECT_TRUE(drawn) << i;
    }
    // The mode pictures differ from one another: a missing picture would repeat a fallback.
    const wxImage text = images->GetBitmap(3).ConvertToImage();
    const wxImage table = images->GetBitmap(9).ConvertToImage();
    EXPECT_NE(std::memcmp(text.GetData(), table.GetData(), 16 * 16 * 3), 0);
}

} // namespace
