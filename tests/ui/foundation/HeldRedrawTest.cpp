// A top-level window's redraws held for a scope: nothing is drawn while held, and what changed meanwhile alone is
// drawn after.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "foundation/ui/HeldRedraw.h"
#include "support/PumpUntil.h"

namespace {

class CountedPanel : public wxPanel {
public:
    explicit CountedPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(120, 80))
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            ++paints;
        });
    }
    int paints = 0;
};

class HeldRedrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "held", wxDefaultPosition, wxSize(300, 140));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        changed_ = new CountedPanel(frame_);
        unchanged_ = new CountedPanel(frame_);
        sizer->Add(changed_, 1, wxEXPAND);
        sizer->Add(unchanged_, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        frame_->Show();
        // The first paint of a new window covers all of it.
        ASSERT_TRUE(vdtest::PumpUntil([this] { return changed_->paints > 0 && unchanged_->paints > 0; }));
        frame_->Update();
        changed_->paints = unchanged_->paints = 0;
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }
    wxFrame* frame_ = nullptr;
    CountedPanel* changed_ = nullptr;
    CountedPanel* unchanged_ = nullptr;
};

TEST_F(HeldRedrawTest, NothingIsDrawnWhileHeldAndOnlyWhatChangedAfter)
{
    {
        vd::HeldRedraw hold(*frame_);
        EXPECT_TRUE(hold.Holding());
        changed_->Refresh();
        // Not even a draw asked for at once, of the window changed or of the whole frame.
        changed_->Update();
        frame_->Update();
        EXPECT_EQ(changed_->paints, 0);
        EXPECT_EQ(unchanged_->paints, 0);
    }
    frame_->Update();
    EXPECT_EQ(changed_->paints, 1);
    // A freeze's thaw would have drawn it again too.
    EXPECT_EQ(unchanged_->paints, 0);
}

TEST_F(HeldRedrawTest, AHoldOfAChildHoldsItsWholeTopLevelWindow)
{
    {
        vd::HeldRedraw hold(*changed_);
        unchanged_->Refresh();
        frame_->Update();
        EXPECT_EQ(unchanged_->paints, 0);
    }
    // And lets it go: later changes are drawn as before.
    frame_->Update();
    EXPECT_EQ(unchanged_->paints, 1);
    changed_->Refresh();
    changed_->Update();
    EXPECT_EQ(changed_->paints, 1);
}

} // namespace
