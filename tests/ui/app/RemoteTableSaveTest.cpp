// Table sessions over CSV files on real FTP and SFTP servers: a server's table compares with a local one as its
// local copy would; a merged remote side saved by the save command or on the close question reaches the server,
// and nothing else is left beside it; an upload the server refuses is told, keeps the merge unsaved and the
// written local copy, and stops the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "LoopbackBridge.h"
#include "TableSessionFixture.h"
#include "net/NetManager.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "support/LoopbackServer.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;

class RemoteTableSave : public TableSessionFixture, public testing::WithParamInterface<ServerCase> {
protected:
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        remote_ = std::make_unique<LoopbackRemoteFolder>(GetParam(), dir_.path() / "known_hosts",
                                                         std::string("table-") + GetParam().name + "-" + test);
        ASSERT_TRUE(remote_->problem().empty()) << remote_->problem();
        remote_->Write("left.csv", kLeft);
        remote_->Write("right.csv", kRight);
    }
    void TearDown() override
    {
        DestroyFrame();
        remote_.reset();
    }
    std::string Url(const std::string& name) const { return remote_->Url(name); }
    std::string OnServer(const std::string& name) const { return remote_->Read(name); }
    std::vector<std::string> ServerFolder() const { return remote_->Names(); }
    // The remote pair compared (the right side by its escaped address), and row 2 ("pear" against "plum") merged into the right side; null when the
    // compare did not end or the merge did not happen.
    vdMDIChildFrame* MergedRemotePair(const std::string& rightAddress = "right.csv")
    {
        vdMDIChildFrame* f = TablesAt(Url("left.csv"), Url(rightAddress));
        if (!f || Cell(f, 2, 2, 1) != "plum")
            return nullptr;
        PickRow(f, 1, 2);
        Command(ID_MERGE_FIRST_TO_SECOND);
        return Cell(f, 2, 2, 1) == "pear" && Mode(f).m_nLR_Undo == 1 ? f : nullptr;
    }
    void ForbidWrites(bool bForbid = true) { remote_->ForbidWrites(bForbid); }
    // What a table compare found: same or not, the rows and cells it counted, and each side's rows as read.
    static std::string TableResult(vdMDIChildFrame* f)
    {
        const stTableDiffCounts c = Mode(f).m_TableWrapper.CountDifferences();
        std::string out = f->GetSessionDetails()->m_bSame ? "same" : "differ";
        for (const int n : {c.rowsInserted, c.rowsDeleted, c.rowsChanged, c.columnsInserted, c.columnsDeleted,
                            c.columnsChanged, static_cast<int>(c.cells)})
            out += " " + std::to_string(n);
        for (int side = 1; side <= 2; ++side)
            for (int row = 0; row < Rows(f, side); ++row)
                out += "\n" + std::to_string(side) + ": " + Cell(f, side, row, 0) + "," +
                       Cell(f, side, row, 1) + "," + Cell(f, side, row, 2);
        return out;
    }

    std::unique_ptr<LoopbackRemoteFolder> remote_;
};

// What the right side holds after row 2 of the left side was merged into it.
const char* const kMergedRight = "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,9\n";

TEST_P(RemoteTableSave, TheSaveCommandPutsTheMergedSideOnTheServer)
{
    vdMDIChildFrame* f = MergedRemotePair();
    ASSERT_NE(f, nullptr) << "the remote pair was not compared and merged";
    const vdSessionDetails* d = f->GetSessionDetails();
    const std::wstring copy = d->m_stFTPData[1]._sLocalFTPDir;
    EXPECT_EQ(Mode(f).GetFileName(2), copy) << "the table is read from its local copy";

    EXPECT_EQ(Save(), 1) << "the Save files dialog was shown";
    EXPECT_EQ(OnServer("right.csv"), kMergedRight) << "the server holds the merged side";
    EXPECT_EQ(OnServer("left.csv"), kLeft) << "the side without changes is not sent";
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.csv", "right.csv"})) << "nothing left beside them";
    EXPECT_EQ(Mode(f).m_nLR_Undo, 0) << "the merge is saved";
    EXPECT_EQ(d->GetFileName(2), wxString::FromUTF8(Url("right.csv")).ToStdWstring()) << "the side keeps its address";
    EXPECT_EQ(yes_.asked, 1) << "only the merge was asked about: " << yes_.message;
}

