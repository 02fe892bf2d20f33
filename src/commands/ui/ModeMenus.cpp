// The mode menus: items and submenus taken out of the bar and put back by the compare mode of the session on top.
#include "commands/ui/ModeMenus.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <wx/intl.h>

#include "commands/CommandIds.h"
#include "commands/MenuConfigFile.h"
#include "commands/ui/MainMenus.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/CommandImages.h"

using korta_util::IsBSModes;
using korta_util::IsCompareMode;
using korta_util::IsDSModes;
using korta_util::IsGitMode;
using korta_util::IsTableMode;
using korta_util::IsTSModes;

namespace {

// Whether item sits in menu or in one of its submenus.
bool BelongsTo(const wxMenuItem* item, const wxMenu* menu)
{
    // A null item or one out of every menu has no chain to climb and gives false. An item nested
    // two submenus deep still belongs to the outer menu, because GetParent leads from its own menu
    // up to that one.
    for (const wxMenu* m = item ? item->GetMenu() : nullptr; m; m = m->GetParent())
        if (m == menu)
            return true;
    return false;
}

// An item out of every menu, which nobody but its holder owns.
bool Detached(const wxMenuItem* item) { return item && !item->GetMenu(); }

// The first separator met walking menu in order, submenus entered where they stand, and the menu holding it.
wxMenuItem* FirstSeparator(wxMenu* menu, wxMenu** owner)
{
    // The search is depth first, and owner is written just when a separator is found, so a caller
    // starts it at null.
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator()) {
            *owner = menu;
            return item;
        }
        if (wxMenu* sub = item->GetSubMenu())
            if (wxMenuItem* found = FirstSeparator(sub, owner))
                return found;
    }
    return nullptr;
}

// Deletes the first separator when it is menu's own; one inside a submenu stays.
void DeleteFirstSeparator(wxMenu* menu)
{
    if (!menu)
        return;
    wxMenu* owner = nullptr;
    wxMenuItem* separator = FirstSeparator(menu, &owner);
    // Destroy has to be called on the menu that holds the item, hence the owner check. With items
    // A, a submenu holding a separator, then a separator of menu's own, the first one met is the
    // submenu's and nothing is deleted.
    if (separator && owner == menu)
        menu->Destroy(separator);
}

// The label with the key the item shows now, if it shows one.
void RelabelKeepingKey(wxMenuItem* item, const wxString& label)
{
    wxString text = label;
    const wxString current = item->GetItemLabel();
    // GetItemLabel gives the text with its key, split at the last tab: with "Old\tCtrl+M" showing
    // and "New" asked for, the item becomes "New\tCtrl+M". An item without a tab just takes the
    // new label.
    if (const int tab = current.Find('\t', true); tab != wxNOT_FOUND) {
        wxString key = current.Mid(static_cast<std::size_t>(tab) + 1);
        // A tab followed by nothing but blanks counts as no key, so no dangling tab is carried
        // into the new label.
        key.Trim();
        if (!key.empty())
            text << "\t" << key;
    }
    if (text != current)
        item->SetItemLabel(text);
}

// The whole label is compared and replaced, so a key shown after a tab goes with the old text;
// RelabelKeepingKey is the one that carries it over.
void RelabelPlain(wxMenuItem* item, const wxString& label)
{
    if (item->GetItemLabel() != label)
        item->SetItemLabel(label);
}

wxMenuItem* InsertCommand(wxMenu* menu, std::size_t pos, int id, const wxString& label, int imageId)
{
    // Naming the menu in the constructor does not put the item in it. The item is ours until
    // Insert below hands it to the menu.
    auto* item = new wxMenuItem(menu, id, label, wxEmptyString, wxITEM_NORMAL);
    const wxBitmap image = vd::GetCommandImage(imageId, korta_util::GetScale(), imagesNormal);
    // The picture is set before the insertion because some ports of the toolkit ignore one given
    // to an item already in a menu. A command without a usable picture goes in as text.
    if (image.IsOk())
        item->SetBitmap(image);
    // Insert accepts positions up to the item count, so a larger one is cut down to an append:
    // position 6 in a menu of four items becomes 4.
    return menu->Insert(std::min(pos, menu->GetMenuItemCount()), item);
}

