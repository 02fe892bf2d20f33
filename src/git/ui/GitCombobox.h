// The conflicts pane's folder combo box: a themed combo box in the font of the docked panes.
#pragma once

#include "themes/ui/KortaComboBox.h"

class gitCombobox : public kortaThemes::kortaComboBox {
public:
    using kortaThemes::kortaComboBox::kortaComboBox;
    // The theme's colours, then the docked panes' font, which the pane's labels and lists use too.
    void ApplyTheme() override;
};
