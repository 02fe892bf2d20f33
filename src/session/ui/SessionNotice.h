// The session's one-line notice (a compare that could not run), in red on the session's themed ground: darkened
// on light grounds and lightened on dark ones, so that it reads in every theme.
#pragma once

#include "themes/ui/KortaStaticText.h"

class vdSessionNotice : public kortaThemes::kortaStaticText {
public:
    explicit vdSessionNotice(wxWindow* parent);

    void ApplyTheme() override;
    // The red nearest to plain red that reads on the ground.
    static wxColour TextColourOn(const wxColour& ground);
};
