// Result rows in chunks: a freed row's room serves the next one as a new row, and a result closed, compared
// again or stopped midway gives every chunk back.
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/FolderRecords.h"
#include "folders/ResultRowChunks.h"

namespace {

// More rows than one chunk holds.
constexpr int kRows = 15000;

// Takes one row from the chunks the way the tests below need it: a null pointer goes in,
// InitDirFileData sets it, and a failed call comes back as null for the caller to assert on. Rows
// made here are given back with FreeDirFileData, and ResultRowChunks tells how many chunks are
// held meanwhile.
directory_result_file_data* MadeRow(bool folder)
{
    directory_result_file_data* row = nullptr;
    bool fresh = true;
    return korta_util::InitDirFileData(row, fresh, folder) ? row : nullptr;
}

TEST(ResultRowChunks, FreedRoomServesTheNextRowsAsNewAndEmptiedChunksGoBack)
{
    // Counts are compared with this starting value, not with zero, since the counter is not the
    // test's own.
    const std::uint64_t before = vd::ResultRowChunks();
    std::vector<directory_result_file_data*> rows;
    for (int i = 0; i < kRows; ++i) {
        directory_result_file_data* row = MadeRow(i % 7 == 0);
        ASSERT_NE(row, nullptr);
        // The row number goes above bit 31, which leaves the folder bit set by MadeRow alone: row
        // 7 holds 7 in the upper half and is still a folder when both are checked at the end.
        row->dwStatus |= std::uint64_t(i) << 32;
        row->nItemNum = i;
        row->ptsFileName1 = DupWideText(L"kept");
        row->file1_filesize = 1;
        rows.push_back(row);
    }
    const std::uint64_t made = vd::ResultRowChunks();
    EXPECT_GE(made, before + 2);
    // Frees the 7500 odd rows, so the free room lies scattered between rows still in use.
    for (int i = 1; i < kRows; i += 2)
        korta_util::FreeDirFileData(rows[i]);
    for (int i = 1; i < kRows; i += 2) {
        directory_result_file_data* row = MadeRow(false);
        ASSERT_NE(row, nullptr);
        // Nothing of the row that held the room before shows.
        EXPECT_EQ(row->dwStatus, 0u);
        // A new row's number is -1, not 0, so a row that was only zeroed would fail here.
        EXPECT_EQ(row->nItemNum, -1);
        EXPECT_EQ(row->ptsFileName1, nullptr);
        EXPECT_EQ(row->btItemState, 0);
        EXPECT_EQ(row->file1_filesize, 0u);
        // Until this store rows[i] still holds the freed pointer; the final loop frees whatever is
        // in the list, so it must be replaced.
        rows[i] = row;
    }
    EXPECT_EQ(vd::ResultRowChunks(), made) << "freed rows' room is used before a chunk is mapped";
    for (int i = 0; i < kRows; i += 2) {
        ASSERT_EQ(rows[i]->nItemNum, i) << "a row kept while its neighbours came and went";
        ASSERT_EQ(rows[i]->dwStatus >> 32, std::uint64_t(i));
        ASSERT_EQ((rows[i]->dwStatus & vd::folderstatus::kFolder) != 0, i % 7 == 0);
    }
    for (directory_result_file_data*& row : rows)
        korta_util::FreeDirFileData(row);
    EXPECT_EQ(vd::ResultRowChunks(), before);
}

// Both folders named, compared with their sub-folders by the method.
void NameBothSides(vdFolderSession& session, int method)
{
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    session.View().SetRecursy(1);
    session.View().SetFMSCompareMode(method);
}

// The first block compares to the end and then three times more, the second stops a compare
// midway. Both check the count only after their block has closed the builder and the session.
TEST(ResultRowChunks, AResultComparedAgainOrStoppedMidwayLeavesNoRowOnceClosed)
{
    vdtest::TempDir dir;
    std::vector<vdtest::TreeEntry> tree;
    // 40 folders of 200 files make 8000 pairs, which is the number of lines expected from the
    // first compare.
    for (int folder = 0; folder < 40; ++folder)
        for (int file = 0; file < 200; ++file)
            tree.push_back({"d" + std::to_string(folder) + "/f" + std::to_string(file), "x", file % 3});
    vdtest::WriteTree(dir / "a", tree);
    // Runs between the two writes, so only side b gets the later times: f0, f10 up to f190 in each
    // folder, 800 files in all, with the same content.
    for (vdtest::TreeEntry& e : tree)
        e.mtime += e.path.back() == '0' ? 1 : 0;
    vdtest::WriteTree(dir / "b", tree);
    const wxString a((dir / "a").string() + "/"), b((dir / "b").string() + "/");
    const std::uint64_t before = vd::ResultRowChunks();
    // State and path go into one string, so comparing two lists also compares the order of the
    // rows.
    const auto lines = [](const CDirResultNew& builder) {
        vd::stRowCounts counts;
        std::vector<std::string> out;
        for (const vd::stFileRowLine& line : vd::ListFileRows(builder.GetRootItem(), false, counts))
            out.push_back(line.sState + "\t" + line.sPath);
        return out;
    };
    {
        // Declared before the builder, which holds a pointer to it, so that the builder is
        // destroyed first.
        vdFolderSession session;
        NameBothSides(session, kFMSBasic);
        CDirResultNew builder(&session);
        bool started = false;
        builder.GetDirResult({.paths = {a, b}}, started);
        ASSERT_TRUE(started);
        ASSERT_EQ(builder.WaitForCompare(), 1);
        const std::vector<std::string> first = lines(builder);
        ASSERT_EQ(first.size(), 40u * 200u);
        const std::uint64_t held = vd::ResultRowChunks();
        EXPECT_GT(held, before + 1);
        // The same folders again: the rows are made anew in the room the first ones leave.
        for (int round = 0; round < 3; ++round) {
            builder.SetReCompare(1);
            started = false;
            builder.GetDirResult({.paths = {a, b}}, started);
            ASSERT_TRUE(started);
            ASSERT_EQ(builder.WaitForCompare(), 1);
            EXPECT_EQ(lines(builder), first);
            // Three rounds make a leak add up: rows left behind by each compare would soon pass
            // the one spare chunk allowed.
            EXPECT_LE(vd::ResultRowChunks(), held + 1);
        }
    }
    EXPECT_EQ(vd::ResultRowChunks(), before) << "a closed result keeps no row";
    {
        // By content, which opens every pair: the pass is far from its end after a few hundred items.
        vdFolderSession session;
        NameBothSides(session, kFMSFull);
        CDirResultNew builder(&session);
        bool started = false;
        builder.GetDirResult({.paths = {a, b}}, started);
        ASSERT_TRUE(started);
        // The loop also ends when the compare finishes by itself; WaitForCompare would then not
        // return 0, and the test fails instead of passing without a stop.
        while (builder.IsCompareRunning() && builder.ProgressPosition() < 400)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        session.RequestStop();
        EXPECT_EQ(builder.WaitForCompare(), 0) << "the compare ended before the stop";
        // Waiting has ended the compare, but the rows it made stay until the builder goes.
        EXPECT_GT(vd::ResultRowChunks(), before);
    }
    EXPECT_EQ(vd::ResultRowChunks(), before) << "rows of a stopped compare, the pending one too, all go";
}

} // namespace