// Deletes the command's item where menu holds it (in the bar when menu is null).
void DeleteCommand(wxMenuBar* bar, wxMenu* menu, int id)
{
    // Both searches go into submenus and report the menu that really holds the item, which is the
    // one that must destroy it. A missing id changes nothing, so callers can delete without asking
    // first and repeat it at every update.
    wxMenu* owner = nullptr;
    wxMenuItem* item = menu ? menu->FindItem(id, &owner) : bar->FindItem(id, &owner);
    if (item && owner)
        owner->Destroy(item);
}

} // namespace

// Freeing reads each recorded item to learn whether a menu holds it, so the bar that owns the
// items must still exist here unless Detach has already emptied the slots.
ModeMenus::~ModeMenus() { FreeHeld(); }

void ModeMenus::FreeHeld()
{
    for (Slot* slot : {&item_PrintPreview1, &item_PrintPreview2, &item_PrintPreview3, &item_PrintResult1,
                       &item_PrintResult2, &item_PrintResult3, &item_CompareColRange, &item_IgnoreColRange,
                       &item_FileIgnoreOptions, &item_FolderModeFilter, &item_FolderIgnoreOption,
                       &item_TableIgnoreOptions, &item_FolderSyncModeSession}) {
        // An item sitting in a menu is deleted by that menu, so just the ones out of every menu
        // are deleted here; a submenu item takes its submenu along.
        if (Detached(slot->item))
            delete slot->item;
        // Slots of items still in a menu are emptied too, so that no pointer into the old bar
        // outlives it.
        slot->item = nullptr;
    }
    // The flag and not the pointer tells who owns the Merge menu: after it is put back the pointer
    // still names it, but the bar deletes it.
    if (m_mergeMenuOut)
        delete m_pMergeMenu;
    m_pMergeMenu = nullptr;
    m_mergeMenuOut = false;
}

void ModeMenus::Detach()
{
    FreeHeld();
    m_bar = nullptr;
}

void ModeMenus::Attach(wxMenuBar* bar, std::vector<wxString> menuIndexes)
{
    // This comes before the slots are filled again: overwriting a slot that holds a detached item
    // would lose the last pointer to it. The previous bar must still be alive at this point, since
    // its items are read.
    FreeHeld();
    m_bar = bar;
    m_menuIndexes = std::move(menuIndexes);
    if (!m_bar)
        return;
    // These commands have fixed ids and can be recorded at once. The slots of the submenus are
    // filled later by label, in the steps that move them.
    const std::pair<Slot*, int> recorded[] = {
        {&item_PrintPreview1, ID_FILE_PREVIEW_FIRST}, {&item_PrintPreview2, ID_FILE_PREVIEW_SECOND},
        {&item_PrintPreview3, ID_FILE_PREVIEW_THIRD}, {&item_PrintResult1, ID_FILE_PRINT_FIRST},
        {&item_PrintResult2, ID_FILE_PRINT_SECOND},   {&item_PrintResult3, ID_FILE_PRINT_THIRD},
        {&item_CompareColRange, ID_OPTIONS_COMPARE_COLUMN_RANGES},
        {&item_IgnoreColRange, ID_OPTIONS_IGNORE_COLUMN_RANGES}};
    // A command the menu file leaves out gives a null slot, which TakeOut and Detached both pass
    // over.
    for (const auto& [slot, id] : recorded)
        slot->item = m_bar->FindItem(id);
}

