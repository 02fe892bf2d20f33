// Word items of a line, word letters, the merge of word and separator results, line preparation with the
// way back to full-line positions, and whole-word widening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/HLLinePrep.h"
#include "model/HLWords.h"
#include "model/HighlightRangeHelpers.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "model/LineHelpers.h"
#include "model/Result.h"
#include "model/WordLetters.h"
#include "support/TestFrontSession.h"

namespace {

using V = std::vector<std::string>;

// "w0+2" per item: type letter (w word, s separator), start, length.
V Items(const stHLWords& list)
{
    V out;
    for (std::size_t i = 1; i < list.vWords.size(); ++i) {
        const stHLWord& w = list.vWords[i];
        out.push_back(std::string(w.iType_ == 1 ? "w" : "s") + std::to_string(w.iStartPosOriginal_) + "+" +
                      std::to_string(w.iLengthOriginal_));
    }
    return out;
}

stChangeInfoTemp Block(char kind, int f0, int t0, int f1, int t1)
{
    stChangeInfoTemp chi;
    chi.chr = kind;
    chi.From0 = f0;
    chi.To0 = t0;
    chi.From1 = f1;
    chi.To1 = t1;
    return chi;
}

V Blocks(CResult& r)
{
    V out;
    for (ChangeInfoInterface* p = r.GetList(); p; p = p->Next())
        if (p->Chr())
            out.push_back(std::string(1, p->Chr()) + " " + std::to_string(p->From0()) + "-" + std::to_string(p->To0()) +
                          " " + std::to_string(p->From1()) + "-" + std::to_string(p->To1()));
    return out;
}

std::string Spans(const change_info_hl* chain, bool left)
{
    std::string out;
    for (const auto& [from, to] : korta_util::MarkedStretches(chain, left))
        out += (out.empty() ? "" : " ") + std::to_string(from) + "-" + std::to_string(to);
    return out;
}

void AddRange(CHighlightResult& r, char kind, int f0, int t0, int f1, int t1)
{
    change_info_hl node;
    hl::setChr(node, kind);
    node.From0 = f0;
    node.To0 = t0;
    node.From1 = f1;
    node.To1 = t1;
    r.AddNodeToCurrent(&node, nullptr);
}

} // namespace

TEST(HighlightWords, CutsLinesIntoItems)
{
    struct Case {
        const char* name;
        std::wstring text;
        std::vector<int> ignoredPos;
        V items;
    };
    const Case cases[] = {
        {"word, repeated separator, word", L"ab==cd", {}, {"w0+2", "s2+2", "w4+2"}},
        {"different separators stand apart", L"a+-b", {}, {"w0+1", "s1+1", "s2+1", "w3+1"}},
        {"digits, underscore and dollar are letters", L"x_1$ y", {}, {"w0+4", "s4+1", "w5+1"}},
        {"removed blanks split words", L"a=1", {1, 2}, {"w0+1", "s1+1", "w2+1"}},
        {"a letter after removed blanks starts a word", L"ab", {1}, {"w0+1", "w1+1"}},
        {"a repeated letter after removed blanks joins", L"aa", {1}, {"w0+2"}},
        {"blanks at the start give no empty item", L"ab", {0}, {"w0+2"}},
        {"wide punctuation separates", L"a\u2014b", {}, {"w0+1", "s1+1", "w2+1"}},
    };
    for (const Case& c : cases) {
        stHLWords all, words, seps;
        EXPECT_TRUE(GetWordsPositions(nullptr, c.text.c_str(), static_cast<int>(c.text.size()), c.ignoredPos, all,
                                      words, seps))
            << c.name;
        EXPECT_EQ(Items(all), c.items) << c.name;
        EXPECT_EQ(words.Count() + seps.Count(), all.Count()) << c.name;
        for (const stHLWords* part : {&words, &seps})
            for (std::size_t i = 1; i < part->vWords.size(); ++i)
                EXPECT_EQ(all.vWords[static_cast<std::size_t>(part->vWords[i].iPosInCommonList_)].iStartPosOriginal_,
                          part->vWords[i].iStartPosOriginal_)
                    << c.name;
        // The narrow form cuts ASCII text the same way.
        if (std::all_of(c.text.begin(), c.text.end(), [](wchar_t ch) { return ch < 128; })) {
            const std::string narrow(c.text.begin(), c.text.end());
            stHLWords a2, w2, s2;
            GetWordsPositions(narrow.c_str(), nullptr, static_cast<int>(narrow.size()), c.ignoredPos, a2, w2, s2);
            EXPECT_EQ(Items(a2), c.items) << c.name;
        }
    }
    stHLWords all, words, seps;
    EXPECT_FALSE(GetWordsPositions("x", nullptr, 0, {}, all, words, seps));
}

