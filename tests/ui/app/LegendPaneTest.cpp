// The legend and filters pane in the main frame: it follows the active session's compare mode and filters on its
// poll, turns radio button clicks into the menu commands of the show filters, and toggles the folder hide filter
// unless the session is busy.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "panes/ui/GitLegendStatic.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "session/SessionDetails.h"
#include "support/RecordingPrompt.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/DeferredPane.h"
#include "widgets/ui/StatusToIndex.h"
#include "support/DefaultThemes.h"

namespace vdtest {
namespace {

class LegendPane : public MainFrameTest {
protected:
    void SetUp() override
    {
        vd::GetAppServices()->m_giFilterDirHide = 0;
        StartFrame();
        legend_ = frame_->DockedPanes().GetLegendPane();
        ASSERT_NE(legend_, nullptr);
        // The show-filter commands that reach the frame, in order.
        frame_->Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
            commands_.push_back(e.GetId());
            e.Skip();
        }, 30032, 30034);
        frame_->Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
            commands_.push_back(e.GetId());
            e.Skip();
        }, 30823, 30826);
    }
    void TearDown() override
    {
        // Commands still queued must not reach the recorder once it is gone.
        DestroyFrame();
        vd::GetAppServices()->m_giFilterDirHide = 0;
    }

    // One poll of the pane, as its timer makes it; true when the page changed. Pumping lets the pane's own timer
    // poll as well.
    bool Poll(bool pump = true)
    {
        const bool changed = legend_->ChangePageToMode(-1, false);
        if (!changed)
            legend_->UpdatePanes();
        if (pump)
            Pump();
        return changed;
    }
    template <typename T>
    T* Control(int page, const char* label) const
    {
        return dynamic_cast<T*>(wxWindow::FindWindowByLabel(wxGetTranslation(label), legend_->GetFilledPage(page)));
    }
    wxRadioButton* Radio(int page, const char* label) const { return Control<wxRadioButton>(page, label); }
    wxCheckBox* Box(const char* label) const { return Control<wxCheckBox>(LegendAndFiltersNB::kPageFolder, label); }
    vdSessionDetails* Details(TestSessionFrame* s) const { return s->GetSessionDetails(); }

    LegendAndFiltersNB* legend_ = nullptr;
    std::vector<int> commands_;
};

