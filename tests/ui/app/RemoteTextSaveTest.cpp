// Text sessions over remote files on real FTP and SFTP servers: a pair of remote files opened, compared through
// their downloaded copies, merged and saved: the server then holds the merged bytes, and nothing else beside
// them. An upload the server refuses keeps the merge in the session, unsaved, and says why. A file the server
// no longer has fails the compare instead of showing the copy fetched before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/ui/MainFrameFileLoads.h"
#include "RemoteSessionPageFixture.h"
#include "app/ui/RemoteService.h"
#include "commands/CommandIds.h"
#include "net/NetManager.h"
#include "net/RemoteBridge.h"
#include "net/NetProtocolCurl.h"
#include "support/LoopbackServer.h"
#include "support/ModalAnswers.h"
#include "support/InChildProcess.h"
#include "support/PumpUntil.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class RemoteTextSave : public RemoteSessionPageTest {
protected:
    RemoteTextSave() : RemoteSessionPageTest("text") {}
    void OnServer(const std::string& name, const std::string& bytes) { remote_->Write(name, bytes); }
    std::string ServerFile(const std::string& name) const { return remote_->Read(name); }
    std::vector<std::string> ServerFolder() const { return remote_->Names(); }
    // A text session of two local files, whose panes then take the remote files as the Open dialog's choice
    // loads them; its text controller once compared, null when a compare did not end.
    CTextModes* OpenRemotePair(const std::string& left, const std::string& right)
    {
        CTextModes* tm = OpenCompared({Write("l.txt", "l\n"), Write("r.txt", "r\n")}, page_);
        if (!tm)
            return nullptr;
        for (const auto& [pane, url] : {std::pair{1, Url(left)}, std::pair{2, Url(right)}}) {
            frame_->FileLoads().LoadFileToFrame(pane, wxString::FromUTF8(url), "ACC", 0);
            if (!WaitForCompare(page_))
                return nullptr;
        }
        return tm;
    }
    // The remote pair of these texts opened, and the first difference merged into the right file.
    CTextModes* MergedRemotePair(const std::string& left, const std::string& right)
    {
        OnServer("left.txt", left);
        OnServer("right.txt", right);
        CTextModes* tm = OpenRemotePair("left.txt", "right.txt");
        if (!tm)
            return nullptr;
        MergeFirst(*tm, 1, true);
        return tm->MergeUndo().GetLRUndo(1) == 1 ? tm : nullptr;
    }
    void Save()
    {
        RecordingPrompt nothingToTell(wxID_OK);
        ModalAnswers ok(wxID_OK);
        Command(ID_FILE_SAVE_CHANGES);
        EXPECT_EQ(ok.shown, 1) << "the Save files dialog was shown";
        EXPECT_TRUE(WaitForCompare(page_));
        EXPECT_EQ(nothingToTell.asked, 0) << nothingToTell.message;
    }

    vdSessionPage* page_ = nullptr;
};

TEST_P(RemoteTextSave, ARemotePairIsComparedMergedAndSavedOnTheServer)
{
    OnServer("left.txt", "one\ntwo\nthree\n");
    OnServer("right.txt", "one\nTWO\nthree\n");
    CTextModes* tm = OpenRemotePair("left.txt", "right.txt");
    ASSERT_NE(tm, nullptr) << "the remote pair was not compared";
    vdMDIChildFrame* s = page_->GetSessionFrame();
    EXPECT_EQ(Held(s, 1, 1), "two");
    EXPECT_EQ(Held(s, 2, 1), "TWO");
    const vdSessionDetails* d = s->GetSessionDetails();
    EXPECT_EQ(d->GetFileName(2), wxString::FromUTF8(Url("right.txt")).ToStdWstring()) << "the pane keeps the address";
    EXPECT_TRUE(fs::exists(d->m_stFTPData[1]._sLocalFTPDir)) << "compared through a local copy";

    MergeFirst(*tm, 1, true);
    ASSERT_EQ(tm->MergeUndo().GetLRUndo(1), 1);
    Save();
    EXPECT_EQ(ServerFile("right.txt"), "one\ntwo\nthree\n") << "the server holds the merged file";
    EXPECT_EQ(ServerFile("left.txt"), "one\ntwo\nthree\n");
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.txt", "right.txt"})) << "nothing left beside them";
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 0);
    EXPECT_EQ(Held(s, 2, 1), "two") << "compared again with what the server holds";
}

