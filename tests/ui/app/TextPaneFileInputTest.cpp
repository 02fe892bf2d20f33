// How a text pane takes its file: a dropped path is cleaned before it loads, a path that names no file is
// refused with the folder warning, and the Open dialog starts where the settings say.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include <wx/aui/auibar.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/paths/FileUrl.h"
#include "foundation/services/CPData.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/RemoteAnswer.h"
#include "foundation/ui/WindowMessages.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/WebView.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class TextPaneFileInput : public SessionPageTest {
protected:
    // The tool's state as the bar shows it once the idle update has run.
    static bool ToolEnabled(vdxTextCompareFrm* pane, int tool)
    {
        wxAuiToolBar* strip = pane->GetAddressBar()->FindToolStrip(tool);
        strip->UpdateWindowUI();
        return strip->GetToolEnabled(tool);
    }
    wxString TabCaption() const
    {
        auto* book = frame_->GetNotebook();
        return book->GetPageText(static_cast<size_t>(book->GetSelection()));
    }
    static void PostRemoteAnswer(vdxTextCompareFrm* pane, stFTPResponse* answer)
    {
        auto* event = new wxCommandEvent(vdxEVT_SET_FTP_NAME);
        event->SetClientData(answer);
        wxQueueEvent(pane, event);
        Pump();
    }
};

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
        {"a trailing slash and a leading blank", f->TextView().m_pTxtCompareFrm1, 1, " " + file + "/"},
        {"blanks after the name", f->TextView().m_pTxtCompareFrm2, 2, file + "  "},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.pane->LoadDroppedFile(wxString::FromUTF8(c.path))) << c.name;
        Pump();
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(c.slot), expected) << c.name;
    }
    EXPECT_EQ(prompt.asked, 0);

    // A folder and a path of nothing get the same warning, and the pane keeps its file.
    for (const std::string& path : {dir_.path().string(), dir_.path().string() + "/absent.txt"}) {
        EXPECT_FALSE(f->TextView().m_pTxtCompareFrm1->LoadDroppedFile(wxString::FromUTF8(path))) << path;
        Pump();
        EXPECT_EQ(prompt.message, kFolderWarning) << path;
        EXPECT_EQ(prompt.style, wxOK | wxICON_ERROR) << path;
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), expected) << path;
    }
    EXPECT_EQ(prompt.asked, 2);
}

TEST_F(TextPaneFileInput, TheOpenDialogStartsAtThePanesPathOrBesideTheOtherFile)
{
    const std::string file = Write("first.txt", "first\n");
    struct Case {
        const char* name;
        int atPanePath;
        wxString expected; // the folder the dialog shows first
    } cases[] = {
        // The empty second pane looks beside the first pane's file.
        {"at the pane's path", 1, wxFileName(wxString::FromUTF8(file)).GetPath()},
        // No path was used last and the pane shows none: beside pane 1's file, not at home.
        {"at the last used path", 0, wxFileName(wxString::FromUTF8(file)).GetPath()},
    };
    for (const Case& c : cases)
        // The pane's Open and the main frame's File > Open Second start alike.
        for (const bool fromMenu : {false, true}) {
            const std::string name = std::string(c.name) + (fromMenu ? ", from the menu" : ", the pane's");
            vdConfig::Instance()->SetBrowseFolderPathToUse(c.atPanePath);
            vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->TextView().m_pTxtCompareFrm1->LoadDroppedFile(wxString::FromUTF8(file)));
            Pump();
            wxString shown;
            ModalAnswers cancel(wxID_CANCEL, [&](wxDialog* dialog) {
                if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
                    shown = files->GetDirectory();
            });
            if (fromMenu)
                Command(ID_FILE_OPEN_SECOND);
            else
                EXPECT_FALSE(f->TextView().m_pTxtCompareFrm2->OpenFileDialog()) << name;
            EXPECT_EQ(cancel.shown, 1) << name;
            EXPECT_EQ(wxFileName::DirName(shown).GetPath(), wxFileName::DirName(c.expected).GetPath()) << name;
            EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(2)) << name;
            EXPECT_FALSE(f->TextView().m_pTxtCompareFrm2->IsFileLoaded()) << name;
        }
}

