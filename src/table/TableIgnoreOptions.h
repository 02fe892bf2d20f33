// A table compare's ignore options: their record, column names, and the ignore-columns and -rows language.
#pragma once

#include <map>
#include <string_view>

#include <wx/string.h>

#include "foundation/text/StringList.h"

struct stTableIgnoreOptions {
    wxString m_sIgnoreColumns;
    wxString m_sIgnoreRows;
    wxString m_sIgnoreCellsContaining;
    bool m_bIgnoreCase = false;
    CStringListW m_vwsColumnsNamesLeft;
    CStringListW m_vwsColumnsNamesRight;
};
using VD_TABLE_IGNORE_OPTIONS = stTableIgnoreOptions;

// Column or row numbers to ignore.
using mpTableIgnoreItems = std::map<int, bool>;

namespace korta_util {

// Copies the three texts and the case flag; 1 when any of them differed before the copy.
int CopyTableIgnoreOptions(stTableIgnoreOptions& dst, const stTableIgnoreOptions& src);
// bForControl: stored U+0008 separators become ';' for the edit controls; otherwise the reverse.
wxString ConvertTableIgnoreOptions(const wxString& sText, bool bForControl);

// Spreadsheet column names, bijective base 26: 1 is "A", 27 "AA". Numbers below 1 give "".
int GetTableColumnName(double dColumn, wxString& sName);
// The number from 0 ("A" is 0), or -1 for an empty name or one with anything but A-Z.
int GetTableColumnNumByName(const wxString& sName);
// The column a name the user typed gives, its letters in either case; upper-cased by Unicode's rules, since a
// Turkish locale turns "i" into a dotted capital that names no column.
int GetTableColumnNumByTypedName(const wxString& sName);
// The column a workbook cell's reference names from 0, its row's digits left out ("B12" is 1); -1 when it names
// none.
int GetXlsCellColumn(std::string_view reference);

// Columns or rows to ignore from their text; pRowData is the header row (columns are named by its cells).
int GetTableIgnoreItems(const wchar_t* pwsIgnoreString, mpTableIgnoreItems& ignoreItems, bool bColumn,
                        const CStringListW* pvwsColumnsNames, const CStringListW* pRowData);
// The items of an ignore-columns text, ranges "B-D" expanded through the column names.
int GetTableIgnoreSubItems(const wchar_t* pwsIgnoreString, CStringListW& vwsIgnoreItems,
                           const CStringListW* pvwsColumnsNames);
int AddColumnsRange(const wxString& sFirstPart, const wxString& sLastPart, CStringListW& vwsIgnoreItems,
                    const CStringListW& vwsColumnsNames);

// Appends the header's difference symbol (" *", " <!", " !>", " !") for the two columns' difference kinds.
void GetColumnDiffIndicator(wxString& sDiff, bool bLeft, unsigned char ucDiffMain, unsigned char ucDiffPair,
                            bool bHTMLMode);
// 1 document, 2 spreadsheet, 4 PDF, 0 other, by the name's extension.
int GetNonTXTType(const wchar_t* pwcsFileName);
// doc 0, docx 1, odt 2, rtf 3, xls 4, xlsx 5, ods 6, other -1.
int TestDocXOOName(const wxString& sPath);

// Every non-empty sheet name of a workbook map, in key order.
template <class SheetMap>
void GetSheetNamesFromMap(const SheetMap& sheets, CStringListW& names)
{
    names.clear();
    for (const auto& entry : sheets)
        if (!entry.first.empty())
            names.push_back(std::wstring(entry.first));
}

} // namespace korta_util
