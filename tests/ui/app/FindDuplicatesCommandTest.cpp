// The main window's find-duplicates command: one window at a time, Compare Selected into a real text session,
// and the window's set-up stored by the main window's close.
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameToolCommands.h"
#include "commands/CommandIds.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "support/RecordingPrompt.h"
#include "widgets/ui/DropTarget.h"

namespace vdtest {
namespace {

using Dlg = vdxFindDuplicatesDlg;

// Drives the find-duplicates window by sending the events its controls would send, then reads the
// outcome from the window, the notebook or the stored settings. Each test calls StartFrame first,
// since Window() goes through frame_.
class FindDuplicatesCommand : public SessionPageTest {
protected:
    // Null once the window has gone, which the first test waits for.
    Dlg* Window() const { return frame_->ToolCommands().FindDuplicatesWindow(); }
    void Click(int id)
    {
        auto* button = dynamic_cast<wxButton*>(Window()->FindWindow(id));
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        // The handler runs inside this call, so what it does directly can be checked as soon as
        // Click returns.
        button->GetEventHandler()->ProcessEvent(event);
    }
    // Two equal files found by content, their group shown.
    void SearchCopies()
    {
        Write("one.txt", "alpha\nbeta\n");
        Write("two.txt", "alpha\nbeta\n");
        Command(ID_FILE_FIND_DUPLICATES);
        ASSERT_NE(Window(), nullptr);
        dynamic_cast<wxTextCtrl*>(Window()->FindWindow(Dlg::ID_FOLDER_PATH))
            ->SetValue(wxString::FromUTF8(dir_.path().string()));
        Click(Dlg::ID_ADD_SEARCH_PATH);
        auto* criteria = dynamic_cast<wxListCtrl*>(Window()->FindWindow(Dlg::ID_CRITERIA_LIST));
        // one.txt and two.txt share their content but not their name, so the name is unticked and
        // the content ticked. The close test expects these same two settings back, false and true.
        Window()->SetChecked(criteria, Dlg::kCriterionName, false);
        Window()->SetChecked(criteria, Dlg::kCriterionContent, true);
        Click(Dlg::ID_START);
        // The search can outlast the click that starts it, so the groups are read only after its
        // end.
        ASSERT_TRUE(PumpUntil([&] { return !Window()->IsSearchRunning(); }));
        ASSERT_EQ(Window()->GroupKeys().size(), 1u);
        Window()->SelectGroup(0);
    }

    RecordingPrompt prompt_;
};

TEST_F(FindDuplicatesCommand, TheCommandRaisesTheOpenWindowInsteadOfASecond)
{
    StartFrame();
    Command(ID_FILE_FIND_DUPLICATES);
    Dlg* first = Window();
    ASSERT_NE(first, nullptr);
    // Hidden first, so that IsShown() below holds only if the second command showed the window
    // again.
    first->Hide();
    Command(ID_FILE_FIND_DUPLICATES_TB);
    EXPECT_EQ(Window(), first);
    EXPECT_TRUE(first->IsShown());
    first->Close(true);
    // The window goes while events are pumped; first must not be used after that.
    EXPECT_TRUE(PumpUntil([&] { return Window() == nullptr; }));
}

TEST_F(FindDuplicatesCommand, AFolderDroppedOnTheFolderFieldGoesIntoItAndAFileIsRefused)
{
    StartFrame();
    Command(ID_FILE_FIND_DUPLICATES);
    ASSERT_NE(Window(), nullptr);
    auto* field = dynamic_cast<wxTextCtrl*>(Window()->FindWindow(Dlg::ID_FOLDER_PATH));
    ASSERT_NE(field, nullptr);
    auto* target = dynamic_cast<vdxDropTarget*>(field->GetDropTarget());
    ASSERT_NE(target, nullptr);
    const wxString folder = wxString::FromUTF8(dir_.path().string());
    wxArrayString dropped;
    dropped.Add(folder);
    EXPECT_TRUE(target->OnDropFiles(0, 0, dropped));
    EXPECT_EQ(field->GetValue(), folder);
    EXPECT_TRUE(Window()->SearchFolders().empty()) << "a drop fills the field; Add lists it";

    Write("plain.txt", "x\n");
    // The array's one entry is replaced, so this drop holds a file and no folder.
    dropped[0] = wxString::FromUTF8((dir_.path() / "plain.txt").string());
    EXPECT_FALSE(target->OnDropFiles(0, 0, dropped));
    EXPECT_EQ(prompt_.message, L"Not a valid folder.");
    EXPECT_EQ(prompt_.caption, L"Veldane");
    EXPECT_TRUE(prompt_.style & wxICON_ERROR);
    // Still the folder of the accepted drop: a refused one leaves the field alone.
    EXPECT_EQ(field->GetValue(), folder);
}

TEST_F(FindDuplicatesCommand, CompareSelectedOpensATextSessionOfTheTwoFiles)
{
    StartFrame();
    SearchCopies();
    auto* locations = dynamic_cast<wxListCtrl*>(Window()->FindWindow(Dlg::ID_LOCATIONS));
    locations->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    locations->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The count is also the index of the page added next: with 1 page open, the new one is read at
    // index 1.
    const size_t before = frame_->GetNotebook()->GetPageCount();
    wxCommandEvent compare(wxEVT_MENU, Dlg::ID_MENU_COMPARE_SELECTED);
    Window()->GetEventHandler()->ProcessEvent(compare);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() > before; }));
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetPage(before));
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* session = page->GetSessionFrame();
    EXPECT_EQ(session->GetCompareMode(), VD_MODE_TEXT);
    const vdSessionDetails* d = session->GetSessionDetails();
    // Session sides count from 1 and group entries from 0, so side 1 is entry 0 and side 2 is
    // entry 1.
    EXPECT_EQ(wxString(d->GetFileName(1)), Window()->CurrentGroup()[0].sFilePath);
    EXPECT_EQ(wxString(d->GetFileName(2)), Window()->CurrentGroup()[1].sFilePath);
}

TEST_F(FindDuplicatesCommand, TheMainWindowsCloseStoresTheSetUpOfAWindowThatSearched)
{
    StartFrame();
    SearchCopies();
    frame_->Close(false);
    // Close(false) can be vetoed; the frame would then stay and this wait would fail the test.
    ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    // The frame is destroyed by now, so the fixture's pointer to it is cleared.
    frame_ = nullptr;
    // Drops the settings held in memory, so the checks below read what was stored and not what the
    // window left behind.
    vdConfig::Cleanup();
    const vdConfig* cfg = vdConfig::Instance();
    ASSERT_EQ(cfg->FDSearchFolderPath().size(), 1u);
    EXPECT_EQ(cfg->FDSearchFolderPath()[0], wxString::FromUTF8(dir_.path().string()));
    EXPECT_FALSE(cfg->FDIsFileNameChecked());
    EXPECT_TRUE(cfg->FDIsFileContentChecked());
}

} // namespace
} // namespace vdtest
