// File > Open First, Second and Third: the pane's file chooser, answered through the real dialog by keys, loads
// the chosen file into that pane and the session compares it; the commands' enabled states.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "support/TypeIntoFileChooser.h"

namespace vdtest {
namespace {


TEST_F(MainFrameEditCommands, OpenFirstLoadsTheFileChosenInTheRealChooserAndCompares)
{
    vdMDIChildFrame* s = Open({"1\n2\n3\n", "1\nX\n3\n"});
    ASSERT_NE(s, nullptr);
    const wxString picked = wxString::FromUTF8(Write("picked.txt", "1\nX\n3\n"));
    vdSessionDetails* d = s->GetSessionDetails();
    // Read before the command runs, so the later check compares pane 2 with its name from before
    // the load.
    const std::wstring right = d->GetFileName(2);

    ASSERT_TRUE(Enabled(ID_FILE_OPEN_FIRST));
    wxMenuItem* item = frame_->Menus().MenuBarWithItems()->FindItem(ID_FILE_OPEN_FIRST);
    ASSERT_NE(item, nullptr) << "the File menu offers the command";
    EXPECT_EQ(item->GetItemLabel(), "Open First\tCtrl+L");
    // A flag left true by the first compare would end the wait below at once, and the checks would
    // read the old result.
    s->m_bComparisonCompleted = false;
    // Set up before the command is sent, because its count of choosers shown is checked as soon as
    // Command returns.
    TypeIntoFileChooser chooser(picked);
    Command(ID_FILE_OPEN_FIRST);
    ASSERT_EQ(chooser.shown, 1);
    EXPECT_EQ(chooser.title, "Open first file");
    ASSERT_TRUE(PumpUntil([s] { return s->m_bComparisonCompleted && !s->IsCompareRunning(); }));
    EXPECT_EQ(d->GetFileName(1), picked.ToStdWstring()) << "the chosen file is pane 1's";
    EXPECT_EQ(d->GetFileName(2), right) << "the other pane keeps its file";
    EXPECT_TRUE(d->m_bSame) << "the new pair is compared: its texts are the same";
}

TEST_F(MainFrameEditCommands, OpenCommandsAreOnForThePanesASessionHas)
{
    StartFrame();
    for (int id : {ID_FILE_OPEN_FIRST, ID_FILE_OPEN_SECOND, ID_FILE_OPEN_THIRD})
        EXPECT_FALSE(Enabled(id)) << "no session: " << id;
    vdMDIChildFrame* two = Open({"a\n", "b\n"});
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(Enabled(ID_FILE_OPEN_FIRST));
    EXPECT_TRUE(Enabled(ID_FILE_OPEN_SECOND));
    EXPECT_FALSE(Enabled(ID_FILE_OPEN_THIRD)) << "a two-way session has no third pane";
    // The states are asked for again with this session open: the third command, off for two files,
    // has to turn on for three.
    vdMDIChildFrame* three = Open({"a\n", "b\n", "c\n"});
    ASSERT_NE(three, nullptr);
    for (int id : {ID_FILE_OPEN_FIRST, ID_FILE_OPEN_SECOND, ID_FILE_OPEN_THIRD})
        EXPECT_TRUE(Enabled(id)) << "three-way: " << id;
}

} // namespace
} // namespace vdtest