wxMenu* ModeMenus::Menu(const wxString& title) const
{
    if (!m_bar)
        return nullptr;
    // FindMenu compares titles without their mnemonic marks, so "&Options" and "Options" lead to
    // the same menu when untranslated.
    const int index = m_bar->FindMenu(title);
    return index == wxNOT_FOUND ? nullptr : m_bar->GetMenu(static_cast<std::size_t>(index));
}

wxMenuItem* ModeMenus::SubmenuItem(wxMenu* menu, const wxString& label) const
{
    if (!menu)
        return nullptr;
    // The label is turned into an id and the id into the item, as the toolkit's search by text
    // returns an id. Mnemonics and keys play no part in the comparison. An item held out of the
    // menu is not found, so callers keep its pointer in a slot.
    const int id = menu->FindItem(label);
    return id == wxNOT_FOUND ? nullptr : menu->FindItem(id);
}

bool ModeMenus::InBar(const wxMenuItem* item) const
{
    return item && m_bar && m_bar->FindItem(item->GetId()) == item;
}

void ModeMenus::TakeOut(Slot& slot, wxMenu* from)
{
    // An item already out, or sitting in some other menu, is left alone, which makes a repeated
    // call harmless.
    if (!slot.item || !from || !BelongsTo(slot.item, from))
        return;
    // The item may be in a submenu of from, so it is removed through the menu that directly holds
    // it. Remove does not delete: the item then has no menu, Detached becomes true for it, and the
    // slot is its owner.
    slot.item->GetMenu()->Remove(slot.item);
}

void ModeMenus::Update(const MenuSessionShape& session)
{
    // A mode that is no compare mode returns before any step, so nothing is moved, relabelled or
    // enabled for it.
    if (!IsCompareMode(session.mode))
        return;
    LoadMergeMenu(session);
    LoadOptionsMenu(session.mode);
    LoadFileMenu(session.mode);
    LoadOptionsBinaryMenu(session.mode);
    LoadFolderSyncSessionMenu(session.mode);
    // This follows the steps that put submenus back, because it finds them by label in the Options
    // menu and would miss one that is still held.
    EnableOptionMenuItems(session.mode, true);
}

void ModeMenus::LoadFileMenu(int mode)
{
    wxMenu* file = Menu(_("File"));
    if (!file)
        return;
    if (IsDSModes(mode)) {
        for (Slot* slot : {&item_PrintPreview1, &item_PrintPreview2, &item_PrintPreview3, &item_PrintResult1,
                           &item_PrintResult2, &item_PrintResult3})
            TakeOut(*slot, file);
        return;
    }
    if (!IsTSModes(mode, 0) && !IsTableMode(mode) && !IsBSModes(mode))
        return;
    // All six are taken out even when some will return at once: whatever the last mode left in the
    // menu, they are then put back in one fixed order.
    for (Slot* slot : {&item_PrintResult1, &item_PrintResult2, &item_PrintPreview1, &item_PrintPreview2,
                       &item_PrintResult3, &item_PrintPreview3})
        TakeOut(*slot, file);
    // The anchor is searched after the removals, which may have shifted it. Just the File menu's
    // own items are looked at, not its submenus.
    std::size_t pos = 0;
    for (; pos < file->GetMenuItemCount(); ++pos)
        if (file->FindItemByPosition(pos)->GetId() == ID_FILE_PRINT_RESULT)
            break;
    // Without the anchor the six items stay held; a later update tries again.
    if (pos == file->GetMenuItemCount())
        return;
    const bool threeWay = mode == VD_MODE_TEXT_3WAY;
    // Each insertion goes one place further, previews first and then prints. With the anchor at 7,
    // a session of two panes fills 8 to 11 and a three-way text session 8 to 13. Outside three-way
    // text the items of the third pane stay held.
    for (Slot* slot : {&item_PrintPreview1, &item_PrintPreview2, threeWay ? &item_PrintPreview3 : nullptr,
                       &item_PrintResult1, &item_PrintResult2, threeWay ? &item_PrintResult3 : nullptr})
        if (slot && Detached(slot->item))
            slot->item = file->Insert(++pos, slot->item);
}

