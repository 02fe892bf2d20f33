// The cursor walk made without the display's help: the windows asked, the positions they are told and the cursor
// the pointed window ends with are the toolkit's own walk's, pointer move for pointer move.
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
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
    // How often each window was asked in walks begun at the inner panel: once in each of them, or not at all.
    std::map<std::string, int> timesFromInner;
    GdkCursor* cursor = nullptr;
};

struct WalkCase {
    const char* name;
    bool outerAnswers;       // the outer panel hands out a cursor by where the pointer is
    bool middleHasOwnCursor; // which ends the walk there, unanswered
    wxPoint inInner;         // where the pointer goes, in the inner panel's coordinates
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
        inner_->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& e) {
            inside_ = true;
            e.Skip();
        });
        inner_->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
            inside_ = false;
            e.Skip();
        });
        inner_->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
            lastMotion_ = e.GetPosition();
            e.Skip();
        });
        frame_->Show();
        ASSERT_TRUE(vdtest::PumpUntil([this] { return frame_->IsShownOnScreen() && inner_->GetScreenRect().x > 0; }));
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Record(wxWindow* window, const std::string& name, bool answers)
    {
        names_[window] = name;
        window->Bind(wxEVT_SET_CURSOR, [this, name, answers](wxSetCursorEvent& e) {
            asks_.emplace(name, names_[e.GetEventObject()], e.GetX(), e.GetY());
            if (e.GetEventObject() == inner_)
                ++timesFromInner_[name];
            if (answers)
                e.SetCursor(e.GetX() < 120 ? hand_ : sizing_);
            else
                e.Skip();
        });
    }

    // The pointer goes far off the frame, then into the inner panel; the walks of its entry and its move there
    // are what is kept.
    Outcome PointInto(const wxPoint& inInner)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(wxPoint(2, 2));
        EXPECT_TRUE(vdtest::PumpUntil([this] { return !inside_; }));
        asks_.clear();
        timesFromInner_.clear();
        lastMotion_.reset();
        mouse.MouseMove(inner_->ClientToScreen(inInner));
        EXPECT_TRUE(vdtest::PumpUntil([&] { return lastMotion_ == inInner; }));
        Outcome o;
        o.asks = asks_;
        o.timesFromInner = timesFromInner_;
        o.cursor = gdk_window_get_cursor(gtk_widget_get_window(inner_->m_wxwindow));
        return o;
    }

    wxFrame* frame_ = nullptr;
    wxPanel* outer_ = nullptr;
    wxPanel* middle_ = nullptr;
    wxPanel* inner_ = nullptr;
    wxCursor hand_{wxCURSOR_HAND};
    wxCursor sizing_{wxCURSOR_SIZING};
    std::map<wxObject*, std::string> names_;
    std::set<Ask> asks_;
    std::map<std::string, int> timesFromInner_;
    std::optional<wxPoint> lastMotion_;
    bool inside_ = false;
};

TEST_P(PointerCursorWalkTest, SameWindowsPositionsAndCursorAsTheToolkitsWalk)
{
    const WalkCase& c = GetParam();
    const Outcome toolkits = PointInto(c.inInner);
    std::size_t answered = 0;
    Outcome walked;
    {
        vd::PointerCursorWalk walk;
        walked = PointInto(c.inInner);
        answered = walk.Answered();
    }
    EXPECT_EQ(walked.asks, toolkits.asks);
    EXPECT_EQ(walked.cursor, toolkits.cursor);
    // Each window was told where the pointer is in its own coordinates, as the screen has it.
    const wxPoint onScreen = inner_->ClientToScreen(c.inInner);
    const std::map<std::string, wxWindow*> windows{
        {"frame", frame_}, {"outer", outer_}, {"middle", middle_}, {"inner", inner_}};
    for (const auto& [asked, from, x, y] : walked.asks) {
        SCOPED_TRACE(asked + " from " + from);
        EXPECT_EQ(wxPoint(x, y), windows.at(asked)->ScreenToClient(onScreen));
    }
    const auto askedFromInner = [&](const std::string& asked) {
        const wxPoint at = windows.at(asked)->ScreenToClient(onScreen);
        return walked.asks.count(Ask{asked, "inner", at.x, at.y}) > 0;
    };
    EXPECT_TRUE(askedFromInner("inner"));
    for (const auto& [asked, times] : walked.timesFromInner) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(times, walked.timesFromInner.at("inner"));
    }
    if (c.middleHasOwnCursor) {
        EXPECT_TRUE(askedFromInner("middle"));
        EXPECT_FALSE(askedFromInner("outer"));
    } else if (c.outerAnswers) {
        EXPECT_FALSE(askedFromInner("frame"));
        EXPECT_GE(answered, 2u); // the inner panel's entry and move at least
        EXPECT_EQ(walked.cursor, (c.inInner.x + 11 + 37 < 120 ? hand_ : sizing_).GetCursor());
    } else {
        EXPECT_TRUE(askedFromInner("frame"));
        EXPECT_EQ(answered, 0u);
    }
}

const WalkCase kWalks[] = {
    {"OuterAnswersNearItsLeft", true, false, wxPoint(5, 7)},
    {"OuterAnswersFurtherRight", true, false, wxPoint(150, 90)},
    {"MiddlesOwnCursorEndsTheWalk", true, true, wxPoint(40, 40)},
    {"NobodyAnswersUpToTheFrame", false, false, wxPoint(60, 30)},
};

INSTANTIATE_TEST_SUITE_P(Walks, PointerCursorWalkTest, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

} // namespace
