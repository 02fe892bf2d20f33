// A folder session while its folders are compared, and the verdict it gives of what it compared: busy to the
// legend's filter boxes until the compare's end is taken, and "Matching" only for a result compared all through.
#include <gtest/gtest.h>

#include <wx/checkbox.h>

#include <stdexcept>
#include <string>

#include "app/ui/MainFrameDockedPanes.h"
#include "FolderSessionPageFixture.h"
#include "ThemedScreenshots.h"
#include "commands/CommandIds.h"
#include "folders/DirModes.h"
#include "folders/FolderRowOpen.h"
#include "folders/FolderSettings.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "session/SessionDetails.h"
#include "support/HeldFolder.h"
#include "support/RecordingPrompt.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderCompareBusy : public FolderSessionPage {
protected:
    // Two trees whose top level holds the same file and a folder on both sides; the folders differ inside.
    vdMDIChildFrame* OpenDifferingSubFolders()
    {
        left_ = Tree("left", {{"top.txt", "t"}, {"sub/a.txt", "1"}, {"sub/only.txt", "x"}});
        right_ = Tree("right", {{"top.txt", "t"}, {"sub/a.txt", "22"}});
        return OpenTrees({left_, right_});
    }
    std::string Verdict() const { return frame_->GetStatusBar()->GetStatusText(4).utf8_string(); }
    wxCheckBox* LegendBox(const char* label) const
    {
        LegendAndFiltersNB* legend = frame_->DockedPanes().GetLegendPane();
        legend->SetSelection(LegendAndFiltersNB::kPageFolder);
        legend->ChangePageToMode(-1, false);
        return dynamic_cast<wxCheckBox*>(
            wxWindow::FindWindowByLabel(wxGetTranslation(label), legend->GetFilledPage(LegendAndFiltersNB::kPageFolder)));
    }
    static void Click(wxCheckBox* box)
    {
        box->SetValue(!box->GetValue());
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(click);
    }
    std::string left_, right_;
};

// Compared without sub-folders, nothing at the top differs, but the folders were only listed: no match is
// claimed until they are compared, and then the differences inside them are the verdict.
TEST_F(FolderCompareBusy, SubFoldersListedButNotComparedAreNoMatch)
{
    vdMDIChildFrame* f = OpenDifferingSubFolders();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GetSessionDetails()->GetRecursy(-1), 0) << "the compare goes one level down only";
    EXPECT_TRUE(f->GetSessionDetails()->m_bNotAllCompared);
    Pump();
    EXPECT_NE(Verdict(), "Matching");
    EXPECT_EQ(Verdict(), "Sub-folders not compared");

    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    tree->Expand(Row(tree, "sub"));
    ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && !f->IsInProgress() && Row(tree, "a.txt").IsOk(); }));
    Pump();
    EXPECT_FALSE(f->GetSessionDetails()->m_bNotAllCompared) << "everything listed is compared now";
    EXPECT_EQ(Verdict(), "Different");
    // Selected rows, for a person to read in both themes.
    Select(*f, {"top.txt", "a.txt"});
    ThemedScreenshots(frame_, "folder-selected-rows");
}

// While a folder is compared the session is busy: a click on a filter box of the legend is refused with the
// message and the box and the filter stay; once the compare's end is taken the same click goes through.
TEST_F(FolderCompareBusy, TheLegendRefusesAFilterChangeWhileTheFoldersAreCompared)
{
    vdMDIChildFrame* f = OpenDifferingSubFolders();
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    wxCheckBox* box = LegendBox("Show common files");
    ASSERT_NE(box, nullptr);
    const int filterBefore = f->GetSessionDetails()->GetFilterDirHide(-1);
    const bool shownBefore = box->GetValue();
    {
        HeldFolder held(std::filesystem::path(left_) / "sub");
        tree->Expand(Row(tree, "sub"));
        ASSERT_TRUE(held.WaitReached()) << "the compare lists the folder";
        EXPECT_TRUE(f->IsInProgress()) << "the session is busy while its folders are compared";
        RecordingPrompt prompt;
        Click(box);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message, _("You  cannot change filter options while compare is running").ToStdWstring());
        EXPECT_EQ(box->GetValue(), shownBefore) << "the box shows the filter that stands";
        EXPECT_EQ(f->GetSessionDetails()->GetFilterDirHide(-1), filterBefore);
        held.Release();
        ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && !f->IsInProgress() && Row(tree, "a.txt").IsOk(); }));
    }
    RecordingPrompt prompt;
    Click(box);
    EXPECT_EQ(prompt.asked, 0);
    EXPECT_NE(f->GetSessionDetails()->GetFilterDirHide(-1), filterBefore) << "idle, the click changes the filter";
}

// A compare whose work fails (here the file type detection throws) leaves the session idle and ready for another
// start, and the user is told why in an error box, once; the next compare runs as ever.
TEST_F(FolderCompareBusy, ACompareWhoseWorkFailsSaysWhyAndLeavesTheSessionIdle)
{
    left_ = Tree("left", {{"a.txt", "one\n"}});
    right_ = Tree("right", {{"a.txt", "two\n"}});
    vdMDIChildFrame* f = OpenTrees({left_, right_});
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    // Read as text, the pair of one size is looked at by type first; a compare again judges what changed.
    f->GetSessionDetails()->SetFMSCompareMethod(kFMSSmart);
    Write("right/a.txt", "six\n");
    SameTimes(right_, 1700000100);
    vd::stRowOpenServices failing;
    failing.detectType = [](const wxString&) -> int { throw std::runtime_error("no detector"); };
    vd::SetRowOpenTypeServices(failing);
    RecordingPrompt prompt;
    f->Compare(0);
    ASSERT_TRUE(PumpUntil([&] { return prompt.asked > 0; })) << "the failure is told";
    Pump();
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_NE(prompt.message.find(L"std::runtime_error: no detector"), std::wstring::npos) << prompt.message;
    EXPECT_TRUE(prompt.style & wxICON_ERROR);
    EXPECT_FALSE(dm->IsInProgress());
    EXPECT_FALSE(f->IsInProgress());
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);

    vd::SetRowOpenTypeServices({});
    f->Compare(0);
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
    Pump();
    EXPECT_EQ(prompt.asked, 1) << "a compare that ended tells nothing";
}

// The "Recursive" command shows the session's depth as its check and flips it; without a folder session it is
// off and unchecked.
TEST_F(FolderCompareBusy, TheRecursiveCommandShowsAndFlipsTheSessionsDepth)
{
    StartFrame();
    auto state = [this] {
        wxUpdateUIEvent update(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        return std::make_pair(update.GetSetEnabled() && update.GetEnabled(), update.GetSetChecked() && update.GetChecked());
    };
    EXPECT_EQ(state(), std::make_pair(false, false)) << "no session";
    vdMDIChildFrame* f = OpenDifferingSubFolders();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state(), std::make_pair(true, false));
    Command(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
    EXPECT_EQ(f->GetSessionDetails()->GetRecursy(-1), 1);
    EXPECT_EQ(state(), std::make_pair(true, true));
    Command(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
    EXPECT_EQ(state(), std::make_pair(true, false));
}

} // namespace
} // namespace vdtest
