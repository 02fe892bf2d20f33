// Whole-pixel boxes and one-pixel stroke pieces written straight into a cairo image surface's memory.
#include "foundation/ui/SurfacePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include <cairo.h>

namespace vd {

namespace {

// The surface's pixels, and the whole-pixel rectangles of its clip, in device pixels.
struct stTarget {
    cairo_surface_t* surface = nullptr;
    cairo_format_t format = CAIRO_FORMAT_INVALID;
    unsigned char* data = nullptr;
    int stride = 0;
    std::vector<wxRect> clip;

    std::uint32_t& At(int x, int y) const
    {
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    }
};

bool Whole(double v) { return std::floor(v) == v && std::abs(v) < 1e7; }

// False when the context's pixels cannot be written as its own painting writes them.
bool TargetOf(cairo_t* cr, stTarget& t)
{
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || m.x0 != 0 || m.y0 != 0)
        return false;
    t.surface = cairo_get_target(cr);
    if (!t.surface || cairo_surface_get_type(t.surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    double dx = 0, dy = 0, sx = 0, sy = 0;
    cairo_surface_get_device_offset(t.surface, &dx, &dy);
    cairo_surface_get_device_scale(t.surface, &sx, &sy);
    t.format = cairo_image_surface_get_format(t.surface);
    if (dx != 0 || dy != 0 || sx != 1 || sy != 1 || (t.format != CAIRO_FORMAT_RGB24 && t.format != CAIRO_FORMAT_ARGB32))
        return false;
    const wxRect all(0, 0, cairo_image_surface_get_width(t.surface), cairo_image_surface_get_height(t.surface));
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    bool ok = true;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; ok && i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            ok = Whole(r.x) && Whole(r.y) && Whole(r.width) && Whole(r.height);
            const wxRect box = wxRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                      static_cast<int>(r.height))
                                   .Intersect(all);
            if (ok && !box.IsEmpty())
                t.clip.push_back(box);
        }
    } else if (list->status == CAIRO_STATUS_CLIP_NOT_REPRESENTABLE) {
        // No clip at all is told the same way as one of curves, and a curved one may reach past every edge yet
        // leave corners out. A clip's extents stay within cairo's fixed-point range, so a point far beyond it
        // is inside only when there is no clip.
        ok = cairo_in_clip(cr, -1e9, -1e9);
        t.clip.push_back(all);
    } else {
        ok = false;
    }
    cairo_rectangle_list_destroy(list);
    if (!ok)
        return false;
    cairo_surface_flush(t.surface);
    t.data = cairo_image_surface_get_data(t.surface);
    t.stride = cairo_image_surface_get_stride(t.surface);
    return t.data != nullptr;
}

bool SolidSource(cairo_t* cr, double& r, double& g, double& b, double& a)
{
    cairo_pattern_t* source = cairo_get_source(cr);
    return source && cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SOLID &&
           cairo_pattern_get_rgba(source, &r, &g, &b, &a) == CAIRO_STATUS_SUCCESS;
}

// A scratch surface of 3 x 3 pixels of the format, the middle one `under`; `draw` paints on it, and `out` is
// what cairo made of the middle pixel. False when cairo could not make the surface or paint on it.
template <class Draw>
bool PaintedOnScratch(cairo_format_t format, std::uint32_t under, Draw draw, std::uint32_t& out)
{
    cairo_surface_t* s = cairo_image_surface_create(format, 3, 3);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || !data) {
        cairo_surface_destroy(s);
        return false;
    }
    for (int y = 0; y < 3; ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(data + y * stride), 3, under);
    cairo_surface_mark_dirty(s);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    const bool painted = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(s);
    out = reinterpret_cast<std::uint32_t*>(data + stride)[1];
    cairo_surface_destroy(s);
    return painted;
}

constexpr std::size_t kFewPixels = 8;

// Each row of the part copied from a row of the pixel kept for it (the library's copies move many pixels an
// instruction, a loop one); a line's few pixels a row are stored one by one.
void FillPart(const stTarget& t, const wxRect& part, std::uint32_t pixel)
{
    const std::size_t n = static_cast<std::size_t>(part.width);
    if (n <= kFewPixels) {
        for (int y = part.y; y <= part.GetBottom(); ++y)
            std::fill_n(&t.At(part.x, y), n, pixel);
        return;
    }
    static std::vector<std::uint32_t> row;
    if (row.size() < n || row.front() != pixel)
        row.assign(std::max(n, row.size()), pixel);
    for (int y = part.y; y <= part.GetBottom(); ++y)
        std::memcpy(&t.At(part.x, y), row.data(), n * sizeof(pixel));
}

void MarkWritten(const stTarget& t, const wxRect& box)
{
    if (!box.IsEmpty())
        cairo_surface_mark_dirty_rectangle(t.surface, box.x, box.y, box.width, box.height);
}

// Few colours and grounds come up in a program's life; a full map of results starts again.
constexpr std::size_t kMaxKeptResults = 1024;

} // namespace

