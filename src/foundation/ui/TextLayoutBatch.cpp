// CTextLayoutCache::Batch: texts of one paint drawn inside one save of the context, one glyph call for each
// group of one font and colour.
#include "foundation/ui/TextLayoutCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <pango/pangocairo.h>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/string.h>

namespace vd {

// Collects the glyphs of a paint's texts into groups and hands each group to cairo in one call.
// Draw and DrawInside find the text's layout in the cache and pass it, with this batch, to the
// cache's DrawLayout; Keep puts a text's glyphs into a group, and Flush shows what waits. Clip and
// EndClip flush first, so waiting texts are shown under the clip they were drawn in. The
// destructor undoes the constructor's cairo_save, so the batch must end before the context does.
CTextLayoutCache::Batch::Batch(CTextLayoutCache& cache, wxGraphicsContext& gc, const wxFont& font)
    : m_cache(cache), m_font(font)
{
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    const wxNativeFontInfo* info = m_font.IsOk() ? m_font.GetNativeFontInfo() : nullptr;
    if (!cr || !info || !info->description)
        return;
    m_cr = cr;
    // The paint's font options read before any run's font changes them.
    m_cache.FollowSurface(cr);
    const PangoFontDescription* kept = m_cache.Kept(info->description);
    m_key = KeyView{{}, kept, DecorationOf(m_font), FontHash(kept)};
    cairo_save(m_cr);
}

CTextLayoutCache::Batch::~Batch()
{
    if (!m_cr)
        return;
    Flush();
    // Each clip still open holds a cairo_save of its own; the restore below would otherwise undo
    // the innermost of them and not the constructor's.
    while (!m_clipped.empty())
        EndClip();
    cairo_restore(m_cr);
}

// Takes the entry's first run, so there must be one. The run's font, the colour and the ink box
// decide whether the text joins a group, starts one or forces a flush.
void CTextLayoutCache::Batch::Keep(Entry& entry, const wxColour& colour, double x, double y)
{
    // Where the text's own call would put it: the current point, as cairo rounds it.
    cairo_move_to(m_cr, x, y);
    double baseX = 0, baseY = 0;
    cairo_get_current_point(m_cr, &baseX, &baseY);
    m_cache.Measure(entry);
    // Rounded outwards, so partly covered pixels count: a baseX of 10.4 with inkX 1 and inkWidth 5
    // gives 11 to 17.
    const int left = static_cast<int>(std::floor(baseX)) + entry.inkX;
    const int top = static_cast<int>(std::floor(baseY)) + entry.inkY;
    const int right = static_cast<int>(std::ceil(baseX)) + entry.inkX + entry.inkWidth;
    const int bottom = static_cast<int>(std::ceil(baseY)) + entry.inkY + entry.inkHeight;
    const GlyphRun& run = entry.runs.front();
    const std::uint32_t rgba = colour.GetRGBA();
    Group* group = nullptr;
    for (std::size_t i = 0; i < m_waiting; ++i) {
        Group& g = m_groups[i];
        if (g.font == run.font && g.colour == rgba) {
            group = &g;
        } else if (left < g.right && right > g.left && top < g.bottom && bottom > g.top) {
            // Drawn after the other group's texts it overlaps.
            Flush();
            // The flush has emptied the list, so a group found earlier in the loop is no longer
            // waiting.
            group = nullptr;
            break;
        }
    }
    // Left of (or over) its group's glyphs: cairo would take them as overlapping, and composites those otherwise.
    if (group && left < group->right) {
        // With a group reaching to 50, a text starting at 40 comes here, while one starting at 50
        // joins.
        Flush();
        group = nullptr;
    }
    if (!group) {
        // Groups past m_waiting are left from earlier flushes and are used again.
        if (m_waiting == m_groups.size())
            m_groups.emplace_back();
        group = &m_groups[m_waiting++];
        // Held until shown: a layout dropped meanwhile may take its font with it.
        group->font = cairo_scaled_font_reference(run.font);
        group->colour = rgba;
        group->red = colour.Red() / 255.0;
        group->green = colour.Green() / 255.0;
        group->blue = colour.Blue() / 255.0;
        group->alpha = colour.Alpha() / 255.0;
        group->glyphs.clear();
        group->left = left, group->top = top, group->right = right, group->bottom = bottom;
    } else {
        group->left = std::min(group->left, left), group->top = std::min(group->top, top);
        group->right = std::max(group->right, right), group->bottom = std::max(group->bottom, bottom);
    }
    const double runX = baseX + run.x, runY = baseY + run.y;
    for (const Glyph& g : run.glyphs)
        group->glyphs.push_back(Glyph{g.index, runX + g.x, g.y == 0 ? runY : runY + g.y});
}

void CTextLayoutCache::Batch::Flush()
{
    // Room kept between flushes, all on the window thread.
    static std::vector<cairo_glyph_t> glyphs;
    // No waiting text overlaps one of another group, so the order of the groups doesn't show.
    for (std::size_t i = 0; i < m_waiting; ++i) {
        const Group& g = m_groups[i];
        glyphs.resize(g.glyphs.size());
        for (std::size_t k = 0; k < g.glyphs.size(); ++k)
            glyphs[k] = cairo_glyph_t{g.glyphs[k].index, g.glyphs[k].x, g.glyphs[k].y};
        cairo_set_source_rgba(m_cr, g.red, g.green, g.blue, g.alpha);
        UseFont(g.font);
        cairo_show_glyphs(m_cr, glyphs.data(), static_cast<int>(glyphs.size()));
    }
    // The context holds the font it shows with.
    for (std::size_t i = 0; i < m_waiting; ++i)
        cairo_scaled_font_destroy(m_groups[i].font), m_groups[i].font = nullptr;
    m_waiting = 0;
}

CTextLayoutCache::Entry& CTextLayoutCache::Batch::EntryOf(const wxString& text)
{
    // The font's part of the key was worked out once by the constructor; the text alone differs
    // between calls.
    KeyView key = m_key;
    key.text = std::wstring_view(text.wc_str(), text.length());
    return m_cache.EntryOf(m_font, key);
}

void CTextLayoutCache::Batch::UseFont(cairo_scaled_font_t* font)
{
    if (font == m_current)
        return;
    cairo_set_scaled_font(m_cr, font);
    m_current = font;
}

void CTextLayoutCache::Batch::Draw(const wxColour& colour, const wxString& text, double x, double y)
{
    if (!m_cr || text.empty() || !colour.IsOk())
        return;
    m_cache.DrawLayout(m_cr, EntryOf(text), colour, x, y, this);
}

// False means nothing was drawn, whether the text doesn't fit or is empty.
bool CTextLayoutCache::Batch::DrawInside(const wxColour& colour, const wxString& text, int x, int y, const wxRect& box)
{
    if (!m_cr || !colour.IsOk() || text.empty())
        return false;
    Entry& entry = EntryOf(text);
    if (!m_cache.FitsInside(entry, x, y, box))
        return false;
    m_cache.DrawLayout(m_cr, entry, colour, x, y, this);
    return true;
}

void CTextLayoutCache::Batch::Extent(const wxString& text, int& width, int& height)
{
    width = height = 0;
    if (m_cr)
        pango_layout_get_pixel_size(EntryOf(text).layout, &width, &height);
}

void CTextLayoutCache::Batch::Clip(const wxRect& r)
{
    Flush();
    // Noted after the flush, which may have changed the font: this is the one cairo_restore will
    // bring back.
    m_clipped.push_back(m_current);
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
    cairo_clip(m_cr);
}

void CTextLayoutCache::Batch::EndClip()
{
    if (m_clipped.empty())
        return;
    Flush();
    cairo_restore(m_cr);
    // Keeps UseFont's shortcut true to the context. With font A set outside the clip and B inside,
    // a leftover B here would make UseFont(B) do nothing and the next text come out in A.
    m_current = m_clipped.back();
    m_clipped.pop_back();
}

} // namespace vd
