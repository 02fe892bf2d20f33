// The session's one-line notice (a compare that could not run), in red on the session's themed ground: darkened
// on light grounds and lightened on dark ones, so that it reads in every theme. Its colour is its own, not the
// theme's label colour, so it is no themed label.
#pragma once

#include <wx/stattext.h>

#include "themes/ThemeProperty.h"
#include "themes/ui/ThemableControl.h"

class vdSessionNotice : public wxStaticText, public kortaThemes::ThemableControl {
public:
    explicit vdSessionNotice(wxWindow* parent);

    // Chooses the red again against the ground as it is now.
    void ApplyTheme() override;
    kortaThemes::ThemeProperty& GetThemeProperty() override { return theme_; }
    // The red nearest to plain red that reads on the ground.
    static wxColour TextColourOn(const wxColour& ground);

private:
    // The ground is the parent's, re-themed before this: nothing of the theme to keep here.
    kortaThemes::DummyThemeProperty theme_;
};
