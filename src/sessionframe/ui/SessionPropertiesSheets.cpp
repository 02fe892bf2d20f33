// The session properties dialog's sheet lists: each side's workbook sheets, from those the session already knows
// or else from the workbook's own list, the loaded sheet selected.
#include "sessionframe/ui/SessionProperties.h"

#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>

#include "session/SessionDetails.h"
#include "table/TableIgnoreOptions.h"
#include "table/WorkbookSheetNames.h"

namespace {

constexpr int kSpreadsheetKind = 2;

} // namespace

void vdxSessionProperties::LoadSheetList(int side)
{
    wxComboBox* list = m_cmbSheet[static_cast<size_t>(side - 1)];
    const vdSessionDetails& d = *m_pSessionDetails;
    list->Clear();
    const std::wstring path = side == 1 ? d.GetFirstObject() : d.GetSecondObject();
    std::vector<std::wstring> names;
    const XlsSheetMap& known = side == 1 ? d.m_mXlsSheets1 : d.m_mXlsSheets2;
    if (vdSessionDetails::GetNonTXTType(path) == kSpreadsheetKind) {
        if (!known.empty()) {
            CStringListW fromMap;
            korta_util::GetSheetNamesFromMap(known, fromMap);
            names.assign(fromMap.begin(), fromMap.end());
        } else {
            vd::doc::WorkbookSheetNames(path, names);
        }
    }
    if (names.empty()) {
        list->Disable();
        return;
    }
    const wxString& active = m_sActiveSheet[static_cast<size_t>(side - 1)];
    int selected = 0;
    wxArrayString entries;
    for (const std::wstring& name : names) {
        // Of names equal but for letter case, the last one is the session's.
        if (!active.empty() && active.IsSameAs(name, false))
            selected = static_cast<int>(entries.size());
        entries.Add(name);
    }
    list->Append(entries);
    // Selecting from here raises no event: the session keeps its sheet until the user picks one.
    list->SetSelection(selected);
    list->Enable();
}
