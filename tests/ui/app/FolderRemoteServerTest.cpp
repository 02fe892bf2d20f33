// Folder sessions with a folder on a real FTP or SFTP server as one side: compared through a download of the
// folder, or from its listing alone; a copy into the remote side reaches the server, a delete on it removes the
// server's file; a side whose server is gone fails the compare and says so, with no empty side shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FolderRemoteServerFixture.h"

namespace vdtest {
namespace {

const std::vector<std::pair<std::string, std::string>> kLocal = {
    {"same.txt", "12345"}, {"changed.txt", "one"}, {"only-left.txt", "L"}, {"sub/deep.txt", "d"}};
const std::vector<std::pair<std::string, std::string>> kRemote = {
    {"same.txt", "12345"}, {"changed.txt", "three!"}, {"only-right.txt", "R"}, {"sub/deep.txt", "d"}};

TEST_P(FolderRemoteServer, ADownloadedSideComparesAndCopiesAndDeletesReachTheServer)
{
    OnServer(kRemote);
    vdMDIChildFrame* f = CompareWithRemote(Tree("a", kLocal), kFMSFull);
    ASSERT_NE(f, nullptr);
    const vdSessionDetails& d = *f->GetSessionDetails();
    ASSERT_TRUE(d.GetDirModes()->IsRemoteSide(2));
    const fs::path local = d.m_stFTPData[1]._sLocalFTPDir;
    EXPECT_EQ(Bytes(local / "sub" / "deep.txt"), "d") << "compared through a download of the whole tree";
    // Others on this machine may not look into what the server gave: the side's own folder is the user's alone,
    // the tree's top gives others nothing either.
    const fs::path top = local.has_filename() ? local : local.parent_path();
    EXPECT_EQ(fs::status(top.parent_path()).permissions(), fs::perms::owner_all) << top.parent_path();
    EXPECT_EQ(fs::status(top).permissions() & fs::perms::others_all, fs::perms::none) << top;
    EXPECT_EQ(d.m_stFTPData[1]._sAccountIDFTP, L"ACC");
    for (const auto& [name, left, right] : {std::tuple{"same.txt", true, true}, std::tuple{"changed.txt", true, true},
                                            std::tuple{"only-left.txt", true, false},
                                            std::tuple{"only-right.txt", false, true}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Shows(*f, 1, name), left);
        EXPECT_EQ(Shows(*f, 2, name), right);
    }
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "same.txt")), tree->GetItemTextColorIndex(Row(tree, "changed.txt")))
        << "equal bytes and different bytes look different";
    TakeScreenshot(std::string("folder-remote-") + GetParam().name);
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    Pump();
    TakeScreenshot(std::string("folder-remote-light-") + GetParam().name);

    Select(*f, {"only-left.txt"});
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
    }
    EXPECT_EQ(ServerFile("only-left.txt"), "L") << OutputText();
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load() && Shows(*f, 2, "only-left.txt"); }));

    Select(*f, {"only-right.txt"}, 2);
    {
        ModalScript yes([](wxDialog* dialog) { dialog->EndModal(kDeletePromptYes); });
        ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        EXPECT_EQ(yes.shown, 1);
    }
    EXPECT_EQ(ServerFile("only-right.txt"), "(none)") << OutputText();
    EXPECT_EQ(ServerFile("same.txt"), "12345") << "nothing else on the server is touched";

    // The session's local copy goes with it.
    DestroyFrame();
    EXPECT_FALSE(fs::exists(local));
}

// A run the user cancels at a read-only file still sends what it copied before: the rows it marked merged are on
// the server, and the file it was asked about keeps the server's bytes.
TEST_P(FolderRemoteServer, ACopyBeforeACancelledQuestionStillReachesTheServer)
{
    OnServer(kRemote);
    std::vector<std::pair<std::string, std::string>> local = kLocal;
    local.push_back({"a-new.txt", "N"});
    vdMDIChildFrame* f = CompareWithRemote(Tree("a", local), kFMSFull);
    ASSERT_NE(f, nullptr);
    const fs::path mirror = f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;
    fs::permissions(mirror / "changed.txt", fs::perms::owner_read | fs::perms::group_read);
    Select(*f, {"a-new.txt", "changed.txt"});
    {
        RecordingPrompt answers({wxID_YES, wxID_CANCEL}, wxID_OK);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        ASSERT_GE(answers.messages.size(), 2u);
        EXPECT_NE(answers.messages[1].find(L"Overwrite the file:"), std::wstring::npos) << answers.messages[1];
    }
    ASSERT_TRUE(PumpUntil([&] { return ServerFile("a-new.txt") == "N"; })) << OutputText();
    EXPECT_EQ(ServerFile("changed.txt"), "three!");
}

