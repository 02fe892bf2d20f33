// The rows of the theme manager's pages: one editable theme value each (a colour, a gradient, a foreground and
// background pair or a font), made of painted swatches and text buttons. An edit writes into the value the row
// refers to and queues THEME_CHANGED on the manager window.
#pragma once

#include <wx/colourdata.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include "themes/ColorBgFg.h"
#include "themes/Font.h"
#include "themes/Gradient.h"

#include <type_traits>

wxDECLARE_EVENT(THEME_CHANGED, wxCommandEvent);

// Queues THEME_CHANGED (window id 0) on the receiver; nothing without one.
void PostThemeChanged(wxWindow* receiver);

// A panel that paints a centred text (white on dark, black on light) and, when asked, a light grey frame.
class wxPanelWithText : public wxPanel {
public:
    static constexpr unsigned width = 60;
    // Shared by every colour dialog of the run, so custom colours stay offered from one dialog to the next.
    static wxColourData colorData;

    explicit wxPanelWithText(wxWindow* parent);
    wxPanelWithText(wxWindow* parent, const wxString& text, bool hasBorder);
    ~wxPanelWithText() override = default;

    const wxString& GetText() const { return text_; }

private:
    void OnPaint(wxPaintEvent& event);

    const wxString text_;
    const bool hasBorder_ = false;
};

// A colour swatch: a click opens the colour dialog on the colour and writes the choice back. Made with the
// parent alone it is a blank placeholder that keeps the swatch columns lined up.
class wxColorPanelWithText : public wxPanelWithText {
public:
    explicit wxColorPanelWithText(wxWindow* parent);
    wxColorPanelWithText(wxWindow* parent, wxWindow* containingDialog, const wxString& text,
                         kortaThemes::Color& color);
    ~wxColorPanelWithText() override = default;

    bool IsPlaceholder() const { return containingDialog_ == nullptr; }
    // Opens the colour dialog as a click on the swatch does.
    void EditColor();

private:
    void OnLeftButtonPressed(wxMouseEvent& event);

    wxWindow* containingDialog_ = nullptr;
    kortaThemes::Color& color_;
};

// The base of every row: a label on a background that alternates white and light grey down a page.
class ManageThemeApplicationItem : public wxWindow {
public:
    static bool alternator;
    static const wxColour bg1;
    static const wxColour bg2;

    ManageThemeApplicationItem(wxWindow* parent, wxWindow* containingDialog, const wxString& title);
    ~ManageThemeApplicationItem() override = default;

    const wxString& GetTitle() const { return title_; }

private:
    wxString title_;
};

class ManageThemeApplicationColorItem : public ManageThemeApplicationItem {
public:
    ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* containingDialog, const wxString& title,
                                    kortaThemes::Color& color);
    ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* containingDialog, const wxString& title,
                                    kortaThemes::Gradient& gradient);
    ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* containingDialog, const wxString& title,
                                    kortaThemes::ColorBgFg& pair);
    ~ManageThemeApplicationColorItem() override = default;

    // The row's two panels, left to right (the second may be a placeholder).
    wxColorPanelWithText* GetSwatch(int index) const { return index == 0 ? first_ : second_; }

private:
    void Constructor(wxWindow* containingDialog, const wxString& text1, kortaThemes::Color* color1,
                     const wxString& text2, kortaThemes::Color* color2);

    wxColorPanelWithText* first_ = nullptr;
    wxColorPanelWithText* second_ = nullptr;
};

class ManageThemeApplicationFontItem : public ManageThemeApplicationItem {
public:
    ManageThemeApplicationFontItem(wxWindow* parent, wxWindow* containingDialog, const wxString& title,
                                   kortaThemes::Font& font);
    ~ManageThemeApplicationFontItem() override = default;

    void UpdateFontText();
    wxString GetFontText() const { return fontText_->GetLabel(); }
    // What "..." and "X" do.
    void ChangeFont();
    void DeleteFont();

private:
    void OnButtonChangeFontPressed(wxMouseEvent& event);
    void OnButtonDeleteFontPressed(wxMouseEvent& event);

    wxWindow* containingDialog_ = nullptr;
    wxStaticText* fontText_ = nullptr;
    kortaThemes::Font& font_;
};

// Adds the row for the value's kind (a font row or a colour row) to a page's scrolled list.
template <typename Element>
void AddThemeItemRow(wxSizer* list, wxWindow* scroller, wxWindow* containingDialog, const wxString& label,
                     Element& element)
{
    ManageThemeApplicationItem* row;
    if constexpr (std::is_same_v<Element, kortaThemes::Font>)
        row = new ManageThemeApplicationFontItem(scroller, containingDialog, label, element);
    else
        row = new ManageThemeApplicationColorItem(scroller, containingDialog, label, element);
    list->Add(row, 0, wxEXPAND);
}
