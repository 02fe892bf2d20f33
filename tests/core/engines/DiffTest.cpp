// The line diff engine on real line tables: block kinds and ranges, and blocks that turn file A into file B.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/SessionProgress.h"
#include "support/TempDir.h"
#include "support/TestTextSession.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "engines/BinaryComparator.h"
#include "engines/Diff.h"
#include "engines/DiffNotation.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace {

struct Compared {
    int code = 0;
    std::vector<std::string> blocks;   // normal notation, alignment markers as "f:l0,l1" / "g:l0,l1"
    std::vector<stChangeInfoTemp> raw;
};

// `afterMade` runs once the engine is made, before it compares.
Compared Compare(TestTextSession& s, const std::string& a, const std::string& b, int blockSize = 0,
                 const std::function<void()>& afterMade = {})
{
    EXPECT_EQ(s.Load(0, a, blockSize), 0);
    EXPECT_EQ(s.Load(1, b, blockSize), 0);
    CText3ModeResultWrapper& w = s.Wrapper();
    CResult result(&s);
    CDiff diff(&s, vd::TextCompareRequestOf(&s));
    diff.m_pLineTable0 = w.GetLineTableNew(0, 0) ? w.GetLineTableNew(0, 0)->pNext : nullptr;
    diff.m_pLineTable1 = w.GetLineTableNew(1, 0) ? w.GetLineTableNew(1, 0)->pNext : nullptr;
    diff.m_pResultRow = &result;
    if (afterMade)
        afterMade();
    Compared out;
    out.code = diff.TestFiles(0, 1, nullptr);
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
        stChangeInfoTemp chi;
        p->SetDataToChi(chi);
        out.raw.push_back(chi);
        const std::string n = FormatNormalBlock(p);
        out.blocks.push_back(!n.empty() ? n
                                        : std::string(1, p->Chr()) + ":" + std::to_string(p->From0()) + "," +
                                              std::to_string(p->From1()));
    }
    return out;
}

Compared Compare(const std::string& a, const std::string& b)
{
    TestTextSession s;
    return Compare(s, a, b);
}

// Splits text into lines the way the working copy does: terminators kept, one empty line after a final one.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        cur.push_back(text[i]);
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (text[i] == '\n' || (text[i] == '\r' && !crlf)) {
            lines.push_back(cur);
            cur.clear();
        }
    }
    lines.push_back(cur);
    return lines;
}

// Applies the difference blocks to A's lines; alignment markers consume an ignored line on one side.
// Lines left unchanged are handed to `same` with their partner so the caller can check they match.
template <class Same>
std::string Apply(const std::vector<std::string>& A, const std::vector<std::string>& B,
                  const std::vector<stChangeInfoTemp>& blocks, Same same)
{
    std::string out;
    std::size_t i = 1, j = 1;
    auto keep = [&](std::size_t a0, std::size_t b0) {
        while (i < a0 && j < b0) {
            same(A[i - 1], B[j - 1]);
            out += B[j - 1];
            ++i;
            ++j;
        }
        EXPECT_EQ(a0 - i, b0 - j) << "unchanged stretches differ in length";
        i = a0;
        j = b0;
    };
    for (const stChangeInfoTemp& b : blocks) {
        if (b.chr == VD_KIND_GAP_LEFT) { // an ignored line of A faces nothing
            keep(static_cast<std::size_t>(b.From0), static_cast<std::size_t>(b.From1) + 1);
            ++i;
            continue;
        }
        if (b.chr == VD_KIND_GAP_RIGHT) {
            keep(static_cast<std::size_t>(b.From0) + 1, static_cast<std::size_t>(b.From1));
            out += B[j - 1];
            ++j;
            continue;
        }
        const std::size_t a0 = b.chr == VD_KIND_ADDED ? b.From0 + 1 : b.From0;
        const std::size_t a1 = b.chr == VD_KIND_ADDED ? b.From0 : b.To0;
        const std::size_t b0 = b.chr == VD_KIND_DELETED ? b.From1 + 1 : b.From1;
        const std::size_t b1 = b.chr == VD_KIND_DELETED ? b.From1 : b.To1;
        keep(a0, b0);
        for (std::size_t k = b0; k <= b1; ++k)
            out += B[k - 1];
        i = a1 + 1;
        j = b1 + 1;
    }
    keep(A.size() + 1, B.size() + 1);
    return out;
}

