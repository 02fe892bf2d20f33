// The kept row text layouts: drawn exactly as the graphics context draws the same text, one layout per text
// and font, and no more than the cache's bound kept.
#include <gtest/gtest.h>

#include <cairo.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "foundation/ui/ShownName.h"
#include "foundation/ui/TextLayoutCache.h"

namespace {

const wxSize kCanvas(260, 40);

// Where a test draws: a bitmap of the program's own (an image surface), or a surface of the X server as a
// window's paint has (which takes glyphs alone, as an image does, but is drawn by the server).
enum class Target { Bitmap, Window };

void SetHinting(wxGraphicsContext& gc, std::optional<cairo_hint_style_t> hinting)
{
    if (!hinting)
        return;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, *hinting);
    cairo_font_options_set_hint_metrics(options, *hinting == CAIRO_HINT_STYLE_NONE ? CAIRO_HINT_METRICS_OFF
                                                                                   : CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(static_cast<cairo_t*>(gc.GetNativeContext()), options);
    cairo_font_options_destroy(options);
}

void DrawWith(wxGraphicsContext& gc, const wxString& text, const wxFont& font, const wxColour& colour,
              vd::CTextLayoutCache* cache, double x, double y)
{
    if (cache)
        EXPECT_TRUE(cache->Draw(gc, font, colour, text, x, y));
    else
        gc.DrawText(text, x, y);
}

// The same drawing on a white surface of the X server, read back into an image.
wxImage DrawnOnWindowSurface(const wxString& text, const wxFont& font, const wxColour& colour,
                             vd::CTextLayoutCache* cache, double x, double y,
                             std::optional<cairo_hint_style_t> hinting)
{
    cairo_surface_t* surface = gdk_window_create_similar_surface(gdk_get_default_root_window(), CAIRO_CONTENT_COLOR,
                                                                 kCanvas.x, kCanvas.y);
    EXPECT_EQ(cairo_surface_get_type(surface), CAIRO_SURFACE_TYPE_XLIB);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        gc->SetFont(font, colour);
        SetHinting(*gc, hinting);
        DrawWith(*gc, text, font, colour, cache, x, y);
    }
    cairo_destroy(cr);
    cairo_surface_t* back = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCanvas.x, kCanvas.y);
    cairo_t* copy = cairo_create(back);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(copy, surface, 0, 0);
    cairo_paint(copy);
    cairo_destroy(copy);
    cairo_surface_flush(back);
    wxImage image(kCanvas);
    const unsigned char* data = cairo_image_surface_get_data(back);
    const int stride = cairo_image_surface_get_stride(back);
    for (int row = 0; row < kCanvas.y; ++row)
        for (int col = 0; col < kCanvas.x; ++col) {
            const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + row * stride + col * 4);
            image.SetRGB(col, row, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    cairo_surface_destroy(back);
    cairo_surface_destroy(surface);
    return image;
}

