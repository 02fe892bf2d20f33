// Row texts laid out once and kept between paints: laying out a text costs several times drawing it, and the
// same rows come back with every repaint and every scroll back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class wxColour;
class wxDC;
class wxFont;
class wxGraphicsContext;
class wxRect;
class wxSize;
class wxString;

typedef struct _cairo cairo_t;
typedef struct _cairo_scaled_font cairo_scaled_font_t;
typedef struct _cairo_font_options cairo_font_options_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;

namespace vd {

class CTextLayoutCache {
public:
    // The most layouts kept; the least recently drawn half goes when it is reached (a few MiB at most).
    static constexpr std::size_t kMaxLayouts = 4096;
    // The text library's resolution (dots per inch) when the screen names none.
    static constexpr double kDefaultTextResolution = 96.0;

    // The cache the window thread paints with.
    static CTextLayoutCache& Instance();

    CTextLayoutCache() = default;
    CTextLayoutCache(const CTextLayoutCache&) = delete;
    CTextLayoutCache& operator=(const CTextLayoutCache&) = delete;
    ~CTextLayoutCache();

    // Draws `text` with its top left at (x, y) as the graphics context's own text drawing does; false when the
    // context is not a cairo one or the font is not a native one, for the caller to draw it the toolkit's way.
    bool Draw(wxGraphicsContext& gc, const wxFont& font, const wxColour& colour, const wxString& text, double x,
              double y);

    // The size `text` takes as the graphics context measures it (its GetTextExtent, in whole pixels), from the
    // same kept layout a draw uses; false as for Draw.
    bool Extent(wxGraphicsContext& gc, const wxFont& font, const wxString& text, int& width, int& height);

    // The pixels the text's glyphs may touch when drawn with its top left at (0, 0), and its measured width,
    // from the same kept layout: a caller whose text lies inside its cell needs no clip. False as for Draw.
    bool Bounds(wxGraphicsContext& gc, const wxFont& font, const wxString& text, wxRect& ink, int& width);

    // Draws `text` at (x, y) as Draw does when its glyphs and measured width stay inside `box`, where it needs
    // no clip; false, with nothing drawn, when they do not or as for Draw. One look-up where Bounds and Draw take
    // two.
    bool DrawInside(wxGraphicsContext& gc, const wxFont& font, const wxColour& colour, const wxString& text, int x,
                    int y, const wxRect& box);

    std::size_t Size() const { return m_entries.size(); }
    void Clear();

    class Batch;

private:
    struct Key {
        std::wstring text;
        const PangoFontDescription* font = nullptr; // one of m_fonts
        unsigned decoration = 0;                    // underline, strike-through
    };
    struct KeyView {
        std::wstring_view text;
        const PangoFontDescription* font;
        unsigned decoration;
        std::size_t fontHash; // the font's hash, worked out once for many look-ups
    };
    static std::size_t FontHash(const PangoFontDescription* font);
    // The key's bits for the font's underline and strike-through.
    static unsigned DecorationOf(const wxFont& font);
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.font, k.decoration, FontHash(k.font)}); }
        std::size_t operator()(const KeyView& k) const;
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.font, k.decoration, 0}; }
        static const KeyView& View(const KeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const { return Same(View(a), View(b)); }
        static bool Same(const KeyView& a, const KeyView& b);
    };
    // The glyphs of one run of a laid-out line in its font: x from the run's start, y from the baseline.
    struct Glyph {
        unsigned long index;
        double x, y;
    };
    struct GlyphRun {
        cairo_scaled_font_t* font = nullptr; // a reference of the run's own
        double x = 0, y = 0;                 // the run's start and baseline from the layout's top left
        std::vector<Glyph> glyphs;
    };
    struct Entry {
        PangoLayout* layout = nullptr;
        // The layout's glyphs as the text library hands them to cairo, taken at `runsAt` (0: not yet) while
        // the context stood so: walking the layout's lines and runs for every draw cost as much as the
        // glyphs' pixels. Unless `plainRuns`, the layout holds what only the library's own drawing draws
        // right (attributes, several lines, boxes for missing glyphs) and is drawn by it.
        std::vector<GlyphRun> runs;
        std::uint64_t runsAt = 0;
        bool plainRuns = false;
        std::uint64_t lastUse = 0;
        // The layout's ink box and width as Bounds tells them, measured while the context stood at
        // `measuredAt` (0: not yet): measuring walks every glyph again.
        std::uint64_t measuredAt = 0;
        int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0, width = 0;
        // The layout's size as Extent tells it, taken while the context stood at `sizedAt` (0: not yet): the
        // library works it out from the lines again on every ask, and every cell is measured before it is drawn.
        std::uint64_t sizedAt = 0;
        int pixelWidth = 0, pixelHeight = 0;
    };

    // The kept entry of the text in that font, made when missing; null when the context is not a cairo one or
    // the font not a native one.
    Entry* EntryFor(wxGraphicsContext& gc, const wxFont& font, const wxString& text);
    // The entry of the text under the key's font, made when missing; the context follows the paint already.
    Entry& EntryOf(const wxFont& font, const KeyView& key);
    // The entry's ink box and width measured for the context as it stands.
    void Measure(Entry& entry);
    // Whether the entry's glyphs and measured width, drawn at (x, y), stay inside the box.
    bool FitsInside(Entry& entry, int x, int y, const wxRect& box);
    // Draws the entry; inside a batch its runs' fonts are set as the batch keeps track of them, without a save
    // and restore of the context around each.
    void DrawLayout(cairo_t* cr, Entry& entry, const wxColour& colour, double x, double y, Batch* batch = nullptr);
    // The entry's glyph runs taken for the context as it stands.
    void TakeRuns(Entry& entry);
    static void FreeRuns(Entry& entry);
    // Keeps the layouts' context in step with the paint's surface.
    void FollowSurface(cairo_t* cr);
    void DropLeastRecentHalf();
    static void Free(Entry& entry);
    // The cache's own copy of the font, made when it has none equal: keys of one font share it, and a look-up
    // by it finds their font equal without comparing the descriptions.
    const PangoFontDescription* Kept(const PangoFontDescription* font);

    std::unordered_map<Key, Entry, Hash, Equal> m_entries;
    std::vector<PangoFontDescription*> m_fonts; // the keys' fonts, one copy of each
    PangoContext* m_context = nullptr;
    // What the context was last set up for, and room to read the current paint's into.
    cairo_font_options_t* m_seenSurfaceOptions = nullptr;
    cairo_font_options_t* m_seenPaintOptions = nullptr;
    cairo_font_options_t* m_surfaceOptions = nullptr;
    cairo_font_options_t* m_paintOptions = nullptr;
    std::array<double, 4> m_seenScale{1, 0, 0, 1}; // the linear part of the paint's transformation
    double m_seenResolution = kDefaultTextResolution; // the screen's text resolution the layouts are made for
    std::uint64_t m_uses = 0;
    // Counts the context's set-ups for new surfaces: each may change what the layouts measure.
    std::uint64_t m_contextSetUps = 1;
};