std::string ApplyExact(const std::string& a, const std::string& b, const Compared& c)
{
    return Apply(Lines(a), Lines(b), c.raw, [](const std::string& x, const std::string& y) { EXPECT_EQ(x, y); });
}

} // namespace

TEST(Diff, HandCheckedBlocks)
{
    struct Case {
        const char* name;
        std::string a, b;
        std::vector<std::string> blocks;
    } cases[] = {
        {"identical", "a\nb\nc\n", "a\nb\nc\n", {}},
        {"both empty", "", "", {}},
        {"insert in middle", "a\nb\nc\n", "a\nb\nx\nc\n", {"2a3"}},
        {"insert at top", "a\nb\n", "x\na\nb\n", {"0a1"}},
        {"delete two", "a\nb\nc\nd\ne\n", "a\nb\ne\n", {"3,4d2"}},
        {"change one", "a\nb\nc\n", "a\nX\nc\n", {"2c2"}},
        {"change range", "a\nb\nc\nd\n", "a\nX\nY\nZ\nd\n", {"2,3c2,4"}},
        {"two blocks", "1\n2\n3\n4\n5\n6\n", "1\nX\n3\n4\n6\n", {"2c2", "5d4"}},
        {"nothing common", "a\nb\n", "c\nd\ne\n", {"1,2c1,3"}},
        {"nothing common, no final newlines", "a\nb", "c\nd\ne", {"1,2c1,3"}},
        {"one side empty", "", "a\nb\n", {"0a1,3"}},
        {"other side empty", "a\n", "", {"1,2d0"}},
        {"no final newline on one side", "a\nb", "a\nb\n", {"2c2,3"}},
        {"no final newline on both", "a\nb", "a\nc", {"2c2"}},
        {"CR LF against LF", "a\r\nb\r\n", "a\nb\n", {"1,2c1,2"}},
        // A repeated line inserted after itself is reported at its last possible position.
        {"shifted to the end", "a\nb\nb\nc\n", "a\nb\nb\nb\nc\n", {"3a4"}},
    };
    for (const Case& c : cases) {
        const Compared r = Compare(c.a, c.b);
        EXPECT_EQ(r.code, 0) << c.name;
        EXPECT_EQ(r.blocks, c.blocks) << c.name;
        EXPECT_EQ(ApplyExact(c.a, c.b, r), c.b) << c.name;
    }
}

TEST(Diff, RandomEditsTurnAIntoB)
{
    std::mt19937 rng(12345);
    // Few distinct lines make many repeats, which stresses discarding, snakes and shifting.
    const char* vocabulary[] = {"alpha\n", "beta\n", "gamma\n", "delta\n", "\n", "x\n", "y y\n", "}\n"};
    for (int round = 0; round < 300; ++round) {
        const int n = std::uniform_int_distribution<int>(0, round < 200 ? 30 : 400)(rng);
        std::vector<std::string> a;
        for (int i = 0; i < n; ++i)
            a.push_back(vocabulary[rng() % 8]);
        std::vector<std::string> b = a;
        const int edits = std::uniform_int_distribution<int>(0, 1 + n / 4)(rng);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = b.empty() ? 0 : rng() % (b.size() + 1);
            switch (rng() % 3) {
            case 0: b.insert(b.begin() + static_cast<long>(at), vocabulary[rng() % 8]); break;
            case 1: if (at < b.size()) b.erase(b.begin() + static_cast<long>(at)); break;
            default: if (at < b.size()) b[at] = vocabulary[rng() % 8];
            }
        }
        std::string ta, tb;
        for (auto& l : a) ta += l;
        for (auto& l : b) tb += l;
        if (rng() % 5 == 0 && !tb.empty())
            tb.pop_back(); // no final newline
        const Compared r = Compare(ta, tb);
        ASSERT_EQ(r.code, 0);
        ASSERT_EQ(ApplyExact(ta, tb, r), tb) << "round " << round;
    }
}

