// Inserting list rows that widen their column, and fitting a column and a list to their contents.
#pragma once

#include <wx/listctrl.h>

namespace korta_util {

// Inserts a row labelled with the text; widens the column to the text's width plus 20 when narrower.
// Nothing for a column that does not exist.
void InsertListItemEx(wxListCtrl& list, int row, int column, const wxString& text);
// Widens the column from the initial width (the client width when below 0) to its widest text, and
// makes the list exactly as high as its rows.
void AdjustColumnWidth(wxListCtrl& list, int column, int initialWidth);

} // namespace korta_util
