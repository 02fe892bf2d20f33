// The options dialog's Key Mapping page: the key scheme, every command with its keys in that scheme, and the
// key entries of the user's commands file that the page reads at every showing and writes back at OK or Apply.
#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "commands/CommandTable.h"
#include "commands/KeyMapEntries.h"
#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/Prompt.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaChoice.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"

using korta_util::JoinKeyEntry;
using korta_util::KeyEntry;
using korta_util::NormalizeLabel;
using korta_util::SchemeKey;
using vd_options::kPageBorder;

namespace {

// The position is the scheme number: the choice's selection is used directly as m_iOSKeyMapMode
// and stored in the configuration. Reordering the names would give users another scheme than the
// one they chose, and kKeySchemeCount has to grow with the list.
const char* const kSchemeNames[kKeySchemeCount] = {"GNOME Keys", "KDE Keys", "Windows Keys", "Emacs Keys",
                                                   "Mac Keys"};
// Commands of this group never show in the list; their entries are kept and written all the same.
const char* const kInternalGroup = "InternalUseOnly";
// A configured key that takes the default key away.
const char* const kNoKey = "NONE";

// Fields of the command table may be null; they become empty strings here, so that the code below
// needs to test only for empty.
wxString Text(const wchar_t* text) { return text ? wxString(text) : wxString(); }

} // namespace

