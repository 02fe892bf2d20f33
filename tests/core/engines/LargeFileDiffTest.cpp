// Large-file mode and the file-backed choice against the in-memory compare: the same blocks, rows, maps and line texts
// for generated pairs around the window size, failures that end the compare without blocks, and no
// temporary file left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FrontSession.h"
#include "model/TextCompareEngines.h"
#include "model/TextResultWrapperNew.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace {

using vdtest::FrontSession;

// Lines drawn from a small vocabulary repeat (classes with many lines); the rest are unique.
std::vector<std::string> MakeLines(std::mt19937& rng, int count, int repeatPercent)
{
    // The index i in every non-repeating line keeps those lines distinct even when the random
    // number recurs. With repeatPercent 0 the test below is never true, so no two lines are equal.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        // One in five of the repeating lines is blank. The others are one of seven texts, "  Same
        // 0" to "  Same 6", so in a file of several hundred lines each text usually occurs many
        // times and a line cannot be matched by its text alone.
        if (static_cast<int>(rng() % 100) < repeatPercent)
            lines.push_back(rng() % 5 == 0 ? "\n" : "  Same " + std::to_string(rng() % 7) + "\n");
        else
            lines.push_back("line " + std::to_string(i) + " " + std::to_string(rng() % 100000) + "\n");
    }
    return lines;
}

// Scattered inserts, deletes and changes.
std::vector<std::string> Edit(std::mt19937& rng, std::vector<std::string> lines, int edits)
{
    // Deletes can use up all lines before the edits run out. Without the empty check the modulo
    // below would divide by zero.
    for (int e = 0; e < edits && !lines.empty(); ++e) {
        // The position is always that of an existing line, so an insertion lands in front of some
        // line and never after the last one.
        const std::size_t at = rng() % lines.size();
        switch (rng() % 4) {
        case 0: lines.insert(lines.begin() + static_cast<long>(at), "inserted " + std::to_string(e) + "\n"); break;
        case 1: lines.erase(lines.begin() + static_cast<long>(at)); break;
        case 2: lines[at] = "CHANGED " + lines[at]; break;
        // Against a "  Same 3\n" from MakeLines, a "\tSame 3  \r\n" differs only in white space
        // and terminator, so the white-space and terminator options have lines to work on.
        default: lines[at] = "\tSame " + std::to_string(rng() % 7) + "  \r\n"; break;
        }
    }
    return lines;
}

// Returns the exact bytes, terminators included. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Moves a table's working copy `by` bytes further into its file, leaving a hole (no disk blocks) in front,
// and rebuilds the table's records through the calls a load makes, each offset moved with its text.
void MoveWorkingCopy(CTextResultWrapperNew& w, unsigned char table, std::uint64_t by)
{
    // The ASSERT macros here return from this helper only. The calling test is marked as failed
    // but carries on, so its later checks may fail as a consequence.
    const std::filesystem::path path = w.WorkingCopyPath(table);
    // The text has to be in memory before the truncation below, which drops it from the file.
    const std::string bytes = ReadAll(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Cutting the file to zero length first leaves nothing of the old text at the front. Writing
    // at offset `by` past the end then makes the file `by` plus text size bytes long, and the gap
    // reads as zeros. A short write counts as a failure.
    const bool written = ::ftruncate(fd, 0) == 0 &&
                         ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(by)) ==
                             static_cast<ssize_t>(bytes.size());
    ::close(fd);
    // Checked only after the close, because a failing ASSERT returns at once and would leave the
    // descriptor open.
    ASSERT_TRUE(written);
    const unsigned count = w.GetRealCount(table);
    // All records are copied out first, since the table they are read from is created anew below
    // and the old offsets have to be asked for while it still answers.
    std::vector<std::pair<LineTableItem, std::uint64_t>> records;
    for (unsigned r = 1; r <= count; ++r) {
        const LineTableItem* item = w.GetLineDataUsingIndex(table, r, 0);
        ASSERT_NE(item, nullptr) << r;
        LineTableItem record = *item;
        // The copy must not carry the old item's text pointer or link into the new table; a record
        // is handed over with its file offset instead.
        record.psLine = nullptr;
        record.pNext = nullptr;
        records.emplace_back(record, w.LineOffset(table, item) + by);
    }
    ASSERT_EQ(w.CreateMainTable(table, count), 1);
    unsigned nLine = 0, nTotal = 0;
    // Records go in by ascending line number, the order in which they were read. The two counters
    // are passed to every call and so carry on from line to line.
    for (const auto& [record, offset] : records)
        w.AddItemToLineTableNew(table, record, offset, nLine, nTotal);
    w.FlushWindowBlock(table, 1, 1, 1);
    // The adding calls are not checked one by one, so a write that failed in any of them has to
    // show up here.
    ASSERT_FALSE(w.IOFailed(table));
}