TEST_F(LegendPane, ShowsThePageOfTheActiveSessionsMode)
{
    EXPECT_EQ(legend_->GetPageText(LegendAndFiltersNB::kPageFolder), _("Folder"));
    EXPECT_EQ(legend_->GetPageText(LegendAndFiltersNB::kPageMergeTools), _("Merge Tools"));
    struct Case {
        int mode;
        int page;
    };
    const Case cases[] = {
        {1, LegendAndFiltersNB::kPageFolder},         {3, LegendAndFiltersNB::kPageTextAndBinary},
        {2, LegendAndFiltersNB::kPageFolder},         {8, LegendAndFiltersNB::kPageTable},
        {7, LegendAndFiltersNB::kPageFolder},         {5, LegendAndFiltersNB::kPageTextAndBinary},
        {9, LegendAndFiltersNB::kPageMergeTools},     {6, LegendAndFiltersNB::kPageTextAndBinary},
        {4, LegendAndFiltersNB::kPageTextAndBinary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NE(Open(c.mode), nullptr);
        Poll();
        EXPECT_EQ(legend_->GetSelection(), c.page);
    }
    // A tab chosen by hand stays only until the next poll.
    legend_->SetSelection(LegendAndFiltersNB::kPageTable);
    Poll();
    EXPECT_EQ(legend_->GetSelection(), LegendAndFiltersNB::kPageTextAndBinary);
    // Modes without a page change nothing.
    for (int mode : {0, 10}) {
        EXPECT_FALSE(legend_->ChangePageToMode(mode, true));
        EXPECT_EQ(legend_->GetSelection(), LegendAndFiltersNB::kPageTextAndBinary);
    }
    EXPECT_FALSE(legend_->ChangePageToMode(4, false)) << "the page is already shown";
    EXPECT_TRUE(legend_->ChangePageToMode(8, false));
}

TEST_F(LegendPane, APageGetsItsControlsWhenThePaneFirstShowsIt)
{
    // The pane starts in its side bar: no page has been on screen, none has its controls yet.
    ASSERT_FALSE(legend_->IsShownOnScreen());
    for (int page = 0; page < LegendAndFiltersNB::kPageCount; ++page) {
        EXPECT_FALSE(legend_->IsPageFilled(page)) << page;
        EXPECT_TRUE(legend_->GetPage(page)->GetChildren().empty()) << page;
    }
    // A poll moves to the session's page, still off screen.
    ASSERT_NE(Open(3), nullptr);
    Poll();
    ASSERT_EQ(legend_->GetSelection(), LegendAndFiltersNB::kPageTextAndBinary);
    EXPECT_FALSE(legend_->IsPageFilled(LegendAndFiltersNB::kPageTextAndBinary));

    // Shown, the page in view has its controls, laid out and following the session; the others wait.
    frame_->GetAuiManager()->SetAutoHide(_("Legend & Filters"), false);
    frame_->GetAuiManager()->GetPane(_("Legend & Filters")).Show();
    frame_->GetAuiManager()->Update();
    Pump();
    EXPECT_TRUE(legend_->IsPageFilled(LegendAndFiltersNB::kPageTextAndBinary));
    EXPECT_FALSE(legend_->IsPageFilled(LegendAndFiltersNB::kPageTable));
    wxWindow* page = legend_->GetPage(LegendAndFiltersNB::kPageTextAndBinary);
    auto* all = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowByLabel(_("Show all"), page));
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(PumpUntil([all] { return all->IsShownOnScreen() && all->GetSize().x > 0; }));
    EXPECT_TRUE(all->IsEnabled());
    EXPECT_TRUE(all->GetValue());
    auto* difference = wxWindow::FindWindowByLabel(_("Difference text"), page);
    ASSERT_NE(difference, nullptr);
    EXPECT_GT(difference->GetPosition().y, all->GetPosition().y) << "the swatches are laid out below the buttons";

    // A tab chosen by hand is filled as it comes up.
    legend_->SetSelection(LegendAndFiltersNB::kPageTable);
    Pump();
    EXPECT_TRUE(legend_->IsPageFilled(LegendAndFiltersNB::kPageTable));
    EXPECT_NE(wxWindow::FindWindowByLabel(_("Show just different rows"), legend_->GetPage(LegendAndFiltersNB::kPageTable)),
              nullptr);
}

TEST_F(LegendPane, ShowButtonsFollowTheSessionAndDisableWithoutOne)
{
    Poll();
    legend_->SetSelection(LegendAndFiltersNB::kPageTextAndBinary);
    Pump();
    wxRadioButton* all = Radio(LegendAndFiltersNB::kPageTextAndBinary, "Show all");
    wxRadioButton* diff = Radio(LegendAndFiltersNB::kPageTextAndBinary, "Show just differences");
    wxRadioButton* match = Radio(LegendAndFiltersNB::kPageTextAndBinary, "Show just matching");
    ASSERT_TRUE(all && diff && match);
    EXPECT_FALSE(all->IsEnabled() || diff->IsEnabled() || match->IsEnabled()) << "no session open";
    EXPECT_FALSE(all->GetValue() || diff->GetValue() || match->GetValue());

    TestSessionFrame* text = Open(3);
    ASSERT_NE(text, nullptr);
    for (int mode : {1, 2, 0}) {
        text->SetShowMode(mode);
        Poll();
        SCOPED_TRACE(mode);
        EXPECT_TRUE(all->IsEnabled());
        EXPECT_EQ(all->GetValue(), mode == 0);
        EXPECT_EQ(diff->GetValue(), mode == 1);
        EXPECT_EQ(match->GetValue(), mode == 2);
    }

    // The Git page's buttons follow the same show mode.
    TestSessionFrame* git = Open(9);
    ASSERT_NE(git, nullptr);
    git->SetShowMode(2);
    Poll();
    ASSERT_EQ(legend_->GetSelection(), LegendAndFiltersNB::kPageMergeTools);
    wxRadioButton* gitMatch = Radio(LegendAndFiltersNB::kPageMergeTools, "Show just matching");
    ASSERT_NE(gitMatch, nullptr);
    EXPECT_TRUE(gitMatch->GetValue());
    EXPECT_TRUE(gitMatch->IsEnabled());
}

