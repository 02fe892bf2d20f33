// What a measured text depends on, and texts' extents on a window kept for it.
#include "foundation/ui/TextExtentMemo.h"

#include <gtk/gtk.h>

#include <wx/font.h>
#include <wx/window.h>

// Builds a key from what decides a text's size, and keeps measured sizes by text for as long as
// that key holds. Of checks none of this itself, so KeepFor has to run before it whenever the
// font, resolution or scale may have changed.
vdMeasuredTextKey MeasuredTextKey(const wxWindow& window, const wxFont& font)
{
    vdMeasuredTextKey key;
    if (!font.IsOk())
        return key;
    GtkWidget* widget = window.GetHandle();
    GdkScreen* screen = widget ? gtk_widget_get_screen(widget) : gdk_screen_get_default();
    key.font = font.GetNativeFontInfoDesc();
    key.resolution = screen ? gdk_screen_get_resolution(screen) : 0;
    key.scale = window.GetContentScaleFactor();
    key.realized = widget && gtk_widget_get_realized(widget);
    return key;
}

void vdTextExtentMemo::KeepFor(const wxWindow& window)
{
    vdMeasuredTextKey key = MeasuredTextKey(window, window.GetFont());
    key.realized = false;
    // A key without a font equals nothing, itself included, so such a window starts afresh at
    // every call.
    if (!(key == m_measuredIn)) {
        m_extents.clear();
        m_measuredIn = key;
    }
}

wxSize vdTextExtentMemo::Of(const wxWindow& window, const wxString& text)
{
    auto [at, added] = m_extents.try_emplace(text);
    if (added)
        at->second = window.GetTextExtent(text);
    return at->second;
}
