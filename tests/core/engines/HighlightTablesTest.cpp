// Intra-line highlight tables built end to end: two small texts compared by the data front on the real
// engines, then the marked characters of every changed line pair as the views read them.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engines/Diff.h"
#include "engines/LineCompareEngines.h"
#include "engines/DiffNotation.h"
#include "model/HLWords.h"
#include "model/HighlightRangeHelpers.h"
#include "model/HighlightResult.h"
#include "model/Result.h"
#include "support/TestFrontSession.h"

namespace {

// Writes the marked stretches of one side as "from-to", counted in characters from 0 with the end
// not included: "4-9" marks characters 4 to 8. A side without marks gives an empty string.
std::string Spans(const change_info_hl* chain, bool left)
{
    std::string out;
    for (const auto& [from, to] : korta_util::MarkedStretches(chain, left))
        out += (out.empty() ? "" : " ") + std::to_string(from) + "-" + std::to_string(to);
    return out;
}

using Stretches = std::vector<std::pair<int, int>>;

// "= l r | left | right" per highlighted pair, in left line order; the marked stretches of each pair too.
std::vector<std::string> Highlights(TestFrontSession& s, int lines,
                                    std::vector<std::pair<Stretches, Stretches>>* marks = nullptr)
{
    std::vector<std::string> out;
    for (int line = 1; line <= lines; ++line) {
        CHighlightResult r(s.GetCompareMode(), 0);
        unsigned int counter = 0;
        int partner = 0;
        // A line without an entry is skipped, so a caller may ask for more lines than the table
        // has.
        if (!s.front.GetResultForLines(0, &r, line, &counter, 1, &partner))
            continue;
        out.push_back("= " + std::to_string(line) + " " + std::to_string(partner) + " | " +
                      Spans(r.GetList(), true) + " | " + Spans(r.GetList(), false));
        if (marks)
            marks->emplace_back(korta_util::MarkedStretches(r.GetList(), true),
                                korta_util::MarkedStretches(r.GetList(), false));
        // r lets go of the chain before it is destroyed. The entry has to stay usable in the
        // table, since later calls read the same lines again.
        r.ForgetList();
    }
    return out;
}

// Joins the blocks in normal notation, with a blank between them. Nodes whose kind is 0 are passed
// over, and equal texts give an empty string.
std::string Blocks(CResult& result)
{
    std::string out;
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next())
        if (p->Chr())
            out += (out.empty() ? "" : " ") + FormatNormalBlock(p);
    return out;
}

// What one run yields. Each step fills its part, so after an early return the later parts keep
// their defaults, and inited stays -1 when InitHL was not reached.
struct HLRun {
    std::string blocks;
    std::vector<std::string> pairs;
    std::vector<std::pair<Stretches, Stretches>> marks;
    int inited = -1;
};

// The cases set these fields by position, so their order matters. highlightingMode is 1 for whole
// words, 0 for characters and 2 for no highlighting. window limits how many right lines are
// searched for a partner: -1 sets no limit and 0 turns pairing off.
struct HLSetup {
    int highlightingMode = 1;
    bool byteToByte = false;
    bool ignoreSpace = false;
    bool ignoreCase = false;
    int window = -1;
};

// Runs the whole chain in the order it needs: options, load, compare, Init for the aligned rows,
// InitHL for the marks, then reading them back. A step that fails ends the run with what was
// gathered so far.
HLRun CompareAndHighlight(const std::string& a, const std::string& b, const HLSetup& setup = {})
{
    TestFrontSession s(vd::MakeTextCompareEngines());
    s.highlightingMode = setup.highlightingMode;
    s.byteToByte = setup.byteToByte;
    s.options.m_bIgnoreWSpace = setup.ignoreSpace;
    s.options.m_bIgnoreCase = setup.ignoreCase;
    s.diffBlockSizeInFile = setup.window;
    HLRun run;
    if (s.Load(0, a) != 0 || s.Load(1, b) != 0)
        return run;
    CResult result(&s);
    int error = 0;
    if (s.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0) != 1)
        return run;
    // Taken before Init, so the blocks can still be checked when a later step fails.
    run.blocks = Blocks(result);
    if (s.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false) != 1)
        return run;
    bool abort = false;
    run.inited = s.front.InitHL(12, &result, abort);
    EXPECT_FALSE(abort);
    // 50 is more lines than the fixtures of this helper have; the surplus finds no entry.
    run.pairs = Highlights(s, 50, &run.marks);
    return run;
}

