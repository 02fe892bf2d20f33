// Row texts laid out once and kept between paints, drawn with the toolkit's text library on the paint's cairo
// context exactly as the graphics context would draw them.
#include "foundation/ui/TextLayoutCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <gdk/gdk.h>
#include <pango/pangocairo.h>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/string.h>

namespace vd {

// Lays each text out once per font and decoration, then draws or measures from the kept Pango
// layout. Draw, DrawInside, Extent and Bounds all go through EntryFor, which first brings the
// shared Pango context in step with the paint and only then looks the text up, because a new
// layout is made from that context. What is derived from a layout (glyph runs, ink box, pixel
// size) is stamped with m_contextSetUps and worked out again once that counter has moved on. The
// two free functions at the end wrap this for device contexts and fall back on the toolkit's own
// calls.
CTextLayoutCache& CTextLayoutCache::Instance()
{
    // Never destroyed: the toolkit's objects may be gone by the time static objects are.
    static CTextLayoutCache* cache = new CTextLayoutCache;
    return *cache;
}

CTextLayoutCache::~CTextLayoutCache()
{
    Clear();
    // FollowSurface makes the context and the four option objects together, so a null context
    // means there are no options to destroy either.
    if (!m_context)
        return;
    g_object_unref(m_context);
    for (cairo_font_options_t* options : {m_surfaceOptions, m_paintOptions, m_seenSurfaceOptions, m_seenPaintOptions})
        cairo_font_options_destroy(options);
}

std::size_t CTextLayoutCache::FontHash(const PangoFontDescription* font)
{
    // The multiplication spreads the library's 32-bit hash into the upper bits and wraps on
    // overflow, so that xoring it with the text's hash mixes more than the low half.
    return static_cast<std::size_t>(pango_font_description_hash(font)) * 0x9e3779b97f4a7c15ULL;
}

std::size_t CTextLayoutCache::Hash::operator()(const KeyView& k) const
{
    // Stored keys hash through here as well, by way of a view, which is what lets a look-up with
    // borrowed text find an owned key without copying the text.
    return std::hash<std::wstring_view>()(k.text) ^ k.fontHash ^ k.decoration;
}

bool CTextLayoutCache::Equal::Same(const KeyView& a, const KeyView& b)
{
    // The pointer test settles the usual case of a shared font copy; descriptions are compared
    // only when the pointers differ. fontHash takes no part, since a view made from a stored key
    // carries 0 there.
    return a.decoration == b.decoration && a.text == b.text &&
           (a.font == b.font || pango_font_description_equal(a.font, b.font));
}

void CTextLayoutCache::FreeRuns(Entry& entry)
{
    // Each run owns one reference to its scaled font, taken in TakeRuns.
    for (GlyphRun& run : entry.runs)
        cairo_scaled_font_destroy(run.font);
    entry.runs.clear();
    entry.plainRuns = false;
    // 0 never equals m_contextSetUps, which starts at 1, so the next TakeRuns collects the runs
    // again.
    entry.runsAt = 0;
}

// Entry has no destructor that releases these, so this must run before an entry is erased from the
// map or the layout and font references leak.
void CTextLayoutCache::Free(Entry& entry)
{
    FreeRuns(entry);
    if (entry.layout)
        g_object_unref(entry.layout);
    entry.layout = nullptr;
}

void CTextLayoutCache::Clear()
{
    // Entries go before the fonts because their keys point into m_fonts. The Pango context stays,
    // so the cache can be filled again straight away.
    for (auto& [key, entry] : m_entries)
        Free(entry);
    m_entries.clear();
    for (PangoFontDescription* font : m_fonts)
        pango_font_description_free(font);
    m_fonts.clear();
}

const PangoFontDescription* CTextLayoutCache::Kept(const PangoFontDescription* font)
{
    for (const PangoFontDescription* kept : m_fonts)
        if (kept == font || pango_font_description_equal(kept, font))
            return kept;
    // The vector holds pointers, so its growth leaves the copies where they are, and a returned
    // font stays valid until Clear. Dropping old layouts does not free fonts.
    m_fonts.push_back(pango_font_description_copy(font));
    return m_fonts.back();
}

// Needs at least one entry, as the middle element is read unconditionally.
void CTextLayoutCache::DropLeastRecentHalf()
{
    std::vector<std::uint64_t> uses;
    uses.reserve(m_entries.size());
    for (const auto& [key, entry] : m_entries)
        uses.push_back(entry.lastUse);
    // With uses 1 to 4096 the middle is index 2048, holding 2049: entries 1 to 2048 go and 2048
    // remain. nth_element finds that value without sorting the rest.
    auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::nth_element(uses.begin(), middle, uses.end());
    const std::uint64_t keepFrom = *middle;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.lastUse < keepFrom) {
            Free(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// The text resolution the toolkit lays text out at: the desktop's text scaling sets it on the screen, and the
// graphics context's text follows it. Without one the text library's own default stands.
double ScreenTextResolution()
{
    GdkScreen* screen = gdk_screen_get_default();
    // GDK answers -1 when no resolution is set, so a missing screen and an unset resolution both
    // end at the default of 96.
    const double resolution = screen ? gdk_screen_get_resolution(screen) : -1;
    return resolution > 0 ? resolution : CTextLayoutCache::kDefaultTextResolution;
}

} // namespace

void CTextLayoutCache::FollowSurface(cairo_t* cr)
{
    if (!m_context) {
        // Creating the context from cr already sets it up for this surface and scale, so only the
        // resolution is added. The counter is not raised, since no layout exists yet that could be
        // stale.
        m_context = pango_cairo_create_context(cr);
        m_seenResolution = ScreenTextResolution();
        pango_cairo_context_set_resolution(m_context, m_seenResolution);
        m_surfaceOptions = cairo_font_options_create();
        m_paintOptions = cairo_font_options_create();
        m_seenSurfaceOptions = cairo_font_options_create();
        m_seenPaintOptions = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(cr), m_seenSurfaceOptions);
        cairo_get_font_options(cr, m_seenPaintOptions);
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        m_seenScale = {matrix.xx, matrix.yx, matrix.xy, matrix.yy};
        return;
    }
    // Telling the text library about a paint marks every kept layout stale even when nothing changed, so it is
    // told only when the font options or the scale (not the origin) differ from the last paint's.
    cairo_surface_get_font_options(cairo_get_target(cr), m_surfaceOptions);
    cairo_get_font_options(cr, m_paintOptions);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const std::array<double, 4> scale{matrix.xx, matrix.yx, matrix.xy, matrix.yy};
    const double resolution = ScreenTextResolution();
    if (scale == m_seenScale && resolution == m_seenResolution &&
        cairo_font_options_equal(m_surfaceOptions, m_seenSurfaceOptions) &&
        cairo_font_options_equal(m_paintOptions, m_seenPaintOptions))
        return;
    // From here on something has changed, and the context is brought up to date before any layout
    // is measured or drawn.
    pango_cairo_update_context(cr, m_context);
    if (resolution != m_seenResolution) {
        pango_cairo_context_set_resolution(m_context, resolution);
        m_seenResolution = resolution;
    }
    // Makes every stamp out of date at once: an entry measured at 1 is measured again on its next
    // use when the counter stands at 2.
    ++m_contextSetUps;
    // Swapping pointers records the current options as seen and leaves the old objects as room for
    // the next read, with no allocation per paint.
    std::swap(m_surfaceOptions, m_seenSurfaceOptions);
    std::swap(m_paintOptions, m_seenPaintOptions);
    m_seenScale = scale;
}

unsigned CTextLayoutCache::DecorationOf(const wxFont& font)
{
    // A Pango font description holds neither property, so without these bits an underlined text
    // would share the plain one's layout. Both together give 3.
    return (font.GetUnderlined() ? 1u : 0u) | (font.GetStrikethrough() ? 2u : 0u);
}

CTextLayoutCache::Entry* CTextLayoutCache::EntryFor(wxGraphicsContext& gc, const wxFont& font, const wxString& text)
{
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (!cr || !info || !info->description)
        return nullptr;
    FollowSurface(cr);
    // The view borrows the text's characters and the font's description, so it is good only while
    // both live; EntryOf copies what it keeps.
    return &EntryOf(font, KeyView{std::wstring_view(text.wc_str(), text.length()), info->description,
                                  DecorationOf(font), FontHash(info->description)});
}

CTextLayoutCache::Entry& CTextLayoutCache::EntryOf(const wxFont& font, const KeyView& view)
{
    auto it = m_entries.find(view);
    if (it == m_entries.end()) {
        // Room is made before the insertion, so the new entry cannot be among those dropped.
        // Pointers to dropped entries dangle afterwards, so an Entry must not be held across a
        // later look-up.
        if (m_entries.size() >= kMaxLayouts)
            DropLeastRecentHalf();
        PangoLayout* layout = pango_layout_new(m_context);
        pango_layout_set_font_description(layout, view.font);
        const wxString text(view.text.data(), view.text.size());
        const wxScopedCharBuffer utf8 = text.utf8_str();
        // The length is in UTF-8 bytes, not characters.
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
        // Underline and strike-through become layout attributes, which is why TakeRuns later
        // leaves such an entry to the library's renderer.
        font.GTKSetPangoAttrs(layout);
        Key key{std::wstring(view.text), Kept(view.font), view.decoration};
        Entry entry;
        entry.layout = layout;
        it = m_entries.emplace(std::move(key), std::move(entry)).first;
    }
    // Hits and new entries are stamped alike, so measuring a text keeps it as recent as drawing it
    // does.
    it->second.lastUse = ++m_uses;
    return it->second;
}

bool CTextLayoutCache::Draw(wxGraphicsContext& gc, const wxFont& font, const wxColour& colour, const wxString& text,
                            double x, double y)
{
    // Checked before the empty text, so an unusable context, font or colour gives false whatever
    // the text is, while an empty text otherwise counts as drawn.
    if (!colour.IsOk() || !gc.GetNativeContext() || !font.IsOk() || !font.GetNativeFontInfo() ||
        !font.GetNativeFontInfo()->description)
        return false;
    if (text.empty())
        return true;
    Entry* entry = EntryFor(gc, font, text);
    if (!entry || !entry->layout)
        return false;
    DrawLayout(static_cast<cairo_t*>(gc.GetNativeContext()), *entry, colour, x, y);
    return true;
}

void CTextLayoutCache::TakeRuns(Entry& entry)
{
    if (entry.runsAt == m_contextSetUps)
        return;
    FreeRuns(entry);
    // Stamped before the layout is judged, so one that is not plain is not examined again on every
    // draw. It must follow FreeRuns, which resets the stamp.
    entry.runsAt = m_contextSetUps;
    PangoLayout* layout = entry.layout;
    if (pango_layout_get_line_count(layout) != 1 || pango_layout_get_attributes(layout))
        return;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    PangoRectangle line{};
    pango_layout_iter_get_line_extents(iter, nullptr, &line);
    const int baseline = pango_layout_iter_get_baseline(iter);
    pango_layout_iter_free(iter);
    // Where the library's renderer puts each glyph of a line without attributes: runs one after the other
    // from the line's logical left, each glyph by the widths before it and its own offsets.
    bool plain = true;
    int runX = line.x;
    for (GSList* l = pango_layout_get_line_readonly(layout, 0)->runs; plain && l; l = l->next) {
        const auto* item = static_cast<const PangoGlyphItem*>(l->data);
        const PangoAnalysis& a = item->item->analysis;
        if (a.extra_attrs || (a.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE) || item->y_offset ||
            item->start_x_offset || item->end_x_offset || !PANGO_IS_CAIRO_FONT(a.font)) {
            plain = false;
            break;
        }
        cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(a.font));
        if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) {
            plain = false;
            break;
        }
        GlyphRun run;
        // The font belongs to Pango, so the run takes its own reference to keep it alive.
        run.font = cairo_scaled_font_reference(font);
        run.x = static_cast<double>(runX) / PANGO_SCALE;
        run.y = static_cast<double>(baseline) / PANGO_SCALE;
        int glyphX = 0;
        for (int i = 0; i < item->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& g = item->glyphs->glyphs[i];
            if (g.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                plain = false;
                break;
            }
            // An empty glyph is left out but its width still counts. Positions add up in whole
            // Pango units and are divided only here: after widths of 7168 and 8192 the next glyph
            // sits at 15360 / 1024 = 15.
            if (g.glyph != PANGO_GLYPH_EMPTY)
                run.glyphs.push_back(Glyph{g.glyph, static_cast<double>(glyphX + g.geometry.x_offset) / PANGO_SCALE,
                                           static_cast<double>(g.geometry.y_offset) / PANGO_SCALE});
            glyphX += g.geometry.width;
        }
        runX += pango_glyph_string_get_width(item->glyphs);
        // Pushed even when an unknown glyph ended the loop above, so that FreeRuns below finds the
        // run and releases its font.
        entry.runs.push_back(std::move(run));
    }
    if (!plain) {
        FreeRuns(entry);
        entry.runsAt = m_contextSetUps;
        return;
    }
    entry.plainRuns = true;
}