// A remote file compares with a local one as its local copy would: the same bytes (line ends of two bytes, bytes
// that are not UTF-8, no line end at the close) are the same file, and a changed line is a difference.
TEST_P(RemoteTextSave, ARemoteFileComparesWithALocalFileAsItsLocalCopyWould)
{
    const std::string local = "one\r\ntwo\r\nthr\xe9\xe9\r\nfour";
    const std::vector<std::pair<std::string, std::string>> cases = {{"same.txt", local},
                                                                    {"other.txt", "one\r\nTWO\r\nthr\xe9\xe9\r\nfour"}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        OnServer(name, bytes);
        ASSERT_NE(OpenCompared({Write("local-" + name, local), Write("copy-" + name, bytes)}, page_), nullptr);
        const bool sameLocally = page_->GetSessionFrame()->GetSessionDetails()->m_bSame;
        EXPECT_EQ(sameLocally, bytes == local);
        frame_->FileLoads().LoadFileToFrame(2, wxString::FromUTF8(Url(name)), "ACC", 0);
        ASSERT_TRUE(WaitForCompare(page_));
        const vdSessionDetails* d = page_->GetSessionFrame()->GetSessionDetails();
        ASSERT_TRUE(fs::exists(d->m_stFTPData[1]._sLocalFTPDir)) << "compared through a local copy";
        EXPECT_EQ(d->m_bSame, sameLocally);
        EXPECT_EQ(Held(page_->GetSessionFrame(), 2, 1), bytes == local ? "two" : "TWO");
        DestroyFrame();
    }
}

// A session saved with a server's file whose name the server lists in bytes that are not UTF-8, reopened in a new
// process: before anything was listed there, the file is fetched in the server's bytes, not in the UTF-8 of the
// name read, and compares with a local copy of it as the same file.
TEST_P(RemoteTextSave, ASavedSessionOfANonUtf8NameFetchesItInANewProcess)
{
    // Written again by the new process's own run of the test, whose bridge reaches its own server so.
    OnServer("latin\xe9.txt", "one\ntwo\n");
    const std::string url = Url("latin\xc3\xa9.txt"); // the listing's reading of the name
    const char* const kStored = "VD_TEST_STORED_SESSION";
    std::optional<ScopedEnv> stored;
    if (!InTestsChildProcess()) {
        ASSERT_NE(OpenCompared({Write("local.txt", "one\ntwo\n"), Write("r.txt", "r\n")}, page_), nullptr);
        frame_->FileLoads().LoadFileToFrame(2, wxString::FromUTF8(url), "ACC", 0);
        ASSERT_TRUE(WaitForCompare(page_));
        ASSERT_TRUE(page_->GetSessionFrame()->GetSessionDetails()->m_bSame);
        const std::string settings = page_->GetSettings(false).utf8_string();
        ASSERT_NE(settings.find(url), std::string::npos) << settings;
        stored.emplace(kStored, Write("stored-session", settings));
        DestroyFrame();
    }
    // The child draws on this test's display.
    const ScopedEnv ownDisplay("VD_TEST_OWN_DISPLAY", std::nullopt);
    EXPECT_IN_CHILD_PROCESS({
        const char* path = std::getenv(kStored);
        ASSERT_NE(path, nullptr);
        StartFrame();
        ASSERT_TRUE(frame_->LoadSavedSession(wxString::FromUTF8(readBytes(path))));
        VeldaneXApp::StartStartupSession(frame_);
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(WaitForCompare(page));
        const vdSessionDetails* d = page->GetSessionFrame()->GetSessionDetails();
        // The address saved, in the reading of the name (its port is the first process's server's).
        EXPECT_TRUE(wxString(d->GetFileName(2)).EndsWith(wxString::FromUTF8("/latin\xc3\xa9.txt")))
            << d->GetFileName(2);
        EXPECT_EQ(Held(page->GetSessionFrame(), 2, 1), "two") << "the server's file was read";
        EXPECT_TRUE(d->m_bSame);
    });
}