TEST_F(LegendPane, AClickOnAShowButtonQueuesItsMenuCommand)
{
    TestSessionFrame* text = Open(3);
    ASSERT_NE(text, nullptr);
    frame_->GetAuiManager()->SetAutoHide(_("Legend & Filters"), false);
    frame_->GetAuiManager()->GetPane(_("Legend & Filters")).Show();
    frame_->GetAuiManager()->Update();
    // The session takes the show commands as a real one does. The pane's poll writes the buttons from the session,
    // so until a command has reached it a poll shows the mode the session still has.
    frame_->Bind(wxEVT_MENU, [text](wxCommandEvent& e) {
        text->SetShowMode(e.GetId() - ID_VIEW_ALL);
        e.Skip();
    }, ID_VIEW_ALL, ID_VIEW_MATCHING);
    Poll();
    wxRadioButton* diff = Radio(LegendAndFiltersNB::kPageTextAndBinary, "Show just differences");
    wxRadioButton* match = Radio(LegendAndFiltersNB::kPageTextAndBinary, "Show just matching");
    ASSERT_TRUE(diff && match);
    ASSERT_TRUE(PumpUntil([diff] { return diff->IsShownOnScreen() && diff->GetSize().x > 0; }));
    wxUIActionSimulator sim;
    sim.MouseMove(diff->GetScreenRect().GetLeftTop() + wxPoint(8, diff->GetSize().y / 2));
    Pump();
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([this] { return !commands_.empty(); }));
    EXPECT_EQ(commands_, std::vector<int>{30033}) << "one click, one command";
    ASSERT_TRUE(PumpUntil([diff] { return diff->GetValue(); })) << "the pane shows the session's new mode";
    // A click on the button already chosen asks again.
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([this] { return commands_.size() > 1; }));
    Pump();
    EXPECT_EQ(commands_, (std::vector<int>{30033, 30033}));

    // The buttons show a choice at once, before its queued command has reached the session.
    legend_->ChangeShowState(ID_VIEW_MATCHING);
    EXPECT_TRUE(match->GetValue());
    EXPECT_FALSE(diff->GetValue());
    Pump();
    EXPECT_EQ(commands_.back(), ID_VIEW_MATCHING);

    // The table buttons: a single show id gives its own command, anything else "Show all".
    struct Case {
        int showId;
        int command;
    };
    for (const Case& c : {Case{1, 30824}, Case{2, 30823}, Case{4, 30826}, Case{8, 30825}, Case{0, 30032},
                          Case{3, 30032}}) {
        SCOPED_TRACE(c.showId);
        commands_.clear();
        legend_->ChangeTableShowState(c.showId);
        Pump();
        EXPECT_EQ(commands_, std::vector<int>{c.command});
    }
    // A combined value checks none of the table buttons but leaves them enabled.
    wxRadioButton* tableAll = Radio(LegendAndFiltersNB::kPageTable, "Show all");
    wxRadioButton* diffRows = Radio(LegendAndFiltersNB::kPageTable, "Show just different rows");
    ASSERT_TRUE(tableAll && diffRows);
    EXPECT_FALSE(tableAll->GetValue() || diffRows->GetValue());
    EXPECT_TRUE(tableAll->IsEnabled());
    legend_->ChangeTableShowState(1);
    EXPECT_TRUE(diffRows->GetValue());
}