// Long sides are hashed on threads ahead of the lookup, and the second side's lines looked up among the first
// side's classes on threads too: their blocks are GNU diff's, lines as they are and with trailing CRs
// stripped, where repeated lines, lines new in B that repeat there, a long common head, lines that only the
// character walk reads (a multi-byte character at the end) and last lines without a terminator all come
// through the threads. Lines whose hashes collide must still differ, and a last line without its terminator
// must meet its like in the other side.
TEST(Diff, LongSidesGiveWhatGnuDiffGives)
{
    struct Case {
        const char* what;
        bool stripCR;
        const char* endA;
        const char* endB;
    };
    const Case cases[] = {
        {"lines as they are", false, "\n", "\n"},
        {"trailing CRs stripped", true, "\r\n", "\n"},
    };
    // Two lines of the same hash (the line hash rotates and adds): only their bytes tell them apart.
    const char* const kCollideA = "kctsxppbb";
    const char* const kCollideB = "kbcrhpyjk";
    constexpr int kLines = 150000; // past the length from which the threads hash ahead
    for (const Case& c : cases) {
        std::mt19937 rng(4242);
        std::string a, b;
        for (int i = 0; i < kLines; ++i) {
            // One line in eight repeats one of a few bodies; some end in a two-byte character.
            std::string body = i % 8 == 0 ? "repeat " + std::to_string(rng() % 16) : "line " + std::to_string(i);
            if (i % 13 == 0)
                body += "\xC3\xA9";
            if (i % 1000 == 7)
                body = kCollideA;
            a += body + c.endA;
            if (i % 1000 == 7 && i % 2000 != 7)
                body = kCollideB;
            // The first 20,000 lines stay alike: the common head is left out of the hashing.
            const unsigned r = i < 20000 ? 1000 : rng() % 1000;
            if (r < 4)
                b += body + " changed" + c.endB;
            else if (r < 8)
                b += body + c.endB + "inserted " + std::to_string(i % 50) + c.endB;
            else if (r >= 12)
                b += body + c.endB;
        }
        a.erase(a.size() - std::strlen(c.endA));
        // Lines as they are, B ends in a line A holds many times, without its terminator. (With line ends
        // ignored, a last line without one is no difference to us, where GNU diff sees one.)
        if (c.stripCR)
            b.erase(b.size() - std::strlen(c.endB));
        else
            b += "repeat 3";
        vdtest::TempDir dir;
        const auto fileA = dir.write("a.txt", a), fileB = dir.write("b.txt", b);
        std::vector<std::string> words = {"diff"};
        if (c.stripCR)
            words.push_back("--strip-trailing-cr");
        words.insert(words.end(), {fileA.string(), fileB.string()});
        const vdtest::ProgramRun diff = vdtest::RunProgram({}, words);
        ASSERT_EQ(diff.exitCode, 1) << c.what;
        std::string expected;
        std::istringstream lines(diff.out);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line[0] != '<' && line[0] != '>' && line[0] != '-' && line[0] != '\\')
                expected += line + "\n";

        TestTextSession s;
        s.options.m_bIgnoreLineTermDiffs = c.stripCR ? 1 : 0;
        const Compared r = Compare(s, a, b);
        ASSERT_EQ(r.code, 0) << c.what;
        std::string ours;
        for (const std::string& block : r.blocks)
            ours += block + "\n";
        EXPECT_EQ(ours, expected) << c.what;
    }
}

// Lines without letters compare the same with case ignored or not, and ignoring case reads every line
// character by character: the quick reading of lines whose terminators alone are ignored must agree.
TEST(Diff, IgnoredTerminatorsGiveTheSameBlocksAsTheCharacterWalk)
{
    std::mt19937 rng(777);
    const char* bodies[] = {"1", "22", "", "\xE2\x82\xAC", "3\xE2\x82\xAC", "4\r5", "\xC3", "6\xF0", "7 7", "\xFC" "12345"};
    const char* ends[] = {"\n", "\r\n", "\r", ""};
    for (int round = 0; round < 200; ++round) {
        std::string t[2];
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        for (int side = 0; side < 2; ++side) {
            std::mt19937 copy(round); // both sides start alike, then drift apart
            for (int i = 0; i < n; ++i) {
                std::mt19937& r = i % 3 == side ? rng : copy;
                t[side] += std::string(bodies[r() % 10]) + ends[r() % 4 == 0 ? r() % 4 : r() % 2];
            }
        }
        TestTextSession quick, walk;
        quick.options.m_bIgnoreLineTermDiffs = 1;
        walk.options.m_bIgnoreLineTermDiffs = 1;
        walk.options.m_bIgnoreCase = 1;
        const Compared a = Compare(quick, t[0], t[1]);
        const Compared b = Compare(walk, t[0], t[1]);
        ASSERT_EQ(a.code, 0);
        ASSERT_EQ(a.blocks, b.blocks) << "round " << round;
    }
}

