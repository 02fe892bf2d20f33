// A generated pair of trees (names with blanks and accents, deep paths, empty files and folders, files of a few
// MB, sizes, times and bytes that differ) compared locally and with the second tree on a real FTP or FTPS
// server: the same rows, the same verdicts and the same report either way, listed or downloaded; folders copied
// to and from the server arrive byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <random>
#include <regex>

#include "FolderSessionPageFixture.h"
#include "LoopbackBridge.h"
#include "commands/CommandIds.h"
#include "folders/DirModes.h"
#include "folders/FolderSettings.h"
#include "foundation/services/AppServices.h"
#include "net/NetManager.h"
#include "session/SessionDetails.h"
#include "support/RecordingPrompt.h"
#include "support/RunProgram.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;

// The pair below `top`: `left` and `right`, the same seeded tree with the differences each verdict needs, every
// file at `when` unless its time is what differs. Names carry blanks, accents and deep
// paths; there are empty files and folders and files of a few MB.
void MakePair(const fs::path& top, std::time_t when)
{
    std::mt19937 random(96);
    const auto noise = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() & 0xff);
        return bytes;
    };
    const auto put = [&](const char* side, const std::string& path, const std::string& bytes, std::time_t at) {
        const fs::path p = top / side / path;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        const timespec times[2] = {{at, 0}, {at, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), times, 0);
    };
    const auto both = [&](const std::string& path, const std::string& left, const std::string& right,
                          std::time_t rightAt) {
        put("left", path, left, when);
        put("right", path, right, rightAt);
    };
    for (const std::string folder : {"plain", "with space", "\u00fcn\u00efc\u00f8d\u00e9 \u00f1",
                                     "deep/a/b/c/d/e/f/g"}) {
        for (int i = 0; i < 2; ++i) {
            const std::string base = folder + "/", n = std::to_string(i);
            const std::string text = noise(40 + random() % 200);
            both(base + "same " + n + ".txt", text, text, when);
            std::string twin = text;
            twin[random() % twin.size()] ^= 0x20;
            both(base + "bytes-" + n + ".dat", text, twin, when); // same size and time
            both(base + "size-" + n + ".txt", text, text + "+", when);
            both(base + "hour-" + n + ".txt", text, text, when + 3600);
            put("left", base + "only left \u00e9 " + n, text, when);
            put("right", base + "only right \u00df " + n, text, when);
            both(base + "empty-" + n, "", "", when);
        }
    }
    const std::string big = noise(3 << 20);
    both("big/same.bin", big, big, when);
    std::string bigTwin = big;
    bigTwin[big.size() / 2 + 7] ^= 1;
    both("big/one byte.bin", big, bigTwin, when);
    both("big/longer.bin", big, big + "x", when);
    for (const char* side : {"left", "right"}) {
        fs::create_directories(top / side / "empty folder");
        fs::create_directories(top / side / "nested empty/inner");
    }
    put("left", "only-left folder/x/in.txt", "in", when);
    fs::create_directories(top / "right" / "only-right empty");
}

// Every row of a pane, depth first: its indented name, then its colour, size and time texts. A folder's time is
// left out: the server's copy of a folder, or its download, is made at a time of its own.
std::string PaneRows(CVDTreeCtrlEx* tree)
{
    std::ostringstream out;
    for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item)) {
        int depth = 0;
        for (wxTreeItemId up = tree->GetItemParent(item); up.IsOk() && up != tree->GetRootItem();
             up = tree->GetItemParent(up))
            ++depth;
        const std::string size = tree->GetItemText(item, 1).utf8_string();
        const bool folder = size.empty() || size == "none";
        out << std::string(depth * 2, ' ') << tree->GetItemText(item).utf8_string() << " | "
            << tree->GetItemTextColorIndex(item) << " | " << size << " | "
            << (folder ? std::string() : tree->GetItemText(item, 2).utf8_string()) << "\n";
    }
    return out.str();
}

// A report or summary without what names the second folder, and with folder times left out as above.
std::string WithoutPlaces(const std::string& text)
{
    std::istringstream in(text);
    std::string out, line;
    static const std::regex folderTime(R"((\| none +\| )[^|]*\|)");
    while (std::getline(in, line))
        if (line.find("[ 2 ] ") == std::string::npos && line.find("Second folder name:") == std::string::npos)
            out += std::regex_replace(line, folderTime, "$1|") + "\n";
    return out;
}

// Every file below a folder with its bytes' digest, by relative path.
std::map<std::string, std::string> Digests(const fs::path& root)
{
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            out[fs::relative(entry.path(), root).string()] =
                RunProgram({}, {"sha256sum", entry.path().string()}).out.substr(0, 64);
    return out;
}

