// The theme manager window driven as a user drives it: its pages and rows, editing through the colour dialog,
// new, import, delete, revert, apply and the ways of closing it, with its theme files on disk.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/msgdlg.h>

#include "support/TempDir.h"
#include "support/ThemeDialogAnswers.h"
#include "support/TypeIntoFileChooser.h"
#include "themes/ThemeFile.h"
#include "themes/ThemeManagerRules.h"
#include "themes/ui/ManageThemesFrame.h"
#include "themes/ui/NewThemeDialog.h"
#include "themes/ui/ThemeItemRows.h"
#include "themes/ui/ToolkitThemeValues.h"

using kortaThemes::Color;
using kortaThemes::Theme;
using kortaThemes::ThemeLibrary;

namespace {

// The library's manager with its host hooks kept in the test: the folders are the test's, every re-theming
// notes which theme the library made current.
class TestManager : public hvManageThemesFrame {
public:
    // Only builds the object. The window itself comes from Create in Open, by when the overrides
    // below are in force; a virtual call made while the base constructor runs would not reach
    // them.
    TestManager(wxString builtIn, wxString custom)
        : hvManageThemesFrame(false), builtIn_(std::move(builtIn)), custom_(std::move(custom))
    {
    }
    // Asks the library at the moment of the call, so the entry tells an edited copy from the
    // active theme of the same item: GetCurrent(false) gives the copy while the preview is on.
    void ApplyNewTheme() override { applied.push_back(ThemeLibrary::Get().GetCurrent(false)); }
    void AddThemesToMenuBar() override { ++menuRebuilds; }
    wxString GetDefaultThemeDir() override { return builtIn_; }
    wxString GetCustomThemeDir() override { return custom_; }
    void cfgSetSelectedTheme(const wxString& name) override { selectedTheme = name; }
    wxRect cfgGetThemeManagerDialogPosition() override { return stored; }
    void cfgSetThemeManagerDialogPosition(const wxRect& rect) override { stored = rect; }