// Builds the controls, lays them out in three columns and binds the handlers. The lists stay empty
// here: LoadCommandsXML gathers the entries, LoadAllKeys fills the command list, and selecting a
// command fills the key list.
wxWindow* Configuration::CreateKeyMappingPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, 11136,
                                             wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    wxArrayString schemes;
    for (const char* name : kSchemeNames)
        schemes.Add(wxGetTranslation(name));
    // Filled in the order of kSchemeNames, so that selection 0 is scheme 0.
    itemChoiceKeyMapMode = new kortaThemes::kortaChoice(0, page, 11137, wxDefaultPosition, wxDefaultSize, schemes);
    itemListCmds = new wxListCtrl(page, 11138, wxDefaultPosition, wxSize(170, 170),
                                  wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL);
    itemListCmds->AppendColumn(_("Commands"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    // Width 0 hides the group from the user while each row still carries it.
    itemListCmds->AppendColumn(_("Group"), wxLIST_FORMAT_LEFT, 0);
    m_sCommandDescription =
        new kortaThemes::kortaTextCtrl(0, page, 11140, wxEmptyString, wxDefaultPosition, wxSize(170, 170),
                                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    m_sCommandDescription->Disable();
    itemListKeys = new wxListCtrl(page, 11177, wxDefaultPosition, wxSize(-1, 200), wxLC_REPORT | wxLC_SINGLE_SEL);
    itemListKeys->AppendColumn(_("Shortcut Keys"), wxLIST_FORMAT_LEFT, 260);
    // wxWANTS_CHARS lets the entry receive keys such as Tab that the dialog would otherwise use
    // for navigation; OnVdIdTabKeyClick switches this by the check box below.
    m_sPresNewKey =
        new kortaThemes::kortaTextCtrl(0, page, 11143, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    // Stays disabled until a command is selected, since a captured chord needs a command to go to;
    // OnSelectCmd enables it.
    m_sPresNewKey->Disable();
    m_sTextCurrAssignment =
        new kortaThemes::kortaTextCtrl(0, page, 11145, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    m_sTextCurrAssignment->Disable();
    itemButtonDefaults = new kortaThemes::kortaButton(0, page, 11146, _("&Defaults"));
    itemButtonKeyRemove = new kortaThemes::kortaButton(0, page, 11147, _("&Remove"));
    itemButtonKeyRemove->Disable();
    itemButtonKeyAssign = new kortaThemes::kortaButton(0, page, 11148, _("A&ssign"));
    // OnHKeyUp enables this once the entry holds a chord, and an assignment disables it again.
    itemButtonKeyAssign->Disable();
    itemCheckTABKey = new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, page, 11149,
                                                     _("TAB Key moves focus from \"New Key\" entry"));

    const auto label = [page](const wxString& text) {
        return new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page, wxID_STATIC,
                                                text);
    };
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(itemChoiceKeyMapMode, 0, wxGROW | wxALL, kPageBorder);
    left->Add(itemListCmds, 0, wxGROW | wxALL, kPageBorder);
    left->Add(label(_("Description:")), 0, wxALL, kPageBorder);
    left->Add(m_sCommandDescription, 1, wxGROW | wxALL, kPageBorder);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(label(_("Existing Key:")), 0, wxALL, kPageBorder);
    middle->Add(itemListKeys, 0, wxGROW | wxLEFT | wxRIGHT, kPageBorder);
    middle->Add(label(_("Press New Key:")), 0, wxGROW | wxALL, 4);
    middle->Add(m_sPresNewKey, 0, wxGROW | wxALL, kPageBorder);
    middle->Add(label(_("Current Assignment:")), 0, wxALL, kPageBorder);
    middle->Add(m_sTextCurrAssignment, 0, wxGROW | wxALL, kPageBorder);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(5, 25, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kPageBorder);
    for (wxButton* button : {itemButtonDefaults, itemButtonKeyRemove, itemButtonKeyAssign})
        right->Add(button, 0, wxGROW | wxALL, kPageBorder);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxGROW | wxALL, kPageBorder);
    columns->Add(middle, 1, wxGROW | wxALL, kPageBorder);
    columns->Add(right, 0, wxGROW | wxALL, kPageBorder);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(columns, 4, wxGROW | wxALL, kPageBorder);
    column->Add(itemCheckTABKey, 0, wxALL, kPageBorder);
    page->SetSizer(column);

    itemChoiceKeyMapMode->Bind(wxEVT_CHOICE, &Configuration::OnKeyMapModeSelected, this);
    itemListCmds->Bind(wxEVT_LIST_ITEM_SELECTED, &Configuration::OnCommandListctrlSelected, this);
    itemListKeys->Bind(wxEVT_LIST_ITEM_SELECTED, &Configuration::OnKeysListctrlSelected, this);
    m_sPresNewKey->Bind(wxEVT_KEY_DOWN, &Configuration::OnHKeyPress, this);
    m_sPresNewKey->Bind(wxEVT_KEY_UP, &Configuration::OnHKeyUp, this);
    itemCheckTABKey->Bind(wxEVT_CHECKBOX, &Configuration::OnVdIdTabKeyClick, this);
    // These three are bound on the dialog by id, and their clicks reach it as command events
    // travel up from the button. The key events above do not travel up, so they have to be bound
    // on the entry itself.
    Bind(wxEVT_BUTTON, &Configuration::OnVdIdButtonDefaultClick, this, itemButtonDefaults->GetId());
    Bind(wxEVT_BUTTON, &Configuration::OnVdIdButtonRemoveClick, this, itemButtonKeyRemove->GetId());
    Bind(wxEVT_BUTTON, &Configuration::OnVdIdButtonAssignClick, this, itemButtonKeyAssign->GetId());

    // A scheme never chosen starts as the first.
    vdConfig& c = *vdConfig::Instance();
    if (c.KeyMapMode() == -1)
        c.SetKeyMapMode(kKeysGnome);
    // Set here already, so that the scheme is known to methods that run before
    // LoadKeyMappingSettings.
    m_iOSKeyMapMode = c.KeyMapMode();
    return page;
}

void Configuration::LoadKeyMappingSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    m_iOSKeyMapMode = c.KeyMapMode();
    // A stored scheme the choice does not hold shows none; the list then shows no keys.
    if (c.KeyMapMode() >= 0 && c.KeyMapMode() < kKeySchemeCount)
        itemChoiceKeyMapMode->SetSelection(c.KeyMapMode());
    else
        itemChoiceKeyMapMode->SetSelection(wxNOT_FOUND);
    itemCheckTABKey->SetValue(c.KmdTabMovesFocus());
}

