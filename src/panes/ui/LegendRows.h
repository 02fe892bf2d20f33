// The rows the legend pane's pages are built from: colour swatches and show-filter radio buttons.
#pragma once

#include "themes/CompareColours.h"

// One swatch: its caption and the theme colours it shows. A null caption is a gap between two groups; a marker
// swatch shows white on black when there is no theme.
struct LegendSwatchRow {
    const char* caption;
    kortaThemes::Color (*fg)(const kortaThemes::Compare&);
    kortaThemes::Color (*bg)(const kortaThemes::Compare&);
    bool marker;
};

// One show-filter radio button: its label, window id, and the command (text and Git pages) or show id (table
// page) it stands for.
struct LegendShowRow {
    const char* label;
    int windowId;
    int value;
};
