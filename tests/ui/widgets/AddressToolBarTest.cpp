// The address toolbar of a pane: the items of each kind, and its tools' clicks and enable states reaching the
// pane it serves, or its parent when it serves none.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "config/Config.h"
#include "support/PumpUntil.h"
#include "widgets/ui/AddressToolBar.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

using namespace vd::addressbar;

class RecordingPane : public vdAddressBarTarget {
public:
    void OnAddressTool(int iToolId) override { clicked.push_back(iToolId); }
    bool IsAddressToolEnabled(int iToolId) const override { return iToolId != kCloseTool || loaded; }
    std::vector<int> clicked;
    bool loaded = false;
};

class AddressToolBar : public testing::Test {
protected:
    AddressToolBar() : frame_(new wxFrame(nullptr, wxID_ANY, "bar")) { vdBmpProvider::Init(100); }
    ~AddressToolBar() override
    {
        frame_->Destroy();
        vdBmpProvider::DeInit();
    }
    static std::vector<int> Ids(const wxAuiToolBar* strip)
    {
        std::vector<int> ids;
        for (size_t i = 0; strip && i < strip->GetToolCount(); ++i)
            ids.push_back(strip->FindToolByIndex(static_cast<int>(i))->GetId());
        return ids;
    }
    // The tools' enable states are asked for at idle time.
    static void Idle()
    {
        for (int i = 0; i < 3; ++i)
            wxTheApp->ProcessIdle();
    }
    static void Click(vdxAddressToolBar& bar, int iToolId)
    {
        wxAuiToolBar* strip = bar.FindToolStrip(iToolId);
        ASSERT_NE(strip, nullptr);
        wxCommandEvent click(wxEVT_TOOL, iToolId);
        click.SetEventObject(strip);
        strip->GetEventHandler()->ProcessEvent(click);
    }
    wxFrame* frame_;
};

