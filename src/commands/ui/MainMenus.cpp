// Menus and the main toolbar from the command table's rows.
#include "commands/ui/MainMenus.h"

#include <map>
#include <utility>

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "foundation/display/UiScale.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/MenuItems.h"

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

// New saved sessions of each kind, defined in the properties dialog; 0 stands for a separator.
const int kDefineSessionCommands[] = {
    ID_SESSION_DEFINE_SESSION_TEXT_MODE,   0, ID_SESSION_DEFINE_SESSION_BINARY_MODE,
    ID_SESSION_DEFINE_SESSION_BINARY_SMART_MODE, 0, ID_SESSION_DEFINE_SESSION_FOLDER_MODE,
    0, ID_SESSION_DEFINE_SESSION_TABLE_MODE,
};
// The commands of the Edit menu: difference navigation, find and go to, copy, bookmarks, the options; 0 stands for
// a separator.
const int kEditCommands[] = {
    ID_EDIT_NEXT_DIFFERENCE, ID_EDIT_PREVIOUS_DIFFERENCE, ID_EDIT_NEXT_DIFFERENCE_CHARACTERS,
    ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS, 0, ID_EDIT_FIND, ID_EDIT_GO_TO_LINE_COLUMN, 0, ID_EDIT_COPY, ID_EDIT_COPY_FRAME_TO_CLIPBOARD, 0,
    ID_EDIT_ADD_BOOKMARK, ID_EDIT_DELETE_BOOKMARK, ID_NEXT_BOOKMARK, ID_PREV_BOOKMARK, ID_EDIT_BOOKMARKS, 0,
    ID_EDIT_PREFERENCES,
};
// The commands of the View menu: which lines the panes show, whether long lines wrap, what the text shows of
// whitespace, terminators and columns, the active-line lists, the font size, comparing again, and the docked
// panes; 0 stands for a separator.
const int kViewCommands[] = {ID_VIEW_ALL,           ID_VIEW_DIFFERENCES,      ID_VIEW_MATCHING,
                             0,                     ID_VIEW_TOGGLE_WORD_WRAP, ID_VIEW_SPACES_TABS,
                             ID_VIEW_LINE_TERMINATORS, KORTA_DISPLAY_RULER,   ID_VIEW_ACTIVE_LINE_WINDOW,
                             0,                     ID_FONT_PLUS,             ID_FONT_MINUS,
                             0,                     ID_VIEW_REFRESH,          ID_VIEW_GO,
                             0,                     ID_VIEW_OUTPUT_WINDOW,    ID_VIEW_WORKSPACE_MANAGER,
                             ID_VIEW_PREVIEW_FILE,  ID_VIEW_LEGEND_AND_FILTERS};
// The commands of the Merge menu; 0 stands for a separator.
const int kMergeCommands[] = {
    ID_MERGE_FIRST_TO_SECOND,        ID_MERGE_SECOND_TO_FIRST,        0,
    ID_MERGE_FIRST_TO_SECOND_BEFORE, ID_MERGE_FIRST_TO_SECOND_AFTER,  ID_MERGE_SECOND_FIRST_TO_BEFORE,
    ID_MERGE_SECOND_FIRST_TO_AFTER,  0,                               ID_MERGE_LINE_MODE_MERGE,
    0,                               ID_MERGE_UNDO,                   ID_MERGE_UNDO_ALL_CHANGES,
};
// The commands of the Layout menu.
const int kLayoutCommands[] = {ID_WINDOW_FLIP_FRAMES, ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL};
// The commands of the Mode menu, which turn the active session into a session of another compare mode; the
// other modes join when their sessions show panes.
const int kModeCommands[] = {ID_MODE_TEXT_MODE, ID_MODE_TEXT_MODE_THREE_WAY};
// The tools after the new-session tools: navigation by blocks and by changed characters, merging, undo, saving,
// opening in the sibling editor; 0 stands for a separator.
const int kSessionTools[] = {
    0, ID_EDIT_PREVIOUS_DIFFERENCE, ID_EDIT_NEXT_DIFFERENCE, ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS,
    ID_EDIT_NEXT_DIFFERENCE_CHARACTERS, 0, ID_MERGE_FIRST_TO_SECOND_TB, ID_MERGE_SECOND_TO_FIRST_TB,
    ID_MERGE_UNDO_TB, ID_FILE_SAVE_CHANGES_TB, 0, ID_EDIT_EDIT_IN_HARVIK,
};

