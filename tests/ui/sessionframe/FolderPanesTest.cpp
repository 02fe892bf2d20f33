// The layout of folder sessions: three folder panes in sash windows under their address bars, the third only in a
// three-way session, the synchronisation row with its check box following the mode, and a second build that
// reuses every window.
#include "SessionFrameFixture.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/laywin.h>

#include "folders/ui/DirAddressBar.h"
#include "folders/ui/DirTreeFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "foundation/compare/CompareMode.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// Opens folder sessions as pages of the book and reads back their windows: which exist, which can
// be seen, and where they stand. Most tests set the mode first and then have the layout built,
// because the layout follows the frame's current mode. Window pointers and child counts kept from
// before a rebuild show whether windows were reused or made again.
class FolderPanes : public SessionFrame {
protected:
    vdMDIChildFrame* OpenFolders(int mode)
    {
        // Two empty names are passed in every mode, three-way included, so the layout is tested
        // without any comparison.
        vdMDIChildFrame* f = Open(mode, {std::wstring(), std::wstring()});
        // A page behind another counts as not on screen, so the session is brought to the front
        // before any visibility check.
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        book_->Layout();
        // Lets the pending size and layout events run, so that rectangles read afterwards are the
        // final ones.
        Pump(std::chrono::milliseconds(50));
        return f;
    }
    // A null window counts as not shown, so one check serves both a pane that was never made and
    // one that is hidden.
    static bool ShownOnScreen(wxWindow* w) { return w && w->IsShownOnScreen(); }
};

