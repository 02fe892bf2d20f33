// Folder sessions with a folder on a real FTP or SFTP server as one side: compared through a download of the
// folder, or from its listing alone; a copy into the remote side reaches the server, a delete on it removes the
// server's file; a side whose server is gone fails the compare and says so, with no empty side shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <wx/radiobut.h>

#include "FolderSessionPageFixture.h"
#include "LoopbackBridge.h"
#include "commands/CommandIds.h"
#include "folders/DirModes.h"
#include "folders/FolderSettings.h"
#include "folders/ui/FolderDeletePrompt.h"
#include "foundation/services/AppServices.h"
#include "net/NetManager.h"
#include "session/SessionDetails.h"
#include "support/ControlInput.h"
#include "support/ModalScript.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;

class FolderRemoteServer : public FolderSessionPage, public testing::WithParamInterface<ServerCase> {
protected:
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        remote_ = std::make_unique<LoopbackRemoteFolder>(GetParam(), dir_.path() / "known_hosts", "remote", false);
        ASSERT_TRUE(remote_->problem().empty()) << remote_->problem();
        folder_ = remote_->Path();
    }
    void TearDown() override
    {
        DestroyFrame();
        remote_.reset();
        if (vd::AppServices* app = vd::GetAppServices(); app)
            app->m_bAvoidDownload = false;
    }
    std::string Url() const { return remote_->Url(); }
    // The server's folder as a tree the test writes, all of it at one time, as the local side's.
    void OnServer(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [path, bytes] : files)
            remote_->Write(path, bytes);
        SameTimes(folder_, kWhen);
    }
    // A session of the local folder `a` beside a local placeholder, whose second pane then takes the remote
    // folder; null when the compare did not show rows.
    vdMDIChildFrame* CompareWithRemote(const std::string& a, int method)
    {
        SameTimes(a, kWhen);
        vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
        if (!f)
            return nullptr;
        f->GetSessionDetails()->SetFMSCompareMethod(method);
        return CompareAgain(*f) ? f : nullptr;
    }
    bool CompareAgain(vdMDIChildFrame& f)
    {
        const wxString url = wxString::FromUTF8(Url());
        f.View<vdFolderView>().PathBox(2)->SetWindowText(url, url, true);
        f.m_bComparisonCompleted = false;
        return f.View<vdFolderView>().CompareFolders(0) && WaitShown(f);
    }
    // A session of the local folder `a` compared one level deep by size and date, its second side the remote
    // folder's download; null when that compare did not show rows.
    vdMDIChildFrame* CompareTopWithDownload(const std::string& a)
    {
        vdMDIChildFrame* f = Open({a, Tree("placeholder", {{"p.txt", "p"}})});
        if (!f || f->GetSessionDetails()->GetRecursy(-1) != 0)
            return nullptr;
        f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
        return CompareAgain(*f) && f->GetSessionDetails()->GetDirModes()->IsRemoteSide(2) ? f : nullptr;
    }
    static bool Shows(vdMDIChildFrame& f, int pane, const std::string& name)
    {
        return Row(f.View<vdFolderView>().FolderTree(pane), name).IsOk();
    }
    std::string ServerFile(const std::string& path) const { return remote_->Read(path); }
    // The row of a pane whose text is exactly the given one (a byte that is not UTF-8 as a kept-byte character).
    static wxTreeItemId RowOfText(CVDTreeCtrlEx* tree, const wxString& text)
    {
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == text)
                return item;
        return {};
    }
    // "d\xE9.txt" as a row shows it beside a UTF-8 twin that reads alike.
    static wxString LatinTwinRow()
    {
        wxString row = "d";
        row += wxUniChar(0xDC00 + 0xE9);
        return row + ".txt";
    }
    // A session of a local folder holding the UTF-8 twin beside the server's two twins, two levels down.
    vdMDIChildFrame* CompareTwins(bool listed, const std::string& local)
    {
        vd::GetAppServices()->m_bAvoidDownload = listed;
        fs::remove_all(folder_);
        OnServer({{kLatinTwin, "latin"}, {kUtf8Twin, "utf-8"}});
        return CompareWithRemote(Tree(local, {{kUtf8Twin, "utf-8"}}), kFMSFull);
    }
    void DeleteLatinTwin(bool listed)
    {
        vdMDIChildFrame* f = CompareTwins(listed, listed ? "ld" : "dd");
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        const wxTreeItemId row = RowOfText(tree, LatinTwinRow());
        ASSERT_TRUE(row.IsOk());
        tree->SetFocus();
        tree->SelectItem(row);
        {
            ModalScript yes([](wxDialog* dialog) { dialog->EndModal(kDeletePromptYes); });
            ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        }
        EXPECT_EQ(ServerFile(kLatinTwin), "(none)") << OutputText();
        EXPECT_EQ(ServerFile(kUtf8Twin), "utf-8");
    }
    static constexpr const char* kLatinTwin = "x/y/d\xe9.txt";
    static constexpr const char* kUtf8Twin = "x/y/d\xc3\xa9.txt";

    // A time of a whole minute inside the last half year, which the servers' listings show to the minute.
    const std::time_t kWhen = (std::time(nullptr) - 3600) / 60 * 60;
    std::unique_ptr<LoopbackRemoteFolder> remote_;
    fs::path folder_;
};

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