// Texts drawn one after another in one font on one paint's cairo context, inside one save of its state: each
// draw's own save and restore, and cairo finding the run's font again after every one, cost as much as the
// glyphs, and the font's key and the paint's set-up are worked out once. Texts of one run wait, grouped by font
// and colour, and each group is shown in one call at the next Flush: cairo's cost is mostly by the call, not by
// the glyph. A text that would overlap a waiting one in another group, or lie left of its own group's, shows
// the waiting ones first, so the pixels are those the cache's own calls draw one by one. Anything else drawn
// on the context must come after a Flush; nothing else may change its font options while the batch lasts.
class CTextLayoutCache::Batch {
public:
    Batch(CTextLayoutCache& cache, wxGraphicsContext& gc, const wxFont& font);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // False when the context is not a cairo one or the font not a native one: nothing can be drawn through it.
    bool Ok() const { return m_cr != nullptr; }
    // As the cache's Draw, DrawInside and Extent in the batch's font.
    void Draw(const wxColour& colour, const wxString& text, double x, double y);
    bool DrawInside(const wxColour& colour, const wxString& text, int x, int y, const wxRect& box);
    void Extent(const wxString& text, int& width, int& height);
    // A clip of the rectangle until the matching EndClip.
    void Clip(const wxRect& r);
    void EndClip();
    // Shows the waiting texts.
    void Flush();

private:
    friend class CTextLayoutCache;
    // The glyphs of one font and colour waiting, in the order drawn, left to right without overlapping: cairo
    // composites such glyphs one by one, as separate calls do.
    struct Group {
        cairo_scaled_font_t* font = nullptr;
        std::uint32_t colour = 0; // RGBA
        double red = 0, green = 0, blue = 0, alpha = 0;
        std::vector<Glyph> glyphs;
        int left = 0, top = 0, right = 0, bottom = 0; // the union of its texts' ink, right and bottom excluded
    };
    Entry& EntryOf(const wxString& text);
    // Keeps a measured text of one glyph run at (x, y) in device units to be shown at the next flush.
    void Keep(Entry& entry, const wxColour& colour, double x, double y);
    // The run's font made the context's when it is not already.
    void UseFont(cairo_scaled_font_t* font);

    CTextLayoutCache& m_cache;
    cairo_t* m_cr = nullptr;
    const wxFont m_font;
    KeyView m_key{};
    cairo_scaled_font_t* m_current = nullptr; // the font last set on the context, null when not known
    std::vector<cairo_scaled_font_t*> m_clipped; // the fonts current when each open clip began
    std::vector<Group> m_groups; // the first m_waiting of them hold glyphs; the others are kept for reuse
    std::size_t m_waiting = 0;
};

// Draws one line of text with its top left at (x, y) in the context's text colour, as dc.DrawText does in that
// font: from the kept layout where the context is the toolkit's cairo one, else the toolkit's way. A text the
// context lays out afresh is laid out twice a draw, once more to measure it.
void DrawKeptText(wxDC& dc, const wxFont& font, const wxString& text, int x, int y);

// The text's size as dc.GetTextExtent tells it in that font, from the kept layout a draw of it uses where the
// context is the toolkit's cairo one: a text measured and then drawn is laid out once, not twice.
wxSize KeptTextExtent(wxDC& dc, const wxFont& font, const wxString& text);

} // namespace vd