// An upload the server refuses (a file took the place of the folder it goes into, after the compare) is told
// where the user copied, naming the file, not only in the output, from a downloaded side and a listed one; the
// server keeps what it had, and a file it did take in the same run is not told as refused.
TEST_P(FolderRemoteServer, AnUploadTheServerRefusesIsToldWhereTheUserCopied)
{
    std::vector<std::pair<std::string, std::string>> local = kLocal;
    local.back().second = "local deep";
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "downloaded");
        vd::GetAppServices()->m_bAvoidDownload = listed;
        fs::remove_all(folder_);
        OnServer(kRemote);
        vdMDIChildFrame* f = CompareWithRemote(Tree(listed ? "al" : "ad", local), listed ? kFMSBasic : kFMSFull);
        ASSERT_NE(f, nullptr);
        fs::remove_all(folder_ / "sub");
        remote_->Write("sub", "a file");
        Select(*f, {"deep.txt", "changed.txt"});
        std::vector<std::wstring> told;
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
            ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); }));
            told = yes.messages;
        }
        const auto refusal = std::find_if(told.begin(), told.end(), [](const std::wstring& m) {
            return m.find(L"Unable to copy file") != std::wstring::npos;
        });
        ASSERT_NE(refusal, told.end()) << "the refused upload was not told; output: " << OutputText();
        EXPECT_NE(refusal->find(L"sub/deep.txt"), std::wstring::npos) << *refusal;
        EXPECT_EQ(refusal->find(L"changed.txt"), std::wstring::npos) << "a file the server took is told refused";
        EXPECT_EQ(ServerFile("sub"), "a file");
        EXPECT_EQ(ServerFile("changed.txt"), "one");
        DestroyFrame();
    }
}

TEST_P(FolderRemoteServer, AListedSideComparesBySizeAndDateAndACopyIsSentFromIt)
{
    vd::GetAppServices()->m_bAvoidDownload = true;
    OnServer(kRemote);
    vdMDIChildFrame* f = CompareWithRemote(Tree("a", kLocal), kFMSBasic);
    ASSERT_NE(f, nullptr);
    const vdSessionDetails& d = *f->GetSessionDetails();
    const fs::path local = d.m_stFTPData[1]._sLocalFTPDir;
    ASSERT_TRUE(fs::is_directory(local));
    EXPECT_TRUE(fs::is_empty(local)) << "a listed side downloads nothing";
    EXPECT_TRUE(Shows(*f, 2, "only-right.txt"));
    EXPECT_FALSE(Shows(*f, 2, "only-left.txt"));
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "same.txt")), tree->GetItemTextColorIndex(Row(tree, "changed.txt")))
        << "the listing's sizes and times tell the files apart";

    Select(*f, {"changed.txt"});
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
    }
    EXPECT_EQ(ServerFile("changed.txt"), "one") << OutputText();
}

TEST_P(FolderRemoteServer, AContentCompareDownloadsTheSideEvenWhenListingsAreTheSetting)
{
    // Same size and time, other bytes: only the files' contents tell these apart.
    vd::GetAppServices()->m_bAvoidDownload = true;
    const std::vector<std::pair<std::string, std::string>> local = {{"same.txt", "12345"}, {"twin.txt", "abc"}};
    OnServer({{"same.txt", "12345"}, {"twin.txt", "abd"}});
    for (const int method : {kFMSFull, kFMSSmart}) {
        SCOPED_TRACE(method);
        vdMDIChildFrame* f = CompareWithRemote(Tree("a" + std::to_string(method), local), method);
        ASSERT_NE(f, nullptr);
        const fs::path mirror = f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;
        EXPECT_EQ(ServerFile("twin.txt"), "abd");
        EXPECT_TRUE(fs::exists(mirror / "twin.txt")) << "the files are read from a download of the folder";
        EXPECT_NE(OutputText().find("  Identical: 1  1\n  Content Different: 1  1\n"), std::string::npos)
            << OutputText();
        DestroyFrame();
    }
}

