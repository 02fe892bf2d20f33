// The menu customisation's two lists: the commands a menu can take, by category and find text, and the entries
// of the menu chosen in the tree, with adding, removing, reordering and custom labels.
#include <algorithm>
#include <set>

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "app/ui/MenuBarCfg.h"

namespace {

constexpr int kEntryFontPoints = 10;
// Marks the separator row in the hidden third column, where the other rows hold a command's text
// form. OnMoveLeftClick recognises it there and inserts kSeparatorEntry in its place.
const wxString kSeparatorRowKey = wxS("Separator-");

// A function and not a constant, so that the translation is looked up at the time of the call and
// not during static initialisation, before a language can be set. The text is also compared with
// the selected category, so the choice must hold exactly this string.
wxString AllCommands() { return _("All Commands"); }

// The entry's text form cannot hold the field separator.
wxString WithoutFieldSeparator(wxString text)
{
    // "Open|Save" becomes "OpenSave". A bar left in a custom label would be read as the end of its
    // field when the entry is parsed again.
    text.Replace("|", wxEmptyString);
    return text;
}

} // namespace

// Built anew from m_menuMap at each call, so the caller may keep or drop the result freely.
// Entries with the same translated group keep the order in which they were inserted. Without a map
// the result is empty, and the command list then shows just its separator row.
std::multimap<wxString, wxString> MenuBarCfg::CommandSource() const
{
    std::multimap<wxString, wxString> source;
    if (!m_menuMap)
        return source;
    // Commands without a label give no menu item, so a menu could not keep them.
    for (const auto& [name, text] : *m_menuMap) {
        const CommandObject command = korta_util::StringToCommandObject(text);
        if (!command.strLabel.empty())
            source.emplace(wxGetTranslation(command.strCommandGroup), text);
    }
    return source;
}

void MenuBarCfg::FillDataInCommandsSection()
{
    // The set sorts the group names and drops repeats: three commands in one group give one
    // category.
    std::set<wxString> groups;
    for (const auto& [group, text] : CommandSource())
        groups.insert(group);
    // The category is passed by hand, since the choice has no items or selection yet at this
    // point.
    FillCommandsList(AllCommands());
    m_catChStrArr.clear();
    m_catChStrArr.push_back(AllCommands());
    for (const wxString& group : groups)
        m_catChStrArr.push_back(wxGetTranslation(group));
    m_catChoice->Clear();
    if (!m_catChStrArr.empty())
        m_catChoice->Append(m_catChStrArr);
    // Selects the "All Commands" item put in first. SetSelection sends no choice event, so the
    // list would stay unfilled here without the direct call above.
    m_catChoice->SetSelection(0);
}

void MenuBarCfg::InsertSeparatorRow(long row)
{
    // The cells are set on the row number that InsertItem returns, which is where the item really
    // went.
    const long at = m_commandListCtrl->InsertItem(row, _("Separator "), ImageOf(_("separator")));
    m_commandListCtrl->SetItem(at, 1, wxEmptyString);
    m_commandListCtrl->SetItem(at, 2, wxGetTranslation(kSeparatorRowKey));
}

// The translated flag changes just the label and group that are shown. The hidden third column
// gets the same text form either way, so a row can be added to a menu whichever handler made it.
void MenuBarCfg::InsertCommandRow(long row, const CommandObject& command, bool translated)
{
    const auto text = [translated](const wxString& s) { return translated ? wxGetTranslation(s) : s; };
    const wxString image = command.strBitmapFile == "0" ? _("none") : command.strBitmapFile;
    const long at =
        m_commandListCtrl->InsertItem(row, text(korta_util::WithoutMnemonic(command.strLabel)), ImageOf(image));
    m_commandListCtrl->SetItem(at, 1, text(command.strCommandGroup));
    m_commandListCtrl->SetItem(at, 2, korta_util::CommandObjectToString(command));
}

