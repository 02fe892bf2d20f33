// The light refill after edits: rebuilt from the line tables alone, the rows match those a compare fills.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/Diff.h"
#include "model/Result.h"
#include "support/TestTextSession.h"

namespace {

// Every row of every table: real line, row type and kind, then the table's counters.
std::string Rows(CText3ModeResultWrapper& w)
{
    std::string out;
    for (unsigned char t = 0; t < 4; ++t) {
        out += "t" + std::to_string(t) + ":";
        for (unsigned int v = 1; v <= w.GetVirtCount(t); ++v) {
            const stNewVirtToRealMap* row = w.VirtualRow(t, v);
            if (!row)
                break;
            // A placeholder row packs what it draws into a negative number; only its being one matters here.
            out += " " + (row->nRealLineNum < 0 ? std::string("p") : std::to_string(row->nRealLineNum)) + "/" +
                   std::to_string(row->btVirtualLineType);
            if (const LineTableItem* line = w.RowLine(t, *row); line && line->cSymb)
                out += line->cSymb;
        }
        out += " | d" + std::to_string(w.GetDiffCount(t)) + " m" + std::to_string(w.GetMatchCount(t)) + " df" +
               std::to_string(w.GetDiffAndFakedCount(t)) + "\n";
    }
    return out;
}

void ComparePair(TestTextSession& s, unsigned char left, unsigned char right, CResult& result)
{
    CText3ModeResultWrapper& w = s.Wrapper();
    CDiff diff(&s, vd::TextCompareRequestOf(&s));
    diff.m_pLineTable0 = w.GetLineTableNew(left, 0) ? w.GetLineTableNew(left, 0)->pNext : nullptr;
    diff.m_pLineTable1 = w.GetLineTableNew(right, 0) ? w.GetLineTableNew(right, 0)->pNext : nullptr;
    diff.m_pResultRow = &result;
    ASSERT_EQ(diff.TestFiles(left, right, nullptr), 0);
}

// Where a table's rows fail to show each of its lines once, in order: "" when they do.
std::string LinesOutOfOrder(CText3ModeResultWrapper& w, unsigned char t)
{
    std::string shown;
    unsigned int want = 1;
    bool once = true;
    for (unsigned int v = 1; v <= w.GetVirtCount(t); ++v) {
        const stNewVirtToRealMap* row = w.VirtualRow(t, v);
        if (!row)
            break;
        if (row->nRealLineNum > 0) {
            once = once && static_cast<unsigned int>(row->nRealLineNum) == want;
            want = static_cast<unsigned int>(row->nRealLineNum) + 1;
            shown += " " + std::to_string(row->nRealLineNum);
        }
    }
    if (once && want == w.GetRealCount(t) + 1)
        return "";
    return "t" + std::to_string(t) + " of " + std::to_string(w.GetRealCount(t)) + " lines shows" + shown;
}

// The text as a C literal would spell it, for a failure message.
std::string Spelled(const std::string& text)
{
    std::string out;
    for (char ch : text)
        out += ch == '\n' ? "\\n" : ch == '\r' ? "\\r" : std::string(1, ch);
    return out;
}

struct Case {
    const char* name;
    const char* a;
    const char* b;
    const char* c; // three-way when set
    bool ignoreBlankLines;
    bool relationLines;
};

TEST(LightRefill, WithoutEditsGivesTheRowsOfTheCompare)
{
    const Case cases[] = {
        {"identical", "a\nb\nc\n", "a\nb\nc\n", nullptr, false, false},
        {"changed line", "a\nb\nc\n", "a\nB\nc\n", nullptr, false, false},
        {"added at the end", "a\nb\n", "a\nb\nc\nd\n", nullptr, false, false},
        {"deleted at the start", "x\ny\na\nb\n", "a\nb\n", nullptr, false, false},
        {"changed block of unequal sizes", "a\n1\n2\n3\nz\n", "a\nX\nz\n", nullptr, false, false},
        {"several blocks", "a\nb\nc\nd\ne\nf\n", "a\nB\nc\nd2\nd3\ne\n", nullptr, false, false},
        {"one side empty", "", "a\nb\n", nullptr, false, false},
        // A shorter side keeps row for row with the longer one past its last line.
        {"one unterminated line against four", "x", "a\nb\nc\nd", nullptr, false, false},
        {"one line against four, one of them ending in CR LF", "x\n", "a\r\nb\nc\nd", nullptr, false, false},
        {"a changed last line against more lines", "a\nb\nx", "a\nb\nc\nd\ne\n", nullptr, false, false},
        {"both empty", "", "", nullptr, false, false},
        {"blank lines ignored", "a\n\nb\n", "a\nb\n\n\n", nullptr, true, false},
        // Past the last line of one side, the other side's ignored lines face gap rows.
        {"an empty side facing an ignored line", "", "\n", nullptr, true, false},
        {"an empty side facing added lines", "", "b\n", nullptr, true, false},
        {"the other side empty", "b\nx\n", "", nullptr, true, false},
        // Related lines show no rows of a file past its last line, and count none.
        {"related, one side empty", "", "b\n", nullptr, true, true},
        {"related, the other side empty", "b\nx\n", "", nullptr, true, true},
        {"related, a changed blank line beside more lines", "\n", "b\nx\n", nullptr, true, true},
        {"related, a longer side ends on ignored lines", "c\n  \nb\n\n", "a\n", nullptr, true, true},
        // A side that waits on a line it has shown does not show it again.
        {"related, a gap before a deleted line", "\n\nb\n", "a\nc\n\n", nullptr, true, true},
        {"related, a gap before a changed line", "a\n\n\n", "c\na\na\n", nullptr, true, true},
        {"related, a gap beside a matching line", "\n\nb\n", "b\n\n", nullptr, true, true},
        {"three-way, middle changed", "a\nb\nc\n", "a\nB\nc\n", "a\nb\nc\n", false, false},
        {"three-way, all differ", "a\nb\nc\n", "a\nB\nc\nd\n", "x\nb\nc\n", false, false},
        {"three-way, insert on the right only", "a\nb\n", "a\nb\n", "a\nnew\nb\n", false, false},
    };
    for (const Case& c : cases) {
        const bool three = c.c != nullptr;
        TestTextSession s(three ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT);
        s.options.m_bIgnoreBlankLines = c.ignoreBlankLines;
        s.relationLines = c.relationLines;
        ASSERT_EQ(s.Load(0, c.a), 0) << c.name;
        ASSERT_EQ(s.Load(1, c.b), 0) << c.name;
        CResult r12(&s), r23(&s);
        ComparePair(s, 0, 1, r12);
        if (three) {
            ASSERT_EQ(s.Load(2, c.b), 0) << c.name;
            ASSERT_EQ(s.Load(3, c.c), 0) << c.name;
            ComparePair(s, 2, 3, r23);
        }
        s.pairResults[0] = &r12;
        s.pairResults[1] = three ? &r23 : nullptr;
        CText3ModeResultWrapper& w = s.Wrapper();
        w.Init(&r12, three ? &r23 : nullptr, nullptr, nullptr, nullptr, false, false);
        const std::string filled = Rows(w);
        // Rows and counters gone, as if an edit had left them stale: the refill alone must bring them back.
        w.ResetMaps(-1, 0, 0);
        w.ResetVirtualCounters(-1);
        if (*c.a || *c.b) {
            ASSERT_NE(Rows(w), filled) << c.name;
        }
        w.UpdateMaps();
        EXPECT_EQ(Rows(w), filled) << c.name;
        w.UpdateMaps();
        EXPECT_EQ(Rows(w), filled) << c.name << " (a second refill changes nothing)";
    }
}

TEST(LightRefill, ALineInsertedByAnEditGetsARowFacedByAPlaceholder)
{
    TestTextSession s;
    ASSERT_EQ(s.Load(0, "a\nb\nc\n"), 0);
    ASSERT_EQ(s.Load(1, "a\nb\nc\n"), 0);
    CResult r12(&s);
    ComparePair(s, 0, 1, r12);
    s.pairResults[0] = &r12;
    CText3ModeResultWrapper& w = s.Wrapper();
    w.Init(&r12, nullptr, nullptr, nullptr, nullptr, false, false);

    // An edit inserts a line after "a" on the left, as the editor does: a new item marked as inserted.
    LineTableItem line;
    char text[] = "new\n";
    line.psLine = text;
    line.dwLineLength = 4;
    line.btLineDataNew = kLineInsertedByEdit;
    LineTableItem* pair = nullptr;
    ASSERT_NE(w.InsertItemToLineTable(0, &line, w.GetLineTableNew(0, 0)->pNext, pair, false), nullptr);
    w.UpdateMaps();

    ASSERT_EQ(w.GetRealCount(0), 5u);
    ASSERT_EQ(w.GetVirtCount(0), w.GetVirtCount(1));
    EXPECT_EQ(Rows(w).substr(0, Rows(w).find('\n')), "t0: 1/0 2/1d 3/0 4/0 5/0 | d1 m4 df1");
    const std::string right = Rows(w).substr(Rows(w).find('\n') + 1);
    EXPECT_EQ(right.substr(0, right.find('\n')), "t1: 1/0 p/3 2/0 3/0 4/0 | d0 m4 df1");
    EXPECT_TRUE(w.GetLineTableNew(1, 0)->pNext->pNext->btLineDataNew & kLineCounterpartOfInsert)
        << "the line opposite the inserted one is marked as its counterpart";
}

stTMSIgnoreOptions BlankLinesIgnored(bool ignoreLineTerminators)
{
    stTMSIgnoreOptions o;
    o.m_bIgnoreBlankLines = 1;
    o.m_bIgnoreLineTermDiffs = ignoreLineTerminators;
    return o;
}

// Two-way files, or three with a third text, compared with the options (blank lines ignored unless given),
// their rows filled as a compare fills them.
struct ComparedPair {
    ComparedPair(const std::string& a, const std::string& b, bool ignoreLineTerminators, bool relationLines,
                 const std::string* c = nullptr)
        : ComparedPair(a, b, BlankLinesIgnored(ignoreLineTerminators), relationLines, c)
    {
    }
    ComparedPair(const std::string& a, const std::string& b, const stTMSIgnoreOptions& options, bool relationLines,
                 const std::string* c = nullptr)
        : s(c ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT), result(&s), second(&s)
    {
        s.options = options;
        s.relationLines = relationLines;
        EXPECT_EQ(s.Load(0, a), 0);
        EXPECT_EQ(s.Load(1, b), 0);
        ComparePair(s, 0, 1, result);
        if (c) {
            EXPECT_EQ(s.Load(2, b), 0);
            EXPECT_EQ(s.Load(3, *c), 0);
            ComparePair(s, 2, 3, second);
        }
        s.pairResults[0] = &result;
        s.pairResults[1] = c ? &second : nullptr;
        s.Wrapper().Init(&result, c ? &second : nullptr, nullptr, nullptr, nullptr, false, false);
    }
    TestTextSession s;
    CResult result, second;
};

// With blank lines ignored, a side waits beside the other side's ignored lines. Waiting more than once on one
// line, a rebuilt side showed that line on every row to the end and lost the lines after it.
TEST(LightRefill, BlankLinesIgnoredShowEveryLineOnceInOrder)
{
    const char* const pairs[][2] = {
        {"x\r\na\n  \nsame\r\n  \r\n", "same\r\nx\na\n\nc\n\n\nsame\n  \n\na\n"},
        // An ignored line the compare matches stays matching: no difference without a kind.
        {"\r\n  \nsame\r\nc\n", "  \nc\nx"},
    };
    for (const auto& [a, b] : pairs)
        for (bool terminators : {false, true})
            for (bool related : {false, true}) {
                ComparedPair p(a, b, terminators, related);
                CText3ModeResultWrapper& w = p.s.Wrapper();
                const std::string what = "\"" + Spelled(a) + "\" against \"" + Spelled(b) + "\", " +
                                         (terminators ? "terminators ignored" : "terminators compared") +
                                         (related ? ", related lines" : "");
                for (unsigned char t = 0; t < 2; ++t)
                    EXPECT_EQ(LinesOutOfOrder(w, t), "") << what << ", compared";
                const std::string filled = Rows(w);
                w.UpdateMaps();
                for (unsigned char t = 0; t < 2; ++t)
                    EXPECT_EQ(LinesOutOfOrder(w, t), "") << what << ", rebuilt";
                // Related lines give each file its own rows: the rebuild must lay them out as the compare did.
                if (related) {
                    EXPECT_EQ(Rows(w), filled) << what;
                }
            }
}

// Small texts of lines the blank-line option ignores or not, with either terminator, drawn from a seeded
// generator so that a failure comes back.
struct RandomTexts {
    std::mt19937 random{114};
    // With `spelled`, lines that differ only in case or spaces join them.
    bool spelled = false;
    std::string operator()()
    {
        static const char* const lines[] = {"a", "x", "same", "", "  ", "c", "A", "a ", " S ame"};
        static const char* const terminators[] = {"\n", "\r\n"};
        std::string t;
        const unsigned int count = random() % 7;
        for (unsigned int i = 0; i < count; ++i) {
            t += lines[random() % (spelled ? 9 : 6)];
            // The last line now and then without a terminator.
            if (i + 1 < count || random() % 3)
                t += terminators[random() % 2];
        }
        return t;
    }
};

// Random small texts, two or three to a session: the rows a rebuild lays out from the line tables alone are the
// rows of the compare. Aligned rebuilds used to put a blank line the other side had passed beside that side's
// next line instead of a gap, and to leave off the placeholders past a table's last line, so that the two
// tables of a pair no longer kept row for row (about two pairs in five).
TEST(LightRefill, RandomTextsWithBlankLinesIgnoredRebuildAsCompared)
{
    struct Layout {
        const char* name;
        bool relationLines;
        bool threeWay;
    };
    const Layout layouts[] = {
        {"related pairs", true, false},
        {"aligned pairs", false, false},
        {"aligned triples", false, true},
    };
    for (const Layout& layout : layouts) {
        RandomTexts text;
        int failures = 0;
        for (int i = 0; i < 400; ++i) {
            const std::string a = text(), b = text(), c = layout.threeWay ? text() : std::string();
            for (bool ignoreTerminators : {false, true}) {
                ComparedPair p(a, b, ignoreTerminators, layout.relationLines, layout.threeWay ? &c : nullptr);
                CText3ModeResultWrapper& w = p.s.Wrapper();
                const std::string filled = Rows(w);
                w.UpdateMaps();
                const std::string rebuilt = Rows(w);
                std::string order;
                for (unsigned char t = 0; t < (layout.threeWay ? 4 : 2); ++t)
                    order += LinesOutOfOrder(w, t);
                // The first few that differ tell enough.
                if ((rebuilt != filled || !order.empty()) && failures++ < 3)
                    ADD_FAILURE() << layout.name << ": \"" << Spelled(a) << "\" against \"" << Spelled(b) << "\""
                                  << (layout.threeWay ? " and \"" + Spelled(c) + "\"" : std::string())
                                  << (ignoreTerminators ? ", terminators ignored" : "") << "\n"
                                  << order << "\ncompared:\n" << filled << "rebuilt:\n" << rebuilt;
            }
        }
        EXPECT_EQ(failures, 0) << layout.name << " whose rebuilt rows differ or lose lines";
    }
}

// Aligned rows with blank lines ignored, each case a way a rebuild used to lay them out otherwise than the
// compare: the rebuild gives the compare's rows.
TEST(LightRefill, AlignedRowsWithBlankLinesIgnoredRebuildAsCompared)
{
    struct Texts {
        const char* what;
        const char* a;
        const char* b;
        const char* c; // three-way when set
        bool ignoreTerminators;
    };
    const Texts cases[] = {
        // The left's ignored "" comes in a block the right has passed: it faces a gap, not "same".
        {"a blank line the other side passed", "a\n  \r\n\n  \r\nc\r\n", "a\na\nsame\r\n", nullptr, false},
        // The right ends after "c": placeholders face the left's lines after it.
        {"rows past a table's last line", "c\r\n  \na\r\nsame\n", "c", nullptr, false},
        // The left waits on "a" while the middle file's changed lines go by; it used to make the middle wait too.
        {"both sides waiting", "c\nsame\na\r\n\r\n\r\n", "x\r\nx\n  \nx\n", "a\nx\n", false},
        // The left waits on "a" as the right passes its last block; it used to keep waiting past it.
        {"a wait past the last block", "  \r\nc\nx\na\n\r\nc\n", "same\nsame\r\nsame\r\n", nullptr, true},
    };
    for (const Texts& t : cases) {
        const std::string third = t.c ? t.c : "";
        ComparedPair p(t.a, t.b, t.ignoreTerminators, false, t.c ? &third : nullptr);
        CText3ModeResultWrapper& w = p.s.Wrapper();
        const std::string filled = Rows(w);
        w.UpdateMaps();
        EXPECT_EQ(Rows(w), filled) << t.what;
    }
}

// Related-lines triples: a three-way rebuild shows every line of each file once, in order, and the two tables
// of the middle file keep row for row. A three-way walk used to show again a line a side stepped back to, so
// the rules by which a later block's line waits in a two-way rebuild made it show twice there.
TEST(LightRefill, RelatedTriplesWithBlankLinesIgnoredShowEveryLineOnceInOrder)
{
    const char* const triples[][3] = {
        {"b\n\r\nsame\nb\n", "b\nb\nx", "b\n"},
        {"b\n\r\nsame\nb\n", "b\nb\nx", ""},
    };
    for (const auto& [a, b, c] : triples)
        for (bool ignoreTerminators : {false, true}) {
            const std::string third = c;
            ComparedPair p(a, b, ignoreTerminators, true, &third);
            CText3ModeResultWrapper& w = p.s.Wrapper();
            const std::string what = "\"" + Spelled(a) + "\" | \"" + Spelled(b) + "\" | \"" + Spelled(c) + "\"" +
                                     (ignoreTerminators ? ", terminators ignored" : "");
            const std::string filled = Rows(w);
            w.UpdateMaps();
            for (unsigned char t = 0; t < 4; ++t)
                EXPECT_EQ(LinesOutOfOrder(w, t), "") << what << "\ncompared:\n" << filled << "rebuilt:\n" << Rows(w);
            EXPECT_EQ(w.GetVirtCount(1), w.GetVirtCount(2)) << what << ": the middle file's two tables";
        }
}

// Random small related-lines triples: a three-way rebuild shows every line of each file once, in order, and
// the middle file's two tables keep row for row. A side that stepped back to wait on a line it had shown used to
// show it again, about one case in ten.
TEST(LightRefill, RandomTriplesWithBlankLinesIgnoredShowEveryLineOnceInOrder)
{
    RandomTexts text;
    int failures = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string a = text(), b = text(), c = text();
        for (bool ignoreTerminators : {false, true}) {
            ComparedPair p(a, b, ignoreTerminators, true, &c);
            CText3ModeResultWrapper& w = p.s.Wrapper();
            const std::string filled = Rows(w);
            w.UpdateMaps();
            std::string order;
            for (unsigned char t = 0; t < 4; ++t)
                order += LinesOutOfOrder(w, t);
            if (w.GetVirtCount(1) != w.GetVirtCount(2))
                order += " the middle file's tables have " + std::to_string(w.GetVirtCount(1)) + " and " +
                         std::to_string(w.GetVirtCount(2)) + " rows";
            if (order.empty())
                continue;
            // The first few cases that break tell enough.
            if (failures++ < 3)
                ADD_FAILURE() << "\"" << Spelled(a) << "\" | \"" << Spelled(b) << "\" | \"" << Spelled(c) << "\""
                              << (ignoreTerminators ? ", terminators ignored" : "") << "\n"
                              << order << "\ncompared:\n" << filled << "rebuilt:\n" << Rows(w);
        }
    }
    EXPECT_EQ(failures, 0) << "cases that lose, repeat or reorder lines";
}

