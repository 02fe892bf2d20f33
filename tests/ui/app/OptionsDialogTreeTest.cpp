// The options dialog's page tree: which item the opener's page and session select, how tree and page books follow
// each other, hiding the tree column, remembering the page left, and Help.
#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/listbook.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/checkbox.h>

#include "app/ui/MainFrameSettings.h"
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "support/ControlInput.h"
#include "widgets/ui/BmpProvider.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "DefaultsOnlyAnswer.h"

namespace vdtest {
namespace {

constexpr int kOpenCloseTreeId = 11166;

// The selected item's labels from the top level down, joined by "/"; empty when nothing is selected.
wxString SelectedPath(const wxTreeCtrl& tree)
{
    wxString path;
    for (wxTreeItemId item = tree.GetSelection(); item.IsOk() && item != tree.GetRootItem();
         item = tree.GetItemParent(item))
        path = path.empty() ? tree.GetItemText(item) : tree.GetItemText(item) + "/" + path;
    return path;
}

wxTreeItemId FindItem(const wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& path)
{
    const wxString first = path.BeforeFirst('/');
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie))
        if (tree.GetItemText(child) == first)
            return path.Contains("/") ? FindItem(tree, child, path.AfterFirst('/')) : child;
    return {};
}

class OptionsDialogTree : public SessionPageTest {
protected:
    DefaultsOnlyAnswer defaultsOnly_;
    void SetUp() override
    {
        // The program's pictures, as at start-up: the page list shows its icons.
        vdBmpProvider::Init(100);
        StartFrame();
    }
    vdMDIChildFrame* OpenMode(int mode)
    {
        vdOpenSession* opened = nullptr;
        frame_->NewSessionMode(mode, -1, 0, &opened, -1);
        Pump();
        vdMDIChildFrame* session = frame_->GetActiveSessionFrame();
        return session && session->GetCompareMode() == mode ? session : nullptr;
    }
    // A dialog of its own, as the frame would make it for that session and page.
    static Configuration* Make(vdMDIChildFrame* session, int page)
    {
        return new Configuration(VeldaneXFrame::Existing(), session, page, wxID_ANY, "Preferences",
                                 wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    }
    Configuration& OpenFromMenu()
    {
        Command(ID_EDIT_PREFERENCES);
        Configuration* dialog = frame_->Settings().GetPreferencesDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Click(int id)
    {
        ClickButton(frame_->Settings().GetPreferencesDialog(), id);
        Pump();
    }

    vdConfig* config_ = vdConfig::Instance();
};

TEST_F(OptionsDialogTree, TheOpenersPageAndTheSessionsModeSelectTheItem)
{
    struct Case {
        int mode; // 0: no session
        int page;
        int shownPage;
        const char* selected;
    };
    const Case cases[] = {
        {0, Configuration::kPageGitIntegration, Configuration::kPageGitIntegration, "Git Integration"},
        {VD_MODE_TEXT, Configuration::kPageCompare, 0, "Compare/Text"},
        {VD_MODE_BINARY_FAST, Configuration::kPageCompare, 0, "Compare/Binary"},
        {VD_MODE_FOLDER, Configuration::kPageCompare, 0, "Compare/Folder"},
        // Nothing under Compare stands for the table sub-page, nor under Ignore Options for a folder's.
        {VD_MODE_TABLE, Configuration::kPageCompare, 0, "Compare"},
        {VD_MODE_FOLDER, Configuration::kPageIgnoreOptions, 1, "Ignore Options"},
        {VD_MODE_BINARY_SMART, Configuration::kPageDisplay, 3, "Display/Folder"},
        // Out of range: the book shows the last page, the tree selects nothing.
        {0, 20, Configuration::kPageFindDuplicates, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        vdMDIChildFrame* session = c.mode ? OpenMode(c.mode) : nullptr;
        if (c.mode) {
            ASSERT_NE(session, nullptr);
        }
        Configuration* dialog = Make(session, c.page);
        EXPECT_EQ(dialog->GetCurrentPage(), c.shownPage);
        EXPECT_EQ(SelectedPath(*dialog->m_cTree), c.selected);
        if (wxString(c.selected) == "Compare/Binary") {
            EXPECT_EQ(dialog->m_pCompareNotebook->GetSelection(), 1);
        }
        dialog->Destroy();
        Pump();
    }
    // A remembered page of -1 shows the first page and selects nothing.
    config_->SetnLastActiveCfgPage(-1);
    Configuration* dialog = Make(nullptr, -1);
    EXPECT_EQ(dialog->GetCurrentPage(), 0);
    EXPECT_EQ(SelectedPath(*dialog->m_cTree), "");
    dialog->Destroy();
}

TEST_F(OptionsDialogTree, TreeAndPageBooksFollowEachOther)
{
    Configuration* dialog = Make(nullptr, Configuration::kPageCompare);
    wxTreeCtrl& tree = *dialog->m_cTree;
    // The tree lists every page; Display's tabs have their own tabs below them, with "&&" shown as "&".
    EXPECT_TRUE(FindItem(tree, tree.GetRootItem(), "Find Duplicates/Miscellaneous").IsOk());
    EXPECT_FALSE(FindItem(tree, tree.GetRootItem(), "Display/Table").IsOk());
    EXPECT_FALSE(FindItem(tree, tree.GetRootItem(), "Ignore Options/Table").IsOk());

    const wxTreeItemId textMisc = FindItem(tree, tree.GetRootItem(), "Display/Text/Miscellaneous");
    ASSERT_TRUE(textMisc.IsOk());
    tree.SelectItem(textMisc);
    EXPECT_EQ(dialog->GetCurrentPage(), Configuration::kPageDisplay);
    EXPECT_EQ(dialog->m_pDisplayNotebook->GetSelection(), 0);
    EXPECT_EQ(dialog->m_pDisplayTextNotebook->GetSelection(), 0);
    EXPECT_TRUE(tree.IsExpanded(FindItem(tree, tree.GetRootItem(), "Display")));
    EXPECT_TRUE(tree.IsExpanded(FindItem(tree, tree.GetRootItem(), "Display/Text")));

    tree.SelectItem(FindItem(tree, tree.GetRootItem(), "Display/Folder/Miscellaneous"));
    EXPECT_EQ(dialog->m_pDisplayNotebook->GetSelection(), 1);
    EXPECT_EQ(dialog->m_pDisplayFolderNotebook->GetSelection(), 1);

    tree.SelectItem(FindItem(tree, tree.GetRootItem(), "Compare/Folder"));
    EXPECT_EQ(dialog->GetCurrentPage(), Configuration::kPageCompare);
    EXPECT_EQ(dialog->m_pCompareNotebook->GetSelection(), 2);
    // A top-level item shows its page's first tab.
    tree.SelectItem(FindItem(tree, tree.GetRootItem(), "Display"));
    EXPECT_EQ(dialog->GetCurrentPage(), Configuration::kPageDisplay);
    EXPECT_EQ(dialog->m_pDisplayNotebook->GetSelection(), 0);

    // The list book's own icon list highlights the page's top-level item, which leaves the tabs as they are.
    dialog->m_pCompareNotebook->ChangeSelection(1);
    dialog->m_cNoteBook->SetSelection(Configuration::kPageCompare);
    EXPECT_EQ(SelectedPath(tree), "Compare");
    EXPECT_EQ(dialog->m_pCompareNotebook->GetSelection(), 1);
    dialog->m_cNoteBook->SetSelection(Configuration::kPageFileHandling);
    EXPECT_EQ(SelectedPath(tree), "File Handling");
    dialog->Destroy();
}

TEST_F(OptionsDialogTree, TheKeptDialogSwitchesPagesAndRemembersWhereTheUserLeft)
{
    config_->SetnLastActiveCfgPage(Configuration::kPageSessions);
    Configuration& dialog = OpenFromMenu();
    EXPECT_EQ(SelectedPath(*dialog.m_cTree), "Sessions");
    dialog.m_cTree->SelectItem(FindItem(*dialog.m_cTree, dialog.m_cTree->GetRootItem(), "Compare/Folder"));
    Click(wxID_CANCEL);
    EXPECT_EQ(config_->nLastActiveCfgPage(), Configuration::kPageCompare);
    EXPECT_EQ(config_->LastActiveCfgSubPage(), 2);

    // Reopened at another page, the book switches while the tree keeps its item.
    config_->SetnLastActiveCfgPage(Configuration::kPageBackupSave);
    Configuration& again = OpenFromMenu();
    EXPECT_EQ(&again, &dialog);
    EXPECT_EQ(again.GetCurrentPage(), Configuration::kPageBackupSave);
    EXPECT_EQ(SelectedPath(*again.m_cTree), "Compare/Folder");
    Click(wxID_OK);
    EXPECT_EQ(config_->nLastActiveCfgPage(), Configuration::kPageBackupSave);
}

TEST_F(OptionsDialogTree, TheTreeColumnHidesAndShowsAndOkKeepsTheChoice)
{
    config_->SetShowPreferencesTree(false);
    Configuration& dialog = OpenFromMenu();
    EXPECT_FALSE(dialog.m_cTree->IsShown());
    TakeScreenshot("options-tree-hidden");
    Click(kOpenCloseTreeId);
    EXPECT_TRUE(dialog.m_cTree->IsShown());
    const wxSize wide = dialog.GetSize();
    TakeScreenshot("options-tree-shown");
    Click(kOpenCloseTreeId);
    EXPECT_FALSE(dialog.m_cTree->IsShown());
    // The window system answers a resize a little later.
    PumpUntil([&] { return wide.x - dialog.GetSize().x == static_cast<int>(vd::VDScale(210)); });
    const wxSize narrow = dialog.GetSize();
    EXPECT_EQ(wide.x - narrow.x, static_cast<int>(vd::VDScale(210))) << "the tree column's width";
    EXPECT_EQ(wide.y, narrow.y);
    Click(kOpenCloseTreeId);
    Click(wxID_CANCEL);
    EXPECT_FALSE(config_->ShowPreferencesTree()) << "Cancel keeps the stored choice";

    OpenFromMenu();
    EXPECT_FALSE(dialog.m_cTree->IsShown());
    Click(kOpenCloseTreeId);
    Click(wxID_OK);
    EXPECT_TRUE(config_->ShowPreferencesTree());
    OpenFromMenu();
    EXPECT_TRUE(dialog.m_cTree->IsShown());
    Click(kOpenCloseTreeId);
    EXPECT_FALSE(dialog.m_cTree->IsShown());
    // As above: the window system's answer to the resize, and to the showing before it, may come later.
    PumpUntil([&] { return dialog.GetSize() == narrow; });
    EXPECT_EQ(dialog.GetSize(), narrow);
    Click(wxID_CANCEL);
}

TEST_F(OptionsDialogTree, HelpSessionPropertiesAndRepaintsAskTheFrame)
{
    Configuration* dialog = Make(nullptr, Configuration::kPageSessions);
    int helps = 0;
    int properties = 0;
    int repaints = 0;
    Configuration::FrameLinks links;
    links.showHelp = [&] { ++helps; };
    links.showSessionProperties = [&] { ++properties; };
    links.repaintActiveSession = [&] { ++repaints; };
    dialog->SetFrameLinks(std::move(links));
    ClickButton(dialog, wxID_HELP);
    EXPECT_EQ(helps, 1);
    // The click starts at the button, as the mouse's does.
    wxCommandEvent click(wxEVT_BUTTON, dialog->m_BtnSessionProperties->GetId());
    click.SetEventObject(dialog->m_BtnSessionProperties);
    dialog->m_BtnSessionProperties->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(properties, 1);
    EXPECT_EQ(helps, 1);

    // Only a changed merge-block mark repaints the session on top.
    config_->SetMarkMergedBlocks(true);
    for (const bool mark : {false, false}) {
        dialog->LoadOnInit();
        SetChecked(dialog->itemCheckMarkMergeBlocks, mark);
        SetChecked(dialog->itemCheckEnableStripes, !dialog->itemCheckEnableStripes->GetValue());
        ClickButton(dialog, wxID_APPLY);
    }
    EXPECT_FALSE(config_->MarkMergedBlocks());
    EXPECT_EQ(repaints, 1);
    dialog->Destroy();
}

// The list ends above the dialog's buttons, the dialog stays on the screen, and every page's entry is in sight:
// the list has no scroll bar to reach one below its edge.
void ExpectThePageListInSight(Configuration& dialog)
{
    wxListView* list = dialog.m_cNoteBook->GetListView();
    ASSERT_NE(list, nullptr);
    const wxRect inDialog(dialog.ScreenToClient(list->GetScreenPosition()), list->GetSize());
    EXPECT_LE(inDialog.GetBottom(), dialog.GetClientSize().y) << "the page list runs past the dialog";
    const int screen = wxDisplay::GetFromWindow(&dialog);
    EXPECT_TRUE(wxDisplay(screen < 0 ? 0u : static_cast<unsigned>(screen)).GetClientArea().Contains(
        dialog.GetScreenRect()))
        << "the dialog runs off the screen";
    wxRect first;
    wxRect last;
    ASSERT_TRUE(list->GetItemRect(0, first));
    ASSERT_TRUE(list->GetItemRect(list->GetItemCount() - 1, last));
    EXPECT_GE(first.GetTop(), 0) << "the first page's entry is scrolled away";
    EXPECT_LE(last.GetBottom(), list->GetClientSize().y) << "the last page's entry is cut off";
}

TEST_F(OptionsDialogTree, ThePageListStaysInsideTheDialogAndReachesItsLastPage)
{
    Configuration& dialog = OpenFromMenu();
    PumpUntil([&] { return dialog.IsShown(); });
    Pump();
    TakeScreenshot("options-page-list");
    ExpectThePageListInSight(dialog);
}

// On a screen too short for the page list's large pictures the list takes the small ones; the dialog grows only
// by what they still need, so a theme change, which lays it out again, leaves it as tall as it first came.
TEST_F(OptionsDialogTree, TheDialogIsAsTallAtItsFirstShowingAsAfterAThemeChange)
{
    using kortaThemes::ThemeLibrary;
    ASSERT_NE(ThemeLibrary::GetPtr(), nullptr);
    Configuration& dialog = OpenFromMenu();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShown(); }));
    Pump();
    const wxSize first = dialog.GetSize();
    for (const char* theme : {ThemeLibrary::MODERN_LIGHT, ThemeLibrary::MIDNIGHT}) {
        SCOPED_TRACE(theme);
        ThemeLibrary::Get().SetCurrent(theme);
        frame_->Settings().ApplyNewTheme();
        Pump();
        Click(wxID_CANCEL);
        OpenFromMenu();
        ASSERT_TRUE(PumpUntil([&] { return dialog.IsShown(); }));
        Pump();
        EXPECT_EQ(dialog.GetSize(), first);
        ExpectThePageListInSight(dialog);
    }
}