    // Not owned and in the order of the calls. The tests compare addresses and counts and never
    // read through an entry, since an edited copy is gone once the window closes.
    std::vector<const Theme*> applied;
    int menuRebuilds = 0;
    wxString selectedTheme;
    // What the manager reads back as its remembered place; it starts with a zero size, and the
    // last test fills it by hand before calling RestorePosition.
    wxRect stored{-1, -1, 0, 0};

private:
    wxString builtIn_;
    wxString custom_;
};

// Each test gets a fresh theme library with Midnight current, two empty theme folders and a shown
// host frame, then calls Open itself. A test that needs another starting state changes the library
// or the folders before Open, because the manager makes its edited copies and notes the theme to
// go back to while it opens.
class ManageThemes : public testing::Test {
protected:
    void SetUp() override
    {
        // Done comes first so that Init starts from nothing, whatever an earlier test left in this
        // process-wide library.
        ThemeLibrary::Done();
        ThemeLibrary::Init(Theme::MODE_VDX);
        ThemeLibrary::Get().LoadDefaultThemes("Midnight");
        std::filesystem::create_directories(dir / "builtin");
        std::filesystem::create_directories(dir / "custom");
        parent_ = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(0, 0), wxSize(900, 700));
        parent_->Show();
    }
    void TearDown() override
    {
        // Stays null in a test that never calls Open.
        if (manager_)
            manager_->Destroy();
        parent_->Destroy();
        // Destroy on a frame only queues its deletion. The idle pass carries it out while the
        // library still exists, so no themed window outlives the themes it draws from.
        wxTheApp->ProcessIdle();
        ThemeLibrary::Done();
        // The mode is a static of Theme and outlives the library, so it is set by hand for the
        // tests that run next in this process.
        Theme::mode = Theme::MODE_HVX;
    }
    // Creates and shows the manager as a child of the host frame. It fills manager_, which the
    // helpers below use without a check, so it has to be called before any of them except Settle
    // and Item.
    TestManager& Open(hvManageThemesFrame::CATEGORY category = hvManageThemesFrame::CATEGORY_DockablePanes)
    {
        // One folder name ends in a slash and the other does not; the tests look for the saved
        // files inside both folders, so the manager has to cope with either form.
        manager_ = new TestManager(wxString::FromUTF8((dir / "builtin").string()) + "/",
                                   wxString::FromUTF8((dir / "custom").string()));
        // wxFRAME_FLOAT_ON_PARENT needs a parent, which is one reason the host frame exists.
        manager_->Create(parent_, category, 10000, "Manage Themes", wxDefaultPosition, wxSize(400, 300),
                         wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
        manager_->Show();
        wxTheApp->ProcessIdle();
        return *manager_;
    }
    // Runs the events queued so far (THEME_CHANGED among them).
    static void Settle()
    {
        // Pending events run before the idle pass, so a re-theming that an edit has posted is in
        // the applied list when this returns.
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    // Hands the event straight to the manager and runs its handler before returning. The button
    // itself takes no part, so a disabled one would not stop it; the tests check IsEnabled
    // separately.
    void Click(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        manager_->GetEventHandler()->ProcessEvent(click);
    }
    void Menu(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        manager_->GetEventHandler()->ProcessEvent(command);
    }
    // SetSelection sends no event of its own, so the choice is followed by the event a user's pick
    // would cause. The name is matched with its case. A failed assertion here leaves just this
    // helper, and the calling test goes on.
    void ChooseTheme(const std::string& name)
    {
        wxChoice* list = manager_->GetThemeSelectionChoice();
        const int index = list->FindString(wxString::FromUTF8(name), true);
        ASSERT_NE(index, wxNOT_FOUND) << name;
        list->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
        chosen.SetInt(index);
        manager_->GetEventHandler()->ProcessEvent(chosen);
    }
    // The event carries no index, unlike the one in ChooseTheme, so the manager has to read the
    // category from the control.
    void ChooseCategory(int index)
    {
        wxChoice* list = manager_->GetCategoryChoice();
        list->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
        manager_->GetEventHandler()->ProcessEvent(chosen);
    }
    // Collects the rows among the scroller's children, in child order, and passes over other
    // windows there. Ask again after a change of category, since the pointers belong to the rows
    // shown at the time of the call.
    std::vector<ManageThemeApplicationItem*> Rows() const
    {
        std::vector<ManageThemeApplicationItem*> rows;
        for (wxWindow* child : manager_->GetEditorScroller()->GetChildren())
            if (auto* row = dynamic_cast<ManageThemeApplicationItem*>(child))
                rows.push_back(row);
        return rows;
    }
    // Gives null for an unknown title. The callers cast the result with dynamic_cast, which passes
    // null on, so one assertion covers both a missing row and one of the wrong kind.
    ManageThemeApplicationItem* Row(const wxString& title) const
    {
        for (ManageThemeApplicationItem* row : Rows())
            if (row->GetTitle() == title)
                return row;
        return nullptr;
    }
    // Throws for an unknown name, which the test framework reports as a failure of that test, so
    // callers can use the reference at once. It is good for as long as the item stays in the
    // library.
    static kortaThemes::ThemeLibraryItem& Item(const std::string& name)
    {
        auto it = kortaThemes::FindThemeNamed(ThemeLibrary::Get(), name);
        if (it == ThemeLibrary::Get().end())
            throw std::runtime_error("no theme " + name);
        return **it;
    }

    vdtest::TempDir dir;
    wxFrame* parent_ = nullptr;
    TestManager* manager_ = nullptr;
};

TEST_F(ManageThemes, OpeningListsTheThemesWithEditedCopiesAndPreviewsTheCurrentOne)
{
    // A classic theme current: not listed, the first entry is chosen and previewed, the classic one is where
    // the library goes back to.
    ThemeLibrary& library = ThemeLibrary::Get();
    // Both steps have to come before Open, which notes the current theme as the one to go back to.
    const auto classic = library.Add("Classic", true, new Theme(true));
    library.SetCurrentIterator(classic);
    TestManager& m = Open();
    EXPECT_EQ(m.GetThemeSelectionChoice()->GetCount(), 9u);
    EXPECT_EQ(m.GetThemeSelectionChoice()->FindString("Classic"), wxNOT_FOUND);
    EXPECT_EQ(m.GetThemeSelectionChoice()->GetSelection(), 0);
    EXPECT_TRUE(m.IsPreviewPressed());
    EXPECT_TRUE(library.showEditedTheme_);
    EXPECT_EQ(m.GetThemeToRevertTo(), classic);
    // Opening moves the library's current theme as well as the list's selection: entry 0 of the
    // list stands for the library's first item.
    EXPECT_EQ(library.GetCurrentIterator(), library.begin());
    ASSERT_FALSE(m.applied.empty());
    EXPECT_EQ(m.applied.back(), (*library.begin())->editedTheme_.get());
    // Holds in both directions: a theme that is not classic has an edited copy, a classic one has
    // none.
    for (auto& item : library)
        EXPECT_EQ(item->editedTheme_ != nullptr, !item->isClassicTheme_) << item->name_;
    EXPECT_TRUE(m.ChangesDetected()); // the choice is not the applied theme
    EXPECT_TRUE(m.GetApplyButton()->IsEnabled());

    // No dialog answers are set up in this test, so Cancel has to close without a question. A
    // changed choice alone counts for Apply but is not an edit to lose; the revert test below
    // shows the case that does ask.
    wxCommandEvent cancel(wxEVT_BUTTON, 10010);
    m.GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(m.IsShown());
    EXPECT_EQ(library.GetCurrentIterator(), classic);
    EXPECT_FALSE(library.showEditedTheme_);
    for (auto& item : library)
        EXPECT_FALSE(item->editedTheme_) << item->name_;
}

// One opening of the manager: the category asked for and what the window should then show.
struct CategoryCase {
    hvManageThemesFrame::CATEGORY opened;
    int selection;   // -1: none
    size_t rows;
    const char* firstRow;
};

// Adds the parameter to the existing fixture under a name of its own, as the framework does not
// let TEST_F and TEST_P share one suite.
class ManageThemesCategories : public ManageThemes, public testing::WithParamInterface<CategoryCase> {};

TEST_P(ManageThemesCategories, EachCategoryShowsItsRowsInOrder)
{
    const CategoryCase& c = GetParam();
    TestManager& m = Open(c.opened);
    EXPECT_EQ(m.GetCategoryChoice()->GetCount(), 4u); // no text editor category in this program
    EXPECT_EQ(m.GetCategoryChoice()->GetSelection(), c.selection);
    const auto rows = Rows();
    // Has to stop the test on a mismatch, because front() below needs at least one row.
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows.front()->GetTitle(), c.firstRow);
    EXPECT_FALSE(m.GetDeleteThemeButton()->IsEnabled()); // Midnight is built in
    // Midnight still equals its factory default here, so there is nothing to revert.
    EXPECT_FALSE(m.GetRevertThemeButton()->IsEnabled());
    EXPECT_TRUE(m.GetExportThemeButton()->IsEnabled());
}

// The last case asks for the category the list does not offer: nothing is selected in the list,
// yet the window shows the same number of rows and the same first row as for the dockable panes.
INSTANTIATE_TEST_SUITE_P(
    All, ManageThemesCategories,
    testing::Values(CategoryCase{hvManageThemesFrame::CATEGORY_DockablePanes, 0, 13, "Dockable Window Font"},
                    CategoryCase{hvManageThemesFrame::CATEGORY_Tabs, 1, 14, "File View Tabs Area Background"},
                    CategoryCase{hvManageThemesFrame::CATEGORY_Toolbars, 2, 14, "Toolbar Background"},
                    CategoryCase{hvManageThemesFrame::CATEGORY_Controls, 3, 18, "Button Background"},
                    CategoryCase{hvManageThemesFrame::CATEGORY_TextEditor, -1, 13, "Dockable Window Font"}));

TEST_F(ManageThemes, RowsAlternateAndHoldSwatchesForTheirKindOfValue)
{
    Open(hvManageThemesFrame::CATEGORY_Controls);
    const auto rows = Rows();
    // Row 0 is white, row 1 light grey, row 2 white again, following the order in which Rows
    // returns them.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetBackgroundColour(), i % 2 ? wxColour(242, 242, 242) : *wxWHITE) << i;

    // The three rows stand for the three kinds of value a colour row can hold here: a gradient, a
    // single colour, and a text and background pair.
    auto* gradient = dynamic_cast<ManageThemeApplicationColorItem*>(Row("Button Background"));
    auto* colour = dynamic_cast<ManageThemeApplicationColorItem*>(Row("Button Text"));
    auto* pair = dynamic_cast<ManageThemeApplicationColorItem*>(Row("Highlighted List/Tree Control Item"));
    ASSERT_TRUE(gradient && colour && pair);
    const Theme& edited = *Item("Midnight").editedTheme_;
    // The first swatch is the gradient's start and the second its end, both read from the edited
    // copy and not from the active theme.
    EXPECT_EQ(gradient->GetSwatch(0)->GetBackgroundColour(),
              kortaThemes::wxCol(edited.windowLayout_.buttonBackground.GetGradient().from_));
    EXPECT_EQ(gradient->GetSwatch(1)->GetBackgroundColour(),
              kortaThemes::wxCol(edited.windowLayout_.buttonBackground.GetGradient().to_));
    EXPECT_EQ(gradient->GetSwatch(0)->GetText(), "");
    EXPECT_FALSE(colour->GetSwatch(0)->IsPlaceholder());
    // A single colour fills just the first swatch; the second is there as a placeholder.
    EXPECT_TRUE(colour->GetSwatch(1)->IsPlaceholder());
    EXPECT_EQ(pair->GetSwatch(0)->GetText(), "Fg");
    EXPECT_EQ(pair->GetSwatch(1)->GetText(), "Bg");
    EXPECT_EQ(pair->GetSwatch(0)->GetBackgroundColour(),
              kortaThemes::wxCol(edited.editor_.highlightedControlItem_.fg_));

    // Another category starts white again.
    ChooseCategory(1);
    EXPECT_EQ(Rows().size(), 14u);
    EXPECT_EQ(Rows().front()->GetBackgroundColour(), *wxWHITE);
}

TEST_F(ManageThemes, AChosenColourGoesIntoTheEditedCopyAndPreviewsOnce)
{
    TestManager& m = Open();
    vdtest::ThemeDialogAnswers answers;
    auto* row = dynamic_cast<ManageThemeApplicationColorItem*>(Row("Dockable Pane Background"));
    ASSERT_TRUE(row);
    kortaThemes::ThemeLibraryItem& midnight = Item("Midnight");
    const Color before = midnight.GetTheme()->windowLayout_.dockablePanelBackground.GetColor();

    // Cancelled: nothing changes, nothing is posted.
    row->GetSwatch(0)->EditColor();
    // Counted after the edit and before Settle, so a re-theming posted by the cancelled dialog
    // would show up as one entry more.
    const size_t appliedBefore = m.applied.size();
    Settle();
    EXPECT_EQ(m.applied.size(), appliedBefore);
    EXPECT_EQ(midnight.editedTheme_->windowLayout_.dockablePanelBackground.GetColor(), before);

    answers.colour = wxColour(10, 20, 30);
    row->GetSwatch(0)->EditColor();
    EXPECT_TRUE(m.IsEnabled()); // enabled again after the dialog
    EXPECT_EQ(midnight.editedTheme_->windowLayout_.dockablePanelBackground.GetColor(), Color(10, 20, 30));
    EXPECT_EQ(midnight.GetTheme()->windowLayout_.dockablePanelBackground.GetColor(), before); // active untouched
    EXPECT_EQ(row->GetSwatch(0)->GetBackgroundColour(), wxColour(10, 20, 30));
    Settle();
    // One edit gives one preview, and it arrives with the queued events instead of during
    // EditColor.
    ASSERT_EQ(m.applied.size(), appliedBefore + 1);
    EXPECT_EQ(m.applied.back(), midnight.editedTheme_.get()); // the preview shows the edited copy
    EXPECT_TRUE(m.GetApplyButton()->IsEnabled());
    // The colour data is a static member, so the last choice is shared by the swatches and carries
    // over from one dialog to the next.
    EXPECT_EQ(wxPanelWithText::colorData.GetColour(), wxColour(10, 20, 30));
    // The cancelled dialog counts as well.
    EXPECT_EQ(answers.colourDialogs, 2);

    // Preview off: the applied theme shows again, the edit stays in the copy.
    Click(10014);
    EXPECT_EQ(m.applied.back(), midnight.GetTheme());
    Click(10014);
    EXPECT_EQ(m.applied.back(), midnight.editedTheme_.get());
}

TEST_F(ManageThemes, TheFontRowClearsToTheDefaultFont)
{
    TestManager& m = Open();
    // Written into the copy behind the window's back, so ThemeData2Ctrls has to bring the row up
    // to date before its text is read. The three false flags add nothing to that text.
    Item("Midnight").editedTheme_->windowLayout_.dockableWindowsFont_ = kortaThemes::Font{"Sans", false, false, false, 11};
    m.ThemeData2Ctrls();
    auto* row = dynamic_cast<ManageThemeApplicationFontItem*>(Row("Dockable Window Font"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetFontText(), "(Sans, 11pt)");
    const size_t appliedBefore = m.applied.size();
    // Clearing empties the optional font in the edited copy instead of storing a default one, and
    // previews once like a colour edit.
    row->DeleteFont();
    EXPECT_EQ(row->GetFontText(), "(Default Font)");
    EXPECT_FALSE(Item("Midnight").editedTheme_->windowLayout_.dockableWindowsFont_);
    Settle();
    EXPECT_EQ(m.applied.size(), appliedBefore + 1);
}

TEST_F(ManageThemes, ANewThemeIsAddedSelectedCurrentAndSaved)
{
    TestManager& m = Open();
    // Changed in the edited copy alone; the active Slate keeps its border. Finding this colour in
    // the new theme therefore proves that it was copied from the edit.
    Item("Slate").editedTheme_->windowLayout_.tabBorder.GetColor() = Color(1, 2, 3); // unsaved edit of the base
    vdtest::ThemeDialogAnswers answers;
    std::vector<wxString> offered;
    // Runs each time the dialog is shown, hence the clearing of the list. At this point no name
    // has been typed, which is why OK is still disabled.
    answers.inspectNewTheme = [&](dlgNewTheme* dialog) {
        offered.clear();
        for (unsigned i = 0; i < dialog->GetExistingThemesChoice()->GetCount(); ++i)
            offered.push_back(dialog->GetExistingThemesChoice()->GetString(i));
        EXPECT_EQ(dialog->GetExistingThemesChoice()->GetSelection(), 0);
        EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
        dialog->GetExistingThemesChoice()->SetSelection(dialog->GetExistingThemesChoice()->FindString("Slate"));
    };
    // A name taken already keeps the dialog open with a message; the next one is taken.
    answers.newThemeNames = {"Midnight", "Dusk"};
    // Returns when the dialog is done, so the refused first name and the accepted second one both
    // lie behind the checks that follow.
    Menu(11000);
    EXPECT_EQ(offered.size(), 9u);
    EXPECT_EQ(answers.messages, std::vector<wxString>{"A theme with this name already exists."});
    ThemeLibrary& library = ThemeLibrary::Get();
    kortaThemes::ThemeLibraryItem& dusk = Item("Dusk");
    EXPECT_FALSE(dusk.IsBuiltin());
    EXPECT_EQ(dusk.GetTheme()->windowLayout_.tabBorder.GetColor(), Color(1, 2, 3));
    ASSERT_TRUE(dusk.editedTheme_);
    EXPECT_EQ(m.GetThemeSelectionChoice()->GetStringSelection(), "Dusk");
    EXPECT_EQ((*library.GetCurrentIterator())->name_, "Dusk");
    EXPECT_EQ(m.menuRebuilds, 1);
    Theme written;
    ASSERT_TRUE(written.Load(kortaThemes::LoadThemeFileText(wxString::FromUTF8((dir / "custom/Dusk.hv-theme").string()))));
    // Compares the whole theme after a round trip through the file, so any value that is not saved
    // or not read back would show.
    EXPECT_EQ(written, *dusk.editedTheme_);
    EXPECT_TRUE(m.GetDeleteThemeButton()->IsEnabled());
    EXPECT_FALSE(m.GetRevertThemeButton()->IsEnabled());

    // A name that would leave the folder is refused and nothing is written.
    answers.newThemeNames = {"../escape"};
    Menu(11000);
    // One message from the taken name above and one from this refusal.
    EXPECT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(kortaThemes::FindThemeNamed(library, "../escape"), library.end());
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.hv-theme"));
}

TEST_F(ManageThemes, DeletingAUserThemeAsksThenRemovesItsFile)
{
    const auto mine = ThemeLibrary::Get().Add("Mine", true);
    // The theme was added straight to the library, so nothing has saved it yet. The test writes
    // the file itself, under the theme's name in the custom folder, for the deletion to find.
    const std::filesystem::path file = dir.write("custom/Mine.hv-theme", (*mine)->GetTheme()->Dump());
    TestManager& m = Open();
    EXPECT_EQ(m.GetThemeSelectionChoice()->GetStringSelection(), "Mine");
    vdtest::ThemeDialogAnswers answers;
    // The first round answers No, and the file has to survive it; the second answers Yes.
    answers.messageAnswer = wxID_NO;
    Click(10004);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], "Do you wish to delete 'Mine'?\n\nThis action is permanent.");
    EXPECT_TRUE(std::filesystem::exists(file));
    answers.messageAnswer = wxID_YES;
    Click(10004);
    EXPECT_FALSE(std::filesystem::exists(file));
    ThemeLibrary& library = ThemeLibrary::Get();
    EXPECT_EQ(kortaThemes::FindThemeNamed(library, "Mine"), library.end());
    // It was the last theme and the current one: the new last theme takes its place, in the list too.
    EXPECT_EQ((*library.GetCurrentIterator())->name_, "Titanium");
    // The theme to go back to was the deleted one, so it has to move along too, or a later Cancel
    // would go back to an item no longer in the library.
    EXPECT_EQ(m.GetThemeToRevertTo(), library.GetCurrentIterator());
    EXPECT_EQ(m.GetThemeSelectionChoice()->GetStringSelection(), "Titanium");
    EXPECT_EQ(m.menuRebuilds, 1);
}