void CTextLayoutCache::DrawLayout(cairo_t* cr, Entry& entry, const wxColour& colour, double x, double y, Batch* batch)
{
    TakeRuns(entry);
    // A target that takes text beside its glyphs (documents) is handed both by the library; the others, the
    // window's surfaces and images, are handed the glyphs alone, as here.
    const bool glyphsAlone = entry.plainRuns && !cairo_surface_has_show_text_glyphs(cairo_get_target(cr));
    // Only a text of exactly one run can wait in the batch. Others are drawn at once, after a
    // flush, so that texts still appear in the order they were asked for.
    if (batch && glyphsAlone && entry.runs.size() == 1) {
        batch->Keep(entry, colour, x, y);
        return;
    }
    if (batch)
        batch->Flush();
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(cr, x, y);
    if (!glyphsAlone) {
        pango_cairo_show_layout(cr, entry.layout);
        return;
    }
    // As the renderer draws each run: from the current point, in the run's font, the context's state kept.
    double baseX = 0, baseY = 0;
    // Read back rather than taken from x and y, because cairo holds the point in fixed point and
    // may return it slightly rounded.
    cairo_get_current_point(cr, &baseX, &baseY);
    // Room kept between draws, all on the window thread.
    static std::vector<cairo_glyph_t> glyphs;
    for (const GlyphRun& run : entry.runs) {
        const double runX = baseX + run.x, runY = baseY + run.y;
        glyphs.resize(run.glyphs.size());
        for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
            const Glyph& g = run.glyphs[i];
            glyphs[i].index = g.index;
            glyphs[i].x = runX + g.x;
            glyphs[i].y = g.y == 0 ? runY : runY + g.y;
        }
        if (batch) {
            batch->UseFont(run.font);
            cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
            continue;
        }
        // Setting a scaled font also replaces the context's font options. Without the restore,
        // FollowSurface could take them for a change at the next text and make every kept layout
        // stale.
        cairo_save(cr);
        cairo_set_scaled_font(cr, run.font);
        cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
        cairo_restore(cr);
    }
    cairo_move_to(cr, baseX, baseY);
}