TEST_F(TextPaneFileInput, TheCloseToolClosesThePanesFileUnlessTheSaveIsCancelledAndOpenTakesAnother)
{
    const std::string left = Write("left.txt", "a\nb\n");
    const std::string right = Write("right.txt", "a\nB\n");
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({left, right}, page);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* f = page->GetSessionFrame();
    vdxTextCompareFrm* pane = f->TextView().m_pTxtCompareFrm2;
    const std::wstring rightName = wxString::FromUTF8(right).ToStdWstring();
    EXPECT_TRUE(ToolEnabled(pane, vdxTextCompareFrm::kCloseTool)) << "a file from the command line can be closed";
    EXPECT_TRUE(TabCaption().Contains("right.txt")) << TabCaption();

    // A merge into the right file, then Close: Cancel at the save question keeps the file, its name and the box.
    MergeFirst(*tm, 1, true);
    {
        RecordingPrompt cancel(wxID_CANCEL);
        ClickPaneTool(pane, vdxTextCompareFrm::kCloseTool);
        EXPECT_EQ(cancel.asked, 1);
    }
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), rightName);
    EXPECT_EQ(pane->GetFileName(), wxString(rightName));
    EXPECT_TRUE(ToolEnabled(pane, vdxTextCompareFrm::kCloseTool));
    EXPECT_EQ(readBytes(right), "a\nB\n");

    // No drops the merge: the pane is empty, its box too, Close goes off, the caption no longer names the file.
    {
        RecordingPrompt no(wxID_NO);
        ClickPaneTool(pane, vdxTextCompareFrm::kCloseTool);
        EXPECT_EQ(no.asked, 1);
    }
    ASSERT_TRUE(PumpUntil([page] { return !page->IsInProgress() && !page->IsCompareRunning(false, false); }));
    EXPECT_TRUE(f->GetSessionDetails()->GetFileName(2).empty());
    EXPECT_TRUE(pane->GetFileName().empty());
    EXPECT_TRUE(pane->GetFileCombo()->GetValue().empty());
    EXPECT_FALSE(pane->IsFileLoaded());
    EXPECT_FALSE(ToolEnabled(pane, vdxTextCompareFrm::kCloseTool));
    EXPECT_FALSE(TabCaption().Contains("right.txt")) << TabCaption();
    EXPECT_TRUE(pane->IsDropHereShown());
    EXPECT_EQ(readBytes(right), "a\nB\n");
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(left).ToStdWstring()) << "pane 1 stays";

    // The Open tool: the chosen file becomes the pane's, and Close is on again.
    const std::string other = Write("other.txt", "a\nC\n");
    {
        ModalAnswers choose(wxID_OK, [&](wxDialog* dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            // The toolkit's chooser takes a name once its folder is read.
            files->SetPath(wxString::FromUTF8(other));
            EXPECT_TRUE(PumpUntil([&] { return files->GetPath() == wxString::FromUTF8(other); }));
        });
        ClickPaneTool(pane, vdxTextCompareFrm::kOpenTool);
        EXPECT_EQ(choose.shown, 1);
    }
    ASSERT_TRUE(PumpUntil([page] { return !page->IsInProgress() && !page->IsCompareRunning(false, false); }));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(other).ToStdWstring());
    EXPECT_EQ(pane->GetFileName(), wxString::FromUTF8(other));
    EXPECT_TRUE(pane->IsFileLoaded());
    EXPECT_TRUE(ToolEnabled(pane, vdxTextCompareFrm::kCloseTool));
    EXPECT_TRUE(TabCaption().Contains("other.txt")) << TabCaption();
}

