// The text data front: which tables serve a file, line queries over real and filler rows, the nearest real
// line, the closing-session guard and the highlight line shifts of edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockRecord.h"
#include "foundation/text/ReUsableBuffer.h"
#include "model/HighlightResult.h"
#include "model/Result.h"
#include "support/TestFrontSession.h"

namespace {

// Loads both tables and fills their rows from the blocks, as the compare job does after the compare.
void Fill(TestFrontSession& s, const std::string& a, const std::string& b, std::vector<stChangeInfoTemp> blocks,
          CResult& result)
{
    // A failed ASSERT leaves just this helper, not the test that called it, so the test runs on
    // with tables that were not filled.
    ASSERT_EQ(s.Load(0, a), 0);
    ASSERT_EQ(s.Load(1, b), 0);
    for (stChangeInfoTemp& blk : blocks)
        ASSERT_TRUE(result.AddNodeToCurrent(blk, nullptr));
    // Init comes last because it builds the rows from the blocks that the result already holds.
    ASSERT_EQ(s.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false), 1);
    ASSERT_TRUE(s.front.GetInited());
}

// Gives a line as a comparable string. A null answer becomes "<null:N>" with the length the call
// reported; since the length starts at 99, a query that forgets to reset it shows as "<null:99>"
// instead of "<null:0>".
std::string Text(TestFrontSession& s, unsigned char table, int index, int in_original)
{
    unsigned int length = 99;
    const char* p = s.front.GetLine(table, index, in_original, &length);
    return p ? std::string(p, length) : "<null:" + std::to_string(length) + ">";
}

} // namespace

// GetTextData takes the file number by reference and may rewrite it, so both the wrapper it
// returns and the number it leaves behind are checked.
TEST(MainTextWrapper, WrapperChoiceByFileNumber)
{
    TestFrontSession s;
    unsigned char f = 0;
    EXPECT_EQ(s.front.GetTextData(f, false, true), nullptr) << "no tables before CreateWrapper";
    ASSERT_EQ(s.front.CreateWrapper(0, 0), 1);
    CTextResultWrapper* memory = s.front.GetTextData(f, false, true);
    ASSERT_NE(memory, nullptr);

    struct Case {
        unsigned char file;
        bool gitBase, update;
        unsigned char fileAfter;
        bool served;
    };
    // The last flag decides whether the number is rewritten, not whether a wrapper is found: 255
    // is served with and without it but becomes 3 only with it. Numbers that are no table, such as
    // 4 and 254, stay as they are and get null.
    const Case cases[] = {
        {255, false, true, 3, true},  // the Git base file is table 3
        {255, false, false, 255, true},
        {1, true, true, 3, true},     // any table asked as the Git base
        {1, true, false, 1, true},
        {2, false, true, 2, true},
        {4, false, true, 4, false},
        {254, false, true, 254, false},
    };
    for (const Case& c : cases) {
        // A copy is passed because the call may write to its argument, and the message still needs
        // the number that was asked for.
        unsigned char file = c.file;
        CTextResultWrapper* w = s.front.GetTextData(file, c.gitBase, c.update);
        EXPECT_EQ(file, c.fileAfter) << int(c.file);
        EXPECT_EQ(w, c.served ? memory : nullptr) << int(c.file);
    }

    // Large-file mode serves the tables from the large-file wrapper and the Git base file from memory.
    ASSERT_EQ(s.front.CreateWrapper(0, 1), 1);
    // The memory wrapper has to survive the second CreateWrapper: number 255 must still give the
    // very pointer taken before that call.
    unsigned char base = 255, first = 0;
    EXPECT_EQ(s.front.GetTextData(base, false, true), memory);
    CTextResultWrapper* large = s.front.GetTextData(first, false, true);
    EXPECT_NE(large, nullptr);
    EXPECT_NE(large, memory);
    EXPECT_TRUE(s.front.IsWrapperExist());
    s.front.DeleteWrapper();
    // The earlier call turned this variable into 3, so it is set back to 255 to ask for the base
    // file again.
    base = 255;
    EXPECT_EQ(s.front.GetTextData(base, false, true), nullptr);
}