// A compare runs on a worker while the user may change the session's options in the window: it compares with
// the options it was made with, whatever the session says meanwhile.
TEST(Diff, ACompareKeepsTheOptionsItWasMadeWith)
{
    struct Case {
        const char* name;
        int caseBefore, caseAfter;
        std::vector<std::string> blocks;
    };
    const Case cases[] = {
        {"ignoring case switched on meanwhile", 0, 1, {"2c2"}},
        {"ignoring case switched off meanwhile", 1, 0, {}},
    };
    for (const Case& c : cases) {
        TestTextSession s;
        s.options.m_bIgnoreCase = c.caseBefore;
        const Compared r = Compare(s, "a\nb\nc\n", "a\nB\nc\n", 0, [&] { s.options.m_bIgnoreCase = c.caseAfter; });
        EXPECT_EQ(r.code, 0) << c.name;
        EXPECT_EQ(r.blocks, c.blocks) << c.name;
    }
}

TEST(Diff, ReadInSmallBlocksGivesTheSameLines)
{
    // CR LF split across read blocks still ends one line.
    TestTextSession s;
    const Compared whole = Compare(s, "a\r\nb\r\nc\n", "a\r\nB\r\nc\n");
    TestTextSession s2;
    const Compared pieces = Compare(s2, "a\r\nb\r\nc\n", "a\r\nB\r\nc\n", 1);
    EXPECT_EQ(whole.blocks, (std::vector<std::string>{"2c2"}));
    EXPECT_EQ(pieces.blocks, whole.blocks);
}

