// Edits of the large-file tables against the same edits in memory: line texts after every step, the files
// a save writes (working copy and destination in an encoding), editing on after a save, and a save the disk
// refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FrontSession.h"
#include "model/Merge3Mode.h"
#include "model/UndoRedo.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace {

using vdtest::FrontSession;

// Gives the bytes as they are on disk, without any change to terminators. A file that cannot be
// opened reads as empty.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A line item with a copy of the text, for an insertion.
LineTableItem Item(const std::string& text)
{
    // The item points into the caller's string and does not own the bytes, so the string must
    // outlive the item and stay unchanged while it is in use. The length covers a terminator only
    // if the text has one.
    LineTableItem item;
    item.psLine = const_cast<char*>(text.data());
    item.dwLineLength = text.size();
    return item;
}

// The same session twice, in memory and in large-file mode, compared and filled, edited step by step.
class EditPair {
public:
    // Both sessions go through load, compare and Init, because the edits below work on tables that
    // already have their row maps. EXPECT is used as the ASSERT macros cannot return from a
    // constructor.
    EditPair(const std::filesystem::path& folder, const std::string& left, const std::string& right)
        : memory(folder, false), large(folder, true)
    {
        for (FrontSession* s : {&memory, &large}) {
            EXPECT_EQ(s->Load(0, left), 0);
            EXPECT_EQ(s->Load(1, right), 0);
            CResult result(s);
            int error = 0;
            EXPECT_TRUE(s->front.Compare(0, 1, &result, &error, 0, nullptr, false, 0));
            EXPECT_EQ(s->front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false), 1);
        }
    }

    CText3ModeResultWrapper& Memory()
    {
        // The cast holds only for the session built with false, whose wrapper is the in-memory
        // kind. The large session is reached through Large() instead.
        return *static_cast<CText3ModeResultWrapper*>(memory.GetTextResultWrapper());
    }

    void SetLine(unsigned char t, unsigned r, const std::string& text)
    {
        // The two tables take the text differently. The in-memory one gets a heap buffer that is
        // not freed here, so it passes to the table. The large-file one gets a local string that
        // is gone when this method returns, so its table cannot go on using that pointer.
        char* owned = new char[text.size() + 1]();
        std::memcpy(owned, text.data(), text.size());
        Memory().SetEditedLine(t, static_cast<int>(r), 1, 0, owned, static_cast<int>(text.size()));
        std::string copy = text;
        large.front.SetEditedLine(t, static_cast<int>(r), 1, 0, copy.data(), static_cast<int>(copy.size()));
    }

    // Adds the lines behind line `after`, where 0 means in front of the first line. The in-memory
    // table takes them one at a time and the large-file table as one batch, and both must end up
    // the same.
    void Insert(unsigned char t, unsigned after, const std::vector<std::string>& lines)
    {
        // For 0 the anchor is the head of the table, since there is no real line to insert behind.
        LineTableItem* anchor =
            after ? Memory().GetLineDataOnly(t, static_cast<int>(after), 1, 0, nullptr, nullptr, nullptr, nullptr,
                                             nullptr)
                  : Memory().GetLineTableNew(t, 0);
        ASSERT_NE(anchor, nullptr);
        std::vector<LineTableItem> items;
        // Each inserted item becomes the anchor of the next, which keeps the lines in the given
        // order. With a fixed anchor they would come out reversed.
        for (const std::string& l : lines) {
            LineTableItem item = Item(l);
            LineTableItem* pair = nullptr;
            anchor = Memory().InsertItemToLineTable(t, &item, anchor, pair, false);
            ASSERT_NE(anchor, nullptr);
            items.push_back(Item(l));
        }
        // The in-memory table is edited below the level that keeps index and maps up to date, so
        // both are refreshed here by hand. Later lookups by line number depend on it.
        Memory().ResetAuxTable(t, true);
        memory.front.UpdateMaps(-1, -1);
        EXPECT_EQ(large.front.InsertItemToLineTableNew(t, items.data(), static_cast<int>(after),
                                                       static_cast<unsigned>(items.size()), 1, 0, false),
                  1);
    }

    // Removes the lines strictly between from and to; their texts as both tables hand them over.
    void Delete(unsigned char t, unsigned from, unsigned to)
    {
        std::vector<std::string> memoryTexts, largeTexts;
        // The in-memory side always takes out line from + 1, because the next line moves up into
        // that number. The index is reset in each round, otherwise LineText would look up the
        // following line in the old numbering.
        for (unsigned r = from + 1; r < to; ++r) {
            memoryTexts.push_back(memory.LineText(t, from + 1));
            ASSERT_NE(Memory().DeleteItemFromTable(t, from, nullptr, false), nullptr);
            Memory().ResetAuxTable(t, true);
            memory.front.UpdateMaps(-1, -1);
        }
        // Nothing lies between neighbours: nothing to do.
        EXPECT_EQ(large.front.DeleteItemFromTableNew(t, from, to, &largeTexts, 1, 0, false), to > from + 1 ? 1 : 0);
        // Compares number, order and content of the removed texts, so the large-file table has to
        // return them from top to bottom.
        EXPECT_EQ(largeTexts, memoryTexts);
    }

    // Every line of both tables as the two kinds of table hand it out.
    void ExpectSameLines(const std::string& step)
    {
        for (unsigned char t = 0; t < 2; ++t) {
            const int count = memory.front.GetRealCount(t, false);
            // Equal counts are required before the lines are read, since the loop takes its range
            // from the in-memory table only.
            ASSERT_EQ(large.front.GetRealCount(t, false), count) << step << ", table " << int(t);
            for (int r = 1; r <= count; ++r) {
                unsigned length = 0;
                const char* text = large.front.GetLine(t, r, 1, &length);
                const std::string expected = memory.LineText(t, static_cast<unsigned>(r));
                ASSERT_EQ(text ? std::string(text, length) : "<none>", expected)
                    << step << ", table " << int(t) << ", line " << r;
            }
        }
    }

    // The file a save of the table writes in memory (or in large-file mode), and the large-file working copy
    // after its save.
    std::string MemorySaved(unsigned char t, const std::filesystem::path& to,
                            const stSourceEncoding& encoding = stSourceEncoding())
    {
        EXPECT_TRUE(Memory().SaveWorkingCopy(t, to.string(), encoding, -1, true, 0));
        return ReadFile(to);
    }
    std::string LargeSaved(unsigned char t, const std::filesystem::path& to,
                           const stSourceEncoding& encoding = stSourceEncoding())
    {
        EXPECT_TRUE(large.Large().SaveWorkingCopy(t, to.string(), encoding, -1, true, 0));
        return ReadFile(to);
    }
    std::string LargeWorkingCopy(unsigned char t)
    {
        return ReadFile(std::filesystem::path(large.Large().WorkingCopyPath(t)));
    }

    FrontSession memory, large;
};