TEST_F(AddressToolBar, EachKindHoldsItsPathBoxAndToolsInOrder)
{
    struct Case {
        const char* name;
        int kind;
        unsigned gitFlags;
        korta_util::TARGET_TYPE box;
        std::vector<int> tools;
        std::vector<std::string> hints;
        std::vector<int> viewTools; // after the text pane's code page
        bool codePage;
        bool sheets;
    };
    const Case cases[] = {
        {"folder", kFolderPaneBar, 0, korta_util::FOLDER_COMBO, {kParentTool, kOpenTool, kCloseTool, kRemoteOpenTool},
         {"Parent directory", "Open", "Close", "Open from FTP"}, {}, false, false},
        {"binary", kBinaryPaneBar, 0, korta_util::BINARY_COMBO, {kOpenTool, kCloseTool, kRemoteOpenTool},
         {"Open", "Close", "Open from FTP"}, {}, false, false},
        {"text", kTextPaneBar, 0, korta_util::TEXT_COMBO, {kOpenTool, kCloseTool, kRemoteOpenTool},
         {"Open", "Close", "Open from FTP"}, {kBrowserTool}, true, false},
        // Git's diff files and the conflicts layout come from Git and are never shown as pages.
        {"text of a Git diff", kTextPaneBar, 1, korta_util::TEXT_COMBO, {kOpenTool, kCloseTool}, {"Open", "Close"},
         {}, true, false},
        {"text of Git conflicts", kTextPaneBar, 16, korta_util::TEXT_COMBO, {kOpenTool, kCloseTool},
         {"Open", "Close"}, {}, true, false},
        {"table", kTablePaneBar, 0, korta_util::TABLE_COMBO,
         {kOpenTool, kCloseTool, kRemoteOpenTool, kEncodingTool, kBrowserTool},
         {"Open", "Close", "Open from FTP", "ANSI", "Toggle browser view"}, {}, false, true},
        // Only the text pane reads the Git flags.
        {"table with Git flags", kTablePaneBar, 17, korta_util::TABLE_COMBO,
         {kOpenTool, kCloseTool, kRemoteOpenTool, kEncodingTool, kBrowserTool},
         {"Open", "Close", "Open from FTP", "ANSI", "Toggle browser view"}, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bar = new vdxAddressToolBar(5, 2, frame_, c.kind, nullptr, c.gitFlags);
        EXPECT_EQ(bar->GetControlId(), c.kind);
        EXPECT_EQ(bar->GetFrameNum(), 2);
        ASSERT_NE(bar->GetFileNameCombo(), nullptr);
        EXPECT_EQ(bar->GetFileNameCombo()->GetTargetType(), c.box);
        EXPECT_EQ(bar->GetFileNameCombo()->GetId(), vdxComboBox::kPathComboId);
        ASSERT_EQ(Ids(bar->GetTools()), c.tools);
        for (std::size_t i = 0; i < c.tools.size(); ++i) {
            const wxAuiToolBarItem* tool = bar->GetTools()->FindTool(c.tools[i]);
            EXPECT_EQ(tool->GetShortHelp(), c.hints[i]);
            EXPECT_TRUE(tool->GetBitmapBundle().IsOk() && tool->GetDisabledBitmapBundle().IsOk());
            EXPECT_EQ(bar->FindToolStrip(c.tools[i]), bar->GetTools());
        }
        EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kCloseTool)) << "nothing to close yet";
        EXPECT_EQ(Ids(bar->GetViewTools()), c.viewTools);
        if (!c.viewTools.empty()) {
            EXPECT_EQ(bar->GetViewTools()->FindTool(kBrowserTool)->GetShortHelp(), "Toggle browser view");
            EXPECT_EQ(bar->FindToolStrip(kBrowserTool), bar->GetViewTools());
        }
        ASSERT_EQ(bar->GetCPCombo() != nullptr, c.codePage);
        if (c.codePage) {
            EXPECT_EQ(bar->GetCPCombo()->GetId(), vdxComboBox::kCodePageComboId);
            EXPECT_TRUE(bar->GetCPCombo()->HasFlag(wxCB_READONLY));
            EXPECT_FALSE(bar->GetCPCombo()->IsEnabled()) << "empty until the pane has a file";
            // Left to right: path box, file tools, code page, then the view tools.
            wxSizer* sizer = bar->GetSizer();
            EXPECT_EQ(sizer->GetItem(static_cast<size_t>(2))->GetWindow(), bar->GetCPCombo());
            bar->ShowCPCombo(false);
            EXPECT_FALSE(bar->GetCPCombo()->IsShown());
        }
        EXPECT_EQ(bar->GetXlsFileCombo(), nullptr) << "the sheets box waits for a side with sheets";
        vdxComboBox* sheets = bar->MakeSheetCombo();
        ASSERT_EQ(sheets != nullptr, c.sheets);
        if (c.sheets) {
            EXPECT_EQ(bar->MakeSheetCombo(), sheets) << "made once";
            EXPECT_EQ(bar->GetXlsFileCombo(), sheets);
            EXPECT_EQ(sheets->GetId(), kSheetCombo);
            EXPECT_EQ(sheets->GetTargetType(), korta_util::TABLE_COMBO);
            EXPECT_TRUE(sheets->HasFlag(wxCB_READONLY));
            EXPECT_FALSE(sheets->IsShown()) << "shown only for a side with sheets";
            wxSizer* sizer = bar->GetSizer();
            EXPECT_EQ(sizer->GetItem(sizer->GetItemCount() - 1)->GetWindow(), sheets) << "after the tools";
        }
        EXPECT_EQ(bar->GetStatusTool(), nullptr);
        EXPECT_EQ(bar->GetGitComboRepository(), nullptr);
    }
    // Any other id (the go tool's bar among them) builds nothing: the session adds what it needs.
    for (const int other : {12719, 12700, 12713}) {
        auto* bar = new vdxAddressToolBar(5, 1, frame_, other, nullptr);
        EXPECT_EQ(bar->GetFileNameCombo(), nullptr);
        EXPECT_EQ(bar->GetTools(), nullptr);
        EXPECT_TRUE(bar->GetChildren().empty());
    }
}

