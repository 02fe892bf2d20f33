// The check-box tree: a folder passes its state down, the folders above show all, some or none checked, a click
// on a row's image toggles it, and folders sort before files.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "folders/ui/RemoteCheckTree.h"
#include "foundation/display/ImageCatalogue.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"

namespace {

// Each test gets a fresh tree in a visible frame, and checks it both by setting states directly
// and by sending real mouse input. SetUp builds the rows through Add, and the tests read them back
// as 0 for unchecked, 1 for partly checked and 2 for checked. Mouse tests go through OnImage to
// find a point and Click to press there, which works only once the frame is on screen.
class RemoteCheckTree : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "check tree", wxPoint(40, 40), wxSize(400, 400));
        // The lambda captures the fixture, not a copied value, so a test can change sessionHasData
        // later and the same tree sees it the next time it asks.
        tree = new CVDFTPTreeCtrlEx([this] { return sessionHasData; }, 2, frame, wxID_ANY, wxDefaultPosition,
                                    wxSize(400, 400));
        // root/ holds top/ (a.txt, b.txt, deep/ (c.txt), empty/) and z.txt.
        root = Add({}, "root", true);
        top = Add(root, "top", true);
        a = Add(top, "a.txt", false);
        b = Add(top, "b.txt", false);
        deep = Add(top, "deep", true);
        c = Add(deep, "c.txt", false);
        empty = Add(top, "empty", true);
        z = Add(root, "z.txt", false);
        // Rows inside a collapsed folder have no bounding rectangle, so OnImage needs the folders
        // open.
        tree->ExpandAll();
        frame->Show();
        vdtest::PumpUntil([&] { return frame->IsShownOnScreen(); });
    }
    void TearDown() override { frame->Destroy(); }

    wxTreeItemId Add(const wxTreeItemId& parent, const wxString& text, bool folder)
    {
        // The image number itself carries the check state and the folder flag, which is why
        // IsFolderImage can read the flag back from the image alone.
        const int image = korta_util::GetStateImageID(0, folder, false);
        // An invalid parent means "make the root", so the call with {} has to come first.
        return parent.IsOk() ? tree->AppendItem(parent, text, image, image) : tree->AddRoot(text, image, image);
    }
    bool IsFolderImage(const wxTreeItemId& item) const
    {
        int check = 0;
        bool folder = false, modified = true;
        korta_util::GetDataByStateImageID(tree->GetItemImage(item), check, folder, modified);
        return folder;
    }
    // A point on the row's image, found by asking the tree itself.
    wxPoint OnImage(const wxTreeItemId& item) const
    {
        wxRect text;
        EXPECT_TRUE(tree->GetBoundingRect(item, text, true));
        const int y = text.y + text.height / 2;
        // The rectangle covers the text only, so the image must lie to its left. With text
        // starting at 60, the scan tries 0 to 59 and returns a point 3 pixels past the first hit,
        // off the image's edge.
        for (int x = 0; x < text.x; ++x) {
            int flags = 0;
            if (tree->HitTest(wxPoint(x, y), flags) == item && (flags & wxTREE_HITTEST_ONITEMICON))
                return wxPoint(x + 3, y);
        }
        ADD_FAILURE() << "no image on the row";
        return text.GetLeftTop();
    }
    void Click(const wxPoint& at)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(tree->ClientToScreen(at));
        vdtest::PumpUntil([] { return true; });
        mouse.MouseClick();
        int seen = 0;
        // The condition counts its own calls and holds on the 21st. It waits for no particular
        // state because some clicks are meant to change nothing.
        vdtest::PumpUntil([&] { return ++seen > 20; });
    }

    wxFrame* frame = nullptr;
    CVDFTPTreeCtrlEx* tree = nullptr;
    bool sessionHasData = true;
    wxTreeItemId root, top, a, b, deep, c, empty, z;
};