TEST_F(ManageThemes, RevertThenCancelWritesNothingAndApplyWritesEveryTheme)
{
    // A saved edit of Slate is its active theme; revert brings the factory default into the copy.
    kortaThemes::ThemeLibraryItem& slate = Item("Slate");
    // Done before Open, so the edited copy starts out with this colour and differs from the
    // factory default. That difference is what enables the revert button.
    slate.GetTheme()->windowLayout_.tabBorder.GetColor() = Color(7, 7, 7);
    TestManager& m = Open();
    ChooseTheme("Slate");
    EXPECT_TRUE(m.GetRevertThemeButton()->IsEnabled());
    Click(10006);
    // Compares contents; the copy stays a separate object from the default.
    EXPECT_EQ(*slate.editedTheme_, *slate.GetDefaultTheme());
    EXPECT_FALSE(m.GetRevertThemeButton()->IsEnabled());
    vdtest::ThemeDialogAnswers answers;
    answers.messageAnswer = wxID_NO;
    Click(10010); // Cancel with a change: asked, No keeps the window and the copies
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], "Are you sure you want to discard your changes to the themes?");
    EXPECT_TRUE(m.IsShown());
    ASSERT_TRUE(slate.editedTheme_);
    // Only the two empty folders are there, so neither the revert nor the refused Cancel has
    // written a file.
    EXPECT_TRUE(vdtest::Tree(dir.path()) == (std::vector<std::string>{"builtin", "custom"}));

    Click(10089); // Apply
    EXPECT_FALSE(m.GetApplyButton()->IsEnabled());
    EXPECT_EQ(*slate.GetTheme(), *slate.GetDefaultTheme());
    // Apply also hands the host the chosen name to remember, and makes Slate the theme that a
    // later close goes back to.
    EXPECT_EQ(m.selectedTheme, "Slate");
    EXPECT_EQ(m.GetThemeToRevertTo(), kortaThemes::FindThemeNamed(ThemeLibrary::Get(), "Slate"));
    Theme written;
    ASSERT_TRUE(written.Load(kortaThemes::LoadThemeFileText(wxString::FromUTF8((dir / "builtin/Slate.hv-theme").string()))));
    EXPECT_EQ(written, *slate.GetDefaultTheme());
    // Apply saves unchanged themes too, not just Slate.
    for (auto& item : ThemeLibrary::Get())
        EXPECT_TRUE(std::filesystem::exists(dir / "builtin" / (item->name_ + ".hv-theme"))) << item->name_;
    EXPECT_EQ(kortaThemes::LoadThemeFileText(wxString::FromUTF8((dir / "builtin/Slate.hv-theme").string())).back(), '\n');

    // OK with nothing changed closes without a question and leaves the applied theme current.
    Click(10009);
    EXPECT_FALSE(m.IsShown());
    // Still the one question from the Cancel above: after Apply the copies and the active themes
    // agree, so OK finds nothing to ask about, although the answer is still set to No.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, "Slate");
}

