// The relation pane of the active pair shows the theme's band once the files are loaded, and the band moves to
// the other pane when the user works in the other pair of a three-way compare. The band fills the strip of a
// two-way compare and is inset in a three-way one; what it leaves shows the strip in the theme's own colour.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "textview/ui/RelPane.h"
#include "themes/ControlColourSets.h"

namespace {

// How a relation pane's pixels divide between the band, the strip's own colour and anything else.
struct StripPixels {
    int band = 0, strip = 0, other = 0;
    int leftColumnBand = 0; // band pixels in the pane's first column
};

class ActivePairBand : public SessionFrame {
protected:
    ActivePairBand() { vd::InstallAppServices(&services_); }
    ~ActivePairBand() override { vd::InstallAppServices(nullptr); }

    static StripPixels Count(CRelPane* pane)
    {
        wxBitmap bitmap(pane->GetClientSize());
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        pane->PaintPane(dc);
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        const wxColour band = kortaThemes::wxCol(painted::Colours().textCompare.activeSplitter3Way);
        const wxColour strip = kortaThemes::wxCol(
            kortaThemes::ThemePropertyControl(kortaThemes::ThemePropertyControl::DEFAULT).color.background);
        StripPixels p;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const wxColour c = painted::Pixel(image, x, y);
                if (c == band) {
                    ++p.band;
                    p.leftColumnBand += x == 0 ? 1 : 0;
                } else if (c == strip) {
                    ++p.strip;
                } else {
                    ++p.other;
                }
            }
        return p;
    }
    vd::AppServices services_;
};

TEST_F(ActivePairBand, TheBandFollowsTheActivePair)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\nb\nc\n", "a\nB\nc\n", "a\nb\nC\n"});
    ASSERT_NE(f->TextView().m_pRelPane12, nullptr);
    ASSERT_NE(f->TextView().m_pRelPane23, nullptr);
    const wxSize size = f->TextView().m_pRelPane12->GetClientSize();
    ASSERT_GT(size.GetWidth(), 4);
    Screenshot("active-pair-band");
    // In a three-way compare the band is inset by two pixels on each side; the margins are the strip's colour.
    StripPixels on = Count(f->TextView().m_pRelPane12);
    EXPECT_GE(on.band, (size.GetWidth() - 4) * (size.GetHeight() / 2));
    EXPECT_EQ(on.leftColumnBand, 0);
    EXPECT_GE(on.strip, 4 * (size.GetHeight() / 2)) << "the inset margins";
    StripPixels off = Count(f->TextView().m_pRelPane23);
    EXPECT_EQ(off.band, 0);
    EXPECT_GT(off.strip, off.other) << "an inactive pane shows the strip's colour";

    f->TextView().SwitchPanes(3, 2);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(Count(f->TextView().m_pRelPane12).band, 0);
    EXPECT_GT(Count(f->TextView().m_pRelPane23).band, 0);

    f->TextView().SwitchPanes(1, 1);
    Pump(std::chrono::milliseconds(50));
    EXPECT_GT(Count(f->TextView().m_pRelPane12).band, 0);
    EXPECT_EQ(Count(f->TextView().m_pRelPane23).band, 0);
}

TEST_F(ActivePairBand, ATwoWayCompareShowsItsOnlyPairActive)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\n", "a\nc\n"});
    ASSERT_NE(f->TextView().m_pRelPane12, nullptr);
    const wxSize size = f->TextView().m_pRelPane12->GetClientSize();
    const StripPixels p = Count(f->TextView().m_pRelPane12);
    EXPECT_GE(p.band, size.GetWidth() * size.GetHeight() / 2) << "the whole strip";
    EXPECT_GT(p.leftColumnBand, 0) << "not inset";
}

} // namespace