void Configuration::WriteKeyMappingSettings()
{
    vdConfig& c = *vdConfig::Instance();
    // With no scheme selected, m_iOSKeyMapMode keeps the value it was loaded with, so a stored
    // number outside the choice is written back unchanged and not replaced by -1.
    if (itemChoiceKeyMapMode->GetSelection() != wxNOT_FOUND)
        m_iOSKeyMapMode = itemChoiceKeyMapMode->GetSelection();
    // The menus show the keys of the scheme in force: another scheme needs them built again.
    if (c.KeyMapMode() != m_iOSKeyMapMode)
        m_bIsMenuModified = true;
    c.SetKeyMapMode(m_iOSKeyMapMode);
    c.SetKmdTabMovesFocus(itemCheckTABKey->GetValue());
}

// Fills the command map from the built-in table in both modes. The key entries come from that
// table when defaults are restored, and otherwise from the user's commands file. Entries are
// appended, so a caller that wants a fresh list has to clear m_listKeysObject first, as
// RestoreDefaults does.
void Configuration::LoadCommandsXML(bool bRestoreDefaultsMode)
{
    // The table ends at the first row whose strIDString is null.
    for (const Commands* row = GetCommandIdLookupTable(); row->strIDString; ++row) {
        // Assigned by id, so a second call overwrites the commands instead of doubling them.
        m_mapKeysCommandObject[Text(row->strIDNum)] = {Text(row->strMenu), Text(row->strShortcuts),
                                                       Text(row->strConfShortcuts), Text(row->strGroup)};
        if (bRestoreDefaultsMode)
            m_listKeysObject.push_back(JoinKeyEntry({Text(row->strMenu), Text(row->strIDString),
                                                     Text(row->strShortcuts), Text(row->strDesc),
                                                     Text(row->strGroup), wxString()}));
    }
    if (!bRestoreDefaultsMode) {
        // The result is held by reference, so m_keysFile must not be changed before the entries
        // are copied below.
        const std::vector<wxString>& read = m_keysFile.Entries(korta_util::GetCommandsXmlPath());
        m_listKeysObject.insert(m_listKeysObject.end(), read.begin(), read.end());
    }
}

