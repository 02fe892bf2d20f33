// The command table's rows in static storage, the id map and their completion at start-up.
#include "commands/CommandTable.h"

#include <cstdint>
#include <cwchar>

#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

namespace {

Commands MakeRow(const wchar_t* label, const wchar_t* idString, const wchar_t* idNum, const wchar_t* shortcuts,
                 const wchar_t* confShortcuts, const wchar_t* type, const wchar_t* desc, const wchar_t* group,
                 const wchar_t* bitmap, const wchar_t* customLabel)
{
    Commands row;
    row.strMenu = label;
    row.strIDString = idString;
    row.strIDNum = idNum;
    row.strShortcuts = shortcuts;
    row.strConfShortcuts = confShortcuts;
    row.strType = type;
    row.strDesc = desc;
    row.strGroup = group;
    row.strBitmapPath = bitmap;
    row.strCustomLabel = customLabel;
    return row;
}

// Rows first, the remaining slots stay null records.
Commands CmdTable[kCommandTableSlots] = {
#define VD_COMMAND_ROW(label, id, num, sc, conf, type, desc, group, image, custom) \
    MakeRow(label, id, num, sc, conf, type, desc, group, image, custom),
#include "commands/CommandRows.def"
#undef VD_COMMAND_ROW
};

std::map<int, Commands> CmdIDToCmdDataMap;

const wchar_t* KeptTranslation(const wchar_t* text)
{
    // The translation service keeps both catalog texts and its copies of untranslated ones for the run.
    return wxGetTranslation(wxString(text ? text : L"")).wc_str();
}

long LeadingNumber(const wchar_t* text)
{
    return text ? std::wcstol(text, nullptr, 10) : 0;
}

} // namespace

Commands* GetCommandIdLookupTable() { return CmdTable; }

std::map<int, Commands> GetCommandIdToDataMap() { return CmdIDToCmdDataMap; }

void InitCommandStrings()
{
    CmdIDToCmdDataMap.clear();
    for (Commands* row = CmdTable; row->strMenu; ++row) {
        row->strMenu = KeptTranslation(row->strMenu);
        row->strDesc = KeptTranslation(row->strDesc);
        row->strCmdNameDisplayString = row->strMenu;
        row->strCmdNameDisplayString.Replace(wxS("&"), wxEmptyString);
        row->cmdID = static_cast<int>(LeadingNumber(row->strIDNum));
        row->bitmapImageIndex = static_cast<std::size_t>(static_cast<std::int32_t>(LeadingNumber(row->strBitmapPath)));
        CmdIDToCmdDataMap[row->cmdID] = *row;
    }
}

int ToolbarTwinItem(int command)
{
    const Commands* twin = nullptr;
    for (const Commands* row = CmdTable; row->strMenu && !twin; ++row)
        if (LeadingNumber(row->strIDNum) == command)
            twin = row;
    if (!twin || !twin->strIDString)
        return 0;
    const wxString name(twin->strIDString);
    wxString item;
    if (!name.EndsWith(wxS("_TB"), &item))
        return 0;
    for (const Commands* row = CmdTable; row->strMenu; ++row)
        if (row->strIDString && item == row->strIDString)
            return static_cast<int>(LeadingNumber(row->strIDNum));
    return 0;
}

wxString GetCommandShortcut(const Commands& row, int scheme)
{
    if (scheme < 0 || scheme >= kKeySchemeCount)
        scheme = kKeysGnome;
    const wxArrayString fields = wxStringTokenize(row.strShortcuts ? row.strShortcuts : L"", wxS(":"), wxTOKEN_RET_EMPTY_ALL);
    return static_cast<std::size_t>(scheme) < fields.size() ? fields[scheme] : wxString();
}