TEST(Diff, IgnoreOptions)
{
    // Rules: nullptr leaves a list empty; tillEnd counts lines at the end left out of the compare.
    struct Case {
        const char* name;
        std::string a, b;
        std::vector<std::string> blocks;
        int ws = 0, kase = 0, lineTerm = 0;
        const char* beginsWith = nullptr;
        const char* contains = nullptr;
        const char* endsWith = nullptr;
        int tillEnd = 0;
        const char* betweenFrom = nullptr; // an ignore-between rule: start and end markers
        const char* betweenTo = nullptr;
    } cases[] = {
        {.name = "spaces differ", .a = "a b\nc\n", .b = "ab\n c\n", .blocks = {}, .ws = 1},
        {.name = "spaces without the option", .a = "a b\nc\n", .b = "ab\nc\n", .blocks = {"1c1"}},
        {.name = "case differs", .a = "Hello\nWORLD\n", .b = "hello\nworld\n", .blocks = {}, .kase = 1},
        {.name = "filtered classes among plain ones", .a = "plain\nMIXED\nend\nLAST\n",
         .b = "plain\nmixed\nend\nlast\n", .blocks = {}, .kase = 1},
        {.name = "non-ASCII case", .a = "\xC3\x84pfel\n", .b = "\xC3\xA4pfel\n", .blocks = {}, .kase = 1},
        {.name = "CR LF against LF ignored", .a = "a\r\nb\r\n", .b = "a\nb\n", .blocks = {}, .lineTerm = 1},
        {.name = "CR LF ignored but text differs", .a = "a\r\nb\r\n", .b = "a\nc\n", .blocks = {"2c2"}, .lineTerm = 1},
        {.name = "no final newline ignored", .a = "a\nb", .b = "a\nb\n", .blocks = {"2a3"}, .lineTerm = 1},
        {.name = "begins with: a line only A has", .a = "a\n# note\nb\n", .b = "a\nb\n", .blocks = {"f:2,1"},
         .beginsWith = "#"},
        {.name = "begins with: lines that differ on both sides", .a = "a\n# one\nb\n", .b = "a\n# two\nb\n",
         .blocks = {}, .beginsWith = "#"},
        {.name = "begins with looks at the start only", .a = "a\nx # note\nb\n", .b = "a\nb\n", .blocks = {"2d1"},
         .beginsWith = "#"},
        {.name = "contains: anywhere in the line", .a = "a\nsome TODO here\nb\n", .b = "a\nb\n",
         .blocks = {"f:2,1"}, .contains = "TODO"},
        {.name = "contains: not a near miss", .a = "a\nsome TODx here\nb\n", .b = "a\nb\n", .blocks = {"2d1"},
         .contains = "TODO"},
        {.name = "ends with: before the terminator", .a = "a\r\nline;\r\nb\r\n", .b = "a\r\nb\r\n",
         .blocks = {"f:2,1"}, .endsWith = ";"},
        {.name = "ends with looks at the end only", .a = "a\n;line\nb\n", .b = "a\nb\n", .blocks = {"2d1"},
         .endsWith = ";"},
        {.name = "last lines left out", .a = "a\nb\nX\n", .b = "a\nb\nY\n", .blocks = {}, .tillEnd = 2},
        {.name = "lines before the last ones still count", .a = "a\nQ\nX\n", .b = "a\nb\nY\n", .blocks = {"2c2"},
         .tillEnd = 2},
        {.name = "between markers: the text inside differs", .a = "x = 1; /* one */\ny\n",
         .b = "x = 1; /* two */\ny\n", .blocks = {}, .betweenFrom = "/*", .betweenTo = "*/"},
        {.name = "between markers: the text outside still counts", .a = "x = 1; /* c */\n", .b = "x = 2; /* c */\n",
         .blocks = {"1c1"}, .betweenFrom = "/*", .betweenTo = "*/"},
        {.name = "between markers: a region across lines", .a = "a\n/* one\ntwo */\nb\n",
         .b = "a\n/* three\nfour\n*/\nb\n", .blocks = {"g:3,4"}, .betweenFrom = "/*", .betweenTo = "*/"},
        {.name = "between markers: code after the end of a region counts", .a = "a\n/* c\n */ x\n",
         .b = "a\n/* d\n */ y\n", .blocks = {"3c3"}, .betweenFrom = "/*", .betweenTo = "*/"},
        {.name = "between markers: a start without an end takes nothing", .a = "a /* x\nb\n", .b = "a /* y\nb\n",
         .blocks = {"1c1"}, .betweenFrom = "/*", .betweenTo = "*/"},
    };
    auto rules = [](const char* pattern) {
        vIgnoreRules list;
        if (pattern) {
            stTxtIgnoreRule rule;
            rule.sFrom = pattern;
            rule.iLengthFrom = static_cast<int>(rule.sFrom.size());
            list.push_back(rule);
        }
        return list;
    };
    for (const Case& c : cases) {
        TestTextSession s;
        s.options.m_bIgnoreWSpace = c.ws;
        s.options.m_bIgnoreCase = c.kase;
        s.options.m_bIgnoreLineTermDiffs = c.lineTerm;
        s.options.m_vsIgnoreBeginsWith = rules(c.beginsWith);
        s.options.m_vsIgnoreContains = rules(c.contains);
        s.options.m_vsIgnoreEndsWith = rules(c.endsWith);
        s.options.m_nIgnoreTillEnd = c.tillEnd;
        if (c.betweenFrom) {
            stTxtIgnoreRule rule;
            rule.iType = VD_IGNORE_RULE_BETWEEN;
            rule.sFrom = c.betweenFrom;
            rule.sTo = c.betweenTo;
            rule.iLengthFrom = static_cast<int>(rule.sFrom.size());
            rule.iLengthTo = static_cast<int>(rule.sTo.size());
            s.options.m_vsIgnoreBetween = {rule};
        }
        const Compared r = Compare(s, c.a, c.b);
        EXPECT_EQ(r.code, 0) << c.name;
        EXPECT_EQ(r.blocks, c.blocks) << c.name;
    }
}

