// Folder result rows opened as compares of their own: a real double click on a row opens a new tab whose mode
// follows the row (text, three-way text, fast binary, folders) on the row's sides, a side the row is not on
// staying empty; Enter only toggles; a file picked from a pane's row menu takes its side in the next open only.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/uiaction.h>

#include "FolderSessionPageFixture.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "folders/ui/DirTreeFrame.h"
#include "support/PopupKeys.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderRowsOpened : public FolderSessionPage {
protected:
    // A click (or a double click) on a pane's row, through the display.
    static void ClickRow(CVDTreeCtrlEx* tree, const wxTreeItemId& item, bool bDouble)
    {
        ASSERT_TRUE(item.IsOk());
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(item, rect));
        wxWindow* rows = tree->GetMainWindow();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rows->ClientToScreen(wxPoint(rect.x + std::min(40, rect.width / 2), rect.y + rect.height / 2)));
        Pump();
        if (bDouble)
            mouse.MouseDblClick();
        else
            mouse.MouseClick();
        Pump();
    }
    static void DoubleClick(CVDTreeCtrlEx* tree, const wxTreeItemId& item) { ClickRow(tree, item, true); }
    // The session a double click opened, once its tab is there; null when no tab came.
    vdMDIChildFrame* Opened(std::size_t pagesBefore)
    {
        if (!PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == pagesBefore + 1; }))
            return nullptr;
        return frame_->GetActiveSessionFrame();
    }
    // Back to the folder session's tab.
    void ShowTab(int page)
    {
        frame_->GetNotebook()->SetSelection(static_cast<size_t>(page));
        Pump();
    }
    int CurrentTab() const { return frame_->GetNotebook()->GetPageIndex(frame_->GetNotebook()->GetCurrentPage()); }
    static wxString Name(vdMDIChildFrame* f, int side)
    {
        return f->GetSessionDetails()->IsFileNameSet(side) ? wxString(f->GetSessionDetails()->GetFileName(side))
                                                           : wxString();
    }
    wxString At(const std::string& rest) const { return wxString::FromUTF8((dir_.path() / rest).string()); }
};

