// The bookmarks dialog of a text session, opened by the main frame's command: what it lists, going to a
// bookmark (also in another pane, after a flip and under a show filter), renaming and deleting.
#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "ThemedScreenshots.h"
#include "sessionframe/ui/BookmarkDialog.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class SessionBookmarksDialog : public SessionPageTest {
protected:
    void SetUp() override
    {
        std::string left, right;
        for (int i = 1; i <= 60; ++i) {
            left += "entry " + std::to_string(i) + "\n";
            right += (i == 30 ? "changed " : "entry ") + std::to_string(i) + "\n";
        }
        leftPath_ = Write("left.txt", left);
        rightPath_ = Write("right.txt", right);
        tm_ = OpenCompared({leftPath_, rightPath_}, page_);
        ASSERT_NE(tm_, nullptr);
        s_ = page_->GetSessionFrame();
    }
    // Puts a bookmark on a line of a pane through the add-bookmark command.
    void Mark(int pane, unsigned line)
    {
        tm_->SwitchPanes(pane, 1);
        ASSERT_TRUE(s_->GoToLine(line, 1));
        Command(ID_EDIT_ADD_BOOKMARK);
    }
    // The bookmarks command; `act` runs on the dialog while it is shown, which is then closed unless `act`
    // ended it. False when no dialog was shown.
    bool WithDialog(const std::function<void(CBookmarkDialog&)>& act)
    {
        bool shown = false;
        frame_->CallAfter([&] {
            auto* dialog = dynamic_cast<CBookmarkDialog*>(wxWindow::FindWindowById(CBookmarkDialog::ID_BOOKMARK_DIALOG));
            if (!dialog || !dialog->IsModal())
                return;
            shown = true;
            act(*dialog);
            if (dialog->IsModal())
                Press(*dialog, wxID_OK);
        });
        Command(ID_EDIT_BOOKMARKS);
        Pump();
        return shown;
    }
    static void Press(CBookmarkDialog& dialog, int id)
    {
        auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsEnabled()) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        Pump();
    }
    // Clicks a row of the dialog's list with the mouse.
    static void ClickRow(CBookmarkDialog& dialog, long row)
    {
        wxRect rect;
        ASSERT_TRUE(dialog.m_list->GetItemRect(row, rect));
        wxUIActionSimulator mouse;
        mouse.MouseMove(dialog.m_list->ClientToScreen(wxPoint(rect.x + 20, rect.y + rect.height / 2)));
        mouse.MouseClick();
        ASSERT_TRUE(PumpUntil([&] {
            return dialog.m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == row;
        })) << "row " << row << " was clicked";
    }
    static wxString Cell(CBookmarkDialog& dialog, long row, int column) { return dialog.m_list->GetItemText(row, column); }
    long SelectedRow(int pane) { return s_->TextView().GetPaneList(pane)->GetFirstSelectedItem(); }

    std::string leftPath_, rightPath_;
    vdSessionPage* page_ = nullptr;
    vdMDIChildFrame* s_ = nullptr;
    CTextModes* tm_ = nullptr;
};

