// A text front without a session (fixed settings, no progress, no views): the same blocks, rows and character
// marks as the front of a session with the same options, in memory and in large-file mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontSession.h"
#include "engines/DiffNotation.h"
#include "engines/LineCompareEngines.h"
#include "foundation/compare/CompareSettings.h"
#include "model/HighlightRangeHelpers.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextResultWrapperNew.h"
#include "model/Utf8WorkingCopy.h"
#include "support/TableRows.h"
#include "support/TempDir.h"

namespace {

using vdtest::FrontSession;

// On failure the collected text is dropped and the result reads "error N", the prefix the test
// looks for. A successful compare without blocks gives an empty string, so the two outcomes stay
// apart.
std::string Blocks(CResult& result, bool ok, int error)
{
    std::string out;
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next())
        out += (out.empty() ? "" : " ") + FormatNormalBlock(p);
    return ok ? out : "error " + std::to_string(error);
}

// Per real line of table 0 with an entry: the line, its partner and the marks of both sides.
std::string Marks(CMainTextWrapper& front)
{
    std::string out;
    for (int line = 1; line <= front.GetRealCount(0, false); ++line) {
        // A fresh result, counter and partner for each line, so no marks of the line before carry
        // over.
        CHighlightResult r(VD_MODE_TEXT, 0);
        unsigned int counter = 0;
        int partner = 0;
        if (!front.GetResultForLines(0, &r, line, &counter, 1, &partner))
            continue;
        out += std::to_string(line) + "=" + std::to_string(partner);
        for (bool left : {true, false})
            for (const auto& [from, to] : korta_util::MarkedStretches(r.GetList(), left))
                out += " " + std::to_string(from) + "-" + std::to_string(to);
        out += ";";
        r.ForgetList();
    }
    return out;
}

// The compare of the two texts by a front: blocks, then rows, then (in memory) the character marks.
struct Answer {
    // Rows and marks stay empty when a step before them fails; marks are also empty in large-file
    // mode.
    std::string blocks, rows, marks;
};

// The order matters: Compare fills the result, Init hands it to the front, and only then are rows
// and marks read from the front.
Answer CompareBy(CMainTextWrapper& front, CResult& result, bool large)
{
    Answer a;
    int error = 0;
    // Both signals must agree. A return other than 1 with error left at 0 still counts as failure
    // and gives "error 0".
    const bool ok = front.Compare(0, 1, &result, &error, 0, nullptr, false, 0) == 1 && error == 0;
    a.blocks = Blocks(result, ok, error);
    if (!ok || front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false) != 1)
        return a;
    a.rows = vdtest::TableRows(front, {0, 1});
    bool abort = false;
    if (!large && front.InitHL(12, &result, abort) == 1)
        a.marks = Marks(front);
    return a;
}

stTxtIgnoreRule Between(const char* from, const char* to)
{
    stTxtIgnoreRule rule;
    rule.iType = VD_IGNORE_RULE_BETWEEN;
    rule.sFrom = from;
    rule.sTo = to;
    rule.iLengthFrom = static_cast<int>(rule.sFrom.size());
    rule.iLengthTo = static_cast<int>(rule.sTo.size());
    return rule;
}

} // namespace

