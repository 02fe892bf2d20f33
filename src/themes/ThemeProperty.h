// The colour set a themed control paints from: a snapshot of the current theme's values for its kind.
#pragma once

#include "themes/Compare.h"
#include "themes/Editor.h"
#include "themes/WindowLayout.h"

namespace kortaThemes {

class ThemeProperty {
public:
    virtual ~ThemeProperty() = default;
    // Reloads every member from the current theme for the theme index.
    virtual void Load(int theme_index) = 0;

    // The sections of the current theme (never the printing theme); default sections without one.
    static const WindowLayout& GetWindowLayout();
    static const Editor& GetEditor();
    static const Compare& GetCompare();
};

// A set that loads nothing: its control is re-applied on a theme change but not reloaded.
class DummyThemeProperty : public ThemeProperty {
public:
    void Load(int) override {}
};

} // namespace kortaThemes
