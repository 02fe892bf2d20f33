// The rows a session shows after edits that add or remove lines: rebuilt only around the edit, they must be
// exactly the rows a rebuild of every row gives (types, lines, counts, marks and the line records' state),
// through typing, pastes, cuts, undo and redo, in two- and three-way sessions and with the options that
// change how rows are laid out.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "TextSessionFixture.h"
#include "model/LineTableItem.h"
#include "model/HighlightRangeHelpers.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "support/ConfigHome.h"
#include "support/GoldenFile.h"
#include "support/ShownRows.h"

class TextEditRows : public vdtest::ConfigHome {};

namespace {

using vdtest::Table;

// Everything the views and the next edit read from the rows and line records of every table.
std::string Rows(CTextModes& tm)
{
    CMainTextWrapper& w = *tm.GetMTW();
    std::ostringstream out;
    for (unsigned char t = 0; t < 4; ++t) {
        const unsigned rows = w.GetVirtCount(t);
        out << "table " << int(t) << ": " << rows << " rows, " << w.GetRealCount(t, false) << " lines, counts "
            << w.GetMatchCount(t) << '/' << w.GetDiffCount(t) << '/' << w.GetDiffAndFakeCount(t) << '\n';
        for (unsigned v = 1; v <= rows; ++v) {
            unsigned char type = 0, git = 0;
            unsigned real = 0;
            LineTableItem* item = w.GetLineData(t, static_cast<int>(v), 0, 0, &type, &real, nullptr, false, 0, &git);
            unsigned length = 0;
            const char* text = w.GetLine(t, static_cast<int>(v), 0, &length);
            out << v << ' ' << int(type) << ' ' << real << " g" << int(git) << " m"
                << w.GetMatchNumByVirtLineNum(t, static_cast<int>(v)) << " d"
                << w.GetDiffAndFakeNumByVirtLineNum(t, static_cast<int>(v)) << ' '
                << (text ? std::string(text, length) : std::string("-\n"));
            // The mark of a line a walk once paired with an inserted line is read by nobody, and stays from
            // passes that a rebuild around an edit has no need to make.
            if (item)
                out << "  [" << int(item->cSymb) << ' ' << int(item->btDiffNew) << ' '
                    << int(item->btLineDataNew & ~kLineCounterpartOfInsert)
                    << ' ' << int(item->ucGitFlags) << ' ' << item->dwVirtualLineNum << ' ' << item->dwResultNumber
                    << "]\n";
        }
        for (int r = 1; r <= w.GetRealCount(t, false); ++r) {
            LineTableItem* item = w.GetLineDataOnly(t, r, 1, 0);
            out << 'L' << r << (item ? " " + std::to_string(item->dwVirtualLineNum) : std::string(" none")) << '\n';
        }
    }
    return out.str();
}

// A file of `lines` numbered lines, and a copy with about one line in twenty changed, added or removed,
// up to `run` in a row; `blank` puts an empty line among them now and then. With `paired` a changed stretch
// keeps its first and last lines like the lines they replace and has lines of its own between them, or has
// none where the first file has some, so that the compare pairs the lines at its ends and lists the others as
// missing lines.
std::pair<std::string, std::string> Pair(int lines, unsigned seed, bool blank, int run, bool paired = false)
{
    std::mt19937 rng(seed);
    std::string a, b;
    auto numbered = [](int i) { return "line " + std::to_string(i) + "\n"; };
    auto edited = [](int i) { return "line " + std::to_string(i) + " edited\n"; };
    for (int i = 1; i <= lines; ++i) {
        const std::string line = blank && i % 13 == 0 ? "\n" : numbered(i);
        a += line;
        const unsigned r = rng() % 100;
        const int count = 1 + static_cast<int>(rng() % static_cast<unsigned>(run));
        if (paired && r < 2 && i + count < lines) {
            b += edited(i);
            if (i % 2 != 0) {
                for (int k = 0; k < count; ++k)
                    b += "changed " + std::to_string(i) + "." + std::to_string(k) + "\n";
            } else {
                for (int k = 1; k <= count; ++k)
                    a += numbered(i + k);
                i += count;
            }
            a += numbered(i + 1);
            b += edited(++i);
        } else if (r < 2) {
            for (int k = 0; k < count; ++k)
                b += "changed " + std::to_string(i) + "." + std::to_string(k) + "\n";
        } else if (r < 4) {
            b += line;
            for (int k = 0; k < count; ++k)
                b += blank && k == 1 ? "\n" : "added " + std::to_string(i) + "." + std::to_string(k) + "\n";
        } else if (r >= 6) {
            b += line;
        }
    }
    return {a, b};
}

struct Options {
    const char* name;
    int mode;
    bool ignoreBlankLines;
    bool relationLines;
    std::vector<unsigned char> files; // the files edited
    // The most lines a block of the compare has on one side: blocks of unequal sides bring the pairs out of
    // step in the rows rebuilt after an edit, and such sessions rebuild every row.
    int run;
    bool paired = false; // blocks list missing lines (see Pair)
};

// Whether a pair's blocks list lines without a partner.
bool ListsMissingLines(CTextModes& tm)
{
    for (CResult* r : {tm.GetResult12(), tm.GetResult23()})
        for (const ChangeInfoInterface* b = r ? r->GetList() : nullptr; b; b = b->Next())
            if (b->MissingLeftLine() > 0 || b->MissingRightLine() > 0)
                return true;
    return false;
}

// What each row shows on both sides of a two-way session.
std::string Shown(CTextModes& tm) { return vdtest::ShownRows(*tm.GetMTW()); }

// Sessions on the same pair of files (three in three-way sessions), made with the options.
bool OpenAll(const Options& o, unsigned seed, int lines, const std::vector<vdtest::TextSession*>& sessions)
{
    const auto [a, b] = Pair(lines, seed, o.ignoreBlankLines, o.run, o.paired);
    const std::string c = Pair(lines, seed + 1, o.ignoreBlankLines, o.run, o.paired).second;
    for (vdtest::TextSession* s : sessions) {
        s->frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = o.ignoreBlankLines;
        s->frame.record.m_bRelationLinesMode = o.relationLines;
        if (!(o.mode == VD_MODE_TEXT_3WAY ? s->Open(b, a, c) : s->Open(a, b)))
            return false;
    }
    return true;
}

// `edits` random edits, each made the same in every session: typing, pastes of up to eleven lines, cuts
// over up to four lines, undo and redo; with `wholeLines` the pastes and cuts take whole lines, as a user
// who selects lines does, else they start and end anywhere in a line. After each, `check(step, what)`.
void EditAll(const Options& o, unsigned seed, int edits, const std::vector<vdtest::TextSession*>& sessions,
             bool wholeLines, const std::function<void(int, const std::string&)>& check)
{
    std::mt19937 rng(seed * 7 + 1);
    for (int step = 0; step < edits; ++step) {
        const unsigned char file = o.files[rng() % o.files.size()];
        const int lines = sessions.front()->tm.GetMTW()->GetRealCount(file, false);
        const unsigned kind = rng() % 10;
        const unsigned start = rng(), end = rng(), breaks = rng(), from = rng(), to = rng();
        std::string what;
        for (vdtest::TextSession* s : sessions) {
            if (kind < 2) {
                what = "undo";
                s->tm.Editing().UndoEditStep();
            } else if (kind < 3) {
                what = "redo";
                s->tm.Editing().RedoEditStep();
            } else {
                const int first = 1 + static_cast<int>(start % static_cast<unsigned>(std::max(lines, 1)));
                const int last = std::min(lines, first + static_cast<int>(end % 4));
                const int count = kind < 5 ? 0 : static_cast<int>(breaks % 12);
                std::string text;
                for (int k = 0; k < count; ++k)
                    text += "pasted " + std::to_string(k) + "\n";
                const bool typing = wholeLines && count == 0 && kind != 9;
                text += kind == 9 || (wholeLines && !typing) ? "" : "typed";
                what = "replace " + std::to_string(first) + "-" + std::to_string(last) + " in file " +
                       std::to_string(file) + " by " + std::to_string(count) + " breaks";
                const int startPos = wholeLines && !typing ? 0 : static_cast<int>(from % 3);
                const int endLine = typing ? first : last;
                const int endPos = wholeLines ? (typing ? startPos : 0) : static_cast<int>(to % 5);
                stEditCaret caret;
                s->tm.Editing().ReplaceText(file, first, startPos, endLine, endPos, text, caret);
            }
        }
        check(step, what);
    }
}

const Options kOptions[] = {
    {"two files, both edited", VD_MODE_TEXT, false, false, {0, 1}, 1},
    {"blank lines ignored", VD_MODE_TEXT, true, false, {0, 1}, 1},
    {"relation lines", VD_MODE_TEXT, false, true, {0, 1}, 1},
    {"three files, the middle and the sides edited", VD_MODE_TEXT_3WAY, false, false, {0, 1, 3}, 1},
    {"blocks of up to three lines a side", VD_MODE_TEXT, false, false, {0, 1}, 3},
    {"blocks listing missing lines", VD_MODE_TEXT, false, false, {0, 1}, 2, true},
    {"three files, blocks listing missing lines", VD_MODE_TEXT_3WAY, false, false, {0, 1, 3}, 2, true},
    {"blocks of up to three lines a side, blank lines ignored", VD_MODE_TEXT, true, false, {0, 1}, 3},
    {"three files, blocks of up to three lines a side", VD_MODE_TEXT_3WAY, false, false, {0, 1, 3}, 3},
    {"relation lines, blocks of up to three lines a side", VD_MODE_TEXT, false, true, {0, 1}, 3},
    {"relation lines, blocks listing missing lines", VD_MODE_TEXT, false, true, {0, 1}, 2, true},
    {"relation lines, blocks of up to three lines a side, blank lines ignored", VD_MODE_TEXT, true, true, {0, 1}, 3},
    {"three files, relation lines, blank lines ignored", VD_MODE_TEXT_3WAY, true, true, {0, 1, 3}, 1},
};

// The real line each row of a table shows, in row order.
std::vector<unsigned> ShownLines(CMainTextWrapper& w, unsigned char t)
{
    std::vector<unsigned> shown;
    for (unsigned v = 1; v <= w.GetVirtCount(t); ++v) {
        unsigned char type = 0;
        unsigned real = 0;
        w.GetLineData(t, static_cast<int>(v), 0, 0, &type, &real, nullptr, false, 0, nullptr);
        if (real > 0)
            shown.push_back(real);
    }
    return shown;
}

// 1 to the table's line count.
std::vector<unsigned> EveryLine(CMainTextWrapper& w, unsigned char t)
{
    std::vector<unsigned> every(static_cast<std::size_t>(w.GetRealCount(t, false)));
    for (std::size_t k = 0; k < every.size(); ++k)
        every[k] = static_cast<unsigned>(k + 1);
    return every;
}


// Where the lines shown first differ from every line once in order: "" when they do not.
std::string FirstDifference(const std::vector<unsigned>& shown, const std::vector<unsigned>& every)
{
    std::size_t k = 0;
    while (k < shown.size() && k < every.size() && shown[k] == every[k])
        ++k;
    if (k == shown.size() && k == every.size())
        return "";
    std::ostringstream out;
    out << shown.size() << " lines shown of " << every.size() << "; from the " << k + 1 << "th on:";
    for (std::size_t i = k; i < shown.size() && i < k + 8; ++i)
        out << ' ' << shown[i];
    return out.str();
}

} // namespace

