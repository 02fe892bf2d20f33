// The themed tab art of the notebooks: tabs, close buttons, strip buttons and strip background in the
// theme's colours; and the notebook that installs it.
#pragma once

#include <wx/aui/auibook.h>
#include <wx/aui/tabart.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaTabArt : public wxAuiGenericTabArt, public ThemableControl {
public:
    static constexpr const char* modifiedStr = "*";
    static constexpr wxChar modifiedChar = '*';

    explicit kortaTabArt(int tabKind = ThemePropertyTabArt::FILE_TABS);

    wxAuiTabArt* Clone() override;
    void SetFlags(unsigned int flags) override;
    void SetSizingInfo(const wxSize& tabCtrlSize, size_t tabCount, wxWindow* wnd = nullptr) override;
    void SetNormalFont(const wxFont& font) override;
    void SetSelectedFont(const wxFont& font) override;
    void SetMeasuringFont(const wxFont& font) override;
    void SetColour(const wxColour& colour) override;
    void SetActiveColour(const wxColour& colour) override;
    void DrawBorder(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect, int closeButtonState,
                 wxRect* outTabRect, wxRect* outButtonRect, int* xExtent) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxRect& inRect, int bitmapId, int buttonState, int orientation,
                    wxRect* outRect) override;
    wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap, bool active,
                      int closeButtonState, int* xExtent) override;
    int ShowDropDown(wxWindow* wnd, const wxAuiNotebookPageArray& pages, int activeIndex) override;
    int GetIndentSize() override;
    int GetBorderWidth(wxWindow* wnd) override;
    int GetAdditionalBorderSpace(wxWindow* wnd) override;
    int GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages, const wxSize& requiredBmpSize) override;

    // The registry has reloaded the colours; the next paint shows them, and the strips are measured anew.
    void ApplyTheme() override { ForgetMeasuredHeights(); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    // The strip heights measured so far are kept until the theme changes.
    static void ForgetMeasuredHeights();
    const ThemePropertyTabArt& GetTabTheme() const { return theme_; }

    wxSize GetTextSize(wxDC& dc, const wxString& text, const wxFont* font = nullptr) const;
    int GetCloseButtonSize(wxDC& dc) const;
    int GetLeftRightButtonSize(wxDC& dc) const;
    int GetWindowListButtonSize(wxDC& dc) const;
    wxRect DrawCloseButton(wxDC& dc, int left, int centreY, bool pressed, bool hover) const;
    wxRect DrawButtonLeft(wxDC& dc, int left, int centreY, bool pressed, bool hover, bool disabled) const;
    wxRect DrawButtonRight(wxDC& dc, int left, int centreY, bool pressed, bool hover, bool disabled) const;
    wxRect DrawButtonWindowList(wxDC& dc, int left, int centreY, bool pressed, bool hover, bool disabled) const;

    int GetFixedTabWidth() const { return m_fixedTabWidth; }

private:
    kortaTabArt(const kortaTabArt& source, int tabKind);
    void StartAsNew();
    wxRect DrawButtonLeftRight(wxDC& dc, int left, int centreY, bool pressed, bool hover, bool disabled,
                               bool pointLeft) const;
    void DrawArrowBackground(wxDC& dc, const wxRect& rect, bool pressed, bool hover, bool disabled) const;
    void SetGlyphPenAndBrush(wxDC& dc, bool disabled) const;

    ThemePropertyTabArt theme_;
    unsigned m_individualTabHeight = static_cast<unsigned>(-1);
};

class kortaAuiNotebook : public wxAuiNotebook, public ThemableControl {
public:
    kortaAuiNotebook();
    kortaAuiNotebook(int tabKind, wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE);
    ~kortaAuiNotebook() override;

    bool Create(int tabKind, wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE);
    // Creation alone: the caller installs the tab art with PostCreate.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void PostCreate(int tabKind);

    void ApplyTheme() override {}
    ThemeProperty& GetThemeProperty() override;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaAuiNotebook);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