TEST_P(RemoteTextSave, ARefusedUploadKeepsTheMergeAndSaysWhy)
{
    CTextModes* tm = MergedRemotePair("a\nb\nc\n", "a\nB\nc\n");
    ASSERT_NE(tm, nullptr);
    // The folder takes no new file: the upload's temporary name cannot be made.
    remote_->ForbidWrites();
    RecordingPrompt error(wxID_OK);
    {
        ModalAnswers ok(wxID_OK);
        Command(ID_FILE_SAVE_CHANGES);
    }
    remote_->ForbidWrites(false);
    EXPECT_GE(error.asked, 1) << "the failure is told";
    EXPECT_NE(error.message.find(wxString::FromUTF8(Url("right.txt")).ToStdWstring()), std::wstring::npos)
        << error.message;
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the merge is kept, unsaved";
    EXPECT_EQ(ServerFile("right.txt"), "a\nB\nc\n") << "the server's file is untouched";
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.txt", "right.txt"}));
}

TEST_P(RemoteTextSave, AFileGoneFromTheServerFailsTheCompareInsteadOfShowingTheOldCopy)
{
    OnServer("left.txt", "x\n");
    OnServer("right.txt", "y\n");
    CTextModes* tm = OpenRemotePair("left.txt", "right.txt");
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* s = page_->GetSessionFrame();
    const std::wstring oldCopy = s->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;
    ASSERT_TRUE(fs::exists(oldCopy));
    fs::remove(remote_->Path() / "right.txt");
    tm->Saving().OnRefreshTMS(); // the refresh reads the files anew
    ASSERT_TRUE(PumpUntil([&] { return !page_->IsInProgress() && !page_->IsCompareRunning(false, false); }));
    EXPECT_FALSE(fs::exists(oldCopy)) << "the stale copy is gone";
    EXPECT_TRUE(s->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir.empty());
    EXPECT_NE(s->m_sCompareError.find(L"could not be downloaded"), std::wstring::npos) << s->m_sCompareError;
}

TEST_P(RemoteTextSave, ClosingSendsTheMergedFileAndAFailedUploadKeepsTheSessionOpen)
{
    CTextModes* tm = MergedRemotePair("p\nq\n", "p\nQ\n");
    ASSERT_NE(tm, nullptr);
    {
        // The question before the close is answered Yes, but the server takes no new file.
        remote_->ForbidWrites();
        RecordingPrompt prompt(std::deque<int>{wxID_YES}, wxID_OK);
        EXPECT_EQ(tm->Saving().TryToSaveFiles(false, false, true, 0, false), 0) << "the close is stopped";
        remote_->ForbidWrites(false);
        EXPECT_EQ(prompt.asked, 2) << "asked, then told of the failure";
        EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the merge is kept";
        EXPECT_EQ(ServerFile("right.txt"), "p\nQ\n");
    }
    RecordingPrompt yes(wxID_YES);
    EXPECT_EQ(tm->Saving().TryToSaveFiles(false, false, true, 0, false), 1) << "the close may go on";
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(ServerFile("right.txt"), "p\nq\n") << "the merged file went to the server";
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.txt", "right.txt"}));
}

