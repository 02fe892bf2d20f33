// The relation pane of the active pair shows the theme's band once the files are loaded, and the band moves to
// the other pane when the user works in the other pair of a three-way compare.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "textview/ui/RelPane.h"

namespace {

class ActivePairBand : public SessionFrame {
protected:
    ActivePairBand() { vd::InstallAppServices(&services_); }
    ~ActivePairBand() override { vd::InstallAppServices(nullptr); }

    // Pixels of the pane painted in the band colour.
    static int BandPixels(CRelPane* pane)
    {
        wxBitmap bitmap(pane->GetClientSize());
        wxMemoryDC dc(bitmap);
        pane->PaintPane(dc);
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        const wxColour band = kortaThemes::wxCol(painted::Colours().textCompare.activeSplitter3Way);
        const wxRect all(0, 0, image.GetWidth(), image.GetHeight());
        return all.GetWidth() * all.GetHeight() - painted::Ink(image, all, band);
    }
    vd::AppServices services_;
};

TEST_F(ActivePairBand, TheBandFollowsTheActivePair)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\nb\nc\n", "a\nB\nc\n", "a\nb\nC\n"});
    ASSERT_NE(f->m_pRelPane12, nullptr);
    ASSERT_NE(f->m_pRelPane23, nullptr);
    const wxSize size = f->m_pRelPane12->GetClientSize();
    ASSERT_GT(size.GetWidth(), 4);
    Screenshot("active-pair-band");
    // In a three-way compare the band is inset by two pixels on each side.
    EXPECT_GE(BandPixels(f->m_pRelPane12), (size.GetWidth() - 4) * (size.GetHeight() / 2));
    EXPECT_EQ(BandPixels(f->m_pRelPane23), 0);

    f->SwitchPanes(3, 2);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(BandPixels(f->m_pRelPane12), 0);
    EXPECT_GT(BandPixels(f->m_pRelPane23), 0);

    f->SwitchPanes(1, 1);
    Pump(std::chrono::milliseconds(50));
    EXPECT_GT(BandPixels(f->m_pRelPane12), 0);
    EXPECT_EQ(BandPixels(f->m_pRelPane23), 0);
}

TEST_F(ActivePairBand, ATwoWayCompareShowsItsOnlyPairActive)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\n", "a\nc\n"});
    ASSERT_NE(f->m_pRelPane12, nullptr);
    const wxSize size = f->m_pRelPane12->GetClientSize();
    EXPECT_GE(BandPixels(f->m_pRelPane12), size.GetWidth() * size.GetHeight() / 2) << "the whole strip";
}

} // namespace