// The bar's browser tool shows the pane's file as a web page and gives the text back; a pane without a file
// has nothing to show, and its tool is off.
TEST_F(TextPaneFileInput, TheBrowserToolShowsThePanesFileAsAPageAndGivesTheTextBack)
{
    const std::string left = Write("left.html", "<html><body><p>left</p></body></html>\n");
    const std::string right = Write("right.html", "<html><body><p>right</p></body></html>\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, right}, page), nullptr);
    vdMDIChildFrame* f = page->GetSessionFrame();
    vdxTextCompareFrm* pane = f->TextView().m_pTxtCompareFrm1;
    ASSERT_TRUE(ToolEnabled(pane, vdxTextCompareFrm::kBrowserTool));
    ClickPaneTool(pane, vdxTextCompareFrm::kBrowserTool);
    ASSERT_TRUE(pane->IsBrowserViewShown()) << "no browser engine for the view";
    EXPECT_EQ(pane->GetBrowserView()->GetPageAddress(), korta_util::FileUrlFromPath(wxString::FromUTF8(left)));
    EXPECT_EQ(f->TextView().WebViews().m_btViewInBrowser, 1) << "pane 1 only";
    ClickPaneTool(pane, vdxTextCompareFrm::kBrowserTool);
    EXPECT_FALSE(pane->IsBrowserViewShown());
    EXPECT_EQ(f->TextView().WebViews().m_btViewInBrowser, 0);

    vdxTextCompareFrm* second = f->TextView().m_pTxtCompareFrm2;
    ClickPaneTool(second, vdxTextCompareFrm::kCloseTool);
    ASSERT_TRUE(PumpUntil([page] { return !page->IsInProgress() && !page->IsCompareRunning(false, false); }));
    ASSERT_FALSE(second->IsFileLoaded());
    EXPECT_FALSE(ToolEnabled(second, vdxTextCompareFrm::kBrowserTool)) << "no file to show";
    EXPECT_TRUE(ToolEnabled(pane, vdxTextCompareFrm::kBrowserTool));
}

TEST_F(TextPaneFileInput, SetFileNameShowsAPathAndAnEmptyBoxNamesNoFile)
{
    const std::string file = Write("named.txt", "named\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    vdxTextCompareFrm* pane = f->TextView().m_pTxtCompareFrm1;
    EXPECT_FALSE(ToolEnabled(pane, vdxTextCompareFrm::kCloseTool)) << "an empty pane has nothing to close";

    pane->SetFileName(wxString(), true);
    EXPECT_TRUE(pane->GetFileName().empty());
    EXPECT_FALSE(pane->IsFileLoaded());

    pane->SetFileName(wxString::FromUTF8(file), false);
    EXPECT_EQ(pane->GetFileName(), wxString::FromUTF8(file));
    EXPECT_TRUE(pane->IsFileLoaded());
    EXPECT_TRUE(ToolEnabled(pane, vdxTextCompareFrm::kCloseTool));
    pane->SetFileName(wxString(), false);
    EXPECT_EQ(pane->GetFileName(), wxString::FromUTF8(file)) << "an empty path changes nothing";

    // Typed empty, the box names no file, whatever it kept.
    pane->GetFileCombo()->SetValue(wxString());
    EXPECT_TRUE(pane->GetFileName().empty());
}

TEST_F(TextPaneFileInput, ARemoteAnswerBecomesThePanesFileAndAWorkersEncodingReachesItsPane)
{
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    const wxString remote = "sftp://example.invalid/home/user/remote.txt";

    // An answer naming nothing, and one without its record, load nothing.
    PostRemoteAnswer(f->TextView().m_pTxtCompareFrm1, new stFTPResponse{wxString(), "account", 1, 0});
    PostRemoteAnswer(f->TextView().m_pTxtCompareFrm1, nullptr);
    EXPECT_TRUE(f->GetSessionDetails()->GetFileName(1).empty());
    EXPECT_FALSE(f->TextView().m_pTxtCompareFrm1->IsFileLoaded());

    PostRemoteAnswer(f->TextView().m_pTxtCompareFrm2, new stFTPResponse{remote, "account", 2, 0});
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), remote.ToStdWstring());
    EXPECT_EQ(f->TextView().m_pTxtCompareFrm2->GetFileName(), remote);
    EXPECT_TRUE(f->TextView().m_pTxtCompareFrm2->IsFileLoaded());
    EXPECT_TRUE(ToolEnabled(f->TextView().m_pTxtCompareFrm2, vdxTextCompareFrm::kCloseTool));
    EXPECT_TRUE(f->GetSessionDetails()->GetFileName(1).empty()) << "the answer goes to its own pane";

    // A file read on a worker names its encoding; the pane shows it once the window thread comes to it.
    korta_util::CVD_CPData cp(false, 1252, korta_util::kCTAnsi, 0, L"windows-1252 - Western European");
    std::thread worker([f, &cp] { f->SetCodePage(1, cp, true); });
    worker.join();
    EXPECT_TRUE(f->TextView().m_pTxtCompareFrm1->GetCodePage().empty()) << "not touched from the worker";
    Pump();
    EXPECT_EQ(f->TextView().m_pTxtCompareFrm1->GetCodePage(), L"windows-1252 - Western European");
}

// A worker asking a text pane for a repository's icon is told at once that the pane has none.
TEST_F(TextPaneFileInput, AWorkersQuestionForARepositoryIconIsAnsweredWithNone)
{
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    vdxTextCompareFrm* pane = f->TextView().m_pTxtCompareFrm1;
    constexpr unsigned long long kRepositoryIconQuestion = 60010;
    std::atomic<bool> answered{false};
    unsigned long long icon = 0;
    std::thread worker([&] {
        icon = korta_util::SendMessage(pane, kRepositoryIconQuestion, 0, 0, true);
        answered = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return answered.load(); }));
    worker.join();
    EXPECT_EQ(icon, ~0ULL) << "no icon, told as such";
}

} // namespace
} // namespace vdtest