std::string Join(const std::vector<std::string>& lines, bool dropLastTerminator)
{
    std::string text;
    for (const std::string& l : lines)
        text += l;
    // Only the "\n" is taken off. A last line ending in "\r\n" keeps its "\r" and so still ends in
    // a lone carriage return.
    if (dropLastTerminator && !text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

// Runs three sessions on each pair of texts: in memory, large-file mode, and large-file mode with
// noMemoryForLarge set. The in-memory answer is the expected one for blocks, rows, line counts and
// line texts. Sizes of 511 to 513 lines sit on either side of the first window's end, and 1025
// reaches past the second.
TEST(LargeFileDiff, SameBlocksAndTextsAsInMemory)
{
    struct Options {
        const char* name;
        int ignoreCase, ignoreSpace, ignoreBlank;
    };
    const Options optionSets[] = {{"plain", 0, 0, 0}, {"case and space", 1, 1, 0}, {"blank lines", 0, 0, 1}};
    vdtest::TempDir dir;
    int pairs = 0;
    for (int lines : {511, 512, 513, 1025}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            // The seed depends on both loop variables, for example 2513 for seed 2 and 513 lines,
            // so each combination has its own texts and a failure can be repeated from the name in
            // its message.
            std::mt19937 rng(seed * 1000 + static_cast<unsigned>(lines));
            // Seed 1 gives lines that are all different, the other seeds about 40 percent
            // repeating ones. Only seed 3 takes the last terminator off the left text.
            const std::vector<std::string> a = MakeLines(rng, lines, seed == 1 ? 0 : 40);
            const std::string textA = Join(a, seed == 3);
            const std::string textB = Join(Edit(rng, a, 1 + static_cast<int>(rng() % 12)), false);
            for (const Options& o : optionSets) {
                const std::string name = std::to_string(lines) + " lines, seed " + std::to_string(seed) + ", " + o.name;
                // The sessions are made anew for every option set, so no table or option is
                // carried over from the previous one.
                FrontSession memory(dir.path(), false), large(dir.path(), true), fileBacked(dir.path(), true);
                fileBacked.noMemoryForLarge = 1;
                for (FrontSession* s : {&memory, &large, &fileBacked}) {
                    s->options.m_bIgnoreCase = o.ignoreCase;
                    s->options.m_bIgnoreWSpace = o.ignoreSpace;
                    s->options.m_bIgnoreBlankLines = o.ignoreBlank;
                    ASSERT_EQ(s->Load(0, textA, 97), 0) << name;
                    ASSERT_EQ(s->Load(1, textB, 97), 0) << name;
                }
                const std::string expected = memory.Compare();
                ASSERT_EQ(large.Compare(), expected) << name;
                ASSERT_EQ(fileBacked.Compare(), expected) << name << ", file-backed";
                const std::string rows = memory.Rows();
                ASSERT_EQ(large.Rows(), rows) << name;
                ASSERT_EQ(fileBacked.Rows(), rows) << name << ", file-backed";
                // Three sessions that all found nothing would agree with each other and pass the
                // checks above. This one demands at least one block whenever the texts differ.
                EXPECT_FALSE(expected.empty() && textA != textB) << name;
                for (unsigned char t = 0; t < 2; ++t) {
                    const unsigned count = memory.front.GetRealCount(t, false);
                    ASSERT_EQ(static_cast<unsigned>(large.front.GetRealCount(t, false)), count) << name;
                    // Line numbers start at 1, and count itself is a valid line.
                    for (unsigned r = 1; r <= count; ++r)
                        ASSERT_EQ(large.LineText(t, r), memory.LineText(t, r)) << name << ", table " << int(t)
                                                                               << ", line " << r;
                }
                ++pairs;
            }
        }
    }
    // Four sizes, three seeds and three option sets give 4 * 3 * 3 = 36 rounds.
    EXPECT_EQ(pairs, 36);
}

TEST(LargeFileDiff, WindowsFollowTheLinesAcrossBlocks)
{
    vdtest::TempDir dir;
    FrontSession large(dir.path(), true);
    std::string text;
    // Every third line ends in "\r\n", so line lengths vary and an offset worked out from one
    // fixed terminator length would soon be wrong.
    for (int i = 1; i <= 1100; ++i)
        text += "L" + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
    ASSERT_EQ(large.Load(0, text), 0);
    CTextResultWrapperNew& w = large.Large();
    ASSERT_EQ(w.GetRealCount(0), 1101u) << "a final terminator is followed by one empty line";
    // Real line 511 closes block 0, 512 opens block 1; the walk by index jumps back and forth.
    for (unsigned r : {511u, 512u, 1u, 1100u, 1024u, 513u}) {
        LineTableItem* item = w.GetLineDataUsingIndex(0, r, 0);
        ASSERT_NE(item, nullptr) << r;
        const std::string expected = "L" + std::to_string(r) + (r % 3 ? "\n" : "\r\n");
        // The length of an item includes the terminator, so the comparison covers it too.
        EXPECT_EQ(std::string(item->psLine, item->dwLineLength), expected) << r;
    }
    // One past the last line gives null rather than the last line or a stale one from the window
    // held.
    EXPECT_EQ(w.GetLineDataUsingIndex(0, 1102, 0), nullptr);
    // Walking window after window meets every line once.
    LineTableItem* head = w.GetLineTableNew(0, 0);
    // The walk starts behind this dummy item, which is why it is not counted in the lines seen.
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetDiff(), 2) << "the dummy line 0";
    unsigned seen = 0;
    // When a window's chain ends, the call with 1 supplies the first item of the next window. It
    // has to return null after the last window, otherwise the walk would not end. The empty line
    // after the final terminator is counted, giving 1101.
    for (LineTableItem* item = head->pNext; item; item = item->pNext ? item->pNext : w.GetLineTableNew(0, 1))
        ++seen;
    EXPECT_EQ(seen, 1101u);
}