TEST_F(LegendPane, TheFolderPageShowsTheHideFilterAndTogglesIt)
{
    const char* const labels[] = {"Show equal files",   "Show different files",   "Show common files",
                                  "Show unique files",  "Show equal folders",     "Show different folders",
                                  "Show common folders", "Show unique folders"};
    const int bits[] = {1, 2, 8, 16, 32, 64, 128, 256};
    auto checked = [&](int filter) {
        for (std::size_t i = 0; i < std::size(labels); ++i) {
            SCOPED_TRACE(labels[i]);
            wxCheckBox* box = Box(labels[i]);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetValue(), (filter & bits[i]) == 0);
        }
    };
    // Without a session the boxes show the program-wide default, disabled.
    vd::GetAppServices()->m_giFilterDirHide = 33;
    legend_->SetSelection(LegendAndFiltersNB::kPageFolder);
    Poll();
    checked(33);
    EXPECT_FALSE(Box("Show equal files")->IsEnabled());

    TestSessionFrame* folder = Open(1);
    ASSERT_NE(folder, nullptr);
    for (int filter : {342, 33, 0}) {
        SCOPED_TRACE(filter);
        Details(folder)->SetFilterDirHide(filter, -1);
        Poll();
        EXPECT_TRUE(Box("Show common files")->IsEnabled());
        checked(filter);
    }

    // A click toggles the box's bit in the session and the default.
    wxCheckBox* common = Box("Show common files");
    common->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, common->GetId());
    click.SetEventObject(common);
    common->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(Details(folder)->GetFilterDirHide(-1), 8);
    EXPECT_EQ(vd::GetAppServices()->m_giFilterDirHide, 8);
    Poll();
    EXPECT_FALSE(common->GetValue());

    // While the session is busy the click is refused once, and filter and box stay as they were.
    RecordingPrompt prompt;
    folder->m_running = true;
    common->SetValue(true);
    common->GetEventHandler()->ProcessEvent(click);
    folder->m_running = false;
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, _("You  cannot change filter options while compare is running").ToStdWstring());
    EXPECT_EQ(Details(folder)->GetFilterDirHide(-1), 8);
    EXPECT_FALSE(common->GetValue());
}

TEST_F(LegendPane, TheGitPageHidesTheMergeSwatchesOfADiffSession)
{
    ASSERT_NE(Open(3), nullptr);
    Poll();
    TestSessionFrame* git = Open(9);
    ASSERT_NE(git, nullptr);
    Details(git)->Git().SetGitDiffMode(true);
    auto shown = [this](const char* caption) {
        wxWindow* swatch = Control<wxStaticText>(LegendAndFiltersNB::kPageMergeTools, caption);
        return swatch && swatch->IsShown();
    };
    Poll();
    // The pane's own timer polls while events are pumped: the page change is made here, without pumping.
    legend_->SetSelection(LegendAndFiltersNB::kPageTable);
    ASSERT_TRUE(Poll(false));
    ASSERT_EQ(legend_->GetSelection(), LegendAndFiltersNB::kPageMergeTools);
    EXPECT_TRUE(shown("Merged result")) << "a page change starts with the merge swatches";
    EXPECT_FALSE(Poll(false));
    for (const char* caption : {"Manually merged block", "Merged result", "Edited block background"})
        EXPECT_FALSE(shown(caption)) << caption;
    EXPECT_TRUE(shown("Conflict text"));
    Details(git)->Git().SetGitDiffMode(false);
    Poll();
    EXPECT_TRUE(shown("Manually merged block"));
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

// The colour of one pixel of the Git legend drawn alone into a bitmap of the given size.
wxColour LegendPixel(const CVDGitLegendStatic& legend, const wxSize& size, const wxPoint& at)
{
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        legend.Draw(dc, wxRect(size));
    }
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}

bool SameImage(const wxBitmap& a, const wxBitmap& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    return std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

TEST_F(LegendPane, TheFolderPageShowsEachStatusAsTheFolderRowsDo)
{
    wxWindow* page = legend_->GetFilledPage(LegendAndFiltersNB::kPageFolder);
    std::vector<wxStaticBitmap*> pictures;
    for (wxWindow* child : page->GetChildren())
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child))
            pictures.push_back(picture);
    // In the order of the captions under the check boxes.
    const int codes[] = {1, 2, 20, 5, 6, 12, 3, 16, 15, 4};
    ASSERT_EQ(pictures.size(), std::size(codes));
    wxImageList* rows = FolderStatusPictures(false).GetImageList();
    ASSERT_NE(rows, nullptr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        int index = -1, selected = -1;
        GetDirStatusBitMapID(codes[i], -1, index, selected, 0, 1, false, false);
        ASSERT_GE(index, 0) << codes[i];
        EXPECT_EQ(selected, index);
        EXPECT_TRUE(SameImage(pictures[i]->GetBitmap(), rows->GetBitmap(index))) << "status " << codes[i];
    }
    EXPECT_FALSE(SameImage(pictures[0]->GetBitmap(), pictures[2]->GetBitmap())) << "equal and different files";
}