TEST(Diff, BlankLinesBecomeAlignmentMarkers)
{
    TestTextSession s;
    s.options.m_bIgnoreBlankLines = 1;
    // A blank line only A has: no difference, an 'f' marker keeps the sides aligned.
    Compared r = Compare(s, "a\n\nb\n", "a\nb\n");
    EXPECT_EQ(r.blocks, (std::vector<std::string>{"f:2,1"}));
    // Only B has it: a 'g' marker.
    TestTextSession s2;
    s2.options.m_bIgnoreBlankLines = 1;
    r = Compare(s2, "a\nb\n", "a\n\r\nb\n");
    EXPECT_EQ(r.blocks, (std::vector<std::string>{"g:1,2"}));
    // A blank line at the end of a changed block facing a changed line is an ordinary change.
    TestTextSession s3;
    s3.options.m_bIgnoreBlankLines = 1;
    r = Compare(s3, "a\n\nc\n", "a\nX\nc\n");
    EXPECT_EQ(r.blocks, (std::vector<std::string>{"2c2"}));
    // With white space ignored too, a line of spaces is blank.
    TestTextSession s4;
    s4.options.m_bIgnoreBlankLines = 1;
    s4.options.m_bIgnoreWSpace = 1;
    r = Compare(s4, "a\n   \t\nb\n", "a\nb\n");
    EXPECT_EQ(r.blocks, (std::vector<std::string>{"f:2,1"}));
}

TEST(Diff, IgnoredLinesLeaveTheRestConsistent)
{
    // Random edits with blank lines ignored: every pair of lines left unchanged is equal, and every
    // line a marker skips is blank.
    std::mt19937 rng(777);
    const char* vocabulary[] = {"a\n", "b\n", "\n", "c\n", "\r\n"};
    for (int round = 0; round < 200; ++round) {
        std::string ta, tb;
        std::vector<std::string> a;
        for (int i = 0, n = static_cast<int>(rng() % 25); i < n; ++i)
            a.push_back(vocabulary[rng() % 5]);
        std::vector<std::string> b = a;
        for (int e = 0, n = static_cast<int>(rng() % 6); e < n; ++e) {
            const std::size_t at = rng() % (b.size() + 1);
            if (rng() % 2 || at == b.size())
                b.insert(b.begin() + static_cast<long>(at), vocabulary[rng() % 5]);
            else
                b.erase(b.begin() + static_cast<long>(at));
        }
        for (auto& l : a) ta += l;
        for (auto& l : b) tb += l;
        TestTextSession s;
        s.options.m_bIgnoreBlankLines = 1;
        const Compared r = Compare(s, ta, tb);
        ASSERT_EQ(r.code, 0);
        auto blank = [](const std::string& l) { return l.find_first_not_of("\r\n") == std::string::npos; };
        const std::string out = Apply(Lines(ta), Lines(tb), r.raw, [&](const std::string& x, const std::string& y) {
            EXPECT_TRUE(x == y || (blank(x) && blank(y))) << "round " << round;
        });
        (void)out;
    }
}

TEST(Diff, IgnoreFirstLinesAndAlignmentMarks)
{
    TestTextSession s;
    s.options.m_nIgnoreFromBegin = 2;
    // The first two lines count as equal although they differ.
    Compared r = Compare(s, "x\ny\nc\nd\n", "p\nq\nc\nD\n");
    EXPECT_EQ(r.blocks, (std::vector<std::string>{"4c4"}));

    // Lines before marks set on both sides take no part.
    TestTextSession m;
    m.aligned[0] = 3;
    m.aligned[1] = 2;
    r = Compare(m, "a\nb\nk\nz\n", "q\nk\nz\n");
    EXPECT_TRUE(r.blocks.empty());
}

namespace {

using EngineProgress = vdtest::SessionProgress;
using vdtest::StoppingSession;

int RunCompare(TestTextSession& s, const std::string& a, const std::string& b, CResult& result)
{
    EXPECT_EQ(s.Load(0, a), 0);
    EXPECT_EQ(s.Load(1, b), 0);
    CDiff diff(&s, vd::TextCompareRequestOf(&s));
    diff.m_pLineTable0 = s.Wrapper().GetLineTableNew(0, 0)->pNext;
    diff.m_pLineTable1 = s.Wrapper().GetLineTableNew(1, 0)->pNext;
    diff.m_pResultRow = &result;
    return diff.TestFiles(0, 1, nullptr);
}

} // namespace

