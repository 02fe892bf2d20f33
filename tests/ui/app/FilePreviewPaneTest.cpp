// The file preview pane in the main frame: what it shows of a file and when it reads it again, its two controls,
// which store the auto-show setting and tuck the pane into its side bar, and its making when first needed.
#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "panes/ui/FilePreviewNB.h"
#include "support/TempDir.h"
#include "widgets/ui/AutoHidePanel.h"
#include "widgets/ui/DeferredPane.h"

namespace vdtest {
namespace {

class FilePreviewPane : public MainFrameTest {
protected:
    void SetUp() override
    {
        StartFrame();
        aui_ = frame_->GetAuiManager();
        preview_ = frame_->DockedPanes().GetFilePreviewPane();
        ASSERT_NE(preview_, nullptr);
    }
    // Docked in view, as the user may have it.
    void Dock()
    {
        aui_->SetAutoHide("File Preview", false);
        aui_->GetPane("File Preview").Show();
        aui_->Update();
        ASSERT_TRUE(PumpUntil([this] { return preview_->GetTextCtrl()->IsShownOnScreen(); }));
    }
    void Show(const std::filesystem::path& p) { preview_->SetPreviewFileText(p.wstring().c_str()); }
    wxString Text() const { return preview_->GetPreviewText(); }
    void Click(wxWindow* w)
    {
        ASSERT_TRUE(PumpUntil([w] { return w->IsShownOnScreen(); }));
        wxUIActionSimulator mouse;
        const wxRect r = w->GetScreenRect();
        mouse.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        Pump();
        mouse.MouseClick();
        Pump();
    }

    vdxAuiManager* aui_ = nullptr;
    FilePreviewNB* preview_ = nullptr;
    TempDir dir_;
};

TEST_F(FilePreviewPane, APathIsReadOnceUntilAnotherFileOrNothingWasShown)
{
    const auto first = dir_.write("first.txt", "one\ntwo\n");
    const auto second = dir_.write("second.txt", "other\n");
    Show(first);
    EXPECT_EQ(Text(), "one\ntwo\n");
    // Asked again for the same path, the file is not read again, even when it changed on disk.
    dir_.write("first.txt", "changed\n");
    Show(first);
    EXPECT_EQ(Text(), "one\ntwo\n");
    Show(second);
    EXPECT_EQ(Text(), "other\n");
    Show(first);
    EXPECT_EQ(Text(), "changed\n");
    // Nothing clears the text and forgets the path: the same file is read and shown again.
    dir_.write("first.txt", "third time\n");
    preview_->SetPreviewFileText(nullptr);
    EXPECT_TRUE(Text().empty());
    EXPECT_TRUE(preview_->GetLastPath().empty());
    Show(first);
    EXPECT_EQ(Text(), "third time\n");
    // A folder or a missing file changes nothing.
    Show(dir_.path());
    Show(dir_ / "missing.txt");
    EXPECT_EQ(Text(), "third time\n");
    EXPECT_EQ(preview_->GetLastPath(), wxString(first.wstring()));
}

TEST_F(FilePreviewPane, TheWholeFileIsShownUpToAZeroByteAndUndecodableBytesShowNothing)
{
    // Far beyond any first screenful: the whole file is read.
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "line " + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"big.txt", big, big},
        {"zero.bin", std::string("before\0after", 12), "before"},
        {"bad.bin", "ok \xff\xfe\xfd text", ""},
        {"empty.txt", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview_->SetPreviewFileText(nullptr);
        dir_.write("seen.txt", "something else\n");
        Show(dir_ / "seen.txt");
        Show(dir_.write(c.name, c.bytes));
        EXPECT_EQ(Text().ToStdString(), c.shown);
        EXPECT_EQ(preview_->GetLastPath(), wxString((dir_ / c.name).wstring())) << "remembered even when empty";
    }
}

TEST_F(FilePreviewPane, ShowAutomaticallyStoresTheSettingAndHideTucksThePaneAway)
{
    frame_->SetFilePreviewAutoHide(false);
    Dock();
    wxCheckBox* box = preview_->GetShowAutoCheckBox();
    wxButton* hide = preview_->GetHideButton();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(box->GetLabel(), _("Show Automatically"));
    EXPECT_EQ(box->GetId(), FilePreviewNB::ID_SHOW_AUTO);
    EXPECT_EQ(hide->GetId(), FilePreviewNB::ID_HIDE);
    EXPECT_EQ(preview_->GetPageText(0), _("Tab"));
    EXPECT_GE(preview_->GetMinWidth(), 20 + box->GetBestSize().x + hide->GetBestSize().x);
    // Docked narrower at first, the pane takes the width its controls need.
    ASSERT_TRUE(PumpUntil([this] { return preview_->GetSize().x >= preview_->GetMinWidth(); }));
    EXPECT_GE(aui_->GetPane("File Preview").min_size.x, preview_->GetMinWidth());
    EXPECT_LE(box->GetRect().GetRight(), hide->GetRect().x) << "the switch's label is not under the button";

    // Set from the frame, the box tells nobody.
    preview_->SetAutoHideState(true);
    EXPECT_TRUE(box->GetValue());
    EXPECT_FALSE(frame_->DockedPanes().GetFilePreviewAutoHide());
    preview_->SetAutoHideState(false);

    Click(box);
    EXPECT_TRUE(box->GetValue());
    EXPECT_TRUE(frame_->DockedPanes().GetFilePreviewAutoHide());
    EXPECT_TRUE(vdConfig::Instance()->ShowPreviewFile());
    Click(box);
    EXPECT_FALSE(frame_->DockedPanes().GetFilePreviewAutoHide());
    EXPECT_FALSE(vdConfig::Instance()->ShowPreviewFile());

    // Hide puts the pane into its side bar; it slides out later at the size it had docked.
    const wxSize docked = preview_->GetSize();
    Click(hide);
    const wxAuiPaneInfo& pane = aui_->GetPane("File Preview");
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(pane));
    EXPECT_FALSE(pane.window->IsShown());
    EXPECT_EQ(pane.best_size.x, docked.x);
    ASSERT_TRUE(aui_->ShowAutoHidePane("File Preview"));
    Pump();
    EXPECT_TRUE(preview_->IsShownOnScreen());
    ASSERT_NE(aui_->GetAutoHidePanel("File Preview"), nullptr);
    EXPECT_EQ(aui_->GetAutoHidePanel("File Preview")->GetSize().x, docked.x);
}