TEST_P(FolderRemoteServer, ListedTimesToTheMinuteMatchTheLocalTimesOfThatMinute)
{
    vd::GetAppServices()->m_bAvoidDownload = true;
    const std::vector<std::pair<std::string, std::string>> files = {{"same.txt", "12345"}, {"later.txt", "abc"}};
    OnServer(files);
    // The local files carry seconds; an FTP listing gives the minute only. A file changed a minute later still
    // counts as different.
    const std::time_t when = kWhen + 27;
    SameTimes(folder_, when);
    SameTimes(folder_ / "later.txt", when + 60);
    const std::string a = Tree("a", files);
    SameTimes(a, when);
    vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
    ASSERT_NE(f, nullptr);
    f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
    ASSERT_TRUE(CompareAgain(*f));
    EXPECT_NE(OutputText().find("  Identical: 1  1\n  Different: 1  1\n"), std::string::npos) << OutputText();
}

// Over half a year old, at a time of day with seconds: the listings give the day and year alone.
std::time_t OverHalfAYearAgo()
{
    std::time_t when = std::time(nullptr) - 400 * 86400;
    std::tm day{};
    localtime_r(&when, &day);
    day.tm_hour = 15, day.tm_min = 27, day.tm_sec = 13;
    return std::mktime(&day);
}

// Listed or downloaded: a download's files carry the listed day's time and are compared by the day as well.
TEST_P(FolderRemoteServer, ListedDaysOfOldFilesMatchTheLocalTimesOfThatDay)
{
    // A file changed the next day differs.
    const std::time_t when = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {{"same.txt", "12345"}, {"next-day.txt", "abc"}};
    OnServer(files);
    SameTimes(folder_, when);
    for (const bool listOnly : {false, true}) {
        SCOPED_TRACE(listOnly ? "listed" : "downloaded");
        vd::GetAppServices()->m_bAvoidDownload = listOnly;
        const std::string a = Tree(listOnly ? "a-listed" : "a-downloaded", files);
        SameTimes(a, when);
        SameTimes(fs::path(a) / "next-day.txt", when + 86400);
        vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
        ASSERT_NE(f, nullptr);
        f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
        ASSERT_TRUE(CompareAgain(*f));
        const fs::path mirror = f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;
        EXPECT_EQ(fs::exists(mirror / "same.txt"), !listOnly);
        EXPECT_NE(OutputText().find("  Identical: 1  1\n  Different: 1  1\n"), std::string::npos) << OutputText();
        DestroyFrame();
    }
}

// Compared one level down, a downloaded side's sub-folder opened later still compares its files listed by the day
// by the day, as the top's: the same day matches, the next day differs.
TEST_P(FolderRemoteServer, ASubFolderOpenedLaterKeepsTheDownloadsDayOnlyTimes)
{
    const std::time_t when = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {
        {"top.txt", "12345"}, {"sub/same.txt", "12345"}, {"sub/next-day.txt", "abc"}};
    OnServer(files);
    SameTimes(folder_, when);
    const std::string a = Tree("a", files);
    SameTimes(a, when);
    SameTimes(fs::path(a) / "sub" / "next-day.txt", when + 86400);
    vdMDIChildFrame* f = CompareTopWithDownload(a);
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    ASSERT_TRUE(Row(tree, "sub").IsOk());
    ASSERT_FALSE(Row(tree, "same.txt").IsOk()) << "the sub-folder is not compared yet";
    tree->Expand(Row(tree, "sub"));
    ASSERT_TRUE(PumpUntil([&] {
        return !dm->IsInProgress() && !f->IsInProgress() && Row(tree, "same.txt").IsOk() &&
               Row(tree, "next-day.txt").IsOk();
    }));
    Pump();
    const int matching = tree->GetItemTextColorIndex(Row(tree, "top.txt"));
    EXPECT_EQ(tree->GetItemTextColorIndex(Row(tree, "same.txt")), matching) << "the same day matches";
    EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "next-day.txt")), matching) << "the next day differs";
}