TEST_F(FolderPanes, EachFolderModeShowsItsPanesAndItsSynchronisationRow)
{
    struct Case {
        const char* name;
        int mode;
        bool third;
        bool syncRow;
        bool syncChecked;
    };
    const Case cases[] = {
        {"folder session", VD_MODE_FOLDER, false, true, false},
        {"three-way folder session", VD_MODE_FOLDER_3WAY, true, false, false},
        {"synchronisation session", VD_MODE_FOLDER_SYNC, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = OpenFolders(c.mode);
        EXPECT_EQ(f->GetCompareMode(), c.mode);
        // These two stop the test on failure, because the panes are used through their pointers
        // below.
        ASSERT_NE(f->View<vdFolderView>().GetDirFrm1(), nullptr);
        ASSERT_NE(f->View<vdFolderView>().GetDirFrm2(), nullptr);
        EXPECT_EQ(f->View<vdFolderView>().GetDirFrm3() != nullptr, c.third);
        EXPECT_EQ(f->View<vdFolderView>().GetDirFrm1()->m_pAddressBar, f->View<vdFolderView>().GetFMSSMSAddressBar(1));
        EXPECT_EQ(f->View<vdFolderView>().GetDirFrm1()->GetParent(), f->View<vdFolderView>().GetFMSSMSSash(1))
            << "each pane lives in its sash window";
        // There are three panes at most, so a number past them gives null.
        EXPECT_EQ(f->View<vdFolderView>().GetFMSSMSSash(4), nullptr);
        EXPECT_TRUE(ShownOnScreen(f->View<vdFolderView>().GetDirFrm2()));
        EXPECT_EQ(ShownOnScreen(f->View<vdFolderView>().m_pFMSSash3), c.third);
        EXPECT_EQ(ShownOnScreen(f->View<vdFolderView>().m_pFMSAddressBar3), c.third);
        EXPECT_TRUE(f->View<vdFolderView>().m_pFMSSash1->GetSashVisible(wxSASH_RIGHT));
        // Only an edge with a pane to its right can be dragged: the second pane has one in a
        // three-way session only, and the last pane never does.
        EXPECT_EQ(f->View<vdFolderView>().m_pFMSSash2->GetSashVisible(wxSASH_RIGHT), c.third);
        // A two-way session never shows a third pane and makes none.
        ASSERT_EQ(f->View<vdFolderView>().m_pFMSSash3 != nullptr, c.third);
        EXPECT_EQ(f->View<vdFolderView>().m_pFMSAddressBar3 != nullptr, c.third);
        if (c.third) {
            EXPECT_FALSE(f->View<vdFolderView>().m_pFMSSash3->GetSashVisible(wxSASH_RIGHT));
        }
        EXPECT_EQ(ShownOnScreen(f->View<vdFolderView>().m_pSyncFolderCheck), c.syncRow);
        EXPECT_EQ(ShownOnScreen(f->View<vdFolderView>().m_pStartBtn), c.syncRow);
        // The check box exists in three-way sessions too, where its row is hidden, and must then
        // be unchecked.
        EXPECT_EQ(f->View<vdFolderView>().m_pSyncFolderCheck->GetValue(), c.syncChecked);
        EXPECT_FALSE(f->View<vdFolderView>().m_bStartBtnEnable);
        EXPECT_FALSE(f->View<vdFolderView>().m_bCancelBtnEnable);
        EXPECT_EQ(f->View<vdFolderView>().m_pRulesCmbx->GetCount(), 5u) << "the built-in rule sets";
        // The panes share the width: side by side, of one width each.
        const wxRect r1 = f->View<vdFolderView>().m_pFMSSash1->GetRect(),
                     r2 = f->View<vdFolderView>().m_pFMSSash2->GetRect();
        EXPECT_EQ(r1.y, r2.y);
        EXPECT_GT(r2.x, r1.x + r1.width / 2);
        // Two pixels of play allow for a width that does not divide evenly among the panes.
        EXPECT_NEAR(r1.width, r2.width, 2);
        EXPECT_GT(r1.height, 100) << "the panes take the height the rows leave";
        // A folder name shows in the pane's address bar; an empty one changes nothing.
        f->View<vdFolderView>().GetDirFrm1()->SetFolderName("/srv/left", false);
        // The empty name comes second on purpose: both the view and the combo box must still give
        // /srv/left.
        f->View<vdFolderView>().GetDirFrm1()->SetFolderName("", true);
        EXPECT_EQ(f->View<vdFolderView>().GetFolder1(), "/srv/left");
        EXPECT_EQ(f->View<vdFolderView>().GetDirFrm1()->GetCombo()->GetValue(), "/srv/left");
        // The mode number keeps the pictures of the three cases apart.
        Screenshot(std::string("folder-panes-mode-") + std::to_string(c.mode));
        // The page goes before the next case opens, so each case starts with an empty book; f must
        // not be used after this.
        book_->DeleteAllPages();
        Pump(std::chrono::milliseconds(20));
    }
}

TEST_F(FolderPanes, BuildingAgainReusesTheWindowsAndRestoresAMaximisedPane)
{
    vdMDIChildFrame* f = OpenFolders(VD_MODE_FOLDER);
    DirTreeFrame* pane1 = f->View<vdFolderView>().GetDirFrm1();
    wxCheckBox* check = f->View<vdFolderView>().m_pSyncFolderCheck;
    // Counts direct children of the frame only; the windows inside the sash panel are not among
    // them.
    const std::size_t children = f->GetChildren().size();
    // Sets the flag of a maximised second pane directly, so that the rebuild has something to
    // restore.
    f->TextView().m_bPane2 = 1;
    // The mode must be set before the build, which shows or hides the synchronisation row and the
    // third pane by it.
    f->SetCompareMode(VD_MODE_FOLDER_SYNC);
    f->View<vdFolderView>().CreateFolderCompareFrm(1, 1, 1);
    Pump(std::chrono::milliseconds(20));
    EXPECT_EQ(f->View<vdFolderView>().GetDirFrm1(), pane1);
    EXPECT_EQ(f->View<vdFolderView>().m_pSyncFolderCheck, check);
    EXPECT_EQ(f->GetChildren().size(), children) << "no second set of windows";
    EXPECT_EQ(f->View<vdFolderView>().m_pRulesCmbx->GetCount(), 5u) << "the rule sets listed once";
    // Adding the three flags checks them all at once: the sum is 0 only when no pane is still
    // maximised.
    EXPECT_EQ(f->TextView().m_bPane1 + f->TextView().m_bPane2 + f->TextView().m_bPane3, 0)
        << "the maximised pane is restored";
    // The same check box as before, now checked because the mode became synchronisation.
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    // Into three-way: the synchronisation row goes and the third pane comes, made now with its address bar.
    f->SetCompareMode(VD_MODE_FOLDER_3WAY);
    f->View<vdFolderView>().CreateFolderCompareFrm(1, 1, 1);
    Pump(std::chrono::milliseconds(20));
    EXPECT_FALSE(ShownOnScreen(f->View<vdFolderView>().m_pSyncFolderCheck));
    EXPECT_TRUE(ShownOnScreen(f->View<vdFolderView>().m_pFMSSash3));
    EXPECT_NE(f->View<vdFolderView>().GetDirFrm3(), nullptr);
    // Only one more, the third address bar: the pane and its sash window are not direct children
    // of the frame.
    EXPECT_EQ(f->GetChildren().size(), children + 1);
    // Back to two-way and three-way again: the third pane is hidden and shown, never made twice.
    DirTreeFrame* pane3 = f->View<vdFolderView>().GetDirFrm3();
    f->SetCompareMode(VD_MODE_FOLDER);
    f->View<vdFolderView>().CreateFolderCompareFrm(1, 1, 1);
    Pump(std::chrono::milliseconds(20));
    EXPECT_FALSE(ShownOnScreen(f->View<vdFolderView>().m_pFMSSash3));
    EXPECT_FALSE(ShownOnScreen(f->View<vdFolderView>().m_pFMSAddressBar3));
    f->SetCompareMode(VD_MODE_FOLDER_3WAY);
    f->View<vdFolderView>().CreateFolderCompareFrm(1, 1, 1);
    Pump(std::chrono::milliseconds(20));
    // The same pointer and an unchanged child count show that the hidden pane was kept and shown
    // again.
    EXPECT_EQ(f->View<vdFolderView>().GetDirFrm3(), pane3);
    EXPECT_EQ(f->GetChildren().size(), children + 1);
}

// The third pane of a session that starts two-way is made when it goes three-way: it must stand, size and take
// the keyboard's turn as that of a session opened three-way.
TEST_F(FolderPanes, AThirdPaneMadeOnTheWayToThreeWayIsLaidOutAsOneMadeAtTheStart)
{
    // The session opened three-way is the model; the other starts two-way and must end up with the
    // same layout.
    vdMDIChildFrame* early = OpenFolders(VD_MODE_FOLDER_3WAY);
    vdMDIChildFrame* late = OpenFolders(VD_MODE_FOLDER);
    // Proves that the third pane really is made later, or the comparison below would say nothing.
    ASSERT_EQ(late->View<vdFolderView>().m_pFMSDirCompareFrm3, nullptr);
    // As the mode menu switches it: the folder panes stay and the layout is built again.
    ASSERT_EQ(late->TryToReOpenSession(VD_MODE_FOLDER_3WAY, VD_MODE_FOLDER, 0), 1);
    book_->Layout();
    Pump(std::chrono::milliseconds(50));
    ASSERT_NE(late->View<vdFolderView>().GetDirFrm3(), nullptr);
    EXPECT_EQ(late->View<vdFolderView>().GetDirFrm3()->m_pAddressBar,
              late->View<vdFolderView>().GetFMSSMSAddressBar(3));
    EXPECT_EQ(late->View<vdFolderView>().GetDirFrm3()->GetParent(), late->View<vdFolderView>().GetFMSSMSSash(3));
    // Seven rectangles: sash window and address bar for each of three panes, then the third pane
    // itself. Positions are relative to the parent window, so those of two different pages can be
    // compared.
    const auto rects = [](vdMDIChildFrame* f) {
        std::vector<wxRect> r;
        for (int n = 1; n <= 3; ++n) {
            r.push_back(f->View<vdFolderView>().GetFMSSMSSash(n)->GetRect());
            r.push_back(f->View<vdFolderView>().GetFMSSMSAddressBar(n)->GetRect());
        }
        r.push_back(f->View<vdFolderView>().GetDirFrm3()->GetRect());
        return r;
    };
    // Each session is brought to the front and laid out before it is measured, so both are read at
    // the same book size.
    book_->SetSelection(static_cast<size_t>(book_->FindPage(early)));
    book_->Layout();
    Pump(std::chrono::milliseconds(50));
    const std::vector<wxRect> startRects = rects(early);
    book_->SetSelection(static_cast<size_t>(book_->FindPage(late)));
    book_->Layout();
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(rects(late), startRects);
    // Equal rectangles could be equally wrong, so the third pane must also stand to the right of
    // the second.
    EXPECT_GT(late->View<vdFolderView>().m_pFMSSash3->GetRect().x, late->View<vdFolderView>().m_pFMSSash2->GetRect().x);
    // The session's windows in keyboard order: the third bar after the second go tool, before the panes.
    const auto order = [](vdMDIChildFrame* f) {
        // The keyboard moves through a window's children in the order of this list, so positions
        // in it stand for the order of turns. A window that is not a child gives -1.
        const wxWindowList& children = f->GetChildren();
        std::vector<int> at;
        const wxWindow* windows[] = {
            f->View<vdFolderView>().m_pFMSAddressBar1, f->View<vdFolderView>().m_toolbarGoButtonFMS1,
            f->View<vdFolderView>().m_pFMSAddressBar2, f->View<vdFolderView>().m_toolbarGoButtonFMS2,
            f->View<vdFolderView>().m_pFMSAddressBar3, f->View<vdFolderView>().m_pFMSSashPanel};
        for (const wxWindow* w : windows)
            at.push_back(children.IndexOf(const_cast<wxWindow*>(w)));
        return at;
    };
    for (vdMDIChildFrame* f : {early, late}) {
        const std::vector<int> at = order(f);
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << (f == early ? "made at the start" : "made late");
        // Sorted order alone would allow other windows in between; the third bar must follow the
        // second go tool directly, as 7 follows 6.
        EXPECT_EQ(at[4], at[3] + 1) << (f == early ? "made at the start" : "made late");
    }
}

} // namespace

