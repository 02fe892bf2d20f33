// Menus and the main toolbar from the command table's rows.
#include "commands/ui/MainMenus.h"

#include <map>

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"

namespace {

const std::map<int, Commands>& CommandRows()
{
    static const std::map<int, Commands> rows = [] {
        if (GetCommandIdToDataMap().empty())
            InitCommandStrings();
        return GetCommandIdToDataMap();
    }();
    return rows;
}

const int kNewSessionCommands[] = {
    ID_SESSION_NEW_SESSION_TEXT_MODE,   ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY,
    ID_SESSION_NEW_SESSION_FOLDER,      ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY,
    ID_SESSION_NEW_SESSION_FOLDER_SYNC, ID_SESSION_NEW_SESSION_TABLE,
    ID_SESSION_NEW_SESSION_BINARY_FAST, ID_SESSION_NEW_SESSION_BINARY_SMART,
    KORTA_NEW_GITMODE_C,                KORTA_NEW_GITMODE_V,
};

void Append(wxMenu* menu, int id, int scheme)
{
    const wxString label = CommandMenuLabel(id, scheme);
    if (!label.empty())
        menu->Append(id, label);
}

} // namespace

wxString CommandMenuLabel(int iCommandId, int iKeyScheme)
{
    const auto& rows = CommandRows();
    const auto it = rows.find(iCommandId);
    if (it == rows.end())
        return wxString();
    const Commands& row = it->second;
    wxString label = row.strMenu ? row.strMenu : L"";
    const wxString shortcut = GetCommandShortcut(row, iKeyScheme);
    if (!shortcut.empty())
        label << "\t" << shortcut;
    return label;
}

wxMenuBar* CreateMainMenuBar(int iKeyScheme)
{
    auto* file = new wxMenu;
    Append(file, ID_FILE_CLOSE_ACTIVE_FILE, iKeyScheme);
    Append(file, ID_FILE_CLOSE_ALL_FILES, iKeyScheme);
    file->AppendSeparator();
    Append(file, ID_FILE_EXIT, iKeyScheme);

    auto* newSession = new wxMenu;
    for (int id : kNewSessionCommands)
        Append(newSession, id, iKeyScheme);
    auto* session = new wxMenu;
    session->AppendSubMenu(newSession, _("New Session"));
    session->AppendSeparator();
    Append(session, ID_SESSION_SAVE_ACTIVE_SESSION, iKeyScheme);
    Append(session, ID_SESSION_GROUP_AND_SAVE_ALL, iKeyScheme);
    Append(session, ID_SESSION_RENAME_SESSION, iKeyScheme);
    session->AppendSeparator();
    Append(session, ID_SESSION_CLOSE_ACTIVE_SESSION, iKeyScheme);
    Append(session, ID_SESSION_CLOSE_ALL_SESSIONS, iKeyScheme);
    Append(session, ID_SESSION_CLOSE_ALL_EXCEPT_THIS, iKeyScheme);

    auto* bar = new wxMenuBar;
    bar->Append(file, _("&File"));
    bar->Append(session, _("&Session"));
    return bar;
}

wxAuiToolBar* CreateMainToolBar(wxWindow* parent)
{
    auto* bar = new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT);
    const auto& rows = CommandRows();
    for (int id : kNewSessionCommands) {
        const auto it = rows.find(id);
        if (it == rows.end())
            continue;
        const Commands& row = it->second;
        bar->AddTool(id, row.strCmdNameDisplayString, wxNullBitmap, row.strDesc ? row.strDesc : L"");
    }
    bar->Realize();
    return bar;
}