// Rebuilds the available commands for one category, leaving out those the chosen menu already has.
// The category must be the translated name, because CommandSource uses translated groups as keys.
// Freeze and Thaw must stay paired, so an early return between them would leave the list frozen.
void MenuBarCfg::FillCommandsList(const wxString& category)
{
    m_commandListCtrl->Freeze();
    m_commandListCtrl->DeleteAllItems();
    InsertSeparatorRow(0);
    // RefreshListControls collects these id names from the chosen menu. The separator row is
    // inserted outside this filter and so stays on offer even when the menu already has
    // separators.
    const std::set<wxString> inUse(m_commandsInUseStrings.begin(), m_commandsInUseStrings.end());
    // Row 0 is the separator. Of three commands in the category with one in use, the other two
    // land in rows 1 and 2.
    long row = 1;
    for (const auto& [group, text] : CommandSource()) {
        if (category != AllCommands() && group != category)
            continue;
        const CommandObject command = korta_util::StringToCommandObject(text);
        if (inUse.count(command.strIDName))
            continue;
        InsertCommandRow(row++, command, true);
    }
    m_commandListCtrl->Thaw();
}

void MenuBarCfg::OnCatChoiceSelected(wxCommandEvent&) { FillCommandsList(m_catChoice->GetStringSelection()); }

void MenuBarCfg::OnFindTextUpdated(wxCommandEvent&)
{
    if (!m_commandListCtrl || !m_catChoice)
        return;
    m_commandListCtrl->Freeze();
    m_commandListCtrl->DeleteAllItems();
    InsertSeparatorRow(0);
    // Both sides are lowered and the label loses its mnemonic mark, so "cop" finds "&Copy". An
    // empty find text is contained in every label and brings back the whole category.
    const wxString find = m_findCommTxt->GetLineText(0).Lower();
    const wxString category = m_catChoice->GetStringSelection();
    const bool all = category == AllCommands();
    // In one category the matches go first and the separator row ends up last.
    long row = all ? 1 : 0;
    // With one category chosen, two matches go in at rows 0 and 1 and push the separator from row
    // 0 to row 2. With all commands shown, they go in at rows 1 and 2 and the separator stays on
    // top.
    for (const auto& [group, text] : CommandSource()) {
        if (!all && group != category)
            continue;
        const CommandObject command = korta_util::StringToCommandObject(text);
        if (korta_util::WithoutMnemonic(command.strLabel).Lower().Contains(find))
            InsertCommandRow(row++, command, false);
    }
    m_commandListCtrl->Thaw();
}

// A row or column out of range leaves text as the caller passed it. The result is true in that
// case too, so a caller has to judge by the text.
bool MenuBarCfg::GetCellContentsString(long row, int column, wxString& text) const
{
    if (row >= 0 && row < m_commandListCtrl->GetItemCount() && column >= 0 &&
        column < m_commandListCtrl->GetColumnCount())
        text = m_commandListCtrl->GetItemText(row, column);
    return true;
}

// Makes both lists agree with the payload of the given tree item: entry i becomes row i, which the
// other handlers rely on when they use row numbers as indices into the payload. An item without a
// payload empties the entry list. The rows are new, so any selection is lost and callers have to
// set it again.
void MenuBarCfg::RefreshListControls(const wxTreeItemId& item)
{
    m_commandsInUseStrings.clear();
    m_menuCommandListCtrl->Freeze();
    m_menuCommandListCtrl->DeleteAllItems();
    if (vdxTreeItemData* data = Payload(item)) {
        const std::vector<wxString> entries = data->GetCommObjects();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CommandObject entry = korta_util::StringToCommandObject(entries[i]);
            const wxString shown = wxGetTranslation(
                korta_util::WithoutMnemonic(entry.strCustomLabel.empty() ? entry.strLabel : entry.strCustomLabel));
            // An entry's own picture field comes first, then the separator picture for separators;
            // anything else keeps "none".
            int image = ImageOf(_("none"));
            if (!entry.strBitmapFile.empty() && entry.strBitmapFile != "0")
                image = ImageOf(entry.strBitmapFile);
            else if (korta_util::KindOfMenuEntry(entries[i]) == korta_util::MenuEntryKind::kSeparator)
                image = ImageOf(_("separator"));
            const long row = m_menuCommandListCtrl->InsertItem(static_cast<long>(i), shown, image);
            wxFont font = m_menuCommandListCtrl->GetFont();
            font.SetPointSize(kEntryFontPoints);
            font.SetWeight(entry.strIDName == korta_util::kSubmenuIdName ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
            m_menuCommandListCtrl->SetItemFont(row, font);
            m_commandsInUseStrings.push_back(entry.strIDName);
        }
    }
    m_menuCommandListCtrl->Thaw();
    // Has to come after the loop, because FillCommandsList hides the commands gathered in
    // m_commandsInUseStrings. A command taken out of the menu reappears among the available ones
    // through this call.
    FillCommandsList(m_catChoice->GetStringSelection());
}

