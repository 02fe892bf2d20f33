// The path combos of a folder session: a folder dropped on a pane (its combo, its bar or the pane itself) or
// dragged there from the places panel becomes the pane's folder; typing readies the go tool; Tab walks the panes'
// combos to the go tool; a start from the go tool is remembered until a folder is dropped or typed.
#include <gtest/gtest.h>

#include <functional>

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "folders/ui/DirAddressBar.h"
#include "folders/ui/DirTreeFrame.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/Screenshot.h"
#include "widgets/DragDropState.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderSessionPath : public SessionPageTest {
protected:
    std::string Folder(const std::string& name)
    {
        const std::string path = (dir_.path() / name).string();
        wxFileName::Mkdir(wxString::FromUTF8(path));
        return path;
    }
    static DirTreeFrame* Pane(vdMDIChildFrame* f, int pane)
    {
        return pane == 1   ? f->View<vdFolderView>().GetDirFrm1()
               : pane == 2 ? f->View<vdFolderView>().GetDirFrm2()
                           : f->View<vdFolderView>().GetDirFrm3();
    }
    static wxString FolderOf(vdMDIChildFrame* f, int pane)
    {
        return pane == 1   ? f->View<vdFolderView>().GetFolder1()
               : pane == 2 ? f->View<vdFolderView>().GetFolder2()
                           : f->View<vdFolderView>().GetFolder3();
    }
    static bool Drop(wxDropTarget* target, const std::string& name)
    {
        wxArrayString names;
        names.Add(wxString::FromUTF8(name));
        const bool taken = dynamic_cast<wxFileDropTarget*>(target)->OnDropFiles(10, 10, names);
        Pump();
        return taken;
    }
    static bool HasFocus(const wxWindow* w)
    {
        const wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == w || focus->GetParent() == w);
    }
    // A click on the go tool of the bar, through the display.
    static void ClickGo(wxAuiToolBar* bar)
    {
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->IsShownOnScreen());
        const wxRect tool = bar->GetToolRect(kGoToolId);
        wxUIActionSimulator mouse;
        mouse.MouseMove(bar->ClientToScreen(tool.GetPosition() + tool.GetSize() / 2));
        Pump();
        mouse.MouseClick();
        Pump();
    }
};

TEST_F(FolderSessionPath, FoldersDroppedOnAPaneBecomeItsFolder)
{
    const std::string a = Folder("a"), b = Folder("b"), c = Folder("c");
    const std::string file = Write("plain.txt", "x\n");
    bTreeDragDrop = bExternalDragDrop = bPlaceDrag = true;
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(Pane(f, 3), nullptr);
    EXPECT_FALSE(bTreeDragDrop || bExternalDragDrop || bPlaceDrag) << "a new session starts with no drag under way";

    struct Case {
        const char* name;
        int pane;
        const char* where; // "combo", "bar" or "pane"
        std::string dropped;
        bool taken;
        std::string folder; // the pane's folder afterwards
    } cases[] = {
        {"on the combo", 1, "combo", a, true, a},
        {"on the bar around the combo", 2, "bar", b, true, b},
        {"on the pane, the third of a three-way session", 3, "pane", c, true, c},
        {"a file is no folder", 1, "pane", file, false, a},
        {"with blanks around the name", 2, "combo", "  " + a + " ", true, a},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DirTreeFrame* pane = Pane(f, k.pane);
        wxWindow* w = std::string(k.where) == "combo" ? static_cast<wxWindow*>(pane->GetCombo())
                      : std::string(k.where) == "bar" ? static_cast<wxWindow*>(pane->m_pAddressBar)
                                                       : static_cast<wxWindow*>(pane);
        ASSERT_NE(w->GetDropTarget(), nullptr);
        bExternalDragDrop = true;
        EXPECT_EQ(Drop(w->GetDropTarget(), k.dropped), k.taken);
        EXPECT_EQ(FolderOf(f, k.pane), wxString::FromUTF8(k.folder));
        EXPECT_EQ(pane->GetCombo()->GetWindowText(), wxString::FromUTF8(k.folder));
        EXPECT_EQ(bExternalDragDrop, !k.taken) << "a load ends the drop's state";
    }
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    // Three panes beside the docked panes: the last bar still ends inside the session, its combo whole.
    const wxRect last = Pane(f, 3)->m_pAddressBar->GetRect();
    EXPECT_LE(last.GetRight(), f->GetClientSize().x);
    EXPECT_LE(Pane(f, 3)->GetCombo()->GetRect().GetRight(), last.width);
    TakeScreenshot("folder-session-path-combos");
}

