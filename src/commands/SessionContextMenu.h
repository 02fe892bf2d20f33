// The entries of the right-click menus of the compare views, worked out from the session's state: the
// new-session menu, the session menu of every compare mode and the column chooser of a folder result pane.
#pragma once

#include <string>
#include <vector>

#include "commands/CommandIds.h"
#include "commands/FolderMenuIds.h"
#include "foundation/compare/ViewMode.h"

namespace vd {

enum class MenuEntryKind { Item, Separator, SubmenuBegin, SubmenuEnd };

struct stMenuEntry {
    MenuEntryKind kind = MenuEntryKind::Item;
    int id = 0;
    std::wstring label; // untranslated
    bool enabled = true;
    int image = -1;       // the command whose picture the item shows, -1 none
    bool check = false;   // a check item
    bool checked = false;
    std::wstring chosen;  // a path shown after the translated "You have selected: "
};

// What the merge commands of one pane pair (or the table's row merges) allow now.
struct stPairMergeFlags {
    bool leftToRight = false, rightToLeft = false;
    bool leftToRightBefore = false, leftToRightAfter = false;
    bool rightToLeftBefore = false, rightToLeftAfter = false;
};

// Bits of the menu's direction flags. Folder and sync sessions: which sides a row lives on (and so which
// directions its merges may take); other sessions set them all and read the two last ones as bookmark bits.
enum : unsigned char {
    kFromFirstToSecond = 0x01,
    kFromFirstToThird = 0x02,
    kFromSecondToFirst = 0x04,
    kFromSecondToThird = 0x08,
    kFromThirdToFirst = 0x10,
    kFromThirdToSecond = 0x20,
    kLeftToRightWanted = 0x40, // text and table: the line may get a bookmark
    kRightToLeftWanted = 0x80, // text and table: the line carries a bookmark
    kSecondThirdPair = 0x28,   // text: the popup belongs to the second/third pair
};

struct stSessionMenuState {
    int mode = 3;                // the compare mode (text)
    bool extended = true;        // false: the menu ends after the mark section
    unsigned char btFromTo = 0;
    bool name1 = false, name2 = false, name3 = false; // the names of sides 1 to 3 are set
    int viewMode = VD_VIEW_PAIR12; // the text controller's pair: 1 panes 1-2, 2 panes 2-3
    int activeView = 1;          // pane 1 to 3
    int readOnlySide = 0;        // the side merges must not write, 0 none
    int showFilter = 0;          // 0 all lines
    bool canAlign = false;       // a line of a named pane is at the cursor and nothing is being edited
    bool alignmentSet = false;   // manual alignment anchors exist
    bool pasteEnabled = false;
    bool inProgress = false;     // a compare or job of the session runs
    stPairMergeFlags pair12, pair23; // text pairs; a table session's row merges in pair12
    // Folder and sync sessions.
    bool folderLeftToRight = false, folderRightToLeft = false; // the folder controller's merge answers
    bool rowIsFile = false;      // the row last right-clicked is a file (the sibling editor can open it)
    bool hasRow = false;         // a row is under the pointer
    unsigned rowSides = 0;       // 0x1 side 1, 0x2 side 2, 0x4 side 3
    bool rowIsFolder = false;
    bool markEnabled = false, hideMarkedEnabled = false, showHiddenEnabled = false;
    bool deleteEnabled = false;
    std::wstring chosen[3];      // the rows chosen for frames 1 to 3 of a new compare
};

// Menu ids of the entries: the command table's own where it has the command, otherwise the numbers the main
// frame binds (the ids from 30600 and from 31000 are the main frame's own).
enum SessionMenuId : int {
    kMenuCut = ID_EDIT_CUT,
    kMenuCopy = ID_EDIT_COPY,
    kMenuCopyFrameToClipboard = ID_EDIT_COPY_FRAME_TO_CLIPBOARD,
    kMenuPaste = ID_EDIT_PASTE,
    kMenuDeleteSelectedLine = ID_EDIT_DELETE_LINE_SELECTED,
    kMenuAddBookmark = ID_EDIT_ADD_BOOKMARK,
    kMenuDeleteBookmark = ID_EDIT_DELETE_BOOKMARK,
    kMenuRefresh = ID_VIEW_REFRESH,
    kMenuMergeFirstToSecond = ID_MERGE_FIRST_TO_SECOND,
    kMenuMergeSecondToFirst = ID_MERGE_SECOND_TO_FIRST,
    kMenuMergeSecondToThird = ID_MERGE_SECOND_TO_THIRD,
    kMenuMergeThirdToSecond = ID_MERGE_THIRD_TO_SECOND,
    kMenuMergeFirstToSecondBefore = ID_MERGE_FIRST_TO_SECOND_BEFORE,
    kMenuMergeFirstToSecondAfter = ID_MERGE_FIRST_TO_SECOND_AFTER,
    kMenuMergeSecondToFirstBefore = ID_MERGE_SECOND_FIRST_TO_BEFORE,
    kMenuMergeSecondToFirstAfter = ID_MERGE_SECOND_FIRST_TO_AFTER,
    kMenuAcceptAllFromLeft = ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME,
    kMenuAcceptAllFromRight = ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME,
    kMenuCloseActiveFile = ID_FILE_CLOSE_ACTIVE_FILE,
    kMenuMark = ID_OPTIONS_MARK,
    kMenuResetMarked = ID_OPTIONS_RESET_MARKED,
    kMenuHideMarked = ID_OPTIONS_HIDE_MARKED,
    kMenuShowHidden = ID_OPTIONS_SHOW_HIDDEN,
    kMenuMergeFirstToThird = ID_MERGE_FIRST_TO_THIRD,
    kMenuMergeThirdToFirst = ID_MERGE_THIRD_TO_FIRST,
    kMenuAcceptFirstToSecond = ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND,
    kMenuAcceptFirstToThird = ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD,
    kMenuAcceptSecondToFirst = ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST,
    kMenuAcceptSecondToThird = ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD,
    kMenuAcceptThirdToFirst = ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST,
    kMenuAcceptThirdToSecond = ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND,
    kMenuDeleteFileFolder = ID_EDIT_DELETE_FILE_FOLDER_SELECTED,
    kMenuExploreFirst = ID_FOLDER_EXPLORE_FIRST,
    kMenuExploreSecond = ID_FOLDER_EXPLORE_SECOND,
    kMenuExploreThird = ID_FOLDER_EXPLORE_THIRD,
    kMenuExpandAll = ID_FOLDER_EXPAND_ALL,
    kMenuCollapseAll = 30255,
    kMenuAlignManually = 30600,
    kMenuResetAlignment = 30601,
    kMenuOpenInHarvik = 30603,
    kMenuOpenRowInHarvik = 30604,
    kMenuLoadFirstFile1 = 31082, // to 31084: frames 1 to 3
    kMenuLoadSecondFile1 = 31094, // to 31096
    kMenuLoadThirdFile1 = 31097,  // to 31099
    kMenuRunVeldane = 31102,
    kMenuSyncFirstToSecond = 31205, // plain sync ids; the _Select set is 12 higher
    kMenuSyncSecondToFirst = 31206,
    kMenuSyncFirstToThird = 31207,
    kMenuSyncThirdToFirst = 31208,
    kMenuSyncSecondToThird = 31209,
    kMenuSyncThirdToSecond = 31210,
    kMenuSyncSelectOffset = 12,
    kMenuSyncActCopyLR = 31223,
    kMenuSyncActCopyRL = 31224,
    kMenuSyncActDelete = 31225,
    kMenuSyncActNone = 31226,
};

// The compare modes of a new session, reduced to one "&New Session" submenu for the tab strip.
std::vector<stMenuEntry> NewSessionMenuEntries(bool asSubmenu);
// The right-click menu of the active session's views.
std::vector<stMenuEntry> SessionContextMenuEntries(const stSessionMenuState& s);
// The synchronisation items of a folder row's panes: iActiveFrame below 0 gives every pane's, btExist's bits
// (0x1, 0x2, 0x4) the sides present.
void AppendSyncEntries(std::vector<stMenuEntry>& into, bool b3WayMode, int iActiveFrame, bool bSelectItem,
                       unsigned char btExist);

// What the column chooser of a folder result pane reads: the shown columns of each pane by column id (1 name,
// 2 size, 3 date, 4 checksum, 5 sync action, 6 type, 7 pair status).
struct stColumnChooserState {
    int mode = 1;
    bool crcConfirmed = false;
    bool shown[3][8] = {};
    bool locked = false; // the clicked column's width is locked
};
std::vector<stMenuEntry> ColumnChooserEntries(const stColumnChooserState& s, int nFrameId);

} // namespace vd
