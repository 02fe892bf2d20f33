// The colours the Git lists paint in, read from the current theme for each paint.
#pragma once

#include <wx/colour.h>

struct stGitListColours {
    wxColour panel;          // the docked panes' background
    wxColour text;           // a row's name, the delimiters of the buttons
    wxColour textDisabled;   // a row's path, a disabled button
    wxColour link;           // an enabled button
    wxColour areaBack;       // the frame of the selected area
    wxColour areaText;
    wxColour highlightBack;  // a selected element inside the area
    wxColour highlightText;

    // Without a theme library the toolkit's colours.
    static stGitListColours Current();
};
