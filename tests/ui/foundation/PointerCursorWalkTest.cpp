// The cursor walk made without the display's help: the windows asked, the positions they are told and the cursor
// the pointed window ends with are the toolkit's own walk's, pointer move for pointer move.
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "foundation/ui/PointerCursorWalk.h"
#include "support/PumpUntil.h"

namespace {

// One step of a walk: the window asked, the window the walk began at, and where the pointer was said to be. A
// pointer move brings one walk for each window it enters and one or more for its moves.
using Ask = std::tuple<std::string, std::string, int, int>;

struct Outcome {
    std::set<Ask> asks;
    // How often each window was asked in walks begun at the pointed window: once in each of them, or not at all.
    std::map<std::string, int> timesFromPointed;
    GdkCursor* cursor = nullptr;
};

// The window the pointer goes into: a panel with a native window of its own, a label drawn in its parent's, or a
// panel of a dialog (whose walk crosses into its owner's native window).
enum class Pointed { InnerPanel, Label, DialogPanel };

struct WalkCase {
    const char* name;
    Pointed pointed;
    bool outerAnswers;       // the outer panel hands out a cursor by where the pointer is
    bool middleHasOwnCursor; // which ends the walk there, unanswered
    bool pointerEventsTaken; // another filter takes the pointer's own events: only the walks pass by
    wxPoint at;              // where the pointer goes last, in the pointed window's coordinates
};

// Takes every enter, leave and motion event before anyone sees it, noting what the test waits for.
class PointerEventsTaken : public wxEventFilter {
public:
    PointerEventsTaken(wxWindow* pointed, bool& inside, std::optional<wxPoint>& lastMotion)
        : pointed_(pointed), inside_(inside), lastMotion_(lastMotion)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~PointerEventsTaken() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_MOTION && type != wxEVT_ENTER_WINDOW && type != wxEVT_LEAVE_WINDOW)
            return Event_Skip;
        if (event.GetEventObject() == pointed_) {
            if (type == wxEVT_MOTION)
                lastMotion_ = static_cast<wxMouseEvent&>(event).GetPosition();
            else
                inside_ = type == wxEVT_ENTER_WINDOW;
        }
        return Event_Processed;
    }

private:
    wxWindow* pointed_;
    bool& inside_;
    std::optional<wxPoint>& lastMotion_;
};

class PointerCursorWalkTest : public testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "walk", wxPoint(150, 120), wxSize(420, 320));
        outer_ = new wxPanel(frame_, wxID_ANY, wxPoint(0, 0), wxSize(400, 280));
        middle_ = new wxPanel(outer_, wxID_ANY, wxPoint(37, 23), wxSize(300, 200));
        inner_ = new wxPanel(middle_, wxID_ANY, wxPoint(11, 29), wxSize(200, 120));
        const WalkCase& c = GetParam();
        Record(frame_, "frame", false);
        Record(outer_, "outer", c.outerAnswers);
        Record(middle_, "middle", false);
        Record(inner_, "inner", false);
        if (c.middleHasOwnCursor)
            middle_->SetCursor(wxCursor(wxCURSOR_CROSS));
        pointed_ = inner_;
        if (c.pointed == Pointed::Label) {
            pointed_ = new wxStaticText(inner_, wxID_ANY, "a label over which the pointer goes", wxPoint(13, 9),
                                        wxSize(170, 60));
            Record(pointed_, "label", false);
        }
        frame_->Show();
        if (c.pointed == Pointed::DialogPanel) {
            dialog_ = new wxDialog(frame_, wxID_ANY, "owned", wxPoint(700, 160), wxSize(300, 240));
            pointed_ = new wxPanel(dialog_, wxID_ANY, wxPoint(0, 0), wxSize(280, 200));
            Record(dialog_, "dialog", false);
            Record(pointed_, "dialog panel", false);
            dialog_->Show();
        }
        if (c.pointerEventsTaken)
            taken_.emplace(pointed_, inside_, lastMotion_);
        pointed_->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& e) {
            inside_ = true;
            e.Skip();
        });
        pointed_->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
            inside_ = false;
            e.Skip();
        });
        pointed_->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
            lastMotion_ = e.GetPosition();
            e.Skip();
        });
        ASSERT_TRUE(vdtest::PumpUntil([this] {
            return frame_->IsShownOnScreen() && inner_->GetScreenRect().x > 0 &&
                   (!dialog_ || (dialog_->IsShownOnScreen() && pointed_->GetScreenRect().x > 0));
        }));
    }
    void TearDown() override
    {
        taken_.reset();
        if (dialog_)
            dialog_->Destroy();
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Record(wxWindow* window, const std::string& name, bool answers)
    {
        names_[window] = name;
        window->Bind(wxEVT_SET_CURSOR, [this, name, answers](wxSetCursorEvent& e) {
            asks_.emplace(name, names_[e.GetEventObject()], e.GetX(), e.GetY());
            if (e.GetEventObject() == pointed_)
                ++timesFromPointed_[name];
            if (answers)
                e.SetCursor(e.GetX() < 120 ? hand_ : sizing_);
            else
                e.Skip();
        });
    }

    // The pointer goes far off the frame, then into the pointed window, where it may move once more; the walks of
    // its last entry or move are what is kept.
    Outcome PointInto(const WalkCase& c)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(wxPoint(2, 2));
        EXPECT_TRUE(vdtest::PumpUntil([this] { return !inside_; }));
        if (c.pointerEventsTaken) {
            // A first stop inside, so that the kept walks follow another one of the same window with none of
            // the pointer's own events between them.
            const wxPoint before = c.at - wxPoint(4, 3);
            lastMotion_.reset();
            mouse.MouseMove(pointed_->ClientToScreen(before));
            EXPECT_TRUE(vdtest::PumpUntil([&] { return lastMotion_ == before; }));
        }
        asks_.clear();
        timesFromPointed_.clear();
        lastMotion_.reset();
        mouse.MouseMove(pointed_->ClientToScreen(c.at));
        EXPECT_TRUE(vdtest::PumpUntil([&] { return lastMotion_ == c.at; }));
        Outcome o;
        o.asks = asks_;
        o.timesFromPointed = timesFromPointed_;
        o.cursor = gdk_window_get_cursor(
            gtk_widget_get_window(pointed_->m_wxwindow ? pointed_->m_wxwindow : pointed_->m_widget));
        return o;
    }

    wxFrame* frame_ = nullptr;
    wxPanel* outer_ = nullptr;
    wxPanel* middle_ = nullptr;
    wxPanel* inner_ = nullptr;
    wxDialog* dialog_ = nullptr;
    wxWindow* pointed_ = nullptr;
    std::optional<PointerEventsTaken> taken_;
    wxCursor hand_{wxCURSOR_HAND};
    wxCursor sizing_{wxCURSOR_SIZING};
    std::map<wxObject*, std::string> names_;
    std::set<Ask> asks_;
    std::map<std::string, int> timesFromPointed_;
    std::optional<wxPoint> lastMotion_;
    bool inside_ = false;
};