// Two sessions: one rebuilds rows around each edit, the other every row; after each edit both show the same.
// Edits of whole lines are the ones mostly rebuilt around them; edits anywhere in a line join and split lines,
// so that a side skips a line to get back into step beside them, and rebuild every row. In two-way sessions,
// walks that skipped lines elsewhere are rebuilt around edits as well: each such session rebuilds some of its
// edits of whole lines around them (a skip anywhere used to rebuild every row at every edit from then on).
// With relation lines an edit moves the rows after it on one side only, and rows far below it whose kinds
// hang on how their two lines' rows compare can change: rows rebuilt around the edit alone used to keep the
// old ones there. Under relation lines with blank lines ignored nearly every row hangs on that order, so
// those sessions rebuild every row. Where blocks have one line a side, the rows around an edit stand still
// within the bound on walks over them: a line record a waiting side had already changed used to be kept as
// it was before that walk, and told of a change at every walk.
TEST_F(TextEditRows, RowsRebuiltAroundAnEditAreTheRowsOfAWholeRebuild)
{
    int total = 0;
    for (const Options& o : kOptions) {
        for (const bool wholeLines : {true, false}) {
            int splicedHere = 0;
            for (unsigned seed = 1; seed <= 2; ++seed) {
                vdtest::TextSession around(o.mode), whole(o.mode);
                ASSERT_TRUE(OpenAll(o, seed, 400, {&around, &whole})) << o.name;
                whole.tm.GetMTW()->SetRefillAroundEdits(false);
                ASSERT_EQ(Rows(around.tm), Rows(whole.tm)) << o.name << ": the same compare";
                if (o.paired) {
                    ASSERT_TRUE(ListsMissingLines(around.tm)) << o.name;
                }
                int spliced = 0;
                EditAll(o, seed, 60, {&around, &whole}, wholeLines, [&](int step, const std::string& what) {
                    spliced += around.tm.GetMTW()->LastRefillWasAroundEdit() ? 1 : 0;
                    if (o.run == 1 && around.tm.GetMTW()->LastRefillWasAroundEdit()) {
                        EXPECT_TRUE(around.tm.GetMTW()->LastRefillAroundEditSettled())
                            << o.name << ", seed " << seed << ", edit " << step << ": " << what
                            << ": the rows around the edit stand still";
                    }
                    ASSERT_EQ(Rows(around.tm), Rows(whole.tm))
                        << o.name << ", seed " << seed << ", edit " << step << ": " << what;
                });
                total += spliced;
                splicedHere += spliced;
            }
            if (wholeLines && o.mode == VD_MODE_TEXT && !(o.relationLines && o.ignoreBlankLines)) {
                EXPECT_GT(splicedHere, 10) << o.name << ": edits of whole lines rebuilt around them";
            }
        }
    }
    EXPECT_GT(total, 60) << "edits rebuilt only around them were among those checked";
}

// The first edit after a compare: where a rebuild of every row leaves the compare's rows as they are, the edit
// rebuilds only the rows around it, from what the compare's fill left (it used to rebuild every row, the
// slowest edit of a session); where a rebuild would lay them out otherwise, it rebuilds every row. Either way
// the rows are a whole rebuild's. Under relation lines with blank lines ignored a two-way rebuild still lays
// out rows of its own (every row there hangs on the order of the lines' rows); the other sessions here keep
// them. Three-way sessions so set lay out every row at every edit, as the compare does while the blocks still
// describe the lines.
TEST_F(TextEditRows, TheFirstEditAfterACompareRebuildsAroundItWhereTheComparesRowsStandStill)
{
    for (const Options& o : kOptions) {
        const bool related3 = o.mode == VD_MODE_TEXT_3WAY && o.relationLines && o.ignoreBlankLines;
        for (unsigned seed = 1; seed <= 3; ++seed) {
            vdtest::TextSession around(o.mode), whole(o.mode), still(o.mode);
            ASSERT_TRUE(OpenAll(o, seed, 400, {&around, &whole, &still}));
            whole.tm.GetMTW()->SetRefillAroundEdits(false);
            const std::string compared = Rows(still.tm);
            still.tm.GetMTW()->UpdateMaps(-1, -1);
            const bool standStill = Rows(still.tm) == compared;
            if (!(o.relationLines && o.ignoreBlankLines) || related3) {
                EXPECT_TRUE(standStill) << o.name << ", seed " << seed << ": a rebuild keeps the compare's rows";
            }
            for (vdtest::TextSession* s : {&around, &whole}) {
                stEditCaret caret;
                ASSERT_TRUE(s->tm.Editing().ReplaceText(1, 200, 0, 200, 0, "pasted 1\npasted 2\n", caret)) << o.name;
            }
            EXPECT_EQ(around.tm.GetMTW()->LastRefillWasAroundEdit(), standStill && !related3)
                << o.name << ", seed " << seed;
            ASSERT_EQ(Rows(around.tm), Rows(whole.tm)) << o.name << ", seed " << seed;
        }
    }
}