TEST_P(RemoteTextSave, ClosingSendsEachServersFileInPaneOrderAndStopsAtTheFirstFailedUpload)
{
    OnServer("left.txt", "a\nb\nc\nd\ne\n");
    OnServer("right.txt", "a\nB\nc\nD\ne\n");
    CTextModes* tm = OpenRemotePair("left.txt", "right.txt");
    ASSERT_NE(tm, nullptr);
    // Both panes changed: "b" merged into the right file, then "D" into the left one.
    MergeFirst(*tm, 1, true);
    MergeFirst(*tm, 1, false);
    ASSERT_EQ(tm->MergeUndo().GetLRUndo(1), 1);
    ASSERT_EQ(tm->MergeUndo().GetRLUndo(1), 1);
    EXPECT_EQ(tm->Saving().NeedToSaveFTPMergedFiles(), 1 | 2);
    const std::wstring left = wxString::FromUTF8(Url("left.txt")).ToStdWstring();
    const std::wstring right = wxString::FromUTF8(Url("right.txt")).ToStdWstring();
    {
        // Pane 1's upload fails: pane 2 is not asked, and nothing of either is lost.
        remote_->ForbidWrites();
        RecordingPrompt prompt(std::deque<int>{wxID_YES}, wxID_OK);
        EXPECT_FALSE(page_->TryToSaveFiles(false)) << "the close is stopped";
        remote_->ForbidWrites(false);
        ASSERT_EQ(prompt.asked, 2) << "pane 1 asked, then the failure told";
        EXPECT_NE(prompt.messages[0].find(left), std::wstring::npos) << prompt.messages[0];
        EXPECT_NE(prompt.messages[1].find(left), std::wstring::npos) << prompt.messages[1];
        EXPECT_EQ(tm->Saving().NeedToSaveFTPMergedFiles(), 1 | 2) << "both merges kept";
        EXPECT_EQ(ServerFile("left.txt"), "a\nb\nc\nd\ne\n");
        EXPECT_EQ(ServerFile("right.txt"), "a\nB\nc\nD\ne\n");
    }
    // No for pane 1 drops its merge and goes on to pane 2, which is sent.
    RecordingPrompt prompt(std::deque<int>{wxID_NO}, wxID_YES);
    EXPECT_TRUE(page_->TryToSaveFiles(false)) << "the close may go on";
    ASSERT_EQ(prompt.asked, 2) << "one question per server's file, nothing more: " << prompt.message;
    EXPECT_NE(prompt.messages[0].find(left), std::wstring::npos) << prompt.messages[0];
    EXPECT_NE(prompt.messages[1].find(right), std::wstring::npos) << prompt.messages[1];
    EXPECT_EQ(ServerFile("left.txt"), "a\nb\nc\nd\ne\n") << "the declined file stays as it was";
    EXPECT_EQ(ServerFile("right.txt"), "a\nb\nc\nD\ne\n") << "the merged file went to the server";
    EXPECT_EQ(tm->Saving().NeedToSaveFTPMergedFiles(), 0);
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.txt", "right.txt"}));
}