TEST_P(PointerCursorWalkTest, SameWindowsPositionsAndCursorAsTheToolkitsWalk)
{
    const WalkCase& c = GetParam();
    const Outcome toolkits = PointInto(c);
    std::size_t answered = 0;
    Outcome walked;
    {
        vd::PointerCursorWalk walk;
        if (c.pointerEventsTaken)
            taken_.emplace(pointed_, inside_, lastMotion_); // the filter made last is asked first
        walked = PointInto(c);
        answered = walk.Answered();
    }
    EXPECT_EQ(walked.asks, toolkits.asks);
    EXPECT_EQ(walked.cursor, toolkits.cursor);
    // Each window was told where the pointer is in its own coordinates, as the screen has it.
    const wxPoint onScreen = pointed_->ClientToScreen(c.at);
    std::map<std::string, wxWindow*> windows;
    for (const auto& [window, name] : names_)
        windows[name] = static_cast<wxWindow*>(window);
    for (const auto& [asked, from, x, y] : walked.asks) {
        SCOPED_TRACE(asked + " from " + from);
        EXPECT_EQ(wxPoint(x, y), windows.at(asked)->ScreenToClient(onScreen));
    }
    const std::string pointed = names_.at(pointed_);
    const auto askedFromPointed = [&](const std::string& asked) {
        const wxPoint at = windows.at(asked)->ScreenToClient(onScreen);
        return walked.asks.count(Ask{asked, pointed, at.x, at.y}) > 0;
    };
    EXPECT_TRUE(askedFromPointed(pointed));
    for (const auto& [asked, times] : walked.timesFromPointed) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(times, walked.timesFromPointed.at(pointed));
    }
    if (c.pointed == Pointed::DialogPanel) {
        EXPECT_TRUE(askedFromPointed("frame")); // the toolkit's walk goes on into the owner
        EXPECT_EQ(answered, 0u);
    } else if (c.middleHasOwnCursor) {
        EXPECT_TRUE(askedFromPointed("middle"));
        EXPECT_FALSE(askedFromPointed("outer"));
    } else if (c.outerAnswers) {
        EXPECT_FALSE(askedFromPointed("frame"));
        EXPECT_GE(answered, 2u); // the entry's walk and the last move's at least
        EXPECT_EQ(walked.cursor, (outer_->ScreenToClient(onScreen).x < 120 ? hand_ : sizing_).GetCursor());
    } else {
        EXPECT_TRUE(askedFromPointed("frame"));
        EXPECT_EQ(answered, 0u);
    }
}

const WalkCase kWalks[] = {
    {"OuterAnswersNearItsLeft", Pointed::InnerPanel, true, false, false, wxPoint(5, 7)},
    {"OuterAnswersFurtherRight", Pointed::InnerPanel, true, false, false, wxPoint(150, 90)},
    {"MiddlesOwnCursorEndsTheWalk", Pointed::InnerPanel, true, true, false, wxPoint(40, 40)},
    {"NobodyAnswersUpToTheFrame", Pointed::InnerPanel, false, false, false, wxPoint(60, 30)},
    {"ALabelDrawnInItsParentsWindow", Pointed::Label, true, false, false, wxPoint(30, 20)},
    {"ALabelFurtherRight", Pointed::Label, true, false, false, wxPoint(140, 40)},
    {"ADialogsWalkGoesIntoItsOwner", Pointed::DialogPanel, false, false, false, wxPoint(50, 60)},
    {"NobodyAnswersTwiceWithNoPointerEventBetween", Pointed::InnerPanel, false, false, true, wxPoint(60, 30)},
    {"OuterAnswersTwiceWithNoPointerEventBetween", Pointed::InnerPanel, true, false, true, wxPoint(90, 50)},
};

INSTANTIATE_TEST_SUITE_P(Walks, PointerCursorWalkTest, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

} // namespace
