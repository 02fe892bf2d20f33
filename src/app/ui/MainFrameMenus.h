// The main frame's menus and toolbars: the menu bar from the user's files, the menus that follow the session on
// top, the View menu's themes and toolbars, the toolbars and their popups, and the right-click menus.
#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandObject.h"
#include "commands/ShortcutKeys.h"
#include "commands/ui/ModeMenus.h"
#include "foundation/ui/ResImgLists.h"

struct CommandsFileLoad;
struct directory_result_file_data;
class wxAuiToolBarEvent;
class wxContextMenuEvent;
class wxIdleEvent;
class wxMenu;
class wxMenuBar;
class wxMenuEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxTimerEvent;
class wxUpdateUIEvent;
class wxWindow;

class MainFrameMenus : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    enum class SessionPopup { kNewSession, kTextModes, kBinaryModes, kFolderModes };

    // ---- the View menu's themes and toolbars (MainFrameViewMenu.cpp) ----
    static constexpr int kCustomizeToolbarId = 15350;
    // Item kFirstThemeId + i stands for the library's theme i; the ids end the list at 21 themes. Item
    // kFirstToolbarId + i shows or hides the frame's toolbar i; eleven ids.
    static constexpr int kFirstThemeId = 30287;
    static constexpr int kLastThemeId = 30307;
    static constexpr int kFirstToolbarId = 30790;
    static constexpr int kLastToolbarId = 30800;

    // The popup's items: each a normal item with its mode's picture, issuing its command when picked; the
    // caller owns it.
    static wxMenu* MakeSessionPopup(SessionPopup which);
    // Shows the popup at the pointer until it closes.
    void ShowSessionPopup(SessionPopup which);
    // The new-session, text-modes and binary-modes tools: their popup at the pointer.
    void OnSessionPopupTool(wxCommandEvent& event);
    // The folder-sync tool: a folder session turns into a synchronisation and back, any other session (but Git)
    // opens a new synchronisation session.
    void OnNewFolderSyncSessionPopUp(wxCommandEvent& event);
    // The menu of the session on top (btFromTo: the caller's direction and bookmark bits, pItem the folder row
    // under the pointer), or the new-session menu with no session or when only that is asked for (then as one
    // submenu); null when the session takes no commands now.
    std::unique_ptr<wxMenu> MakeContextMenu(int bExtended, unsigned char btFromTo, const directory_result_file_data* pItem,
                                            bool bShowNewSessionsMenuOnly);
    // Pops the menu up at the screen point until it closes.
    void ShowContextMenu(const wxPoint& point, int bExtended, unsigned char btFromTo, unsigned char btFlags,
                         int bConverted, directory_result_file_data* pItem, bool bShowNewSessionsMenuOnly);
    void OnRightClick(wxMouseEvent& event);
    // The session's menu for a right click on a table grid's cell: the bookmark item follows the active row of
    // the grid's side (it has a bookmark, or may get one). Null for another window or without a table session.
    std::unique_ptr<wxMenu> MakeTableCellMenu(const wxWindow* grid);
    void OnTableCellMenu(wxContextMenuEvent& event);
    void OnNBRMouseUp(wxMouseEvent& event);
    void BindTabStripRightClick();
    void BindContextMenus();
    // The differences (or matches) filters of a table session; null for another session or one busy comparing.
    std::unique_ptr<wxMenu> MakeTBFilterMenu(bool matching);
    // The three places of a table session's row or column merge in one direction; null as above.
    std::unique_ptr<wxMenu> MakeRCMergeMenu(bool row, bool leftToRight);
    // The browser-view toggles of a text session's panes; null for another session or with no name set.
    std::unique_ptr<wxMenu> MakeBrowserViewMenu();
    void PopUpToolbarMenu(std::unique_ptr<wxMenu> menu);
    // The differences or matches button: a table session's filter menu, else the filter at once.
    void OnShowFilterTB(bool matching);
    void OnShowDiffTB(wxCommandEvent& event);
    void OnShowMatchTB(wxCommandEvent& event);
    void OnTBRowMergeLeftToRight(wxCommandEvent& event);
    void OnTBRowMergeRightToLeft(wxCommandEvent& event);
    void OnTBColumnMergeLeftToRight(wxCommandEvent& event);
    void OnTBColumnMergeRightToLeft(wxCommandEvent& event);
    void OnToggleBrowserViewTBar(wxCommandEvent& event);
    // The Merge menu for the session on top: out of the bar for binary and Git sessions, its pair items for the
    // pane pair worked in.
    void LoadMergeMenu();
    // A menu opens: the merge items' labels name the pair the session on top works in now, whatever route
    // moved it there.
    void OnMenuOpen(wxMenuEvent& event);
    // Every mode menu for the session on top, then the View menu and the accelerators.
    void VDxUpdateAppMenuBar();
    // The Mode menu marks the compare mode (1 to 9, 0 none), the legend turns to it, and the menus follow it.
    void UpdateCompareModePage(const int& index, bool bGitDiffMode);
    // UpdateCompareModePage with the mode of the session on top; nothing without one.
    void UpdateActiveSessionMenus();
    // The menu bar and accelerators from the user's files (MainFrameUserMenus.cpp): the command maps from the
    // table, commands.xml over them, then MenuConfig.xml; what was wrong with the files goes to the output pane.
    void InitToolbarAndMenuCommandTables();
    void LoadCommandsXML();
    // The first maps and load: the application's made beside the start when it has them.
    void LoadStartCommandTables();
    void TakeCommandsLoad(const wxString& path, CommandsFileLoad load);
    // The bar goes up with its menus' titles; their items are made when first needed (LateMenuItems): at the first
    // idle time after a paint that finds no session waiting for its result, or at once when asked for.
    int CreateMenuBar();
    void ResetMenuBar();
    // The menu bar with its items made: every reader and editor of the items takes the bar from here.
    wxMenuBar* MenuBarWithItems();
    void VDxSetAccelTable(const std::list<AccelKey>& lstAccel);
    // Writes the notices gathered while the output pane did not exist yet.
    void WriteStartNotices();
    // The View menu follows the frame: "&Toolbars" lists the docked toolbars (disabled when there are none),
    // and "Themes" the library's themes. Nothing without the View menu or its "&Toolbars" item. Before the
    // menu items are made, done right after they are.
    void LoadViewMenu();
    void FillViewMenu();
    // Fills the menu with one check item per docked toolbar, 30790 on, checked while the toolbar shows.
    void AddToolbarMenu(wxMenu* menu);
    // The names of the docked toolbars, in docking order.
    std::vector<wxString> GetToolbarNames() const;
    // The "&Toolbars" submenu of the View menu; null when the bar, the menu or the item is missing.
    wxMenu* FindToolbarsMenu();
    // The picture size of a display mode at a UI scale (percent): 16 or, large, 32 pixels; twice that from 150 %.
    static ImageSizeType ToolbarImageSize(int iDisplayMode, unsigned uiScale);
    // Makes the toolbar manager and its toolbars from the user's toolbar file (or the built-in toolbars).
    void CreateToolbarManager();
    // After the saved docking layout: the toolbars' pane settings and visibility, as the layout says.
    void ApplySavedToolbarLayout();
    // The toolbars hidden at the start are made a moment after the first idle time that follows a toolbar's
    // first paint (with no toolbar shown, the first idle time) and finds no session waiting for its result.
    void MakeWaitingToolbarsAfterFirstPaint();
    void OnToolbarFirstPaint(wxPaintEvent& event);
    void OnIdleMakeWaitingToolbars(wxIdleEvent& event);
    void OnWaitingToolbarsTimer(wxTimerEvent& event);
    // The docking manager's layout text, every toolbar in it.
    wxString SavedLayout();
    // The menu a right-click on a docked toolbar opens: customise, the picture sizes, hide this toolbar, show all.
    // Null without toolbar manager; the caller owns it.
    wxMenu* MakeToolbarContextMenu(const wxString& toolbarName) const;
    void OnToolRightClick(wxAuiToolBarEvent& event);
    // Hides the toolbar the context menu names in its item's help text.
    void OnHideToolbar(wxCommandEvent& event);
    // Opens the toolbar customisation on a copy of the toolbars; an OK that changed them saves and rebuilds them.
    void OnCustomizeToolbar(wxCommandEvent& event);
    // The options dialog's customisation: over a copy of the toolbars in use, kept until the dialog writes.
    void LinkToolbarCustomization(std::function<bool(wxWindow*)>& customize, std::function<bool()>& apply);
    // Opens the menu customisation over the menu commands as the commands file has them; true when its OK wrote
    // the menu file, after which the menu bar is made again from it.
    bool CustomizeMenus(wxWindow* parent);
    // False without toolbars, or when one of them is hidden.
    bool AllToolbarsShown() const;
    void ShowAllToolbars(bool bShow);
    void OnShowAllToolbars(wxCommandEvent& event);
    void OnUpdateShowAllToolBars(wxUpdateUIEvent& event);
    // Stores the picture size class or the label choice (ToolbarButtonsState), rebuilds the toolbars and moves
    // the submenu's check to the choice.
    void SetToolbarDisplayMode(int iDisplayMode);
    void SetToolbarButtonsState(int iButtonsState);
    void UpdateLargeSmallButtonsMenu(int iDisplayMode);
    void UpdateIconsTextMenu(int iButtonsState);
    // The "Themes" submenu lists the library's themes again, at most 21, as check items 30287 on, the current
    // one checked; nothing without the View menu or its submenu. Before the menu items are made, done right after.
    void AddThemesToMenuBar();
    void FillThemesMenu();
    // Checked for the theme item of the current theme (item 30287 + its place in the library); always true.
    bool GetThemeMenuItemState(bool& bChecked, int iMenuId);
    void OnUpdateUITheme(wxUpdateUIEvent& event);
    void OnUpdateToolbarSize(wxUpdateUIEvent& event);
    void OnUpdateToolbarButtons(wxUpdateUIEvent& event);
    void OnUpdateNewModeSessionPopup(wxUpdateUIEvent& event);
    void OnUpdateNewFolderSyncSessionPopup(wxUpdateUIEvent& event);
    // The synchronisation popups that take a folder of the session on top.
    void OnUpdateNewFolderSyncSessionFrom(wxUpdateUIEvent& event);
    void OnUpdateShowFileInBrowser(wxUpdateUIEvent& event);
    void OnUpdateToggleBrowserTBar(wxUpdateUIEvent& event);
    // The font size commands: any session but a folder one.
    void OnUpdateIfView(wxUpdateUIEvent& event);
    // A theme item: its theme becomes current, is applied, kept for the next start, and checked in the menu.
    void OnChooseTheme(wxCommandEvent& event);
    void BindToolbarCommands();
    // The toolbar picture sizes and the label choices of the View menu and the toolbar menu.
    void OnToolbarSize(wxCommandEvent& event);
    void OnToolbarButtons(wxCommandEvent& event);
    // A toolbar item: its toolbar shows or hides; the item's check follows the toolbar.
    void OnShowHideToolbar(wxCommandEvent& event);
    void OnUpdateToolbarsMenu(wxUpdateUIEvent& event);

private:
    // The toolbars' picture size class (the setting ToolbarMode): small or large pictures.
    static constexpr int kSmallToolbarMode = SMALL_MODE;
    static constexpr int kLargeToolbarMode = LARGE_MODE;
    static constexpr int kWaitingToolbarsDelayMs = 100;
    std::list<AccelKey> m_lstAccel;
    std::vector<wxString> m_vecMenuIndexes;
    ModeMenus m_modeMenus;
    std::vector<wxString> m_pendingNotices;
    bool m_toolbarsPainted = false;
    wxDECLARE_EVENT_TABLE();
};