class FolderRemoteSweep : public FolderSessionPage, public testing::WithParamInterface<ServerCase> {
protected:
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        remote_ = std::make_unique<LoopbackRemoteFolder>(GetParam(), dir_.path() / "known_hosts", "right", false);
        ASSERT_TRUE(remote_->problem().empty()) << remote_->problem();
    }
    void TearDown() override
    {
        DestroyFrame();
        remote_.reset();
        if (vd::AppServices* app = vd::GetAppServices(); app)
            app->m_bAvoidDownload = false;
    }
    struct Seen {
        std::string rows1, rows2, summary, report;
    };
    // What the session shows now: both panes' rows, the summary its last compare wrote after `before` characters
    // of the output pane, and its report.
    Seen Shown(vdMDIChildFrame& f, std::size_t before)
    {
        Seen seen;
        seen.rows1 = PaneRows(f.View<vdFolderView>().FolderTree(1));
        seen.rows2 = PaneRows(f.View<vdFolderView>().FolderTree(2));
        seen.summary = OutputText().substr(before);
        seen.report = SaveThroughChooser(ID_FILE_SAVE_RESULT, "report", ".txt");
        return seen;
    }
    // The session's second pane compared again with the server's folder.
    Seen CompareWithServer(vdMDIChildFrame& f)
    {
        const std::size_t before = OutputText().size();
        const wxString url = wxString::FromUTF8(remote_->Url());
        f.View<vdFolderView>().PathBox(2)->SetWindowText(url, url, true);
        f.m_bComparisonCompleted = false;
        RecordingPrompt told(wxID_OK);
        EXPECT_TRUE(f.View<vdFolderView>().CompareFolders(0) && WaitShown(f));
        EXPECT_EQ(told.asked, 0) << wxString(told.message).utf8_string();
        return Shown(f, before);
    }
    std::unique_ptr<LoopbackRemoteFolder> remote_;
};

TEST_P(FolderRemoteSweep, TheServersTreeComparesAsTheSameTreeOnDiskAndCopiesArriveWhole)
{
    // Seconds past the minute, which FTP listings leave out.
    const std::time_t when = (std::time(nullptr) - 7200) / 60 * 60 + 27;
    const fs::path pair = dir_.path() / "pair";
    MakePair(pair, when);
    fs::copy(pair / "right", remote_->Path(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(pair / "right"))
        if (entry.is_regular_file()) {
            const fs::path there = remote_->Path() / fs::relative(entry.path(), pair / "right");
            fs::last_write_time(there, fs::last_write_time(entry.path()));
        }
    const std::string left = (pair / "left").string(), right = (pair / "right").string();
    // A listing's times stop at the minute, and a download carries them: what they say of each file is the same.
    const auto minutes = [](const std::string& rows) {
        return std::regex_replace(rows, std::regex(R"((:\d\d):\d\d( [ap]m))"), "$1$2");
    };
    // By size and date, the size differences alone are told; by content, the bytes' as well.
    for (const auto& [option, verdicts] : {std::pair{"-dmb", "  Content Different: 9  9\n"},
                                           std::pair{"-dmf", "  Content Different: 18  18\n"}}) {
        vdMDIChildFrame* f = Open({"-r", option, left, right});
        ASSERT_NE(f, nullptr);
        const Seen local = Shown(*f, 0);
        EXPECT_NE(local.summary.find(verdicts), std::string::npos) << local.summary;
        for (const bool listed : {false, true}) {
            SCOPED_TRACE(std::string(option) + (listed ? ", listed" : ", downloaded"));
            vd::GetAppServices()->m_bAvoidDownload = listed;
            const Seen far = CompareWithServer(*f);
            EXPECT_EQ(minutes(local.rows1), minutes(far.rows1));
            EXPECT_EQ(minutes(local.rows2), minutes(far.rows2));
            EXPECT_EQ(WithoutPlaces(local.summary), WithoutPlaces(far.summary));
            EXPECT_EQ(minutes(WithoutPlaces(local.report)), minutes(WithoutPlaces(far.report)));
        }
        DestroyFrame();
    }

    vd::GetAppServices()->m_bAvoidDownload = false;
    vdMDIChildFrame* f = Open({"-r", "-dmf", left, right});
    ASSERT_NE(f, nullptr);
    CompareWithServer(*f);
    // Folders copied to the server and from it: the same bytes on both ends.
    Select(*f, {"big", "only-left folder"});
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
    }
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load() && !f->View<vdFolderView>().FolderOpRunning(); }));
    EXPECT_EQ(Digests(pair / "left" / "big"), Digests(remote_->Path() / "big")) << OutputText();
    // A folder the server lacks goes up beside one it has.
    ASSERT_TRUE(fs::is_directory(remote_->Path() / "only-left folder")) << OutputText();
    EXPECT_EQ(Digests(pair / "left" / "only-left folder"), Digests(remote_->Path() / "only-left folder"));
    Select(*f, {"with space"}, 2);
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_SECOND_TO_FIRST));
    }
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load() && !f->View<vdFolderView>().FolderOpRunning(); }));
    auto fetched = Digests(pair / "left" / "with space");
    EXPECT_EQ(fetched.size(), 14u) << "the server's files beside the two the left side alone has";
    for (const auto& [name, digest] : Digests(remote_->Path() / "with space"))
        EXPECT_EQ(fetched[name], digest) << name;
}

INSTANTIATE_TEST_SUITE_P(Servers, FolderRemoteSweep,
                         testing::Values(ServerCase{"ftp", Kind::Ftp, korta::ProtocolTypeFTP},
                                         ServerCase{"ftps", Kind::Ftp, korta::ProtocolTypeFTPSControlData},
                                         ServerCase{"sftp", Kind::SftpPassword, korta::ProtocolTypeSFTP}),
                         [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

} // namespace
} // namespace vdtest
