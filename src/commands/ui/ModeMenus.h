// The menu bar follows the compare mode of the session on top: items and submenus that only some modes offer are
// taken out of their menus, held, and put back when a session of a fitting mode comes on top; the Merge menu
// leaves the bar for modes without merging; the Mode menu marks the session's mode.
#pragma once

#include <vector>

#include <wx/menu.h>
#include <wx/string.h>

// What the menus follow of the session on top.
struct MenuSessionShape {
    int mode = 0;                 // compare mode, 0 without a session
    bool secondThirdPair = false; // a three-way text session works in its second and third panes
};

class ModeMenus {
public:
    ModeMenus() = default;
    ModeMenus(const ModeMenus&) = delete;
    ModeMenus& operator=(const ModeMenus&) = delete;
    // Frees what is held out of the bar.
    ~ModeMenus();

    // Takes a newly built bar: what was held out of the previous bar is freed (it belongs to no menu of the new
    // one), the print and column-range items of the new bar are recorded. menuIndexes are the menu file's blocks,
    // which give the Merge menu's home position.
    void Attach(wxMenuBar* bar, std::vector<wxString> menuIndexes);
    // Frees what is held and forgets the bar, before the bar itself goes.
    void Detach();

    // Every step in order: Merge, column ranges, File, ignore submenus, Sync Folders, the Options submenus'
    // enabled state. Nothing without a session (mode 0): the menus stay as the last session shaped them.
    void Update(const MenuSessionShape& session);

    void LoadMergeMenu(const MenuSessionShape& session);
    void LoadFileMenu(int mode);
    void LoadOptionsMenu(int mode);
    void LoadOptionsBinaryMenu(int mode);
    void LoadFolderSyncSessionMenu(int mode);
    void EnableOptionMenuItems(int mode, bool active);

    // Clears the Mode menu's check marks and checks the item of the mode (folder sync shares folder's; Git none).
    static void CheckCompareMode(wxMenuBar* bar, int mode);

private:
    // An item the steps take out and put back; while out of every menu it is ours.
    struct Slot {
        wxMenuItem* item = nullptr;
    };

    wxMenu* Menu(const wxString& title) const;
    // The submenu item of the label in menu (its submenus searched too), or null.
    wxMenuItem* SubmenuItem(wxMenu* menu, const wxString& label) const;
    bool InBar(const wxMenuItem* item) const;
    void TakeOut(Slot& slot, wxMenu* from);
    void FreeHeld();
    void MergeTextBranch(wxMenu* holder, wxMenu* accept, wxMenu* advanced, const MenuSessionShape& session);
    void MergeFolderBranch(wxMenu* holder, wxMenu* accept, int mode);

    wxMenuBar* m_bar = nullptr;
    std::vector<wxString> m_menuIndexes;
    wxMenu* m_pMergeMenu = nullptr;
    bool m_mergeMenuOut = false;

    Slot item_PrintPreview1, item_PrintPreview2, item_PrintPreview3;
    Slot item_PrintResult1, item_PrintResult2, item_PrintResult3;
    Slot item_CompareColRange, item_IgnoreColRange;
    Slot item_FileIgnoreOptions, item_FolderModeFilter, item_FolderIgnoreOption, item_TableIgnoreOptions;
    Slot item_FolderSyncModeSession;
};
