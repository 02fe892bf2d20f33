// vd::HeldRedraw: a window's redraws held for a scope, then made of what changed meanwhile only.
#pragma once

class wxWindow;

typedef struct _GdkWindow GdkWindow;

namespace vd {

// A freeze of a window (wxWindowUpdateLocker) holds its redraws too, but its thaw asks every window under it
// to be drawn again whole: a session frozen for its fill repainted its path bars, buttons and bottom bar with
// the panes that changed. This holds the toolkit's redraws of the window's top-level window the same way (no
// draw of it is made, not even one asked for at once, until the hold ends), and lets go without asking for
// more: what was changed asked for its own redraw, and only that is drawn. A window not realized yet holds
// nothing: it has nothing drawn to change.
class HeldRedraw {
public:
    explicit HeldRedraw(wxWindow& window);
    ~HeldRedraw();
    HeldRedraw(const HeldRedraw&) = delete;
    HeldRedraw& operator=(const HeldRedraw&) = delete;

    bool Holding() const { return m_held != nullptr; }

private:
    GdkWindow* m_held = nullptr;
};

} // namespace vd