// The check of a compare's rows that lets the first edit rebuild only the rows around it waits for the first
// change to the tables, so that opening a session does not pay for it. Whatever that first change is (typing,
// a paste, cuts, a line put after an unterminated last line, undo and redo, a merge, deleting selected lines,
// comparing again), the session then sees what it saw with the check made right after the compare: after each
// step the same rows and line records, and the same edits rebuilt only around them.
TEST_F(TextEditRows, TheFirstChangeAfterACompareSeesTheRowsTheCompareLeft)
{
    using Step = std::function<bool(vdtest::TextSession&)>;
    auto replace = [](unsigned char file, int startLine, int startPos, int endLine, int endPos, const char* text) {
        return Step([=](vdtest::TextSession& s) {
            stEditCaret caret;
            return s.tm.Editing().ReplaceText(file, startLine, startPos, endLine, endPos, text, caret);
        });
    };
    const Step undo = [](vdtest::TextSession& s) { return s.tm.Editing().UndoEditStep(); };
    const Step redo = [](vdtest::TextSession& s) { return s.tm.Editing().RedoEditStep(); };
    const Step merge = [](vdtest::TextSession& s) {
        s.tm.SwitchPanes(1);
        s.tm.SetActiveLine(150, 1);
        s.tm.OnGoNext(false, false, false);
        s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        return s.frame.RunUntilCompared();
    };
    const Step deleteLines = [](vdtest::TextSession& s) {
        s.tm.SwitchPanes(1);
        s.tm.SetActiveLine(120, 1);
        s.L(1).selected = {120, 121};
        s.tm.Editing().EditDeleteSelectedLine();
        return s.frame.RunUntilCompared();
    };
    const Step compareAgain = [](vdtest::TextSession& s) { return s.Compare(); };
    const Step afterLast = [](vdtest::TextSession& s) {
        const int last = s.tm.GetMTW()->GetRealCount(0, false);
        stEditCaret caret;
        return s.tm.Editing().ReplaceText(0, last, 40, last, 40, "\nlast", caret);
    };
    const struct {
        const char* what;
        std::vector<Step> first;
        bool comparesAgain = false; // the change ends in a compare, which leaves a check of its own waiting
        bool unterminated = false;  // the files' last lines have no terminator
    } paths[] = {
        {"a letter typed", {replace(0, 100, 2, 100, 2, "z")}},
        {"Enter", {replace(0, 100, 2, 100, 2, "\n")}},
        {"lines pasted", {replace(1, 200, 0, 200, 0, "pasted 1\npasted 2\n")}},
        {"lines cut", {replace(0, 150, 0, 153, 0, "")}},
        {"lines cut from a line's end, that line kept as it was", {replace(0, 150, 40, 152, 40, "")}},
        {"a line put after an unterminated last line", {afterLast}, false, true},
        {"a paste, undone and done again", {replace(1, 60, 0, 60, 0, "p\nq\n"), undo, redo}},
        {"a block merged", {merge}, true},
        {"selected lines deleted", {deleteLines}, true},
        {"compared again", {compareAgain}, true},
        {"a paste undone after comparing again", {replace(1, 60, 0, 60, 0, "p\nq\n"), compareAgain, undo}},
    };
    // The edits after the first change: each moves lines, so each asks for the rows around it.
    const std::vector<Step> then = {replace(0, 300, 0, 300, 0, "new 1\nnew 2\n"), replace(1, 50, 3, 50, 3, "\n"),
                                    replace(0, 250, 0, 251, 0, ""), undo};
    for (const Options& o : {kOptions[0], kOptions[3], kOptions[2]}) {
        for (const auto& path : paths) {
            auto [a, b] = Pair(400, 5, o.ignoreBlankLines, o.run, o.paired);
            std::string c = Pair(400, 6, o.ignoreBlankLines, o.run, o.paired).second;
            if (path.unterminated)
                for (std::string* f : {&a, &b, &c})
                    f->pop_back();
            vdtest::TextSession checkedAtOnce(o.mode), waiting(o.mode);
            for (vdtest::TextSession* s : {&checkedAtOnce, &waiting}) {
                s->frame.record.m_bRelationLinesMode = o.relationLines;
                ASSERT_TRUE(o.mode == VD_MODE_TEXT_3WAY ? s->Open(b, a, c) : s->Open(a, b)) << o.name;
            }
            const std::string where = std::string(o.name) + ", " + path.what;
            EXPECT_TRUE(waiting.tm.GetMTW()->FillCheckWaits()) << where << ": the compare left the check waiting";
            checkedAtOnce.tm.GetMTW()->RunWaitingFillCheck();
            EXPECT_FALSE(checkedAtOnce.tm.GetMTW()->FillCheckWaits()) << where;
            ASSERT_EQ(Rows(checkedAtOnce.tm), Rows(waiting.tm)) << where << ": the check leaves the records as they were";
            int step = 0;
            auto both = [&](const Step& doIt) {
                for (vdtest::TextSession* s : {&checkedAtOnce, &waiting})
                    ASSERT_TRUE(doIt(*s)) << where << ", step " << step;
                ASSERT_EQ(Rows(checkedAtOnce.tm), Rows(waiting.tm)) << where << ", step " << step;
                EXPECT_EQ(waiting.tm.GetMTW()->LastRefillWasAroundEdit(),
                          checkedAtOnce.tm.GetMTW()->LastRefillWasAroundEdit())
                    << where << ", step " << step;
                ++step;
            };
            for (const Step& s : path.first)
                both(s);
            EXPECT_EQ(waiting.tm.GetMTW()->FillCheckWaits(), path.comparesAgain)
                << where << ": the first change made the check";
            both(then.front());
            // Two-way sessions of lone differences keep the compare's rows through a rebuild (see above): the
            // first edit that moves lines is rebuilt around it.
            if (o.mode == VD_MODE_TEXT && !o.relationLines) {
                EXPECT_TRUE(waiting.tm.GetMTW()->LastRefillWasAroundEdit()) << where << ": rebuilt around the edit";
            }
            for (std::size_t k = 1; k < then.size(); ++k)
                both(then[k]);
            EXPECT_EQ(Table(waiting.tm, 0), Table(checkedAtOnce.tm, 0)) << where;
            EXPECT_EQ(Table(waiting.tm, 1), Table(checkedAtOnce.tm, 1)) << where;
        }
    }
}

// Relation lines: the first file's lines stand opposite lines added to the second file, or the second file's
// opposite lines deleted from the first, one line a block with a line or two between. A rebuild of every row took
// the line after such a block for the partner of the block's line (the rows of the two lines decided it, and
// under relation lines each side's rows count only its own lines), so a side skipped a line to get back into
// step and a matching line came out as a difference: the first edit anywhere changed rows far from it.
TEST_F(TextEditRows, UnderRelationLinesAdjacentOneLineBlocksStandStillThroughARebuild)
{
    const struct {
        const char* what;
        const char* left;
        const char* right;
    } cases[] = {
        {"lines added, one line apart", "a\nb\nc\nd\ne\nf\n", "a\nx\nb\ny\nc\nz\nd\ne\nf\n"},
        {"lines deleted, one line apart", "a\nx\nb\ny\nc\nz\nd\ne\nf\n", "a\nb\nc\nd\ne\nf\n"},
        {"lines added, two lines apart", "a\nb\nc\nd\ne\nf\n", "a\nx\nb\nc\ny\nd\nz\ne\nf\n"},
        {"lines deleted, two lines apart", "a\nx\nb\nc\ny\nd\nz\ne\nf\n", "a\nb\nc\nd\ne\nf\n"},
    };
    for (const auto& c : cases) {
        vdtest::TextSession s;
        s.frame.record.m_bRelationLinesMode = true;
        ASSERT_TRUE(s.Open(c.left, c.right)) << c.what;
        const std::string rows = Rows(s.tm);
        s.tm.GetMTW()->UpdateMaps(-1, -1);
        EXPECT_EQ(Rows(s.tm), rows) << c.what;
    }
}