TEST(LargeFileDiff, LinesPastFourGiBInTheWorkingCopiesReadCompareAndSaveAsInMemory)
{
    // Working copies of more than 4 GiB, made sparse: the lines lie behind a hole that reads as zero bytes.
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    std::string a, b;
    for (int i = 1; i <= 1100; ++i) {
        a += "line " + std::to_string(i) + (i % 4 ? "\n" : "\r\n");
        b += "line " + std::to_string(i % 150 == 0 ? -i : i) + (i % 4 ? "\n" : "\r\n");
    }
    vdtest::TempDir dir;
    FrontSession memory(dir.path(), false), large(dir.path(), true), fileBacked(dir.path(), true);
    fileBacked.noMemoryForLarge = 1;
    for (FrontSession* s : {&memory, &large, &fileBacked}) {
        ASSERT_EQ(s->Load(0, a), 0);
        ASSERT_EQ(s->Load(1, b), 0);
    }
    for (FrontSession* s : {&large, &fileBacked}) {
        MoveWorkingCopy(s->Large(), 0, 4 * kGiB + 4099);
        MoveWorkingCopy(s->Large(), 1, 5 * kGiB - 7);
    }
    for (unsigned char t = 0; t < 2; ++t)
        for (unsigned r : {1u, 511u, 512u, 513u, 1100u, 1101u})
            ASSERT_EQ(large.LineText(t, r), memory.LineText(t, r)) << "table " << int(t) << ", line " << r;
    const std::string expected = memory.Compare();
    EXPECT_EQ(expected, "150c150 300c300 450c450 600c600 750c750 900c900 1050c1050");
    EXPECT_EQ(large.Compare(), expected);
    EXPECT_EQ(fileBacked.Compare(), expected);
    ASSERT_EQ(large.Rows(), memory.Rows());

    // An edit saved over the working copy writes the lines themselves, the hole gone.
    std::string edited = "line 2 edited\n";
    large.front.SetEditedLine(0, 2, 1, 0, edited.data(), static_cast<int>(edited.size()));
    ASSERT_EQ(large.Large().SaveAndValidateChanges(0), 0);
    std::string expectedCopy = a;
    expectedCopy.replace(expectedCopy.find("line 2\n"), 7, edited);
    EXPECT_EQ(ReadAll(large.Large().WorkingCopyPath(0)), expectedCopy);
    EXPECT_EQ(large.LineText(0, 2), edited);
    EXPECT_EQ(large.LineText(0, 1100), "line 1100\r\n");
}