TEST_F(ManageThemes, ImportAddsAValidFileAndRefusesTheRest)
{
    // A copy by value, so the comparisons below do not depend on what the imports do to the
    // library.
    const Theme source = *Item("Ore").GetTheme();
    dir.write("in/Night Sky.hv-theme", source.Dump());
    dir.write("in/Junk.hv-theme", "<html>no theme</html>");
    // Valid contents under a taken name, so the name alone is the reason for the refusal. The
    // empty file and the junk file fail at different steps and give different messages.
    dir.write("in/Slate.hv-theme", source.Dump());
    dir.write("in/Empty.hv-theme", "");
    TestManager& m = Open();
    // The chooser's hook first, so the answers see the message boxes and leave it the chooser.
    auto import = [&](const char* name) {
        // Both helpers live for one import, so the counter and the messages start afresh with each
        // call.
        vdtest::TypeIntoFileChooser chooser(wxString::FromUTF8((dir / "in" / name).string()));
        vdtest::ThemeDialogAnswers answers;
        Menu(11001);
        EXPECT_EQ(chooser.shown, 1) << name;
        return answers.messages;
    };
    EXPECT_TRUE(import("Night Sky.hv-theme").empty());
    kortaThemes::ThemeLibraryItem& imported = Item("Night Sky");
    EXPECT_EQ(*imported.GetTheme(), source);
    EXPECT_EQ(m.GetThemeSelectionChoice()->GetStringSelection(), "Night Sky");
    EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, "Night Sky");
    EXPECT_TRUE(std::filesystem::exists(dir / "custom/Night Sky.hv-theme"));

    // Taken after the good import; the three refused ones must leave the list at this length and
    // Night Sky current.
    const size_t count = m.GetThemeSelectionChoice()->GetCount();
    EXPECT_EQ(import("Junk.hv-theme"), std::vector<wxString>{"Error processing the file."});
    EXPECT_EQ(import("Slate.hv-theme"), std::vector<wxString>{"A theme with this name already exists."});
    EXPECT_EQ(import("Empty.hv-theme"), std::vector<wxString>{"Error loading the file."});
    EXPECT_EQ(m.GetThemeSelectionChoice()->GetCount(), count);
    ThemeLibrary& library = ThemeLibrary::Get();
    EXPECT_EQ(kortaThemes::FindThemeNamed(library, "Junk"), library.end());
    EXPECT_EQ((*library.GetCurrentIterator())->name_, "Night Sky");
    EXPECT_FALSE(std::filesystem::exists(dir / "custom/Junk.hv-theme"));

    // A file cut short in its compare colours keeps those of the theme a new one starts from, not black.
    const Theme base = *ThemeLibrary::Get().GetNewThemeBase();
    const std::string whole = source.Dump();
    // Keeps the text up to the compare section, then opens that section and breaks off inside a
    // colour's attribute. What came before the cut has to be read from the file; what follows has
    // to come from the base.
    dir.write("in/Cut.hv-theme", whole.substr(0, whole.find("<Compare")) + "<Compare>\n<Color ID=\"ID_TEXT_COMMON12\" Val");
    EXPECT_TRUE(import("Cut.hv-theme").empty());
    EXPECT_TRUE(Item("Cut").GetTheme()->compare_ == base.compare_);
    EXPECT_TRUE(Item("Cut").GetTheme()->windowLayout_ == source.windowLayout_);
}