TEST(HighlightWords, MeasuresItemsInUtf8)
{
    const std::wstring text = L"gr\u00FC\u00DF \u03C01";
    stHLWords all, words, seps;
    ASSERT_TRUE(GetWordsPositions(nullptr, text.c_str(), static_cast<int>(text.size()), {}, all, words, seps));
    std::string utf8;
    ASSERT_TRUE(GetUTF8StringWithWords(nullptr, text.c_str(), static_cast<int>(text.size()), utf8, all));
    EXPECT_EQ(utf8, "gr\xC3\xBC\xC3\x9F \xCF\x80" "1");
    ASSERT_EQ(all.Count(), 3);
    EXPECT_EQ(all.vWords[1].iStartPosUTF8_, 0);
    EXPECT_EQ(all.vWords[1].iLengthUTF8_, 6);
    EXPECT_EQ(all.vWords[2].iStartPosUTF8_, 6);
    EXPECT_EQ(all.vWords[3].iStartPosUTF8_, 7);
    EXPECT_EQ(all.vWords[3].iLengthUTF8_, 3);
    words.CopyLengthAndStartPos(all.vWords);
    EXPECT_EQ(words.vWords[2].iStartPosUTF8_, 7);
}

TEST(HighlightWords, WordLettersAndNonWordClasses)
{
    struct Case {
        int c;
        bool nonWord;
        int cls;
    };
    const Case cases[] = {{0x5F, false, 0}, {0x2014, true, 4}, {0x10FB, true, 32}, {' ', false, 0},
                          {'!', true, 1},   {0x387, true, 2},   {0xFF01, true, 9},  {0x41, false, 0}};
    for (const Case& c : cases) {
        int cls = -1;
        EXPECT_EQ(IsNonWordChar(c.c, &cls), c.nonWord) << std::hex << c.c;
        EXPECT_EQ(cls, c.cls) << std::hex << c.c;
    }
    EXPECT_TRUE(korta_util::IsWordLetterA('$'));
    EXPECT_FALSE(korta_util::IsWordLetterA('\t'));
    EXPECT_TRUE(korta_util::IsWordLetterW(L'\u00E9'));
    EXPECT_FALSE(korta_util::IsWordLetterW(L'\u00A0'));
    EXPECT_FALSE(korta_util::IsWordLetterW(L'\u2190'));
    EXPECT_TRUE(korta_util::IsWordLetterW(L'\u4E2D'));
}

TEST(HighlightWords, CombinesWordAndSeparatorResults)
{
    // Left "ab cd,ef" (items ab, ' ', cd, ',', ef); right "ab xy;ef".
    stHLWords L, Lw, Ls, R, Rw, Rs;
    GetWordsPositions("ab cd,ef", nullptr, 8, {}, L, Lw, Ls);
    GetWordsPositions("ab xy;ef", nullptr, 8, {}, R, Rw, Rs);
    TestFrontSession s;
    struct Case {
        const char* name;
        std::vector<stChangeInfoTemp> words, separators; // over the partial lists
        V combined;
    };
    const Case cases[] = {
        {"one changed word", {Block('c', 2, 2, 2, 2)}, {}, {"c 3-3 3-3"}},
        {"one changed separator", {}, {Block('c', 2, 2, 2, 2)}, {"c 4-4 4-4"}},
        {"both", {Block('c', 2, 2, 2, 2)}, {Block('c', 2, 2, 2, 2)}, {"c 3-3 3-3", "c 4-4 4-4"}},
        {"a deleted word", {Block('d', 2, 2, 1, 1)}, {}, {"d 3-3 0-0"}},
    };
    for (const Case& c : cases) {
        for (stHLWords* list : {&L, &R})
            for (stHLWord& w : list->vWords)
                w.cDiffTypeWord_ = w.cDiffTypeNonWord_ = 0, w.iResultNumWord_ = w.iResultNumNonWord_ = 0;
        CResult words(&s), separators(&s), out(&s);
        for (stChangeInfoTemp b : c.words)
            words.AddNodeToCurrent(b, nullptr);
        for (stChangeInfoTemp b : c.separators)
            separators.AddNodeToCurrent(b, nullptr);
        words.UpdateHLPositions(Lw, Rw);
        separators.UpdateHLPositions(Ls, Rs);
        out.CombineHLResults(words, separators, L, R, nullptr, nullptr);
        EXPECT_EQ(Blocks(out), c.combined) << c.name;
        EXPECT_EQ(words.GetList(), nullptr) << c.name;
        EXPECT_EQ(separators.GetList(), nullptr) << c.name;
    }
}