// The Git bars: the repository bar's picture, labels, combos and tools; a review bar's state picture and texts.
// Neither picture is ever a button.
TEST_F(AddressToolBar, GitBarsHoldTheirPicturesLabelsAndCombos)
{
    RecordingPane pane;
    pane.loaded = true;
    auto* repository = new vdxAddressToolBar(5, 0, frame_, kGitRepositoryBar, &pane);
    EXPECT_EQ(repository->GetFileNameCombo(), nullptr);
    ASSERT_NE(repository->GetGitComboRepository(), nullptr);
    ASSERT_NE(repository->GetGitComboFile(), nullptr);
    EXPECT_EQ(repository->GetGitComboRepository()->GetId(), kGitRepositoryCombo);
    EXPECT_EQ(repository->GetGitComboFile()->GetId(), kGitFileCombo);
    EXPECT_EQ(repository->GetGitComboFile()->GetTargetType(), korta_util::GIT_COMBO);
    EXPECT_EQ(repository->GetGitComboFile()->GetFrameNum(), 0);
    EXPECT_EQ(Ids(repository->GetStatusTool()), std::vector<int>{kGitStatusTool});
    EXPECT_EQ(Ids(repository->GetTools()), (std::vector<int>{kGitOpenTool, kGitCloseTool}));
    std::vector<wxString> labels;
    for (const wxWindow* child : repository->GetChildren())
        if (const auto* label = dynamic_cast<const wxStaticText*>(child))
            labels.push_back(label->GetLabelText());
    EXPECT_EQ(labels, (std::vector<wxString>{"Repository", "File"}));

    auto* review = new vdxAddressToolBar(5, -1, frame_, kTableReviewBar, &pane);
    EXPECT_EQ(review->GetFileNameCombo(), nullptr);
    EXPECT_EQ(review->GetTools(), nullptr);
    EXPECT_EQ(Ids(review->GetStatusTool()), std::vector<int>{kGitStatusTool});
    EXPECT_TRUE(review->GetReviewFile().empty());
    EXPECT_EQ(review->GetIndexVsWorkingPath(), wxString(84, ' ')) << "room for the caption put in later";
    review->SetReviewFile("a&b.csv");
    review->SetIndexVsWorkingPath("(main vs. working version)");
    EXPECT_EQ(review->GetReviewFile(), "a&b.csv") << "a name with & keeps it";
    EXPECT_EQ(review->GetIndexVsWorkingPath(), "(main vs. working version)");

    frame_->Show();
    Idle();
    for (const vdxAddressToolBar* bar : {repository, review})
        EXPECT_FALSE(bar->GetStatusTool()->GetToolEnabled(kGitStatusTool));
    EXPECT_TRUE(repository->GetTools()->GetToolEnabled(kGitCloseTool)) << "the pane's answer";
    Click(*repository, kGitOpenTool);
    EXPECT_EQ(pane.clicked, std::vector<int>{kGitOpenTool});
}