// Builds the wanted rows first and compares them with m_shownCommands, then either restyles the
// rows in place or fills the list anew. It reads m_iOSKeyMapMode, which therefore has to be set
// before the call.
void Configuration::LoadAllKeys()
{
    struct Line {
        wxString order; // the joined line, compared as plain text: by label, then by the keys
        ShownCommand shown;
    };
    std::vector<Line> lines;
    lines.reserve(m_mapKeysCommandObject.size());
    for (const auto& [id, command] : m_mapKeysCommandObject) {
        if (command.group == kInternalGroup)
            continue;
        // A copy, because NormalizeLabel changes its argument and the map keeps the label as
        // stored.
        wxString label = command.label;
        NormalizeLabel(label);
        if (label.empty())
            continue;
        // Only the part for the scheme shown counts: a command with a key in another scheme alone
        // appears plain.
        const wxString defaultKey = SchemeKey(m_iOSKeyMapMode, command.defaultKeys);
        // For example, a default "Ctrl+S" with nothing configured is bold, the same default with
        // "NONE" configured is plain, and "F5" configured without a default is bold.
        const wxString customKey = SchemeKey(m_iOSKeyMapMode, command.customKeys);
        // Bold: the command has a key in the scheme shown. "NONE" configured takes the default key away.
        const bool bold = customKey.empty() ? !defaultKey.empty() : customKey != kNoKey;
        // The sort text uses the label before translation, so the order does not depend on the
        // language. The keys follow the label, so a key matters only between commands whose labels
        // are equal.
        lines.push_back({label + "|" + defaultKey + "|" + customKey + "|" + command.group,
                         {wxGetTranslation(label), command.group, bold}});
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.order < b.order; });
    // The same commands in the same order: only the rows whose key state differs change.
    const auto sameRows = [&] {
        // The row count of the control is checked too, so that a list emptied or changed by other
        // means is filled again instead of being restyled.
        if (lines.size() != m_shownCommands.size() ||
            itemListCmds->GetItemCount() != static_cast<int>(m_shownCommands.size()))
            return false;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].shown.label != m_shownCommands[i].label || lines[i].shown.group != m_shownCommands[i].group)
                return false;
        return true;
    };
    if (sameRows()) {
        // Updating in place keeps the user's selection and scroll position, which DeleteAllItems
        // would lose.
        for (size_t i = 0; i < lines.size(); ++i)
            SetCommandBold(static_cast<long>(i), lines[i].shown.bold);
        return;
    }
    // Holds back repainting while all rows are replaced. Each Freeze needs its Thaw, so no return
    // may come between here and the Thaw below.
    itemListCmds->Freeze();
    itemListCmds->DeleteAllItems();
    m_shownCommands.clear();
    // Rows and m_shownCommands are filled in step, so that index i means the same command in both;
    // SetCommandBold relies on this.
    for (const Line& line : lines) {
        const long row = itemListCmds->InsertItem(itemListCmds->GetItemCount(), line.shown.label);
        itemListCmds->SetItem(row, 1, line.shown.group);
        // Not yet drawn bold or plain: the font is set whichever it is.
        m_shownCommands.push_back({line.shown.label, line.shown.group, !line.shown.bold});
        SetCommandBold(row, line.shown.bold);
    }
    // The width is measured from the rows, so it can be set only after they are all in.
    itemListCmds->SetColumnWidth(0, wxLIST_AUTOSIZE);
    itemListCmds->Thaw();
}