// Builds lines numbered from 1, each fifth ending in "\r\n" and the others in "\n", so that edits
// meet both terminators.
std::string Numbered(int count, const char* prefix, bool lastTerminated)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += prefix + std::to_string(i) + (i % 5 ? "\n" : "\r\n");
    // One character is removed. If the count is a multiple of 5, as with 1025, the last line keeps
    // a lone "\r".
    if (!lastTerminated)
        text.pop_back();
    return text;
}

} // namespace

// Makes random edits on both kinds of table and compares all lines after each one. Edits done
// after step 5 work on a working copy that has already been rewritten by a save, which a single
// save at the end would not test.
TEST(LargeFileEdit, EditsGiveTheSameLinesAndSavedFileAsInMemory)
{
    vdtest::TempDir dir;
    for (int lines : {511, 512, 513, 1025}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            const std::string name = std::to_string(lines) + " lines, seed " + std::to_string(seed);
            std::string left = Numbered(lines, "left ", true);
            // With seed 2 the right text lacks its last "\n", so that edits near the end also meet
            // an unterminated last line.
            std::string right = Numbered(lines, "left ", seed != 2);
            right.replace(right.find("left 7\n"), 7, "right 7\n");
            EditPair pair(dir.path(), left, right);
            pair.ExpectSameLines(name + ", built");
            std::mt19937 rng(seed * 77 + static_cast<unsigned>(lines));
            for (int step = 0; step < 12; ++step) {
                const unsigned char t = static_cast<unsigned char>(rng() % 2);
                const unsigned count = static_cast<unsigned>(pair.memory.front.GetRealCount(t, false));
                // The range includes 0 and count: inserting works in front of the first line as
                // well as behind the last.
                const unsigned at = static_cast<unsigned>(rng() % (count + 1));
                std::ostringstream what;
                switch (rng() % 3) {
                case 0:
                    if (at == 0)
                        continue;
                    // Texts and terminators alternate: odd steps end in "\n", even ones in a tab,
                    // "x" and "\r\n". A line can therefore change its length and its terminator in
                    // one edit.
                    pair.SetLine(t, at, "edited " + std::to_string(step) + (step % 2 ? "\n" : "\tx\r\n"));
                    what << "edit " << at;
                    break;
                case 1: {
                    std::vector<std::string> added;
                    // The limit is drawn again before every round. At least one line is added,
                    // since 0 passes any limit, and at most 600, but long runs are rare because
                    // each further line has to pass a fresh draw.
                    for (unsigned k = 0; k <= rng() % 600; ++k)
                        added.push_back("new " + std::to_string(step) + "." + std::to_string(k) + "\n");
                    pair.Insert(t, at, added);
                    what << "insert " << added.size() << " after " << at;
                    break;
                }
                default: {
                    // The upper bound is at + 2 to at + 701, capped at one past the last line. If
                    // at is the last line, the cap gives at + 1 and nothing lies between, the case
                    // for which Delete expects 0. From 0 a delete can also empty the table.
                    const unsigned to = std::min(count + 1, at + 2 + static_cast<unsigned>(rng() % 700));
                    pair.Delete(t, at, to);
                    what << "delete between " << at << " and " << to;
                    break;
                }
                }
                pair.ExpectSameLines(name + ", step " + std::to_string(step) + ": " + what.str());
                // The steps are counted from 0, so saves happen after the sixth and the twelfth
                // edit.
                if (step == 5 || step == 11) {
                    // A file saved in an encoding holds the edited lines, before and after the working copy
                    // took them.
                    stSourceEncoding utf16;
                    utf16.iConversionType = 3;
                    for (unsigned char s = 0; s < 2; ++s)
                        for (const stSourceEncoding& enc : {stSourceEncoding(), utf16})
                            EXPECT_EQ(pair.LargeSaved(s, dir / "large.txt", enc),
                                      pair.MemorySaved(s, dir / "memory.txt", enc))
                                << name << ", step " << step << ", table " << int(s) << ", type "
                                << enc.iConversionType;
                    // Saving makes the edits the working copy's text; the lines stay what they were.
                    for (unsigned char s = 0; s < 2; ++s) {
                        // This comes after the encoded saves, which therefore had to combine the
                        // old working copy with edits not yet in it. From here on the edits are in
                        // the working copy itself.
                        ASSERT_EQ(pair.large.front.SaveAndValidateChanges(s), 0) << name;
                        EXPECT_EQ(pair.LargeWorkingCopy(s), pair.MemorySaved(s, dir / "memory.txt"))
                            << name << ", step " << step << ", table " << int(s);
                    }
                    // The save gives the lines new places in the file, so all of them are read
                    // once more.
                    pair.ExpectSameLines(name + ", saved at step " + std::to_string(step));
                }
            }
        }
    }
}

