// The entries of the compare views' right-click menus.
#include "commands/SessionContextMenu.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"

namespace vd {

namespace {

class Builder {
public:
    explicit Builder(std::vector<stMenuEntry>& into) : m_entries(into) {}
    void Item(int id, const wchar_t* label, bool enabled, int image = -1)
    {
        stMenuEntry e;
        e.id = id;
        e.label = label;
        e.enabled = enabled;
        e.image = image;
        m_entries.push_back(std::move(e));
    }
    void Check(int id, const wchar_t* label, bool checked, const std::wstring& chosen = {})
    {
        Item(id, label, true);
        m_entries.back().check = true;
        m_entries.back().checked = checked;
        m_entries.back().chosen = chosen;
    }
    void Separator() { Push(MenuEntryKind::Separator, L""); }
    void Begin(const wchar_t* label) { Push(MenuEntryKind::SubmenuBegin, label); }
    void End() { Push(MenuEntryKind::SubmenuEnd, L""); }

private:
    void Push(MenuEntryKind kind, const wchar_t* label)
    {
        stMenuEntry e;
        e.kind = kind;
        e.label = label;
        m_entries.push_back(std::move(e));
    }
    std::vector<stMenuEntry>& m_entries;
};

// The flags every section reads, worked out once from the state.
struct Flags {
    bool textLike, git, dir, sync, binary, table, threeWay;
    bool fts, ftt, stf, stt, ttf, tts, lr, rl;
    bool frame1, frame2, frame3;
    bool text3Right, secondView, activeNameSet, viewNameSet, writable;
    bool b1, b2, b3;
};

Flags FlagsOf(const stSessionMenuState& s)
{
    Flags f{};
    const int m = s.mode;
    f.textLike = m == VD_MODE_TEXT || m == VD_MODE_TEXT_3WAY || m == VD_MODE_TABLE;
    f.git = m == VD_MODE_GIT;
    f.dir = m == VD_MODE_FOLDER || m == VD_MODE_FOLDER_3WAY;
    f.sync = m == VD_MODE_FOLDER_SYNC;
    f.binary = korta_util::IsBSModes(m);
    f.table = m == VD_MODE_TABLE;
    f.threeWay = m == VD_MODE_FOLDER_3WAY || m == VD_MODE_TEXT_3WAY;
    f.b1 = s.name1;
    f.b2 = s.name2;
    f.b3 = s.name3;
    // Only folder rows limit the directions; elsewhere every direction stands.
    unsigned char dirs = f.dir || f.sync ? s.btFromTo : 0xFF;
    if ((f.dir || f.sync) && !s.extended) {
        if (s.rowSides & 0x1)
            dirs |= kFromFirstToSecond | kFromFirstToThird;
        if (s.rowSides & 0x2)
            dirs |= kFromSecondToFirst | kFromSecondToThird;
        if (s.rowSides & 0x4)
            dirs |= kFromThirdToFirst | kFromThirdToSecond;
    }
    f.fts = dirs & kFromFirstToSecond;
    f.ftt = dirs & kFromFirstToThird;
    f.stf = dirs & kFromSecondToFirst;
    f.stt = dirs & kFromSecondToThird;
    f.ttf = dirs & kFromThirdToFirst;
    f.tts = dirs & kFromThirdToSecond;
    f.lr = dirs & kLeftToRightWanted;
    f.rl = dirs & kRightToLeftWanted;
    f.frame1 = s.activeView == 1;
    f.frame2 = s.activeView == 2;
    f.frame3 = s.activeView == 3 && (m == VD_MODE_TEXT_3WAY || f.git);
    f.text3Right = m == VD_MODE_TEXT_3WAY && s.viewMode == VD_VIEW_PAIR23;
    f.secondView = m == VD_MODE_TEXT_3WAY && (s.btFromTo & kSecondThirdPair) != 0;
    f.activeNameSet = f.frame1 ? f.b1 : f.frame2 ? f.b2 : f.frame3 ? f.b3 : true;
    f.viewNameSet = (f.frame1 || f.frame2 || f.frame3) && f.activeNameSet;
    f.writable = s.readOnlySide != s.activeView;
    return f;
}

void OpenInSiblingEditor(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (f.dir && s.extended && s.rowIsFile) {
        if (f.b1 || f.b2 || f.b3)
            b.Item(kMenuOpenRowInHarvik, L"Open in Harvik", true, 30199);
        b.Separator();
    }
    if (f.textLike || f.git) {
        b.Item(kMenuOpenInHarvik, L"Open in Harvik", f.viewNameSet, 30199);
        b.Separator();
    }
}

void Alignment(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (!f.textLike)
        return;
    b.Item(kMenuAlignManually, L"Align Manually", s.canAlign);
    b.Item(kMenuResetAlignment, L"Reset Alignment", s.alignmentSet);
    b.Separator();
}

void MergeBlock(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (!f.textLike && !f.dir)
        return;
    // The labels name the pair the user works in; the enabling comes from the pair the menu belongs to.
    const bool lr = f.dir ? s.folderLeftToRight : f.secondView ? s.pair23.leftToRight : s.pair12.leftToRight;
    const bool rl = f.dir ? s.folderRightToLeft : f.secondView ? s.pair23.rightToLeft : s.pair12.rightToLeft;
    if (f.lr && s.readOnlySide != 2)
        b.Item(kMenuMergeFirstToSecond, f.text3Right ? L"Merge Second to Third" : L"Merge First To Second",
               lr && f.b1 && f.b2 && f.fts, kMenuMergeFirstToSecond);
    if (f.rl && s.readOnlySide != 1)
        b.Item(kMenuMergeSecondToFirst, f.text3Right ? L"Merge Third to Second" : L"Merge Second to First",
               rl && f.b1 && f.b2 && f.stf, kMenuMergeSecondToFirst);
    if (s.extended)
        b.Separator();
    if (s.mode != VD_MODE_FOLDER_3WAY)
        return;
    if (f.lr)
        b.Item(kMenuMergeSecondToThird, L"Merge Second to Third", lr && f.b2 && f.b3 && f.stt, kMenuMergeFirstToSecond);
    if (f.rl)
        b.Item(kMenuMergeThirdToSecond, L"Merge Third to Second", rl && f.b2 && f.b3 && f.tts, kMenuMergeSecondToFirst);
    if (s.extended)
        b.Separator();
    if (f.lr)
        b.Item(kMenuMergeFirstToThird, L"Merge First to Third", lr && f.b1 && f.b3 && f.ftt, kMenuMergeFirstToSecond);
    if (f.rl)
        b.Item(kMenuMergeThirdToFirst, L"Merge Third to First", rl && f.b1 && f.b3 && f.ttf, kMenuMergeSecondToFirst);
    if (s.extended)
        b.Separator();
}

void AdvancedMerge(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (!f.textLike)
        return;
    const bool right = f.text3Right && !f.table;
    const stPairMergeFlags& m = f.secondView ? s.pair23 : s.pair12;
    b.Begin(L"Advanced Merge");
    if (s.readOnlySide != 2) {
        b.Item(kMenuMergeFirstToSecondBefore,
               right ? L"Merge Second to Third (Before The Block)" : L"Merge First to Second (Before The Block)",
               m.leftToRightBefore, kMenuMergeFirstToSecondBefore);
        b.Item(kMenuMergeFirstToSecondAfter,
               right ? L"Merge Second to Third (After The Block)" : L"Merge First to Second (After The Block)",
               m.leftToRightAfter, kMenuMergeFirstToSecondAfter);
        b.Separator();
    }
    if (s.readOnlySide != 1) {
        b.Item(kMenuMergeSecondToFirstBefore,
               right ? L"Merge Third to Second (Before The Block)" : L"Merge Second to First (Before The Block)",
               m.rightToLeftBefore, kMenuMergeSecondToFirstBefore);
        b.Item(kMenuMergeSecondToFirstAfter,
               right ? L"Merge Third to Second (After The Block)" : L"Merge Second to First (After The Block)",
               m.rightToLeftAfter, kMenuMergeSecondToFirstAfter);
    }
    b.End();
    if (s.readOnlySide != 1)
        b.Separator();
}

void AcceptAll(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    const bool gitThird = f.git && s.activeView == 3;
    if (!f.textLike && !f.dir && !gitThird)
        return;
    b.Begin(L"Accept All");
    if (f.dir) {
        if (f.lr)
            b.Item(kMenuAcceptFirstToSecond, L"Accept from First To Second", f.b1 && f.b2, kMenuMergeFirstToSecond);
        if (f.rl)
            b.Item(kMenuAcceptSecondToFirst, L"Accept from Second To First", f.b1 && f.b2, kMenuMergeSecondToFirst);
        if (s.mode == VD_MODE_FOLDER_3WAY) {
            b.Separator();
            if (f.lr)
                b.Item(kMenuAcceptSecondToThird, L"Accept from Second To Third", f.b2 && f.b3, kMenuMergeFirstToSecond);
            if (f.rl)
                b.Item(kMenuAcceptThirdToSecond, L"Accept from Third To Second", f.b2 && f.b3, kMenuMergeSecondToFirst);
            b.Separator();
            if (f.lr)
                b.Item(kMenuAcceptFirstToThird, L"Accept from First To Third", f.b1 && f.b3, kMenuMergeFirstToSecond);
            if (f.rl)
                b.Item(kMenuAcceptThirdToFirst, L"Accept from Third To First", f.b1 && f.b3, kMenuMergeSecondToFirst);
        }
    } else {
        const bool third = !f.secondView || f.b3;
        if (f.lr && s.readOnlySide != 2)
            b.Item(kMenuAcceptAllFromLeft, L"Accept from Left Frame", f.b1 && f.b2 && f.fts && third,
                   kMenuMergeFirstToSecond);
        if (f.rl && s.readOnlySide != 1)
            b.Item(kMenuAcceptAllFromRight, L"Accept from Right Frame", f.b1 && f.b2 && f.stf && third,
                   kMenuMergeSecondToFirst);
    }
    b.End();
    b.Separator();
}

void SyncAction(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (!f.sync || !s.hasRow)
        return;
    int copy = 0;
    const wchar_t* label = L"";
    if (s.activeView == 1 && (s.rowSides & 0x1)) {
        copy = kMenuSyncActCopyLR;
        label = L"Copy->";
    } else if ((s.activeView == 2 && (s.rowSides & 0x2)) || (s.activeView == 3 && (s.rowSides & 0x4))) {
        copy = kMenuSyncActCopyRL;
        label = L"<-Copy";
    }
    if (!copy)
        return;
    b.Begin(L"Action");
    b.Item(copy, label, true);
    b.Item(kMenuSyncActDelete, L"Delete", true);
    b.Item(kMenuSyncActNone, L"None", true);
    b.End();
    b.Separator();
}

void SyncFolders(Builder& b, std::vector<stMenuEntry>& into, const stSessionMenuState& s, const Flags& f)
{
    if (!f.dir || !s.hasRow || !s.rowIsFolder)
        return;
    const unsigned sides = s.rowSides;
    const bool fits = s.activeView == 1   ? (sides & 0x3) == 0x3
                      : s.activeView == 2 ? (sides & 0x2) && (sides & 0x5)
                      : s.activeView == 3 ? (sides & 0x6) == 0x6
                                          : false;
    if (!fits)
        return;
    if (s.mode == VD_MODE_FOLDER) {
        b.Item(s.activeView == 1 ? kMenuSyncFirstToSecond + kMenuSyncSelectOffset
                                 : kMenuSyncSecondToFirst + kMenuSyncSelectOffset,
               L"Sync Folders...", true);
        b.Separator();
        return;
    }
    b.Begin(L"Sync Folders...");
    AppendSyncEntries(into, true, s.activeView, (sides & 0x7) == 0x7, 0x7);
    b.End();
    b.Separator();
}

void MarkAndHide(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (!f.dir && !f.sync)
        return;
    b.Item(kMenuMark, L"Mark", s.markEnabled, kMenuMark);
    b.Item(kMenuResetMarked, L"Reset Marked", s.hideMarkedEnabled, kMenuResetMarked);
    b.Item(kMenuHideMarked, L"Hide Marked", s.hideMarkedEnabled, kMenuHideMarked);
    b.Item(kMenuShowHidden, L"Show Hidden", s.showHiddenEnabled, kMenuShowHidden);
    b.Separator();
}

void DeleteOrEdit(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (f.dir || f.sync) {
        b.Item(kMenuDeleteFileFolder, L"Delete Selected file(s)/folder(s)...", s.deleteEnabled, kMenuDeleteFileFolder);
        b.Separator();
        return;
    }
    const bool gitThird = f.git && s.activeView == 3;
    const bool editable = s.showFilter == 0 && f.writable;
    if ((f.textLike || gitThird) && editable)
        b.Item(kMenuCut, L"Cut", f.activeNameSet, kMenuCut);
    if (f.textLike || f.git) {
        b.Item(kMenuCopy, L"Copy", s.showFilter != 0 || f.activeNameSet, kMenuCopy);
        b.Item(kMenuCopyFrameToClipboard, L"Copy frame to Clipboard", f.activeNameSet, kMenuCopy);
    }
    if ((f.textLike || gitThird) && editable)
        b.Item(kMenuPaste, L"Paste", s.pasteEnabled, kMenuPaste);
    if (f.textLike && editable)
        b.Item(kMenuDeleteSelectedLine, L"Delete Selected Line", f.activeNameSet, kMenuDeleteSelectedLine);
    if ((f.textLike || f.binary) && f.writable)
        b.Item(kMenuDeleteFileFolder, L"Delete File", f.activeNameSet, kMenuDeleteFileFolder);
    if (f.textLike)
        b.Item(kMenuCloseActiveFile, L"Close This File", f.activeNameSet, kMenuCloseActiveFile);
    if (f.textLike || f.binary)
        b.Separator();
}

void Bookmark(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (!f.textLike)
        return;
    if (s.btFromTo & kLeftToRightWanted)
        b.Item(kMenuAddBookmark, L"Add line to bookmarks", true, kMenuAddBookmark);
    else if (s.btFromTo & kRightToLeftWanted)
        b.Item(kMenuDeleteBookmark, L"Delete Bookmark", true, kMenuDeleteBookmark);
    else
        b.Item(kMenuAddBookmark, L"Add line to bookmarks", false, kMenuAddBookmark);
    b.Separator();
}

void Explore(Builder& b, const Flags& f)
{
    if (f.git)
        return;
    b.Item(kMenuExploreFirst, L"Explore First Folder", f.b1, 30001);
    b.Item(kMenuExploreSecond, L"Explore Second folder", f.b2, 30002);
    if (f.threeWay)
        b.Item(kMenuExploreThird, L"Explore Third folder", f.b3, 30003);
}

// The rows chosen for the frames of a new compare, offered for loading the row of one pane.
void LoadInItems(Builder& b, const stSessionMenuState& s, int btFile)
{
    static const wchar_t* const kLabels[] = {L"Load In First Frame ", L"Load In Second Frame ", L"Load in Third Frame "};
    const int first[] = {kMenuLoadFirstFile1, kMenuLoadSecondFile1, kMenuLoadThirdFile1};
    const int frames = s.mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    bool anyChosen = false;
    for (int n = 0; n < frames; ++n) {
        if (!s.chosen[n].empty()) {
            b.Check(first[btFile] + n, kLabels[n], true, s.chosen[n]);
            anyChosen = true;
        } else {
            b.Item(first[btFile] + n, kLabels[n], true, 30001 + n);
        }
    }
    if (anyChosen)
        b.Item(kMenuRunVeldane, L"Run in Veldane", true, 30221);
}

void TreeAndLoad(Builder& b, const stSessionMenuState& s, const Flags& f)
{
    if (!f.dir && !f.sync)
        return;
    if (f.dir && !s.inProgress) {
        b.Separator();
        b.Item(kMenuExpandAll, L"Expand All Items", true, 30222);
        b.Item(kMenuCollapseAll, L"Collapse All Items", true, 30223);
    }
    bool added = false;
    if ((f.fts || f.ftt) && f.b1) {
        b.Separator();
        b.Begin(L"Load First File");
        LoadInItems(b, s, 0);
        b.End();
        added = true;
    }
    if ((f.stf || f.stt) && f.b2) {
        if (!added)
            b.Separator();
        b.Begin(L"Load Second File");
        LoadInItems(b, s, 1);
        b.End();
        added = true;
    }
    if (s.mode == VD_MODE_FOLDER_3WAY && f.b3) {
        if (!added)
            b.Separator();
        b.Begin(L"Load Third File");
        LoadInItems(b, s, 2);
        b.End();
    }
}

} // namespace

std::vector<stMenuEntry> NewSessionMenuEntries(bool asSubmenu)
{
    std::vector<stMenuEntry> entries;
    Builder b(entries);
    if (asSubmenu)
        b.Begin(L"&New Session");
    b.Item(30055, L"Text Mode", true, 30075);
    b.Item(30056, L"3-Way Text Mode", true, 30076);
    b.Separator();
    b.Item(30057, L"Binary (fast) Mode", true, 30077);
    b.Item(30058, L"Binary (smart) Mode", true, 30078);
    b.Separator();
    b.Item(30059, L"Folder Mode", true, 30079);
    b.Item(30060, L"3-Way Folder Mode", true, 30080);
    b.Separator();
    b.Item(30082, L"Table Mode", true, 30081);
    b.Separator();
    b.Item(30850, L"Git resolve conflicts", true, 30850);
    b.Item(30848, L"Git diff versions", true, 30848);
    if (asSubmenu)
        b.End();
    return entries;
}

std::vector<stMenuEntry> SessionContextMenuEntries(const stSessionMenuState& s)
{
    std::vector<stMenuEntry> entries;
    Builder b(entries);
    const Flags f = FlagsOf(s);
    OpenInSiblingEditor(b, s, f);
    Alignment(b, s, f);
    MergeBlock(b, s, f);
    AdvancedMerge(b, s, f);
    AcceptAll(b, s, f);
    SyncAction(b, s, f);
    SyncFolders(b, entries, s, f);
    MarkAndHide(b, s, f);
    if (!s.extended)
        return entries;
    DeleteOrEdit(b, s, f);
    Bookmark(b, s, f);
    Explore(b, f);
    TreeAndLoad(b, s, f);
    b.Separator();
    b.Item(kMenuRefresh, L"Refresh", !s.inProgress, kMenuRefresh);
    return entries;
}

void AppendSyncEntries(std::vector<stMenuEntry>& into, bool b3WayMode, int iActiveFrame, bool bSelectItem,
                       unsigned char btExist)
{
    Builder b(into);
    struct Direction {
        int pane;
        int id;
        const wchar_t* label;
        unsigned char sides;
        bool threeSidesOnly;
    };
    static const Direction kDirections[] = {
        {1, kMenuSyncFirstToSecond, L"Synchronize 1 to 2", 0x3, false},
        {1, kMenuSyncFirstToThird, L"Synchronize 1 to 3", 0x5, true},
        {2, kMenuSyncSecondToFirst, L"Synchronize 2 to 1", 0x3, false},
        {2, kMenuSyncSecondToThird, L"Synchronize 2 to 3", 0x6, true},
        {3, kMenuSyncThirdToFirst, L"Synchronize 3 to 1", 0x5, true},
        {3, kMenuSyncThirdToSecond, L"Synchronize 3 to 2", 0x6, true},
    };
    int lastPane = 0;
    for (const Direction& d : kDirections) {
        if (iActiveFrame >= 0 && d.pane != iActiveFrame)
            continue;
        if (d.threeSidesOnly && !b3WayMode)
            continue;
        if ((btExist & d.sides) != d.sides || (d.pane == 3 && !(btExist & 0x4)))
            continue;
        if (iActiveFrame < 0 && b3WayMode && lastPane && d.pane != lastPane)
            b.Separator();
        lastPane = d.pane;
        b.Item(d.id + (bSelectItem ? kMenuSyncSelectOffset : 0), d.label, true);
    }
}

std::vector<stMenuEntry> ColumnChooserEntries(const stColumnChooserState& s, int nFrameId)
{
    std::vector<stMenuEntry> entries;
    Builder b(entries);
    const bool sync = s.mode == VD_MODE_FOLDER_SYNC;
    const bool threeWay = s.mode == VD_MODE_FOLDER_3WAY;
    if (nFrameId < 1 || nFrameId > 3 || (nFrameId == 3 && !threeWay))
        return entries;
    const bool(&on)[8] = s.shown[vd::ZeroBasedOf(nFrameId)];
    const bool status12Hidden = !s.shown[0][7];
    const bool status23Hidden = !s.shown[1][7];
    // The ids of the name, size, date, action, checksum and type items and of the lock item, per pane.
    struct Ids {
        int name, size, date, action, crc, type, lock;
    };
    static const Ids kIds[] = {{803, 804, 805, 815, 817, 812, 911},
                               {806, 807, 808, 816, 818, 813, 912},
                               {809, 810, 811, 0, 819, 814, 913}};
    const Ids& id = kIds[vd::ZeroBasedOf(nFrameId)];
    b.Check(id.name, L"File/Folder", on[1]);
    b.Check(id.size, L"Size", on[2]);
    if (sync && nFrameId != 3) {
        b.Check(id.date, L"Modified", on[3]);
        b.Check(id.action, L"Action", on[5]);
    } else {
        b.Check(id.date, L"Date", on[3]);
    }
    if (s.crcConfirmed)
        b.Check(id.crc, L"CRC", on[4]);
    b.Check(id.type, L"Type", on[6]);
    // A hidden status column gives way to sorting by it, so the result can still be ordered that way.
    if (nFrameId == 1) {
        b.Check(909, L"Status 1-2", on[7]);
        if (status12Hidden) {
            b.Separator();
            b.Item(1105, L"Sort items using Status 1-2", true);
        }
    } else if (nFrameId == 2) {
        if (threeWay)
            b.Check(910, L"Status 2-3", on[7]);
        if (status12Hidden || (threeWay && status23Hidden))
            b.Separator();
        if (status12Hidden)
            b.Item(1105, L"Sort items using Status 1-2", true);
        if (threeWay && status23Hidden)
            b.Item(1106, L"Sort items using Status 2-3", true);
    } else if (status23Hidden) {
        b.Separator();
        b.Item(1106, L"Sort items using Status 2-3", true);
    }
    b.Separator();
    b.Check(id.lock, L"Lock column width", s.locked);
    return entries;
}

} // namespace vd
