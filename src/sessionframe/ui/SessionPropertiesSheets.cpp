// The session properties dialog's sheet lists and separators: each side's workbook sheets, from the workbook's own
// list or, when it cannot be read, from those the session knows, the session's sheet selected; and the separator
// each side's table is read with.
#include "sessionframe/ui/SessionProperties.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>

#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "table/Delimiters.h"
#include "table/TableIgnoreOptions.h"
#include "table/TableMode.h"
#include "table/WorkbookSheetNames.h"

namespace {

constexpr int kSpreadsheetKind = 2;

} // namespace

void vdxSessionProperties::LoadSheetList(int side)
{
    wxComboBox* list = m_cmbSheet[static_cast<size_t>(vd::ZeroBasedOf(side))];
    const vdSessionDetails& d = *m_pSessionDetails;
    list->Clear();
    const std::wstring path = side == 1 ? d.GetFirstObject() : d.GetSecondObject();
    std::vector<std::wstring> names;
    const XlsSheetMap& known = side == 1 ? d.m_mXlsSheets1 : d.m_mXlsSheets2;
    // The sheets the session knows are those of the workbook when it was last read, which may have changed since.
    bool fromWorkbook = false;
    if (vdSessionDetails::GetNonTXTType(path) == kSpreadsheetKind) {
        fromWorkbook = vd::doc::WorkbookSheetNames(path, names) && !names.empty();
        if (!fromWorkbook && !known.empty()) {
            CStringListW fromMap;
            korta_util::GetSheetNamesFromMap(known, fromMap);
            names.assign(fromMap.begin(), fromMap.end());
        }
    }
    if (names.empty()) {
        list->Disable();
        return;
    }
    wxString& active = m_sActiveSheet[static_cast<size_t>(vd::ZeroBasedOf(side))];
    int selected = -1;
    wxArrayString entries;
    for (const std::wstring& name : names) {
        // Of names equal but for letter case, the last one is the session's.
        if (!active.empty() && active.IsSameAs(name, false))
            selected = static_cast<int>(entries.size());
        entries.Add(name);
    }
    list->Append(entries);
    // A sheet the workbook lacks is not the one compared: the first sheet shown is what the session stores.
    if (selected < 0 && fromWorkbook && !active.empty())
        active = entries[0];
    selected = std::max(selected, 0);
    // Selecting from here raises no event: the session keeps its sheet until the user picks one.
    list->SetSelection(selected);
    list->Enable();
}

wxString vdxSessionProperties::FoundSeparator(int side) const
{
    const vdSessionDetails& d = *m_pSessionDetails;
    const std::wstring path = side == 1 ? d.GetFirstObject() : d.GetSecondObject();
    if (path.empty())
        return {};
    // An open compare knows the separator it read the side with.
    if (const CTableMode* tm = d.GetTableMode())
        if (const std::wstring read = tm->m_TableWrapper.ReadSeparator(vd::ZeroBasedOf(side)); !read.empty())
            return read;
    const wchar_t found =
        korta_util::FindFileDelimiter(path, vdSessionDetails::GetNonTXTType(path) == kSpreadsheetKind);
    return found ? wxString(found) : wxString();
}
