// Context-menu commands of a text session sent to the main frame: a file offered for one side picked into a
// pane, and the manual alignment points set and reset.
#include <gtest/gtest.h>

#include "EditCommandsFixture.h"
#include "commands/SessionContextMenu.h"

namespace vdtest {
namespace {

using MainFramePendingFiles = MainFrameEditCommands;

TEST_F(MainFramePendingFiles, AnOfferedFileBecomesThePanesPickAndIsUsedUp)
{
    vdMDIChildFrame* s = Open({"a\n", "b\n"});
    ASSERT_NE(s, nullptr);
    struct Case {
        int id, pane, candidate;
    };
    // In these rows the id is a base plus the pane: 31081 for candidate 1, 31093 for candidate 2
    // and 31096 for candidate 3. So 31095 puts candidate 2 into pane 2.
    const Case cases[] = {{31082, 1, 1}, {31084, 3, 1}, {31095, 2, 2}, {31094, 1, 2}, {31097, 1, 3}, {31099, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A reference into the session, so the checks see what the command changes; the assignment
        // below clears the earlier case's candidates and picks in place.
        stFilesToLoad& files = s->m_stFilesToLoad;
        files = stFilesToLoad();
        stFileToLoad* offered = files.Candidate(static_cast<unsigned char>(c.candidate));
        offered->sName = L"picked.txt";
        offered->sPath = L"/somewhere/picked.txt";
        // Every pick gets a marker name, the target's too, so the checks can tell a replaced pick
        // from an untouched one.
        for (unsigned char p = 1; p <= 3; ++p)
            files.Selected(p)->sName = L"kept";
        Command(c.id);
        EXPECT_EQ(files.Selected(static_cast<unsigned char>(c.pane))->sPath, L"/somewhere/picked.txt");
        EXPECT_EQ(files.Selected(static_cast<unsigned char>(c.pane))->sName, L"picked.txt");
        EXPECT_TRUE(offered->sPath.empty() && offered->sName.empty()) << "the candidate is used up";
        for (unsigned char p = 1; p <= 3; ++p)
            if (p != c.pane) {
                EXPECT_EQ(files.Selected(p)->sName, L"kept") << "other picks stay";
            }
    }
    // Without an offered file nothing is picked.
    s->m_stFilesToLoad = stFilesToLoad();
    // The reset emptied candidate 2, so the command that filled pane 2 from it above must now
    // leave this marker standing.
    s->m_stFilesToLoad.Selected(2)->sName = L"kept";
    Command(31095);
    EXPECT_EQ(s->m_stFilesToLoad.Selected(2)->sName, L"kept");
}

TEST_F(MainFramePendingFiles, AlignManuallySetsThePointOfTheActivePaneAndResetClearsThemAll)
{
    vdMDIChildFrame* s = Open({"p\nq\nr\ns\n", "1\n2\n3\n4\n5\n6\n"});
    ASSERT_NE(s, nullptr);
    // Pane 1 has to be the active one, since the command takes no pane: that is why the point
    // lands in m_nTextAlignedLeft, with the line gone to next, 2.
    s->TextView().SwitchPanes(1, 1);
    ASSERT_TRUE(s->GoToLine(2, 1));
    Command(vd::kMenuAlignManually);
    EXPECT_EQ(s->TextState().m_nTextAlignedLeft, 2);
    // A negative value means that no point is set.
    EXPECT_LT(s->TextState().m_nTextAlignedCentral, 0) << "the other side's point is still to come";
    Command(vd::kMenuResetAlignment);
    // The points are read only after the session has no compare running.
    EXPECT_TRUE(PumpUntil([s] { return s->m_bComparisonCompleted && !s->IsCompareRunning(); }));
    EXPECT_LT(s->TextState().m_nTextAlignedLeft, 0);
    EXPECT_LT(s->TextState().m_nTextAlignedCentral, 0);
}

} // namespace
} // namespace vdtest