TEST_F(ManageThemes, AClosedWindowDropsTheCopiesAndGoesBackToTheAppliedTheme)
{
    TestManager& m = Open();
    ChooseTheme("Ore");
    EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, "Ore");
    // No dialog answers are set up here, so the closing has to do without a message box.
    m.Close(true); // cannot be vetoed: no question
    EXPECT_FALSE(m.IsShown());
    EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, "Midnight");
    EXPECT_FALSE(Item("Ore").editedTheme_);
    // The last re-theming shows the active Midnight and not its edited copy, so the preview is off
    // by the time the theme is applied.
    EXPECT_EQ(m.applied.back(), Item("Midnight").GetTheme());
}

TEST_F(ManageThemes, ARememberedPlaceIsTakenOnlyWhenItStaysOnScreen)
{
    TestManager& m = Open();
    const wxPoint before = m.GetPosition();
    // The corner is on the screen, but a width of 9 is too small for the window, so the whole
    // rectangle is turned down.
    m.stored = wxRect(10, 30, 9, 400);
    m.RestorePosition();
    EXPECT_EQ(m.GetPosition(), before);
    // Built from the minimum size, so the window does not enlarge it and the sizes can be compared
    // exactly. The position is not compared, as a window manager may place a window elsewhere than
    // asked.
    const wxSize size = m.GetMinSize() + wxSize(40, 30);
    m.stored = wxRect(wxPoint(120, 140), size);
    m.RestorePosition();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m.GetSize(), size);
}

} // namespace
