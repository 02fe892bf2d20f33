// How a text pane takes its file: a dropped path is cleaned before it loads, a path that names no file is
// refused with the folder warning, and the Open dialog starts where the settings say.
#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"

namespace vdtest {
namespace {

using TextPaneFileInput = SessionPageTest;

const std::wstring kFolderWarning =
    L"Warning: You are trying to load a folder into a non-Folder mode session. \nPlease change session's mode first.";

TEST_F(TextPaneFileInput, ADroppedPathLoadsWithoutItsTrailingSlashAndBlanksAndANameOfNothingIsRefused)
{
    const std::string file = Write("dropped.txt", "dropped\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    RecordingPrompt prompt(wxID_OK);
    const std::wstring expected = wxString::FromUTF8(file).ToStdWstring();
    struct Case {
        const char* name;
        vdxTextCompareFrm* pane;
        int slot;
        std::string path;
    } cases[] = {
        {"a trailing slash and a leading blank", f->m_pTxtCompareFrm1, 1, " " + file + "/"},
        {"blanks after the name", f->m_pTxtCompareFrm2, 2, file + "  "},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.pane->LoadDroppedFile(wxString::FromUTF8(c.path))) << c.name;
        Pump();
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(c.slot), expected) << c.name;
    }
    EXPECT_EQ(prompt.asked, 0);

    // A folder and a path of nothing get the same warning, and the pane keeps its file.
    for (const std::string& path : {dir_.path().string(), dir_.path().string() + "/absent.txt"}) {
        EXPECT_FALSE(f->m_pTxtCompareFrm1->LoadDroppedFile(wxString::FromUTF8(path))) << path;
        Pump();
        EXPECT_EQ(prompt.message, kFolderWarning) << path;
        EXPECT_EQ(prompt.style, wxOK | wxICON_ERROR) << path;
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), expected) << path;
    }
    EXPECT_EQ(prompt.asked, 2);
}

TEST_F(TextPaneFileInput, TheOpenDialogStartsAtThePanesPathOrHome)
{
    const std::string file = Write("first.txt", "first\n");
    const wxString home = wxGetHomeDir();
    struct Case {
        const char* name;
        int atPanePath;
        wxString expected; // the folder the dialog shows first
    } cases[] = {
        // The empty second pane looks beside the first pane's file.
        {"at the pane's path", 1, wxFileName(wxString::FromUTF8(file)).GetPath()},
        // No path was used last and the pane shows none: home, whatever pane 1 holds.
        {"at the last used path", 0, home},
    };
    for (const Case& c : cases) {
        vdConfig::Instance()->SetBrowseFolderPathToUse(c.atPanePath);
        vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->m_pTxtCompareFrm1->LoadDroppedFile(wxString::FromUTF8(file)));
        Pump();
        wxString shown;
        ModalAnswers cancel(wxID_CANCEL, [&](wxDialog* dialog) {
            if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
                shown = files->GetDirectory();
        });
        EXPECT_FALSE(f->m_pTxtCompareFrm2->OpenFileDialog()) << c.name;
        EXPECT_EQ(cancel.shown, 1) << c.name;
        EXPECT_EQ(wxFileName::DirName(shown).GetPath(), wxFileName::DirName(c.expected).GetPath()) << c.name;
        EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(2)) << c.name;
    }
}

} // namespace
} // namespace vdtest
