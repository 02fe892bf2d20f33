// The themed tree control, the folder control whose tree is a themed one, and the folder control's themed
// filter drop-down.
#pragma once

#include <wx/dirctrl.h>
#include <wx/treectrl.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ThemedScrollbars.h"

namespace kortaThemes {

// A themed tree's colours, font and scroll bars from its theme entry; every themed tree takes them so.
void ApplyTreeTheme(wxWindow& tree, const ThemePropertyTreeCtrl& theme, ThemedScrollbars& scrollbars);

class kortaTreeCtrl : public wxTreeCtrl, public ThemableControl {
public:
    kortaTreeCtrl();
    kortaTreeCtrl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE);

    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemedScrollbars& GetThemedScrollbars() const { return scrollbars_; }

protected:
    ThemePropertyTreeCtrl theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemedScrollbars scrollbars_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaTreeCtrl);
    wxDECLARE_EVENT_TABLE();
};

class kortaDirCtrl : public wxGenericDirCtrl, public ThemableControl {
public:
    // The window is made afterwards with the folder control's own Create, which calls the creation hook.
    kortaDirCtrl();

    wxTreeCtrl* CreateTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long treeStyle) override;
    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    virtual void MountUnmountNotification() {}

protected:
    ThemePropertyDirCtrl theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaDirCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The filter drop-down painted as a themed choice with its border.
class kortaDirFilterListCtrl : public wxDirFilterListCtrl, public ThemableControl {
public:
    kortaDirFilterListCtrl();
    kortaDirFilterListCtrl(wxGenericDirCtrl* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = 0);

    // Leaves the registry before the window goes.
    bool Destroy() override;
    virtual void ThemedPaint(wxDC& dc);
    void ApplyTheme() override { Refresh(false); }
    ThemeProperty& GetThemeProperty() override { return theme_; }

protected:
    ThemePropertyComboBox theme_;
};

} // namespace kortaThemes
