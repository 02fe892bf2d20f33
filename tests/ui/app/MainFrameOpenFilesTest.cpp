// File > Open First, Second and Third: the pane's file chooser, answered through the real dialog by keys, loads
// the chosen file into that pane and the session compares it; the commands' enabled states.
#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "session/SessionDetails.h"
#include "session/ui/MDIChildFrame.h"

namespace vdtest {
namespace {

// Lets the desktop's file chooser come up for real, then types a path into it and presses Enter, as a person
// would. Should the keys never reach it, a guard ends it with Cancel, so the test fails instead of hanging.
class TypeIntoFileChooser : public wxModalDialogHook {
public:
    explicit TypeIntoFileChooser(wxString path) : path_(std::move(path))
    {
        poll_.SetOwner(&poll_);
        poll_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
        Register();
    }
    ~TypeIntoFileChooser() override { Unregister(); }

    int shown = 0;
    wxString title;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* chooser = wxDynamicCast(dialog, wxFileDialog);
        if (!chooser)
            return wxID_CANCEL;
        // The toolkit's file dialog passes its hooks once as a file dialog and once as a dialog.
        if (chooser == current_)
            return wxID_NONE;
        current_ = chooser;
        ++shown;
        title = chooser->GetMessage();
        typed_ = false;
        polls_ = 0;
        poll_.Start(kPollMs);
        return wxID_NONE; // shown as it is
    }
    void Exit(wxDialog*) override
    {
        poll_.Stop();
        current_ = nullptr;
    }

private:
    static constexpr int kPollMs = 50;
    static constexpr int kGiveUpAfterPolls = 1200; // a minute: far beyond a chooser that takes its keys

    void Step()
    {
        if (!current_)
            return;
        if (++polls_ > kGiveUpAfterPolls) {
            poll_.Stop();
            current_->EndModal(wxID_CANCEL);
            return;
        }
        if (typed_ || !current_->IsShownOnScreen())
            return;
        // The chooser takes the keyboard once it is on screen; a typed "/" opens its location box.
        current_->SetFocus();
        wxUIActionSimulator keys;
        keys.Text(path_.utf8_str());
        keys.Char(WXK_RETURN);
        typed_ = true;
    }

    wxString path_;
    wxFileDialog* current_ = nullptr;
    wxTimer poll_;
    bool typed_ = false;
    int polls_ = 0;
};

TEST_F(MainFrameEditCommands, OpenFirstLoadsTheFileChosenInTheRealChooserAndCompares)
{
    vdMDIChildFrame* s = Open({"1\n2\n3\n", "1\nX\n3\n"});
    ASSERT_NE(s, nullptr);
    const wxString picked = wxString::FromUTF8(Write("picked.txt", "1\nX\n3\n"));
    vdSessionDetails* d = s->GetSessionDetails();
    const std::wstring right = d->GetFileName(2);

    ASSERT_TRUE(Enabled(ID_FILE_OPEN_FIRST));
    wxMenuItem* item = frame_->GetMenuBar()->FindItem(ID_FILE_OPEN_FIRST);
    ASSERT_NE(item, nullptr) << "the File menu offers the command";
    EXPECT_EQ(item->GetItemLabel(), "Open First\tCtrl+L");
    s->m_bComparisonCompleted = false;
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
    vdMDIChildFrame* three = Open({"a\n", "b\n", "c\n"});
    ASSERT_NE(three, nullptr);
    for (int id : {ID_FILE_OPEN_FIRST, ID_FILE_OPEN_SECOND, ID_FILE_OPEN_THIRD})
        EXPECT_TRUE(Enabled(id)) << "three-way: " << id;
}

} // namespace
} // namespace vdtest