// Draws `text` in a fresh white bitmap or window surface, with the cache or with the graphics context's own text
// drawing, under the hinting given (else the surface's own).
wxImage Drawn(const wxString& text, const wxFont& font, const wxColour& colour, vd::CTextLayoutCache* cache,
              double x = 5, double y = 7, std::optional<cairo_hint_style_t> hinting = std::nullopt,
              Target target = Target::Bitmap)
{
    if (target == Target::Window)
        return DrawnOnWindowSurface(text, font, colour, cache, x, y, hinting);
    wxBitmap bitmap(kCanvas, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    EXPECT_NE(gc, nullptr);
    if (gc) {
        SetHinting(*gc, hinting);
        DrawWith(*gc, text, font, colour, cache, x, y);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

int InkPixels(const wxImage& image)
{
    int ink = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight() * 3; i += 3)
        ink += image.GetData()[i] != 255 || image.GetData()[i + 1] != 255 || image.GetData()[i + 2] != 255;
    return ink;
}

const wxFont& Mono()
{
    static const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    return font;
}

} // namespace

TEST(TextLayoutCache, DrawsWhatTheGraphicsContextDraws)
{
    vd::CTextLayoutCache cache;
    struct Case {
        const char* name;
        wxString text;
        wxFont font;
        wxColour colour;
    };
    const Case cases[] = {
        {"plain", "00000001 alpha beta gamma", Mono(), *wxBLACK},
        {"marks and tabs", wxString::FromUTF8("a\xC2\xBB" "b\xC2\xB7" "c\xC2\xB6"), Mono(), wxColour(200, 0, 0)},
        {"bold", "delta epsilon", Mono().Bold(), wxColour(0, 90, 200)},
        {"underlined", "underlined", Mono().Underlined(), *wxBLACK},
        {"wide characters", wxString::FromUTF8("\xE6\xBC\xA2\xE5\xAD\x97 mixed"), Mono(), *wxBLACK},
        // Texts of several runs, of other directions, of glyphs moved off their advance and of fonts fallen
        // back to; a missing glyph's box and a tab, which only the text library's own drawing draws.
        {"right to left", wxString::FromUTF8("abc \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 12 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 def"),
         wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS)), *wxBLACK},
        {"combining marks", wxString::FromUTF8("e\xCC\x81" "a\xCC\x8A\xCC\x81 n\xCC\x83o\xCC\x88"), Mono(), wxColour(0, 120, 0)},
        {"missing glyph", wxString::FromUTF8("a\xF4\x8F\xBF\xBD" "b\xEE\x80\x80"), Mono(), *wxBLACK},
        {"tab", "col\tumn", Mono(), *wxBLACK},
        {"proportional, translucent", "Wavy fjord 0.5", wxFont(wxFontInfo(13).Family(wxFONTFAMILY_ROMAN)).Italic(),
         wxColour(20, 40, 200, 128)},
    };
    // A paint of other hinting than the last lays the kept texts out anew: their glyphs are taken again.
    // On a window's surface as on a bitmap: both are handed the kept glyphs.
    for (const Target target : {Target::Bitmap, Target::Window}) {
        for (const std::optional<cairo_hint_style_t> hinting :
             {std::optional<cairo_hint_style_t>(), std::optional(CAIRO_HINT_STYLE_NONE), std::optional(CAIRO_HINT_STYLE_FULL),
              std::optional<cairo_hint_style_t>()}) {
            SCOPED_TRACE(testing::Message() << (target == Target::Window ? "window surface" : "bitmap") << ", hinting "
                                            << (hinting ? static_cast<int>(*hinting) : -1));
            for (const Case& c : cases) {
                const wxImage expected = Drawn(c.text, c.font, c.colour, nullptr, 5, 7, hinting, target);
                ASSERT_GT(InkPixels(expected), 0) << c.name;
                EXPECT_TRUE(SamePixels(Drawn(c.text, c.font, c.colour, &cache, 5, 7, hinting, target), expected))
                    << c.name << ", first draw";
                // The second draw comes from the kept layout, the third at a place of half pixels.
                EXPECT_TRUE(SamePixels(Drawn(c.text, c.font, c.colour, &cache, 5, 7, hinting, target), expected))
                    << c.name << ", kept layout";
                EXPECT_TRUE(SamePixels(Drawn(c.text, c.font, c.colour, &cache, 3.5, 6.5, hinting, target),
                                       Drawn(c.text, c.font, c.colour, nullptr, 3.5, 6.5, hinting, target)))
                    << c.name << ", half pixels";
            }
        }
    }
    // The kept layout of a text drawn elsewhere and in another colour is drawn there and in that colour.
    EXPECT_TRUE(SamePixels(Drawn("plain text", Mono(), *wxRED, &cache, 40, 3), Drawn("plain text", Mono(), *wxRED, nullptr, 40, 3)));
    EXPECT_TRUE(SamePixels(Drawn("plain text", Mono(), *wxBLUE, &cache, 9, 12), Drawn("plain text", Mono(), *wxBLUE, nullptr, 9, 12)));
}