TEST_F(RemoteCheckTree, AFolderPassesItsStateDownAndTheFoldersAboveShowWhatIsBelowThem)
{
    tree->SetSelection(top, true);
    for (const wxTreeItemId& item : {top, a, b, deep, c, empty})
        EXPECT_EQ(tree->GetCheckedState(item), 2) << tree->GetItemText(item);
    EXPECT_TRUE(IsFolderImage(empty)) << "an empty folder keeps its folder image";
    EXPECT_FALSE(IsFolderImage(a));
    EXPECT_EQ(tree->GetCheckedState(z), 0);
    EXPECT_EQ(tree->GetCheckedState(root), 1) << "z.txt is not checked";

    tree->SetSelection(z, true);
    EXPECT_EQ(tree->GetCheckedState(root), 2);

    // One file unchecked deep down: its folders show partly checked, up to the root.
    tree->SetSelection(c, false);
    // c.txt is the only item in deep/, so deep/ drops to 0, not 1. top/ still has a.txt, b.txt and
    // empty/ checked, which makes it 1, and root/ follows with 1.
    EXPECT_EQ(tree->GetCheckedState(deep), 0) << "nothing below deep/ is checked";
    EXPECT_EQ(tree->GetCheckedState(top), 1);
    EXPECT_EQ(tree->GetCheckedState(root), 1);
    // The empty folder counts like a file: unchecked, it makes top/ partly checked even with c.txt checked.
    tree->SetSelection(c, true);
    tree->SetSelection(empty, false);
    EXPECT_EQ(tree->GetCheckedState(top), 1);
    tree->SetSelection(empty, true);
    EXPECT_EQ(tree->GetCheckedState(top), 2);
    // Unchecking c.txt puts all three states in the screenshot: deep/ at 0, top/ at 1, z.txt at 2.
    // It is checked again afterwards because GetItemData below expects deep/ to be checked.
    tree->SetSelection(c, false);
    tree->Refresh();
    int rounds = 0;
    vdtest::PumpUntil([&] { return ++rounds > 30; });
    vdtest::TakeScreenshot("remote-check-tree");
    tree->SetSelection(c, true);

    bool checked = false;
    wxString text;
    ASSERT_TRUE(tree->GetItemData(deep, checked, text));
    EXPECT_TRUE(checked);
    EXPECT_EQ(text, "deep");
    EXPECT_FALSE(tree->GetItemData(wxTreeItemId(), checked, text));
    EXPECT_EQ(tree->GetCheckedState(wxTreeItemId()), 0);
    EXPECT_EQ(tree->GetChildrenCheckedState(wxTreeItemId(), -1), 0);
    EXPECT_EQ(tree->GetChildrenCheckedState(a, -1), 0) << "a file has nothing below it";
}

TEST_F(RemoteCheckTree, AClickOnARowsImageTogglesItAndOnlyWithSessionData)
{
    Click(OnImage(top));
    EXPECT_EQ(tree->GetCheckedState(top), 2);
    EXPECT_EQ(tree->GetCheckedState(c), 2);
    EXPECT_EQ(tree->GetCheckedState(root), 1);

    // A partly checked folder unchecks everything below it.
    Click(OnImage(c));
    EXPECT_EQ(tree->GetCheckedState(c), 0);
    // The next click must start from 1 to prove that a partly checked folder goes to 0 rather than
    // 2, so the test stops here otherwise.
    ASSERT_EQ(tree->GetCheckedState(top), 1);
    Click(OnImage(top));
    for (const wxTreeItemId& item : {top, a, b, deep, c, empty})
        EXPECT_EQ(tree->GetCheckedState(item), 0) << tree->GetItemText(item);

    // On the text nothing toggles.
    wxRect text;
    ASSERT_TRUE(tree->GetBoundingRect(a, text, true));
    Click(wxPoint(text.x + text.width / 2, text.y + text.height / 2));
    EXPECT_EQ(tree->GetCheckedState(a), 0);

    sessionHasData = false;
    Click(OnImage(a));
    EXPECT_EQ(tree->GetCheckedState(a), 0) << "no session data yet";
}

TEST_F(RemoteCheckTree, FoldersSortBeforeFilesEachByCharacterCodes)
{
    const wxTreeItemId list = Add(root, "list", true);
    for (const char* name : {"b.txt", "B", "a", "Z.txt", "\xC3\xA9t\xC3\xA9"})
        Add(list, wxString::FromUTF8(name), std::string(name) == "B" || std::string(name) == "a");
    tree->SortChildren(list);
    std::vector<wxString> order;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId it = tree->GetFirstChild(list, cookie); it.IsOk(); it = tree->GetNextChild(list, cookie))
        order.push_back(tree->GetItemText(it));
    // Codes decide within each group: B (66) before a (97), then Z (90), b (98) and the accented
    // letter (233). Ignoring case would put a before B and b.txt before Z.txt.
    const std::vector<wxString> expected = {"B", "a", "Z.txt", "b.txt", wxString::FromUTF8("\xC3\xA9t\xC3\xA9")};
    EXPECT_EQ(order, expected);
}

} // namespace
