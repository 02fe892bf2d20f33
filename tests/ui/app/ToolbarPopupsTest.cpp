// The drop-down menus of toolbar buttons in real sessions: a table session's filter and merge-place menus and a
// text session's browser-view toggles, the filter buttons filtering a text session at once and showing the filter
// in force however it was chosen, and the folder-sync button switching a folder session or opening a
// synchronisation, the folder-modes menu turning a session into a folder compare of either form.
#include <gtest/gtest.h>

#include <string>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include <wx/checkbox.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "folders/ui/DirTreeFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

// The menu's items as "label;" ("-label;" when disabled).
std::string Items(const std::unique_ptr<wxMenu>& menu)
{
    if (!menu)
        return "<none>";
    std::string out;
    for (const wxMenuItem* item : menu->GetMenuItems())
        out += (item->IsEnabled() ? "" : "-") + item->GetItemLabelText().ToStdString(wxConvUTF8) + ";";
    return out;
}

class ToolbarPopups : public FolderSessionPage {
protected:
    // The show-filter tools as the tool bar shows them once it has asked for their state: "*" after a pressed
    // one, "-" before one that is off.
    std::string FilterTools()
    {
        Pump();
        std::string out;
        const std::pair<int, const char*> tools[] = {
            {ID_VIEW_ALL, "All"}, {ID_VIEW_DIFFERENCES_TB, "Diffs"}, {ID_VIEW_MATCHING_TB, "Match"}};
        for (const auto& [id, name] : tools) {
            wxAuiToolBar* bar = ToolBarWith(id);
            if (!bar) {
                out += std::string(name) + "? ";
                continue;
            }
            out += std::string(bar->GetToolEnabled(id) ? "" : "-") + name + (bar->GetToolToggled(id) ? "* " : " ");
        }
        out.pop_back();
        return out;
    }
    wxAuiToolBar* ToolBarWith(int id) const
    {
        for (const wxString& name : frame_->Menus().GetToolbarNames())
            if (auto* bar = dynamic_cast<wxAuiToolBar*>(frame_->GetAuiManager()->GetPane(name).window);
                bar && bar->FindTool(id))
                return bar;
        return nullptr;
    }

    vdMDIChildFrame* OpenSession(const std::vector<std::string>& args)
    {
        StartFrame();
        if (!RunCommandLine(args))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1);
        vdMDIChildFrame* f = page ? page->GetSessionFrame() : nullptr;
        if (!f || !PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }))
            return nullptr;
        Pump();
        return f;
    }
};

TEST_F(ToolbarPopups, ATableSessionsButtonsOfferTheFiltersAndTheMergePlaces)
{
    vdMDIChildFrame* f = OpenSession({"-tb", Write("l.csv", "a,b\n1,2\n"), Write("r.csv", "a,b\n1,3\n")});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Items(frame_->Menus().MakeTBFilterMenu(false)),
              "Show only different columns from compared files;Show only different rows from compared files;");
    EXPECT_EQ(Items(frame_->Menus().MakeTBFilterMenu(true)),
              "Show only matching columns from compared files;Show only matching rows from compared files;");
    EXPECT_EQ(Items(frame_->Menus().MakeRCMergeMenu(true, true)), "Row to second;Row to second (before);Row to second (after);");
    EXPECT_EQ(Items(frame_->Menus().MakeRCMergeMenu(false, false)),
              "Column to first;Column to first (before);Column to first (after);");
    const std::unique_ptr<wxMenu> places = frame_->Menus().MakeRCMergeMenu(false, true);
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(places->FindItemByPosition(1)->GetId(), ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE);
    EXPECT_EQ(Items(frame_->Menus().MakeBrowserViewMenu()), "<none>") << "a table has no browser view";

    // Without a second table both filters are off.
    f->GetSessionDetails()->SetFileNameSet(2, false);
    EXPECT_EQ(Items(frame_->Menus().MakeTBFilterMenu(false)),
              "-Show only different columns from compared files;-Show only different rows from compared files;");
    f->GetSessionDetails()->SetFileNameSet(2, true);
    // A session busy with a compare offers nothing.
    f->DisEnToolBar(0);
    EXPECT_EQ(Items(frame_->Menus().MakeRCMergeMenu(true, false)), "<none>");
    f->DisEnToolBar(1);
}

TEST_F(ToolbarPopups, ATextSessionFiltersAtOnceAndTogglesItsNamedPanes)
{
    vdMDIChildFrame* f = OpenSession({Write("a.txt", "same\nold\n"), Write("b.txt", "same\nnew\n")});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Items(frame_->Menus().MakeBrowserViewMenu()), "Toggle frame 1;Toggle frame 2;-Toggle frame 3;");
    EXPECT_EQ(Items(frame_->Menus().MakeTBFilterMenu(false)), "<none>");
    ASSERT_EQ(f->GetShowMode(), 0);
    Command(ID_VIEW_DIFFERENCES_TB);
    EXPECT_EQ(f->GetShowMode(), 1) << "differences only";
    Command(ID_VIEW_MATCHING_TB);
    EXPECT_EQ(f->GetShowMode(), 2) << "matches only";
}