TEST(WindowlessFront, AnswersAsTheFrontOfASessionWithTheSameOptions)
{
    struct Case {
        const char* name;
        std::string a, b;
        stTMSIgnoreOptions options;
    };
    // Every case must keep a difference that its options do not hide, because an empty block list
    // fails the test. With blank lines ignored, for example, "c" against "d" remains.
    std::vector<Case> cases = {
        {"changed, inserted and deleted lines", "one\ntwo\nthree\nfour\nfive\n",
         "one\n2wo\nthree\nnew\nfour\n", {}},
        {"a change inside a long common line", "prefix alpha beta gamma\nsame\n", "prefix alpha BETA gamma\nsame\n", {}},
        {"no trailing terminator", "a\nb", "a\nc", {}},
        {"one side empty", "", "x\ny\n", {}},
    };
    Case spaceAndCase{"white space and case ignored", "Alpha  beta\ngamma\ndelta\n", "alpha beta\nGAMMA\nepsilon\n", {}};
    spaceAndCase.options.m_bIgnoreWSpace = 1;
    spaceAndCase.options.m_bIgnoreCase = 1;
    cases.push_back(spaceAndCase);
    Case blank{"blank lines ignored", "a\n\nb\nc\n", "a\nb\n\n\nd\n", {}};
    blank.options.m_bIgnoreBlankLines = 1;
    cases.push_back(blank);
    // The regions between the markers are read from the front's own tables.
    Case between{"text between markers ignored", "x = 1 /* one */\ny = 2\nz = 3\n", "x = 1 /* uno */\ny = 20\nz = 3\n",
                 {}};
    // "one" against "uno" lies between the markers, while "y = 2" against "y = 20" lies outside
    // them and still gives a block.
    between.options.m_vsIgnoreBetween = {Between("/*", "*/")};
    cases.push_back(between);

    vdtest::TempDir dir;
    bool anyMarks = false;
    for (const Case& c : cases) {
        for (const bool large : {false, true}) {
            const std::string name = std::string(c.name) + (large ? ", large-file tables" : ", in memory");
            FrontSession session(dir.path(), large);
            session.options = c.options;
            ASSERT_EQ(session.Load(0, c.a), 0) << name;
            ASSERT_EQ(session.Load(1, c.b), 0) << name;
            CResult sessionResult(&session);
            const Answer expected = CompareBy(session.front, sessionResult, large);
            ASSERT_FALSE(expected.blocks.empty()) << name;
            // Searching backwards from position 0 can match only at the start, so this rejects
            // texts that begin with "error". Without it, two fronts failing alike would pass as
            // equal.
            ASSERT_NE(expected.blocks.rfind("error", 0), 0u) << name << ": " << expected.blocks;

            // Declared before the front and the result built from it, so it is destroyed after
            // both.
            vd::FixedCompareSettings settings(c.options);
            CMainTextWrapper front(settings, vd::MakeTextCompareEngines());
            ASSERT_EQ(front.CreateWrapper(0, large ? 1 : 0), 1) << name;
            front.SetFST(1, 1, 0);
            unsigned char table = 0;
            CTextResultWrapper* tables = front.GetTextData(table, false, false);
            ASSERT_NE(tables, nullptr) << name;
            for (unsigned char t = 0; t < 2; ++t) {
                const std::string& text = t == 0 ? c.a : c.b;
                // The size is passed explicitly, so the empty side of "one side empty" is a source
                // of 0 bytes.
                MemoryByteSource source(text.data(), text.size(), 0);
                stSourceEncoding utf8;
                // The cast is not checked at run time: it has to follow the same flag that
                // CreateWrapper was given above.
                const int loaded =
                    large ? static_cast<CTextResultWrapperNew*>(tables)->LoadWorkingCopy(t, source, utf8, false, nullptr)
                          : static_cast<CText3ModeResultWrapper*>(tables)->LoadWorkingCopy(t, source, utf8, false,
                                                                                           nullptr);
                ASSERT_EQ(loaded, 0) << name;
            }
            CResult result(settings, nullptr);
            const Answer got = CompareBy(front, result, large);
            EXPECT_EQ(got.blocks, expected.blocks) << name;
            EXPECT_EQ(got.rows, expected.rows) << name;
            // In large-file mode both sides are empty here, so only the in-memory runs really
            // compare marks.
            EXPECT_EQ(got.marks, expected.marks) << name;
            anyMarks = anyMarks || !expected.marks.empty();
        }
    }
    // Guards against a pass in which no case produced character marks and the comparison of marks
    // proved nothing.
    EXPECT_TRUE(anyMarks);
}