void ModeMenus::LoadOptionsMenu(int mode)
{
    wxMenu* options = Menu(_("&Options"));
    if (!options)
        return;
    if (IsTSModes(mode, 0)) {
        std::size_t pos = 2;
        // The position advances whether or not an item was put back, so the compare item aims at 2
        // and the ignore item at 3 even if the first one is already there. In a menu of one item
        // the two positions are cut to 1 and 2, which keeps their order.
        for (Slot* slot : {&item_CompareColRange, &item_IgnoreColRange}) {
            if (Detached(slot->item))
                slot->item = options->Insert(std::min(pos, options->GetMenuItemCount()), slot->item);
            ++pos;
        }
    } else if (IsDSModes(mode) || IsBSModes(mode) || IsTableMode(mode)) {
        TakeOut(item_CompareColRange, options);
        TakeOut(item_IgnoreColRange, options);
    }
}

void ModeMenus::LoadOptionsBinaryMenu(int mode)
{
    wxMenu* options = Menu(_("&Options"));
    if (!options)
        return;
    // The slot of a submenu is filled the first time it is taken out; one in the menu is found by its label.
    const auto present = [&](const Slot& slot) { return slot.item && BelongsTo(slot.item, options); };
    // Returns whether the submenu was appended. The separator is added after the check, so a
    // submenu that is already present, or was never taken out, brings no stray separator.
    const auto appendHeld = [&](Slot& slot, bool separatorFirst) {
        if (!Detached(slot.item))
            return false;
        if (separatorFirst)
            options->AppendSeparator();
        slot.item = options->Append(slot.item);
        return true;
    };
    // Labels as the default menu file spells them, found through the translation catalogue.
    static const char* const kFileIgnore = wxTRANSLATE("F&ile Ignore Options");
    static const char* const kFolderFilters = wxTRANSLATE("Folder Mode Filters");
    static const char* const kFolderIgnore = wxTRANSLATE("F&older Ignore Options");
    static const char* const kTableIgnore = wxTRANSLATE("T&able Ignore Options");
    // A submenu's slot is filled the first time the step takes it out.
    const auto takeOut = [&](Slot& slot, const char* label) {
        // The label is translated here, at the time of use, since wxTRANSLATE only marks the text
        // for the catalogue. Once filled, the slot is kept: a held submenu could no longer be
        // found in the menu.
        if (!slot.item)
            slot.item = SubmenuItem(options, wxGetTranslation(label));
        TakeOut(slot, options);
    };

    if (IsTSModes(mode, 0)) {
        takeOut(item_TableIgnoreOptions, kTableIgnore);
        takeOut(item_FolderModeFilter, kFolderFilters);
        takeOut(item_FolderIgnoreOption, kFolderIgnore);
        DeleteFirstSeparator(options);
        // This has an effect after a binary or table session, which takes the file submenu out.
        // Before that it still stands where the menu file put it.
        appendHeld(item_FileIgnoreOptions, true);
    } else if (IsDSModes(mode)) {
        // Until the folder filters have been taken out once the menu file's own order stands.
        if (!item_FolderModeFilter.item)
            return;
        // The table submenu has no use in a folder session and waits in its slot for the next
        // table session.
        takeOut(item_TableIgnoreOptions, kTableIgnore);
        DeleteFirstSeparator(options);
        DeleteFirstSeparator(item_FolderModeFilter.item->GetSubMenu());
        DeleteFirstSeparator(options);
        // One separator serves the whole group and goes before the first submenu really appended.
        // After a text session the file submenu is present, so the result is separator, folder
        // filters, folder ignore; after a binary session it is separator, folder filters, file
        // ignore, folder ignore.
        bool separator = true;
        for (Slot* slot : {&item_FolderModeFilter, &item_FileIgnoreOptions, &item_FolderIgnoreOption})
            if (!present(*slot) && appendHeld(*slot, separator))
                separator = false;
    } else if (IsBSModes(mode)) {
        // A binary session offers none of the four submenus, so each one goes to its slot.
        takeOut(item_TableIgnoreOptions, kTableIgnore);
        takeOut(item_FileIgnoreOptions, kFileIgnore);
        takeOut(item_FolderModeFilter, kFolderFilters);
        takeOut(item_FolderIgnoreOption, kFolderIgnore);
        DeleteFirstSeparator(options);
        DeleteFirstSeparator(options);
    } else if (IsTableMode(mode)) {
        // The mirror of the text case: here the file submenu leaves and the table one comes back.
        takeOut(item_FileIgnoreOptions, kFileIgnore);
        takeOut(item_FolderModeFilter, kFolderFilters);
        takeOut(item_FolderIgnoreOption, kFolderIgnore);
        DeleteFirstSeparator(options);
        appendHeld(item_TableIgnoreOptions, true);
    }
}