// A refresh of a session with a downloaded side reads that side again from a download of its own: its files listed
// by the day still compare by the day, at the top and in a sub-folder opened before the refresh.
TEST_P(FolderRemoteServer, ARefreshKeepsTheDownloadsDayOnlyTimes)
{
    const std::time_t when = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {{"same.txt", "12345"},
                                                                    {"next-day.txt", "abc"},
                                                                    {"sub/deep-same.txt", "12345"},
                                                                    {"sub/deep-next-day.txt", "abc"}};
    OnServer(files);
    SameTimes(folder_, when);
    const std::string a = Tree("a", files);
    SameTimes(a, when);
    for (const char* later : {"next-day.txt", "sub/deep-next-day.txt"})
        SameTimes(fs::path(a) / later, when + 86400);
    vdMDIChildFrame* f = CompareTopWithDownload(a);
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    ASSERT_TRUE(Row(tree, "sub").IsOk());
    tree->Expand(Row(tree, "sub"));
    const std::vector<std::string> names = {"same.txt", "next-day.txt", "deep-same.txt", "deep-next-day.txt"};
    const auto shown = [&] {
        return !dm->IsInProgress() && !f->IsInProgress() &&
               std::all_of(names.begin(), names.end(), [&](const std::string& n) { return Row(tree, n).IsOk(); });
    };
    ASSERT_TRUE(PumpUntil(shown));
    Pump();
    const auto colours = [&] {
        std::map<std::string, int> out;
        for (const std::string& n : names)
            out[n] = tree->GetItemTextColorIndex(Row(tree, n));
        return out;
    };
    const std::map<std::string, int> before = colours();
    ASSERT_EQ(before.at("deep-same.txt"), before.at("same.txt")) << "the same day matches";
    ASSERT_NE(before.at("next-day.txt"), before.at("same.txt")) << "the next day differs";
    ASSERT_EQ(before.at("deep-next-day.txt"), before.at("next-day.txt"));
    const std::wstring firstDownload = f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;

    f->m_bComparisonCompleted = false;
    ASSERT_TRUE(RunCommand(*f, ID_VIEW_REFRESH));
    ASSERT_TRUE(WaitShown(*f));
    if (!Row(tree, "deep-same.txt").IsOk())
        tree->Expand(Row(tree, "sub"));
    ASSERT_TRUE(PumpUntil(shown));
    Pump();
    EXPECT_NE(f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir, firstDownload) << "downloaded again";
    EXPECT_EQ(colours(), before);
}

