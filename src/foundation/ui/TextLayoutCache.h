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

private:
    struct Key {
        std::wstring text;
        const PangoFontDescription* font = nullptr; // owned copy
        unsigned decoration = 0;                    // underline, strike-through
    };
    struct KeyView {
        std::wstring_view text;
        const PangoFontDescription* font;
        unsigned decoration;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.font, k.decoration}); }
        std::size_t operator()(const KeyView& k) const;
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.font, k.decoration}; }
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
    // The entry's ink box and width measured for the context as it stands.
    void Measure(Entry& entry);
    void DrawLayout(cairo_t* cr, Entry& entry, const wxColour& colour, double x, double y);
    // The entry's glyph runs taken for the context as it stands.
    void TakeRuns(Entry& entry);
    static void FreeRuns(Entry& entry);
    // Keeps the layouts' context in step with the paint's surface.
    void FollowSurface(cairo_t* cr);
    void DropLeastRecentHalf();
    static void Free(const Key& key, Entry& entry);

    std::unordered_map<Key, Entry, Hash, Equal> m_entries;
    PangoContext* m_context = nullptr;
    // What the context was last set up for, and room to read the current paint's into.
    cairo_font_options_t* m_seenSurfaceOptions = nullptr;
    cairo_font_options_t* m_seenPaintOptions = nullptr;
    cairo_font_options_t* m_surfaceOptions = nullptr;
    cairo_font_options_t* m_paintOptions = nullptr;
    std::array<double, 4> m_seenScale{1, 0, 0, 1}; // the linear part of the paint's transformation
    std::uint64_t m_uses = 0;
    // Counts the context's set-ups for new surfaces: each may change what the layouts measure.
    std::uint64_t m_contextSetUps = 1;
};

// Draws one line of text with its top left at (x, y) in the context's text colour, as dc.DrawText does in that
// font: from the kept layout where the context is the toolkit's cairo one, else the toolkit's way. A text the
// context lays out afresh is laid out twice a draw, once more to measure it.
void DrawKeptText(wxDC& dc, const wxFont& font, const wxString& text, int x, int y);

} // namespace vd
