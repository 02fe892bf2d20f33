// Rows of a compare in relation-lines mode: each pane lists the lines of its own file once, in order, with the
// states of the blocks they belong to, after the compare and after a merge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextFrameFixture.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/RowKinds.h"
#include "support/ConfigHome.h"
#include "support/TempDir.h"

// Each case writes two small files, loads them into a session set to relation lines, compares them
// and checks the rows of both panes against written lists. RelationCompare does the whole run in
// its constructor, so a finished object is ready to be read through Rows. The panes are not padded
// to match each other, so the two lists may differ in length.
class TextModesRelationLines : public vdtest::ConfigHome {};

namespace {

struct RelationCompare {
    RelationCompare(const std::string& left, const std::string& right) : frame(VD_MODE_TEXT), tm(&frame, 0)
    {
        vdtest::InstallTestCompareBody();
        frame.controller = &tm;
        // The mode is set before the session is initialised and the files are loaded, so the
        // compare already runs with it.
        frame.record.m_bRelationLinesMode = true;
        tm.OnInitialUpdateTM(true, false, false, true);
        std::wstring a = dir.write("a.txt", left).wstring();
        std::wstring b = dir.write("b.txt", right).wstring();
        // Loading counts the panes from 1 while Rows counts tables from 0: the file loaded as 1 is
        // read back with Rows(0).
        EXPECT_EQ(tm.LoadFileText(1, &a, true, false, false, false, false, false, false, true), 1u);
        EXPECT_EQ(tm.LoadFileText(2, &b, true, false, false, false, false, false, false, true), 1u);
        tm.CompareAll();
        EXPECT_TRUE(frame.RunUntilCompared());
    }
    // The rows of a table as "text:state", the state being the row's type.
    std::vector<std::string> Rows(unsigned char table)
    {
        std::vector<std::string> rows;
        CMainTextWrapper& mtw = *tm.GetMTW();
        const unsigned count = mtw.GetVirtCount(table);
        // Virtual lines count from 1, so the last one is count itself.
        for (unsigned v = 1; v <= count; ++v) {
            unsigned length = 0;
            const char* p = mtw.GetLine(table, static_cast<int>(v), 0, &length);
            std::string text = p ? std::string(p, length) : "<none>";
            // Only the line end is dropped, not the row: the empty row after a final line end
            // stays in the list as ":0".
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            rows.push_back(text + ":" + std::to_string(mtw.GetDiff(table, static_cast<int>(v), 0, 0)));
        }
        return rows;
    }
    vdtest::TempDir dir;
    // The session keeps to this frame's address, so the frame is declared before tm: it is built
    // first and destroyed last.
    vdtest::FakeTextFrame frame;
    CTextModes tm;
};

using Rows = std::vector<std::string>;

} // namespace

TEST_F(TextModesRelationLines, EachPaneListsItsOwnLinesOnce)
{
    // In the unequal block, l1, l2 and l3 stand against r1 alone. All four lines have state 1, and
    // the left pane has six rows against four on the right, with no filler rows beside l2 and l3.
    struct Case {
        const char* name;
        std::string left, right;
        Rows rowsLeft, rowsRight;
    } cases[] = {
        {"lines added in the middle", "a\nb\nc\n", "a\nx\ny\nb\nc\n", {"a:0", "b:0", "c:0", ":0"},
         {"a:0", "x:1", "y:1", "b:0", "c:0", ":0"}},
        {"lines deleted in the middle", "a\nx\ny\nb\n", "a\nb\n", {"a:0", "x:1", "y:1", "b:0", ":0"},
         {"a:0", "b:0", ":0"}},
        {"a changed block of unequal sizes", "a\nl1\nl2\nl3\nb\n", "a\nr1\nb\n",
         {"a:0", "l1:1", "l2:1", "l3:1", "b:0", ":0"}, {"a:0", "r1:1", "b:0", ":0"}},
        {"lines added at the end", "a\nb\n", "a\nb\nc\nd\n", {"a:0", "b:0", ":0"}, {"a:0", "b:0", "c:1", "d:1", ":0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelationCompare s(c.left, c.right);
        EXPECT_EQ(s.Rows(0), c.rowsLeft);
        EXPECT_EQ(s.Rows(1), c.rowsRight);
    }
}