TEST(MainTextWrapper, RealAndFillerRows)
{
    TestFrontSession s;
    CResult result(&s);
    // Right rows: 1, a filler opposite the deleted "2", 2 ("3"), 3 (the empty last line).
    Fill(s, "1\n2\n3\n", "1\n3\n", {Block('d', 2, 2, 1, 1)}, result);

    // The last argument picks the numbering: 1 counts the lines of the file, 0 counts rows
    // including fillers. The filler takes right row 2, so row 3 shows the right file's second
    // line, "3\n".
    EXPECT_EQ(Text(s, 0, 2, 1), "2\n");
    EXPECT_EQ(Text(s, 1, 3, 0), "3\n");
    EXPECT_EQ(Text(s, 1, 0, 0), "<null:0>");
    EXPECT_EQ(Text(s, 1, 2, 0), "<null:0>") << "a filler row has no text";

    EXPECT_EQ(s.front.GetDiff(0, 2, 1, 0), 1);
    EXPECT_EQ(s.front.GetSymb(0, 2, 1), 'd');
    EXPECT_EQ(s.front.GetDiff(1, 2, 0, 0), 3) << "the filler's own type";
    // A filler reports -1 tabs, which keeps it apart from a real line without tabs, which reports
    // 0.
    EXPECT_EQ(s.front.GetTabCount(1, 2, 0), -1);
    EXPECT_EQ(s.front.GetLength(1, 2, 0), 0);
    EXPECT_EQ(s.front.GetLength(0, 2, 1), 2);

    LineTableItem item;
    // A stale length is planted so that the filler query must clear it; the same item is then
    // reused for a real row.
    item.dwLineLength = 77;
    ASSERT_EQ(s.front.GetLineDataOnly(1, 2, 0, 0, item), 1);
    EXPECT_EQ(item.GetDiff(), 3);
    EXPECT_EQ(item.dwVirtualLineNum, 2u);
    EXPECT_EQ(item.dwLineLength, 0u);
    EXPECT_EQ(item.psLine, nullptr);
    ASSERT_EQ(s.front.GetLineDataOnly(1, 3, 0, 0, item), 1);
    EXPECT_EQ(std::string(item.psLine, item.dwLineLength), "3\n");

    int last = 0;
    EXPECT_EQ(s.front.GetResultNumber(0, 4, 1, &last), 0);
    EXPECT_EQ(last, 1) << "line 4 is the left file's last line";
    EXPECT_EQ(s.front.GetVirtualLineNum(1, 2, nullptr, 0), 3);
    EXPECT_EQ(s.front.GetRealCount(0, false), 4);
    EXPECT_EQ(s.front.GetVirtCount(1), 4u);

    korta_util::CReUsableBufferA buffer;
    ASSERT_TRUE(s.front.GetLine(0, 1, 1, &buffer));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.GetBufferC()), buffer.GetBufferLength()), "1\n");
    EXPECT_FALSE(s.front.GetLine(0, 0, 1, &buffer));
}

TEST(MainTextWrapper, EditedLineTextWins)
{
    TestFrontSession s;
    CResult result(&s);
    Fill(s, "a\nb\n", "a\nc\n", {Block('c', 2, 2, 2, 2)}, result);
    // The length passed is 3, the bytes of "BB\n"; the closing zero is in the buffer but is not
    // part of the line.
    char* edited = new char[4]{'B', 'B', '\n', 0};
    s.front.SetEditedLine(0, 2, 1, 1, edited, 3);
    EXPECT_EQ(Text(s, 0, 2, 1), "BB\n");
    const char* p = nullptr;
    int length = 0;
    ASSERT_TRUE(s.front.IsEditedLine(0, 2, 1, p, &length));
    EXPECT_EQ(std::string(p, length), "BB\n");
    EXPECT_FALSE(s.front.IsEditedLine(0, 0, 1, p, &length));
    EXPECT_FALSE(s.front.IsEditedLine(1, 2, 1, p, &length));
}

TEST(MainTextWrapper, NearestRealLine)
{
    TestFrontSession s;
    CResult result(&s);
    // Right rows: filler opposite "0", 1 ("1"), filler opposite "x", 2 ("2"), 3 (empty last line).
    Fill(s, "0\n1\nx\n2\n", "1\n2\n", {Block('d', 1, 1, 0, 0), Block('d', 3, 3, 1, 1)}, result);
    struct Case {
        int virt;
        bool look, upDown;
        int expected;
    };
    const Case cases[] = {
        {2, true, true, 1},    // a real row answers itself
        {3, false, true, -1},  // a filler row without the search: its packed (negative) entry
        {3, true, true, 2},    // forward first
        {3, true, false, 1},   // backward first
        {1, true, false, 1},   // nothing above: falls back to forward
        {1, true, true, 1},
        {99, true, true, 0},   // beyond the table
        {-1, true, true, 0},
    };
    for (const Case& c : cases) {
        const int r = s.front.GetRealLineNum(1, c.virt, c.look, c.upDown);
        // For a filler just the sign is checked, so the -1 in the cases stands for any negative
        // entry.
        if (c.expected < 0)
            EXPECT_LT(r, 0) << c.virt;
        else
            EXPECT_EQ(r, c.expected) << c.virt << " " << c.look << c.upDown;
    }
}

