// The Key Mapping page's editing: the chord pressed in the new-key entry, who already holds it, and assigning and
// removing keys of the selected command in the key entries; no key is held by two commands of one scheme.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "commands/KeyMapEntries.h"
#include "dialogs/ui/Configuration.h"
#include "foundation/services/Prompt.h"

using korta_util::KeyEntry;
using korta_util::NormalizeLabel;

namespace {

// The modifier state as the key capture counts it: Alt 1, Ctrl 2, Shift 4, Meta 8.
int HeldModifiers(const wxKeyEvent& event)
{
    // Each modifier has its own bit, so held keys add up: Ctrl with Shift gives 2 | 4 = 6. On
    // macOS wxWidgets reports the Command key as ControlDown.
    return (event.AltDown() ? 1 : 0) | (event.ControlDown() ? 2 : 0) | (event.ShiftDown() ? 4 : 0) |
           (event.MetaDown() ? 8 : 0);
}

// Selecting the empty range at the end places the caret there without marking text. An empty entry
// is left as it is.
void PutCaretAtEnd(wxTextCtrl* entry)
{
    const long end = static_cast<long>(entry->GetValue().length());
    if (end > 0)
        entry->SetSelection(end, end);
}

} // namespace

// Turns the key press into chord text instead of letting the entry type the character: the event
// is skipped only for a Tab that is to move the focus.
void Configuration::OnHKeyPress(wxKeyEvent& event)
{
    const int modifiers = HeldModifiers(event);
    const int key = event.GetKeyCode();
    // Read before the prefix is written below, because both chord functions work from the text as
    // it stood before this key.
    const wxString before = m_sPresNewKey->GetValue();
    // Writing the prefix counts as a change, so that pressing a modifier enables Apply.
    const wxString prefixed = korta_util::ChordPrefixAfterKeyDown(before, modifiers, key);
    // Bit 8 is Meta: Ctrl+K (2) writes the prefix through SetValue, while any chord with Meta held
    // does not.
    if (modifiers != 0 && !(modifiers & 8))
        m_sPresNewKey->SetValue(prefixed);
    if (key == WXK_TAB && itemCheckTABKey->GetValue()) {
        event.Skip();
        return;
    }
    // ChangeValue sends no text event, unlike the SetValue above, so the finished chord is not
    // reported as a second change.
    m_sPresNewKey->ChangeValue(korta_util::ChordAfterKeyDown(before, modifiers, key));
    // Cleared first because ShowCurrentAssignment writes here only when it finds a holder;
    // otherwise the previous chord's holder would stay.
    m_sTextCurrAssignment->ChangeValue(wxString());
    ShowCurrentAssignment(m_sPresNewKey->GetValue());
    PutCaretAtEnd(m_sPresNewKey);
}

void Configuration::OnHKeyUp(wxKeyEvent& event)
{
    const wxString value = m_sPresNewKey->GetValue();
    // Any difference means that the chord does not stand once this key is up, and the entry is
    // emptied rather than set to the returned text.
    if (korta_util::ChordAfterKeyUp(value, event.GetKeyCode()) != value)
        m_sPresNewKey->Clear();
    // Trimmed in a copy, so that an entry holding only blanks leaves Assign disabled while its
    // text stays as it is.
    wxString now = m_sPresNewKey->GetValue();
    now.Trim(true).Trim(false);
    itemButtonKeyAssign->Enable(!now.empty());
    PutCaretAtEnd(m_sPresNewKey);
}

void Configuration::OnVdIdTabKeyClick(wxCommandEvent& event)
{
    // Without wxWANTS_CHARS the Tab key is left to the dialog's focus navigation; with it, the
    // entry receives Tab as a key to capture.
    m_sPresNewKey->SetWindowStyle(itemCheckTABKey->GetValue() ? 0 : wxWANTS_CHARS);
    event.Skip();
}

void Configuration::OnCommandListctrlSelected(wxListEvent& event)
{
    OnSelectCmd();
    event.Skip();
}

