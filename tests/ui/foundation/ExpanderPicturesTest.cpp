// The tree expander copied from kept pictures: every pixel as the renderer's own draw leaves it, in either state,
// on a ground of several colours, moved by a scroll and cut by a clip; a picture made ahead draws the same.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/renderer.h>

#include "foundation/ui/ExpanderPictures.h"

// Named, not anonymous: the tests of the area are compiled together.
namespace expander_pictures_test {

constexpr int kWidth = 48, kHeight = 40;

// Stripes under the expander, so that a picture that brought a ground of its own, or lost part of its own, shows.
wxImage Paint(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(kWidth, kHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        const wxColour stripes[] = {wxColour(30, 60, 90), wxColour(230, 230, 200), wxColour(140, 20, 20)};
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (int i = 0; i < 3; ++i) {
            dc.SetBrush(wxBrush(stripes[i]));
            dc.DrawRectangle(0, i * kHeight / 3, kWidth, kHeight / 3 + 1);
        }
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

bool Same(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(kWidth) * kHeight * 3) == 0;
}

class ExpanderPictures : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "expanders");
        frame_->Show();
    }
    void TearDown() override { frame_->Destroy(); }

    wxImage Native(int flags, const std::function<void(wxDC&)>& prepare = [](wxDC&) {})
    {
        return Paint([&](wxDC& dc) {
            prepare(dc);
            wxRendererNative::Get().DrawTreeItemButton(frame_, dc, kRect, flags);
        });
    }

    static inline const wxRect kRect{14, 15, 9, 9};
    wxFrame* frame_ = nullptr;
};

TEST_F(ExpanderPictures, CopiesLeaveThePixelsOfTheRenderersOwnDraw)
{
    ASSERT_FALSE(Same(Native(wxCONTROL_EXPANDED), Native(0)))
        << "the states look different, or the comparisons below could not tell them apart";
    struct Case {
        const char* name;
        wxPoint origin; // the device origin, as a scrolled window's paint sets it
        wxRect clip;    // none when empty
    } cases[] = {
        {"in place", {0, 0}, {}},
        {"scrolled", {-3, -7}, {}},
        {"cut by a clip through it", {0, 0}, wxRect(0, 0, 18, 19)},
    };
    vd::CExpanderPictures pictures;
    for (const Case& c : cases) {
        const auto prepare = [&c](wxDC& dc) {
            dc.SetDeviceOrigin(c.origin.x, c.origin.y);
            if (!c.clip.IsEmpty())
                dc.SetClippingRegion(c.clip);
        };
        for (const int flags : {int(wxCONTROL_EXPANDED), 0})
            for (const char* round : {"first", "again"}) {
                const wxImage kept = Paint([&](wxDC& dc) {
                    prepare(dc);
                    pictures.Draw(frame_, dc, kRect, flags);
                });
                EXPECT_TRUE(Same(kept, Native(flags, prepare)))
                    << c.name << ", " << (flags ? "open" : "closed") << ", drawn " << round;
            }
    }
    EXPECT_EQ(pictures.Size(), 2u) << "one picture a state, kept from the first draw on";
    pictures.Clear();
    EXPECT_EQ(pictures.Size(), 0u);
}

TEST_F(ExpanderPictures, APictureMadeAheadDrawsAsTheRenderer)
{
    vd::CExpanderPictures pictures;
    pictures.Prepare(frame_, kRect.width, kRect.height, wxCONTROL_EXPANDED);
    ASSERT_EQ(pictures.Size(), 1u);
    const wxImage kept = Paint([&](wxDC& dc) { pictures.Draw(frame_, dc, kRect, wxCONTROL_EXPANDED); });
    EXPECT_TRUE(Same(kept, Native(wxCONTROL_EXPANDED)));
    EXPECT_EQ(pictures.Size(), 1u) << "the draw used the picture made ahead";
}

} // namespace expander_pictures_test