TEST(MainTextWrapper, TabCountsAreThoseOfTheLinesText)
{
    TestFrontSession s;
    CResult result(&s);
    Fill(s, "\ta\t\tb\n\t\n", "\ta\t\tb\nc\n", {Block('c', 2, 2, 2, 2)}, result);
    EXPECT_EQ(s.front.GetTabCount(0, 1, 1), 3);
    EXPECT_EQ(s.front.GetTabCount(0, 2, 1), 1) << "the terminator is no tab";
    EXPECT_EQ(s.front.GetTabCount(1, 2, 1), 0);
    EXPECT_EQ(s.front.GetTabCount(0, 3, 1), 0) << "the empty last line";
}

TEST(MainTextWrapper, ClosingSessionAnswersNeutrally)
{
    TestFrontSession s;
    CResult result(&s);
    Fill(s, "a\nb\n", "a\nc\n", {Block('c', 2, 2, 2, 2)}, result);
    s.closing = true;
    // The length starts at 5 to prove that the refused query sets it to 0 as well as returning
    // null.
    unsigned int length = 5;
    EXPECT_EQ(s.front.GetLine(0, 1, 1, &length), nullptr);
    EXPECT_EQ(length, 0u);
    // The neutral answer differs by query: -1 for the tab count, 0 for the type and the line
    // count, 1 for the conversion flag. Callers can't take 0 as the general sign of a closing
    // session.
    EXPECT_EQ(s.front.GetTabCount(0, 1, 1), -1);
    EXPECT_EQ(s.front.GetDiff(0, 2, 1, 0), 0);
    EXPECT_EQ(s.front.GetRealCount(0, false), 0);
    EXPECT_EQ(s.front.GetConvertToUTF8(0, false), 1);
    EXPECT_FALSE(s.front.GetInited());
    EXPECT_EQ(s.front.GetLineDataOnly(0, 1, 1, 0), nullptr);
    s.closing = false;
    // The flag hides the tables without emptying them: once it is cleared, the old row type is
    // back without another Init.
    EXPECT_EQ(s.front.GetDiff(0, 2, 1, 0), 1);
}

TEST(MainTextWrapper, GitMergedFlags)
{
    TestFrontSession s;
    CResult result(&s);
    Fill(s, "a\n", "b\n", {Block('c', 1, 1, 1, 1)}, result);
    // The pointer leads into the table itself, so flags written through it are what IsGitMerged
    // reads in the loop below.
    LineTableItem* line = s.front.GetLineDataOnly(0, 1, 1, 0);
    ASSERT_NE(line, nullptr);
    // The flags work in combination: 0x02 cancels 0x01 (0x23 is not merged, 0x21 is), and 0x40
    // cancels 0x10 (0x50) but not 0x04 (0x44).
    const std::pair<unsigned char, bool> cases[] = {
        {0x00, false}, {0x01, true}, {0x04, true}, {0x10, true}, {0x02, false},
        {0x21, true},  {0x23, false}, {0x40, false}, {0x50, false}, {0x44, true},
    };
    for (const auto& [flags, merged] : cases) {
        line->ucGitFlags = flags;
        EXPECT_EQ(s.front.IsGitMerged(0, 1, 1), merged) << std::hex << int(flags);
    }
}

TEST(MainTextWrapper, ShowProgressRule)
{
    TestFrontSession s;
    struct Case {
        int mode;
        long long count, min;
        int force;
        bool check;
        int expected;
    };
    // In mode 8 the count has to exceed the minimum: 101 over 100 shows progress, 100 over 100
    // does not, and -5 over -10 does not either although it is larger. Force shows it even with a
    // count of 0 and the check off.
    const Case cases[] = {
        {1, 0, 100, 0, true, 1},    {2, 0, 100, 0, true, 1},  {4, 0, 100, 0, true, 1},
        {8, 0, 100, 0, true, 0},    {8, 101, 100, 0, true, 1}, {8, 100, 100, 0, false, 0},
        {8, -5, -10, 0, false, 0},  {8, 0, 100, 1, false, 1}, {1, 0, 100, 0, false, 0},
    };
    for (const Case& c : cases) {
        s.front.SetCompareMode(c.mode);
        EXPECT_EQ(s.front.GetShowProgress(c.count, c.min, c.force, c.check), c.expected)
            << c.mode << " " << c.count << " " << c.min;
    }
}