// Whichever way a filter is chosen, from the View menu or from the tool bar, the tools show it: the one chosen
// pressed, the others not, in every mode whose tools filter at once.
TEST_F(ToolbarPopups, TheFilterToolsShowTheFilterInForceHoweverItWasChosen)
{
    const std::string a = Tree("a", {{"f.txt", "left"}, {"same.txt", "x"}});
    const std::string b = Tree("b", {{"f.txt", "right"}, {"same.txt", "x"}});
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"text", {Write("a.txt", "same\nold\n"), Write("b.txt", "same\nnew\n")}},
        {"three-way text", {Write("x.txt", "same\none\n"), Write("y.txt", "same\ntwo\n"), Write("z.txt", "same\n3\n")}},
        {"folder", {a, b}},
    };
    struct Step {
        int command;
        const char* tools;
    };
    const Step steps[] = {
        {ID_VIEW_DIFFERENCES, "All Diffs* Match"},    // View > Just Differences
        {ID_VIEW_MATCHING, "All Diffs Match*"},       // View > Just Matching
        {ID_VIEW_DIFFERENCES_TB, "All Diffs* Match"}, // the Diffs tool
        {ID_VIEW_ALL, "All* Diffs Match"},            // the All tool, as View > All
        {ID_VIEW_MATCHING_TB, "All Diffs Match*"},    // the Match tool
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& arg : c.args)
            SameTimes(arg);
        vdMDIChildFrame* f = OpenSession(c.args);
        ASSERT_NE(f, nullptr);
        if (c.args.size() == 3) {
            ASSERT_EQ(f->GetCompareMode(), VD_MODE_TEXT_3WAY);
        }
        if (korta_util::IsDSModes(f->GetCompareMode())) {
            ASSERT_TRUE(WaitShown(*f));
        }
        EXPECT_EQ(FilterTools(), "All* Diffs Match");
        for (const Step& step : steps) {
            SCOPED_TRACE(step.command);
            Command(step.command);
            EXPECT_EQ(FilterTools(), step.tools);
        }
        DestroyFrame();
    }
}

// A table filters rows or columns, which its filter tools ask for: they stay enabled and are never pressed, and
// the rows and columns they offer can be chosen; All shows whether every row is shown.
TEST_F(ToolbarPopups, ATableSessionsFilterToolsOfferTheRowAndColumnFilters)
{
    vdMDIChildFrame* f = OpenSession({"-tb", Write("l.csv", "a,b\n1,2\n"), Write("r.csv", "a,b\n1,3\n")});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FilterTools(), "All* Diffs Match");
    for (int id : {ID_SHOW_DIFF_ROW, ID_SHOW_DIFF_COLUMN, ID_SHOW_MATCH_ROW, ID_SHOW_MATCH_COLUMN})
        EXPECT_TRUE(Enabled(id)) << id;
    Command(ID_SHOW_DIFF_ROW);
    ASSERT_NE(f->GetShowMode(), 0);
    EXPECT_EQ(FilterTools(), "All Diffs Match");
    Command(ID_VIEW_ALL);
    EXPECT_EQ(FilterTools(), "All* Diffs Match");
}

// A session of the last run, stored with its filter, reopened at start-up shows that filter on the tools.
TEST_F(ToolbarPopups, AReopenedSessionShowsItsStoredFilterOnTheTools)
{
    const std::string a = Write("a.txt", "same\nold\n"), b = Write("b.txt", "same\nnew\n");
    // A text session (mode 3) of the two files whose text settings end with the line-number switch and the
    // show filter: 1, Just Differences.
    const wxString stored = wxString::FromUTF8("u1;Text;3;" + a + ";" + b + ";0;0;;;;;0;0;0;;;0;4;1;1");
    vdConfig::Instance()->SetReloadPreviouslySession(true);
    vdConfig::Instance()->SetOpenFiles(wxArrayString(1, &stored));
    StartFrame();
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    vdMDIChildFrame* f = Page(0) ? Page(0)->GetSessionFrame() : nullptr;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }));
    ASSERT_EQ(f->GetShowMode(), 1);
    EXPECT_EQ(FilterTools(), "All Diffs* Match");
}

