// The themed check box and radio button: a box with a cross or a circle with a dot, then the label, in
// the theme's colours; the native controls' input and events stay as they are.
#pragma once

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "foundation/ui/DefaultLookCache.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaCheckBox : public vdDefaultLookCache<wxCheckBox>, public ThemableControl {
public:
    enum DRAW_STATE { unchecked = 0, checked = 1, checked_without_border = 2 };

    kortaCheckBox();
    kortaCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0);
    kortaCheckBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxValidator& validator = wxDefaultValidator, const wxString& name = "check");

    void ApplyTheme() override { Refresh(false, nullptr); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    virtual void ThemedPaint(wxDC& dc);
    void CommonPaint(const Color& bgColor, wxDC& dc);

    static wxRect DrawCheckmark(const Color& bgColor, wxDC& dc, const wxRect& rect,
                                const ThemePropertyCheckbox& theme, DRAW_STATE drawState, bool enabled);
    static wxRect GetCheckmarkRect(wxDC& dc, const wxRect& rect);

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyCheckbox theme_;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaCheckBox);
    wxDECLARE_EVENT_TABLE();
};

class kortaRadioButton : public wxRadioButton, public ThemableControl {
public:
    kortaRadioButton();
    kortaRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);
    kortaRadioButton(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                     const wxValidator& validator = wxDefaultValidator, const wxString& name = "radioButton");

    void ApplyTheme() override { Refresh(false, nullptr); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    void CommonPaint(wxDC& dc);

    static wxRect DrawRadioButton(wxDC& dc, const wxRect& rect, const ThemePropertyRadioButton& theme, bool checked);
    static wxRect GetRadioButtonRect(wxDC& dc, const wxRect& rect);

protected:
    void OnPaint(wxPaintEvent& event);
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyRadioButton theme_;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaRadioButton);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