TEST(MainTextWrapper, HighlightLinesFollowInsertsAndDeletes)
{
    TestFrontSession s;
    korta_util::CVDHLData& table = s.front.HLTable(0);
    // The right number is one above the left (3, 6 and 10), so a shift applied to the wrong side
    // would show in the results.
    for (std::uint32_t l : {2u, 5u, 9u}) {
        stHLdata e;
        e.nLineL = l;
        e.nLineR = l + 1;
        table.AddHLData(e, nullptr, true);
    }
    // The painters' view: the flat array the shift leaves the entries in.
    auto lefts = [&] {
        std::vector<std::uint32_t> v;
        for (std::uint32_t i = 0; i < table.m_iHLDataSize; ++i)
            v.push_back(table.m_pHLData[i].nLineL);
        return v;
    };
    using V = std::vector<std::uint32_t>;
    // The start line itself moves: with start 5, entries 5 and 9 become 7 and 11 while 2 stays.
    s.front.UpdateHLLines(0, 5, 2, true);
    EXPECT_EQ(lefts(), (V{2, 7, 11}));
    s.front.UpdateHLLines(0, 3, 3, false);
    EXPECT_EQ(lefts(), (V{2, 4, 8}));
    s.front.UpdateHLLines(1, 1, 4, true); // table 1 moves the right-hand numbers only
    EXPECT_EQ(lefts(), (V{2, 4, 8}));
    stHLdata found;
    EXPECT_TRUE(table.GetHLData(7, 0, found)) << "the right-hand numbers moved by 4";
    EXPECT_EQ(found.nLineL, 2u);
    // A shift by zero lines and a shift for a table number outside the pair both leave the entries
    // alone.
    s.front.UpdateHLLines(0, 1, 0, true);
    s.front.UpdateHLLines(5, 1, 3, true);
    EXPECT_EQ(lefts(), (V{2, 4, 8}));
    // Lowering by 3 turns 4 into 1 and 8 into 5 but leaves 2, so the entries are no longer in
    // ascending order afterwards.
    s.front.UpdateHLLines(0, 1, 3, false); // 2 stays: numbers below the shift are not lowered
    EXPECT_EQ(lefts(), (V{2, 1, 5}));
}

TEST(MainTextWrapper, HighlightEntriesByLine)
{
    TestFrontSession s;
    CResult result(&s);
    // Left rows: 1, 2 (changed, faces right 2), 3 (deleted, right has a filler), 4, 5.
    Fill(s, "a\nb\nc\nd\n", "a\nB\nd\n", {Block('c', 2, 2, 2, 2), Block('d', 3, 3, 2, 2)}, result);
    korta_util::CVDHLData& table = s.front.HLTable(0);
    stHLdata e;
    // The list is compared by address further down: the view must get this same object, not a copy
    // of it.
    e.pChI = new change_info_hl();
    e.pChI->From0 = e.pChI->To0 = e.pChI->From1 = e.pChI->To1 = 1;
    e.nLineL = 2;
    e.nLineR = 2;
    e.nBlockCounter = 1;
    table.AddHLData(e, nullptr, true);
    table.FillPointersArray();
    EXPECT_EQ(s.front.GetHLSize(0), 1);
    EXPECT_EQ(s.front.GetHLSize(3), 0);
    EXPECT_EQ(s.front.GetHLSize(4), 0);

    struct Case {
        unsigned char table;
        int line;
        int real;
        bool found;
        int partner;
    };
    const Case cases[] = {
        {0, 2, 1, true, 2},  {1, 2, 1, true, 2}, {0, 2, 0, true, 2}, // virtual row 2 shows real line 2
        {0, 3, 1, false, 0}, {1, 3, 0, false, 0},                    // right row 3 is a filler
        {0, 0, 1, false, 0}, {4, 2, 1, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh view for every case keeps a list found earlier from passing as the answer to a
        // later query.
        CHighlightResult view(3, 0);
        unsigned int counter = 0;
        int partner = 0;
        EXPECT_EQ(s.front.GetResultForLines(c.table, &view, c.line, &counter, c.real, &partner), c.found)
            << int(c.table) << " " << c.line << " " << c.real;
        EXPECT_EQ(partner, c.partner);
        EXPECT_EQ(view.GetList(), c.found ? e.pChI : nullptr);
        EXPECT_EQ(counter, c.found ? 1u : 0u);
    }
}