// Opened at a page far down the list, the list shows every entry too, not the lower ones scrolled into sight.
TEST_F(OptionsDialogTree, OpenedAtALowPageThePageListStillShowsEveryEntry)
{
    frame_->Settings().ShowConfigurations(Configuration::kPageToolbarsMenus);
    Configuration* dialog = frame_->Settings().GetPreferencesDialog();
    ASSERT_NE(dialog, nullptr);
    PumpUntil([&] { return dialog->IsShown(); });
    Pump();
    ExpectThePageListInSight(*dialog);
}

// On a screen narrower than the dialog (800 pixels, the tree column shown) the dialog fits the screen with its
// buttons in sight, and a row cut at its edge scrolls into view: the dialog had run past the screen, Cancel and
// OK beyond it and the line-endings row cut.
TEST_F(OptionsDialogTree, OnANarrowScreenTheDialogFitsAndItsRowsScrollIntoSight)
{
    config_->SetShowPreferencesTree(true);
    frame_->Settings().ShowConfigurations(Configuration::kPageCompare);
    Configuration* dialog = frame_->Settings().GetPreferencesDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return dialog->IsShown(); }));
    Pump();
    const int screen = wxDisplay::GetFromWindow(dialog);
    const wxRect area = wxDisplay(screen < 0 ? 0u : static_cast<unsigned>(screen)).GetClientArea();
    const wxRect shown = dialog->GetScreenRect();
    EXPECT_TRUE(area.Contains(shown)) << "the dialog runs off the screen: " << shown.width << " wide";
    // A window system draws its frame around the dialog: a dialog as wide as the screen pushes that off it.
    EXPECT_LT(shown.width, area.width) << "no room beside the dialog for its frame";
    // What of the dialog the user sees.
    const wxRect visible = wxRect(shown).Intersect(area);
    for (int id : {wxID_OK, wxID_CANCEL, wxID_APPLY, wxID_HELP}) {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(visible.Contains(button->GetScreenRect())) << "button " << id << " is out of sight";
    }
    wxCheckBox* row = dialog->m_ConvertLECheck;
    ASSERT_TRUE(row->IsShownOnScreen());
    EXPECT_GE(row->GetSize().x, row->GetBestSize().x) << "the row is cut to what its page has room for";
    wxScrolledWindow* scrolled = nullptr;
    for (wxWindow* w = row->GetParent(); w && w != dialog && !scrolled; w = w->GetParent())
        scrolled = dynamic_cast<wxScrolledWindow*>(w);
    if (scrolled && !visible.Contains(row->GetScreenRect())) {
        scrolled->Scroll(scrolled->GetVirtualSize().x, -1);
        Pump();
    }
    EXPECT_TRUE(visible.Contains(row->GetScreenRect())) << "the line-endings row cannot be brought into view";
    Click(wxID_CANCEL);
}

} // namespace
} // namespace vdtest