TEST(HighlightWords, DeletionMarksStopBeforeAClosingItemOfTheOtherKind)
{
    stHLWords L, Lw, Ls, R, Rw, Rs;
    GetWordsPositions("a bb cc", nullptr, 7, {}, L, Lw, Ls); // a ' ' bb ' ' cc
    GetWordsPositions("a", nullptr, 1, {}, R, Rw, Rs);
    TestFrontSession s;
    for (const auto& [to, marked] : std::vector<std::pair<int, int>>{{5, 3}, {4, 1}}) {
        for (stHLWord& w : L.vWords)
            w.cDiffTypeWord_ = 0;
        CResult words(&s), none(&s), out(&s);
        stChangeInfoTemp b = Block('d', 3, to, 1, 1);
        words.AddNodeToCurrent(b, nullptr);
        out.CombineHLResults(words, none, L, R, nullptr, nullptr);
        int count = 0;
        for (const stHLWord& w : L.vWords)
            count += w.cDiffTypeWord_ == 'd';
        EXPECT_EQ(count, marked) << "block 3-" << to;
    }
}

TEST(HighlightWords, PreparesLinesAndMapsRangesBack)
{
    TestFrontSession s;
    struct Case {
        const char* name;
        std::string text;
        bool ignoreSpace, ignoreCase, ignoreLineEnds;
        std::string compared;
        std::vector<int> wordsPos;
    };
    const Case cases[] = {
        {"blanks dropped", "a = 1", true, false, false, "a=1", {1, 2}},
        {"case lowered in ASCII only", "AbC\xC3\x89", false, true, false, "abc\xC3\x89", {}},
        {"line ends dropped", "ab\r\n", false, false, true, "ab", {}},
        {"blank line", "   \n", true, false, true, "", {}},
        {"leading blanks", "  x", true, false, false, "x", {0}},
    };
    for (const Case& c : cases) {
        s.options.m_bIgnoreWSpace = c.ignoreSpace;
        s.options.m_bIgnoreCase = c.ignoreCase;
        s.options.m_bIgnoreLineTermDiffs = c.ignoreLineEnds;
        stHLPreparedLine p;
        const bool wide = !korta_util::IsAsciiText(c.text.data(), static_cast<int>(c.text.size()));
        ASSERT_TRUE(korta_util::PrepareHLLine(s, wide, c.text.data(), static_cast<int>(c.text.size()), 1, {}, true, p))
            << c.name;
        std::string compared;
        if (wide) {
            stHLWords all, w, sp;
            std::string utf8;
            for (wchar_t ch : p.sW)
                compared += ch < 128 ? std::string(1, static_cast<char>(ch)) : std::string("\xC3\x89");
        } else {
            compared = p.sA;
        }
        EXPECT_EQ(compared, c.compared) << c.name;
        EXPECT_EQ(p.icLength, static_cast<int>(c.compared.size()) - (wide ? 1 : 0)) << c.name;
        EXPECT_EQ(p.wordsPos, c.wordsPos) << c.name;
    }

    // Ranges found in "a=1x" (blanks removed from "a = 1 x") come back to the full line.
    s.options = stTMSIgnoreOptions();
    s.options.m_bIgnoreWSpace = true;
    stHLPreparedLine l, r;
    korta_util::PrepareHLLine(s, false, "a = 1 x", 7, 1, {}, true, l);
    korta_util::PrepareHLLine(s, false, "a=2", 3, 1, {}, true, r);
    CHighlightResult res(3, 0);
    AddRange(res, 'c', 3, 3, 3, 3);
    AddRange(res, 'd', 3, 4, 0, 0);
    change_info_hl closing;
    res.AddNodeToCurrent(&closing, nullptr);
    korta_util::MapHLResultToFullLines(res, l, r);
    EXPECT_EQ(Spans(res.GetList(), true), "4-7");
    EXPECT_EQ(Spans(res.GetList(), false), "2-3");
    res.Clear();
}

