// Colours, font and scroll bars of the themed tree, and the folder control built on it.
#include "themes/ui/KortaTreeCtrl.h"

#include "themes/ui/KortaChoice.h"
#include "themes/ui/ThemedPaintHook.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

wxIMPLEMENT_DYNAMIC_CLASS(kortaTreeCtrl, wxTreeCtrl);
wxBEGIN_EVENT_TABLE(kortaTreeCtrl, wxTreeCtrl)
    EVT_WINDOW_DESTROY(kortaTreeCtrl::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaTreeCtrl::kortaTreeCtrl() : ThemableControl(0), theme_(0) {}

kortaTreeCtrl::kortaTreeCtrl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : ThemableControl(theme_index), theme_(theme_index)
{
    wxTreeCtrl::Create(parent, id, pos, size, style, wxDefaultValidator, wxTreeCtrlNameStr);
    scrollbars_.Enable(this);
    ApplyTheme();
}

void ApplyTreeTheme(wxWindow& tree, const ThemePropertyTreeCtrl& theme, ThemedScrollbars& scrollbars)
{
    tree.SetBackgroundColour(wxCol(theme.color.background.normal));
    tree.SetForegroundColour(wxCol(theme.color.text.normal));
    tree.SetFont(GetWxFont(theme.font));
    scrollbars.SetColours(theme.color.background.normal, theme.scrollBar);
}

void kortaTreeCtrl::ApplyTheme()
{
    ApplyTreeTheme(*this, theme_, scrollbars_);
}

void kortaTreeCtrl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaDirCtrl, wxGenericDirCtrl);
wxBEGIN_EVENT_TABLE(kortaDirCtrl, wxGenericDirCtrl)
    EVT_WINDOW_DESTROY(kortaDirCtrl::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaDirCtrl::kortaDirCtrl() : ThemableControl(0), theme_(0) {}

wxTreeCtrl* kortaDirCtrl::CreateTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long treeStyle)
{
    return new kortaTreeCtrl(0, parent, id, pos, size, treeStyle | wxBORDER_NONE);
}

void kortaDirCtrl::ApplyTheme()
{
    SetBackgroundColour(wxCol(theme_.color.background));
}

void kortaDirCtrl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

kortaDirFilterListCtrl::kortaDirFilterListCtrl() : ThemableControl(0), theme_(0) {}

kortaDirFilterListCtrl::kortaDirFilterListCtrl(wxGenericDirCtrl* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxDirFilterListCtrl(parent, id, pos, size, style | wxBORDER_NONE), ThemableControl(0), theme_(0)
{
    HookThemedPaint(this, PaintStage::replace, [this](wxDC& dc) { ThemedPaint(dc); });
}

void kortaDirFilterListCtrl::ThemedPaint(wxDC& dc)
{
    kortaChoice::Paint(dc, theme_, this, true);
}

bool kortaDirFilterListCtrl::Destroy()
{
    NotifyDestroy();
    return wxDirFilterListCtrl::Destroy();
}

} // namespace kortaThemes
