// The entries of the right-click menus of the compare views, worked out from the session's state: the
// new-session menu, the session menu of every compare mode and the column chooser of a folder result pane.
#pragma once

#include <string>
#include <vector>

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

// Menu ids of the entries, as the command table numbers them (the ids from 30600 and from 31000 are the main
// frame's own).
enum SessionMenuId : int {
    kMenuCut = 30023,
    kMenuCopy = 30024,
    kMenuCopyFrameToClipboard = 30025,
    kMenuPaste = 30026,
    kMenuDeleteSelectedLine = 30027,
    kMenuAddBookmark = 30029,
    kMenuDeleteBookmark = 30030,
    kMenuRefresh = 30045,
    kMenuMergeFirstToSecond = 30111,
    kMenuMergeSecondToFirst = 30112,
    kMenuMergeSecondToThird = 30113,
    kMenuMergeThirdToSecond = 30114,
    kMenuMergeFirstToSecondBefore = 30115,
    kMenuMergeFirstToSecondAfter = 30116,
    kMenuMergeSecondToFirstBefore = 30117,
    kMenuMergeSecondToFirstAfter = 30118,
    kMenuAcceptAllFromLeft = 30128,
    kMenuAcceptAllFromRight = 30129,
    kMenuCloseActiveFile = 30159,
    kMenuMark = 30164,
    kMenuResetMarked = 30165,
    kMenuHideMarked = 30166,
    kMenuShowHidden = 30167,
    kMenuMergeFirstToThird = 30168,
    kMenuMergeThirdToFirst = 30169,
    kMenuAcceptFirstToSecond = 30170,
    kMenuAcceptFirstToThird = 30171,
    kMenuAcceptSecondToFirst = 30172,
    kMenuAcceptSecondToThird = 30173,
    kMenuAcceptThirdToFirst = 30174,
    kMenuAcceptThirdToSecond = 30175,
    kMenuDeleteFileFolder = 30200,
    kMenuExploreFirst = 30250,
    kMenuExploreSecond = 30251,
    kMenuExploreThird = 30252,
    kMenuExpandAll = 30254,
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