// A Git version session's text pane bar: "Branch:", the branch combo and the commit combo, and nothing else,
// whatever other Git flags come with the version flag; a bar made before its session became one takes them later.
TEST_F(AddressToolBar, AVersionSessionsTextBarHoldsItsBranchAndCommitCombosAlone)
{
    for (const unsigned flags : {2u, 2u | 1u, 2u | 16u}) {
        SCOPED_TRACE(flags);
        auto* bar = new vdxAddressToolBar(5, 2, frame_, kTextPaneBar, nullptr, flags);
        EXPECT_EQ(bar->GetFileNameCombo(), nullptr);
        EXPECT_EQ(bar->GetTools(), nullptr);
        EXPECT_EQ(bar->GetViewTools(), nullptr);
        EXPECT_EQ(bar->GetCPCombo(), nullptr);
        ASSERT_NE(bar->GetGitComboBranch(), nullptr);
        ASSERT_NE(bar->GetGitComboCommit(), nullptr);
        wxSizer* sizer = bar->GetSizer();
        ASSERT_EQ(sizer->GetItemCount(), 3u);
        const auto* label = dynamic_cast<wxStaticText*>(sizer->GetItem(static_cast<size_t>(0))->GetWindow());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetId(), kBranchLabel);
        EXPECT_EQ(label->GetLabelText(), "Branch:");
        EXPECT_EQ(sizer->GetItem(static_cast<size_t>(1))->GetWindow(), bar->GetGitComboBranch());
        EXPECT_EQ(sizer->GetItem(static_cast<size_t>(2))->GetWindow(), bar->GetGitComboCommit());
        for (vdxComboBox* combo : {bar->GetGitComboBranch(), bar->GetGitComboCommit()}) {
            EXPECT_FALSE(combo->HasFlag(wxCB_READONLY));
            EXPECT_EQ(combo->GetTargetType(), korta_util::TEXT_COMBO);
            EXPECT_EQ(combo->GetFrameNum(), 2);
            EXPECT_EQ(sizer->GetItem(combo)->GetProportion(), 1);
        }
        EXPECT_EQ(bar->GetGitComboBranch()->GetId(), kGitBranchCombo);
        EXPECT_EQ(bar->GetGitComboCommit()->GetId(), kGitCommitCombo);
    }
    // Only the text pane reads the flag.
    auto* table = new vdxAddressToolBar(5, 1, frame_, kTablePaneBar, nullptr, 2u);
    EXPECT_NE(table->GetFileNameCombo(), nullptr);
    EXPECT_EQ(table->GetGitComboBranch(), nullptr);
    table->UseVersionCombos(5);
    EXPECT_EQ(table->GetGitComboBranch(), nullptr);

    auto* late = new vdxAddressToolBar(5, 1, frame_, kTextPaneBar, nullptr, 0u);
    vdxComboBox* box = late->GetFileNameCombo();
    ASSERT_NE(box, nullptr);
    late->UseVersionCombos(5);
    ASSERT_NE(late->GetGitComboBranch(), nullptr);
    vdxComboBox* branches = late->GetGitComboBranch();
    late->UseVersionCombos(5);
    EXPECT_EQ(late->GetGitComboBranch(), branches) << "made once";
    std::vector<wxWindow*> laidOut;
    for (const wxSizerItem* item : late->GetSizer()->GetChildren())
        laidOut.push_back(item->GetWindow());
    EXPECT_EQ(laidOut.size(), 3u);
    EXPECT_EQ(std::count(laidOut.begin(), laidOut.end(), box), 0) << "the path box is out of the layout";
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(late->GetTools()->IsShown());
    EXPECT_FALSE(late->GetCPCombo()->IsShown());
}

// Branch names and commit lines are no paths: a narrow bar leaves them whole.
TEST_F(AddressToolBar, ANarrowVersionBarLeavesBranchNamesAndCommitLinesWhole)
{
    auto* bar = new vdxAddressToolBar(5, 1, frame_, kTextPaneBar, nullptr, 2u);
    const wxString branch = "feature/a-rather-long-branch-name/that-is-wider-than-the-combo";
    const wxString commit = "0123abc 2026-12-29 someone - a/commit/subject/with/slashes/that/goes/on/and/on";
    bar->GetGitComboBranch()->Append(branch);
    bar->GetGitComboBranch()->SetSelection(0);
    bar->GetGitComboCommit()->Append(commit);
    frame_->SetClientSize(wxSize(220, 60));
    frame_->Show();
    bar->SetSize(wxSize(220, 40));
    bar->Layout();
    // The combos take their new widths and shorten what they shorten once the resize is through.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->Yield();
        Idle();
    }
    ASSERT_LT(bar->GetGitComboBranch()->GetSize().x, bar->GetGitComboBranch()->GetTextExtent(branch).x);
    EXPECT_EQ(bar->GetGitComboBranch()->GetString(0), branch);
    EXPECT_EQ(bar->GetGitComboBranch()->GetStringSelection(), branch);
    EXPECT_EQ(bar->GetGitComboCommit()->GetString(0), commit);
}