namespace {

TEST_F(FolderPanes, ThePanesTakeTheSessionsFoldersAndTheGoToolWaitsForOne)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<std::wstring> folders;
        int goState;
    };
    const Case cases[] = {
        {"no folders", VD_MODE_FOLDER, {L"", L""}, VD_GO_NOT_USABLE},
        {"one folder", VD_MODE_FOLDER, {L"/srv/a", L""}, VD_GO_READY},
        {"three-way, the third only", VD_MODE_FOLDER_3WAY, {L"", L"", L"/srv/c"}, VD_GO_READY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened without bringing the page to the front, since only names and state are read here
        // and no visibility.
        vdMDIChildFrame* f = Open(c.mode, c.folders);
        EXPECT_EQ(f->View<vdFolderView>().GetFolder1(), c.folders[0]);
        EXPECT_EQ(f->View<vdFolderView>().GetFolder2(), c.folders[1]);
        // A two-way case lists no third folder, and the view must then give an empty name.
        EXPECT_EQ(f->View<vdFolderView>().GetFolder3(), c.folders.size() > 2 ? c.folders[2] : std::wstring());
        EXPECT_EQ(f->View<vdFolderView>().GetDirFrm1()->GetCombo()->GetValue(), c.folders[0]);
        // The frame's first update sets the go tool again; the folders' own rule is this.
        f->View<vdFolderView>().ShowFolderNames();
        // One folder is enough to make the tool ready, whichever pane holds it, even the third
        // alone; with none it is not usable.
        EXPECT_EQ(f->m_iGoButtonState, c.goState);
        book_->DeleteAllPages();
        Pump(std::chrono::milliseconds(20));
    }
}

} // namespace