TEST_F(FolderSessionPath, APlacesDragLoadsItsOwnPathUntilItEnds)
{
    const std::string placed = Folder("placed"), managed = Folder("managed");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(f, nullptr);
    wxDropTarget* target = Pane(f, 2)->GetCombo()->GetDropTarget();
    {
        const vd::ProgramDrag drag(wxString::FromUTF8(placed), true);
        // What the toolkit hands over for a drag from inside the program is not looked at.
        EXPECT_TRUE(Drop(target, "/the/dragged/name"));
        EXPECT_EQ(f->View<vdFolderView>().GetFolder2(), wxString::FromUTF8(placed));
    }
    EXPECT_FALSE(bPlaceDrag);
    EXPECT_TRUE(Drop(target, managed));
    EXPECT_EQ(f->View<vdFolderView>().GetFolder2(), wxString::FromUTF8(managed))
        << "a later drop from outside loads what it drops";
    // A drop that asks for a text pane finds none in a folder session.
    vdxDropTarget textDrop(1, korta_util::TEXT_COMBO);
    EXPECT_FALSE(Drop(&textDrop, placed));
    EXPECT_EQ(f->View<vdFolderView>().GetFolder1(), wxString());
}

TEST_F(FolderSessionPath, TypingAFolderTakesItAsThePanesPathAndReadiesTheGoTool)
{
    const std::string a = Folder("typed");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(f, nullptr);
    f->View<vdFolderView>().ShowFolderNames();
    ASSERT_EQ(f->m_iGoButtonState, VD_GO_NOT_USABLE);
    bTreeDragDrop = true;
    vdxComboBox* box = Pane(f, 1)->GetCombo();
    box->SetValue(wxString::FromUTF8(a)); // a text event, as typing raises
    Pump();
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    EXPECT_EQ(box->GetWindowText(), wxString::FromUTF8(a));
    EXPECT_FALSE(bTreeDragDrop) << "typing ends a drag's state";

    // A shown form is not a path: a typed text holding the marker leaves the kept path.
    box->SetValue("/x/(...)/y");
    Pump();
    EXPECT_EQ(box->GetWindowText(), wxString::FromUTF8(a));
}