// A side that skips a line to get back into step beside an edit still shows that line in the next row, and
// is back in step from there: every line of each file has one row, in order. The skipped line used to leave
// the side's rows one line behind what it read to the end of the file: the last line never shown and the
// pane filled with empty rows up to the lines of both files.
TEST_F(TextEditRows, ASideThatSkipsALineToGetBackInStepStillShowsEveryLineOnce)
{
    const Options& o = kOptions[0];
    for (unsigned seed = 1; seed <= 2; ++seed) {
        vdtest::TextSession s(o.mode);
        ASSERT_TRUE(OpenAll(o, seed, 400, {&s}));
        CMainTextWrapper& w = *s.tm.GetMTW();
        EditAll(o, seed, 12, {&s}, true, [&](int step, const std::string& what) {
            for (unsigned char t = 0; t < 2; ++t) {
                ASSERT_EQ(ShownLines(w, t), EveryLine(w, t))
                    << "seed " << seed << ", edit " << step << ": " << what << ", table " << int(t);
                EXPECT_LT(w.GetVirtCount(t), static_cast<unsigned>(w.GetRealCount(0, false) + w.GetRealCount(1, false)) - 100)
                    << "no run of empty rows after the last lines";
            }
        });
    }
}

// Edits anywhere in a line, each followed by a rebuild of every row: every line of each file still has one
// row, in order, and the rows stand still (a further rebuild changes nothing). A side that stepped back to
// wait beside the other used to show its line a second time, and some rebuilds stopped after four passes
// while their rows were still moving. Three files under relation lines with blank lines ignored showed lines
// twice or lost them after most edits. Three-way rows laid out once after a side skipped a line showed a matching
// line of one file beside a differing middle line, and the next rebuild moved every row after it.
TEST_F(TextEditRows, AWholeRebuildAfterEditsAnywhereInALineShowsEveryLineOnce)
{
    for (const Options& o : {kOptions[0], kOptions[1], kOptions[4], kOptions[3], kOptions[6], kOptions[8], kOptions[12]}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            vdtest::TextSession s(o.mode);
            ASSERT_TRUE(OpenAll(o, seed, 400, {&s}));
            CMainTextWrapper& w = *s.tm.GetMTW();
            w.SetRefillAroundEdits(false);
            EditAll(o, seed, 60, {&s}, false, [&](int step, const std::string& what) {
                for (unsigned char t = 0; t < (o.mode == VD_MODE_TEXT_3WAY ? 4 : 2); ++t)
                    ASSERT_EQ(FirstDifference(ShownLines(w, t), EveryLine(w, t)), "")
                        << o.name << ", seed " << seed << ", edit " << step << ": " << what << ", table " << int(t)
                        << ", " << w.GetVirtCount(t) << " rows";
                const std::string rows = Rows(s.tm);
                w.UpdateMaps(-1, -1);
                // Three files under relation lines with blank lines ignored: a first edit that changes only the
                // text of lines keeps the compare's rows, and the first rebuild after it lays out rows of its own
                // (see ThreeWayRelatedRowsRebuiltAreTheComparesRows), far from the edit as well.
                if (!(o.mode == VD_MODE_TEXT_3WAY && o.relationLines && o.ignoreBlankLines && step == 0)) {
                    ASSERT_EQ(Rows(s.tm), rows) << o.name << ", seed " << seed << ", edit " << step << ": " << what
                                                << ": the rows stand still";
                }
            });
        }
    }
}

// Three files, edits anywhere in the lines of every file: the middle file's two tables (one for each pair)
// keep the same lines in the same order, and every row reads its text. A line put in or taken out of the
// middle file found its place in the other table by the row the line before it last had, which after an
// edit can be another line's: the copy went in at the wrong place or was left behind holding texts already
// freed, and reading its row read freed memory.
TEST_F(TextEditRows, TheMiddleFilesTwoTablesStayAlikeThroughEditsAnywhereInALine)
{
    const Options& o = kOptions[3];
    for (unsigned seed = 3; seed <= 5; ++seed) {
        vdtest::TextSession s(o.mode);
        ASSERT_TRUE(OpenAll(o, seed, 400, {&s}));
        EditAll(o, seed, 60, {&s}, false, [&](int step, const std::string& what) {
            ASSERT_EQ(Table(s.tm, 2), Table(s.tm, 1)) << "seed " << seed << ", edit " << step << ": " << what;
            CMainTextWrapper& w = *s.tm.GetMTW();
            for (unsigned char t = 0; t < 4; ++t)
                for (unsigned v = 1; v <= w.GetVirtCount(t); ++v) {
                    unsigned char type = 0;
                    unsigned real = 0, rowLength = 0, lineLength = 0;
                    w.GetLineData(t, static_cast<int>(v), 0, 0, &type, &real, nullptr, false, 0, nullptr);
                    if (real == 0 || static_cast<int>(real) > w.GetRealCount(t, false))
                        continue;
                    const char* row = w.GetLine(t, static_cast<int>(v), 0, &rowLength);
                    const char* line = w.GetLine(t, static_cast<int>(real), 1, &lineLength);
                    ASSERT_EQ(std::string(row ? row : "", rowLength), std::string(line ? line : "", lineLength))
                        << "seed " << seed << ", edit " << step << ": " << what << ", table " << int(t) << " row " << v;
                }
        });
    }
}

// The edits of a user in a long file whose differences are lone lines: typing, Enter, pastes of whole lines and
// cuts of them, undo and redo. Each that moves lines, the first after the compare too, rebuilds only the rows
// around it, and the rows are those a rebuild of every row gives. The first
// line cut and a line joined to the next make a side skip a line to get back into step beside them: they
// rebuild every row, and the undo of the join as well (its rows skip there again); the rows after a skip are in
// step again, so the edits after them, the undo of the cut among them, are rebuilt around them.
TEST_F(TextEditRows, EditsOfWholeLinesAmongLoneDifferencesRebuildOnlyAroundThem)
{
    std::string a, b;
    for (int i = 1; i <= 3000; ++i) {
        const std::string line = "line " + std::to_string(i) + "\n";
        a += line;
        switch (i % 30) {
        case 10: b += "changed " + std::to_string(i) + "\n"; break;
        case 20: b += line + "inserted " + std::to_string(i) + "\n"; break;
        case 0: break;
        default: b += line;
        }
    }
    vdtest::TextSession around, whole;
    ASSERT_TRUE(around.Open(a, b));
    ASSERT_TRUE(whole.Open(a, b));
    whole.tm.GetMTW()->SetRefillAroundEdits(false);
    struct Edit {
        const char* what;
        unsigned char file;
        int startLine, startPos, endLine, endPos; // 0: undo, -1: redo
        const char* text;                         // null: fifty lines
        int around; // 1 rows rebuilt around the edit, 0 every row, -1 none (only text changed)
    };
    const Edit edits[] = {
        {"Enter in the middle, the first edit", 0, 1500, 2, 1500, 2, "\n", 1},
        {"fifty lines pasted", 0, 1500, 0, 1500, 0, nullptr, 1},
        {"a letter typed", 0, 1502, 1, 1502, 1, "z", -1},
        {"Enter at a line's end", 0, 1502, 9, 1502, 9, "\n", 1},
        {"a pasted line in the second file", 1, 2000, 0, 2000, 0, "new\n", 1},
        {"a line after the last", 1, 3000, 0, 3000, 0, "end\n", 1},
        {"undo", 0, 0, 0, 0, 0, "", 1},
        {"redo", 0, -1, 0, 0, 0, "", 1},
        {"the first line cut", 0, 1, 0, 2, 0, "", 0},
        {"undo", 0, 0, 0, 0, 0, "", 1},
        {"a line joined to the next", 0, 1700, 7, 1701, 0, "", 0},
        {"undo", 0, 0, 0, 0, 0, "", 0},
        {"a line pasted after that", 0, 2500, 0, 2500, 0, "late\n", 1},
    };
    std::string fifty;
    for (int k = 0; k < 50; ++k)
        fifty += "pasted line " + std::to_string(k) + "\n";
    for (const Edit& e : edits) {
        for (vdtest::TextSession* s : {&around, &whole}) {
            stEditCaret caret;
            if (e.startLine == 0)
                ASSERT_TRUE(s->tm.Editing().UndoEditStep()) << e.what;
            else if (e.startLine < 0)
                ASSERT_TRUE(s->tm.Editing().RedoEditStep()) << e.what;
            else
                ASSERT_TRUE(s->tm.Editing().ReplaceText(e.file, e.startLine, e.startPos, e.endLine, e.endPos,
                                              e.text ? e.text : fifty, caret))
                    << e.what;
        }
        if (e.around >= 0) {
            EXPECT_EQ(around.tm.GetMTW()->LastRefillWasAroundEdit(), e.around == 1) << e.what;
        }
        if (e.around == 1) {
            EXPECT_TRUE(around.tm.GetMTW()->LastRefillAroundEditSettled()) << e.what << ": the rows stand still";
        }
        ASSERT_EQ(Rows(around.tm), Rows(whole.tm)) << e.what;
    }
    EXPECT_EQ(Table(around.tm, 0), Table(whole.tm, 0));
}