namespace {

TEST_F(FolderPanes, ASessionTurnedIntoAFolderSessionAndBackShowsOnlyTheLayoutOfItsMode)
{
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", "a\n"), File("b.txt", "b\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    Pump(std::chrono::milliseconds(20));
    // The text pane must be visible first, or its absence after the switch would prove nothing.
    ASSERT_TRUE(ShownOnScreen(f->TextView().m_pTxtCompareFrm1));
    f->SetCompareMode(VD_MODE_FOLDER);
    // ReInit is given the mode being left, while the mode to build is already set on the frame, so
    // SetCompareMode has to come first.
    f->ReInit(VD_MODE_TEXT, 0);
    Pump(std::chrono::milliseconds(20));
    EXPECT_TRUE(ShownOnScreen(f->View<vdFolderView>().GetDirFrm1()));
    EXPECT_FALSE(ShownOnScreen(f->TextView().m_pTxtCompareFrm1));
    Screenshot("text-turned-folder");
    f->SetCompareMode(VD_MODE_TEXT);
    // The way back has the same order with the two modes exchanged.
    f->ReInit(VD_MODE_FOLDER, 0);
    Pump(std::chrono::milliseconds(20));
    EXPECT_TRUE(ShownOnScreen(f->TextView().m_pTxtCompareFrm1));
    EXPECT_TRUE(ShownOnScreen(f->TextView().m_pTxtCompareFrm2));
    EXPECT_FALSE(ShownOnScreen(f->TextView().m_pTxtCompareFrm3)) << "a two-way session keeps its third pane hidden";
    // Holds whether the folder windows are kept hidden or are gone, since a null window counts as
    // not shown.
    EXPECT_FALSE(ShownOnScreen(f->View<vdFolderView>().m_pFMSDirCompareFrm1));
    EXPECT_FALSE(ShownOnScreen(f->View<vdFolderView>().m_pSyncFolderCheck));
}

} // namespace