using V = std::vector<std::string>;

// Compares two texts on the session's data front and marks the changed line pairs, as a text session does.
void CompareAndMark(TestFrontSession& s, CResult& result, const std::string& a, const std::string& b)
{
    // A failed ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_EQ(s.Load(0, a), 0);
    ASSERT_EQ(s.Load(1, b), 0);
    int error = 0;
    ASSERT_EQ(s.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0), 1);
    ASSERT_EQ(s.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false), 1);
    bool abort = false;
    ASSERT_EQ(s.front.InitHL(12, &result, abort), 1);
}

} // namespace

TEST(HighlightTables, MarksChangedCharactersOfPairedLines)
{
    struct Case {
        const char* name;
        std::string a, b;
        HLSetup setup;
        std::string blocks;
        V pairs;
    };
    // Whole words mark "value" as 4-9 and "10" as 12-14. By characters the shared "u", at 7 on the
    // left and 6 on the right, stays unmarked, which splits the first stretch into 4-7 8-9 and 4-6
    // 7-9. Positions count characters, not bytes: the sharp s stands at 3-4 although a two-byte
    // letter comes before it.
    const Case cases[] = {
        {"whole words by default", "int value = 10;\n", "int count = 12;\n", {}, "1c1",
         {"= 1 1 | 4-9 12-14 | 4-9 12-14"}},
        {"characters", "int value = 10;\n", "int count = 12;\n", {0}, "1c1",
         {"= 1 1 | 4-7 8-9 13-14 | 4-6 7-9 13-14"}},
        {"an inserted word", "alpha gamma\n", "alpha beta gamma\n", {}, "1c1", {"= 1 1 |  | 6-11"}},
        {"a deleted word", "alpha beta gamma\n", "alpha gamma\n", {}, "1c1", {"= 1 1 | 6-11 | "}},
        {"separators differ", "a  b\n", "a b\n", {}, "1c1", {"= 1 1 | 1-3 | 1-2"}},
        {"blanks ignored", "a  b c\n", "a b d\n", {1, false, true}, "1c1", {"= 1 1 | 5-6 | 4-5"}},
        {"character compare by whole characters", "gr\xC3\xBC\xC3\x9F dich\n", "gr\xC3\xBC\x73 dich\n", {0},
         "1c1", {"= 1 1 | 3-4 | 3-4"}},
        {"case ignored only in ASCII", "Hello World\n", "hello world!\n", {0, false, false, true}, "1c1",
         {"= 1 1 |  | 11-12"}},
        {"no highlighting", "abc\n", "abd\n", {2}, "1c1", {}},
        {"by position: an inserted character moves every later one", "abcdef gh\n", "Xabcdef gh\n", {0, true},
         "1c1", {"= 1 1 | 0-10 | 0-11"}}, // the line ends differ by position too
    };
    for (const Case& c : cases) {
        const HLRun run = CompareAndHighlight(c.a, c.b, c.setup);
        // InitHL answers 1 even with highlighting off; that case shows only in the empty list of
        // pairs.
        EXPECT_EQ(run.inited, 1) << c.name;
        EXPECT_EQ(run.blocks, c.blocks) << c.name;
        EXPECT_EQ(run.pairs, c.pairs) << c.name;
    }
}