TEST(LargeFileDiff, FailuresEndTheCompareWithoutBlocksAndLeaveNoFiles)
{
    vdtest::TempDir dir;
    std::string a, b;
    for (int i = 0; i < 3000; ++i) {
        a += "row " + std::to_string(i) + "\n";
        b += "row " + std::to_string(i % 700 == 5 ? -i : i) + "\n";
    }
    {
        FrontSession large(dir.path(), true);
        ASSERT_EQ(large.Load(0, a), 0);
        ASSERT_EQ(large.Load(1, b), 0);
        EXPECT_EQ(large.Compare(), "6c6 706c706 1406c1406 2106c2106 2806c2806");
        // Without files having been created, the empty folder checked next would prove nothing.
        // The session must also be destroyed before that check, hence the inner block.
        EXPECT_GT(large.created, 0);
    }
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty()) << "after success";

    {
        // The working copy cannot be written: the load fails and keeps nothing.
        FrontSession large(dir.path(), true);
        // The text is well above 4096 bytes, so its working copy cannot be written whole. The
        // limit is declared after the session and therefore ends before the session is destroyed.
        vdtest::FileSizeLimit limit(4096);
        EXPECT_EQ(large.Load(0, a), -1);
    }
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty()) << "after a full disk";

    for (int fileBacked : {0, 1}) {
        // A working copy that lost its bytes after loading: its windows have no texts to compare.
        FrontSession large(dir.path(), true);
        large.noMemoryForLarge = fileBacked;
        ASSERT_EQ(large.Load(0, a), 0);
        ASSERT_EQ(large.Load(1, b), 0);
        // Only the right side's working copy has the size of b, since a is 5 bytes shorter, so the
        // left copy stays whole. The file is cut behind the session's back, after its line records
        // were made.
        for (const std::string& f : vdtest::Tree(dir.path()))
            if (std::filesystem::file_size(dir / f) == b.size())
                std::filesystem::resize_file(dir / f, 100);
        EXPECT_EQ(large.Compare(), "error " + std::to_string(vd::kEngineDiskFailure)) << "file-backed " << fileBacked;
    }
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty()) << "after failure";
}

