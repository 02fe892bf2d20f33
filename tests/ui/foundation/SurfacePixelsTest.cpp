// Boxes, corner pieces and repeated rows written into an image surface's memory: every pixel as cairo's own
// drawing of the same shapes leaves it, inside the clip only, and nothing written where that cannot be promised.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <cairo.h>

#include "foundation/ui/SurfacePixels.h"

namespace {

constexpr int kSurfaceWidth = 40, kSurfaceHeight = 24;

// A surface with grounds of several colours under the shapes, so that pieces fall on different pixels beneath.
cairo_surface_t* Grounds(cairo_format_t format)
{
    cairo_surface_t* s = cairo_image_surface_create(format, kSurfaceWidth, kSurfaceHeight);
    cairo_t* cr = cairo_create(s);
    const double colours[][3] = {{0.1, 0.2, 0.3}, {0.9, 0.9, 0.8}, {0.5, 0.1, 0.1}, {0.0, 0.6, 0.3}};
    for (int i = 0; i < 4; ++i) {
        cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
        cairo_rectangle(cr, i * 10, 0, 10, kSurfaceHeight);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return s;
}

std::vector<std::uint32_t> Pixels(cairo_surface_t* s)
{
    cairo_surface_flush(s);
    std::vector<std::uint32_t> out;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kSurfaceHeight; ++y)
        for (int x = 0; x < kSurfaceWidth; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, data + y * stride + x * 4, 4);
            out.push_back(p);
        }
    return out;
}

// The first pixel two pictures differ at, as "x,y", or empty.
std::string FirstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return std::to_string(i % kSurfaceWidth) + "," + std::to_string(i / kSurfaceWidth);
    return a.size() == b.size() ? "" : "sizes";
}

void TopLeft(cairo_t* cr, int x, int y)
{
    cairo_move_to(cr, x + 0.5, y + 1);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + 1, y + 0.5);
}
// A line through the pixel from its top to its bottom.
void Through(cairo_t* cr, int x, int y)
{
    cairo_move_to(cr, x + 0.5, y);
    cairo_line_to(cr, x + 0.5, y + 1);
}
// Half a pixel's width of a line, no corner.
void Half(cairo_t* cr, int x, int y)
{
    cairo_move_to(cr, x + 0.25, y + 0.5);
    cairo_line_to(cr, x + 0.75, y + 0.5);
}

// The clips a paint comes with: none, and two rectangles apart (as a region of a sideways move's strip and a
// hatched cell).
void ClipTo(cairo_t* cr, bool clipped)
{
    if (!clipped)
        return;
    cairo_rectangle(cr, 3, 2, 14, 9);
    cairo_rectangle(cr, 22, 12, 15, 10);
    cairo_clip(cr);
}

// Two surfaces alike, the same clip on both: cairo draws on the first, the in-memory drawing on the second.
struct Twins {
    Twins(cairo_format_t format, bool clipped)
        : own(Grounds(format)), written(Grounds(format)), a(cairo_create(own)), b(cairo_create(written))
    {
        for (cairo_t* cr : {a, b})
            ClipTo(cr, clipped);
    }
    ~Twins()
    {
        for (cairo_t* cr : {a, b})
            cairo_destroy(cr);
        cairo_surface_destroy(own);
        cairo_surface_destroy(written);
    }
    std::string Difference() const { return FirstDifference(Pixels(own), Pixels(written)); }
    cairo_surface_t *own, *written;
    cairo_t *a, *b;
};

const std::vector<wxRect> kBoxes{{0, 0, 40, 1}, {5, 3, 1, 20}, {8, 8, 25, 9}, {30, 20, 20, 10}, {-3, -3, 5, 5}};

TEST(SurfacePixels, FillsAndStrokesLeaveEveryPixelAsCairoDoes)
{
    struct Piece {
        const char* name;
        vd::PixelPath path;
    };
    const Piece pieces[] = {{"top left", TopLeft}, {"through", Through}, {"half", Half}};
    std::vector<wxPoint> at;
    for (int y = 0; y < kSurfaceHeight; y += 3)
        for (int x = y % 2; x < kSurfaceWidth; x += 4)
            at.emplace_back(x, y);
    for (cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32})
        for (bool clipped : {false, true}) {
            SCOPED_TRACE(std::string(format == CAIRO_FORMAT_RGB24 ? "24-bit" : "32-bit") + (clipped ? ", clipped" : ""));
            // Boxes in an opaque colour.
            {
                Twins t(format, clipped);
                for (cairo_t* cr : {t.a, t.b})
                    cairo_set_source_rgb(cr, 0.25, 0.75, 0.5);
                for (const wxRect& r : kBoxes)
                    cairo_rectangle(t.a, r.x, r.y, r.width, r.height);
                cairo_fill(t.a);
                EXPECT_TRUE(vd::FillBoxesInMemory(t.b, kBoxes));
                EXPECT_EQ(t.Difference(), "");
            }
            // Pieces in pens of each join, opaque and translucent, twice over the same pixels: the second time
            // over what the first left.
            for (const Piece& piece : pieces)
                for (cairo_line_join_t join : {CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL})
                    for (double alpha : {1.0, 0.5}) {
                        SCOPED_TRACE(std::string(piece.name) + ", join " + std::to_string(join) + ", alpha " +
                                     std::to_string(alpha));
                        Twins t(format, clipped);
                        for (cairo_t* cr : {t.a, t.b}) {
                            cairo_set_source_rgba(cr, 0.8, 0.3, 0.1, alpha);
                            cairo_set_line_width(cr, 1.0);
                            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
                            cairo_set_line_join(cr, join);
                        }
                        for (int pass = 0; pass < 2; ++pass) {
                            for (const wxPoint& p : at)
                                piece.path(t.a, p.x, p.y);
                            cairo_stroke(t.a);
                            EXPECT_TRUE(vd::StrokePixelsInMemory(t.b, piece.path, at));
                        }
                        EXPECT_EQ(t.Difference(), "");
                    }
    }
}