// The program's exit asks every session before any goes: a server's file answered No keeps its merge when a later
// session's Cancel keeps the program open, and is asked about once, not again with the local files.
TEST_P(RemoteTextSave, ACancelledExitKeepsTheServersFileAnsweredNoBeforeIt)
{
    CTextModes* remote = MergedRemotePair("p\nq\n", "p\nQ\n");
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(WaitForCompare(page_));
    vdSessionPage* localPage = nullptr;
    const std::string localRight = Write("exit-r.txt", "1\nX\n");
    CTextModes* local = OpenCompared({Write("exit-l.txt", "1\n2\n"), localRight}, localPage);
    ASSERT_NE(local, nullptr);
    MergeFirst(*local, 1, true);
    ASSERT_TRUE(WaitForCompare(localPage));
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    ASSERT_EQ(pages, 2u);
    {
        RecordingPrompt prompt(std::deque<int>{wxID_NO}, wxID_CANCEL);
        frame_->Close(false);
        Pump();
        ASSERT_EQ(prompt.asked, 2) << "one question per changed file: " << prompt.message;
        EXPECT_NE(prompt.messages[0].find(wxString::FromUTF8(Url("right.txt")).ToStdWstring()), std::wstring::npos)
            << prompt.messages[0];
        EXPECT_NE(prompt.messages[1].find(wxString::FromUTF8(localRight).ToStdWstring()), std::wstring::npos)
            << "the Cancel comes from the later session: " << prompt.messages[1];
    }
    ASSERT_EQ(VeldaneXFrame::Existing(), frame_) << "the program goes on";
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    EXPECT_EQ(remote->MergeUndo().GetLRUndo(1), 1) << "the server's file answered No keeps its merge";
    EXPECT_EQ(remote->Saving().NeedToSaveFTPMergedFiles(), 2);
    EXPECT_EQ(local->MergeUndo().GetLRUndo(1), 1);
    EXPECT_EQ(ServerFile("right.txt"), "p\nQ\n");

    // Its merge still counts: closing its session asks about it again.
    frame_->GetNotebook()->SetSelection(0);
    {
        RecordingPrompt again(wxID_CANCEL);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        Pump();
        EXPECT_EQ(again.asked, 1);
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    }

    // An exit answered No everywhere goes, and sends nothing.
    RecordingPrompt no(wxID_NO);
    frame_->Close(false);
    EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    frame_ = nullptr;
    EXPECT_EQ(no.asked, 2);
    EXPECT_EQ(ServerFile("right.txt"), "p\nQ\n") << "a file answered No is not sent";
}

// Closing one session of a local file and a server's: a No on the server's file drops nothing until the local
// file is answered too, so that a Cancel there keeps the session with both merges.
TEST_P(RemoteTextSave, ACancelOnTheLocalFileKeepsTheServersFileAnsweredNoBeforeIt)
{
    OnServer("right.txt", "a\nB\nc\nD\ne\n");
    CTextModes* tm = OpenCompared({Write("mixed-l.txt", "a\nb\nc\nd\ne\n"), Write("mixed-r.txt", "r\n")}, page_);
    ASSERT_NE(tm, nullptr);
    frame_->FileLoads().LoadFileToFrame(2, wxString::FromUTF8(Url("right.txt")), "ACC", 0);
    ASSERT_TRUE(WaitForCompare(page_));
    // "b" merged into the server's file, then "D" into the local one.
    MergeFirst(*tm, 1, true);
    MergeFirst(*tm, 1, false);
    ASSERT_EQ(tm->MergeUndo().GetLRUndo(1), 1);
    ASSERT_EQ(tm->MergeUndo().GetRLUndo(1), 1);
    ASSERT_EQ(tm->Saving().NeedToSaveFTPMergedFiles(), 2) << "only the right file is a server's";
    const std::wstring right = wxString::FromUTF8(Url("right.txt")).ToStdWstring();
    {
        RecordingPrompt prompt(std::deque<int>{wxID_NO}, wxID_CANCEL);
        EXPECT_FALSE(page_->TryToSaveFiles(false)) << "the close is stopped";
        ASSERT_EQ(prompt.asked, 2) << prompt.message;
        EXPECT_NE(prompt.messages[0].find(right), std::wstring::npos)
            << "the server's file first: " << prompt.messages[0];
    }
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the server's file answered No keeps its merge";
    EXPECT_EQ(tm->Saving().NeedToSaveFTPMergedFiles(), 2);
    EXPECT_EQ(tm->MergeUndo().GetRLUndo(1), 1);

    // Answered No everywhere, both merges go, each file asked about once.
    RecordingPrompt no(wxID_NO);
    EXPECT_TRUE(page_->TryToSaveFiles(false));
    EXPECT_EQ(no.asked, 2) << no.message;
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 0);
    EXPECT_EQ(tm->MergeUndo().GetRLUndo(1), 0);
    EXPECT_EQ(tm->Saving().NeedToSaveFTPMergedFiles(), 0);
    EXPECT_EQ(ServerFile("right.txt"), "a\nB\nc\nD\ne\n") << "a file answered No is not sent";
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteTextSave, LoopbackServerCases(), ServerCaseName);

} // namespace
} // namespace vdtest