// The server has the right side's file only in ISO-8859-1 bytes, while its address escapes the UTF-8 of a name
// that reads alike: the fetch finds the file by its listing, and the save writes that file, not a new one.
TEST_P(RemoteTableSave, ASideFoundByItsListedBytesIsSavedIntoThatFile)
{
    remote_->Write("caf\xe9.csv", kRight);
    vdMDIChildFrame* f = MergedRemotePair("caf%C3%A9.csv");
    ASSERT_NE(f, nullptr) << "the remote pair was not compared and merged";
    EXPECT_EQ(Save(), 1) << "the Save files dialog was shown";
    EXPECT_EQ(OnServer("caf\xe9.csv"), kMergedRight) << "the file fetched holds the merged side";
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"caf\xe9.csv", "left.csv", "right.csv"}))
        << "no file in the address's bytes appeared";
}

// Saved as another file and then as the address opened again, the side is the file that address fetched: the save
// writes that file, not a new one in the address's own bytes.
TEST_P(RemoteTableSave, ASideSavedElsewhereAndBackIsSavedIntoTheFileFetched)
{
    remote_->Write("caf\xe9.csv", kRight);
    vdMDIChildFrame* f = MergedRemotePair("caf%C3%A9.csv");
    ASSERT_NE(f, nullptr) << "the remote pair was not compared and merged";
    vdSessionDetails& d = *f->GetSessionDetails();
    for (const std::string& name : {std::string("elsewhere.csv"), std::string("caf%C3%A9.csv")})
        vd::MoveRemoteFile(d, 2, wxString::FromUTF8(Url(name)).ToStdWstring(), std::wstring());
    EXPECT_EQ(Save(), 1) << "the Save files dialog was shown";
    EXPECT_EQ(OnServer("caf\xe9.csv"), kMergedRight) << "the file fetched holds the merged side";
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"caf\xe9.csv", "left.csv", "right.csv"}))
        << "a file in the address's bytes appeared";
}

TEST_P(RemoteTableSave, ARefusedUploadIsToldAndKeepsTheMergeAndTheLocalCopy)
{
    vdMDIChildFrame* f = MergedRemotePair();
    ASSERT_NE(f, nullptr);
    const std::string copy = wxString(f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir).ToStdString();
    // The folder takes no new file: the upload's temporary name cannot be made.
    ForbidWrites();
    RecordingPrompt told(wxID_OK);
    EXPECT_EQ(Save(), 1);
    ForbidWrites(false);
    ASSERT_EQ(told.asked, 1) << "the failure is told";
    EXPECT_NE(told.message.find(wxString::FromUTF8(Url("right.csv")).ToStdWstring()), std::wstring::npos)
        << told.message;
    EXPECT_EQ(Mode(f).m_nLR_Undo, 1) << "the merge stays unsaved";
    EXPECT_EQ(vdtest::Bytes(copy), kMergedRight) << "the written local copy is kept";
    EXPECT_EQ(OnServer("right.csv"), kRight) << "the server's file is untouched";
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.csv", "right.csv"}));
}

TEST_P(RemoteTableSave, TheCloseQuestionUploadsAndAFailedUploadStopsTheClose)
{
    vdMDIChildFrame* f = MergedRemotePair();
    ASSERT_NE(f, nullptr);
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    {
        ForbidWrites();
        RecordingPrompt prompt(std::deque<int>{wxID_YES}, wxID_OK);
        EXPECT_FALSE(page->TryToSaveTables(false)) << "the close is stopped";
        ForbidWrites(false);
        ASSERT_EQ(prompt.asked, 2) << "asked, then told of the failure";
        EXPECT_NE(prompt.messages[0].find(wxString::FromUTF8(Url("right.csv")).ToStdWstring()), std::wstring::npos)
            << "the question names the server's file: " << prompt.messages[0];
        EXPECT_EQ(Mode(f).m_nLR_Undo, 1) << "the merge is kept";
        EXPECT_EQ(OnServer("right.csv"), kRight);
    }
    RecordingPrompt yes(wxID_YES);
    EXPECT_TRUE(page->TryToSaveTables(false)) << "the close may go on";
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(OnServer("right.csv"), kMergedRight) << "the merged side went to the server";
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.csv", "right.csv"}));
}