// After an edit, a side that waited beside a longer block shows each of its lines once and no rows past them:
// it used to show the line before the wait twice, then run out of lines early and fill the pane with empty rows
// up to the lines of both files, the last lines never shown.
TEST_F(TextEditRows, ASideThatWaitedBesideALongerBlockShowsEachLineOnce)
{
    std::string a, b;
    for (int i = 1; i <= 12; ++i) {
        a += "l" + std::to_string(i) + "\n";
        if (i == 4)
            b += "c4a\nc4b\nc4c\n";
        else if (i != 9)
            b += "l" + std::to_string(i) + "\n";
    }
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(a, b));
    stEditCaret caret;
    ASSERT_TRUE(s.tm.Editing().ReplaceText(0, 2, 0, 2, 0, "x\n", caret));
    CMainTextWrapper& w = *s.tm.GetMTW();
    for (unsigned char t = 0; t < 2; ++t) {
        EXPECT_EQ(ShownLines(w, t), EveryLine(w, t)) << "table " << int(t) << ": each line once, in order";
        EXPECT_EQ(w.GetVirtCount(t), 16u) << "table " << int(t) << ": 13 lines a side, and placeholders beside the "
                                          << "inserted line, the longer block and the deleted line";
    }
}

// A block pairs the lines at its ends and lists the line between them that one side lacks: its row shows a
// placeholder opposite that line. Lines put in above it, or taken out, move the block's lines; the placeholder
// stays beside the same line (it used to be looked for by the line's old number, so the rows lost it and
// showed the next line beside it instead).
TEST_F(TextEditRows, APlaceholderBesideAListedMissingLineStaysBesideItWhenLinesMoveAbove)
{
    const std::string left = "a\nthe quick brown fox 5\nthe lazy dog 6\nb\nc\n";
    const std::string right = "a\nthe quick brown fox 5!\nsomething else\nthe lazy dog 6!\nb\nc\n";
    // The rows below the edit: the block with its placeholder, the lines after it and the empty last row.
    const std::string below = "the quick brown fox 5 | the quick brown fox 5!\n- | something else\n"
                              "the lazy dog 6 | the lazy dog 6!\nb | b\nc | c\n- | -\n";
    const struct {
        const char* what;
        unsigned char file;
        const char* text; // typed before the first line
        const char* rowsAbove;
    } cases[] = {
        // The lines typed before the first line are new; the first line stays beside its partner.
        {"two lines put in above, in the file with the lone line", 1, "x\ny\n", "- | x\n- | y\na | a\n"},
        {"two lines put in above, in the other file", 0, "x\ny\n", "x | -\ny | -\na | a\n"},
    };
    for (const auto& c : cases) {
        for (const bool around : {true, false}) {
            vdtest::TextSession s;
            ASSERT_TRUE(s.Open(left, right));
            ASSERT_TRUE(ListsMissingLines(s.tm));
            s.tm.GetMTW()->SetRefillAroundEdits(around);
            const std::string before = Shown(s.tm);
            stEditCaret caret;
            ASSERT_TRUE(s.tm.Editing().ReplaceText(c.file, 1, 0, 1, 0, c.text, caret)) << c.what;
            EXPECT_EQ(Shown(s.tm), c.rowsAbove + below) << c.what << (around ? ", rows rebuilt around the edit" : "");
            // Undo takes the lines out again: the numbers go back.
            ASSERT_TRUE(s.tm.Editing().UndoEditStep());
            EXPECT_EQ(Shown(s.tm), before) << c.what << ", undone";
        }
    }
}

// A manual alignment point names a line by its number: lines put in above it or taken out move the point with
// its line, and undo moves it back.
TEST_F(TextEditRows, AlignmentPointsFollowTheirLines)
{
    std::string a, b;
    for (int i = 1; i <= 20; ++i) {
        a += "l" + std::to_string(i) + "\n";
        b += "r" + std::to_string(i) + "\n";
    }
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(a, b));
    s.frame.SetAlignmentPoints(8, 12, -1);
    const vd::stTextFrameState& state = s.frame.TextState();
    stEditCaret caret;
    ASSERT_TRUE(s.tm.Editing().ReplaceText(0, 3, 0, 3, 0, "x\ny\nz\n", caret));
    EXPECT_EQ(state.m_nTextAlignedLeft, 11) << "three lines above the left point";
    EXPECT_EQ(state.m_nTextAlignedCentral, 12);
    ASSERT_TRUE(s.tm.Editing().ReplaceText(1, 10, 0, 14, 0, "", caret));
    // Lines 10 to 13 go: the point's line went with them.
    EXPECT_EQ(state.m_nTextAlignedCentral, 10) << "its line taken out, the point goes to the line after them";
    ASSERT_TRUE(s.tm.Editing().ReplaceText(0, 12, 0, 12, 0, "below\n", caret));
    EXPECT_EQ(state.m_nTextAlignedLeft, 11) << "a line put in below the point";
    ASSERT_TRUE(s.tm.Editing().UndoEditStep());
    ASSERT_TRUE(s.tm.Editing().UndoEditStep());
    EXPECT_EQ(state.m_nTextAlignedCentral, 14) << "undone, the lines come back above the line it went to";
    ASSERT_TRUE(s.tm.Editing().UndoEditStep());
    EXPECT_EQ(state.m_nTextAlignedLeft, 8);
}

// A matched line deleted, then the delete undone: rows rebuilt around the edit are those of a whole rebuild,
// and undo gives back the rows, the lines and the highlighting the session had.
TEST_F(TextEditRows, AMatchedLineDeletedAndUndoneGivesTheSessionBack)
{
    const std::string a = "same 1\nsame 2\nred car\nsame 4\nold dog\nsame 6\nsame 7\n";
    const std::string b = "same 1\nsame 2\nred bus\nsame 4\nnew dog\nsame 6\nsame 7\n";
    const struct {
        const char* what;
        unsigned char file;
        int line;
    } cases[] = {
        {"the first line of the first file", 0, 1},
        {"the first line of the second file", 1, 1},
        {"a matched line between two changed ones", 0, 4},
        {"a matched line after a changed one", 1, 6},
    };
    for (const auto& c : cases) {
        vdtest::TextSession around, whole;
        ASSERT_TRUE(around.Open(a, b));
        ASSERT_TRUE(whole.Open(a, b));
        whole.tm.GetMTW()->SetRefillAroundEdits(false);
        const std::string rows = Rows(around.tm);
        for (vdtest::TextSession* s : {&around, &whole}) {
            stEditCaret caret;
            ASSERT_TRUE(s->tm.Editing().ReplaceText(c.file, c.line, 0, c.line + 1, 0, "", caret)) << c.what;
        }
        EXPECT_EQ(Rows(around.tm), Rows(whole.tm)) << c.what << ", deleted";
        for (vdtest::TextSession* s : {&around, &whole})
            ASSERT_TRUE(s->tm.Editing().UndoEditStep()) << c.what;
        EXPECT_EQ(Rows(around.tm), rows) << c.what << ", undone";
        EXPECT_EQ(Rows(whole.tm), rows) << c.what << ", undone, every row rebuilt";
        EXPECT_EQ(Table(around.tm, c.file), c.file == 0 ? a : b) << c.what;
    }
    // Three files: the first line of the middle one, whose lines the second pair keeps a copy of.
    const std::string c3 = "same 1\nsame 2\nred van\nsame 4\nold dog\nsame 6\nsame 7\n";
    vdtest::TextSession around(VD_MODE_TEXT_3WAY), whole(VD_MODE_TEXT_3WAY);
    ASSERT_TRUE(around.Open(a, b, c3));
    ASSERT_TRUE(whole.Open(a, b, c3));
    whole.tm.GetMTW()->SetRefillAroundEdits(false);
    const std::string rows = Rows(around.tm);
    for (vdtest::TextSession* s : {&around, &whole}) {
        stEditCaret caret;
        ASSERT_TRUE(s->tm.Editing().ReplaceText(1, 1, 0, 2, 0, "", caret));
    }
    EXPECT_EQ(Rows(around.tm), Rows(whole.tm)) << "three files, deleted";
    EXPECT_EQ(Table(around.tm, 2), Table(around.tm, 1)) << "the middle file's copy lost the same line";
    ASSERT_TRUE(around.tm.Editing().UndoEditStep());
    EXPECT_EQ(Rows(around.tm), rows) << "three files, undone";
    EXPECT_EQ(Table(around.tm, 1), b);
}