TEST(HighlightTables, PairsLinesInsideChangedBlocks)
{
    struct Case {
        const char* name;
        std::string a, b;
        int window;
        V pairs;
    };
    const Case cases[] = {
        {"in order", "one 1\ntwo 2\n", "one 3\ntwo 4\n", -1, {"= 1 1 | 4-5 | 4-5", "= 2 2 | 4-5 | 4-5"}},
        {"crossing pairs: the tie goes to the first left line", "abc1\nzzz1\n", "zzz2\nabc2\n", -1,
         {"= 1 2 | 0-4 | 0-4"}},
        {"the most similar line is found down the block", "x\ny\nhello world\n", "q\nr\nhello there\n", -1,
         {"= 1 1 | 0-1 | 0-1", "= 2 2 | 0-1 | 0-1", "= 3 3 | 6-11 | 6-11"}},
        {"a window of two right lines", "x\ny\nhello world\n", "q\nr\nhello there\n", 2,
         {"= 1 1 | 0-1 | 0-1", "= 3 2 | 0-11 | 0-1"}},
        {"pairing off", "x\ny\nhello world\n", "q\nhello there\n", 0,
         {"= 1 1 | 0-1 | 0-1", "= 2 2 | 0-1 | 0-11"}},
        {"a longer left side keeps its best pair", "a\nb\nkeep this line\nc\nd\n", "keep that line\n", -1,
         {"= 3 1 | 5-9 | 5-9"}},
    };
    for (const Case& c : cases) {
        HLSetup setup;
        setup.window = c.window;
        const HLRun run = CompareAndHighlight(c.a, c.b, setup);
        EXPECT_EQ(run.pairs, c.pairs) << c.name;
    }
}

// Whatever the marks leave is common to both lines: a word inserted or deleted is marked with one separator
// beside it, never with a separator elsewhere in the line that the two lines share.
TEST(HighlightTables, WhatIsLeftUnmarkedIsCommonToBothLines)
{
    struct Case {
        const char* name;
        std::string a, b;
        int highlightingMode;
        V pairs;
    };
    // "gamma" covers 12-17, and the blank behind it makes 12-18. Taking out exactly that stretch
    // leaves the other line.
    const Case cases[] = {
        {"a deleted word among repeated ones", "delta delta gamma result delta alpha result\n",
         "delta delta result delta alpha result\n", 1, {"= 1 1 | 12-18 | "}},
        {"an inserted word among repeated ones", "delta delta result delta alpha result\n",
         "delta delta gamma result delta alpha result\n", 1, {"= 1 1 |  | 12-18"}},
        {"by characters", "delta delta gamma result delta alpha result\n", "delta delta result delta alpha result\n", 0,
         {"= 1 1 | 12-18 | "}},
    };
    for (const Case& c : cases) {
        HLSetup setup;
        setup.highlightingMode = c.highlightingMode;
        EXPECT_EQ(CompareAndHighlight(c.a, c.b, setup).pairs, c.pairs) << c.name;
    }

    // Random lines of a few repeated words, one word inserted, deleted or replaced.
    const char* const vocabulary[] = {"alpha", "delta", "gamma", "result"};
    // Returns what is left of a line without its marked stretches. It indexes bytes, which are the
    // same as characters here because the words are plain ASCII.
    auto unmarked = [](const std::string& line, const Stretches& spans) {
        std::string out;
        for (int i = 0; i < static_cast<int>(line.size()); ++i)
            if (std::none_of(spans.begin(), spans.end(), [i](const auto& s) { return i >= s.first && i < s.second; }))
                out += line[static_cast<std::size_t>(i)];
        return out;
    };
    // The fixed seed gives the same lines on each run, so a failure can be repeated.
    std::mt19937 rng(46);
    int wrong = 0;
    std::string firstWrong;
    for (int n = 0; n < 200; ++n) {
        std::vector<std::string> words(4 + rng() % 6);
        for (std::string& w : words)
            w = vocabulary[rng() % 4];
        std::vector<std::string> other = words;
        // The position is that of an existing word, so an insertion goes in front of a word and
        // not behind the last one.
        const std::size_t at = rng() % words.size();
        if (n % 3 == 0)
            other.erase(other.begin() + static_cast<long>(at));
        else if (n % 3 == 1)
            other.insert(other.begin() + static_cast<long>(at), vocabulary[rng() % 4]);
        else
            other[at] = "omega";
        auto join = [](const std::vector<std::string>& ws) {
            std::string line;
            for (const std::string& w : ws)
                line += (line.empty() ? "" : " ") + w;
            return line;
        };
        const std::string a = join(words), b = join(other);
        HLSetup setup;
        // The edit goes by n % 3 and the mode by n % 2, so six rounds in a row cover each edit in
        // both modes.
        setup.highlightingMode = n % 2; // whole words and characters
        const HLRun run = CompareAndHighlight(a + "\n", b + "\n", setup);
        if (run.marks.empty())
            continue; // the lines are equal
        const std::string left = unmarked(a, run.marks[0].first);
        const std::string right = unmarked(b, run.marks[0].second);
        // The counter is raised only when the two remainders differ, and only the first such pair
        // is kept for the message.
        if (left != right && wrong++ == 0)
            firstWrong = "\"" + a + "\" against \"" + b + "\" leaves \"" + left + "\" and \"" + right + "\"";
    }
    EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
}

