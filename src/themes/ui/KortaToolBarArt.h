// The themed toolbar art: background, tool buttons in their hover, pressed and checked looks, drop-down
// buttons, labels, separators, gripper and overflow button from the theme; and the toolbar using it.
#pragma once

#include <wx/aui/auibar.h>

#include "foundation/ui/VdxAuiToolBar.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaToolBarArt : public wxAuiGenericToolBarArt, public ThemableControl {
public:
    kortaToolBarArt();

    wxAuiToolBarArt* Clone() override;
    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawControlLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawOverflowButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, int state) override;
    // The toolkit art's size, with each text measured once in the art's font on a window like the bar's: every
    // layout of a bar sizes each tool for both orientations, and laying the text out is the dear part.
    wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override;

    // Back to the stock small font; the registry has reloaded the colours.
    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemePropertyToolBarArt& GetThemePropertyToolBarArt() const { return theme_; }

private:
    struct TextMetrics {
        int width = 0, height = 0;
    };
    // Where the bitmap and the label go; both at 0, 0 without a bitmap or a known orientation.
    struct Placement {
        wxPoint bitmap, text;
    };
    Placement Place(const wxRect& rect, int bitmapAreaWidth, const wxBitmap& bitmap, const TextMetrics& text) const;
    TextMetrics MeasureLabel(wxDC& dc, const wxAuiToolBarItem& item) const;
    void DrawItemLabel(wxDC& dc, const wxAuiToolBarItem& item, const wxPoint& at, const TextMetrics& text) const;

    ThemePropertyToolBarArt theme_;
};

// On vdxAuiToolBar: a session's address bars are resized at each of its layouts, and each immediate repaint would
// draw the whole dirty window.
class kortaAuiToolBar : public vdxAuiToolBar, public ThemableControl {
public:
    kortaAuiToolBar();
    kortaAuiToolBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxAUI_TB_DEFAULT_STYLE);

    void ApplyTheme() override {}
    ThemeProperty& GetThemeProperty() override;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