namespace {

// Every highlighted pair as each pane's painter finds it: "L<line>=R<partner> <left marks> | <right marks>"
// for the first file's lines, then "R<line>=L<partner>" for the second file's.
std::vector<std::string> Highlights(CTextModes& tm, unsigned char leftTable = 0)
{
    CMainTextWrapper& w = *tm.GetMTW();
    auto marks = [](const change_info_hl* chain, bool left) {
        std::string out;
        for (const auto& [from, to] : korta_util::MarkedStretches(chain, left))
            out += (out.empty() ? "" : " ") + std::to_string(from) + "-" + std::to_string(to);
        return out;
    };
    std::vector<std::string> out;
    for (unsigned char t = leftTable; t < leftTable + 2; ++t) {
        const bool left = t == leftTable;
        for (int line = 1; line <= w.GetRealCount(t, false); ++line) {
            CHighlightResult r(VD_MODE_TEXT, 0);
            unsigned counter = 0;
            int partner = 0;
            if (!w.GetResultForLines(t, &r, line, &counter, 1, &partner))
                continue;
            out.push_back((left ? "L" : "R") + std::to_string(line) + (left ? "=R" : "=L") +
                          std::to_string(partner) +
                          (left ? " " + marks(r.GetList(), true) + " | " + marks(r.GetList(), false) : ""));
            r.ForgetList();
        }
    }
    return out;
}

} // namespace

// A line taken out of a file: the lines above it keep their character marks, its own go with it, the lines
// below keep theirs at their new numbers; undo gives every mark back. The line above a deleted one used to lose
// its marks to the line above it, and the deleted line's marks moved onto the line above.
TEST_F(TextEditRows, ALineTakenOutTakesItsMarksAlongAndUndoGivesThemBack)
{
    const std::string a = "same 1\nred car\nold dog\nsame 4\nbig cat\nsame 6\n";
    const std::string b = "same 1\nred bus\nnew dog\nsame 4\nbig rat\nsame 6\n";
    using V = std::vector<std::string>;
    const struct {
        const char* what;
        unsigned char file;
        int line; // taken out by selecting from the end of the line above to its own end
        V marks;
    } cases[] = {
        {"a changed line below a changed one", 0, 3, V{"L2=R2 4-7 | 4-7", "L4=R5 4-7 | 4-7", "R2=L2", "R5=L4"}},
        {"a matched line below a changed pair", 0, 4,
         V{"L2=R2 4-7 | 4-7", "L3=R3 0-3 | 0-3", "L4=R5 4-7 | 4-7", "R2=L2", "R3=L3", "R5=L4"}},
        {"a matched line in the second file", 1, 4,
         V{"L2=R2 4-7 | 4-7", "L3=R3 0-3 | 0-3", "L5=R4 4-7 | 4-7", "R2=L2", "R3=L3", "R4=L5"}},
    };
    for (const auto& c : cases) {
        for (const bool around : {true, false}) {
            vdtest::TextSession s;
            ASSERT_TRUE(s.Open(a, b));
            s.tm.GetMTW()->SetRefillAroundEdits(around);
            bool abort = false;
            ASSERT_EQ(s.tm.GetMTW()->InitHL(12, s.tm.GetResult12(), abort), 1);
            const V before = Highlights(s.tm);
            ASSERT_EQ(before, (V{"L2=R2 4-7 | 4-7", "L3=R3 0-3 | 0-3", "L5=R5 4-7 | 4-7", "R2=L2", "R3=L3",
                                 "R5=L5"}));
            const std::string rows = Rows(s.tm);
            // Positions past a line's end stand at its end.
            stEditCaret caret;
            ASSERT_TRUE(s.tm.Editing().ReplaceText(c.file, c.line - 1, 100, c.line, 100, "", caret)) << c.what;
            EXPECT_EQ(Highlights(s.tm), c.marks) << c.what << (around ? "" : ", every row rebuilt");
            ASSERT_TRUE(s.tm.Editing().UndoEditStep()) << c.what;
            EXPECT_EQ(Highlights(s.tm), before) << c.what << ", undone";
            EXPECT_EQ(Rows(s.tm), rows) << c.what << ", undone";
        }
    }
}

// Three files: the middle one is held in both pairs. Lines put into it or taken out of it move the
// highlighting of both pairs with its lines; only the first pair's used to move, so the second pair's marks
// stood on the wrong lines of the middle file.
TEST_F(TextEditRows, EditsOfTheMiddleFileMoveTheHighlightingOfBothPairs)
{
    const std::string a = "same 1\nred car\nsame 3\nold dog\nsame 5\n";
    const std::string b = "same 1\nred bus\nsame 3\nnew dog\nsame 5\n";
    const std::string c = "same 1\nred van\nsame 3\nnew cat\nsame 5\n";
    using V = std::vector<std::string>;
    const V pair12{"L2=R2 4-7 | 4-7", "L4=R4 0-3 | 0-3", "R2=L2", "R4=L4"};
    const V pair23{"L2=R2 4-7 | 4-7", "L4=R4 4-7 | 4-7", "R2=L2", "R4=L4"};
    const struct {
        const char* what;
        int startLine, startPos, endLine, endPos;
        const char* text;
        V marks12, marks23;
    } cases[] = {
        {"a line put in above the first changed line", 1, 0, 1, 0, "top\n",
         V{"L2=R3 4-7 | 4-7", "L4=R5 0-3 | 0-3", "R3=L2", "R5=L4"},
         V{"L3=R2 4-7 | 4-7", "L5=R4 4-7 | 4-7", "R2=L3", "R4=L5"}},
        {"the line between the changed lines taken out", 2, 100, 3, 100, "",
         V{"L2=R2 4-7 | 4-7", "L4=R3 0-3 | 0-3", "R2=L2", "R3=L4"},
         V{"L2=R2 4-7 | 4-7", "L3=R4 4-7 | 4-7", "R2=L2", "R4=L3"}},
    };
    for (const auto& e : cases) {
        for (const bool around : {true, false}) {
            vdtest::TextSession s(VD_MODE_TEXT_3WAY);
            ASSERT_TRUE(s.Open(a, b, c));
            s.tm.GetMTW()->SetRefillAroundEdits(around);
            bool abort = false;
            ASSERT_EQ(s.tm.GetMTW()->InitHL(12, s.tm.GetResult12(), abort), 1);
            ASSERT_EQ(s.tm.GetMTW()->InitHL(23, s.tm.GetResult23(), abort), 1);
            ASSERT_EQ(Highlights(s.tm, 0), pair12);
            ASSERT_EQ(Highlights(s.tm, 2), pair23);
            stEditCaret caret;
            ASSERT_TRUE(s.tm.Editing().ReplaceText(1, e.startLine, e.startPos, e.endLine, e.endPos, e.text, caret))
                << e.what;
            EXPECT_EQ(Highlights(s.tm, 0), e.marks12) << e.what;
            EXPECT_EQ(Highlights(s.tm, 2), e.marks23) << e.what;
            ASSERT_TRUE(s.tm.Editing().UndoEditStep()) << e.what;
            EXPECT_EQ(Highlights(s.tm, 0), pair12) << e.what << ", undone";
            EXPECT_EQ(Highlights(s.tm, 2), pair23) << e.what << ", undone";
        }
    }
}

