// The show-only filter of a folder session, set from the main frame's command in its dialog: Cancel keeps the
// filter, an unchanged one asks for no compare, a new one shows only the matching files once compared again, and
// an empty one shows every file again.
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "FolderSessionPageFixture.h"
#include "commands/CommandIds.h"
#include "folders/ui/SetFolderFiltersDlg.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "session/CompareSession.h"
#include "support/Screenshot.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderFilterDialog : public FolderSessionPage {
protected:
    // Runs the filter command; `answer` fills the open dialog's field and names the button that ends it.
    void SetFilter(const wxString& text, int button)
    {
        bool shown = false;
        wxTheApp->CallAfter([&] {
            CSetFolderFiltersDlg* d = nullptr;
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* found = dynamic_cast<CSetFolderFiltersDlg*>(w); found && found->IsModal())
                    d = found;
            ASSERT_NE(d, nullptr);
            shown = true;
            EXPECT_EQ(d->GetTitle(), "File Filter");
            before = d->FilterField()->GetValue();
            d->FilterField()->SetValue(text);
            d->Update();
            TakeScreenshot("folder-filter-dialog");
            wxCommandEvent click(wxEVT_BUTTON, button);
            click.SetEventObject(d->FindWindow(button));
            d->FindWindow(button)->GetEventHandler()->ProcessEvent(click);
        });
        Command(ID_OPTIONS_SET_FILTER);
        EXPECT_TRUE(shown) << "the command opened the dialog";
    }
    void CompareAgain(vdMDIChildFrame& f)
    {
        f.m_bComparisonCompleted = false;
        Command(ID_VIEW_REFRESH);
        ASSERT_TRUE(PumpUntil([&] { return f.m_bComparisonCompleted && !f.IsInProgress(); }));
    }
    wxString before;
};

TEST_F(FolderFilterDialog, TheFilterChosenShowsOnlyTheMatchingFilesAfterTheNextCompare)
{
    const std::string a = Tree("a", {{"one.txt", "1"}, {"two.log", "2"}, {"sub/three.txt", "3"}});
    const std::string b = Tree("b", {{"one.txt", "1"}, {"two.log", "22"}, {"sub/three.txt", "3"}});
    vdMDIChildFrame* f = OpenTrees({a, b, "-r"});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "two.log").IsOk());
    const std::wstring start = f->GetSessionDetails()->GetDirCompMatchFilter(-1);

    SetFilter("*.txt", wxID_CANCEL);
    EXPECT_EQ(before, wxString(start)) << "the dialog opens with the session's filter";
    EXPECT_EQ(f->GetSessionDetails()->GetDirCompMatchFilter(-1), start) << "Cancel keeps it";
    CDirResultNew* result = f->GetSessionDetails()->GetDirModes()->GetDirResult();
    ASSERT_NE(result, nullptr);
    SetFilter(start, wxID_OK);
    EXPECT_EQ(result->GetReCompare(), 0) << "an unchanged filter asks for no new scan";

    SetFilter("*.txt", wxID_OK);
    EXPECT_EQ(f->GetSessionDetails()->GetDirCompMatchFilter(-1), L"*.txt");
    EXPECT_EQ(result->GetReCompare(), 1) << "the next compare scans again";
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    EXPECT_FALSE(f->IsInProgress()) << "none started";
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "two.log").IsOk()) << "the rows stay until then";
    CompareAgain(*f);
    EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(1), "two.log").IsOk());
    EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(2), "two.log").IsOk());
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "one.txt").IsOk());

    SetFilter("", wxID_OK);
    EXPECT_EQ(f->GetSessionDetails()->GetDirCompMatchFilter(-1), L"") << "an empty field clears the filter";
    CompareAgain(*f);
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "two.log").IsOk());
}

// The status bar says which of the session's filters hold back rows: "M" for the show-only filter, "I" for the
// ignore list, "H" for the show filter; with none of them nothing is said.
TEST_F(FolderFilterDialog, TheStatusBarNamesTheActiveFilters)
{
    const std::string a = Tree("a", {{"one.txt", "1"}, {"two.log", "2"}});
    const std::string b = Tree("b", {{"one.txt", "1"}, {"two.log", "22"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    vdSessionDetails* d = f->GetSessionDetails();
    const auto shown = [&] { return frame_->GetStatusBar()->GetStatusText(2); };

    d->SetDirCompIgnoreFilter(L"", -1);
    d->SetDirCompMatchFilter(L"", -1);
    CompareAgain(*f);
    EXPECT_EQ(shown(), "") << "no filter is active";

    SetFilter("*.txt", wxID_OK);
    CompareAgain(*f);
    EXPECT_EQ(shown(), "Active Filters:M");

    d->SetDirCompIgnoreFilter(L"*.svn", -1);
    Command(ID_VIEW_DIFFERENCES);
    ASSERT_TRUE(PumpUntil([&] { return !f->IsInProgress(); }));
    CompareAgain(*f);
    EXPECT_EQ(shown(), "Active Filters:H | I | M");
}

} // namespace
} // namespace vdtest