void ModeMenus::LoadFolderSyncSessionMenu(int mode)
{
    wxMenu* session = Menu(_("&Session"));
    if (!session)
        return;
    const wxString label = _("Sync Folders...");
    // The slot is refreshed whenever the submenu is found in the menu. While it is held the search
    // fails and the slot keeps the held item.
    if (wxMenuItem* item = SubmenuItem(session, label))
        item_FolderSyncModeSession.item = item;
    // Its items act on folder sessions only: the submenu stands in the Session menu while one is on top. A Git
    // session leaves it as it was.
    if (IsTSModes(mode, 0) || IsBSModes(mode) || IsTableMode(mode)) {
        TakeOut(item_FolderSyncModeSession, session);
        return;
    }
    if (!IsDSModes(mode))
        return;
    wxMenuItem* held = item_FolderSyncModeSession.item;
    if (!held)
        return;
    // The submenu returns to position 2, or to the end of a shorter menu, and from then on the
    // Session menu owns it again.
    if (Detached(held))
        held = item_FolderSyncModeSession.item = session->Insert(std::min<std::size_t>(2, session->GetMenuItemCount()), held);
    wxMenu* sync = held->GetSubMenu();
    if (!sync)
        return;
    // FindChildItem looks at the submenu's own items and not deeper. A command already there keeps
    // its place and label, so a repeated update adds no second copy.
    const auto ensure = [&](int id, const char* text, std::size_t pos, int imageId) {
        if (!sync->FindChildItem(id))
            InsertCommand(sync, pos, id, wxGetTranslation(text), imageId);
    };
    ensure(ID_MODE_FOLDER_SYNC_1_3_POP, wxTRANSLATE("Synchronize 1 to 3"), 2, ID_MODE_FOLDER);
    // Looked up once, before any separator is added, and used for both insertions below. Testing
    // again after the first one would suppress the second.
    bool hasSeparator = false;
    for (const wxMenuItem* item : sync->GetMenuItems())
        hasSeparator = hasSeparator || item->IsSeparator();
    // The positions count on this order of steps. From two other commands and no separator, 1 to 3
    // goes to 2, the separator to 2 ahead of it, 2 to 3 to 4, the next separator to 5, and the
    // last two commands to 6 and 7. That gives three pairs with a separator between them.
    if (!hasSeparator)
        sync->InsertSeparator(std::min<std::size_t>(2, sync->GetMenuItemCount()));
    ensure(ID_MODE_FOLDER_SYNC_2_3_POP, wxTRANSLATE("Synchronize 2 to 3"), 4, ID_MODE_FOLDER);
    if (!hasSeparator)
        sync->InsertSeparator(std::min<std::size_t>(5, sync->GetMenuItemCount()));
    ensure(ID_MODE_FOLDER_SYNC_3_1_POP, wxTRANSLATE("Synchronize 3 to 1"), 6, KORTA_SYNC_FOLDERS_MODE);
    ensure(ID_MODE_FOLDER_SYNC_3_2_POP, wxTRANSLATE("Synchronize 3 to 2"), 7, ID_MODE_FOLDER);
}

