// The entries of a text session's context menu.
#include "commands/TextContextMenu.h"
#include "foundation/compare/ViewMode.h"

namespace vd {

namespace {

class Builder {
public:
    void Item(int id, const wchar_t* label, bool enabled) { m_entries.push_back({MenuEntryKind::Item, id, label, enabled}); }
    void Separator() { m_entries.push_back({MenuEntryKind::Separator, 0, L"", true}); }
    void Begin(const wchar_t* label) { m_entries.push_back({MenuEntryKind::SubmenuBegin, 0, label, true}); }
    void End() { m_entries.push_back({MenuEntryKind::SubmenuEnd, 0, L"", true}); }
    std::vector<stMenuEntry> Take() { return std::move(m_entries); }

private:
    std::vector<stMenuEntry> m_entries;
};

} // namespace

std::vector<stMenuEntry> TextContextMenuEntries(const stTextMenuState& s)
{
    Builder b;
    // The labels name the pair the user works in; the enabling comes from the pair the menu belongs to.
    const bool right = s.threeWay && s.viewMode == VD_VIEW_PAIR23;
    const bool secondView = s.threeWay && (s.btFromTo & 0x28) != 0;
    const stPairMergeFlags& m = secondView ? s.pair23 : s.pair12;
    const bool activeNameSet = s.activeView == 1 ? s.name1 : s.activeView == 2 ? s.name2 : s.activeView == 3 ? s.name3 : true;
    const bool writable = s.readOnlySide != s.activeView;
    const bool both = s.name1 && s.name2;

    b.Item(kMenuOpenInHarvik, L"Open in Harvik", s.name1 || s.name2 || s.name3);
    b.Separator();
    b.Item(kMenuAlignManually, L"Align Manually", s.canAlign);
    b.Item(kMenuResetAlignment, L"Reset Alignment", s.alignmentSet);
    b.Separator();

    if (s.readOnlySide != 2)
        b.Item(kMenuMergeFirstToSecond, right ? L"Merge Second to Third" : L"Merge First To Second", m.leftToRight && both);
    if (s.readOnlySide != 1)
        b.Item(kMenuMergeSecondToFirst, right ? L"Merge Third to Second" : L"Merge Second to First", m.rightToLeft && both);
    b.Separator();

    b.Begin(L"Advanced Merge");
    if (s.readOnlySide != 2) {
        b.Item(kMenuMergeFirstToSecondBefore,
               right ? L"Merge Second to Third (Before The Block)" : L"Merge First to Second (Before The Block)",
               m.leftToRightBefore);
        b.Item(kMenuMergeFirstToSecondAfter,
               right ? L"Merge Second to Third (After The Block)" : L"Merge First to Second (After The Block)",
               m.leftToRightAfter);
        b.Separator();
    }
    if (s.readOnlySide != 1) {
        b.Item(kMenuMergeSecondToFirstBefore,
               right ? L"Merge Third to Second (Before The Block)" : L"Merge Second to First (Before The Block)",
               m.rightToLeftBefore);
        b.Item(kMenuMergeSecondToFirstAfter,
               right ? L"Merge Third to Second (After The Block)" : L"Merge Second to First (After The Block)",
               m.rightToLeftAfter);
    }
    b.End();
    if (s.readOnlySide != 1)
        b.Separator();

    const bool acceptable = both && (!secondView || s.name3);
    b.Begin(L"Accept All");
    if (s.readOnlySide != 2)
        b.Item(kMenuAcceptAllFromLeft, L"Accept from Left Frame", acceptable);
    if (s.readOnlySide != 1)
        b.Item(kMenuAcceptAllFromRight, L"Accept from Right Frame", acceptable);
    b.End();
    b.Separator();

    b.Item(kMenuCopy, L"Copy", s.showFilter != 0 || activeNameSet);
    b.Item(kMenuCopyFrameToClipboard, L"Copy frame to Clipboard", activeNameSet);
    if (s.showFilter == 0 && writable) {
        b.Item(kMenuPaste, L"Paste", s.pasteEnabled);
        b.Item(kMenuDeleteSelectedLine, L"Delete Selected Line", activeNameSet);
    }
    b.Item(kMenuCloseActiveFile, L"Close This File", activeNameSet);
    b.Separator();

    if (s.btFromTo & 0x40)
        b.Item(kMenuAddBookmark, L"Add line to bookmarks", true);
    else if (s.btFromTo & 0x80)
        b.Item(kMenuDeleteBookmark, L"Delete Bookmark", true);
    else
        b.Item(kMenuAddBookmark, L"Add line to bookmarks", false);
    b.Separator();

    b.Item(kMenuRefresh, L"Refresh", true);
    return b.Take();
}

} // namespace vd