TEST_P(RemoteTableSave, OnlyAServersSideWithItsOwnChangesWaitsForAnUpload)
{
    const std::string local = (dir_.path() / "left.csv").string();
    std::ofstream(local) << kLeft;
    vdMDIChildFrame* f = TablesAt(local, Url("right.csv"));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Cell(f, 2, 2, 1), "plum");
    // "plum" merged into the local side: nothing of the server's side is changed.
    PickRow(f, 2, 2);
    Command(ID_MERGE_SECOND_TO_FIRST);
    ASSERT_EQ(Mode(f).m_nRL_Undo, 1);
    EXPECT_EQ(Mode(f).NeedToSaveFTPMergedFiles(), 0);
    // Row 3 ("kiwi,7" against "kiwi,9") merged into the server's side.
    PickRow(f, 1, 3);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_EQ(Mode(f).m_nLR_Undo, 1);
    EXPECT_EQ(Mode(f).NeedToSaveFTPMergedFiles(), 2);
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    // The sides are asked in turn: No keeps the local side's file, Yes sends the server's side.
    RecordingPrompt prompt(std::deque<int>{wxID_NO, wxID_YES}, wxID_CANCEL);
    EXPECT_TRUE(page->TryToSaveTables(false));
    ASSERT_EQ(prompt.asked, 2) << prompt.message;
    EXPECT_NE(prompt.messages[0].find(L"left.csv"), std::wstring::npos) << prompt.messages[0];
    EXPECT_NE(prompt.messages[1].find(wxString::FromUTF8(Url("right.csv")).ToStdWstring()), std::wstring::npos)
        << prompt.messages[1];
    EXPECT_EQ(OnServer("right.csv"), "id,name,qty\n1,apple,3\n2,plum,5\n3,kiwi,7\n") << "the server's side was sent";
    EXPECT_EQ(Bytes(local), kLeft) << "the declined local side stays as it was";
    EXPECT_EQ(Mode(f).NeedToSaveFTPMergedFiles(), 0);
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{"left.csv", "right.csv"}));
}

// A remote table compares with a local one as its local copy would: the same bytes (line ends of two bytes,
// bytes that are not UTF-8, no line end at the close) are the same table, and a changed cell and a row more are
// the same differences.
TEST_P(RemoteTableSave, ARemoteTableComparesWithALocalTableAsItsLocalCopyWould)
{
    const std::string local = "id,name,qty\r\n1,caf\xe9,3\r\n2,pear,5\r\n3,kiwi,7";
    const std::pair<const char*, std::string> cases[] = {
        {"same.csv", local},
        {"other.csv", "id,name,qty\r\n1,caf\xe9,3\r\n2,plum,5\r\n3,kiwi,7\r\n4,fig,1"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        remote_->Write(name, bytes);
        const std::string mine = Write(std::string("local-") + name, local);
        vdMDIChildFrame* f = TablesAt(mine, Write(std::string("copy-") + name, bytes));
        ASSERT_NE(f, nullptr);
        const std::string locally = TableResult(f);
        EXPECT_EQ(locally.rfind("same", 0) == 0, bytes == local) << locally;
        DestroyFrame();

        f = TablesAt(mine, Url(name));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(fs::exists(f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir)) << "compared through a copy";
        EXPECT_EQ(TableResult(f), locally);
        DestroyFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteTableSave,
                         testing::Values(ServerCase{"ftp", Kind::Ftp, korta::ProtocolTypeFTP},
                                         ServerCase{"sftp", Kind::SftpPassword, korta::ProtocolTypeSFTP}),
                         [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

} // namespace
} // namespace vdtest
