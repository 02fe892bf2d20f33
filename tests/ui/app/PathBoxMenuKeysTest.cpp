// Menu keys pressed on the display while a text session's path box has the focus run their commands: a chord the
// box does not use as text goes on to the window's menu, Ctrl+M (which the toolkit layer turns into Return) among
// them.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class PathBoxMenuKeys : public MainFrameEditCommands {};

TEST_F(PathBoxMenuKeys, ShowFilterKeysRunTheirCommandsFromTheFocusedPathBox)
{
    vdMDIChildFrame* f = Open({"same\nleft\n", "same\nright\n"});
    ASSERT_NE(f, nullptr);
    vdxComboBox* box = f->TextView().PathBox(1);
    ASSERT_NE(box, nullptr);
    frame_->Raise();
    box->SetFocus();
    ASSERT_TRUE(PumpUntil([f] { return f->PathBoxes().IsComboFocused(nullptr); }));
    int entered = 0;
    f->Bind(wxEVT_TEXT_ENTER, [&entered](wxCommandEvent& e) {
        ++entered;
        e.Skip();
    });

    struct Case {
        const char* name;
        int keyCode;
        int showMode;
    };
    // Matching before Differences, so that each key changes what is shown.
    const Case cases[] = {{"Ctrl+Shift+M: just matching", 'M', 2}, {"Ctrl+D: just differences", 'D', 1}};
    wxUIActionSimulator sim;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.Char(c.keyCode, wxMOD_CONTROL | (c.keyCode == 'M' ? wxMOD_SHIFT : 0));
        EXPECT_TRUE(PumpUntil([&] { return f->GetShowMode() == c.showMode; })) << "the key did not reach the menu";
        EXPECT_EQ(entered, 0) << "the chord was taken as Enter in the path box";
    }
}

} // namespace
} // namespace vdtest
