// The saved-sessions tree reads and writes its stored form, and keeps groups to ten sessions.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "session/ui/SessionTreeCtrl.h"

namespace {

// Drives a real tree control inside a hidden frame, mostly by feeding it stored strings or session
// records and reading the tree back through GetSessionListStringArray. Each test gets a fresh,
// empty tree, so the entries and counts it checks come from its own calls alone.
class SessionTreeTest : public testing::Test {
protected:
    SessionTreeTest() : frame_(new wxFrame(nullptr, wxID_ANY, "tree")), tree_(new vdxSessionTreeCtrl(frame_, 8000)) {}
    // The frame is the tree's parent and destroys it too, so tree_ must not be deleted separately.
    ~SessionTreeTest() override { frame_->Destroy(); }

    // Must stay declared before tree_: members initialise in declaration order, and the tree's
    // constructor takes this frame.
    wxFrame* frame_;
    vdxSessionTreeCtrl* tree_;
};

TEST_F(SessionTreeTest, StoredFormRoundTrips)
{
    wxArrayString stored;
    stored.Add("u1;Alone;3;/a;/b;");
    // A group is its name followed by one ^-prefixed record per session, so this entry yields
    // "Work" with two children. An entry without ^ is a lone session if it has semicolon fields,
    // as "Alone" above.
    stored.Add("Work^u2;First;1;/d1;/d2;^u3;Second;4;/x;/y;/z");
    stored.Add("Empty group");
    tree_->PopulateTreeFromArrString(stored);
    EXPECT_EQ(tree_->GetSessionListStringArray(), stored);
    const wxTreeItemId root = tree_->GetRootItem();
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tree_->GetFirstChild(root, cookie);
    EXPECT_EQ(tree_->GetItemText(first), "Alone");
    const wxTreeItemId group = tree_->GetNextChild(root, cookie);
    EXPECT_EQ(tree_->GetItemText(group), "Work");
    EXPECT_EQ(tree_->GetChildrenCount(group, false), 2u);
}

TEST_F(SessionTreeTest, EmptyListShowsAPlaceholderThatIsNeverStored)
{
    tree_->PopulateTreeFromArrString(wxArrayString());
    EXPECT_EQ(tree_->GetChildrenCount(tree_->GetRootItem(), false), 1u);
    EXPECT_TRUE(tree_->GetSessionListStringArray().empty());
    tree_->AddGroup("Last Sessions");
    // Still one child, but now it is the new group.
    EXPECT_EQ(tree_->GetChildrenCount(tree_->GetRootItem(), false), 1u); // the placeholder went
}

TEST_F(SessionTreeTest, GroupTakesTenSessionsAndTheLastGroupIsFoundByName)
{
    const wxTreeItemId group = tree_->AddGroup("Last Sessions");
    EXPECT_EQ(tree_->GetLastGroupNamed("Last Sessions"), group);
    EXPECT_FALSE(tree_->GetLastGroupNamed("Other").IsOk());
    for (int i = 0; i < 12; ++i) {
        stSessionProp_Instances prop{wxString::Format("u%d;S%d;3;/a;/b;", i, i), {}, {}};
        wxString uuid;
        const bool added = tree_->AddActiveSessionToExistingGroup(group, prop, L"", L"", &uuid, true);
        // Calls 0 to 9 succeed; 10 and 11 are refused, leaving ten sessions.
        EXPECT_EQ(added, i < kMaxSessionsInGroup);
        if (added)
            EXPECT_EQ(uuid, wxString::Format("u%d", i));
    }
    EXPECT_EQ(tree_->GroupSessions(group).size(), 10u);
    tree_->DeleteNode(group);
    EXPECT_TRUE(tree_->GetSessionListStringArray().empty());
}

TEST_F(SessionTreeTest, SavingASessionAgainReplacesItByUuid)
{
    wxString uuid;
    tree_->SaveActiveSession("u9;Before;3;/a;/b;", &uuid);
    EXPECT_EQ(uuid, "u9");
    tree_->SaveActiveSession("u9;After;3;/a;/c;", &uuid);
    ASSERT_EQ(tree_->GetSessionListStringArray().size(), 1u);
    EXPECT_EQ(tree_->GetSessionListStringArray()[0], "u9;After;3;/a;/c;");
    // With an empty first field the tree supplies an id, returns it through uuid and stores it in
    // the record, which lands after u9.
    tree_->SaveActiveSession(";NoId;3;/a;/b;", &uuid);
    EXPECT_FALSE(uuid.empty());
    EXPECT_EQ(tree_->GetSessionListStringArray()[1], uuid + ";NoId;3;/a;/b;");
}

} // namespace