const Commands* Row(int id)
{
    const auto& rows = CommandRows();
    const auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

// The id of the picture a row shows (its image column), or -1 for none.
int ImageOf(const Commands* row)
{
    return row && row->bitmapImageIndex != 0 ? static_cast<int>(row->bitmapImageIndex) : -1;
}

// A command's key in the scheme, named as the toolkit names it. The table calls the keypad's plus and minus "Add"
// and "Subtract"; the toolkit takes those names for keys GTK has no accelerator for, so the menu would lose the key
// and say so on standard error at every start.
wxString ToolkitShortcut(const Commands& row, int scheme) { return ToolkitKeyText(GetCommandShortcut(row, scheme)); }

} // namespace

wxString ToolkitKeyText(const wxString& shortcut)
{
    static const std::pair<const char*, const char*> kKeypadNames[] = {{"Add", "KP_Add"}, {"Subtract", "KP_Subtract"}};
    const int plus = shortcut.Find('+', true);
    const wxString key = plus == wxNOT_FOUND ? shortcut : shortcut.Mid(static_cast<std::size_t>(plus) + 1);
    for (const auto& [table, toolkit] : kKeypadNames)
        if (key == table)
            return shortcut.Left(shortcut.length() - key.length()) + toolkit;
    return shortcut;
}