TEST(LargeFileEdit, InsertingAfterALastLineWithoutTerminatorEndsItFirst)
{
    vdtest::TempDir dir;
    EditPair pair(dir.path(), "a\r\nb\r\nc", "a\r\nb\r\nc");
    pair.Insert(0, 3, {"d"});
    pair.ExpectSameLines("after the insert");
    ASSERT_EQ(pair.large.front.SaveAndValidateChanges(0), 0);
    // The terminator added to "c" is the "\r\n" used by the rest of the file. The new last line
    // "d" stays without one, as it was given.
    EXPECT_EQ(pair.LargeWorkingCopy(0), "a\r\nb\r\nc\r\nd");
}

TEST(LargeFileEdit, InsertedLinesTakeTheFilesTerminatorsWhenTheSessionConvertsMergedLines)
{
    // One insertion with the bytes a save must then produce. The expected text is written out, so
    // a mistake made by both kinds of table alike is found as well.
    struct Case {
        const char* name;
        int convert;
        std::string file;
        unsigned after;
        std::vector<std::string> lines;
        std::string saved;
    };
    // With convert 1, "x\r\n" goes into an LF file as "x\n"; with 0 it keeps its "\r\n". A line
    // without any terminator is ended even with 0, since otherwise "x" and "b" would become one
    // line.
    const Case cases[] = {
        {"CR LF lines into an LF file, converted", 1, "a\nb\nc\n", 1, {"x\r\n", "y\r\n"}, "a\nx\ny\nb\nc\n"},
        {"CR LF lines into an LF file, kept", 0, "a\nb\nc\n", 1, {"x\r\n", "y\r\n"}, "a\nx\r\ny\r\nb\nc\n"},
        {"an LF line at the end of a CR LF file, converted", 1, "a\r\nb\r\n", 2, {"x\n"}, "a\r\nb\r\nx\r\n"},
        {"a line without terminator, not converting", 0, "a\nb\n", 1, {"x"}, "a\nx\nb\n"},
        {"a line with the file's own terminator", 1, "a\nb\n", 1, {"x\n"}, "a\nx\nb\n"},
    };
    for (const Case& c : cases) {
        vdtest::TempDir dir;
        EditPair pair(dir.path(), c.file, c.file);
        // Has to be set before the insertion, which is the step that decides about the
        // terminators.
        pair.memory.convertMerged = pair.large.convertMerged = c.convert;
        pair.Insert(0, c.after, c.lines);
        pair.ExpectSameLines(c.name);
        EXPECT_EQ(pair.MemorySaved(0, dir.path() / "memory.txt"), c.saved) << c.name;
        EXPECT_EQ(pair.LargeSaved(0, dir.path() / "large.txt"), c.saved) << c.name;
    }
}