TEST(SurfacePixels, RowsCopiedDownLeaveWhatPaintingThemWholeLeaves)
{
    // A hatch brush's fill: a repeated tile of a translucent vertical line, half-covered columns beside it.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 7, 7);
    {
        cairo_t* cr = cairo_create(tile);
        cairo_set_source_rgba(cr, 0.9, 0.1, 0.4, 0.8);
        cairo_move_to(cr, 3.25, 0);
        cairo_line_to(cr, 3.25, 7);
        cairo_stroke(cr);
        cairo_destroy(cr);
    }
    cairo_pattern_t* hatch = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(hatch, CAIRO_EXTEND_REPEAT);
    const auto stripes = [hatch](cairo_t* cr, const wxRect& box) {
        cairo_set_source(cr, hatch);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
    };
    const wxRect box(2, 1, 33, 20);
    for (bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "clipped" : "whole");
        Twins t(CAIRO_FORMAT_RGB24, clipped);
        stripes(t.a, box);
        EXPECT_TRUE(vd::PaintRowsByCopy(t.b, box, [&](const wxRect& row) { stripes(t.b, row); }));
        EXPECT_EQ(t.Difference(), "");
    }
    cairo_pattern_destroy(hatch);
    cairo_surface_destroy(tile);
}

TEST(SurfacePixels, WritesNothingWhereItCannotWriteAsCairoWould)
{
    struct Case {
        const char* name;
        void (*setUp)(cairo_t*);
        bool fillRefused, strokeRefused;
    };
    const Case cases[] = {
        {"moved", [](cairo_t* cr) { cairo_translate(cr, 1, 0); }, true, true},
        {"scaled", [](cairo_t* cr) { cairo_scale(cr, 2, 2); }, true, true},
        {"clipped to a circle", [](cairo_t* cr) { cairo_arc(cr, 20, 12, 8, 0, 6.3), cairo_clip(cr); }, true, true},
        // Its extents reach past every edge, but the corners are outside it.
        {"clipped to a circle round the surface",
         [](cairo_t* cr) { cairo_arc(cr, 20, 12, 21, 0, 6.3), cairo_clip(cr); }, true, true},
        {"clipped off whole pixels", [](cairo_t* cr) { cairo_rectangle(cr, 2.5, 2, 10, 10), cairo_clip(cr); }, true, true},
        {"translucent", [](cairo_t* cr) { cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.5); }, true, false},
        {"a pattern", [](cairo_t* cr) {
             cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kSurfaceWidth, 0);
             cairo_pattern_add_color_stop_rgb(p, 0, 1, 0, 0);
             cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 1);
             cairo_set_source(cr, p);
             cairo_pattern_destroy(p);
         }, true, true},
        {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }, true, true},
        {"dashed", [](cairo_t* cr) { const double d[] = {1.0}; cairo_set_dash(cr, d, 1, 0); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* s = Grounds(CAIRO_FORMAT_RGB24);
        const std::vector<std::uint32_t> before = Pixels(s);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
        c.setUp(cr);
        EXPECT_EQ(vd::FillBoxesInMemory(cr, kBoxes), !c.fillRefused);
        if (c.fillRefused) {
            EXPECT_EQ(FirstDifference(before, Pixels(s)), "");
        }
        cairo_destroy(cr);
        cairo_surface_destroy(s);

        s = Grounds(CAIRO_FORMAT_RGB24);
        cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
        c.setUp(cr);
        EXPECT_EQ(vd::StrokePixelsInMemory(cr, TopLeft, {{4, 4}, {12, 6}}), !c.strokeRefused);
        if (c.strokeRefused) {
            EXPECT_EQ(FirstDifference(before, Pixels(s)), "");
        }
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    // A surface that keeps no pixels of its own.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr);
    cairo_t* cr = cairo_create(recording);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
    EXPECT_FALSE(vd::FillBoxesInMemory(cr, kBoxes));
    EXPECT_FALSE(vd::StrokePixelsInMemory(cr, TopLeft, {{4, 4}}));
    EXPECT_FALSE(vd::PaintRowsByCopy(cr, wxRect(0, 0, 4, 4), [](const wxRect&) {}));
    cairo_destroy(cr);
    cairo_surface_destroy(recording);
}

} // namespace
