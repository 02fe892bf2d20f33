// A click into the text of a shown row of a text pane's list, as a user places the caret there.
#pragma once

#include <wx/uiaction.h>

#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {

// Clicks just after the row's first character.
inline void ClickIntoRow(wxUIActionSimulator& input, CListCtrlText3Ex* list, int row)
{
    const int y = list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + 2;
    int x = 0;
    while (x < list->GetClientSize().GetWidth() && list->PositionAt(row, x) < 1)
        ++x;
    input.MouseMove(list->ClientToScreen(wxPoint(x, y)));
    input.MouseClick();
}

} // namespace vdtest
