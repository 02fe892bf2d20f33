// A conflicted file dropped on a pane of an empty Git session: the session becomes that file's conflict session,
// with one block per conflict and its panes titled as git's local and remote sides; a file without conflicts is
// loaded only when the user says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "SessionPageFixture.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "session/GitPathKind.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/GitRepo.h"
#include "support/ModalAnswers.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class GitConflictLoad : public SessionPageTest {
protected:
    // An empty Git session, as File > New Session > Git makes one.
    vdMDIChildFrame* EmptyGitSession()
    {
        StartFrame();
        vdOpenSession* opened = nullptr;
        frame_->NewSessionMode(VD_MODE_GIT, -1, 0, &opened, -1);
        page_ = dynamic_cast<vdSessionPage*>(opened);
        return page_ ? page_->GetSessionFrame() : nullptr;
    }
    TempDir repo_;
    vdSessionPage* page_ = nullptr;
};

TEST_F(GitConflictLoad, AConflictedFileDroppedOnAPaneIsResolvedThere)
{
    RecordingPrompt prompt;
    const GitConflict c = MakeGitConflict(repo_, "one\ntwo\nthree\nfour\nfive\nsix\nseven\n",
                                          "one\ntwo main\nthree\nfour\nfive\nsix\nseven main\n",
                                          "one\nTWO side\nthree\nfour\nfive\nsix\nSEVEN side\n");
    const std::string path = (repo_ / "f.txt").string();
    vdMDIChildFrame* s = EmptyGitSession();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->TextPane(2)->LoadDroppedFile(wxString::FromUTF8(path)));
    CTextModes& tm = *s->GetTextModes();
    ASSERT_TRUE(PumpUntil([&] {
        return !page_->IsInProgress() && tm.GetResult12() && tm.Git().GetGitConflitsCount() == 2;
    })) << tm.Git().GetGitConflitsCount();
    EXPECT_EQ(prompt.asked, 0) << "a file in conflict is not questioned";
    EXPECT_EQ(tm.Git().GetGitConflitsCount(), 2);
    const vdSessionDetails* d = s->GetSessionDetails();
    EXPECT_EQ(d->GetAlias(1), L"LOCAL; f.txt");
    EXPECT_EQ(d->GetAlias(2), L"REMOTE; f.txt");
    EXPECT_EQ(wxString(d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine)).utf8_string(), path);
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file) << "loading writes nothing";
}

TEST_F(GitConflictLoad, ThePanesCloseToolEndsTheWholeSession)
{
    RecordingPrompt prompt(wxID_NO);
    const GitConflict c = MakeGitConflict(repo_, "one\ntwo\nthree\n", "one\ntwo main\nthree\n",
                                          "one\nTWO side\nthree\n");
    vdMDIChildFrame* s = EmptyGitSession();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->TextPane(1)->LoadDroppedFile(wxString::FromUTF8((repo_ / "f.txt").string())));
    CTextModes& tm = *s->GetTextModes();
    ASSERT_TRUE(
        PumpUntil([&] { return !page_->IsInProgress() && tm.GetResult12() && tm.Git().GetGitConflitsCount() == 1; }));
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    // The conflict's own path boxes take no other name, but its files can be put away.
    EXPECT_FALSE(s->TextPane(2)->GetFileCombo()->IsEnabled());
    s->TextPane(2)->GetFileTools()->UpdateWindowUI();
    ASSERT_TRUE(s->TextPane(2)->GetFileTools()->GetToolEnabled(vdxTextCompareFrm::kCloseTool));
    ClickPaneTool(s->TextPane(2), vdxTextCompareFrm::kCloseTool);
    EXPECT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == pages - 1; }))
        << "the session closes, not just its pane";
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
}

TEST_F(GitConflictLoad, AFileWithoutConflictsIsLoadedOnlyWhenTheUserSaysSo)
{
    const std::string path = repo_.write("plain.txt", "no conflict here\n").string();
    for (const int answer : {wxID_NO, wxID_YES}) {
        SCOPED_TRACE(answer == wxID_YES ? "yes" : "no");
        RecordingPrompt prompt(answer);
        vdMDIChildFrame* s = EmptyGitSession();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->TextPane(1)->LoadDroppedFile(wxString::FromUTF8(path)), answer == wxID_YES);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_NE(prompt.message.find(L"is not in a conflict state"), std::wstring::npos);
        EXPECT_EQ(s->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine).empty(),
                  answer != wxID_YES);
        if (answer == wxID_YES) {
            // Compared as a conflict session that has nothing to resolve: its one side against the other.
            CTextModes& tm = *s->GetTextModes();
            ASSERT_TRUE(PumpUntil([&] { return !page_->IsInProgress() && tm.GetResult12(); }));
            EXPECT_EQ(tm.Git().GetGitConflitsCount(), 0);
        }
        EXPECT_EQ(readBytes(repo_ / "plain.txt"), "no conflict here\n");
        DestroyFrame();
    }
}

// A conflict session's Open starts in the session's Git folder (where the last conflicted file was picked),
// whatever the pane's path box says: its panes hold the sides of one file, no place to pick another from.
TEST_F(GitConflictLoad, TheOpenChooserStartsInTheGitFolderNotAtThePathBox)
{
    TempDir start;
    vdConfig::Instance()->SetInitPathGit(wxString::FromUTF8(start.path().string()));
    // The dialogs start at the pane's path box rather than at its last used file.
    vdConfig::Instance()->SetBrowseFolderPathToUse(1);
    vdMDIChildFrame* s = EmptyGitSession();
    ASSERT_NE(s, nullptr);
    const std::string elsewhere = repo_.write("elsewhere/x.txt", "x\n").string();
    s->TextPane(1)->GetFileCombo()->ChangeValue(wxString::FromUTF8(elsewhere));
    wxString folder;
    ModalAnswers cancel(wxID_CANCEL, [&folder](wxDialog* dialog) {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
            folder = files->GetDirectory();
    });
    s->GetTextModes()->OnButtonOpen(1);
    Pump();
    ASSERT_EQ(cancel.shown, 1) << "Open showed no chooser";
    EXPECT_EQ(wxFileName::DirName(folder).GetPath().utf8_string(),
              wxFileName::DirName(wxString::FromUTF8(start.path().string())).GetPath().utf8_string());
    EXPECT_TRUE(s->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine).empty());
}

} // namespace
} // namespace vdtest