bool CTextLayoutCache::DrawInside(wxGraphicsContext& gc, const wxFont& font, const wxColour& colour,
                                  const wxString& text, int x, int y, const wxRect& box)
{
    // Unlike Draw, an empty text gives false here.
    if (!colour.IsOk() || text.empty())
        return false;
    Entry* entry = EntryFor(gc, font, text);
    if (!entry || !entry->layout)
        return false;
    if (!FitsInside(*entry, x, y, box))
        return false;
    DrawLayout(static_cast<cairo_t*>(gc.GetNativeContext()), *entry, colour, x, y);
    return true;
}

bool CTextLayoutCache::Extent(wxGraphicsContext& gc, const wxFont& font, const wxString& text, int& width,
                              int& height)
{
    Entry* entry = EntryFor(gc, font, text);
    if (!entry || !entry->layout)
        return false;
    if (entry->sizedAt != m_contextSetUps) {
        pango_layout_get_pixel_size(entry->layout, &entry->pixelWidth, &entry->pixelHeight);
        entry->sizedAt = m_contextSetUps;
    }
    width = entry->pixelWidth;
    height = entry->pixelHeight;
    return true;
}

bool CTextLayoutCache::FitsInside(Entry& entry, int x, int y, const wxRect& box)
{
    Measure(entry);
    // GetRight is the last column inside: a box at 10 of width 50 gives 59, so a text at 12 may be
    // 48 wide, ending at 60, but not 49. The ink is tested separately because glyphs can reach
    // beyond the measured width.
    return x + entry.width <= box.GetRight() + 1 &&
           box.Contains(wxRect(entry.inkX + x, entry.inkY + y, entry.inkWidth, entry.inkHeight));
}