// The rows come out in ascending order, since each search starts after the row found last and ends
// at -1. Callers depend on that order: front is the topmost row, back the lowest, and
// OnMoveRightClick does a binary search.
std::vector<long> MenuBarCfg::SelectedEntryRows() const
{
    std::vector<long> rows;
    for (long row = m_menuCommandListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = m_menuCommandListCtrl->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

// Adds to the selection without clearing what is already selected, so it is meant for a list that
// has just been refilled.
void MenuBarCfg::SelectEntryRows(const std::vector<long>& rows)
{
    for (long row : rows) {
        m_menuCommandListCtrl->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        m_menuCommandListCtrl->EnsureVisible(row);
    }
}

void MenuBarCfg::OnMoveLeftClick(wxCommandEvent&)
{
    vdxTreeItemData* data = SelectedPayload();
    std::vector<wxString> added;
    if (data) {
        const std::vector<long> selected = SelectedEntryRows();
        const long count = m_menuCommandListCtrl->GetItemCount();
        // New entries go below the lowest selected one, or at the end if none is selected: rows 1
        // and 3 selected give place 4, no selection in a list of five gives 5.
        const std::size_t place = static_cast<std::size_t>(!selected.empty() ? selected.back() + 1 : count);
        std::vector<long> commandRows;
        for (long row = m_commandListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
             row = m_commandListCtrl->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            commandRows.push_back(row);
        // GetCommObjects returns a copy, so the changes count only once SetVectorToTreeData has
        // stored them, and that must happen before the refresh reads the payload.
        std::vector<wxString> entries = data->GetCommObjects();
        for (long row : commandRows) {
            wxString text;
            GetCellContentsString(row, 2, text);
            const wxString entry = text == kSeparatorRowKey ? korta_util::kSeparatorEntry : text;
            if (place > entries.size())
                continue;
            entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place), entry);
            added.push_back(entry);
        }
        data->SetVectorToTreeData(entries);
        if (!commandRows.empty())
            RefreshListControls(m_menuTreeCtrl->GetSelection());
    }
    for (const wxString& entry : added) {
        const wxString label = korta_util::WithoutMnemonic(korta_util::StringToCommandObject(entry).strLabel);
        for (long row = 0; row < m_menuCommandListCtrl->GetItemCount(); ++row)
            if (m_menuCommandListCtrl->GetItemText(row).IsSameAs(label, false)) {
                SelectEntryRows({row});
                break;
            }
    }
    m_bIsModified = true;
}

void MenuBarCfg::OnMoveRightClick(wxCommandEvent&)
{
    const std::vector<long> selected = SelectedEntryRows();
    if (vdxTreeItemData* data = SelectedPayload()) {
        std::vector<wxString> kept;
        const std::vector<wxString> entries = data->GetCommObjects();
        // Keeps the entries whose row is not selected. With A, B, C, D and rows 1 and 2 selected,
        // A and D remain.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!std::binary_search(selected.begin(), selected.end(), static_cast<long>(i)))
                kept.push_back(entries[i]);
        data->SetVectorToTreeData(kept);
        if (!selected.empty())
            RefreshListControls(m_menuTreeCtrl->GetSelection());
    }
    const long count = m_menuCommandListCtrl->GetItemCount();
    if (count > 0) {
        const long last = selected.empty() ? -1 : selected.back();
        // Moves the selection to the place of the lowest removed row, or to the new last row if
        // the list has become shorter. In the example above the count is 2 and the lowest row was
        // 2, so row 1, now D, is selected.
        const long row = std::min(count - 1, last);
        if (row < 0)
            m_menuCommandListCtrl->SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        else
            SelectEntryRows({row});
    }
    m_bIsModified = true;
}

void MenuBarCfg::OnMoveUpClick(wxCommandEvent&)
{
    const std::vector<long> selected = SelectedEntryRows();
    vdxTreeItemData* data = SelectedPayload();
    // If the topmost selected row is already first, none of the selected rows move, so the
    // selection does not get squeezed together against the upper edge.
    if (data && !selected.empty() && selected.front() > 0) {
        std::vector<wxString> entries = data->GetCommObjects();
        std::vector<long> moved;
        for (long row : selected)
            if (row < static_cast<long>(entries.size())) {
                // Going from top to bottom keeps the selected rows in order: with A, B, C and rows
                // 1 and 2 selected, the swaps give B, A, C and then B, C, A. From bottom to top, A
                // would end up between B and C.
                std::swap(entries[static_cast<std::size_t>(row)], entries[static_cast<std::size_t>(row - 1)]);
                moved.push_back(row - 1);
            }
        data->SetVectorToTreeData(entries);
        RefreshListControls(m_menuTreeCtrl->GetSelection());
        SelectEntryRows(moved);
    }
    m_bIsModified = true;
}

void MenuBarCfg::OnMoveDownClick(wxCommandEvent&)
{
    const std::vector<long> selected = SelectedEntryRows();
    vdxTreeItemData* data = SelectedPayload();
    // Selected rows stay put as a group when the lowest is already last; nothing is refreshed and
    // the modified flag is left as it was.
    if (!data || selected.empty() || selected.back() >= m_menuCommandListCtrl->GetItemCount() - 1)
        return;
    std::vector<wxString> entries = data->GetCommObjects();
    std::vector<long> moved;
    // Mirrors moving up, so it runs from bottom to top: A, B, C with rows 0 and 1 selected becomes
    // A, C, B and then C, A, B. The new rows are collected as 2 and 1, an order SelectEntryRows
    // does not mind.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        if (*row + 1 < static_cast<long>(entries.size())) {
            std::swap(entries[static_cast<std::size_t>(*row)], entries[static_cast<std::size_t>(*row + 1)]);
            moved.push_back(*row + 1);
        }
    data->SetVectorToTreeData(entries);
    RefreshListControls(m_menuTreeCtrl->GetSelection());
    SelectEntryRows(moved);
    m_bIsModified = true;
}