namespace {

void Append(wxMenu* menu, int id, int scheme)
{
    const wxString label = CommandMenuLabel(id, scheme);
    if (label.empty())
        return;
    const Commands* row = Row(id);
    const bool check = row && row->strType && wxString(row->strType) == "Check";
    korta_util::AppendBitmapMenu(*menu, static_cast<unsigned int>(id), label.wc_str(),
                                 static_cast<int>(korta_util::GetScale()), check ? wxITEM_CHECK : wxITEM_NORMAL,
                                 ImageOf(row));
}

template <std::size_t N>
wxMenu* MenuOf(const int (&ids)[N], int scheme)
{
    auto* menu = new wxMenu;
    for (int id : ids) {
        if (id == 0)
            menu->AppendSeparator();
        else
            Append(menu, id, scheme);
    }
    return menu;
}

void AddTool(wxAuiToolBar* bar, int id, ImageSizeType sizeType, int iButtonsState)
{
    if (id == 0) {
        bar->AddSeparator();
        return;
    }
    const Commands* row = Row(id);
    if (!row)
        return;
    const int image = ImageOf(row);
    const bool pictures = iButtonsState != TOOLBAR_TEXTONLY;
    wxAuiToolBarItem* tool =
        bar->AddTool(id, row->strCmdNameDisplayString,
                     pictures ? vd::ListedCommandImage(image, sizeType, imagesNormal) : wxBitmap(),
                     row->strDesc ? row->strDesc : L"");
    if (tool && pictures)
        tool->SetDisabledBitmap(vd::ListedCommandImage(image, sizeType, imagesDisabled));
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
    const wxString shortcut = ToolkitShortcut(row, iKeyScheme);
    if (!shortcut.empty())
        label << "\t" << shortcut;
    return label;
}

wxMenuBar* CreateMainMenuBar(int iKeyScheme)
{
    auto* file = new wxMenu;
    Append(file, ID_FILE_OPEN_FIRST, iKeyScheme);
    Append(file, ID_FILE_OPEN_SECOND, iKeyScheme);
    Append(file, ID_FILE_OPEN_THIRD, iKeyScheme);
    file->AppendSeparator();
    Append(file, ID_FILE_SAVE_CHANGES, iKeyScheme);
    Append(file, ID_FILE_SAVE_AS, iKeyScheme);
    file->AppendSeparator();
    Append(file, ID_FILE_CLOSE_ACTIVE_FILE, iKeyScheme);
    Append(file, ID_FILE_CLOSE_ALL_FILES, iKeyScheme);
    file->AppendSeparator();
    Append(file, ID_FILE_EXIT, iKeyScheme);

    auto* newSession = new wxMenu;
    for (int id : kNewSessionCommands)
        Append(newSession, id, iKeyScheme);
    auto* session = new wxMenu;
    session->AppendSubMenu(newSession, _("New Session"));
    session->AppendSubMenu(MenuOf(kDefineSessionCommands, iKeyScheme), _("Define New Session"));
    session->AppendSeparator();
    Append(session, ID_SESSION_SAVE_ACTIVE_SESSION, iKeyScheme);
    Append(session, ID_SESSION_GROUP_AND_SAVE_ALL, iKeyScheme);
    session->AppendSeparator();
    Append(session, ID_SESSION_PROPERTIES, iKeyScheme);
    Append(session, ID_SESSION_RENAME_SESSION, iKeyScheme);
    session->AppendSeparator();
    Append(session, ID_SESSION_CLOSE_ACTIVE_SESSION, iKeyScheme);
    Append(session, ID_SESSION_CLOSE_ALL_SESSIONS, iKeyScheme);
    Append(session, ID_SESSION_CLOSE_ALL_EXCEPT_THIS, iKeyScheme);

    auto* bar = new wxMenuBar;
    bar->Append(file, _("&File"));
    bar->Append(MenuOf(kEditCommands, iKeyScheme), _("&Edit"));
    wxMenu* view = MenuOf(kViewCommands, iKeyScheme);
    view->AppendSeparator();
    // Both filled by the main frame: the toolbars it docks, the theme library's themes.
    auto* toolbars = new wxMenu;
    Append(toolbars, ID_VIEW_TOOLBAR1, iKeyScheme);
    view->AppendSubMenu(toolbars, _("&Toolbars"));
    auto* themes = new wxMenu;
    Append(themes, ID_VIEW_MANAGE_THEMES, iKeyScheme);
    themes->AppendSeparator();
    view->AppendSubMenu(themes, _("Themes"));
    bar->Append(view, _("&View"));
    bar->Append(MenuOf(kMergeCommands, iKeyScheme), _("&Merge"));
    bar->Append(MenuOf(kLayoutCommands, iKeyScheme), _("&Layout"));
    bar->Append(session, _("&Session"));
    bar->Append(MenuOf(kModeCommands, iKeyScheme), _("&Mode"));
    auto* help = new wxMenu;
    Append(help, ID_HELP_ABOUT, iKeyScheme);
    bar->Append(help, _("&Help"));
    return bar;
}

void RelabelMergeMenu(wxMenuBar* bar, bool bSecondThirdPair)
{
    if (!bar)
        return;
    // Each pair-1-2 command acts on the pair worked in; with the second and third panes it shows the label of
    // its pair-2-3 twin.
    static const std::pair<int, int> kTwins[] = {
        {ID_MERGE_FIRST_TO_SECOND, ID_MERGE_SECOND_TO_THIRD},
        {ID_MERGE_SECOND_TO_FIRST, ID_MERGE_THIRD_TO_SECOND},
        {ID_MERGE_FIRST_TO_SECOND_BEFORE, ID_MERGE_SECOND_TO_THIRD_BEFORE},
        {ID_MERGE_FIRST_TO_SECOND_AFTER, ID_MERGE_SECOND_TO_THIRD_AFTER},
        {ID_MERGE_SECOND_FIRST_TO_BEFORE, ID_MERGE_THIRD_TO_SECOND_BEFORE},
        {ID_MERGE_SECOND_FIRST_TO_AFTER, ID_MERGE_THIRD_TO_SECOND_AFTER},
    };
    for (const auto& [id, twin] : kTwins) {
        wxMenuItem* item = bar->FindItem(id);
        const Commands* row = Row(bSecondThirdPair ? twin : id);
        if (!item || !row || !row->strMenu)
            continue;
        // The item keeps its own key: the twin has none of its own.
        wxString label = row->strMenu;
        const wxString current = item->GetItemLabel();
        if (const int tab = current.Find('\t', true); tab != wxNOT_FOUND) {
            const wxString key = current.Mid(static_cast<std::size_t>(tab) + 1).Trim();
            if (!key.empty())
                label << "\t" << key;
        }
        if (label != current)
            item->SetItemLabel(label);
    }
}

std::vector<wxAcceleratorEntry> CommandAccelerators(const std::vector<int>& ids, int iKeyScheme)
{
    std::vector<wxAcceleratorEntry> entries;
    for (int id : ids) {
        const Commands* row = Row(id);
        wxAcceleratorEntry entry;
        if (row && entry.FromString(ToolkitShortcut(*row, iKeyScheme))) {
            entry.Set(entry.GetFlags(), entry.GetKeyCode(), id);
            entries.push_back(entry);
        }
    }
    return entries;
}

void FillMainToolBar(wxAuiToolBar* bar, ImageSizeType sizeType, int iButtonsState)
{
    bar->ClearTools();
    long style = bar->GetWindowStyleFlag() | wxAUI_TB_TEXT;
    if (iButtonsState == TOOLBAR_ICONONLY)
        style &= ~wxAUI_TB_TEXT;
    bar->SetWindowStyleFlag(style);
    for (int id : kNewSessionCommands)
        AddTool(bar, id, sizeType, iButtonsState);
    for (int id : kSessionTools)
        AddTool(bar, id, sizeType, iButtonsState);
    bar->Realize();
}

wxAuiToolBar* CreateMainToolBar(wxWindow* parent, ImageSizeType sizeType, int iButtonsState)
{
    auto* bar = new vdxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT);
    FillMainToolBar(bar, sizeType, iButtonsState);
    return bar;
}

wxAuiToolBar* CreateMainToolBar(wxWindow* parent)
{
    return CreateMainToolBar(parent, ScaleFactorToSizeType(korta_util::GetScale()), TOOLBAR_ICONANDTEXT);
}