// Every table's rows, one table a line, each row written by `row` from its number, type and line (0: none).
using RowWriter = std::function<void(std::ostream&, unsigned, unsigned char, unsigned)>;
std::string TablesRows(CMainTextWrapper& w, const RowWriter& row)
{
    std::ostringstream out;
    for (unsigned char t = 0; t < 4; ++t) {
        out << "table " << int(t) << ':';
        for (unsigned v = 1; v <= w.GetVirtCount(t); ++v) {
            unsigned char type = 0;
            unsigned real = 0;
            w.GetLineData(t, static_cast<int>(v), 0, 0, &type, &real, nullptr, false, 0, nullptr);
            row(out, v, type, real);
        }
        out << '\n';
    }
    return out.str();
}

// The rows of every table as "row=type/line": where two layouts part, the first row that differs is plain to see.
std::string Layout(CMainTextWrapper& w)
{
    return TablesRows(w, [](std::ostream& out, unsigned v, unsigned char type, unsigned real) {
        out << ' ' << v << '=' << int(type) << '/' << real;
    });
}

// The type of the row that shows each line as "line=type": the rows between them may be laid out otherwise.
std::string LineTypes(CMainTextWrapper& w)
{
    return TablesRows(w, [](std::ostream& out, unsigned, unsigned char type, unsigned real) {
        if (real)
            out << ' ' << real << '=' << int(type);
    });
}

// Three files under relation lines, in random small triples: a rebuild of every row, with nothing edited, after
// an edit and its undo, or after a compare of edited files, lays the rows out row for row as the compare did,
// and a further rebuild keeps them.
// With blank lines ignored the rebuild once read the order of the rows the lines had before, and laid out about
// one triple in five otherwise than the compare.
TEST_F(TextEditRows, ThreeWayRelatedRowsRebuiltAreTheComparesRows)
{
    for (const bool ignoreBlankLines : {true, false}) {
        std::mt19937 random(150);
        const std::vector<std::string> lines = {"a", "", "b", "", "c", "x"};
        auto text = [&] { return vdtest::RandomText(random, lines, 6); };
        auto open = [&](vdtest::TextSession& s, const std::string (&files)[3]) {
            s.frame.record.m_bRelationLinesMode = true;
            s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = ignoreBlankLines;
            return s.Open(files[0], files[1], files[2]);
        };
        for (int n = 0; n < 120; ++n) {
            const std::string files[3] = {text(), text(), text()};
            const std::string where = testing::PrintToString(files[0]) + " | " + testing::PrintToString(files[1]) +
                                      " | " + testing::PrintToString(files[2]) +
                                      (ignoreBlankLines ? ", blank lines ignored" : "");
            vdtest::TextSession compared(VD_MODE_TEXT_3WAY), rebuilt(VD_MODE_TEXT_3WAY), undone(VD_MODE_TEXT_3WAY);
            ASSERT_TRUE(open(compared, files) && open(rebuilt, files) && open(undone, files)) << where;
            const std::string layout = Layout(*compared.tm.GetMTW());
            const std::string rows = Rows(compared.tm);
            rebuilt.tm.GetMTW()->UpdateMaps(-1, -1);
            EXPECT_EQ(Layout(*rebuilt.tm.GetMTW()), layout) << where << ": rebuilt";
            EXPECT_EQ(Rows(rebuilt.tm), rows) << where << ": rebuilt, the counts and line records";
            rebuilt.tm.GetMTW()->UpdateMaps(-1, -1);
            EXPECT_EQ(Layout(*rebuilt.tm.GetMTW()), layout) << where << ": rebuilt twice";
            // The first file with a line, the middle one first.
            unsigned char file = 1;
            for (const unsigned char f : {1, 3, 0})
                if (undone.tm.GetMTW()->GetRealCount(f, false) > 0) {
                    file = f;
                    break;
                }
            if (undone.tm.GetMTW()->GetRealCount(file, false) == 0)
                continue;
            stEditCaret caret;
            ASSERT_TRUE(undone.tm.Editing().ReplaceText(file, 1, 0, 1, 0, "\n", caret)) << where;
            ASSERT_TRUE(undone.tm.Editing().UndoEditStep()) << where;
            EXPECT_EQ(Layout(*undone.tm.GetMTW()), layout) << where << ": an edit undone";
            EXPECT_EQ(Rows(undone.tm), rows) << where << ": an edit undone, the counts and line records";
            // Compared again after an edit kept in the tables: the edited lines keep the marks of the edit. (Without
            // blank lines ignored the rebuild there still lays out rows of its own.)
            if (!ignoreBlankLines)
                continue;
            ASSERT_TRUE(undone.tm.Editing().ReplaceText(file, 1, 0, 1, 0, "q\n", caret)) << where;
            ASSERT_TRUE(undone.Compare()) << where;
            const std::string recompared = Layout(*undone.tm.GetMTW());
            undone.tm.GetMTW()->UpdateMaps(-1, -1);
            EXPECT_EQ(Layout(*undone.tm.GetMTW()), recompared) << where << ": compared again after an edit";
        }
    }
}

// Sessions compared again after an unsaved edit, in random small files: the compare judges every line afresh,
// so its rows are those of a fresh compare of the same texts, and a rebuild of every row keeps them. The marks
// of lines an edit put in once outlived the compare, and the next rebuild laid those lines out again opposite
// placeholders of their own (about two triples in three without blank lines ignored).
TEST_F(TextEditRows, ACompareAfterAnEditLaysOutTheRowsOfAFreshCompare)
{
    struct Mode {
        int mode;
        bool related, ignoreBlankLines;
    };
    const Mode modes[] = {{VD_MODE_TEXT_3WAY, true, false}, {VD_MODE_TEXT_3WAY, true, true},
                          {VD_MODE_TEXT_3WAY, false, false}, {VD_MODE_TEXT, true, false},
                          {VD_MODE_TEXT, false, false}, {VD_MODE_TEXT, false, true}};
    const std::vector<std::string> lines = {"a", "", "b", "", "c", "x"};
    for (const Mode& m : modes) {
        std::mt19937 random(150);
        const bool threeWay = m.mode == VD_MODE_TEXT_3WAY;
        const std::vector<unsigned char> tables = threeWay ? std::vector<unsigned char>{0, 1, 3}
                                                           : std::vector<unsigned char>{0, 1};
        auto open = [&](vdtest::TextSession& s, const std::string (&files)[3]) {
            s.frame.record.m_bRelationLinesMode = m.related;
            s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = m.ignoreBlankLines;
            return s.Open(files[0], files[1], files[2]);
        };
        int checked = 0;
        for (int n = 0; n < 60; ++n) {
            const std::string files[3] = {vdtest::RandomText(random, lines, 6), vdtest::RandomText(random, lines, 6),
                                          threeWay ? vdtest::RandomText(random, lines, 6) : std::string()};
            // Each table in turn takes the edit, or the next one with a line to put it before.
            unsigned char file = 4;
            for (std::size_t k = 0; k < tables.size() && file == 4; ++k) {
                const unsigned char t = tables[(static_cast<std::size_t>(n) + k) % tables.size()];
                if (!files[t == 3 ? 2 : t].empty())
                    file = t;
            }
            if (file == 4)
                continue;
            const std::string where = testing::PrintToString(files[0]) + " | " + testing::PrintToString(files[1]) +
                                      " | " + testing::PrintToString(files[2]) + ", mode " + std::to_string(m.mode) +
                                      (m.related ? ", related" : "") +
                                      (m.ignoreBlankLines ? ", blank lines ignored" : "") + ", edit in table " +
                                      std::to_string(file);
            vdtest::TextSession edited(m.mode), fresh(m.mode);
            ASSERT_TRUE(open(edited, files)) << where;
            stEditCaret caret;
            ASSERT_TRUE(edited.tm.Editing().ReplaceText(file, 1, 0, 1, 0, "q\n", caret)) << where;
            ASSERT_TRUE(edited.Compare()) << where;
            std::string now[3];
            for (unsigned char t : tables)
                now[t == 3 ? 2 : t] = Table(edited.tm, t);
            ASSERT_TRUE(open(fresh, now)) << where;
            const std::string layout = Layout(*fresh.tm.GetMTW());
            EXPECT_EQ(Layout(*edited.tm.GetMTW()), layout) << where << ": compared again";
            edited.tm.GetMTW()->UpdateMaps(-1, -1);
            EXPECT_EQ(Layout(*edited.tm.GetMTW()), layout) << where << ": compared again, then rebuilt";
            ++checked;
        }
        EXPECT_GT(checked, 50) << "the sweep is to edit most files";
    }
}

