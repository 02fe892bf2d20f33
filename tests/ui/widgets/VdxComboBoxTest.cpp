// The path box: a long path is shown with "(...)/" in place of middle folders while the full path is what the
// box gives back; the shown form follows the box's width and the focus; the box never asks for a path's width.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "support/PumpUntil.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

const wxString kLong = "/home/someone/projects/a-long-folder-name/another-long-folder/and-one-more/src/widgets/file.txt";

class PathBox : public testing::Test {
protected:
    PathBox()
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "path box", wxPoint(20, 20), wxSize(360, 80));
        box_ = new vdxComboBox(frame_, wxID_ANY, 0);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(box_, 1, wxALIGN_CENTER_VERTICAL);
        frame_->SetSizer(sizer);
        frame_->Show();
        frame_->Layout();
        Settle();
    }
    ~PathBox() override { frame_->Destroy(); }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
        }
    }
    void Focus(wxEventType type)
    {
        wxFocusEvent event(type, box_->GetId());
        event.SetEventObject(box_);
        box_->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame_ = nullptr;
    vdxComboBox* box_ = nullptr;
};

TEST_F(PathBox, ShowsALongPathShortenedAndGivesBackTheFullPath)
{
    struct Case {
        const char* name;
        wxString path;
        bool shortened;
    };
    const Case cases[] = {
        {"a path wider than the box", kLong, true},
        {"a path that fits", "/tmp/a.txt", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        box_->SetWindowText(c.path, c.path, true);
        const wxString shown = box_->GetValue();
        EXPECT_EQ(shown.Contains("(...)/"), c.shortened) << c.name << ": " << shown;
        if (c.shortened) {
            EXPECT_TRUE(shown.EndsWith("/file.txt")) << c.name << ": the file name stays, " << shown;
            EXPECT_TRUE(shown.StartsWith("/home/")) << c.name << ": " << shown;
        } else {
            EXPECT_EQ(shown, c.path) << c.name;
        }
        EXPECT_EQ(box_->GetWindowText(), c.path) << c.name;
    }
}

TEST_F(PathBox, ThePointerOverTheBoxReadsTheWholePathInItsTooltip)
{
    const auto hover = [this] {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetEventObject(box_);
        box_->GetEventHandler()->ProcessEvent(motion);
        return box_->GetToolTipText();
    };
    box_->SetWindowText(kLong, kLong, true);
    ASSERT_TRUE(box_->GetValue().Contains("(...)/"));
    EXPECT_EQ(hover(), kLong);
    box_->ChangeValue("/typed/path.txt");
    EXPECT_EQ(hover(), "/typed/path.txt");
}

TEST_F(PathBox, TypedOrPickedTextIsWhatTheBoxGivesBack)
{
    box_->SetWindowText(kLong, kLong, true);
    box_->ChangeValue("/typed/path.txt");
    EXPECT_EQ(box_->GetWindowText(), "/typed/path.txt");

    // A shown form is not a path: the kept path stays.
    box_->SetWindowText(kLong, kLong, true);
    box_->SetWindowText("/home/(...)/file.txt", "/home/(...)/file.txt", true);
    EXPECT_EQ(box_->GetWindowText(), kLong);

    box_->Append("/picked/other.txt");
    box_->SetSelection(0);
    EXPECT_EQ(box_->GetWindowText(), "/picked/other.txt");
}

TEST_F(PathBox, TheFocusShowsTheFullPathAndLeavingShortensAgain)
{
    box_->SetWindowText(kLong, kLong, true);
    const wxString shortened = box_->GetValue();
    ASSERT_NE(shortened, kLong);
    Focus(wxEVT_SET_FOCUS);
    EXPECT_EQ(box_->GetValue(), kLong) << "being edited, the whole path shows";
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_EQ(box_->GetValue(), shortened);
    EXPECT_EQ(box_->GetWindowText(), kLong);

    // A path typed while the box had the focus becomes its path, shown shortened as well.
    const wxString typed = kLong + "/../other-folder/second-file.txt";
    Focus(wxEVT_SET_FOCUS);
    box_->ChangeValue(typed);
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(box_->GetValue().Contains("(...)/")) << box_->GetValue();
    EXPECT_EQ(box_->GetWindowText(), typed);
}

TEST_F(PathBox, TheShownFormFollowsTheWidth)
{
    box_->SetWindowText(kLong, kLong, true);
    const wxString narrow = box_->GetValue();
    frame_->SetSize(wxSize(1000, 80));
    frame_->Layout();
    ASSERT_TRUE(vdtest::PumpUntil([&] { return box_->GetValue() != narrow; }, std::chrono::seconds(5)));
    EXPECT_GT(box_->GetValue().length(), narrow.length());
    EXPECT_EQ(box_->GetWindowText(), kLong);
    // Typed text is left as it is when the box is resized.
    box_->ChangeValue("/typed");
    frame_->SetSize(wxSize(300, 80));
    frame_->Layout();
    Settle();
    EXPECT_EQ(box_->GetValue(), "/typed");
}

TEST_F(PathBox, AsksForLittleWidthWhateverItsPaths)
{
    const int empty = box_->GetBestSize().x;
    box_->Append(kLong + kLong + kLong);
    box_->SetWindowText(kLong, kLong, true);
    box_->InvalidateBestSize();
    EXPECT_LE(box_->GetBestSize().x, std::max(empty, 200)) << "a long path must not widen what holds the box";
}

TEST_F(PathBox, TheForbiddenItemIsNeverLeftSelected)
{
    for (const char* label : {"/a", "/b", "----", "/c"})
        ASSERT_GE(box_->InsertStringNew(-1, label, true), 0);
    box_->SetForbiddenItem(2);
    struct Case {
        int asked;
        int returned;
        int selected;
        const char* text;
    } cases[] = {
        {1, 1, 1, "/b"},
        {2, 1, 1, "/b"}, // the forbidden item: the selection stays
        {4, -1, 1, "/b"}, // past the end: the selection stays
        {-1, -1, -1, ""},
        {3, 3, 3, "/c"},
        {-7, -1, 3, "/c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(box_->SetCurSelNew(c.asked), c.returned);
        EXPECT_EQ(box_->GetSelection(), c.selected);
        wxString text = "old";
        EXPECT_EQ(box_->GetSelectedText(text), c.selected >= 0);
        EXPECT_EQ(text, c.text);
    }

    // The user picks the forbidden item: the last selection made comes back.
    box_->SetCurSelNew(0);
    EXPECT_TRUE(box_->TestSelection());
    box_->SetSelection(2);
    EXPECT_FALSE(box_->TestSelection());
    EXPECT_EQ(box_->GetSelection(), 0);
    // ... or none when that item is gone.
    box_->SetCurSelNew(3);
    box_->Delete(3);
    box_->SetSelection(2);
    EXPECT_FALSE(box_->TestSelection());
    EXPECT_EQ(box_->GetSelection(), wxNOT_FOUND);
    // Without a forbidden item any pick stands.
    box_->SetForbiddenItem(-1);
    box_->SetSelection(2);
    EXPECT_TRUE(box_->TestSelection());
    EXPECT_EQ(box_->GetSelection(), 2);
}

TEST_F(PathBox, SelectAllTakesTheWholeKeptPathAndCutTakesItAway)
{
    box_->SetWindowText(kLong, kLong, true);
    ASSERT_NE(box_->GetValue(), kLong) << "shown shortened";
    Focus(wxEVT_SET_FOCUS);
    ASSERT_EQ(box_->GetValue(), kLong);
    box_->VDxCmbbx_SelectAll();
    long from = -1;
    long to = -1;
    box_->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(kLong.length()));
    box_->VDxCmbbx_Cut();
    EXPECT_TRUE(box_->GetValue().empty());
}

} // namespace