TEST_F(SessionBookmarksDialog, ListsTheSessionsBookmarksNewestFirstAndGoesToTheOneChosen)
{
    Mark(1, 10);
    Mark(2, 30);
    // A bookmark of a file the session no longer holds is not offered.
    s_->m_BookmarksList.add("", "/elsewhere.txt", 3, "x", 1, 1, 1);
    tm_->SwitchPanes(2, 1);
    ASSERT_TRUE(s_->GoToLine(50, 1));

    const bool shown = WithDialog([&](CBookmarkDialog& d) {
        ASSERT_EQ(d.m_list->GetItemCount(), 2);
        EXPECT_EQ(Cell(d, 0, 0), "Bookmark 2");
        EXPECT_EQ(Cell(d, 0, 1), wxString::FromUTF8(rightPath_));
        EXPECT_EQ(Cell(d, 0, 2), "30");
        EXPECT_EQ(Cell(d, 0, 3), "changed 30");
        EXPECT_EQ(Cell(d, 1, 0), "Bookmark 1");
        EXPECT_EQ(Cell(d, 1, 1), wxString::FromUTF8(leftPath_));
        EXPECT_EQ(Cell(d, 1, 2), "10");
        EXPECT_FALSE(d.m_goto_butt->IsEnabled()) << "nothing chosen yet";
        EXPECT_FALSE(d.m_delete_but->IsEnabled());
        EXPECT_TRUE(d.m_delete_all_but->IsEnabled());
        ClickRow(d, 1);
        ThemedScreenshots(frame_, "bookmarks-dialog");
        EXPECT_TRUE(d.m_goto_butt->IsEnabled());
        EXPECT_TRUE(d.m_delete_but->IsEnabled());
        Press(d, CBookmarkDialog::ID_BOOKMARK_GOTO);
        EXPECT_FALSE(d.IsModal()) << "going to a bookmark closes the dialog";
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(tm_->m_nActiveView, 1) << "the bookmark's pane is active";
    EXPECT_EQ(SelectedRow(1), 9);
    EXPECT_EQ(SelectedRow(2), 9) << "the aligned pane follows";
    EXPECT_EQ(wxWindow::FindFocus(), s_->TextView().GetPaneList(1)) << "the pane takes the keyboard focus back";

    // After the files change places, each bookmark is still found in the pane that now holds its file.
    ASSERT_TRUE(s_->FlipFrames());
    ASSERT_TRUE(WaitForCompare(page_));
    ASSERT_TRUE(WithDialog([&](CBookmarkDialog& d) {
        ASSERT_EQ(d.m_list->GetItemCount(), 2);
        ClickRow(d, 1);
        ASSERT_EQ(Cell(d, 1, 0), "Bookmark 1");
        Press(d, CBookmarkDialog::ID_BOOKMARK_GOTO);
    }));
    EXPECT_EQ(tm_->m_nActiveView, 2) << "the left file now shows in pane 2";
    EXPECT_EQ(SelectedRow(2), 9);
}

TEST_F(SessionBookmarksDialog, ALineTheShowFilterLeavesOutIsRefusedAndTheDialogStays)
{
    Mark(1, 10); // a matching line
    Mark(1, 30); // a changed one
    Command(ID_VIEW_DIFFERENCES);
    ASSERT_TRUE(WaitForCompare(page_));
    RecordingPrompt notice(wxID_OK);
    ASSERT_TRUE(WithDialog([&](CBookmarkDialog& d) {
        ASSERT_EQ(Cell(d, 1, 2), "10");
        ClickRow(d, 1);
        Press(d, CBookmarkDialog::ID_BOOKMARK_GOTO);
        EXPECT_EQ(notice.asked, 1);
        EXPECT_EQ(notice.message, L"Cannot show this line in this mode");
        EXPECT_TRUE(d.IsModal()) << "the dialog stays open";
        ClickRow(d, 0);
        Press(d, CBookmarkDialog::ID_BOOKMARK_GOTO);
        EXPECT_FALSE(d.IsModal());
    }));
    EXPECT_EQ(notice.asked, 1);
    const long row = SelectedRow(1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(s_->TextView().GetPaneList(1)->GetItemCount(false), 1) << "one changed line is shown";
    EXPECT_EQ(row, 0);
}

TEST_F(SessionBookmarksDialog, RenamingDeletingAndDeletingAll)
{
    Mark(1, 10);
    Mark(1, 20);
    Mark(2, 40);
    RecordingPrompt answers({wxID_NO, wxID_YES}, wxID_NO); // the two Delete All questions
    ASSERT_TRUE(WithDialog([&](CBookmarkDialog& d) {
        ASSERT_EQ(d.m_list->GetItemCount(), 3);
        // The two older bookmarks get one name; each row still goes with its own bookmark.
        wxUIActionSimulator keys;
        for (long row : {1L, 2L}) {
            wxTextCtrl* edit = d.m_list->EditLabel(row);
            ASSERT_NE(edit, nullptr);
            edit->SetValue("twice");
            edit->SetFocus();
            keys.Char(WXK_RETURN);
            ASSERT_TRUE(PumpUntil([&] { return Cell(d, row, 0) == "twice"; })) << row;
        }
        // An emptied name is not taken.
        wxTextCtrl* edit = d.m_list->EditLabel(0);
        ASSERT_NE(edit, nullptr);
        edit->SetValue("");
        edit->SetFocus();
        keys.Char(WXK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return d.m_list->GetEditControl() == nullptr; }));
        Pump();
        EXPECT_EQ(Cell(d, 0, 0), "Bookmark 3");

        ClickRow(d, 1); // line 20, the newer "twice"
        Press(d, CBookmarkDialog::ID_BOOKMARK_DELETE);
        EXPECT_EQ(d.m_list->GetItemCount(), 2);
        EXPECT_FALSE(d.m_goto_butt->IsEnabled());
        EXPECT_FALSE(d.m_delete_but->IsEnabled());
    }));
    const auto& items = s_->m_BookmarksList.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].title, "twice");
    EXPECT_EQ(items[0].linenum, 10) << "the other bookmark of that name stays";
    EXPECT_EQ(items[1].title, "Bookmark 3");

    ASSERT_TRUE(WithDialog([&](CBookmarkDialog& d) {
        ASSERT_EQ(d.m_list->GetItemCount(), 2);
        EXPECT_EQ(Cell(d, 1, 2), "10");
        Press(d, CBookmarkDialog::ID_BOOKMARK_DELETE_ALL); // answered No
        EXPECT_EQ(d.m_list->GetItemCount(), 2);
        Press(d, CBookmarkDialog::ID_BOOKMARK_DELETE_ALL); // answered Yes
        EXPECT_EQ(d.m_list->GetItemCount(), 0);
        EXPECT_FALSE(d.m_delete_all_but->IsEnabled());
    }));
    EXPECT_EQ(answers.asked, 2);
    EXPECT_EQ(answers.message, L"All records will be deleted.\nDo you wish to continue?");
    EXPECT_EQ(s_->m_BookmarksList.count(), 0);
}

} // namespace
} // namespace vdtest
