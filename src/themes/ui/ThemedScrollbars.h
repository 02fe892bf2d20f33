// Themed painting of a window's native scroll bars: trough, thumb and hovered-thumb colours and the
// hover flag of each bar, hooked into the scroll-bar widgets' draw and crossing signals.
#pragma once

#include "themes/Color.h"
#include "themes/ControlColourSets.h"

class wxWindow;

namespace kortaThemes {

// Keeps the window's scroll bars beside its content, always drawn: the toolkit's overlaid bars show only under
// the pointer, so a view cut at its edge would give no sign that there is more. Nothing for a window without bars.
void KeepScrollbarsBesideContent(wxWindow* window);

class ThemedScrollbars {
public:
    ThemedScrollbars() = default;
    ~ThemedScrollbars();
    ThemedScrollbars(const ThemedScrollbars&) = delete;
    ThemedScrollbars& operator=(const ThemedScrollbars&) = delete;

    // Hooks the scroll bars the window has now (horizontal first); does nothing without a native window.
    void Enable(wxWindow* window);
    // Hooks a scroll-bar control instead: a wxScrollBar is a native bar of its own, not a window with bars.
    void EnableBar(wxWindow* bar, bool vertical);
    bool IsEnabled() const { return window_ != nullptr || bar_ != nullptr; }
    // The trough in the given colour, the thumbs in the scroll-bar set's knob colours.
    void SetColours(const Color& troughColour, const ThemePropertyScrollBar& bar)
    {
        trough = troughColour;
        thumb = bar.color.knob.normal;
        thumbHovered = bar.color.knob.highlighted;
    }

    Color trough{0, 0, 0};
    Color thumb{0, 0, 0};
    Color thumbHovered{0, 0, 0};
    bool hoverHorizontal = false;
    bool hoverVertical = false;

private:
    wxWindow* window_ = nullptr;
    void* hooked_[2] = {nullptr, nullptr};
    // The bar control's widget; cleared by the toolkit when the widget goes first.
    void* bar_ = nullptr;
};

} // namespace kortaThemes