TEST(TextLayoutCache, MeasuresWhatTheGraphicsContextMeasures)
{
    vd::CTextLayoutCache cache;
    wxBitmap bitmap(kCanvas, 24);
    wxMemoryDC dc(bitmap);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    ASSERT_NE(gc, nullptr);
    const wxFont proportional(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    struct Case {
        const char* name;
        wxString text;
        wxFont font;
    } cases[] = {
        {"plain", "Column 3 row 12345", proportional},
        {"one blank", " ", proportional},
        {"bold", "delta epsilon", proportional.Bold()},
        {"underlined", "underlined", Mono().Underlined()},
        {"a larger font", "size", proportional.Scaled(1.7f)},
        {"wide characters", wxString::FromUTF8("\xE6\xBC\xA2\xE5\xAD\x97 mixed"), proportional},
        {"marks", wxString::FromUTF8("a\xC2\xBB" "b\xC2\xB7" "c"), Mono()},
    };
    for (const Case& c : cases) {
        dc.SetFont(c.font);
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(c.text, &w, &h);
        ASSERT_GT(w, 0) << c.name;
        // Measured anew, then from the kept layout, and once more after a draw of it.
        for (int pass = 0; pass < 2; ++pass) {
            int cw = -1, ch = -1;
            ASSERT_TRUE(cache.Extent(*gc, c.font, c.text, cw, ch)) << c.name;
            EXPECT_EQ(wxSize(cw, ch), wxSize(w, h)) << c.name << ", pass " << pass;
            EXPECT_TRUE(cache.Draw(*gc, c.font, *wxBLACK, c.text, 0, 0));
        }
    }
    EXPECT_EQ(cache.Size(), std::size(cases)) << "a measure keeps the layout a draw then uses";
}

// The desktop's text scaling changes the screen's text resolution, which the graphics context lays its text out
// at: the kept layouts follow it, both when the cache is first used and when it changes under layouts already
// kept, and come back with it. Laid out at another resolution than the list measured its characters with, a
// row's highlighted words stood apart from the words around them.
TEST(TextLayoutCache, FollowsTheScreensTextResolution)
{
    GdkScreen* screen = gdk_screen_get_default();
    ASSERT_NE(screen, nullptr);
    const double resolution = gdk_screen_get_resolution(screen);
    // Put back however the test ends: the resolution is the whole program's, and the tests after this one lay
    // their text out at it.
    struct RestoredResolution {
        GdkScreen* screen;
        double resolution;
        ~RestoredResolution() { gdk_screen_set_resolution(screen, resolution); }
    } const restore{screen, resolution};
    const wxString text = "00000001 alpha beta";
    const auto extentOf = [&](vd::CTextLayoutCache* cache) {
        wxBitmap bitmap(kCanvas, 24);
        wxMemoryDC dc(bitmap);
        dc.SetFont(Mono());
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        EXPECT_NE(gc, nullptr);
        int w = -1, h = -1;
        if (!gc)
            return wxSize(w, h);
        if (!cache)
            return dc.GetTextExtent(text);
        EXPECT_TRUE(cache->Extent(*gc, Mono(), text, w, h));
        return wxSize(w, h);
    };
    vd::CTextLayoutCache kept;
    const wxSize before = extentOf(nullptr);
    EXPECT_EQ(extentOf(&kept), before);
    EXPECT_TRUE(SamePixels(Drawn(text, Mono(), *wxBLACK, &kept), Drawn(text, Mono(), *wxBLACK, nullptr)));
    for (const double factor : {1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "text scaled by " << factor);
        gdk_screen_set_resolution(screen, (resolution > 0 ? resolution : 96) * factor);
        const wxSize scaled = extentOf(nullptr);
        ASSERT_GT(scaled.x, before.x)
            << "the graphics context must follow the resolution for the test to tell anything";
        vd::CTextLayoutCache fresh;
        EXPECT_EQ(extentOf(&fresh), scaled) << "a cache first used at this resolution";
        EXPECT_EQ(extentOf(&kept), scaled) << "a cache that kept the layout from before";
        const wxImage expected = Drawn(text, Mono(), *wxBLACK, nullptr);
        EXPECT_TRUE(SamePixels(Drawn(text, Mono(), *wxBLACK, &fresh), expected));
        EXPECT_TRUE(SamePixels(Drawn(text, Mono(), *wxBLACK, &kept), expected));
    }
    gdk_screen_set_resolution(screen, resolution);
    EXPECT_EQ(extentOf(&kept), before) << "text scaled back";
    EXPECT_TRUE(SamePixels(Drawn(text, Mono(), *wxBLACK, &kept), Drawn(text, Mono(), *wxBLACK, nullptr)));
}

// Every pixel a drawn text touches lies inside the bounds the cache gives for it, and the bounds hug the ink:
// a caller leaves out its clip when they lie inside the cell.
TEST(TextLayoutCache, TheInkOfADrawnTextLiesInsideItsBounds)
{
    vd::CTextLayoutCache cache;
    const wxFont italic = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)).Italic();
    struct Case {
        const char* name;
        wxString text;
        wxFont font;
    } cases[] = {
        {"plain", "Column 3 row 12345", Mono()},
        {"italic overhang", "fjf/", italic},
        {"descenders and accents", wxString::FromUTF8("gjpq \xC3\x81\xC3\x85"), wxFont(wxFontInfo(13).Family(wxFONTFAMILY_SWISS))},
        {"trailing blanks", "ab   ", Mono()},
        {"wide characters", wxString::FromUTF8("\xE6\xBC\xA2\xE5\xAD\x97"), Mono()},
    };
    const int x0 = 30, y0 = 9;
    for (const Case& c : cases) {
        wxBitmap bitmap(kCanvas, 24);
        wxMemoryDC dc(bitmap);
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        ASSERT_NE(gc, nullptr);
        wxRect ink;
        int width = 0, w = 0, h = 0;
        ASSERT_TRUE(cache.Bounds(*gc, c.font, c.text, ink, width)) << c.name;
        ASSERT_TRUE(cache.Extent(*gc, c.font, c.text, w, h));
        EXPECT_EQ(width, w) << c.name << ": the width is the measured one";
        dc.SelectObject(wxNullBitmap);
        const wxImage image = Drawn(c.text, c.font, *wxBLACK, &cache, x0, y0);
        const wxRect inside(ink.x + x0, ink.y + y0, ink.width, ink.height);
        wxRect touched;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255) {
                    EXPECT_TRUE(inside.Contains(x, y)) << c.name << ": ink at " << x << "," << y;
                    touched = touched.IsEmpty() ? wxRect(x, y, 1, 1) : touched.Union(wxRect(x, y, 1, 1));
                }
        ASSERT_FALSE(touched.IsEmpty()) << c.name;
        EXPECT_LE(inside.width - touched.width, 3) << c.name << ": the bounds hug the ink";
        EXPECT_LE(inside.height - touched.height, 3) << c.name;
    }
}