TEST_F(LegendPane, TheGitPageCarriesTheLegendShownOnlyThere)
{
    EXPECT_EQ(legend_->GetGitLegend(), nullptr) << "made with its page";
    wxWindow* page = legend_->GetFilledPage(LegendAndFiltersNB::kPageMergeTools);
    CVDGitLegendStatic* git = legend_->GetGitLegend();
    ASSERT_NE(git, nullptr);
    EXPECT_EQ(git->GetParent(), page);
    EXPECT_EQ(git->GetId(), 10452);
    EXPECT_EQ(git->GetStaticText(), _("Merge Tools"));
    EXPECT_EQ(page->GetSizer()->GetItem(size_t(0))->GetWindow(), git) << "at the top of the page";
    EXPECT_EQ(git->GetMinSize().y, 200);

    legend_->SetSelection(LegendAndFiltersNB::kPageMergeTools);
    Pump();
    EXPECT_TRUE(git->IsShown());
    EXPECT_TRUE(git->IsEnabled());
    legend_->SetSelection(LegendAndFiltersNB::kPageTable);
    Pump();
    EXPECT_FALSE(git->IsShown());
    EXPECT_FALSE(git->IsEnabled());
}

TEST_F(LegendPane, TheGitLegendDrawsTheMergeOrTheDiffBoxesDimmedInLightThemes)
{
    legend_->GetFilledPage(LegendAndFiltersNB::kPageMergeTools);
    CVDGitLegendStatic* git = legend_->GetGitLegend();
    ASSERT_NE(git, nullptr);
    // The built-in themes, Midnight current.
    using kortaThemes::ThemeLibrary;
    ThemeLibrary::Done();
    ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
    auto& library = ThemeLibrary::Get();
    library.LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    ASSERT_EQ(library.GetCurrentIterator()->get()->name_, ThemeLibrary::MIDNIGHT);
    const wxSize size(300, 200);
    // Near the bottom left corner, inside the frame: the lower box of the merge legend, the upper one of the diff.
    const wxPoint low(3, 196);
    EXPECT_TRUE(git->GetDrawBottom());
    EXPECT_EQ(LegendPixel(*git, size, low), wxColour(86, 94, 81));
    EXPECT_EQ(LegendPixel(*git, size, wxPoint(0, 199)), wxColour(55, 55, 55)) << "the frame";
    EXPECT_EQ(LegendPixel(*git, size, wxPoint(299, 0)),
              kortaThemes::wxCol(library.GetCurrent(false)->windowLayout_.dockablePanelBackground.color_));
    git->SetDrawBottom(false);
    EXPECT_EQ(LegendPixel(*git, size, low), wxColour(84, 84, 84));
    EXPECT_EQ(LegendPixel(*git, size, wxPoint(149, 196)), wxColour(55, 55, 55)) << "the line between the halves";

    ASSERT_TRUE(library.SetCurrent(ThemeLibrary::MODERN_LIGHT));
    const wxColour dimmed = LegendPixel(*git, size, low);
    EXPECT_GT(dimmed.Red(), 84);
    EXPECT_GT(dimmed.Green(), 84);
    EXPECT_GT(dimmed.Blue(), 84);
    git->SetDrawBottom(true);
    EXPECT_NE(LegendPixel(*git, size, low), wxColour(86, 94, 81));
    ThemeLibrary::Done();
}

// The legend as a first start leaves it: in its side bar, its notebook not made until it is shown or asked for.
class UnmadeLegend : public MainFrameTest {
protected:
    void SetUp() override
    {
        vd::GetAppServices()->m_giFilterDirHide = 0;
        // The program's default theme, as at start-up, so that View > Themes has its items.
        vdtest::StartDefaultThemes();
        StartFrame();
        standIn_ = dynamic_cast<vdDeferredPane*>(frame_->GetAuiManager()->GetPane("Legend & Filters").window);
        ASSERT_NE(standIn_, nullptr);
        ASSERT_FALSE(standIn_->HasContents());
    }
    void TearDown() override
    {
        DestroyFrame();
        kortaThemes::ThemeLibrary::Done();
        vd::GetAppServices()->m_giFilterDirHide = 0;
    }