// A refresh after a server's file changed compares it by what the new listing gives: listed by the day before, to
// the minute now (and back), it is no longer taken by its day alone, nor then by its minute.
TEST_P(FolderRemoteServer, ARefreshComparesAChangedFileByItsNewListingsTime)
{
    // Yesterday at noon, to the minute in a listing; the local file an hour earlier that day.
    std::time_t now = std::time(nullptr) - 86400;
    std::tm noon{};
    localtime_r(&now, &noon);
    noon.tm_hour = 12, noon.tm_min = 0, noon.tm_sec = 0;
    const std::time_t yesterday = std::mktime(&noon);
    const std::time_t old = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {{"a.txt", "12345"}};
    struct Row {
        const char* name;
        std::time_t serverBefore, localBefore, serverAfter, localAfter;
        bool identicalAfter;
    };
    const Row rows[] = {
        {"day alone, then the minute", old, yesterday, yesterday, yesterday - 3600, false},
        {"the minute, then the day alone", yesterday, yesterday - 3600, old, old - 3600, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OnServer(files);
        SameTimes(folder_, row.serverBefore);
        const std::string a = Tree(std::string("a-") + row.name, files);
        SameTimes(a, row.localBefore);
        vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
        ASSERT_NE(f, nullptr);
        f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
        ASSERT_TRUE(CompareAgain(*f));
        ASSERT_NE(OutputText().find("  Different: 1  1\n"), std::string::npos) << OutputText();

        SameTimes(folder_, row.serverAfter);
        SameTimes(a, row.localAfter);
        const std::size_t told = OutputText().size(); // what the refresh tells comes after this
        f->m_bComparisonCompleted = false;
        ASSERT_TRUE(RunCommand(*f, ID_VIEW_REFRESH));
        ASSERT_TRUE(WaitShown(*f));
        EXPECT_NE(OutputText().find(row.identicalAfter ? "  Identical: 1  1\n" : "  Different: 1  1\n", told),
                  std::string::npos)
            << OutputText().substr(told);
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

// A name that is not UTF-8 two levels below the compared folder ("d\xE9.txt", read as "d\u00E9.txt") is the row
// of the server's own file: a copy onto it, a compare of its content and its deletion reach those bytes, from a
// downloaded side and from a listed one, and never a file of the UTF-8 name that reads alike.
TEST_P(FolderRemoteServer, ADeeperNameInOtherBytesIsCopiedComparedAndDeletedByThem)
{
    const std::string latin = "x/y/d\xe9.txt", utf8 = "x/y/d\xc3\xa9.txt";
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "downloaded");
        vd::GetAppServices()->m_bAvoidDownload = listed;
        fs::remove_all(folder_);
        OnServer({{latin, "server"}, {"x/y/same.txt", "s"}});
        const std::string a = Tree(listed ? "la" : "da", {{utf8, "server"}, {"x/y/same.txt", "s"}});
        vdMDIChildFrame* f = CompareWithRemote(a, kFMSFull);
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        ASSERT_TRUE(Row(tree, "d\xc3\xa9.txt").IsOk() && Row(tree, "same.txt").IsOk())
            << "both sides show the rows" << OutputText();
        EXPECT_EQ(tree->GetItemTextColorIndex(Row(tree, "d\xc3\xa9.txt")),
                  tree->GetItemTextColorIndex(Row(tree, "same.txt")))
            << "the server's file has the local file's bytes";

        std::ofstream(fs::path(a) / utf8, std::ios::binary) << "local!";
        ASSERT_TRUE(CompareAgain(*f));
        tree = f->View<vdFolderView>().FolderTree(2);
        ASSERT_TRUE(Row(tree, "d\xc3\xa9.txt").IsOk() && Row(tree, "same.txt").IsOk())
            << "both sides show the rows" << OutputText();
        EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "d\xc3\xa9.txt")),
                  tree->GetItemTextColorIndex(Row(tree, "same.txt")));
        Select(*f, {"d\xc3\xa9.txt"});
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        }
        EXPECT_EQ(ServerFile(latin), "local!") << OutputText();
        EXPECT_EQ(ServerFile(utf8), "(none)") << "a file of the name that reads alike was made";
        ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); }));

        Select(*f, {"d\xc3\xa9.txt"}, 2);
        {
            ModalScript yes([](wxDialog* dialog) { dialog->EndModal(kDeletePromptYes); });
            ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        }
        EXPECT_EQ(ServerFile(latin), "(none)") << OutputText();
        EXPECT_EQ(ServerFile("x/y/same.txt"), "s");
        DestroyFrame();
    }
}

// Twins two levels down, "d\xE9.txt" beside the UTF-8 "d\xC3\xA9.txt" that reads alike, are rows of their own: the
// ISO-8859-1 one is copied out by its own bytes, and its UTF-8 twin is left as it was on both sides.
TEST_P(FolderRemoteServer, ADeeperTwinIsCopiedOutByItsOwnBytes)
{
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "downloaded");
        const std::string a = (dir_.path() / (listed ? "lt" : "dt")).string();
        vdMDIChildFrame* f = CompareTwins(listed, listed ? "lt" : "dt");
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        const wxTreeItemId row = RowOfText(tree, LatinTwinRow());
        ASSERT_TRUE(row.IsOk());
        EXPECT_NE(tree->GetItemTextColorIndex(row), tree->GetItemTextColorIndex(Row(tree, "d\xc3\xa9.txt")))
            << "the twin only the server has looks like its UTF-8 twin";
        tree->SetFocus();
        tree->SelectItem(row);
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_SECOND_TO_FIRST));
        }
        EXPECT_EQ(Bytes(fs::path(a) / kLatinTwin), "latin") << OutputText();
        EXPECT_EQ(Bytes(fs::path(a) / kUtf8Twin), "utf-8");
        EXPECT_EQ(ServerFile(kUtf8Twin), "utf-8");
        DestroyFrame();
    }
}

// Deleting that twin's row on the server removes its own bytes, and its UTF-8 twin stays; a session per test, so
// each side kind meets the server as it was written.
TEST_P(FolderRemoteServer, ADeeperTwinIsDeletedByItsOwnBytesFromADownloadedSide) { DeleteLatinTwin(false); }

TEST_P(FolderRemoteServer, ADeeperTwinIsDeletedByItsOwnBytesFromAListedSide) { DeleteLatinTwin(true); }

INSTANTIATE_TEST_SUITE_P(Servers, FolderRemoteServer,
                         testing::Values(ServerCase{"ftp", Kind::Ftp, korta::ProtocolTypeFTP},
                                         ServerCase{"sftp", Kind::SftpPassword, korta::ProtocolTypeSFTP}),
                         [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

} // namespace
} // namespace vdtest