// A text drawn inside a box without a clip: drawn as Draw draws it when its glyphs and width fit the box, and
// not at all when the box is a pixel short of them on any side.
TEST(TextLayoutCache, DrawsInsideABoxOnlyATextThatFitsIt)
{
    vd::CTextLayoutCache cache;
    const wxString text = "fjg Wide 123";
    const int x = 20, y = 8;
    wxRect ink;
    int width = 0;
    {
        wxBitmap bitmap(kCanvas, 24);
        wxMemoryDC dc(bitmap);
        ASSERT_NE(dc.GetGraphicsContext(), nullptr);
        ASSERT_TRUE(cache.Bounds(*dc.GetGraphicsContext(), Mono(), text, ink, width));
    }
    // The ink's box, reaching right to the measured width's end when that lies further.
    wxRect fits(ink.x + x, ink.y + y, ink.width, ink.height);
    fits.SetRight(std::max(fits.GetRight(), x + width - 1));
    const auto drawnInside = [&](const wxRect& box, bool& drawn) {
        wxBitmap bitmap(kCanvas, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        drawn = cache.DrawInside(*dc.GetGraphicsContext(), Mono(), *wxBLACK, text, x, y, box);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    bool drawn = false;
    EXPECT_TRUE(SamePixels(drawnInside(fits, drawn), Drawn(text, Mono(), *wxBLACK, &cache, x, y)));
    EXPECT_TRUE(drawn);
    struct Short {
        const char* side;
        wxRect box;
    } shorts[] = {
        {"left", wxRect(fits.x + 1, fits.y, fits.width - 1, fits.height)},
        {"right", wxRect(fits.x, fits.y, fits.width - 1, fits.height)},
        {"top", wxRect(fits.x, fits.y + 1, fits.width, fits.height - 1)},
        {"bottom", wxRect(fits.x, fits.y, fits.width, fits.height - 1)},
    };
    for (const Short& c : shorts) {
        EXPECT_EQ(InkPixels(drawnInside(c.box, drawn)), 0) << c.side;
        EXPECT_FALSE(drawn) << c.side;
    }
}

// Bounds are kept with their layouts, but a paint on a surface of other font options measures anew: the
// same text and font give what a cache that never saw the other surface gives.
TEST(TextLayoutCache, BoundsAndExtentsFollowTheSurfacesFontOptions)
{
    const wxFont font(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    const wxString text = "Wide row text 0123456789 lllll";
    const auto bounds = [&](vd::CTextLayoutCache& cache, cairo_hint_metrics_t metrics, cairo_hint_style_t style) {
        wxBitmap bitmap(kCanvas, 24);
        wxMemoryDC dc(bitmap);
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        EXPECT_NE(gc, nullptr);
        wxRect ink;
        int width = 0;
        wxSize extent;
        if (!gc)
            return std::make_tuple(ink, width, extent);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, metrics);
        cairo_font_options_set_hint_style(options, style);
        cairo_set_font_options(static_cast<cairo_t*>(gc->GetNativeContext()), options);
        cairo_font_options_destroy(options);
        EXPECT_TRUE(cache.Bounds(*gc, font, text, ink, width));
        EXPECT_TRUE(cache.Extent(*gc, font, text, extent.x, extent.y));
        return std::make_tuple(ink, width, extent);
    };
    vd::CTextLayoutCache kept;
    bool differ = false;
    std::tuple<wxRect, int, wxSize> first;
    for (int pass = 0; pass < 2; ++pass)
        for (auto [metrics, style] : {std::pair{CAIRO_HINT_METRICS_OFF, CAIRO_HINT_STYLE_NONE},
                                      std::pair{CAIRO_HINT_METRICS_ON, CAIRO_HINT_STYLE_FULL}}) {
            SCOPED_TRACE(std::to_string(pass) + ", metrics " + std::to_string(metrics));
            vd::CTextLayoutCache fresh;
            const auto expected = bounds(fresh, metrics, style);
            EXPECT_EQ(bounds(kept, metrics, style), expected);
            if (pass == 0 && metrics == CAIRO_HINT_METRICS_OFF)
                first = expected;
            else if (expected != first)
                differ = true;
        }
    EXPECT_TRUE(differ) << "the options chosen must change the bounds for the test to tell anything";
}

TEST(TextLayoutCache, OneLayoutPerTextAndFontAndNoMoreThanItsBound)
{
    vd::CTextLayoutCache cache;
    Drawn("same", Mono(), *wxBLACK, &cache);
    Drawn("same", Mono(), *wxRED, &cache);
    EXPECT_EQ(cache.Size(), 1u) << "a colour is no part of a layout";
    // An equal font made anew finds the same layout; another size does not.
    Drawn("same", wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), *wxBLACK, &cache);
    EXPECT_EQ(cache.Size(), 1u);
    const wxImage small = Drawn("same", Mono(), *wxBLACK, &cache);
    const wxImage large = Drawn("same", Mono().Scaled(2), *wxBLACK, &cache);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_GT(InkPixels(large), InkPixels(small)) << "the larger font's layout is its own";

    wxBitmap bitmap(kCanvas, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(Mono());
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    ASSERT_NE(gc, nullptr);
    for (std::size_t i = 0; i <= vd::CTextLayoutCache::kMaxLayouts + 10; ++i) {
        ASSERT_TRUE(cache.Draw(*gc, Mono(), *wxBLACK, wxString::Format("row %zu", i), 0, 0));
        ASSERT_LE(cache.Size(), vd::CTextLayoutCache::kMaxLayouts);
    }
    EXPECT_GE(cache.Size(), vd::CTextLayoutCache::kMaxLayouts / 2) << "only the least recently drawn half goes";
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_TRUE(cache.Draw(*gc, Mono(), *wxBLACK, "", 0, 0)) << "an empty text draws nothing and is no failure";
    EXPECT_EQ(cache.Size(), 0u);
}

// Texts drawn through a batch paint what the cache's own draws paint one by one, though the batch sets a run's
// font only when it is not the context's already and shows texts of one font and colour together: texts whose
// runs fall back to other fonts, one after another and inside a clip, whose end puts back the font the context
// had when it began; texts over others of another colour, and of one colour over and left of each other, where
// the order drawn tells the pixels. The context's state is as before the batch when it ends.
TEST(TextLayoutCache, ABatchOfTextsPaintsWhatDrawsOneByOnePaint)
{
    const wxString wide = wxString::FromUTF8("\xE6\xBC\xA2\xE5\xAD\x97 mixed");
    const wxString wideFirst = wxString::FromUTF8("\xE4\xB8\xAD after");
    const wxString wideLast = wxString::FromUTF8("ab \xE6\xBC\xA2");
    const wxString wideOnly = wxString::FromUTF8("\xE6\xBC\xA2\xE5\xAD\x97");
    struct Step {
        wxString text;
        int x, y;
        wxColour colour;
        bool clipped; // drawn inside a clip of its own left half
    } steps[] = {
        {"plain 0123", 4, 2, *wxBLACK, false},
        {wide, 4, 18, wxColour(200, 0, 0), false},
        {wideFirst, 4, 34, *wxBLACK, false},
        {"plain again", 120, 2, wxColour(0, 90, 200), false},
        {wideLast, 120, 18, *wxBLACK, true},
        // The clip's end put the context's font back: the fallen back font must be set again.
        {wideOnly, 120, 34, *wxBLACK, false},
        {"last", 200, 2, *wxBLACK, true},
        // Right of the black text before it, but over the red one between them.
        {"WW", 4, 50, *wxBLACK, false},
        {"WWWW", 10, 52, wxColour(220, 0, 0), false},
        {"WW", 24, 54, *wxBLACK, false},
        {"MMM", 90, 50, *wxBLACK, false},
        {"MMM", 84, 53, *wxBLACK, false},
        {"far right", 150, 50, wxColour(220, 0, 0), false},
    };
    const auto paint = [&](bool batched, vd::CTextLayoutCache& cache) {
        wxBitmap bitmap(kCanvas.x, 72, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        EXPECT_NE(gc, nullptr);
        if (!gc)
            return wxImage();
        auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
        cairo_font_options_t* before = cairo_font_options_create();
        cairo_get_font_options(cr, before);
        {
            std::optional<vd::CTextLayoutCache::Batch> batch;
            if (batched) {
                batch.emplace(cache, *gc, Mono());
                EXPECT_TRUE(batch->Ok());
            }
            for (const Step& s : steps) {
                const wxRect clip(s.x, s.y, 30, 16);
                if (s.clipped && batch) {
                    batch->Clip(clip);
                } else if (s.clipped) {
                    cairo_save(cr);
                    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
                    cairo_clip(cr);
                }
                if (batch)
                    batch->Draw(s.colour, s.text, s.x, s.y);
                else
                    EXPECT_TRUE(cache.Draw(*gc, Mono(), s.colour, s.text, s.x, s.y));
                if (s.clipped && batch)
                    batch->EndClip();
                else if (s.clipped)
                    cairo_restore(cr);
            }
        }
        cairo_font_options_t* after = cairo_font_options_create();
        cairo_get_font_options(cr, after);
        EXPECT_TRUE(cairo_font_options_equal(before, after)) << "the batch's fonts left their options behind";
        cairo_font_options_destroy(before);
        cairo_font_options_destroy(after);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    vd::CTextLayoutCache cache;
    const wxImage expected = paint(false, cache);
    ASSERT_GT(InkPixels(expected), 0);
    EXPECT_TRUE(SamePixels(paint(true, cache), expected)) << "kept layouts";
    vd::CTextLayoutCache fresh;
    EXPECT_TRUE(SamePixels(paint(true, fresh), expected)) << "laid out in the batch";

    // Measures as the cache measures; a font that is no native one makes a batch that draws nothing.
    wxBitmap bitmap(kCanvas, 24);
    wxMemoryDC dc(bitmap);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    ASSERT_NE(gc, nullptr);
    int w = 0, h = 0, bw = -1, bh = -1;
    ASSERT_TRUE(cache.Extent(*gc, Mono(), wide, w, h));
    vd::CTextLayoutCache::Batch(cache, *gc, Mono()).Extent(wide, bw, bh);
    EXPECT_EQ(wxSize(bw, bh), wxSize(w, h));
    EXPECT_FALSE(vd::CTextLayoutCache::Batch(cache, *gc, wxNullFont).Ok());
}

// Text is drawn as given. A name's byte that is no UTF-8 (in either form the program keeps it) has no glyph and the
// toolkit's layout refuses the text that holds it: names reach the drawing in their shown form, escaped. A file's
// character in the range names keep their bytes in (a table caption read from the file) is no name: it draws as
// itself.
TEST(TextLayoutCache, TextDrawsAsGivenAndNamesInTheirShownForm)
{
    const auto drawnByRow = [](const wxString& text) {
        wxBitmap bitmap(kCanvas, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(Mono());
        dc.SetTextForeground(*wxBLACK);
        vd::DrawKeptText(dc, Mono(), text, 5, 7);
        const wxSize extent = vd::KeptTextExtent(dc, Mono(), text);
        dc.SelectObject(wxNullBitmap);
        return std::make_pair(bitmap.ConvertToImage(), extent);
    };
    const auto [escapedImage, escapedExtent] = drawnByRow("caf\\xE9 n\\xFF.txt");
    ASSERT_GT(InkPixels(escapedImage), 0);
    for (const wchar_t* kept : {L"caf\xDCE9 n\xDCFF.txt", L"caf\x1000E9 n\x1000FF.txt"}) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned>(kept[3]));
        const auto [image, extent] = drawnByRow(vd::ShownName(kept));
        EXPECT_TRUE(SamePixels(image, escapedImage));
        EXPECT_EQ(extent, escapedExtent);
    }
    const auto [content, contentExtent] = drawnByRow(wxString(L"caf\x1000E9 n\x1000FF.txt"));
    EXPECT_GT(InkPixels(content), 0);
    EXPECT_FALSE(SamePixels(content, escapedImage)) << "a file's character is not escaped";
}