void ModeMenus::EnableOptionMenuItems(int mode, bool active)
{
    wxMenu* options = Menu(_("Options"));
    if (!options || IsGitMode(mode))
        return;
    // With active false both flags are false and the submenus found are greyed. A Git session has
    // returned above and leaves their state as it was.
    const bool folder = active && IsDSModes(mode);
    const bool fileLike = active && (IsTSModes(mode, 0) || IsTableMode(mode));
    const std::pair<const char*, bool> states[] = {{wxTRANSLATE("Folder Mode Filters"), folder},
                                                   {wxTRANSLATE("F&ile Ignore Options"), fileLike},
                                                   {wxTRANSLATE("F&older Ignore Options"), folder}};
    for (const auto& [label, enable] : states)
        if (wxMenuItem* item = SubmenuItem(options, wxGetTranslation(label)))
            item->Enable(enable);
}

void ModeMenus::LoadMergeMenu(const MenuSessionShape& session)
{
    if (!m_bar)
        return;
    const bool text = IsTSModes(session.mode, 0) || IsTableMode(session.mode);
    const bool folder = IsDSModes(session.mode);
    const wxString title = wxGetTranslation("&Merge");
    int index = m_bar->FindMenu(title);
    if (!text && !folder) {
        // If the menu is already out, index is wxNOT_FOUND and the held pointer stays untouched.
        // Otherwise Remove passes the menu from the bar to this object, and the flag records that.
        if (index != wxNOT_FOUND) {
            m_pMergeMenu = m_bar->Remove(static_cast<std::size_t>(index));
            m_mergeMenuOut = m_pMergeMenu != nullptr;
        }
        return;
    }
    if (index == wxNOT_FOUND) {
        // The home position comes from the menu file's blocks, not from where the menu last stood.
        // Without a Merge block there the menu stays out of the bar.
        index = korta_util::GetMenuIndex(m_menuIndexes, "Merge");
        if (index < 0)
            return;
        // No menu has been taken out of this bar, so there is none to put back and an empty one is
        // made. It counts as ours until the insertion succeeds, so FreeHeld can delete it if that
        // fails.
        if (!m_pMergeMenu) {
            m_pMergeMenu = new wxMenu;
            m_mergeMenuOut = true;
        }
        // The bar may hold fewer menus than the file has blocks, and Insert takes positions up to
        // the menu count.
        index = std::min(index, static_cast<int>(m_bar->GetMenuCount()));
        if (!m_bar->Insert(static_cast<std::size_t>(index), m_pMergeMenu, title))
            return;
        m_mergeMenuOut = false;
    }
    wxMenu* merge = m_bar->GetMenu(static_cast<std::size_t>(index));
    wxMenuItem* advancedItem = SubmenuItem(merge, _("Advanced Merge"));
    // An empty menu made above ends here, as does one whose file leaves the advanced submenu out.
    if (!advancedItem)
        return;
    // The advanced submenu stays visible in folder sessions but greyed.
    advancedItem->Enable(text);
    wxMenuItem* acceptItem = SubmenuItem(advancedItem->GetMenu(), _("Accept All"));
    wxMenu* accept = acceptItem ? acceptItem->GetSubMenu() : nullptr;
    if (!accept)
        return;
    // The menu that directly holds the accept submenu also receives the separate merge commands of
    // three-way folder sessions.
    wxMenu* holder = acceptItem->GetMenu();
    if (text) {
        if (wxMenu* advanced = advancedItem->GetSubMenu())
            MergeTextBranch(holder, accept, advanced, session);
    } else {
        MergeFolderBranch(holder, accept, session.mode);
    }
}