TEST(HighlightWords, IgnoreBetweenRegionsAreLeftOutAndSplitRanges)
{
    TestFrontSession s;
    mpIgnoreRulesBetween regions;
    stWrapperIgnoreRuleBetween e;
    e.iType = VD_IGNORE_BETWEEN_START | VD_IGNORE_BETWEEN_END;
    e.iRealLineFrom = e.iRealLineTo = 1;
    e.iStartPosFromA = e.iStartPosFromW = 4; // "[ab]" at 4..7 of "xyz [ab] uvw"
    e.iStartPosToA = e.iStartPosToW = 8;
    regions[1] = e;
    stHLPreparedLine l, r;
    ASSERT_TRUE(korta_util::PrepareHLLine(s, false, "xyz [ab] uvw", 12, 1, regions, true, l));
    EXPECT_EQ(l.sA, "xyz  uvw");
    ASSERT_TRUE(korta_util::PrepareHLLine(s, false, "xyz  uvw", 8, 1, {}, true, r));
    // A range over "z  u" of the compared left line straddles the region: it is split around it.
    CHighlightResult res(3, 0);
    AddRange(res, 'c', 3, 6, 3, 6);
    change_info_hl closing;
    res.AddNodeToCurrent(&closing, nullptr);
    korta_util::MapHLResultToFullLines(res, l, r);
    EXPECT_EQ(Spans(res.GetList(), true), "2-4 8-10");
    EXPECT_EQ(Spans(res.GetList(), false), "2-6");
    int ranges = 0;
    for (change_info_hl* p = res.GetList(); p; p = p->next)
        ranges += !hl::IsEmpty(*p);
    EXPECT_EQ(ranges, 2);
    res.Clear();

    // A region that opens on the line takes the rest of it; one that closes takes what comes before.
    e.iType = VD_IGNORE_BETWEEN_START;
    e.iRealLineTo = 3;
    regions[1] = e;
    korta_util::PrepareHLLine(s, false, "0123456789", 10, 1, regions, true, l);
    EXPECT_EQ(l.sA, "0123");
}

TEST(HighlightWords, WholeWordWidening)
{
    struct Case {
        const char* name;
        std::string left, right;
        std::vector<std::vector<int>> ranges; // kind, From0, To0, From1, To1
        std::string marksL, marksR;
    };
    const Case cases[] = {
        {"a changed letter marks its word", "the cat sat", "the cut sat", {{'c', 6, 6, 6, 6}}, "4-7", "4-7"},
        {"changed punctuation marks itself", "a,b", "a;b", {{'c', 2, 2, 2, 2}}, "1-2", "1-2"},
        {"an insertion inside a word stays where it is", "hello", "helXlo", {{'a', 0, 0, 4, 4}}, "", "3-4"},
        {"two words, two numbers", "ab cd", "ab xd", {{'c', 1, 1, 0, 0}, {'c', 4, 4, 4, 4}}, "0-2 3-5", "3-5"},
    };
    for (const Case& c : cases) {
        CHighlightResult res(0, 0);
        for (const auto& r : c.ranges)
            AddRange(res, static_cast<char>(r[0]), r[1], r[2], r[3], r[4]);
        change_info_hl closing;
        res.AddNodeToCurrent(&closing, nullptr);
        stWordHLArray L, R;
        ASSERT_TRUE(CMainTextWrapper::CreateWordHLArray(false, nullptr, c.left.c_str(),
                                                        static_cast<int>(c.left.size()), L));
        ASSERT_TRUE(CMainTextWrapper::CreateWordHLArray(false, nullptr, c.right.c_str(),
                                                        static_cast<int>(c.right.size()), R));
        ASSERT_TRUE(CMainTextWrapper::UpdateWordHLArrays(L, R, res)) << c.name;
        ASSERT_TRUE(CMainTextWrapper::GetWordHLArrays(L, R, res)) << c.name;
        EXPECT_EQ(Spans(res.GetList(), true), c.marksL) << c.name;
        EXPECT_EQ(Spans(res.GetList(), false), c.marksR) << c.name;
        res.Clear();
    }
    stWordHLArray empty;
    EXPECT_FALSE(CMainTextWrapper::CreateWordHLArray(false, nullptr, "", 0, empty));
}

// A minified file is one long word: the word pair's range covers all of it, and marking it must not walk the
// word again for every letter (that took hours on a line of this length).
TEST(HighlightWords, WholeWordWideningOfOneVeryLongWord)
{
    const int n = 300000;
    const std::string left(static_cast<std::size_t>(n), 'a');
    std::string right = left;
    right[static_cast<std::size_t>(n / 2)] = 'b';
    CHighlightResult res(0, 0);
    AddRange(res, 'c', 1, n, 1, n);
    change_info_hl closing;
    res.AddNodeToCurrent(&closing, nullptr);
    stWordHLArray L, R;
    ASSERT_TRUE(CMainTextWrapper::CreateWordHLArray(false, nullptr, left.c_str(), n, L));
    ASSERT_TRUE(CMainTextWrapper::CreateWordHLArray(false, nullptr, right.c_str(), n, R));
    ASSERT_TRUE(CMainTextWrapper::UpdateWordHLArrays(L, R, res));
    ASSERT_TRUE(CMainTextWrapper::GetWordHLArrays(L, R, res));
    const std::string whole = "0-" + std::to_string(n);
    EXPECT_EQ(Spans(res.GetList(), true), whole);
    EXPECT_EQ(Spans(res.GetList(), false), whole);
    res.Clear();
}
