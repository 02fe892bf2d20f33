// Row inserts and column fitting for report-style list controls.
#include "foundation/ui/ListControls.h"

#include <algorithm>

namespace korta_util {

namespace {
constexpr int kInsertedTextMargin = 20; // room beside a widened column's text
constexpr int kListHeightMargin = 5;    // room below the last row of a fitted list
}

void InsertListItemEx(wxListCtrl& list, int row, int column, const wxString& text)
{
    if (column < 0 || column >= list.GetColumnCount())
        return;
    list.InsertItem(row, text);
    const int width = list.GetTextExtent(text).x;
    if (list.GetColumnWidth(column) < width)
        list.SetColumnWidth(column, width + kInsertedTextMargin);
}

void AdjustColumnWidth(wxListCtrl& list, int column, int initialWidth)
{
    int width = initialWidth < 0 ? list.GetClientSize().x : initialWidth;
    const int rows = list.GetItemCount();
    for (int row = 0; row < rows; ++row)
        width = std::max(width, list.GetTextExtent(list.GetItemText(row, column)).x);
    wxRect first;
    if (rows > 0 && list.GetItemRect(0, first)) {
        const int height = rows * first.height + kListHeightMargin;
        const int listWidth = list.GetSize().x;
        list.SetSize(wxSize(listWidth, height));
        list.SetMinSize(wxSize(list.GetMinSize().x, height));
        list.SetMaxSize(wxSize(list.GetMaxSize().x, height));
    }
    list.SetColumnWidth(column, width);
}

} // namespace korta_util