    vdDeferredPane* standIn_ = nullptr;
};

TEST_F(UnmadeLegend, ShownAfterASessionOpenedItShowsAndChangesThatSessionsFilters)
{
    TestSessionFrame* folder = Open(1);
    ASSERT_NE(folder, nullptr);
    folder->GetSessionDetails()->SetFilterDirHide(33, -1);
    Pump();
    EXPECT_FALSE(standIn_->HasContents()) << "a session leaves the legend in its side bar alone";

    Command(ID_VIEW_LEGEND_AND_FILTERS, 1);
    ASSERT_TRUE(standIn_->HasContents());
    LegendAndFiltersNB* legend = frame_->DockedPanes().GetLegendPane();
    ASSERT_TRUE(PumpUntil([&] { return legend->IsShownOnScreen(); }));
    EXPECT_EQ(legend->GetSize(), standIn_->GetClientSize()) << "the legend fills its pane";
    EXPECT_EQ(legend->GetSelection(), LegendAndFiltersNB::kPageFolder);
    EXPECT_TRUE(legend->IsPageFilled(LegendAndFiltersNB::kPageFolder)) << "filled before its first paint";
    auto box = [legend](const char* label) {
        return dynamic_cast<wxCheckBox*>(
            wxWindow::FindWindowByLabel(label, legend->GetPage(LegendAndFiltersNB::kPageFolder)));
    };
    for (const auto& [label, shown] : {std::pair{"Show equal files", false}, std::pair{"Show equal folders", false},
                                       std::pair{"Show different files", true}}) {
        SCOPED_TRACE(label);
        ASSERT_NE(box(label), nullptr);
        EXPECT_EQ(box(label)->GetValue(), shown);
        EXPECT_TRUE(box(label)->IsEnabled());
    }
    wxCheckBox* equal = box("Show equal files");
    equal->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, equal->GetId());
    click.SetEventObject(equal);
    equal->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(folder->GetSessionDetails()->GetFilterDirHide(-1), 32);
    EXPECT_EQ(vd::GetAppServices()->m_giFilterDirHide, 32);
}

TEST_F(UnmadeLegend, MadeLaterItTakesThePageTheMenusAskedForAndTheThemeOfTheDay)
{
    // No session: only the menus' request tells the page.
    frame_->Menus().UpdateCompareModePage(VD_MODE_TABLE, false);
    // View > Themes, whose items start at 30287 in library order.
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    int light = 0;
    for (const auto& item : library) {
        if (item->name_ == kortaThemes::ThemeLibrary::MODERN_LIGHT)
            break;
        ++light;
    }
    Command(30287 + light);
    ASSERT_EQ((*library.GetCurrentIterator())->name_, kortaThemes::ThemeLibrary::MODERN_LIGHT);
    ASSERT_FALSE(standIn_->HasContents());

    LegendAndFiltersNB* legend = frame_->DockedPanes().GetLegendPane();
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(standIn_->HasContents());
    EXPECT_EQ(legend->GetSelection(), LegendAndFiltersNB::kPageTable);
    EXPECT_FALSE(legend->IsPageFilled(LegendAndFiltersNB::kPageTable)) << "asked for, not shown";
    const kortaThemes::Compare& c = (*library.GetCurrentIterator())->GetTheme()->compare_;
    wxWindow* difference = wxWindow::FindWindowByLabel(
        "Difference text", legend->GetFilledPage(LegendAndFiltersNB::kPageTextAndBinary));
    ASSERT_NE(difference, nullptr);
    EXPECT_EQ(difference->GetBackgroundColour(), kortaThemes::wxCol(c.textCompare.differenceText.bg_));
    EXPECT_EQ(difference->GetForegroundColour(), kortaThemes::wxCol(c.textCompare.differenceText.fg_));
}

} // namespace
} // namespace vdtest