TEST_F(FolderSessionPath, TabWalksTheFolderCombosToTheGoTool)
{
    const std::string a = Folder("one"), b = Folder("two"), c = Folder("three");
    struct Case {
        int command;
        std::vector<int> chain; // the panes Tab passes through before the go tool
    } cases[] = {{ID_SESSION_NEW_SESSION_FOLDER, {1, 2}}, {ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, {1, 2, 3}}};
    const std::string folders[3] = {a, b, c};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.chain.size());
        vdMDIChildFrame* f = NewSession(k.command);
        ASSERT_NE(f, nullptr);
        for (int pane : k.chain)
            ASSERT_TRUE(Drop(Pane(f, pane)->GetDropTarget(), folders[pane - 1]));
        vdxComboBox* first = Pane(f, 1)->GetCombo();
        first->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return HasFocus(first); }));
        wxUIActionSimulator keys;
        for (size_t i = 0; i + 1 < k.chain.size(); ++i) {
            keys.Char(WXK_TAB);
            vdxComboBox* next = Pane(f, k.chain[i + 1])->GetCombo();
            ASSERT_TRUE(PumpUntil([&] { return HasFocus(next); })) << "to pane " << k.chain[i + 1];
            EXPECT_EQ(next->GetValue(), wxString::FromUTF8(folders[k.chain[i + 1] - 1]))
                << "the combo shows its whole path for editing";
        }
        keys.Char(WXK_TAB);
        wxAuiToolBar* go = f->View<vdFolderView>().m_toolbarGoButtonFMS1->IsShownOnScreen()
                               ? f->View<vdFolderView>().m_toolbarGoButtonFMS1
                               : f->View<vdFolderView>().m_toolbarGoButtonFMS2;
        ASSERT_TRUE(PumpUntil([&] { return HasFocus(go); })) << "the last combo hands on to the go tool";
        ASSERT_NE(go->FindTool(kGoToolId), nullptr);
        EXPECT_NE(go->FindTool(kGoToolId)->GetState() & wxAUI_BUTTON_STATE_HOVER, 0) << "the tool shows it is next";
        // From the go tool on (through the second one of a three-way session where both show): back to the
        // first pane's combo, showing its whole path; the tools left are still there to press.
        wxAuiToolBar* second = go == f->View<vdFolderView>().m_toolbarGoButtonFMS1 && k.chain.size() == 3 &&
                                       f->View<vdFolderView>().m_toolbarGoButtonFMS2->IsShownOnScreen()
                                   ? f->View<vdFolderView>().m_toolbarGoButtonFMS2
                                   : nullptr;
        keys.Char(WXK_TAB);
        if (second) {
            ASSERT_TRUE(PumpUntil([&] { return HasFocus(second); })) << "the first go tool hands on to the second";
            keys.Char(WXK_TAB);
        }
        ASSERT_TRUE(PumpUntil([&] { return HasFocus(first); })) << "the go tool hands back to pane 1";
        EXPECT_EQ(first->GetValue(), wxString::FromUTF8(a));
        for (wxAuiToolBar* left : {go, second})
            if (left) {
                EXPECT_EQ(left->FindTool(kGoToolId)->GetState() & wxAUI_BUTTON_STATE_HOVER, 0);
                EXPECT_TRUE(left->GetToolEnabled(kGoToolId));
            }
        // Return on the go tool starts the compare.
        go->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return HasFocus(go); }));
        keys.Char(WXK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }))
            << "the folders are compared";
    }
}

TEST_F(FolderSessionPath, AStartFromTheGoToolIsRememberedUntilAFolderIsDroppedOrTyped)
{
    const std::string a = Folder("left"), b = Folder("right"), c = Folder("other");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Drop(Pane(f, 1)->GetDropTarget(), a));
    ASSERT_TRUE(Drop(Pane(f, 2)->GetDropTarget(), b));
    EXPECT_FALSE(f->Inputs().m_bCallOnGoClick) << "a new session has had no start from the go tool";
    struct Case {
        const char* name;
        std::function<void()> load;
    } cases[] = {
        {"a folder dropped on a combo", [&] { ASSERT_TRUE(Drop(Pane(f, 2)->GetCombo()->GetDropTarget(), c)); }},
        {"a folder dropped on a pane", [&] { ASSERT_TRUE(Drop(Pane(f, 1)->GetDropTarget(), a)); }},
        {"a folder typed into a combo", [&] { Pane(f, 1)->GetCombo()->SetValue(wxString::FromUTF8(c)); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ClickGo(f->View<vdFolderView>().m_toolbarGoButtonFMS1->IsShownOnScreen()
                    ? f->View<vdFolderView>().m_toolbarGoButtonFMS1
                    : f->View<vdFolderView>().m_toolbarGoButtonFMS2);
        ASSERT_TRUE(f->Inputs().m_bCallOnGoClick) << "the go tool started it";
        k.load();
        Pump();
        EXPECT_FALSE(f->Inputs().m_bCallOnGoClick);
    }

    // In a text session a typed path leaves it: only folder and binary sessions forget it.
    const std::string left = Write("left.txt", "one\n"), right = Write("right.txt", "two\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, right}, page), nullptr);
    vdMDIChildFrame* text = page->GetSessionFrame();
    ClickGo(text->TextView().m_toolbarGoButtonTMS1->IsShownOnScreen() ? text->TextView().m_toolbarGoButtonTMS1
                                                                      : text->TextView().m_toolbarGoButtonTMS2);
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_TRUE(text->Inputs().m_bCallOnGoClick);
    text->TextView().m_pTxtCompareFrm2->GetFileCombo()->SetValue(wxString::FromUTF8(left));
    Pump();
    EXPECT_TRUE(text->Inputs().m_bCallOnGoClick);
}

} // namespace
} // namespace vdtest