// The keyboard's hover look is on one tool at a time, in whichever strip it stands; the path box taking the
// focus leaves none.
TEST_F(AddressToolBar, TheHoverLookIsOnOneToolAndLeavesWhenThePathBoxTakesTheFocus)
{
    RecordingPane pane;
    pane.loaded = true;
    auto* bar = new vdxAddressToolBar(5, 1, frame_, kTextPaneBar, &pane);
    frame_->Show();
    Idle();
    const auto hovered = [bar] {
        std::vector<int> ids;
        for (wxAuiToolBar* strip : {bar->GetTools(), bar->GetViewTools()})
            for (size_t i = 0; i < strip->GetToolCount(); ++i)
                if (strip->FindToolByIndex(static_cast<int>(i))->GetState() & wxAUI_BUTTON_STATE_HOVER)
                    ids.push_back(strip->FindToolByIndex(static_cast<int>(i))->GetId());
        return ids;
    };
    bar->SetHoverItemFocus(kCloseTool);
    EXPECT_EQ(hovered(), std::vector<int>{kCloseTool});
    bar->SetHoverItemFocus(kBrowserTool);
    EXPECT_EQ(hovered(), std::vector<int>{kBrowserTool}) << "another strip's tool takes it over";
    bar->SetHoverItemFocus(kOpenTool);
    EXPECT_EQ(hovered(), std::vector<int>{kOpenTool});

    bar->GetFileNameCombo()->SetFocus();
    ASSERT_TRUE(vdtest::PumpUntil([&] { return hovered().empty(); }, std::chrono::seconds(5)))
        << "still hovered: " << (hovered().empty() ? 0 : hovered().front());
}

// Every tool of every kind is a square button: its picture area is the theme's combo height (24) and a seventh,
// 27 at the scale of 100, inside the strip's border padding.
TEST_F(AddressToolBar, EveryToolIsASquareOfTheComboHeightAndASeventh)
{
    RecordingPane pane;
    auto* text = new vdxAddressToolBar(5, 1, frame_, kTextPaneBar, &pane);
    auto* folder = new vdxAddressToolBar(5, 2, frame_, kFolderPaneBar, &pane);
    auto* review = new vdxAddressToolBar(5, -1, frame_, kTextReviewBar, &pane);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* bar : {static_cast<wxWindow*>(text), static_cast<wxWindow*>(folder), static_cast<wxWindow*>(review)})
        sizer->Add(bar, 0, wxEXPAND);
    frame_->SetSizer(sizer);
    frame_->SetClientSize(wxSize(700, 200));
    frame_->Show();
    frame_->Layout();
    Idle();
    int tools = 0;
    for (vdxAddressToolBar* bar : {text, folder, review})
        for (wxAuiToolBar* strip : {bar->GetTools(), bar->GetViewTools(), bar->GetStatusTool()})
            for (size_t i = 0; strip && i < strip->GetToolCount(); ++i) {
                const int id = strip->FindToolByIndex(static_cast<int>(i))->GetId();
                const wxRect rect = strip->GetToolRect(id);
                const int side = 27 + 2 * strip->GetToolBorderPadding();
                EXPECT_EQ(rect.GetSize(), wxSize(side, side)) << "tool " << id;
                EXPECT_LE(rect.GetBottom(), strip->GetClientSize().y) << "tool " << id << " fits its strip";
                ++tools;
            }
    EXPECT_EQ(tools, 4 + 4 + 1);
    // The bars keep the height their path boxes give them.
    EXPECT_LE(text->GetTools()->GetSize().y, text->GetFileNameCombo()->GetSize().y + 4);
}