TEST_F(FolderRowsOpened, ADoubleClickOpensTheRowInTheModeItsTypeAsks)
{
    const std::string bin("\x01\x00\x02\x00\xff", 5);
    const std::string a = Tree("a", {{"notes.txt", "alpha\nbeta\n"}, {"left.txt", "only here\n"}, {"image.dat", bin}, {"sub/in.txt", "1\n"}});
    const std::string b = Tree("b", {{"notes.txt", "alpha\ngamma\n"}, {"image.dat", bin + "x"}, {"sub/in.txt", "2\n"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    const int home = CurrentTab();
    const struct {
        const char* row;
        int pane;
        int mode;
        std::string side1, side2;
    } cases[] = {
        {"notes.txt", 1, VD_MODE_TEXT, "a/notes.txt", "b/notes.txt"},
        {"left.txt", 1, VD_MODE_TEXT, "a/left.txt", ""},
        {"image.dat", 1, VD_MODE_BINARY_FAST, "a/image.dat", "b/image.dat"},
        {"sub", 2, VD_MODE_FOLDER, "a/sub/", "b/sub/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ShowTab(home);
        const std::size_t before = frame_->GetNotebook()->GetPageCount();
        DoubleClick(f->View<vdFolderView>().FolderTree(c.pane), Row(f->View<vdFolderView>().FolderTree(c.pane), c.row));
        vdMDIChildFrame* opened = Opened(before);
        ASSERT_NE(opened, nullptr) << "a new tab";
        ASSERT_NE(opened, f);
        EXPECT_EQ(opened->GetCompareMode(), c.mode);
        EXPECT_EQ(Name(opened, 1), c.side1.empty() ? wxString() : At(c.side1));
        EXPECT_EQ(Name(opened, 2), c.side2.empty() ? wxString() : At(c.side2));
        if (c.mode == VD_MODE_FOLDER) {
            // The folders are compared at once: the file under them has its rows.
            EXPECT_TRUE(PumpUntil([&] {
                return opened->m_bComparisonCompleted &&
                       Row(opened->View<vdFolderView>().FolderTree(2), "in.txt").IsOk();
            }));
            TakeScreenshot("folder-row-opened-as-folders");
        }
    }
    // The folder row was opened, not toggled.
    EXPECT_FALSE(f->View<vdFolderView>().FolderTree(1)->IsExpanded(Row(f->View<vdFolderView>().FolderTree(1), "sub")));
}

TEST_F(FolderRowsOpened, AThreeWaySessionOpensTextThreeWayAndBinaryOnTheFirstTwo)
{
    const std::string bin("\x00\x01", 2);
    const std::string a = Tree("a", {{"t.txt", "1\n"}, {"b.dat", bin}});
    const std::string b = Tree("b", {{"t.txt", "2\n"}, {"b.dat", bin}});
    const std::string c = Tree("c", {{"t.txt", "3\n"}, {"b.dat", bin + "z"}});
    vdMDIChildFrame* f = Open({a, b, c});
    ASSERT_NE(f, nullptr);
    const int home = CurrentTab();
    std::size_t before = frame_->GetNotebook()->GetPageCount();
    DoubleClick(f->View<vdFolderView>().FolderTree(3), Row(f->View<vdFolderView>().FolderTree(3), "t.txt"));
    vdMDIChildFrame* text = Opened(before);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetCompareMode(), VD_MODE_TEXT_3WAY);
    EXPECT_EQ(Name(text, 3), At("c/t.txt"));
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    TakeScreenshot("folder-row-opened-as-three-way-text");

    ShowTab(home);
    before = frame_->GetNotebook()->GetPageCount();
    DoubleClick(f->View<vdFolderView>().FolderTree(1), Row(f->View<vdFolderView>().FolderTree(1), "b.dat"));
    vdMDIChildFrame* binary = Opened(before);
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(binary->GetCompareMode(), VD_MODE_BINARY_FAST);
    EXPECT_EQ(Name(binary, 1), At("a/b.dat"));
    EXPECT_EQ(Name(binary, 2), At("b/b.dat"));
}

TEST_F(FolderRowsOpened, EnterTogglesAFolderRowAndOpensNothing)
{
    const std::string a = Tree("a", {{"f.txt", "1\n"}, {"sub/in.txt", "1\n"}});
    const std::string b = Tree("b", {{"f.txt", "2\n"}, {"sub/in.txt", "2\n"}});
    vdMDIChildFrame* f = Open({"-r", a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    const std::size_t before = frame_->GetNotebook()->GetPageCount();
    // Enter as the pane's row window receives it.
    const auto enterOn = [&](const char* row) {
        ClickRow(tree, Row(tree, row), false);
        ASSERT_TRUE(PumpUntil([&] { return tree->GetCurrentItem() == Row(tree, row); }));
        wxKeyEvent enter(wxEVT_CHAR);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(tree->GetMainWindow());
        tree->GetMainWindow()->GetEventHandler()->ProcessEvent(enter);
        Pump();
    };
    const bool expanded = tree->IsExpanded(Row(tree, "sub"));
    enterOn("sub");
    EXPECT_TRUE(PumpUntil([&] { return tree->IsExpanded(Row(tree, "sub")) != expanded; })) << "the key reached the pane";
    enterOn("f.txt");
    Pump();
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), before) << "Enter opened no tab";
}

// The row menu's right click offers the row's sides; "Load First File" > "Load In Second Frame" makes pane 1's
// file the second file of the next open, and the row double-clicked then gives the first side its side-2 file.
TEST_F(FolderRowsOpened, AFilePickedFromAPaneTakesItsSideInTheNextOpenOnly)
{
    const std::string a = Tree("a", {{"picked.txt", "p\n"}, {"row.txt", "r1\n"}, {"zz.txt", "z1\n"}});
    const std::string b = Tree("b", {{"row.txt", "r2\n"}, {"zz.txt", "z2\n"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    const int home = CurrentTab();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    {
        PopupKeys close({WXK_ESCAPE});
        wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree->GetId());
        event.SetEventObject(tree);
        event.SetItem(Row(tree, "picked.txt"));
        tree->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    EXPECT_EQ(f->m_stFilesToLoad.Candidate(1)->sName, L"picked.txt");
    Command(31083); // Load First File > Load In Second Frame
    EXPECT_EQ(f->m_stFilesToLoad.Selected(2)->sName, L"picked.txt");

    std::size_t before = frame_->GetNotebook()->GetPageCount();
    DoubleClick(tree, Row(tree, "row.txt"));
    vdMDIChildFrame* opened = Opened(before);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Name(opened, 2), At("a/picked.txt"));
    EXPECT_EQ(Name(opened, 1), At("b/row.txt")) << "pane 1's side takes the row's side-2 file";
    EXPECT_TRUE(f->m_stFilesToLoad.Selected(2)->sPath.empty()) << "the pick served that open only";

    ShowTab(home);
    before = frame_->GetNotebook()->GetPageCount();
    DoubleClick(tree, Row(tree, "zz.txt"));
    opened = Opened(before);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Name(opened, 1), At("a/zz.txt"));
    EXPECT_EQ(Name(opened, 2), At("b/zz.txt"));
}

TEST_F(FolderRowsOpened, AFileTypedIntoAFolderPaneAsksAndOpensInASessionOfItsKind)
{
    const std::string bin("\x01\x00\x02\x00\xff", 5);
    const std::string a = Tree("a", {{"notes.txt", "alpha\n"}, {"image.dat", bin}});
    const std::string b = Tree("b", {{"notes.txt", "beta\n"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    const int home = CurrentTab();
    const wxString folder = wxString(f->GetSessionDetails()->GetFileName(1));
    const struct {
        const char* file;
        int answer;
        int mode; // of the tab opened; 0: none opens
    } cases[] = {
        {"a/notes.txt", wxID_NO, 0},
        {"a/notes.txt", wxID_YES, VD_MODE_TEXT},
        {"a/image.dat", wxID_YES, VD_MODE_BINARY_FAST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.answer == wxID_YES ? " yes" : " no"));
        ShowTab(home);
        const std::size_t before = frame_->GetNotebook()->GetPageCount();
        RecordingPrompt prompt(c.answer);
        vdxComboBox* box = f->View<vdFolderView>().GetDirFrm1()->GetCombo();
        box->SetWindowText(At(c.file), At(c.file), false);
        f->m_btComboFocus = 1;
        f->Inputs().OnEnterPress(false, true, false, false, false, true);
        Pump();
        // The question once; a session opened before may ask its own questions meanwhile.
        const std::wstring question = L"You are attempting to load a file in folder mode.\nWould you like to switch modes?";
        EXPECT_EQ(std::count(prompt.messages.begin(), prompt.messages.end(), question), 1);
        EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(1)), folder) << "the folder pane keeps its folder";
        EXPECT_EQ(box->GetWindowText(), folder);
        if (!c.mode) {
            wxMilliSleep(50);
            Pump();
            EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), before) << "No opens nothing";
            continue;
        }
        vdMDIChildFrame* opened = Opened(before);
        ASSERT_NE(opened, nullptr) << "a new tab";
        EXPECT_EQ(opened->GetCompareMode(), c.mode);
        EXPECT_EQ(Name(opened, 1), At(c.file)) << "the file is the first file";
        EXPECT_EQ(Name(opened, 2), wxString());
    }
}

} // namespace
} // namespace vdtest