TEST(LargeFileEdit, ASaveTheDiskRefusesKeepsTheEditsAndTheWorkingCopy)
{
    vdtest::TempDir dir;
    const std::string text = Numbered(3000, "row ", true);
    EditPair pair(dir.path(), text, text);
    pair.SetLine(0, 2000, "changed\n");
    // Taken after the edit but before any save, so this is still the text without "changed".
    const std::string before = pair.LargeWorkingCopy(0);
    const std::filesystem::path saved = dir / "saved.txt";
    {
        // The temporary stream is closed at the end of this statement, so its text is on disk
        // before the limit starts.
        std::ofstream(saved) << "as it was\n";
        vdtest::FileSizeLimit limit(4096);
        // The two saves report failure differently: -1 here, false from SaveWorkingCopy. Both need
        // more than 4096 bytes for the 3000 lines.
        EXPECT_EQ(pair.large.front.SaveAndValidateChanges(0), -1);
        EXPECT_FALSE(pair.large.Large().SaveWorkingCopy(0, saved.string(), stSourceEncoding(), -1, true, 0));
    }
    EXPECT_EQ(ReadFile(saved), "as it was\n") << "a refused save leaves the destination alone";
    EXPECT_EQ(pair.LargeWorkingCopy(0), before);
    pair.ExpectSameLines("after the refused save");
    // Counted after the refused saves and compared after a successful one, so a temporary file
    // that the successful save forgot would raise the number.
    const auto files = vdtest::Tree(dir.path()).size();
    // The same save works once the limit has ended, which shows that the refused one did not use
    // up or drop the edit.
    ASSERT_EQ(pair.large.front.SaveAndValidateChanges(0), 0);
    EXPECT_EQ(vdtest::Tree(dir.path()).size(), files) << "the save leaves no file behind";
    EXPECT_EQ(pair.LargeWorkingCopy(0), pair.MemorySaved(0, dir / "memory.txt"));
}