// Three files under relation lines with blank lines ignored, one of them with a line put in and compared: edits
// that leave the same lines with the same marks need not leave the blocks as the compare did. An undo shrinks the
// block that held the line and the redo puts it back outside any block; a line deleted and another typed in its
// place is outside any block too. The rows laid out then still show the new line as differing, as the compare
// showed the line there, and every other line as the compare did.
TEST_F(TextEditRows, ThreeWayRelatedLinesBackWhereTheComparesBlocksNoLongerHoldThemDiffer)
{
    const std::string plain = "a\nb\nc\nd\ne\nf\ng\n", changed = "a\nb\nc\nd\ne\nF\ng\n";
    struct Edit {
        const char* name;
        std::function<bool(vdtest::TextSession&, unsigned char)> run;
    };
    const Edit edits[] = {
        {"undone and done again",
         [](vdtest::TextSession& s, unsigned char) {
             return s.tm.Editing().UndoEditStep() && s.tm.Editing().RedoEditStep();
         }},
        {"deleted and another typed in its place",
         [](vdtest::TextSession& s, unsigned char file) {
             stEditCaret caret;
             return s.tm.Editing().ReplaceText(file, 3, 0, 4, 0, "", caret) &&
                    s.tm.Editing().ReplaceText(file, 3, 0, 3, 0, "Y\n", caret);
         }},
    };
    for (const Edit& edit : edits)
        for (const unsigned char file : {0, 1, 3}) {
            vdtest::TextSession s(VD_MODE_TEXT_3WAY);
            s.frame.record.m_bRelationLinesMode = true;
            s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = true;
            ASSERT_TRUE(s.Open(plain, changed, plain));
            stEditCaret caret;
            ASSERT_TRUE(s.tm.Editing().ReplaceText(file, 3, 0, 3, 0, "X\n", caret));
            ASSERT_TRUE(s.Compare());
            const std::string compared = LineTypes(*s.tm.GetMTW());
            ASSERT_TRUE(edit.run(s, file)) << edit.name << ", file " << int(file);
            EXPECT_EQ(LineTypes(*s.tm.GetMTW()), compared) << edit.name << ", file " << int(file);
        }
}

// The same files with a line put in the left one after the compare: a Save As of that pane clears the marks
// of the lines edits put in, and a line deleted further down then brings back the line count and blocks the
// compare left. The rows are laid out as without the save: the saved line still differs.
TEST_F(TextEditRows, ThreeWayRelatedRowsAfterASaveAsLayOutTheSavedLinesAsBefore)
{
    const std::string plain = "a\nb\nc\nd\ne\nf\ng\n", changed = "a\nb\nc\nd\ne\nF\ng\n";
    std::string types[2];
    for (const bool save : {false, true}) {
        vdtest::TextSession s(VD_MODE_TEXT_3WAY);
        s.frame.record.m_bRelationLinesMode = true;
        s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = true;
        ASSERT_TRUE(s.Open(plain, changed, plain));
        stEditCaret caret;
        ASSERT_TRUE(s.tm.Editing().ReplaceText(0, 3, 0, 3, 0, "X\n", caret));
        if (save) {
            std::wstring name = s.paths[0];
            const std::wstring copy = s.dir.write("copy.txt", "").wstring();
            int answer = 0, result = 0;
            ASSERT_EQ(s.tm.Saving().SaveFileAs(name, copy, 1, answer, &result, true, false, false), 1);
        }
        ASSERT_TRUE(s.tm.Editing().ReplaceText(0, 6, 0, 7, 0, "", caret));
        types[save] = LineTypes(*s.tm.GetMTW());
    }
    EXPECT_EQ(types[1], types[0]);
    EXPECT_NE(types[0].find("table 0: 1=0 2=0 3=1 "), std::string::npos) << types[0] << "the line put in differs";
}

// Three files under relation lines with blank lines ignored, in a few random small triples: with the view on a
// block, the rows rebuilt by an edit and its undo and Next, from each pane of both pairs, take the block the
// compared session takes, with the same rows selected and merge commands enabled, and merging it either way
// writes the same files.
TEST_F(TextEditRows, ThreeWayRelatedRowsRebuiltOnABlockNavigateAndMergeAsCompared)
{
    std::mt19937 random(150);
    const std::vector<std::string> lines = {"a", "", "b", "", "c", "x"};
    auto text = [&] { return vdtest::RandomText(random, lines, 6); };
    // An edit and its undo rebuild the rows; a session without lines has none to rebuild.
    auto rebuild = [](vdtest::TextSession& s) {
        for (const unsigned char file : {1, 0, 3}) {
            stEditCaret caret;
            if (s.tm.GetMTW()->GetRealCount(file, false) > 0)
                return s.tm.Editing().ReplaceText(file, 1, 0, 1, 0, "\n", caret) && s.tm.Editing().UndoEditStep();
        }
        return true;
    };
    for (int n = 0; n < 8; ++n) {
        const std::string files[3] = {text(), text(), text()};
        for (const int pane : {1, 3, 22}) // 22: pane 2 in pair 2-3
            for (const bool leftToRight : {true, false})
                for (int before = 0; before < 3; ++before) {
                    std::string reached[2], written[2];
                    for (const bool rebuilt : {false, true}) {
                        vdtest::TextSession s(VD_MODE_TEXT_3WAY);
                        s.frame.record.m_bRelationLinesMode = true;
                        s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = true;
                        ASSERT_TRUE(s.Open(files[0], files[1], files[2]));
                        if (pane == 22)
                            s.tm.SwitchPanes(3);
                        s.tm.SwitchPanes(pane == 22 ? 2 : pane);
                        vdtest::RecordingPrompt prompt;
                        for (int k = 0; k < before; ++k)
                            s.tm.OnGoNext(false, false, false);
                        if (rebuilt)
                            ASSERT_TRUE(rebuild(s));
                        s.tm.OnGoNext(false, false, false);
                        const CResult* result = pane == 3 || pane == 22 ? s.tm.GetResult23() : s.tm.GetResult12();
                        const ChangeInfoInterface* b = result->GetCurrent();
                        std::ostringstream at;
                        at << prompt.asked << ' ' << (b ? b->Chr() : '-') << ' ' << (b ? b->From0() : 0) << '-'
                           << (b ? b->To0() : 0) << ' ' << (b ? b->From1() : 0) << '-' << (b ? b->To1() : 0) << ' '
                           << s.tm.GetUpdateMergeEnabled(leftToRight);
                        for (int list = 1; list <= 3; ++list) {
                            at << " L" << list << ':';
                            for (auto r : s.L(list).selected)
                                at << r << ',';
                        }
                        at << " c" << s.tm.m_bClick12 << s.tm.m_bClick23;
                        reached[rebuilt] = at.str();
                        if (prompt.asked > 0)
                            continue;
                        if (leftToRight)
                            s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
                        else
                            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
                        ASSERT_TRUE(!s.frame.IsInProgress() || s.frame.RunUntilCompared());
                        written[rebuilt] = Table(s.tm, 0) + "|" + Table(s.tm, 1) + "|" + Table(s.tm, 3);
                    }
                    const std::string where = testing::PrintToString(files[0]) + " | " +
                                              testing::PrintToString(files[1]) + " | " +
                                              testing::PrintToString(files[2]) + ", pane " + std::to_string(pane) +
                                              (leftToRight ? " left to right" : " right to left") + ", Next after " +
                                              std::to_string(before);
                    ASSERT_EQ(reached[1], reached[0]) << where;
                    ASSERT_EQ(written[1], written[0]) << where;
                }
    }
}
