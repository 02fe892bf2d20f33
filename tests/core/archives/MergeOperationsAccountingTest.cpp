// Pending archive changes: how a queued change is classified against the session's archives, how the items it
// concerns are measured, and the status bar following a repack pass.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "archives/ArchivePanes.h"
#include "archives/MergeOperationsAccounting.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
namespace ak = korta_util;

namespace {

// The path class of the panes is wxString, so every file system path in these tests goes through
// here, both for input and for expected values.
wxString AccountWide(const fs::path& p) { return wxString(p.string()); }

// Each row runs through the classifier twice on the same variables, because the queue keeps
// rewritten records and measures them again later. The second run must return the same result and
// change nothing.
TEST(MergeOperations, ChangesAreClassifiedByTheArchivesTheirPathsLieInAndClassifyTheSameAgain)
{
    // The third slot is empty and must match nothing: taken as a prefix it would match every path,
    // and the two rows that expect 0 would fail.
    const std::array<wxString, 3> archives = {"/w/a.zip", "/w/b.tar", ""};
    const struct {
        const char* from;
        const char* to;
        const char* name;
        const char* writing; // the archive being written
        // 1 when at least one side lies in a listed archive, 0 when neither does.
        int result;
        // Between two archives the kind depends on which one is being written: for a.zip to b.tar,
        // writing a.zip gives kMergeOpOutOfRewritten, while writing b.tar or none gives
        // kMergeOpBetweenArchives.
        int kind;
        // A side inside an archive is cut back to the archive's own path without a closing slash,
        // and the folder moves in front of the name: "/w/a.zip/dir/" with "f.txt" becomes
        // "/w/a.zip" with "dir/f.txt". A side outside keeps its path.
        const char* fromAfter;
        const char* toAfter;
        const char* member;
    } cases[] = {
        {"/w/a.zip/dir/", "", "f.txt", "", 1, kMergeOpDelete, "/w/a.zip", "", "dir/f.txt"},
        {"/w//a.zip//dir", "", "f.txt", "", 1, kMergeOpDelete, "/w/a.zip", "", "dir/f.txt"},
        {"/w/a.zip/", "", "sub", "/w/a.zip", 1, kMergeOpDelete, "/w/a.zip", "", "sub"},
        {"/w/a.zip/", "/out/", "x.txt", "", 1, kMergeOpFromArchive, "/w/a.zip", "/out/", "x.txt"},
        {"/src/", "/w/b.tar/in/", "n.txt", "", 1, kMergeOpIntoArchive, "/src/", "/w/b.tar", "in/n.txt"},
        {"/w/a.zip/d/", "/w/b.tar/d/", "m", "/w/b.tar", 1, kMergeOpBetweenArchives, "/w/a.zip", "/w/b.tar", "d/m"},
        {"/w/a.zip/d/", "/w/b.tar/d/", "m", "/w/a.zip", 1, kMergeOpOutOfRewritten, "/w/a.zip", "/w/b.tar", "d/m"},
        {"/w/a.zip/d/", "/w/b.tar/d/", "m", "", 1, kMergeOpBetweenArchives, "/w/a.zip", "/w/b.tar", "d/m"},
        // Paths in no archive: nothing changes but the slashes.
        {"/w/other/", "", "f", "", 0, 9, "/w/other/", "", "f"},
        {"/w/a.zip2/", "", "f", "", 0, 9, "/w/a.zip2/", "", "f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " : " + c.name);
        wxString from = c.from, to = c.to, name = c.name, shortName;
        // The start value shows whether the call wrote a kind: rows with result 0 expect it to be
        // 9 still.
        unsigned char kind = 9;
        EXPECT_EQ(vd_archive::ClassifyMergeOperation(archives, c.writing, from, to, name, shortName, kind), c.result);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(from, c.fromAfter);
        EXPECT_EQ(to, c.toAfter);
        EXPECT_EQ(name, c.member);
        // The short name starts empty and is filled with the name as queued, even where no archive
        // matches.
        EXPECT_EQ(shortName, wxString(c.name));
        // A second pass over the queue sees the record as it left the first.
        const wxString from1 = from, to1 = to, name1 = name;
        const unsigned char kind1 = kind;
        EXPECT_EQ(vd_archive::ClassifyMergeOperation(archives, c.writing, from, to, name, shortName, kind), c.result);
        EXPECT_EQ(from, from1);
        EXPECT_EQ(to, to1);
        EXPECT_EQ(name, name1);
        EXPECT_EQ(kind, kind1);
        // The name passed in may now be "dir/f.txt", yet the short name has to stay "f.txt".
        EXPECT_EQ(shortName, wxString(c.name));
    }
    // Both panes showing one archive: the member keeps its folder.
    const std::array<wxString, 3> twice = {"/w/a.zip", "/w/a.zip", ""};
    wxString from = "/w/a.zip/dir/", to, name = "f.txt", shortName;
    unsigned char kind = 9;
    ASSERT_EQ(vd_archive::ClassifyMergeOperation(twice, "", from, to, name, shortName, kind), 1);
    EXPECT_EQ(name, "dir/f.txt");
}

TEST(MergeOperations, AFolderIsMeasuredWithItsHiddenAndNestedFilesAndTellsOfAnEmptyOne)
{
    vdtest::TempDir dir;
    dir.write("m/a.txt", "abc");
    dir.write("m/.hidden", "hi");
    dir.write("m/sub/b.txt", "bbbbb");
    dir.write("m/sub/empty", "");
    dir.write("m/other/c.txt", "c");
    fs::create_symlink(dir / "m" / "sub", dir / "m" / "loop");
    const wxString m = AccountWide(dir / "m") + "/";
    bool zero = false;
    // 3 for a.txt, 2 for .hidden, 5 for sub/b.txt, 0 for sub/empty and 1 for other/c.txt make 11;
    // entering the link would count b.txt again and give 16.
    EXPECT_EQ(vd_archive::GetDirDetails(m, &zero, ""), 11u) << "the link to a folder is not entered";
    EXPECT_TRUE(zero);
    // Cleared by hand, so that the check below sees only what the filtered call does to the flag.
    zero = false;
    EXPECT_EQ(vd_archive::GetDirDetails(m, &zero, m + "other"), 1u);
    EXPECT_FALSE(zero) << "the empty file lies outside the filter";
    // The folder may come without its closing slash, the flag may be null, and the filter may name
    // a single file.
    EXPECT_EQ(vd_archive::GetDirDetails(AccountWide(dir / "m"), nullptr, m + "sub/b.txt"), 5u);
    // An empty path and a missing folder both measure 0.
    EXPECT_EQ(vd_archive::GetDirDetails("", &zero, ""), 0u);
    EXPECT_EQ(vd_archive::GetDirDetails(AccountWide(dir / "none"), &zero, ""), 0u);
}

class AccountingSession : public StubSession {
public:
    explicit AccountingSession(int id) : StubSession(1), id_(id) {}
    int GetSessionId() const override { return id_; }
    int id_;
};

// A zip on pane 1 and a tar.gz on pane 2, with the session on top so that its status bar can be read.
class ArchiveAccounting : public testing::Test {
protected:
    void SetUp() override
    {
        vd::InstallAppServices(&app);
        app.SetActiveSession(&session);
        // The record is cast by message type, so the type must be tested first. The text is
        // copied, as the message does not outlive the call.
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            if (m.type == vdxEVT_WM_STATUS_BAR_WRITE)
                texts.push_back(static_cast<STATUSINFO*>(m.record.GetObject())->text_);
        });
        dir.write("src/top.txt", "top\n");
        dir.write("src/docs/a.txt", "old a\n");
        dir.write("src/sub/dir/deep.txt", "deep bytes\n");
        zip = dir / "a.zip";
        tgz = dir / "b.tar.gz";
        // The tar is given its members by name because "." would store them as "./top.txt", which
        // the member names used below would not equal.
        ASSERT_EQ(std::system(("cd '" + (dir / "src").string() + "' && zip -qr '" + zip.string() + "' . && tar -czf '" +
                               tgz.string() + "' top.txt sub docs")
                                  .c_str()),
                  0);
        panes.SetPane(1, ak::VD_ARCHIVE_ZIP, AccountWide(zip));
        panes.SetPane(2, ak::VD_ARCHIVE_TARGZ, AccountWide(tgz));
        panes.SetSessionId(session.id_);
    }
    void TearDown() override
    {
        // The receiver captures this fixture and the services are one of its members, so both are
        // withdrawn before it is destroyed.
        vd::SetHeadlessReceiver(nullptr);
        vd::InstallAppServices(nullptr);
    }
    vd::AppServices app;
    AccountingSession session{7};
    std::vector<std::wstring> texts;
    vdtest::TempDir dir;
    fs::path zip, tgz;
    vdArchivePanes panes;
};