TEST(HighlightTables, SingleLineCompareOverWordItems)
{
    TestFrontSession s;
    // Cuts a text into words and separators and keeps the combined list, whose items are what
    // TestLines compares in place of lines.
    auto cut = [](const char* text, stHLWords& all, std::string& utf8) {
        stHLWords words, seps;
        const int n = static_cast<int>(std::strlen(text));
        GetWordsPositions(text, nullptr, n, {}, all, words, seps);
        GetUTF8StringWithWords(text, nullptr, n, utf8, all);
    };
    stHLWords a, b;
    std::string ua, ub;
    cut("alpha beta gamma", a, ua);
    cut("alpha gamma delta", b, ub);
    CDiff diff(&s, vd::TextCompareRequestOf(&s));
    CResult result(&s);
    EXPECT_EQ(diff.TestLines(ua.c_str(), ub.c_str(), static_cast<int>(ua.size()), static_cast<int>(ub.size()), 0, 0,
                             0, 1, &a, nullptr, &result),
              -1);
    EXPECT_EQ(result.GetList(), nullptr) << "a missing list leaves the result alone";
    ASSERT_EQ(diff.TestLines(ua.c_str(), ub.c_str(), static_cast<int>(ua.size()), static_cast<int>(ub.size()), 0, 0,
                             0, 1, &a, &b, &result),
              0);
    // Items count from 1. "beta" and the blank after it, left items 3 and 4, are deleted; the
    // blank and "delta", right items 4 and 5, are added after left item 5.
    EXPECT_EQ(Blocks(result), "3,4d2 5a4,5") << "items: alpha ' ' beta ' ' gamma / alpha ' ' gamma ' ' delta";
    ASSERT_EQ(diff.TestLines(ua.c_str(), ua.c_str(), static_cast<int>(ua.size()), static_cast<int>(ua.size()), 0, 0,
                             0, 1, &a, &a, &result),
              0);
    // result still held the two blocks of the call before, so this also shows that a compare of
    // equal lines empties it.
    EXPECT_EQ(Blocks(result), "");
}

TEST(HighlightTables, EditsKeepTheTableInStep)
{
    TestFrontSession s(vd::MakeTextCompareEngines());
    CResult result(&s);
    ASSERT_NO_FATAL_FAILURE(
        CompareAndMark(s, result, "same\nred car\nsame\nold dog\n", "same\nred bus\nsame\nnew dog\n"));
    EXPECT_EQ(Highlights(s, 4), (V{"= 2 2 | 4-7 | 4-7", "= 4 4 | 0-3 | 0-3"}));
    EXPECT_EQ(s.front.GetHLSize(1), 2);

    // The left line 2 is edited: its entry is rebuilt, the other one is still found.
    // The table takes over an edited line's buffer.
    auto text = [](const char* t) {
        // The buffer is zeroed and two characters longer than the text, so the copy stays
        // terminated with one to spare.
        char* copy = new char[std::strlen(t) + 2]();
        std::strcpy(copy, t);
        return copy;
    };
    s.front.SetEditedLine(0, 2, 1, 1, text("red cat\n"), 8);
    s.front.UpdateMaps(2, 0);
    EXPECT_EQ(Highlights(s, 4), (V{"= 2 2 | 4-7 | 4-7", "= 4 4 | 0-3 | 0-3"}));
    // Now the left line equals its partner. The entry stays in the table as a pair without marks;
    // it is not removed.
    s.front.SetEditedLine(0, 2, 1, 1, text("red bus\n"), 8);
    s.front.UpdateMaps(2, 0);
    EXPECT_EQ(Highlights(s, 4), (V{"= 2 2 |  | ", "= 4 4 | 0-3 | 0-3"}));

    // A line inserted above a pair moves its entry on that side.
    s.front.UpdateHLLines(0, 3, 1, true);
    CHighlightResult r(3, 0);
    unsigned int counter = 0;
    int partner = 0;
    EXPECT_TRUE(s.front.GetResultForLines(0, &r, 5, &counter, 1, &partner));
    EXPECT_EQ(partner, 4);
    r.ForgetList();
}