TEST(FileBackedDiff, SameBlocksAsInMemoryForRandomPairsAndEdgeCases)
{
    // Options that make lines equal through a filtered form: case, white space, line terminators.
    enum Filters { kNone = 0, kCase = 1, kSpace = 2, kTerms = 4 };
    // One input pair with the options it is compared under. The filters are bits of the enum above
    // and can be combined, as in kCase | kSpace.
    struct Pair {
        std::string name, a, b;
        bool ignoreBlank;
        bool ruleBeginsWith; // lines starting with "#" are ignored
        int filters = kNone;
    };
    std::vector<Pair> pairs = {
        {"both empty", "", "", false, false},
        {"left empty", "", "a\nb\n", false, false},
        {"right empty", "a\nb\n", "", false, false},
        {"identical", "x\ny\n\nz\n", "x\ny\n\nz\n", false, false},
        {"all different", "a\nb\nc\n", "d\ne\nf\ng\n", false, false},
        {"last line without terminator", "a\nb\nc", "a\nb\nc\n", false, false},
        {"both without terminator", "a\nb", "a\nc", false, false},
        {"ignored blank first line", "\na\nb\n", "a\nb\nq\n", true, false},
        {"ignored lines on both sides", "#x\na\n\nb\n#y\n", "a\n#z\nb\n\n\nc\n", true, true},
        {"lone CR lines, case ignored", "A\rb\r\nc\rd\r", "a\rB\r\nC\nd\r\n", false, false, kCase | kTerms},
        // Equal hashes and lengths, different texts: only the texts tell the classes apart.
        {"lines whose hashes collide", "x\nA\u00e0\u00e1\ny\n", "x\nQ\u00e0\u00e0\ny\n", false, false},
        {"same up to case and spaces", "Ab c\n\tx y\nq\n", "ab C\nxy  \nQ \n", false, false, kCase | kSpace},
    };
    // A fixed seed gives the same random texts on every run, so "random 12" in a message always
    // means the same pair.
    std::mt19937 rng(17);
    for (int p = 0; p < 40; ++p) {
        const int lines = static_cast<int>(rng() % 1400);
        const std::vector<std::string> a = MakeLines(rng, lines, static_cast<int>(rng() % 80));
        std::vector<std::string> b = Edit(rng, a, static_cast<int>(rng() % 40));
        // Only the right side gets "# note" lines and upper-cased lines. They are differences that
        // the begins-with rule or the case option can make disappear, and real changes in the
        // pairs without them.
        for (std::string& l : b) {
            if (rng() % 50 == 0)
                l = "# note\n";
            else if (rng() % 40 == 0)
                std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::toupper(c); });
        }
        // The remainders spread the options over the pairs. For p = 10 both texts keep their last
        // terminator, blank lines and "#" lines are ignored, and filters is 2, so white space is
        // ignored as well.
        pairs.push_back({"random " + std::to_string(p), Join(a, p % 3 == 0), Join(b, p % 4 == 0), p % 2 == 0,
                         p % 5 == 0, p % 8});
    }
    // The same prefix is given in wide and narrow form, with its length of one character.
    stTxtIgnoreRule rule;
    rule.wsFrom = L"#";
    rule.sFrom = "#";
    rule.iLengthFrom = 1;
    vdtest::TempDir dir;
    for (const Pair& pair : pairs) {
        FrontSession memory(dir.path(), false), fileBacked(dir.path(), true), large(dir.path(), true);
        fileBacked.noMemoryForLarge = 1;
        for (FrontSession* s : {&memory, &fileBacked, &large}) {
            s->options.m_bIgnoreBlankLines = pair.ignoreBlank;
            s->options.m_bIgnoreCase = (pair.filters & kCase) != 0;
            s->options.m_bIgnoreWSpace = (pair.filters & kSpace) != 0;
            s->options.m_bIgnoreLineTermDiffs = (pair.filters & kTerms) != 0;
            if (pair.ruleBeginsWith)
                s->options.m_vsIgnoreBeginsWith.push_back(rule);
            ASSERT_EQ(s->Load(0, pair.a, 61), 0) << pair.name;
            ASSERT_EQ(s->Load(1, pair.b, 61), 0) << pair.name;
        }
        // Taken after both loads, so that the working copies are not counted and the difference is
        // what Compare alone creates. Four arrays for each of two sides and one for the class
        // records make 4 * 2 + 1 = 9.
        const int before = fileBacked.created;
        const std::string expected = memory.Compare();
        EXPECT_EQ(fileBacked.Compare(), expected) << pair.name;
        // An empty side is a side without lines: only two empty inputs are answered without an engine.
        const bool compared = !pair.a.empty() || !pair.b.empty();
        // Class numbers, ignore codes, survivors and survivors' classes of both sides, and the class records,
        // went to files of their own.
        EXPECT_EQ(fileBacked.created - before, compared ? 9 : 0) << pair.name;
        const int plain = large.created;
        EXPECT_EQ(large.Compare(), expected) << pair.name;
        EXPECT_EQ(large.created, plain) << "the large-file engine keeps its numbers in memory: " << pair.name;
    }
    // The folder is shared by all pairs, and each pair's sessions are destroyed at the end of its
    // round, so a file left by any of them would still be here.
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty()) << "every array file goes with its compare";
}

TEST(FileBackedDiff, ArraysTheDiskRefusesEndTheCompareWithoutBlocks)
{
    vdtest::TempDir dir;
    std::string a, b;
    for (int i = 0; i < 2000; ++i) {
        a += "row " + std::to_string(i) + "\n";
        b += "row " + std::to_string(i % 300 == 9 ? -i : i) + "\n";
    }
    const auto plainFile = dir.path() / "plain";
    {
        FrontSession fileBacked(dir.path(), true);
        fileBacked.noMemoryForLarge = 1;
        ASSERT_EQ(fileBacked.Load(0, a), 0);
        ASSERT_EQ(fileBacked.Load(1, b), 0);
        // A first compare that succeeds shows that the texts and the session are in order, so the
        // error below can only come from the changed folder.
        ASSERT_EQ(fileBacked.Compare(), "10c10 310c310 610c610 910c910 1210c1210 1510c1510 1810c1810");
        // The temporary folder is now a path through a regular file: no array can be made.
        std::ofstream(plainFile) << "not a folder\n";
        // The working copies were made in the old folder and stay there. Only files created from
        // now on go to the new path.
        fileBacked.SetFolder(plainFile / "tmp");
        EXPECT_EQ(fileBacked.Compare(), "error " + std::to_string(vd::kEngineDiskFailure));
    }
    // The test made this file itself, so it has to go before the folder is checked for leftovers.
    std::filesystem::remove(plainFile);
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty());
}