// Returns -1 when nothing is selected. The list allows a single selection, so the first one found
// is the only one.
long Configuration::SelectedCommandRow() const
{
    return itemListCmds->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Refreshes the key side of the page for the selected command. It also runs after an assignment,
// to show the new key.
void Configuration::OnSelectCmd()
{
    const long row = SelectedCommandRow();
    if (row < 0)
        return;
    itemListKeys->DeleteAllItems();
    itemButtonKeyRemove->Disable();
    m_sPresNewKey->Enable();
    m_sPresNewKey->ChangeValue(wxString());
    // The keys must be in the list before ShowSharedKey(-1), which goes through those rows.
    LoadCommandsHotKeys(itemListCmds->GetItemText(row, 0));
    ShowSharedKey(-1);
}

void Configuration::OnKeysListctrlSelected(wxListEvent& event)
{
    itemButtonKeyRemove->Enable();
    ShowSharedKey(event.GetIndex());
    event.Skip();
}

void Configuration::ShowCurrentAssignment(const wxString& str)
{
    const wxString key = korta_util::KeyForm(str);
    if (key.empty())
        return;
    wxString holder;
    CheckExistingKeys(key, holder);
    m_sTextCurrAssignment->Disable();
}

// Besides answering, it shows the holder's label in the current assignment field. When no command
// holds the key, both the field and strExistingItem stay unchanged.
bool Configuration::CheckExistingKeys(const wxString& str, wxString& strExistingItem)
{
    const int holder = korta_util::FindKeyHolder(m_listKeysObject, m_iOSKeyMapMode, str);
    if (holder < 0)
        return false;
    strExistingItem = m_listKeysObject[static_cast<size_t>(holder)];
    // The label as stored, mnemonics and dots included.
    m_sTextCurrAssignment->ChangeValue(korta_util::SplitKeyEntry(strExistingItem).label);
    return true;
}

// Returns -1 for a holder that has no row, as with the internal group that the list leaves out;
// RemoveKey accepts that value.
long Configuration::GetExistingKeyIndex(const wxString& strExistingItem) const
{
    if (strExistingItem.empty())
        return -1;
    wxString label = korta_util::SplitKeyEntry(strExistingItem).label;
    NormalizeLabel(label);
    for (long row = 0; row < itemListCmds->GetItemCount(); ++row)
        if (itemListCmds->GetItemText(row, 0) == label)
            return row;
    return -1;
}

void Configuration::OnVdIdButtonAssignClick(wxCommandEvent& event)
{
    const long row = SelectedCommandRow();
    if (row < 0)
        return;
    const wxString key = korta_util::KeyForm(m_sPresNewKey->GetValue());
    if (key.empty())
        return;
    wxString holder;
    if (CheckExistingKeys(key, holder)) {
        const long owner = GetExistingKeyIndex(holder);
        // The selected command has this key already, so there is nothing to ask or change.
        if (owner == row)
            return;
        // One key, one command: the other holder, listed or not, gives it up, or nothing changes.
        const int answer = vd::GetPrompt().MessageBox(
            _("Do you want to add this and delete the existing assignment?").ToStdWstring(),
            _("Key assignment already exists").ToStdWstring(), wxYES_NO);
        if (answer != wxID_YES)
            return;
        RemoveKey(key, owner);
    }
    if (AddCommandToList(key))
        m_bIsSaveKeysInfo = true;
    // Lists the keys again from m_listKeysObject, which has to hold the new entry by now.
    OnSelectCmd();
    EnableApply();
    m_sPresNewKey->ChangeValue(wxString());
    itemButtonKeyAssign->Disable();
    event.Skip();
}

// Copies the first entry with the command's label, gives the copy the new key and puts it at the
// front. The command's other entries stay, so it can hold several keys. False means no row, no
// matching entry or no usable key.
bool Configuration::AddCommandToList(const wxString& strNewKey)
{
    const long row = SelectedCommandRow();
    if (row < 0)
        return false;
    const int scheme = itemChoiceKeyMapMode->GetSelection();
    const wxString name = itemListCmds->GetItemText(row, 0);
    for (const wxString& text : m_listKeysObject) {
        KeyEntry entry = korta_util::SplitKeyEntry(text);
        wxString label = entry.label;
        NormalizeLabel(label);
        if (label != name)
            continue;
        entry.compositeKey = korta_util::PrepareCustomShortcut(scheme, wxString(), strNewKey);
        if (entry.compositeKey.empty())
            return false;
        entry.operation = korta_util::kKeyEntryAdded;
        // Inserting invalidates the loop's iterator and the text reference, so the method has to
        // return without another pass; entry is a copy and stays valid.
        m_listKeysObject.insert(m_listKeysObject.begin(), korta_util::JoinKeyEntry(entry));
        SetCommandsFont(strNewKey, strNewKey, row);
        return true;
    }
    return false;
}

void Configuration::OnVdIdButtonRemoveClick(wxCommandEvent& event)
{
    const long row = SelectedCommandRow();
    const long keyRow = itemListKeys->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0 || keyRow < 0)
        return;
    wxString key = itemListKeys->GetItemText(keyRow, 0);
    // The key is looked up without blanks: a row reading "Ctrl + K" is passed on as "Ctrl+K".
    key.Replace(" ", "");
    RemoveKey(key, row);
    itemListKeys->DeleteItem(keyRow);
    // Runs after the row is gone, so that the removed key is not examined again.
    ShowSharedKey(-1);
    m_bIsSaveKeysInfo = true;
    itemButtonKeyRemove->Disable();
    EnableApply();
    event.Skip();
}

// An index of -1 stands for a holder without a row: the key is then removed with an empty command
// name, and no row is redrawn.
void Configuration::RemoveKey(const wxString& strKey, const long& index)
{
    const int scheme = itemChoiceKeyMapMode->GetSelection();
    // The command's own holder: a file can give the key to another command too, which keeps it.
    const wxString command = index >= 0 ? itemListCmds->GetItemText(index, 0) : wxString();
    if (korta_util::RemoveSchemeKey(m_listKeysObject, scheme, strKey, command) && index >= 0)
        SetCommandsFont(wxString(), wxString(), index);
}