bool FillBoxesInMemory(cairo_t* cr, const std::vector<wxRect>& boxes)
{
    double r = 0, g = 0, b = 0, a = 0;
    if (!cr || !SolidSource(cr, r, g, b, a) || a < 1.0)
        return false;
    const cairo_operator_t op = cairo_get_operator(cr);
    if (op != CAIRO_OPERATOR_OVER && op != CAIRO_OPERATOR_SOURCE)
        return false;
    stTarget t;
    if (!TargetOf(cr, t))
        return false;
    using Key = std::tuple<int, double, double, double>;
    static std::map<Key, std::uint32_t> pixels;
    const Key key{t.format, r, g, b};
    auto it = pixels.find(key);
    if (it == pixels.end()) {
        if (pixels.size() >= kMaxKeptResults)
            pixels.clear();
        std::uint32_t pixel = 0;
        const auto fill = [&](cairo_t* s) {
            cairo_set_source_rgba(s, r, g, b, 1.0);
            cairo_rectangle(s, 1, 1, 1, 1);
            cairo_fill(s);
        };
        if (!PaintedOnScratch(t.format, 0, fill, pixel))
            return false;
        it = pixels.emplace(key, pixel).first;
    }
    const std::uint32_t pixel = it->second;
    wxRect written;
    for (const wxRect& box : boxes) {
        if (box.width <= 0 || box.height <= 0)
            continue;
        for (const wxRect& clip : t.clip) {
            const wxRect part = box.Intersect(clip);
            if (part.IsEmpty())
                continue;
            FillPart(t, part, pixel);
            written = written.IsEmpty() ? part : written.Union(part);
        }
    }
    MarkWritten(t, written);
    return true;
}

bool StrokePixelsInMemory(cairo_t* cr, PixelPath path, const std::vector<wxPoint>& at)
{
    double r = 0, g = 0, b = 0, a = 0;
    if (!cr || !path || !SolidSource(cr, r, g, b, a) || cairo_get_dash_count(cr) != 0 ||
        cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
        return false;
    stTarget t;
    if (!TargetOf(cr, t))
        return false;
    const double width = cairo_get_line_width(cr), miter = cairo_get_miter_limit(cr),
                 tolerance = cairo_get_tolerance(cr);
    const cairo_line_cap_t cap = cairo_get_line_cap(cr);
    const cairo_line_join_t join = cairo_get_line_join(cr);
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    // The results of this kind of piece in these settings, by the pixel beneath.
    using Key = std::tuple<PixelPath, int, double, double, double, double, double, double, double, int, int, int>;
    static std::map<Key, std::map<std::uint32_t, std::uint32_t>> results;
    if (results.size() >= kMaxKeptResults)
        results.clear();
    std::map<std::uint32_t, std::uint32_t>& byGround =
        results[Key{path, t.format, r, g, b, a, width, miter, tolerance, cap, join, antialias}];
    if (byGround.size() >= kMaxKeptResults)
        byGround.clear();
    const auto piece = [&](cairo_t* s) {
        cairo_set_source_rgba(s, r, g, b, a);
        cairo_set_line_width(s, width);
        cairo_set_miter_limit(s, miter);
        cairo_set_tolerance(s, tolerance);
        cairo_set_line_cap(s, cap);
        cairo_set_line_join(s, join);
        cairo_set_antialias(s, antialias);
        path(s, 1, 1);
        cairo_stroke(s);
    };
    // Every result is worked out before the first pixel is written: one cairo could not paint leaves the
    // surface as it was.
    std::vector<std::pair<std::uint32_t*, std::uint32_t>> writes;
    writes.reserve(at.size());
    wxRect written;
    for (const wxPoint& p : at) {
        const auto inClip = [&p](const wxRect& c) { return c.Contains(p); };
        if (std::none_of(t.clip.begin(), t.clip.end(), inClip))
            continue;
        std::uint32_t& pixel = t.At(p.x, p.y);
        auto it = byGround.find(pixel);
        if (it == byGround.end()) {
            std::uint32_t made = 0;
            if (!PaintedOnScratch(t.format, pixel, piece, made))
                return false;
            it = byGround.emplace(pixel, made).first;
        }
        writes.emplace_back(&pixel, it->second);
        const wxRect one(p, wxSize(1, 1));
        written = written.IsEmpty() ? one : written.Union(one);
    }
    for (const auto& [pixel, made] : writes)
        *pixel = made;
    MarkWritten(t, written);
    return true;
}

bool PaintRowsByCopy(cairo_t* cr, const wxRect& box, const std::function<void(const wxRect& row)>& paintRow)
{
    stTarget t;
    if (box.IsEmpty() || !TargetOf(cr, t))
        return false;
    for (const wxRect& clip : t.clip) {
        const wxRect part = box.Intersect(clip);
        if (part.IsEmpty())
            continue;
        paintRow(wxRect(part.x, part.y, part.width, 1));
        cairo_surface_flush(t.surface);
        const std::uint32_t* first = &t.At(part.x, part.y);
        for (int y = part.y + 1; y <= part.GetBottom(); ++y)
            std::memcpy(&t.At(part.x, y), first, static_cast<std::size_t>(part.width) * sizeof(*first));
        MarkWritten(t, part);
    }
    return true;
}

} // namespace vd