TEST_F(AddressToolBar, ToolsReachThePaneAndFollowItsAnswers)
{
    RecordingPane pane;
    auto* bar = new vdxAddressToolBar(5, 1, frame_, kFolderPaneBar, &pane);
    frame_->Show();
    for (const int tool : {kParentTool, kOpenTool, kCloseTool, kRemoteOpenTool})
        Click(*bar, tool);
    EXPECT_EQ(pane.clicked, (std::vector<int>{kParentTool, kOpenTool, kCloseTool, kRemoteOpenTool}));
    // The enable states follow the pane's answers at the next idle time.
    pane.loaded = true;
    Idle();
    EXPECT_TRUE(bar->GetTools()->GetToolEnabled(kCloseTool));
    pane.loaded = false;
    Idle();
    EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kCloseTool));
    EXPECT_TRUE(bar->GetTools()->GetToolEnabled(kOpenTool));
    EXPECT_TRUE(bar->GetTools()->GetToolEnabled(kRemoteOpenTool));
}

// Locked remote access: every pane kind's Open from FTP tool is off from the start and stays off whatever the
// pane answers, and its click does not reach the pane; the other tools go on working.
TEST_F(AddressToolBar, LockedRemoteAccessKeepsOpenFromFtpOffAndItsClickAway)
{
    // Lifted again even when a check stops the test: the later tests share the settings.
    struct Lock {
        Lock() { vdConfig::Instance()->SetLockFTP(true); }
        ~Lock() { vdConfig::Instance()->SetLockFTP(false); }
    };
    auto lock = std::make_unique<Lock>();
    // The bars outlive the loop, and ask their panes at every idle time.
    RecordingPane panes[4];
    int next = 0;
    for (const int kind : {kTextPaneBar, kTablePaneBar, kFolderPaneBar, kBinaryPaneBar}) {
        SCOPED_TRACE(kind);
        RecordingPane& pane = panes[next++];
        auto* bar = new vdxAddressToolBar(5, 1, frame_, kind, &pane);
        EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kRemoteOpenTool)) << "off at once";
        frame_->Show();
        Idle();
        EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kRemoteOpenTool));
        EXPECT_TRUE(bar->GetTools()->GetToolEnabled(kOpenTool));
        Click(*bar, kRemoteOpenTool);
        Click(*bar, kOpenTool);
        EXPECT_EQ(pane.clicked, std::vector<int>{kOpenTool});
    }
    lock.reset();
    auto* open = new vdxAddressToolBar(5, 1, frame_, kBinaryPaneBar, nullptr);
    RecordingPane pane;
    auto* unlocked = new vdxAddressToolBar(5, 1, frame_, kBinaryPaneBar, &pane);
    Idle();
    EXPECT_TRUE(unlocked->GetTools()->GetToolEnabled(kRemoteOpenTool)) << "the lock lifted";
    EXPECT_FALSE(open->GetTools()->GetToolEnabled(kRemoteOpenTool)) << "no pane to serve";
}

TEST_F(AddressToolBar, WithoutAPaneAClickGoesOnToTheParentAndTheToolsStayOff)
{
    std::vector<int> reached;
    frame_->Bind(wxEVT_TOOL, [&](wxCommandEvent& event) { reached.push_back(event.GetId()); });
    auto* bar = new vdxAddressToolBar(5, 1, frame_, kBinaryPaneBar, nullptr);
    frame_->Show();
    Click(*bar, kOpenTool);
    EXPECT_EQ(reached, std::vector<int>{kOpenTool});
    Idle();
    EXPECT_FALSE(bar->GetTools()->GetToolEnabled(kOpenTool));
}

} // namespace