TEST_F(ArchiveAccounting, QueuedDeletionsAreClassifiedAndMeasuredByTheReaderOfTheirArchive)
{
    ASSERT_TRUE(panes.QueueArchiveDelete(1, AccountWide(zip) + "/docs", "a.txt"));
    ASSERT_TRUE(panes.QueueArchiveDelete(2, AccountWide(tgz) + "/sub/dir/", "deep.txt"));
    // Queued as shown, not yet in archive form.
    const std::vector<stMergeOperations> raw = panes.PendingChanges();
    ASSERT_EQ(raw.size(), 2u);
    // The folder was queued without a closing slash and the record has one.
    EXPECT_EQ(raw[0].sPathFrom, AccountWide(zip) + "/docs/");
    EXPECT_EQ(raw[0].sFileName, "a.txt");
    EXPECT_EQ(raw[0].sFileNameShort, "");
    EXPECT_EQ(raw[0].dwSize, 0u);

    // Measuring again starts from a total of 0 and must give the same 17 bytes, with no folder put
    // in front of a name twice.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        std::uint64_t total = 0;
        // Only the zip is named here, yet the tar's record is classified and measured as well.
        EXPECT_EQ(panes.GetMergeOperationsDetails(AccountWide(zip), total), 1);
        EXPECT_EQ(total, 6u + 11u) << "the tar member is measured by the tar reader";
        const std::vector<stMergeOperations> queue = panes.PendingChanges();
        ASSERT_EQ(queue.size(), 2u);
        EXPECT_EQ(queue[0].sPathFrom, AccountWide(zip));
        EXPECT_EQ(queue[0].sFileName, "docs/a.txt");
        EXPECT_EQ(queue[0].sFileNameShort, "a.txt");
        EXPECT_EQ(queue[0].dwSize, 6u);
        EXPECT_EQ(queue[0].btMode, kMergeOpDelete);
        EXPECT_EQ(queue[1].sPathFrom, AccountWide(tgz));
        EXPECT_EQ(queue[1].sFileName, "sub/dir/deep.txt");
        EXPECT_EQ(queue[1].dwSize, 11u);
    }
    // A folder counts with what lies below it, as its deletion takes all of that.
    ASSERT_TRUE(panes.QueueArchiveDelete(2, AccountWide(tgz), "sub"));
    std::uint64_t total = 0;
    panes.GetMergeOperationsDetailsForTar(AccountWide(tgz), total);
    // deep.txt counts twice, once queued by itself and once as the content of sub: overlapping
    // changes are added up, not merged.
    EXPECT_EQ(total, 6u + 11u + 11u);

    // The pass writes both; its bytes go to the status bar of the session, which ends complete.
    ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
    EXPECT_TRUE(panes.PendingChanges().empty());
    EXPECT_NE(std::system(("unzip -l '" + zip.string() + "' docs/a.txt > /dev/null").c_str()), 0);
    // std::system returns the wait status, with the exit code in its high byte: 256 is grep's 1,
    // no line matched.
    EXPECT_EQ(std::system(("tar -tzf '" + tgz.string() + "' | grep -q deep.txt").c_str()), 256);
    ASSERT_FALSE(texts.empty());
    // A match at position 0 tests the beginning only, so whatever follows the percentage is left
    // open.
    EXPECT_EQ(texts.front().rfind(L"Writing archives 0%", 0), 0u) << std::string(wxString(texts.front()).utf8_str());
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::wstring& t) { return t.rfind(L"Writing archives 100%", 0) == 0; }),
              texts.end());
    EXPECT_EQ(texts.back(), L"Complete");
}

