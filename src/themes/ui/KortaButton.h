// Themed push buttons: the text button and the bitmap button painted with the theme's button gradient,
// border and text colours, and the shared painting routines.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/button.h>

#include "foundation/ui/DefaultLookCache.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ThemedPaintHook.h"

namespace kortaThemes {

// How a button is drawn; the values are tested as bits.
enum ButtonRenderState { normal = 0, clicked = 1, disabled = 2, focused = 4 };

class kortaButton : public vdDefaultLookCache<wxButton>, public ThemableControl {
public:
    enum { DRAW_BACKGROUND = 1, DRAW_BORDER = 2 };

    kortaButton();
    kortaButton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    kortaButton(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "button");

    // The painting reads the colour set itself: a repaint shows a new theme.
    void ApplyTheme() override { Refresh(false, nullptr); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    ButtonRenderState GetRenderState() const;
    bool ThemeIsPressed() const { return pressed_.IsPressed(); }
    virtual void ThemedPaint(wxDC& dc) { CommonPaint(dc); }

    static wxRect GetButtonPaintRect(wxAnyButton* button);
    static void DrawBackground(const Color& bgColor, const ThemePropertyButton& theme, wxDC& dc, const wxRect& rect,
                               ButtonRenderState state, int draw);
    static void DrawText(const Color& bgColor, const ThemePropertyButton& theme, wxDC& dc, wxString label,
                         const wxRect& rect, ButtonRenderState state);

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyButton theme_;

private:
    void EnableThemes();
    void CommonPaint(wxDC& dc);
    PressedFlag pressed_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaButton);
    wxDECLARE_EVENT_TABLE();
};

class kortaBitmapButton : public vdDefaultLookCache<wxBitmapButton>, public ThemableControl {
public:
    kortaBitmapButton();
    kortaBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    kortaBitmapButton(wxWindow* parent, wxWindowID id, const wxPoint& offsetFromCenter, const wxBitmap& bitmap,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    kortaBitmapButton(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& offsetFromCenter,
                      const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0);

    // From now on every theme change recolours the bitmap in the button text colour.
    void SetBmpThemable();
    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    ButtonRenderState GetRenderState() const;
    bool ThemeIsPressed() const { return pressed_.IsPressed(); }
    virtual void ThemedPaint(wxDC& dc) { CommonPaint(dc); }
    const wxPoint& GetOffsetFromCenter() const { return offsetFromCenter_; }

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyButton theme_;

private:
    void EnableThemes();
    void CommonPaint(wxDC& dc);
    wxPoint offsetFromCenter_;
    wxBitmap originalBmp_;
    bool bitmapThemable_ = false;
    PressedFlag pressed_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaBitmapButton);
    wxDECLARE_EVENT_TABLE();
};

// The bitmap recoloured: every pixel that is not fully transparent takes the colour, alpha kept; a bitmap
// without alpha keeps its pixels. Always a new bitmap of the source's logical size and scale.
wxBitmap RecolourBitmap(const wxBitmap& source, const Color& colour);

} // namespace kortaThemes