void ModeMenus::MergeTextBranch(wxMenu*, wxMenu* accept, wxMenu*, const MenuSessionShape& session)
{
    // The merge items name the pair the session works in; a session of two panes has one pair only.
    const bool secondThird = session.mode == VD_MODE_TEXT_3WAY && session.secondThirdPair;
    // These commands are what a three-way folder session inserts. The null menu makes the search
    // cover the whole bar.
    for (int id : {ID_MERGE_SECOND_TO_THIRD, ID_MERGE_THIRD_TO_SECOND, ID_MERGE_FIRST_TO_THIRD, ID_MERGE_THIRD_TO_FIRST})
        DeleteCommand(m_bar, nullptr, id);
    // The loop runs over the numeric ids, so the accept commands between these two must be
    // numbered in one run, and any other command given an id in that range would be deleted from
    // the accept submenu as well.
    for (int id = ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND; id <= ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND; ++id)
        DeleteCommand(m_bar, accept, id);
    RelabelMergeMenu(m_bar, secondThird);
    // Both accept items come back whatever pane was chosen, so that a session after a folder one offers both.
    const std::pair<int, const char*> sides[] = {{ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME, wxTRANSLATE("Accept from Left Frame")},
                                                 {ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME, wxTRANSLATE("Accept from Right Frame")}};
    std::size_t pos = 0;
    for (const auto& [id, label] : sides) {
        // An item already in the bar keeps its key. One made anew after a folder session gets the
        // label alone, without a key.
        if (wxMenuItem* item = m_bar->FindItem(id))
            RelabelKeepingKey(item, wxGetTranslation(label));
        else
            InsertCommand(accept, pos, id, wxGetTranslation(label),
                          id == ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME ? ID_MERGE_FIRST_TO_SECOND : ID_MERGE_SECOND_TO_FIRST);
        // Advanced for a found item too, so the right item aims at place 1 below the left one at
        // 0.
        ++pos;
    }
}