// Copies table 0 over table 1. The sides differ in length, 1100 lines against 700, and only the
// right one ends with a terminator, so line count and last line both have to change.
TEST(LargeFileEdit, AcceptAllCopiesTheOtherSideAndHandsBackTheOldText)
{
    vdtest::TempDir dir;
    const std::string left = Numbered(1100, "left ", false);
    const std::string right = Numbered(700, "right ", true);
    EditPair pair(dir.path(), left, right);
    // This edit is not saved before the copy, so the old text handed back has to include it
    // although the working copy does not.
    pair.SetLine(1, 600, "edited right\n");
    std::vector<std::string> memoryOld, largeOld;
    pair.Memory().CloneData(0, 1, 1, memoryOld);
    pair.large.front.CloneData(0, 1, 1, largeOld, 0);
    EXPECT_EQ(largeOld, memoryOld);
    // The old side comes back as one string holding all its lines, not as one string per line.
    ASSERT_EQ(largeOld.size(), 1u);
    EXPECT_NE(largeOld[0].find("edited right\n"), std::string::npos) << "the old text as edited";
    // The right working copy holds the left bytes directly after the call, with no separate save.
    EXPECT_EQ(pair.LargeWorkingCopy(1), left);
    const unsigned count = static_cast<unsigned>(pair.memory.front.GetRealCount(1, false));
    ASSERT_EQ(static_cast<unsigned>(pair.large.front.GetRealCount(1, false)), count);
    for (unsigned r = 1; r <= count; ++r)
        ASSERT_EQ(pair.large.LineText(1, r), pair.memory.LineText(1, r)) << "line " << r;
    // Pairs of the same file are not copied onto each other.
    std::vector<std::string> none;
    pair.large.front.CloneData(1, 1, 1, none, 0);
    EXPECT_TRUE(none.empty());
}

// A line merged after a last line without a terminator, then undone: both kinds of table hold the bytes
// they held before.
TEST(LargeFileEdit, UndoOfAnInsertionAfterTheLastLineGivesBackItsBytes)
{
    // A session with an undo store of its own. The store is a member, so it lives as long as the
    // session and outlasts the merge object that uses it.
    class UndoSession : public FrontSession {
    public:
        using FrontSession::FrontSession;
        CUndoRedo* GetMergeUndoStore() const override { return const_cast<CUndoRedo*>(&undo); }
        CUndoRedo undo{this};
    };
    vdtest::TempDir dir;
    for (bool large : {false, true}) {
        SCOPED_TRACE(large ? "large-file tables" : "in memory");
        UndoSession s(dir.path(), large);
        ASSERT_EQ(s.Load(0, "1\r\n2\r\nX"), 0);
        ASSERT_EQ(s.Load(1, "1\r\n2"), 0);
        // The merge below works on compared and filled tables, and this is the one call between
        // loading and merging. A problem would show as the word "failed" in its text.
        EXPECT_EQ(s.Rows().find("failed"), std::string::npos);
        CMerge3Mode merge(&s);
        merge.SetLeftToRight(true);
        merge.AddSourceLines(VD_MERGE_INSERT_AFTER, 3, 3, 2, 2, 1, 1, false, "", 0, 0, false, 0, 0, 0, false, 0);
        ASSERT_EQ(merge.MergeFiles_LineMode(), 1);
        // The undo further down still works after this reset, so it cannot depend on the pending
        // lines cleared here.
        merge.reset();
        ASSERT_EQ(s.front.GetRealCount(1, false), 3);
        EXPECT_EQ(s.LineText(1, 2), "2\r\n") << "the line before the insertion is ended";
        EXPECT_TRUE(merge.UndoLastMergeStep());
        ASSERT_EQ(s.front.GetRealCount(1, false), 2);
        EXPECT_EQ(s.LineText(1, 1), "1\r\n");
        // Removing "X" alone would leave "2\r\n". The undo also has to take back the terminator
        // that the insertion gave to this line.
        EXPECT_EQ(s.LineText(1, 2), "2");
    }
}

// A session that notes what the large-file tables answer while they hold its critical-section flag up, as a
// view painting at that moment would see them.
class WatchedSession : public FrontSession {
public:
    using FrontSession::FrontSession;
    bool InCriticalSection() const override { return raised_; }
    void SetCriticalSection(bool raised) override
    {
        // The flag is stored before the table is asked, because the queries below must already
        // find it raised. Lowering it only stores the value and asks nothing.
        raised_ = raised;
        if (!raised)
            return;
        ++raises;
        CTextResultWrapperNew& w = Large();
        const LineTableItem* item = w.GetLineDataUsingIndex(0, 1, 0);
        // One entry for each raise: "line" or "-" for the item, then the three number lookups. A
        // table that refuses them all gives "- 0 0 0;".
        answers += std::string(item ? "line" : "-") + " " + std::to_string(w.GetVirtLineNumByMatchNum(0, 1)) + " " +
                   std::to_string(w.GetMatchNumByVirtLineNum(0, 1)) + " " +
                   std::to_string(w.GetRealLineNum(0, 1)) + ";";
    }
    int raises = 0;
    std::string answers;

private:
    bool raised_ = false;
};