// Only a stop of this session ends its compare: it then reports the stop and leaves no blocks.
TEST_F(EngineProgress, StopOfThisSessionEndsTheCompare)
{
    std::string a, b;
    for (int i = 0; i < 20000; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += "line " + std::to_string(i * 7 % 20000) + "\n";
    }
    struct Row {
        const char* name;
        int stopAfter;      // abort-state reads before the stop arrives
        int stoppedSession; // the session whose stop mark is set (this one is 1)
        int code;
    } rows[] = {
        {"stopped while hashing", 1, 1, -1},
        {"stopped a little later", 3, 1, -1},
        {"stopped later still", 6, 1, -1},
        {"another session stopped", 1, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app.SetProgressCounterData(row.stoppedSession, 1);
        app.SetProgressStopData(row.stoppedSession, 1);
        StoppingSession s;
        s.m_stopAfter = row.stopAfter;
        CResult result(&s);
        EXPECT_EQ(RunCompare(s, a, b, result), row.code);
        EXPECT_EQ(result.GetList() == nullptr, row.code == -1);
        app.RemoveProgressBySession(row.stoppedSession);
    }
}

TEST_F(EngineProgress, CaptionsOfTheSessionOnTopAppearInOrder)
{
    std::string a, b;
    for (int i = 0; i < 3000; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += "line " + std::to_string(i % 7 == 0 ? i + 1 : i) + "\n";
    }
    TestTextSession s;
    app.SetActiveSession(&s);
    CResult result(&s);
    ASSERT_EQ(RunCompare(s, a, b, result), 0);
    app.SetActiveSession(nullptr);
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Build hash table for left file.", L"Build hash table for right file.",
                                                   L"Marking unique lines", L"Comparing files, please wait...",
                                                   L"Bounds correction", L"Creating result, please wait...",
                                                   L"Comparing lines"}));

    // A session that is not on top posts nothing.
    captions.clear();
    TestTextSession other;
    CResult quiet(&other);
    ASSERT_EQ(RunCompare(other, a, b, quiet), 0);
    EXPECT_TRUE(captions.empty());
}

// A text session that makes its temporary files in a folder of the test, so the spill files can be seen.
class SpillTextSession : public TestTextSession {
public:
    explicit SpillTextSession(const vdtest::TempDir& dir) : m_dir(dir) {}
    bool CreateEmptyTempFile(std::wstring& fileName, int) override
    {
        fileName = m_dir.write("VDX-" + std::to_string(++made), "").wstring();
        return true;
    }
    int made = 0;

private:
    const vdtest::TempDir& m_dir;
};

TEST(Diff, VeryLongLinesOfAChangedBlockArePairedByTheSpillingComparer)
{
    // Left "a" and a long line against the long line edited and "b": the long lines pair, "a" is unpaired.
    std::mt19937 rng(99);
    std::string longLine(static_cast<std::size_t>(CBinaryComparator::kSpillingLineLimit) + 3000, ' ');
    for (char& c : longLine)
        c = static_cast<char>('!' + rng() % 90);
    std::string edited = longLine;
    edited.insert(30000, "inserted");
    edited.erase(60000, 7);
    const std::string a = "a\n" + longLine + "\n", b = edited + "\nb\n";
    struct Case {
        int partSize; // units per measured part; 0 or less: whole lines
        bool spills;
    };
    for (const Case& c : {Case{0, true}, Case{512, false}}) {
        vdtest::TempDir dir;
        SpillTextSession s(dir);
        ASSERT_EQ(s.Load(0, a), 0);
        ASSERT_EQ(s.Load(1, b), 0);
        CText3ModeResultWrapper& w = s.Wrapper();
        CResult result(&s);
        CDiff diff(&s, vd::TextCompareRequestOf(&s));
        diff.SetDiffBlockSizes(20, c.partSize);
        diff.m_pLineTable0 = w.GetLineTableNew(0, 0)->pNext;
        diff.m_pLineTable1 = w.GetLineTableNew(1, 0)->pNext;
        diff.m_pResultRow = &result;
        ASSERT_EQ(diff.TestFiles(0, 1, nullptr), 0);
        ChangeInfoInterface* block = result.GetList();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(FormatNormalBlock(block), "1,2c1,2") << c.partSize;
        stChangeInfoTemp chi;
        block->SetDataToChi(chi);
        ASSERT_EQ(chi.iMissingRightLine, 1) << c.partSize << ": the right side lacks a partner for left line 1";
        EXPECT_EQ(chi.pciMissingRightLine[0], 1);
        EXPECT_EQ(chi.iMissingLeftLine, 0) << c.partSize;
        EXPECT_EQ(s.made > 0, c.spills) << c.partSize;
        EXPECT_TRUE(vdtest::Tree(dir.path()).empty()) << "no spill file is left behind";
    }
}