TEST_P(FolderRemoteServer, ASideThatCannotBeHadFailsTheCompareAndSaysWhy)
{
    OnServer(kRemote);
    vdMDIChildFrame* f = CompareWithRemote(Tree("a", kLocal), kFMSBasic);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Shows(*f, 2, "only-right.txt"));
    for (const bool listOnly : {false, true}) {
        SCOPED_TRACE(listOnly ? "listed" : "downloaded");
        vd::GetAppServices()->m_bAvoidDownload = listOnly;
        fs::remove_all(folder_);
        RecordingPrompt told(wxID_OK);
        const wxString url = wxString::FromUTF8(Url());
        f->View<vdFolderView>().PathBox(2)->SetWindowText(url, url, true);
        f->m_bComparisonCompleted = false;
        ASSERT_TRUE(f->View<vdFolderView>().CompareFolders(0));
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        ASSERT_TRUE(PumpUntil([&] { return told.asked > 0 && !dm->IsInProgress(); }));
        EXPECT_TRUE(dm->LastCompareFailed());
        EXPECT_NE(told.message.find(L"could not be listed"), std::string::npos) << told.message;
        Pump();
        EXPECT_FALSE(Shows(*f, 2, "only-right.txt")) << "nothing of the earlier listing stands in";
        EXPECT_FALSE(Shows(*f, 1, "only-left.txt")) << "no rows against an empty side";
    }
    // The server itself gone: the same.
    const std::wstring url = wxString::FromUTF8(Url()).ToStdWstring();
    remote_->StopServer();
    RecordingPrompt told(wxID_OK);
    f->m_bComparisonCompleted = false;
    ASSERT_TRUE(f->View<vdFolderView>().CompareFolders(0));
    ASSERT_TRUE(PumpUntil([&] { return told.asked > 0 && !f->GetSessionDetails()->GetDirModes()->IsInProgress(); }));
    EXPECT_NE(told.message.find(url), std::string::npos) << told.message;
}

// Every file below a folder by its path there, with its bytes.
std::map<std::string, std::string> TreeBytes(const fs::path& top)
{
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        if (entry.is_regular_file())
            out[fs::relative(entry.path(), top).string()] = Bytes(entry.path());
    return out;
}

// A synchronisation with the server's folder as one side, either way: the side it updates is left with the
// source's files, byte for byte, and nothing else.
TEST_P(FolderRemoteServer, ASyncEitherWayLeavesTheSourcesBytesOnTheOtherSide)
{
    static const char kBinary[] = "\x00\xff\r\n\x1a\x80 line\n";
    const std::string binary(kBinary, sizeof kBinary - 1);
    for (const bool toServer : {true, false}) {
        SCOPED_TRACE(toServer ? "to the server" : "from the server");
        fs::remove_all(folder_);
        OnServer({{"changed.txt", "server " + binary}, {"only-server.bin", binary}, {"sub/deep.txt", "d"}});
        const std::string a = Tree(toServer ? "to" : "from", {{"changed.txt", "local " + binary + binary},
                                                            {"only-local.bin", binary + "L"},
                                                            {"sub/deep.txt", "d"},
                                                            {"sub/new/more.txt", "m\r\n"}});
        SameTimes(a, kWhen);
        // The source's copy of the changed file is the newer one.
        SameTimes(toServer ? fs::path(a) / "changed.txt" : folder_ / "changed.txt", kWhen + 3600);
        vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
        ASSERT_NE(f, nullptr);
        f->GetSessionDetails()->SetFMSCompareMethod(kFMSFull);
        ASSERT_TRUE(CompareAgain(*f));
        const auto source = TreeBytes(toServer ? fs::path(a) : folder_);
        vdFolderView& view = f->View<vdFolderView>();
        SetChecked(view.SyncFolderCheck(), true);
        const int rules = view.SyncRulesCombo()->FindString(toServer ? "Update Left To Right" : "Update Right To Left");
        ASSERT_NE(rules, wxNOT_FOUND);
        Pick(view.SyncRulesCombo(), rules);
        ASSERT_TRUE(view.SyncStartButton()->IsEnabled());
        {
            RecordingPrompt yes(wxID_YES);
            ClickButton(view.SyncStartButton(), view.SyncStartButton()->GetId());
            ASSERT_TRUE(PumpUntil([&] { return !view.FolderOpRunning() && f->m_bComparisonCompleted.load(); }));
        }
        EXPECT_EQ(TreeBytes(toServer ? folder_ : fs::path(a)), source) << OutputText();
        DestroyFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, FolderRemoteServer, testing::ValuesIn(kFolderServers), FolderServerName);

} // namespace
} // namespace vdtest