// The pane as a start leaves it: docked in its side bar as a stand-in whose preview is made when first needed.
class UnmadeFilePreview : public MainFrameTest {
protected:
    vdDeferredPane* StandIn() const
    {
        return dynamic_cast<vdDeferredPane*>(frame_->GetAuiManager()->GetPane("File Preview").window);
    }
    // Made, on screen, filling its pane, its switch showing the setting.
    void ExpectShownAsMade(bool autoShow)
    {
        ASSERT_TRUE(frame_->DockedPanes().HasFilePreviewPane());
        FilePreviewNB* preview = frame_->DockedPanes().GetFilePreviewPane();
        EXPECT_EQ(preview->GetParent(), StandIn());
        ASSERT_TRUE(PumpUntil([preview] { return preview->GetTextCtrl()->IsShownOnScreen(); }));
        EXPECT_EQ(preview->GetSize(), StandIn()->GetClientSize()) << "the preview fills its pane";
        EXPECT_EQ(preview->GetShowAutoCheckBox()->GetValue(), autoShow);
        EXPECT_EQ(preview->GetPageCount(), 1u);
    }
    TempDir dir_;
};

TEST_F(UnmadeFilePreview, FirstShownByItsCommandOrAPreviewedFileItComesUpAsMade)
{
    const auto file = dir_.write("shown.txt", "first line\n");
    struct Case {
        const char* what;
        bool autoShow;
        bool byCommand;
    } cases[] = {
        {"by the View command, auto-show off", false, true},
        {"by the View command, auto-show on", true, true},
        {"by a previewed file, auto-show on", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vdConfig::Instance()->SetShowPreviewFile(c.autoShow);
        StartFrame();
        ASSERT_NE(StandIn(), nullptr);
        EXPECT_FALSE(frame_->DockedPanes().HasFilePreviewPane()) << "nothing made for a pane in its side bar";
        if (c.byCommand) {
            Command(ID_VIEW_PREVIEW_FILE, 1);
        } else {
            frame_->DockedPanes().SetPreviewText(file.wstring().c_str(), false);
            EXPECT_TRUE(vdxAuiManager::IsAutoHideVisible(frame_->GetAuiManager()->GetPane("File Preview")));
        }
        ExpectShownAsMade(c.autoShow);
        EXPECT_EQ(frame_->DockedPanes().GetFilePreviewPane()->GetPreviewText(), c.byCommand ? "" : "first line\n");
        DestroyFrame();
    }
}

TEST_F(UnmadeFilePreview, APreviewedFileWithAutoShowOffLeavesItUnmade)
{
    vdConfig::Instance()->SetShowPreviewFile(false);
    StartFrame();
    frame_->DockedPanes().SetPreviewText(dir_.write("unseen.txt", "text\n").wstring().c_str(), true);
    Pump();
    EXPECT_FALSE(frame_->DockedPanes().HasFilePreviewPane());
    EXPECT_FALSE(StandIn()->IsShown());
}

TEST_F(UnmadeFilePreview, ALayoutThatDocksItHasItMadeBeforeTheFrameFirstShows)
{
    vdConfig::Instance()->SetShowPreviewFile(true);
    StartFrame();
    vdxAuiManager* aui = frame_->GetAuiManager();
    aui->SetAutoHide("File Preview", false);
    aui->GetPane("File Preview").Show();
    aui->Update();
    Pump();
    const wxString layout = frame_->Menus().SavedLayout();
    DestroyFrame();
    vdConfig::Instance()->SetframesPerNew(layout);

    frame_ = VeldaneXFrame::GetInstance();
    EXPECT_TRUE(frame_->DockedPanes().HasFilePreviewPane()) << "made for the first paint";
    StartFrame();
    ExpectShownAsMade(true);
}

TEST_F(UnmadeFilePreview, AFrameClosedWithItUnmadeStoresItsSettingsAndSideBarPlace)
{
    vdConfig::Instance()->SetShowPreviewFile(true);
    StartFrame();
    // The side bar's slide-out size stored is the one the start gave it.
    const wxString started = frame_->Menus().SavedLayout();
    frame_->Close(false);
    ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    frame_ = nullptr;
    EXPECT_TRUE(vdConfig::Instance()->ShowPreviewFile());
    const wxString stored = vdConfig::Instance()->framesPerNew();
    ASSERT_FALSE(stored.empty());

    StartFrame();
    const std::map<wxString, wxAuiPaneInfo> panes = frame_->GetAuiManager()->SavedPanes(stored);
    ASSERT_EQ(panes.count("File Preview"), 1u);
    const wxAuiPaneInfo& pane = panes.at("File Preview");
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(pane));
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(frame_->GetAuiManager()->SavedPanes(started).at("File Preview").best_size, pane.best_size);
    EXPECT_FALSE(frame_->DockedPanes().HasFilePreviewPane()) << "the stored layout leaves it in its side bar";
    EXPECT_TRUE(frame_->DockedPanes().GetFilePreviewAutoHide());
}

} // namespace
} // namespace vdtest