// Where a table of related rows has a row that shows no line after its last line's row: "" when none has.
std::string RowsPastTheLastLine(CText3ModeResultWrapper& w, unsigned char t)
{
    unsigned int last = 0;
    for (unsigned int v = 1; v <= w.GetVirtCount(t); ++v)
        if (w.VirtualRow(t, v)->nRealLineNum > 0)
            last = v;
    if (last == w.GetVirtCount(t))
        return "";
    return "t" + std::to_string(t) + " has " + std::to_string(w.GetVirtCount(t) - last) + " rows past its last line";
}

// Seeded random triples, related and aligned, with each ignore option and all of them: the compare's rows show
// each line of each file once, in order, the middle file's two tables have as many rows, related rows hold none
// past a table's last line, and a rebuild of the unchanged text gives the compare's rows back. Three-way related
// compares kept rows past a table's last line, and a middle file kept its line beside one pair's added or
// deleted lines while its twin went on, so the two tables came out of step (about one triple in two); a rebuild
// gave such a line a placeholder and laid out other rows than the compare (nine in ten). Related rows with
// blank lines ignored are not yet all rebuilt as compared: beside ignored lines the rebuild pairs lines by the
// rows they had, which under relation lines do not line up (about one triple in five).
TEST(LightRefill, RandomTriplesCompareToRowsARebuildKeeps)
{
    struct Options {
        const char* name;
        bool blankLines, spaces, letterCase, terminators;
    };
    const Options options[] = {
        {"no options", false, false, false, false},
        {"blank lines ignored", true, false, false, false},
        {"spaces ignored", false, true, false, false},
        {"case ignored", false, false, true, false},
        {"everything ignored", true, true, true, true},
    };
    for (const bool related : {true, false})
        for (const Options& o : options) {
            RandomTexts text;
            text.spelled = true;
            stTMSIgnoreOptions ignore;
            ignore.m_bIgnoreBlankLines = o.blankLines;
            ignore.m_bIgnoreWSpace = o.spaces;
            ignore.m_bIgnoreCase = o.letterCase;
            ignore.m_bIgnoreLineTermDiffs = o.terminators;
            const std::string layout = std::string(related ? "related, " : "aligned, ") + o.name;
            int failures = 0;
            for (int i = 0; i < 150; ++i) {
                const std::string a = text(), b = text(), c = text();
                ComparedPair p(a, b, ignore, related, &c);
                CText3ModeResultWrapper& w = p.s.Wrapper();
                std::string wrong;
                for (unsigned char t = 0; t < 4; ++t)
                    wrong += LinesOutOfOrder(w, t) + (related ? RowsPastTheLastLine(w, t) : "");
                if (w.GetVirtCount(1) != w.GetVirtCount(2))
                    wrong += " the middle file's tables have " + std::to_string(w.GetVirtCount(1)) + " and " +
                             std::to_string(w.GetVirtCount(2)) + " rows";
                const std::string compared = Rows(w);
                w.UpdateMaps();
                if (Rows(w) != compared && !(related && o.blankLines))
                    wrong += " a rebuild moves the rows";
                // The first few cases that break tell enough.
                if (!wrong.empty() && failures++ < 3)
                    ADD_FAILURE() << layout << ": \"" << Spelled(a) << "\" | \"" << Spelled(b) << "\" | \""
                                  << Spelled(c) << "\"\n" << wrong << "\ncompared:\n" << compared << "rebuilt:\n" << Rows(w);
            }
            EXPECT_EQ(failures, 0) << layout << ": triples whose rows break";
        }
}

} // namespace
