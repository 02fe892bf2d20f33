// The themed list box and list control: colours, font and scroll bars from the theme; the list
// control paints its own column header.
#pragma once

#include <wx/listbox.h>
#include <wx/listctrl.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ThemedScrollbars.h"

namespace kortaThemes {

// Declares two toolkit lists that carry a theme index and their own colour set, so that code
// holding a ThemableControl can re-theme either through ApplyTheme. Each keeps its colours in
// theme_ and hands the scroll-bar part to scrollbars_. The list control also keeps a pointer to
// its header window, which its paint handler draws on.
class kortaListBox : public wxListBox, public ThemableControl {
public:
    kortaListBox();
    kortaListBox(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                 const wxString choices[], long style = 0, const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxListBoxNameStr);
    kortaListBox(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const wxArrayString& choices, long style = 0, const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxListBoxNameStr);

    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemedScrollbars& GetThemedScrollbars() const { return scrollbars_; }

protected:
    // Themed scroll bars and the colours, once the window exists.
    void FinishCreation();
    // Filled by the constructor for its theme index; ApplyTheme reads it but does not reload it.
    ThemePropertylListBox theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemedScrollbars scrollbars_;
    wxDECLARE_EVENT_TABLE();
};

// Can be built in one step or by the default constructor followed by Create; the header and scroll
// bars are hooked only once the window exists.
class kortaListCtrl : public wxListCtrl, public ThemableControl {
public:
    kortaListCtrl();
    kortaListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxLC_ICON);
    kortaListCtrl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxLC_ICON);

    // Returns the toolkit's result; if creation fails, the new index and colours are kept but
    // nothing is hooked or applied.
    bool Create(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_ICON);
    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemePropertyListCtrl& GetListTheme() const { return theme_; }
    wxWindow* GetHeaderWindow() const { return headerWnd_; }
    const ThemedScrollbars& GetThemedScrollbars() const { return scrollbars_; }

    // Takes any DC, so the header can also be drawn outside a paint event; columns start at x 0 of
    // that DC.
    void PaintHeader(wxDC& dc, const wxRect& rect);
    void PaintHeaderColumn(wxDC& dc, const wxRect& rect, const wxString& title);
    void OnPaintHeader(wxPaintEvent& event);

private:
    void FinishCreation();
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    // Not owned: the header is a child window that the toolkit destroys. Null until FinishCreation
    // finds it.
    wxWindow* headerWnd_ = nullptr;
    ThemePropertyListCtrl theme_;
    ThemedScrollbars scrollbars_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaListCtrl);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