TEST_F(ArchiveAccounting, AFailedRewriteKeepsItsChangesAndTheStatusBarSaysSo)
{
    ASSERT_TRUE(panes.QueueArchiveDelete(1, AccountWide(zip), "top.txt"));
    ASSERT_TRUE(panes.QueueArchiveDelete(2, AccountWide(tgz), "top.txt"));
    // Half a gzip stream ends before its data does, so the tar cannot be read through to be
    // rewritten.
    fs::resize_file(tgz, fs::file_size(tgz) / 2);
    EXPECT_FALSE(panes.AddToArchive());
    const std::vector<stMergeOperations> left = panes.PendingChanges();
    // Changes leave the queue archive by archive, so a later failure keeps only those not yet
    // written.
    ASSERT_EQ(left.size(), 1u) << "the zip was written before the tar failed";
    EXPECT_EQ(left[0].sPathFrom, AccountWide(tgz));
    // The finished zip is not rolled back when the tar fails.
    EXPECT_NE(std::system(("unzip -l '" + zip.string() + "' top.txt > /dev/null").c_str()), 0);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), L"Failure");
    // Nothing queued, nothing merged: no pass, nothing shown.
    texts.clear();
    vdArchivePanes idle;
    idle.SetSessionId(session.id_);
    idle.SetPane(1, ak::VD_ARCHIVE_ZIP, AccountWide(zip));
    // Having nothing to do counts as success, and not even "Complete" is posted.
    EXPECT_TRUE(idle.AddToArchive());
    EXPECT_TRUE(texts.empty());
}

} // namespace