TEST(LargeFileEdit, TablesAnswerNothingWhileTheyReplaceTheirRows)
{
    vdtest::TempDir dir;
    WatchedSession s(dir.path(), true);
    ASSERT_EQ(s.Load(0, "a\nb\nc\n"), 0);
    ASSERT_EQ(s.Load(1, "a\nb\nc\n"), 0);
    CResult result(&s);
    int error = 0;
    ASSERT_TRUE(s.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0));
    ASSERT_EQ(s.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false), 1);
    CTextResultWrapperNew& w = s.Large();
    // If the table had no answer even without the flag, the refusals noted later would mean
    // nothing.
    ASSERT_NE(w.GetLineDataUsingIndex(0, 1, 0), nullptr) << "the probe answers outside the flag";

    std::string text = "x\n";
    LineTableItem item = Item(text);
    ASSERT_EQ(w.E_InsertItemToLineTable(0, &item, 1, 1, false), 1);
    ASSERT_EQ(w.E_DeleteItemFromTable(0, 2, 4, nullptr, false), 1);
    ASSERT_EQ(w.SaveAndValidateChanges(0), 0);
    EXPECT_EQ(s.raises, 3) << "insert, delete and the working copy's reopening";
    // One refusal for each of the three raises, in order. An item or a number other than 0 would
    // mean that the old or half-replaced rows could be seen.
    EXPECT_EQ(s.answers, "- 0 0 0;- 0 0 0;- 0 0 0;");
    EXPECT_FALSE(s.InCriticalSection()) << "lowered again";
    // Asked again with the flag down: the table answers once more and with the new rows.
    LineTableItem* second = w.GetLineDataUsingIndex(0, 2, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(second->psLine, second->dwLineLength), "x\n") << "the inserted line stays, b went";
}

// Lines taken out of a large file: their highlighting goes with them and only the lines below move up. The
// line above the first one taken out used to get the marks of the line after it, and keep its own as well.
TEST(LargeFileEdit, LinesTakenOutTakeTheirHighlightingAlong)
{
    vdtest::TempDir dir;
    FrontSession large(dir.path(), true);
    ASSERT_EQ(large.Load(0, "a\nb1\nc1\nd1\ne\nf1\n"), 0);
    ASSERT_EQ(large.Load(1, "a\nb2\nc2\nd2\ne\nf2\n"), 0);
    CResult result(&large);
    int error = 0;
    ASSERT_TRUE(large.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0));
    ASSERT_EQ(large.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false), 1);
    // The marks are entered by hand, so the test knows exactly which ones exist. The pointer array
    // is filled again after the last entry, as the lookups by line come after it.
    korta_util::CVDHLData& marks = large.front.HLTable(0);
    marks.FillVector();
    for (const std::uint32_t line : {2u, 3u, 4u, 6u}) {
        stHLdata entry;
        entry.nLineL = entry.nLineR = line;
        marks.AddHLData(entry, nullptr, true);
    }
    marks.FillPointersArray();
    // Lines 3 and 4 of the first file go.
    ASSERT_EQ(large.front.DeleteItemFromTableNew(0, 2, 5, nullptr, 1, 1, false), 1);
    std::vector<std::string> pairs;
    // Asks every line that is left, so a mark that stayed on a wrong line or appeared twice would
    // add an unexpected pair.
    for (int line = 1; line <= large.front.GetRealCount(0, false); ++line) {
        int partner = 0;
        unsigned counter = 0;
        if (large.front.GetResultForLines(0, nullptr, line, &counter, 1, &partner))
            pairs.push_back("L" + std::to_string(line) + "=R" + std::to_string(partner));
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"L2=R2", "L4=R6"}));
    // Four marks less the two deleted ones. The size is checked as well, since a leftover mark
    // that no line finds would not show in the pairs.
    EXPECT_EQ(large.front.GetHLSize(0), 2);
}