void CTextLayoutCache::Measure(Entry& entry)
{
    if (entry.measuredAt == m_contextSetUps)
        return;
    PangoRectangle glyphs{}, logical{};
    pango_layout_get_extents(entry.layout, &glyphs, &logical);
    // Rounded outwards, so a pixel a glyph only touches is inside.
    pango_extents_to_pixels(&glyphs, nullptr);
    pango_extents_to_pixels(&logical, nullptr);
    entry.inkX = glyphs.x;
    entry.inkY = glyphs.y;
    entry.inkWidth = glyphs.width;
    entry.inkHeight = glyphs.height;
    entry.width = logical.width;
    entry.measuredAt = m_contextSetUps;
}

bool CTextLayoutCache::Bounds(wxGraphicsContext& gc, const wxFont& font, const wxString& text, wxRect& ink, int& width)
{
    Entry* entry = EntryFor(gc, font, text);
    if (!entry || !entry->layout)
        return false;
    Measure(*entry);
    ink = wxRect(entry->inkX, entry->inkY, entry->inkWidth, entry->inkHeight);
    width = entry->width;
    return true;
}

void DrawKeptText(wxDC& dc, const wxFont& font, const wxString& text, int x, int y)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    // The fallback draws in the font set on dc, not in `font`, so callers need to have selected
    // the same one there.
    if (!gc || !CTextLayoutCache::Instance().Draw(*gc, font, dc.GetTextForeground(), text, x, y))
        dc.DrawText(text, x, y);
}

wxSize KeptTextExtent(wxDC& dc, const wxFont& font, const wxString& text)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    int w = 0, h = 0;
    // An empty text is left to dc, and there too the answer comes from the font dc has selected.
    if (!text.empty() && gc && CTextLayoutCache::Instance().Extent(*gc, font, text, w, h))
        return wxSize(w, h);
    wxCoord cw = 0, ch = 0;
    dc.GetTextExtent(text, &cw, &ch);
    return wxSize(cw, ch);
}

} // namespace vd
