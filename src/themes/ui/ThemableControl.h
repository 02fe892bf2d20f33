// The registry of live themed controls, panels, frames and art objects, re-themed together when the
// current theme changes.
#pragma once

#include <set>
#include <vector>

#include <wx/event.h>

#include "themes/ThemeProperty.h"

namespace kortaThemes {

class ThemableControl {
public:
    explicit ThemableControl(int theme_index);
    virtual ~ThemableControl();
    ThemableControl(const ThemableControl&) = delete;
    ThemableControl& operator=(const ThemableControl&) = delete;

    // Applies the colours the colour set holds now to the window; does not reload them.
    virtual void ApplyTheme() = 0;
    virtual ThemeProperty& GetThemeProperty() = 0;

    // Leaves the registry; called from the window's destroy handler.
    void NotifyDestroy();
    // The destroy handler every themed window shares: leaves the registry only when the destroyed window
    // is the themed one itself, and always passes the event on.
    void NotifyDestroyOf(const wxObject* self, wxWindowDestroyEvent& event);
    void DisableTheming() { theming_enabled_ = false; }
    int GetThemeIndex() const { return theme_index_; }

    // Reloads every registered object's colour set for its theme index, applies it and refreshes it.
    static void ApplyThemes();
    // Every registered object, in no particular order.
    static std::vector<ThemableControl*> Registered() { return {controls.begin(), controls.end()}; }

protected:
    // Only a control's two-step creation changes its index.
    void SetThemeIndex(int theme_index) { theme_index_ = theme_index; }

private:
    bool inserted_ = true;
    bool theming_enabled_ = true;
    int theme_index_;
    static std::set<ThemableControl*> controls;
};

} // namespace kortaThemes
