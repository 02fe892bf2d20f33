// The remote-file library's account tree, transfer queue and queue rows in the theme's colours and font.
// They change nothing of the library's behaviour.
#pragma once

#include "net/ui/NetControls.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ThemedScrollbars.h"

namespace kortaThemes {

// Each class here is both a library window and a ThemableControl, so one object serves as the
// widget and as its registry entry. ThemableControl::ApplyThemes reloads the colour set that
// GetThemeProperty returns and then calls ApplyTheme, which puts those values on the window. The
// registry holds plain pointers, which is why each class handles its own destroy event.
class rizorEvoTreeControl : public NetTreeControl, public ThemableControl {
public:
    // Registers under theme index 0 but neither attaches the scroll bars nor applies the theme.
    rizorEvoTreeControl();
    rizorEvoTreeControl(int theme_index, korta::NetManager* netManager, wxWindow* parent, wxWindowID id,
                        const wxPoint& pos, const wxSize& size, long style);

    void ApplyTheme() override;
    // Returned by reference, so that the reload in ApplyThemes changes theme_ in place before
    // ApplyTheme reads it.
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemedScrollbars& GetThemedScrollbars() const { return scrollbars_; }

protected:
    ThemePropertyTreeCtrl theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemedScrollbars scrollbars_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(rizorEvoTreeControl);
    wxDECLARE_EVENT_TABLE();
};

// ApplyThemes looks for this very type in the registry to call FitInside on it after the rows have
// taken their new fonts.
class rizorEvoQueueControl : public NetQueueControl, public ThemableControl {
public:
    rizorEvoQueueControl();
    rizorEvoQueueControl(int theme_index, korta::ControlsObjectFactory* objectFactory,
                         korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style);

    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemedScrollbars& GetThemedScrollbars() const { return scrollbars_; }

protected:
    ThemePropertyScrollWindow theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemedScrollbars scrollbars_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(rizorEvoQueueControl);
    wxDECLARE_EVENT_TABLE();
};

// A row loads its own colour set and does not take its look from the queue, so it must be
// registered separately. It has no scroll bars of its own.
class rizorEvoQueueItem : public NetQueueItem, public ThemableControl {
public:
    // Leaves the window uncreated; the other constructor calls Create itself.
    rizorEvoQueueItem();
    rizorEvoQueueItem(int theme_index, NetQueueControl* parent, wxWindowID id, const wxPoint& pos,
                      const wxSize& size, long style);

    // The cancel button is left to its own registry entry.
    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }

protected:
    ThemePropertyNetQueueItem theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