// A long list of changed pairs is marked on several threads: every pair gets the entry it gets when marked
// alone, and the table finds each by either line. The fixture mixes word, character and separator changes,
// wide characters, unchanged lines and blocks with unpaired lines, so the chunks differ in what they hold.
TEST(HighlightTables, ManyPairsMarkedTogetherAsEachAlone)
{
    std::mt19937 random(89);
    std::string a, b;
    // Counted along, because some rounds add a second line on the left and the total is not known
    // beforehand.
    int leftLines = 0;
    for (int i = 0; i < 6000; ++i) {
        const std::string n = std::to_string(i);
        const std::string line = n + " alpha beta gamma " + std::to_string(i * 7 % 1000) + " delta\n";
        std::string other = line;
        // Cases 7 and 8 put a line without a twin on one side only, so from there on the left and
        // right line numbers drift apart.
        switch (random() % 10) {
        case 0: other = n + " alpha beta GAMMA " + std::to_string(i * 7 % 1000) + " delta\n"; break;
        case 1: other = n + " alpha beta new gamma " + std::to_string(i * 7 % 1000) + " delta\n"; break;
        case 2: other = n + " alpha gamma " + std::to_string(i * 7 % 1000) + " delta\n"; break;
        case 3: other = n + " alpha, beta; gamma " + std::to_string(i * 7 % 1000) + " delta\n"; break;
        case 4: other = n + " \xC3\xA4lpha beta gamma " + std::to_string(i * 7 % 1000) + " d\xE2\x82\xACta\n"; break;
        case 5: other = n + " alpha  beta gamma " + std::to_string(i * 7 % 1001) + " delta\n"; break;
        case 6: break; // unchanged
        case 7: a += "left only " + n + "\n"; ++leftLines; other = n + " alpha beta gamma 0 delta\n"; break;
        case 8: b += "right only " + n + "\n"; other = n + " alphabet gamma " + std::to_string(i) + " delta\n"; break;
        default: other = "--- " + n + " +++\n"; break;
        }
        a += line;
        b += other;
        ++leftLines;
    }
    TestFrontSession s(vd::MakeTextCompareEngines());
    CResult result(&s);
    ASSERT_NO_FATAL_FAILURE(CompareAndMark(s, result, a, b));
    const V together = Highlights(s, leftLines);
    ASSERT_GT(together.size(), 4000u) << "the fixture must give more pairs than one thread marks";

    // The same lines marked one after another on this thread, as after lines moved.
    s.front.HighlightLinesAsShown(0, 1, leftLines);
    EXPECT_EQ(Highlights(s, leftLines), together);
    // And by the right line too.
    for (const std::string& entry : together) {
        // An entry starts like "= 12 15 |": the left number begins at index 2, the right one after
        // the next blank, and stoi stops at the blank behind each.
        const int left = std::stoi(entry.substr(2)), right = std::stoi(entry.substr(entry.find(' ', 2) + 1));
        CHighlightResult r(s.GetCompareMode(), 0);
        unsigned int counter = 0;
        int partner = 0;
        ASSERT_TRUE(s.front.GetResultForLines(1, &r, right, &counter, 1, &partner)) << entry;
        EXPECT_EQ(partner, left) << entry;
        r.ForgetList();
    }
}