TEST_F(ToolbarPopups, TheFolderSyncButtonSwitchesAFolderSessionOrOpensASynchronisation)
{
    vdMDIChildFrame* f = OpenTrees({Tree("a", {{"f.txt", "left"}}), Tree("b", {{"f.txt", "right"}})});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
    Command(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP);
    EXPECT_TRUE(PumpUntil([f] { return f->GetCompareMode() == VD_MODE_FOLDER_SYNC; }));
    EXPECT_TRUE(f->View<vdFolderView>().SyncFolderCheck()->GetValue());
    Command(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP);
    EXPECT_TRUE(PumpUntil([f] { return f->GetCompareMode() == VD_MODE_FOLDER; }));
    EXPECT_FALSE(f->View<vdFolderView>().SyncFolderCheck()->GetValue());
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);

    // A text session cannot synchronise: the button opens a synchronisation session beside it.
    ASSERT_TRUE(RunCommandLine({Write("x.txt", "x\n"), Write("y.txt", "y\n")}));
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 2u);
    frame_->GetNotebook()->SetSelection(1);
    Pump();
    Command(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 3u);
    auto* opened = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetPage(2));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetSessionFrame()->GetCompareMode(), VD_MODE_FOLDER_SYNC);
}

TEST_F(ToolbarPopups, TheFolderModesMenuTurnsTheSessionIntoAFolderCompareOfEitherForm)
{
    const std::unique_ptr<wxMenu> menu(MainFrameMenus::MakeSessionPopup(MainFrameMenus::SessionPopup::kFolderModes));
    EXPECT_EQ(Items(menu), "Folder;3-Way Folder;");
    ASSERT_EQ(menu->GetMenuItemCount(), 2u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), ID_MODE_FOLDER_POP);
    EXPECT_EQ(menu->FindItemByPosition(1)->GetId(), ID_MODE_FOLDER_THREE_WAY_POP);
    for (const wxMenuItem* item : menu->GetMenuItems())
        EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetItemLabelText();

    const std::string a = Tree("a", {{"f.txt", "left"}, {"same.txt", "x"}});
    const std::string b = Tree("b", {{"f.txt", "right"}, {"same.txt", "x"}});
    SameTimes(a);
    SameTimes(b);
    vdMDIChildFrame* f = OpenSession({Write("x.txt", "x\n"), Write("y.txt", "y\n")});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_TEXT);
    const size_t pages = frame_->GetNotebook()->GetPageCount();

    // A text session becomes a folder session in its own tab, whose panes then compare folders.
    Command(ID_MODE_FOLDER_POP);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    ASSERT_NE(f->View<vdFolderView>().GetDirFrm1(), nullptr);
    EXPECT_TRUE(f->View<vdFolderView>().GetDirFrm1()->IsShown());
    EXPECT_FALSE(f->TextView().m_pTxtCompareFrm1->IsShown()) << "the text panes go";
    EXPECT_TRUE(PumpUntil([f] { return f->View<vdFolderView>().GetDirFrm1()->GetCombo()->HasFocus(); }))
        << "the first path box";
    // The folders it is given are compared.
    f->SetFileNames(wxString::FromUTF8(a), wxString::FromUTF8(b), wxString());
    f->View<vdFolderView>().ShowFolderNames();
    f->SetGoBtnState(VD_GO_READY, false);
    Command(ID_VIEW_GO);
    ASSERT_TRUE(WaitShown(*f)) << f->m_sCompareError;
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "f.txt").IsOk());

    struct Step {
        int command;
        int mode;
        bool third; // the third pane shows
    };
    for (const Step& step : {Step{ID_MODE_FOLDER_THREE_WAY_POP, VD_MODE_FOLDER_3WAY, true},
                             Step{ID_MODE_FOLDER_POP, VD_MODE_FOLDER, false},
                             Step{ID_MODE_FOLDER_THREE_WAY, VD_MODE_FOLDER_3WAY, true},
                             Step{ID_MODE_FOLDER, VD_MODE_FOLDER, false}}) {
        SCOPED_TRACE(step.command);
        Command(step.command);
        EXPECT_EQ(f->GetCompareMode(), step.mode);
        EXPECT_EQ(f->View<vdFolderView>().GetDirFrm3() && f->View<vdFolderView>().GetDirFrm3()->IsShown(), step.third);
        EXPECT_EQ(f->View<vdFolderView>().GetDirFrm1()->GetCombo()->GetWindowText(), wxString::FromUTF8(a))
            << "the paths stay";
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    }

    // A synchronisation already is a folder session: "Folder" leaves it one, "3-Way Folder" turns it three-way.
    Command(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP);
    ASSERT_TRUE(PumpUntil([f] { return f->GetCompareMode() == VD_MODE_FOLDER_SYNC; }));
    Command(ID_MODE_FOLDER_POP);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    Command(ID_MODE_FOLDER_THREE_WAY_POP);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
}

} // namespace
} // namespace vdtest