void MenuBarCfg::OnRenameCommandButtonClick(wxCommandEvent&)
{
    const std::vector<long> selected = SelectedEntryRows();
    if (selected.empty())
        return;
    // One label can be edited at a time, so the topmost selected row is taken. The list then sends
    // the begin and end events that the two handlers below answer.
    m_menuCommandListCtrl->EditLabel(selected.front());
}

void MenuBarCfg::OnBeginEditMenuItemLabel(wxListEvent& event)
{
    // Remembers the menu whose entry is being edited, so the new label goes to that menu even if
    // another one is selected before the edit ends. The pointer does not own the payload; the tree
    // does.
    m_nIdxTreeCtrl = m_menuTreeCtrl->GetSelection();
    m_customItemdata = Payload(m_nIdxTreeCtrl);
    event.Allow();
}

void MenuBarCfg::OnEditMenuItemLabel(wxListEvent& event)
{
    const long row = event.GetIndex();
    // A cancelled edit carries no text of its own: the row's text is taken, as the user saw it.
    const wxString label =
        WithoutFieldSeparator(event.IsEditCancelled() && row >= 0 ? m_menuCommandListCtrl->GetItemText(row) : event.GetLabel());
    if (m_customItemdata && row >= 0) {
        std::vector<wxString> entries = m_customItemdata->GetCommObjects();
        if (static_cast<std::size_t>(row) < entries.size()) {
            CommandObject entry = korta_util::StringToCommandObject(entries[static_cast<std::size_t>(row)]);
            // An empty label removes the custom one, and RefreshListControls then shows the
            // command's own label again.
            entry.strCustomLabel = label;
            entries[static_cast<std::size_t>(row)] = korta_util::CommandObjectToString(entry);
            m_customItemdata->SetVectorToTreeData(entries);
        }
    }
    // The list takes the edited text itself once the handler returns; the refresh must come after that.
    event.Veto();
    // CallAfter queues the refresh for the event loop, so it runs after this handler and the
    // list's own handling are over. It reads the tree selection at that later time, not the menu
    // remembered at the start of the edit.
    CallAfter([this] { RefreshListControls(m_menuTreeCtrl->GetSelection()); });
    m_bIsModified = true;
}
