// The tree expander copied from kept pictures: every pixel as the renderer's own draw leaves it, in either state,
// on a ground of several colours, moved by a scroll and cut by a clip; a picture made ahead draws the same. And
// drawn at the theme's own expander size, from its bitmap, however often the theme changes.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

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

// The theme's expander size, as a tree view of the default look has it.
int ThemeExpanderSize()
{
    GtkWidget* tree = gtk_tree_view_new();
    g_object_ref_sink(tree);
    gint size = 0;
    gtk_widget_style_get(tree, "expander-size", &size, nullptr);
    g_object_unref(tree);
    return size;
}

bool VectorLibraryLoaded()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("librsvg") != std::string::npos)
            return true;
    return false;
}

// A process of its own (a suite), so that nothing drawn before could have loaded the vector picture library.
class ExpanderThemeSize : public ExpanderPictures {};

TEST_F(ExpanderThemeSize, DrawnFromTheThemesBitmapThroughThemeChanges)
{
    const int size = ThemeExpanderSize();
    GtkIconInfo* icon = gtk_icon_theme_lookup_icon(gtk_icon_theme_get_default(), "pan-down-symbolic", size,
                                                   GtkIconLookupFlags(0));
    const std::string file = icon && gtk_icon_info_get_filename(icon) ? gtk_icon_info_get_filename(icon) : "";
    if (icon)
        g_object_unref(icon);
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0)
        GTEST_SKIP() << "the icon theme has no bitmap of the expander at its size " << size << ": " << file;

    // Run by hand with the other suites, an earlier case's own draw may have loaded it already.
    const bool loadedBefore = VectorLibraryLoaded();
    vd::CExpanderPictures pictures;
    const auto kept = [&](int flags) {
        return Paint([&](wxDC& dc) { pictures.Draw(frame_, dc, kRect, flags); });
    };
    const wxImage open = kept(wxCONTROL_EXPANDED), closed = kept(0);
    if (!loadedBefore) {
        EXPECT_FALSE(VectorLibraryLoaded()) << "an expander was drawn from the theme's vector icon";
    }
    // A change of theme clears the pictures and sizes the renderer afresh: from the theme, not from the size
    // set before, which would shrink the expander by a pixel at every change.
    for (int change = 1; change <= 3; ++change) {
        pictures.Clear();
        EXPECT_TRUE(Same(kept(wxCONTROL_EXPANDED), open)) << "open, after theme change " << change;
        EXPECT_TRUE(Same(kept(0), closed)) << "closed, after theme change " << change;
    }
    EXPECT_EQ(ThemeExpanderSize(), size) << "the theme's own tree views keep their size";
    EXPECT_TRUE(Same(Native(wxCONTROL_EXPANDED), open)) << "the renderer itself draws as the kept picture";
}

} // namespace expander_pictures_test