void ModeMenus::MergeFolderBranch(wxMenu* holder, wxMenu* accept, int mode)
{
    // Folder sessions name the sides first, second and third, so the two frame items go;
    // MergeTextBranch makes them again.
    DeleteCommand(m_bar, accept, ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME);
    DeleteCommand(m_bar, accept, ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME);
    const auto relabelPair = [&] {
        if (wxMenuItem* item = m_bar->FindItem(ID_MERGE_FIRST_TO_SECOND))
            RelabelKeepingKey(item, _("Merge First To Second"));
        if (wxMenuItem* item = m_bar->FindItem(ID_MERGE_SECOND_TO_FIRST))
            RelabelKeepingKey(item, _("Merge Second To First"));
    };
    struct Entry {
        int id;
        const char* label;
        wxMenu* menu;
        std::size_t pos;
        int image;
    };
    // The search covers the whole bar, so a command standing elsewhere is relabelled there and not
    // inserted a second time. Relabelling this way drops a key the item shows, unlike relabelPair.
    const auto ensure = [&](const Entry& e) {
        if (wxMenuItem* item = m_bar->FindItem(e.id))
            RelabelPlain(item, wxGetTranslation(e.label));
        else
            InsertCommand(e.menu, e.pos, e.id, wxGetTranslation(e.label), e.image);
    };
    if (mode != VD_MODE_FOLDER_3WAY) {
        for (int id : {ID_MERGE_SECOND_TO_THIRD, ID_MERGE_THIRD_TO_SECOND, ID_MERGE_FIRST_TO_THIRD,
                       ID_MERGE_THIRD_TO_FIRST})
            DeleteCommand(m_bar, nullptr, id);
        for (int id : {ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD, ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD,
                       ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST, ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND})
            DeleteCommand(m_bar, accept, id);
        // Any other folder mode stops here: the commands of the third side are gone, while the
        // labels and accept items of the first two stay as the last session left them.
        if (mode != VD_MODE_FOLDER)
            return;
        relabelPair();
        ensure({ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND, wxTRANSLATE("Accept from First To Second"), accept, 0,
                ID_MERGE_FIRST_TO_SECOND});
        ensure({ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST, wxTRANSLATE("Accept from Second To First"), accept, 1,
                ID_MERGE_SECOND_TO_FIRST});
        return;
    }
    relabelPair();
    // Within each menu the positions rise, so every insertion lands behind the ones before it.
    // Coming from a two-way folder session, accept holds first to second and second to first:
    // first to third goes in at 1 and pushes the latter to 2, then the remaining three take 3, 4
    // and 5. Reordering the rows would change the order of the menu.
    const Entry threeWay[] = {
        {ID_MERGE_SECOND_TO_THIRD, wxTRANSLATE("Merge Second To Third"), holder, 3, ID_MERGE_FIRST_TO_SECOND},
        {ID_MERGE_THIRD_TO_SECOND, wxTRANSLATE("Merge Third To Second"), holder, 4, ID_MERGE_SECOND_TO_FIRST},
        {ID_MERGE_FIRST_TO_THIRD, wxTRANSLATE("Merge First To Third"), holder, 5, ID_MERGE_FIRST_TO_SECOND},
        {ID_MERGE_THIRD_TO_FIRST, wxTRANSLATE("Merge Third To First"), holder, 6, ID_MERGE_SECOND_TO_FIRST},
        {ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND, wxTRANSLATE("Accept from First To Second"), accept, 0, ID_MERGE_FIRST_TO_SECOND},
        {ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD, wxTRANSLATE("Accept from First To Third"), accept, 1, ID_MERGE_FIRST_TO_SECOND},
        {ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST, wxTRANSLATE("Accept from Second To First"), accept, 2, ID_MERGE_SECOND_TO_FIRST},
        {ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD, wxTRANSLATE("Accept from Second To Third"), accept, 3, ID_MERGE_FIRST_TO_SECOND},
        {ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST, wxTRANSLATE("Accept from Third To First"), accept, 4, ID_MERGE_SECOND_TO_FIRST},
        {ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND, wxTRANSLATE("Accept from Third To Second"), accept, 5, ID_MERGE_SECOND_TO_FIRST},
    };
    for (const Entry& e : threeWay)
        ensure(e);
}

void ModeMenus::CheckCompareMode(wxMenuBar* bar, int mode)
{
    if (!bar)
        return;
    static const std::pair<int, int> kModeItems[] = {
        {VD_MODE_FOLDER, ID_MODE_FOLDER},           {VD_MODE_FOLDER_3WAY, ID_MODE_FOLDER_THREE_WAY},
        {VD_MODE_TEXT, ID_MODE_TEXT_MODE},          {VD_MODE_TEXT_3WAY, ID_MODE_TEXT_MODE_THREE_WAY},
        {VD_MODE_BINARY_FAST, ID_MODE_BINARY_FAST}, {VD_MODE_BINARY_SMART, ID_MODE_BINARY_SMART},
        {VD_MODE_FOLDER_SYNC, ID_MODE_FOLDER},      {VD_MODE_TABLE, ID_MODE_TABLE}};
    // Stays 0 for a mode without an item in the table, and then the loop below clears every mark.
    int checked = 0;
    for (const auto& [itemMode, id] : kModeItems)
        if (itemMode == mode)
            checked = id;
    // The comparison is by id and not by mode because two rows share ID_MODE_FOLDER. By mode, a
    // folder session would check the item at the first row and clear it again at the folder sync
    // row. Check is valid for checkable items only, hence the test.
    for (const auto& [itemMode, id] : kModeItems)
        if (wxMenuItem* item = bar->FindItem(id); item && item->IsCheckable())
            item->Check(id == checked);
}