// Clears the selected state row by row, each search going on from the row just cleared. With
// nothing selected the first search gives -1 and the loop does not run.
void Configuration::DeselectCommands()
{
    for (long row = itemListCmds->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = itemListCmds->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        itemListCmds->SetItemState(row, 0, wxLIST_STATE_SELECTED);
}

// The old selection goes first, and then row 0 gets both selection and focus, so that the arrow
// keys start from it. With an empty list nothing is selected, and OnSelectCmd returns without
// doing anything.
void Configuration::SelectFirstCommand()
{
    DeselectCommands();
    if (itemListCmds->GetItemCount() > 0)
        itemListCmds->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // The list does not tell of a selection it was given, only of one the user makes.
    OnSelectCmd();
}

// The configured key decides whenever there is one; the default counts only without it. Two empty
// strings therefore draw the row plain, which is how RemoveKey uses this.
void Configuration::SetCommandsFont(const wxString& strShortcut, const wxString& strCustom, const long& index)
{
    // Bold: the command has a key in the scheme shown. "NONE" configured takes the default key away.
    SetCommandBold(index, strCustom.empty() ? !strShortcut.empty() : strCustom != kNoKey);
}

// Sets the row's font only when its recorded state differs, and then records the new state, so
// calling it for each row on a reload costs little.
void Configuration::SetCommandBold(long index, bool bold)
{
    // Callers may pass -1 for a command that has no row.
    if (index < 0 || index >= itemListCmds->GetItemCount())
        return;
    const auto at = static_cast<size_t>(index);
    // A new row is recorded with the opposite state in LoadAllKeys precisely so that this test
    // does not skip its first drawing.
    if (at < m_shownCommands.size() && m_shownCommands[at].bold == bold)
        return;
    wxFont font = itemListCmds->GetFont();
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetPointSize(10);
    itemListCmds->SetItemFont(index, font);
    if (at < m_shownCommands.size())
        m_shownCommands[at].bold = bold;
}

// Lists the command's keys in the scheme shown. One command can have several entries, one for each
// assigned key, so the whole list is searched.
void Configuration::LoadCommandsHotKeys(const wxString& sCommand)
{
    itemListKeys->DeleteAllItems();
    bool first = true;
    for (const wxString& text : m_listKeysObject) {
        const KeyEntry entry = korta_util::SplitKeyEntry(text);
        wxString label = entry.label;
        NormalizeLabel(label);
        // Entries marked as removed stay in m_listKeysObject but must not show as keys in force.
        if (label != sCommand || entry.operation == korta_util::kKeyEntryRemoved)
            continue;
        // The description is taken from the first entry that matches; later entries of the same
        // command add only their keys.
        if (first) {
            m_sCommandDescription->ChangeValue(wxGetTranslation(entry.description));
            first = false;
        }
        // Each key goes in at the top.
        if (const wxString key = SchemeKey(m_iOSKeyMapMode, entry.compositeKey); !key.empty())
            itemListKeys->InsertItem(0, key);
    }
}

// Choosing the scheme already shown changes nothing and leaves Apply as it was.
void Configuration::OnKeyMapModeSelected(wxCommandEvent& event)
{
    const int scheme = itemChoiceKeyMapMode->GetSelection();
    if (scheme != m_iOSKeyMapMode) {
        // Set before LoadAllKeys, which picks each command's keys by this member.
        m_iOSKeyMapMode = scheme;
        // The keys shown were the old scheme's: no command stays selected over them.
        DeselectCommands();
        itemListKeys->DeleteAllItems();
        LoadAllKeys();
        EnableApply();
    }
    event.Skip();
}

// Asks first, since the restored defaults replace all the user's entries in memory. Any answer but
// yes leaves the page as it was.
void Configuration::OnVdIdButtonDefaultClick(wxCommandEvent&)
{
    const int answer = vd::GetPrompt().MessageBox(
        _("This will reset the keyboard configuration.\nAll keyboard configurations will be lost-continue?")
            .ToStdWstring(),
        _("Restore Keyboard configuration").ToStdWstring(), wxYES_NO);
    if (answer != wxID_YES)
        return;
    m_iOSKeyMapMode = itemChoiceKeyMapMode->GetSelection();
    // Kept until SaveKeysIfChanged, which hands it to SaveKeyEntries so that the write counts as a
    // restore.
    m_bIsRestoreKeys = true;
    itemButtonKeyRemove->Disable();
    m_sPresNewKey->Enable();
    RestoreDefaults();
    EnableApply();
}

// The order matters: the list is cleared because LoadCommandsXML only appends, the commands are
// loaded before LoadAllKeys shows them, and the first one is selected last, when its row and its
// key entries exist.
void Configuration::RestoreDefaults()
{
    // The user's file stays until OK or Apply replaces it as a whole, so that Cancel keeps it.
    m_listKeysObject.clear();
    LoadCommandsXML(true);
    LoadAllKeys();
    // Marks the entries as changed, without which SaveKeysIfChanged would return early and the
    // restored keys would not reach the file.
    m_bIsSaveKeysInfo = true;
    SelectFirstCommand();
}

// Does nothing unless an assignment, a removal or a restore has set m_bIsSaveKeysInfo, so closing
// the dialog without key changes leaves the commands file untouched.
void Configuration::SaveKeysIfChanged()
{
    if (!m_bIsSaveKeysInfo)
        return;
    // The menus are marked for rebuilding only when the save reports success, since they show the
    // keys in force.
    if (korta_util::SaveKeyEntries(korta_util::GetCommandsXmlPath(), m_listKeysObject, m_links.programVersion,
                                   m_bIsRestoreKeys))
        m_bIsMenuModified = true;
    // Whether written or not, what is on disk is what the next showing reads.
    m_keysFile.Forget();
    // Both flags are cleared together, so that a later save of an ordinary key change is not taken
    // for a restore.
    m_bIsRestoreKeys = false;
    m_bIsSaveKeysInfo = false;
}
