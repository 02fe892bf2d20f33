// vd::CExpanderPictures: the toolkit's tree expander drawn once per state and size, and copied after that.
#pragma once

#include <map>
#include <tuple>

class wxDC;
class wxRect;
class wxWindow;

typedef struct _cairo_surface cairo_surface_t;

namespace vd {

// Each draw of the native expander looked its style up afresh, and the first ones of a window loaded the theme's
// icon again: a page of folder rows paid more for its expanders than for its texts. The picture is drawn onto a
// clear surface and copied with the same compositing the toolkit's own draw uses, so the pixels are the same.
// Clear drops the pictures, for a change of the toolkit's theme or of the screen's resolution. The expander is
// drawn at the theme's own expander size (see the source).
class CExpanderPictures {
public:
    // The pictures the window thread paints with: the renderer draws them the same for every window.
    static CExpanderPictures& Instance();

    CExpanderPictures() = default;
    CExpanderPictures(const CExpanderPictures&) = delete;
    CExpanderPictures& operator=(const CExpanderPictures&) = delete;
    ~CExpanderPictures();

    // As wxRendererNative::Get().DrawTreeItemButton(window, dc, rect, flags).
    void Draw(wxWindow* window, wxDC& dc, const wxRect& rect, int flags);
    // Draws the picture of that size and state ahead of its first paint, unless it is there: the first picture
    // of a state loads the theme's icon, which costs more than the page it is painted on.
    void Prepare(wxWindow* window, int width, int height, int flags);
    void Clear();
    std::size_t Size() const { return m_pictures.size(); }

private:
    // The drawn part of the picture, placed from the rectangle's top left; null surface when nothing was drawn.
    struct Picture {
        cairo_surface_t* surface = nullptr;
        int dx = 0, dy = 0;
    };
    static Picture Make(wxWindow* window, int width, int height, int flags);
    // Sets the renderer's expander size from the current theme, once after each Clear.
    void FitSize();
    bool m_sizeFitted = false;
    std::map<std::tuple<int, int, int>, Picture> m_pictures; // by width, height and flags
};

} // namespace vd
