// The entries of a text session's context menu, worked out from the session's state: the merge, advanced
// merge and accept sections, the alignment and edit items, the bookmark item and refresh.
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
};

// What the merge commands of one pane pair allow now.
struct stPairMergeFlags {
    bool leftToRight = false, rightToLeft = false;
    bool leftToRightBefore = false, leftToRightAfter = false;
    bool rightToLeftBefore = false, rightToLeftAfter = false;
};

struct stTextMenuState {
    bool name1 = false, name2 = false, name3 = false; // the file names of panes 1 to 3 are set
    bool threeWay = false;
    int viewMode = VD_VIEW_PAIR12; // the controller's pair: 1 panes 1-2, 2 panes 2-3
    int activeView = 1;          // pane 1 to 3
    unsigned char btFromTo = 0;  // 0x28 the second/third pair; 0x40 the line may get a bookmark; 0x80 it has one
    int readOnlySide = 0;        // the side merges must not write, 0 none
    int showFilter = 0;          // 0 all lines
    bool canAlign = false;       // a line of a named pane is at the cursor and nothing is being edited
    bool alignmentSet = false;   // manual alignment anchors exist
    bool pasteEnabled = false;
    stPairMergeFlags pair12, pair23;
};

// Menu ids of the entries, as the command table numbers them (the alignment ids are the main frame's own).
enum TextMenuId : int {
    kMenuMergeFirstToSecond = 30111,
    kMenuMergeSecondToFirst = 30112,
    kMenuMergeFirstToSecondBefore = 30115,
    kMenuMergeFirstToSecondAfter = 30116,
    kMenuMergeSecondToFirstBefore = 30117,
    kMenuMergeSecondToFirstAfter = 30118,
    kMenuAcceptAllFromLeft = 30128,
    kMenuAcceptAllFromRight = 30129,
    kMenuCopy = 30024,
    kMenuCopyFrameToClipboard = 30025,
    kMenuPaste = 30026,
    kMenuDeleteSelectedLine = 30027,
    kMenuCloseActiveFile = 30159,
    kMenuAddBookmark = 30029,
    kMenuDeleteBookmark = 30030,
    kMenuRefresh = 30045,
    kMenuAlignManually = 30600,
    kMenuResetAlignment = 30601,
    kMenuOpenInHarvik = 30603,
};

std::vector<stMenuEntry> TextContextMenuEntries(const stTextMenuState& s);

} // namespace vd
