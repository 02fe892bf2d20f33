// The folder pane's tree list: columns, row cells, colours, status pictures and input handed to the session.
#include "folders/ui/VDTreeCtrlEx.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "config/Config.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "folders/ui/FolderViewHost.h"
#include "folders/ui/VDTreeCombo.h"
#include "foundation/compare/PaneNumbers.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "themes/Theme.h"
#include "themes/ThemeLibrary.h"
#include "widgets/FolderStatusPictures.h"
#include "widgets/ui/StatusToIndex.h"
#include "foundation/compare/CompareMode.h"

namespace {

constexpr int kThemeIndex = 4;
// The pane's width less this is shared among the columns.
constexpr int kFrameMargin = 10;
constexpr int kMinColumnShare = 10;

// The status pictures, one per row in two-way panes and two side by side in the middle pane of a three-way
// session; the program's caches, shared with the legend pane.
CStatusToIndex& StatusPictures(bool bTwoPictures)
{
    return FolderStatusPictures(bTwoPictures);
}

wxString Text(const wchar_t* p) { return p ? wxString(p) : wxString(); }

wxString ActionText(unsigned char action)
{
    switch (action) {
    case 1: return wxGetTranslation("Copy->");
    case 2: return wxGetTranslation("<-Copy");
    case 3: return wxGetTranslation("Delete");
    case 4: return wxGetTranslation("None");
    default: return {};
    }
}

// The dates that show the widest text a row's date can be, in the user's format: every month and every day of
// the week, at a time of two-digit hours, with milliseconds, as a time told apart from another side's within one
// second shows.
std::vector<wxString> WidestTimeSamples()
{
    std::vector<wxString> samples;
    const auto add = [&samples](wxDateTime::wxDateTime_t day, wxDateTime::Month month) {
        const wxString shown = vd::FolderTimeText(wxDateTime(day, month, 2026, 12, 59, 59, 999), true);
        if (!shown.empty())
            samples.push_back(shown);
    };
    for (int month = wxDateTime::Jan; month <= wxDateTime::Dec; ++month)
        add(28, static_cast<wxDateTime::Month>(month));
    for (wxDateTime::wxDateTime_t day = 21; day <= 27; ++day) // Monday to Sunday
        add(day, wxDateTime::Sep);
    if (samples.empty())
        samples.emplace_back("12/31/2026 12:59:59.999 PM");
    return samples;
}

} // namespace

int FolderStatusColourClass(int iStatus, bool bRootItem)
{
    static constexpr int kClasses[21] = {1, 1, 0, 0, 3, 4, 3, 3, 6, 6, 2, 2, 0, 0, 5, 5, 0, 0, 0, 2, 2};
    if (bRootItem || iStatus < 1 || iStatus > 21)
        return kRowColourNone;
    return kClasses[iStatus - 1];
}

CVDTreeCtrlEx::CVDTreeCtrlEx(int iInitialSize, wxWindow* parent, vdFolderViewHost* pHost, int iCompareMode, int id,
                             int iPane, const wxPoint& pos, const wxSize& size, long style)
    : m_pHost(pHost), m_TreeClassIndex(iPane), m_iCompareMode(iCompareMode), m_bDir3Mode(iCompareMode == VD_MODE_FOLDER_3WAY),
      m_iInitialSize(iInitialSize), m_columns(iCompareMode, iPane)
{
    Create(kThemeIndex, parent, id, pos, size, style);
    CreateColumns();
    AddRoot("Directory Root");
    LoadImageList();
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CVDTreeCtrlEx::OnItemActivated, this);
    Bind(wxEVT_TREE_ITEM_MENU, &CVDTreeCtrlEx::OnItemMenu, this);
    Bind(wxEVT_TREE_ITEM_EXPANDED, &CVDTreeCtrlEx::OnItemExpanded, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &CVDTreeCtrlEx::OnItemCollapsed, this);
    Bind(wxEVT_TREE_SEL_CHANGED, &CVDTreeCtrlEx::OnSelChanged, this);
    Bind(wxEVT_LIST_COL_CLICK, &CVDTreeCtrlEx::OnColumnClick, this);
    Bind(wxEVT_LIST_COL_END_DRAG, &CVDTreeCtrlEx::OnColEndDrag, this);
    Bind(wxEVT_SIZE, &CVDTreeCtrlEx::OnSize, this);
    if (wxWindow* main = GetMainWindow()) {
        for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                                 wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                                 wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
            main->Bind(type, &CVDTreeCtrlEx::OnMainScrolled, this);
        main->Bind(wxEVT_MOUSEWHEEL, &CVDTreeCtrlEx::OnMainWheel, this);
        main->Bind(wxEVT_LEFT_DOWN, &CVDTreeCtrlEx::OnMainLeftDown, this);
        main->Bind(wxEVT_LEFT_UP, &CVDTreeCtrlEx::OnMainLeftUp, this);
        main->Bind(wxEVT_KEY_UP, &CVDTreeCtrlEx::OnMainKeyUp, this);
        main->Bind(wxEVT_MOTION, &CVDTreeCtrlEx::OnMainMotion, this);
        main->Bind(wxEVT_CHAR, &CVDTreeCtrlEx::OnMainChar, this);
    }
    // The combo lives in the rows' window: that window has a native window of its own, stacked over anything drawn
    // straight on this control, so a combo placed here beside it would be covered by the rows. Its events still
    // reach this control, command events rising from the rows' window to it.
    m_pCombo = new CVD_TreeCombo(GetMainWindow() ? static_cast<wxWindow*>(GetMainWindow()) : this,
                                 CVD_TreeCombo::kWindowId);
    m_pCombo->Hide();
    Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_UPDATE_AFTER_COMBO), &CVDTreeCtrlEx::OnUpdateAfterCombo, this);
}

CVDTreeCtrlEx::~CVDTreeCtrlEx()
{
    // The picture lists are shared by every pane.
    SetImageList(nullptr);
}

void CVDTreeCtrlEx::CreateColumns()
{
    std::vector<const stDirTreeColumnData*> order;
    for (const stDirTreeColumnData& c : m_columns.Columns())
        if (c.iNum >= 0 && !(c.uiState & kColExcluded))
            order.push_back(&c);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->iNum < b->iNum; });
    for (const stDirTreeColumnData* c : order) {
        AddColumn(CFolderColumns::HeaderText(c->uiID, m_TreeClassIndex), 0, c->iAlignment, -1, true, false);
        SetColumnEditable(c->iNum, false);
        SetColumnAlignment(c->iNum, c->iAlignment);
    }
}

void CVDTreeCtrlEx::LoadImageList()
{
    SetImageList(StatusPictures(m_bDir3Mode && m_TreeClassIndex == 2).GetImageList());
}

int CVDTreeCtrlEx::StatusImage(int iStatus, int iSecond, bool bRoot, bool bContainsHidden)
{
    // A fill asks once per row and pane; the list's own lookup takes its lock and searches its map each time.
    CStatusToIndex& pictures = StatusPictures(m_bDir3Mode && m_TreeClassIndex == 2);
    const int key = vd::FolderStatusKey(iStatus, iSecond, bRoot, bContainsHidden, m_bNoCompareOnLoad);
    if (key >= 0)
        for (const LastStatusImage& last : m_lastStatusImages)
            if (last.pictures == &pictures && last.key == key)
                return last.image;
    const int image = pictures.GetStatusIndex(iStatus, iSecond, bRoot ? 1 : 0, bContainsHidden, m_bNoCompareOnLoad);
    if (key >= 0 && image >= 0) {
        m_lastStatusImages[m_nextStatusImage] = {&pictures, key, image};
        m_nextStatusImage = 1 - m_nextStatusImage;
    }
    return image;
}

void CVDTreeCtrlEx::RaiseMax(int& maximum, const wchar_t* text)
{
    if (!text || !*text)
        return;
    // The type and status texts are a handful shared by every row: each is measured once per fill, and rows in
    // a run mostly share one, looked up by its address before its letters.
    for (const auto& [seen, width] : m_lastMeasured)
        if (text == seen) {
            maximum = std::max(maximum, width);
            return;
        }
    auto found = m_textWidths.find(std::wstring_view(text));
    if (found == m_textWidths.end()) {
        int w = 0, h = 0;
        GetTextExtent(wxString(text), &w, &h);
        found = m_textWidths.emplace(m_measuredTexts.emplace_back(text), w).first;
    }
    m_lastMeasured[m_nextMeasured] = {text, found->second};
    m_nextMeasured = 1 - m_nextMeasured;
    maximum = std::max(maximum, found->second);
}

int CVDTreeCtrlEx::MaxNameColWidth()
{
    // Measured when asked, not for every row of a fill: a text measure costs more than the rest of a row.
    if (m_nMaxNameColWidth < 0) {
        m_nMaxNameColWidth = 0;
        for (wxTreeItemId item = GetNext(GetRootItem()); item.IsOk(); item = GetNext(item)) {
            const wxString name = GetItemText(item);
            if (name.empty())
                continue;
            int w = 0, h = 0;
            GetTextExtent(name, &w, &h);
            m_nMaxNameColWidth = std::max(m_nMaxNameColWidth, w);
        }
    }
    return m_nMaxNameColWidth;
}

void CVDTreeCtrlEx::NoteRowTexts(const directory_result_file_data* pItem)
{
    // Rows in a run mostly say what the row before said: a row with the same kept type text and status set
    // raises nothing (the widest only grows, and a kept set's texts never change).
    const LastNotedTexts texts{vd::folderrow::TypeText(pItem), pItem->nStatusTexts, m_bDir3Mode};
    if (m_lastNotedTexts && *m_lastNotedTexts == texts)
        return;
    m_lastNotedTexts = texts;
    RaiseMax(m_nMaxTypeColWidth, texts.type);
    const wchar_t* status = m_TreeClassIndex == 1                 ? vd::folderrow::StatusText(pItem, 12)
                            : m_TreeClassIndex == 2 && m_bDir3Mode ? vd::folderrow::StatusText(pItem, 23)
                                                                   : nullptr;
    RaiseMax(m_nMaxStatusColWidth, status);
}

wxTreeItemId CVDTreeCtrlEx::AppendTreeListItem(const kortaThemes::Theme* theme, const wxTreeItemId& parent,
                                               directory_result_file_data* pItem, const wchar_t* pName, int image,
                                               int statusType)
{
    if (!pItem)
        return {};
    const bool topLevel = !parent.IsOk();
    return DressRow(theme, AppendSourceItem(topLevel ? GetRootItem() : parent, pItem, -1, image), pItem, pName, image,
                    statusType, topLevel);
}

wxTreeItemId CVDTreeCtrlEx::ShowSharedTreeListItem(const kortaThemes::Theme* theme, const wxTreeItemId& item,
                                                   directory_result_file_data* pItem, const wchar_t* pName,
                                                   int image, int statusType)
{
    if (!pItem || !item.IsOk() || GetItemSource(item) != pItem)
        return {};
    GetMainWindow()->ShowAppendedRow(item, -1, image);
    return DressRow(theme, item, pItem, pName, image, statusType, GetItemParent(item) == GetRootItem());
}

wxTreeItemId CVDTreeCtrlEx::DressRow(const kortaThemes::Theme* theme, const wxTreeItemId& item,
                                     directory_result_file_data* pItem, const wchar_t* pName, int image,
                                     int statusType, bool topLevel)
{
    if (!item.IsOk())
        return {};
    m_bShowTypeIconPath = false;
    m_nMaxNameColWidth = -1;
    NoteRowTexts(pItem);
    const bool empty = !vd::folderrow::Exists(pItem, m_TreeClassIndex);
    // The cells are made from the row when shown; only a name the row does not hold for this pane's side is
    // kept: a top-level row borrows the name of a side it stands on. Below the top level a side the row lacks
    // shows an empty name.
    if (pName && *pName && (!empty || topLevel) && pName != vd::folderrow::Name(pItem, PaneSide()))
        SetItemText(item, GetMainColumn(), pName);
    SetItemFields(theme, item, pItem, empty, statusType, image, false);
    // A new row takes the plain background at once: a walk over every row after the fill cost as much again.
    if (theme)
        SetItemBackgroundColorIndex(item, kortaThemes::GetCompare(theme).folderCompare.matchText.bg_.dataIndex_);
    return item;
}

wxString CVDTreeCtrlEx::OnGetSourceText(const kortaTreeListItem& item, int column) const
{
    const auto* row = static_cast<const directory_result_file_data*>(item.Source());
    const bool empty = !vd::folderrow::Exists(row, m_TreeClassIndex);
    if (column == GetMainColumn()) {
        const wxString& kept = item.GetText(GetMainWindow()->FaceNumber(), std::size_t(column));
        return !kept.empty() || empty ? kept : Text(vd::folderrow::Name(row, PaneSide()));
    }
    const int pane = m_TreeClassIndex;
    const int side = PaneSide();
    switch (static_cast<std::uint32_t>(m_columns.GetColPos(column, true))) {
    case kColSize: return empty ? wxString() : vd::FolderSideText(row, side, vd::FolderSideTextKind::Size);
    case kColDate: return empty ? wxString() : vd::FolderSideText(row, side, vd::FolderSideTextKind::Time);
    case kColAction:
        return pane == 3 || empty ? wxString() : ActionText(pane == 1 ? row->btActionLeft : row->btActionRight);
    case kColCRC:
        return m_pHost && m_pHost->GetCRCConfirmed() && !empty ? Text(vd::folderrow::Crc(row, side)) : wxString();
    case kColType:
        return m_columns.IsColOn(kColType) && !empty ? Text(vd::folderrow::TypeText(row)) : wxString();
    case kColStatus:
        if (!m_columns.IsColOn(kColStatus))
            return {};
        if (pane == 1)
            return empty ? wxString() : Text(vd::folderrow::StatusText(row, 12));
        if (pane == 2 && m_bDir3Mode)
            return Text(vd::folderrow::StatusText(row, 23));
        return {};
    default: return {};
    }
}

void CVDTreeCtrlEx::SetItemFields(const kortaThemes::Theme* theme, const wxTreeItemId& item,
                                  directory_result_file_data* pItem, bool bEmptyRow, int statusType, int image,
                                  bool bSetImage)
{
    if (!item.IsOk() || !pItem)
        return;
    const int pane = m_TreeClassIndex;
    if (m_columns.Find(kColAction)->iNum >= 0 && !bEmptyRow)
        SetActionColVDX(item, true);
    if (theme) {
        const auto& colours = kortaThemes::GetCompare(theme).folderCompare;
        const kortaThemes::Color* colour = nullptr;
        switch (statusType) {
        case kRowColourMatch: colour = &colours.matchText.fg_; break;
        case kRowColourDifference: colour = &colours.differenceText; break;
        case kRowColourNewer: colour = &colours.newerText; break;
        case kRowColourOlder: colour = &colours.olderText; break;
        case kRowColourExisting: colour = &colours.existingText; break;
        default: break;
        }
        if (colour)
            SetItemTextColorIndex(item, colour->dataIndex_);
    }
    if (pItem->btAutodetect == 4) {
        SetItemHasChildren(item, !(m_bDir3Mode && pane == 2 && image == -1));
        // A folder whose contents were not compared yet stays closed: opening it compares them. The session
        // fills every pane with the rows the result holds open, so no handler needs telling of each.
        if ((pItem->btItemState & vd::folderstatus::kRowExpanded) && (pItem->pFirstFile || pItem->pFirstFolder))
            ExpandUnannounced(item);
        else
            Collapse(item);
    }
    if (image >= 0 && bSetImage)
        SetItemImage(item, image);
}

void CVDTreeCtrlEx::DeleteChildrenItem()
{
    m_textWidths.clear();
    m_measuredTexts.clear();
    m_lastMeasured = {};
    m_lastNotedTexts.reset();
    if (m_pCombo)
        m_pCombo->LetGoOfEditedRow();
    if (GetRootItem().IsOk())
        DeleteChildren(GetRootItem());
}

void CVDTreeCtrlEx::UseColumnsOf(int iCompareMode)
{
    // The two-way modes share one column set: the sync switch only shows or hides its actions.
    const bool threeWay = iCompareMode == VD_MODE_FOLDER_3WAY;
    if (threeWay == m_bDir3Mode)
        return;
    // The rows were laid out for the old columns.
    DeleteChildrenItem();
    while (GetColumnCount() > 0)
        RemoveColumn(GetColumnCount() - 1);
    m_iCompareMode = iCompareMode;
    m_bDir3Mode = threeWay;
    m_columns = CFolderColumns(iCompareMode, m_TreeClassIndex);
    m_lastStatusImages = {};
    CreateColumns();
    LoadImageList();
    FMSSetColumnWidthForAll(-1);
}

void CVDTreeCtrlEx::ShowHideColumn(std::uint32_t uiColID, bool bShow)
{
    stDirTreeColumnData* c = m_columns.Find(uiColID);
    if (!c || c->iNum < 0 || (c->uiState & kColExcluded))
        return;
    if (!bShow)
        kortaTreeListCtrl::SetColumnWidth(c->iNum, 0);
    if (!bShow && uiColID == kColAction && m_pCombo)
        m_pCombo->Hide();
    m_columns.SetShown(uiColID, bShow);
    if (bShow && uiColID == kColType && m_pHost)
        m_pHost->FolderTypesWanted();
    if (bShow && uiColID == kColStatus && m_pHost)
        m_pHost->FolderTextsWanted();
    FMSSetColumnWidthForAll(-1);
}

void CVDTreeCtrlEx::RestoreColumns(const wxString& sLayout)
{
    if (!m_columns.ReadColumnsData(sLayout))
        return;
    for (const stDirTreeColumnData& c : m_columns.Columns())
        if (c.iNum >= 0 && !(c.uiState & kColExcluded) && !(c.uiState & kColShown))
            kortaTreeListCtrl::SetColumnWidth(c.iNum, 0);
    if (!m_columns.IsColOn(kColAction) && m_pCombo)
        m_pCombo->Hide();
    if (m_columns.IsColOn(kColType) && m_pHost)
        m_pHost->FolderTypesWanted();
    if (m_columns.IsColOn(kColStatus) && m_pHost)
        m_pHost->FolderTextsWanted();
    m_bRestoreColumns = true;
    FMSSetColumnWidthForAll(-1);
}

bool CVDTreeCtrlEx::SetColumnWidthNew(int nPos, int nWidth, bool bResetLocked)
{
    if (nPos < 0 || GetColumnCount() == 0)
        return false;
    if (bResetLocked)
        m_columns.ResetLocked(nPos);
    bool locked = false;
    const bool stored = m_columns.SetWidthInList(nPos, nWidth, &locked) != 0;
    if (const stDirTreeColumnData* c = m_columns.AtPosition(nPos))
        kortaTreeListCtrl::SetColumnWidth(nPos, std::max(0, c->iWidth));
    return stored;
}

void CVDTreeCtrlEx::FMSSetColumnWidthForAll(int nFrameWidth)
{
    if (m_bLeftBtnClickOnColHeader)
        return;
    const int width = std::max(m_iInitialSize, nFrameWidth >= 0 ? nFrameWidth : GetClientSize().x);
    const int shown = m_columns.GetColSepCount(false);
    if (shown == 0)
        return;
    const int frame = width - kFrameMargin;
    const int share = frame / shown;
    if (share < kMinColumnShare)
        return;
    const bool restore = m_bRestoreColumns;
    m_bRestoreColumns = false;
    m_fixedWidths.KeepFor(*this);
    auto textWidth = [this](const wxString& text) { return m_fixedWidths.Of(*this, text).x; };
    // Content widths: the widest size and date a row can show, the widest action, a checksum; each with the
    // cell's margins.
    constexpr int kCellMargins = 14;
    const int half = share - share / 2;
    int actionWidth = 0;
    for (const char* t : {"Action", "Copy->", "<-Copy", "Delete", "None"})
        actionWidth = std::max(actionWidth, textWidth(wxGetTranslation(t)));
    int dateWidth = 0;
    for (const wxString& t : WidestTimeSamples())
        dateWidth = std::max(dateWidth, textWidth(t));
    struct Want {
        std::uint32_t id;
        int computed;
        int minimum;
    };
    const Want wants[] = {
        {kColName, share + static_cast<int>(share / 1.5), 0},
        {kColSize, textWidth("4,294,967,296") + kCellMargins, 0},
        {kColDate, dateWidth + kCellMargins, 0},
        {kColAction, actionWidth + 16 + kCellMargins, 0},
        {kColCRC, textWidth("WWWWWWWW") + kCellMargins, 0},
        {kColType, half, static_cast<int>(m_nMaxTypeColWidth * 1.15)},
        {kColStatus, half, static_cast<int>(m_nMaxStatusColWidth * 1.15)},
    };
    // Without the fitting setting every column keeps the width it has; with it, only those the user sized do.
    const bool fitting = vdConfig::Instance()->AutoResizeColumnWidth();
    auto userSized = [this](std::uint32_t id) {
        const stDirTreeColumnData* c = m_columns.Find(id);
        return m_columns.IsUserSized(id) && c && c->iWidth > 0;
    };
    int total = 0;
    std::vector<std::pair<int, int>> taken; // position, width
    for (const Want& w : wants) {
        if (!m_columns.IsColOn(w.id))
            continue;
        const stDirTreeColumnData* c = m_columns.Find(w.id);
        const int before = c->iWidth > 0 ? c->iWidth : w.computed;
        const int chosen =
            userSized(w.id) ? before : std::max(restore || !fitting ? before : w.computed, w.minimum);
        taken.emplace_back(c->iNum, chosen);
        total += chosen;
    }
    // The name column takes what is left of the pane, down to a narrow floor: a wider floor pushed the last
    // columns (a sync session's actions) past the pane's right edge. Only what still does not fit scrolls.
    constexpr int kMinNameWidth = 80;
    if (!restore && fitting && !taken.empty() && m_columns.IsColOn(kColName) && !userSized(kColName))
        for (auto& t : taken)
            if (t.first == m_columns.Find(kColName)->iNum) {
                const int others = total - t.second;
                t.second = std::max(frame - others, kMinNameWidth);
            }
    for (const auto& t : taken)
        SetColumnWidthNew(t.first, t.second, !restore);
    SetHeadderScrollOffset(0);
    Refresh();
    m_bColumnsInited = true;
}

void CVDTreeCtrlEx::OnItemActivated(wxTreeEvent& event)
{
    // Enter leaves the row to the base, which toggles a folder; a double click opens the row as a compare.
    const bool enter = m_bEnterActivates;
    m_bEnterActivates = false;
    if (enter || !m_pHost || !m_pHost->OpenFolderRow(m_TreeClassIndex, event.GetItem(), wxGetKeyState(WXK_SHIFT)))
        event.Skip();
}

void CVDTreeCtrlEx::OnMainChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    // The plain Delete key asks to delete the selected rows, as the menu's command does.
    if ((code == WXK_DELETE || code == WXK_NUMPAD_DELETE) && event.GetModifiers() == wxMOD_NONE && m_pHost) {
        m_pHost->FolderDeleteKey(m_TreeClassIndex);
        return;
    }
    m_bEnterActivates = code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
    event.Skip();
}

void CVDTreeCtrlEx::OnItemMenu(wxTreeEvent& event)
{
    // The menu itself is the main frame's: the event goes on up.
    if (m_pHost && event.GetItem().IsOk())
        m_pHost->FolderRowRightClicked(m_TreeClassIndex, event.GetItem());
    event.Skip();
}

void CVDTreeCtrlEx::OnItemExpanded(wxTreeEvent& event)
{
    event.Skip();
    if (m_pHost)
        m_pHost->FolderRowExpanded(m_TreeClassIndex, event.GetItem(), true);
}

void CVDTreeCtrlEx::OnItemCollapsed(wxTreeEvent& event)
{
    event.Skip();
    if (m_pHost)
        m_pHost->FolderRowExpanded(m_TreeClassIndex, event.GetItem(), false);
}

void CVDTreeCtrlEx::OnSelChanged(wxTreeEvent& event)
{
    event.Skip();
    if (m_pHost)
        m_pHost->FolderRowSelected(m_TreeClassIndex, event.GetItem());
}

void CVDTreeCtrlEx::OnColumnClick(wxListEvent& event)
{
    const int id = m_columns.GetColPos(event.GetColumn(), true);
    if (!m_pHost || id == 0) {
        event.Skip();
        return;
    }
    m_bLeftBtnClickOnColHeader = true;
    m_pHost->SortFolderRows(m_TreeClassIndex, static_cast<unsigned>(id));
    m_bLeftBtnClickOnColHeader = false;
}

void CVDTreeCtrlEx::OnColEndDrag(wxListEvent& event)
{
    event.Skip();
    const int pos = event.GetColumn();
    const int width = pos >= 0 && pos < GetColumnCount() ? GetColumnWidth(pos) : 0;
    if (width <= 0)
        return;
    bool locked = false;
    m_columns.SetWidthInList(pos, width, &locked);
    if (locked) {
        // The column gets its stored width back.
        event.Veto();
        if (const stDirTreeColumnData* c = m_columns.AtPosition(pos))
            kortaTreeListCtrl::SetColumnWidth(pos, std::max(0, c->iWidth));
        return;
    }
    const stDirTreeColumnData* c = m_columns.AtPosition(pos);
    if (!c)
        return;
    m_columns.MarkUserSized(c->uiID);
    if (m_pHost)
        m_pHost->FolderColumnResized(m_TreeClassIndex, c->uiID, width);
}

void CVDTreeCtrlEx::OnMainScrolled(wxScrollWinEvent& event)
{
    event.Skip();
    if (event.GetOrientation() == wxVERTICAL)
        QueueScrollReport();
}

void CVDTreeCtrlEx::OnMainWheel(wxMouseEvent& event)
{
    event.Skip();
    QueueScrollReport();
}

void CVDTreeCtrlEx::QueueScrollReport()
{
    // The position is the one after the base has scrolled, so it is read once the event is handled.
    if (m_pHost)
        CallAfter([this] {
            if (m_pHost)
                m_pHost->FolderPaneScrolled(m_TreeClassIndex, GetScrollPos(wxVERTICAL));
        });
}

void CVDTreeCtrlEx::OnSize(wxSizeEvent& event)
{
    event.Skip();
    FMSSetColumnWidthForAll(event.GetSize().x);
}

bool CVDTreeCtrlEx::GetCellRect(const wxTreeItemId& item, int iColumn, wxRect& rect)
{
    kortaTreeListMainWindow* main = GetMainWindow();
    if (!main || iColumn < 0 || iColumn >= GetColumnCount() || !IsColumnShown(iColumn) ||
        !GetBoundingRect(item, rect))
        return false;
    int x = 0;
    for (int i = 0; i < iColumn; ++i)
        if (IsColumnShown(i))
            x += GetColumnWidth(i);
    rect.x = main->CalcScrolledPosition(wxPoint(x, 0)).x;
    rect.width = GetColumnWidth(iColumn);
    return rect.width > 0;
}

void CVDTreeCtrlEx::OnMainLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (m_pHost)
        m_pHost->PreviewFolderRow(m_TreeClassIndex, true);
}

void CVDTreeCtrlEx::OnMainKeyUp(wxKeyEvent& event)
{
    event.Skip();
    // Only the keys that move the selection; the preview follows it.
    switch (event.GetKeyCode()) {
    case WXK_UP: case WXK_DOWN: case WXK_PAGEUP: case WXK_PAGEDOWN: case WXK_HOME: case WXK_END:
    case WXK_NUMPAD_UP: case WXK_NUMPAD_DOWN: case WXK_NUMPAD_PAGEUP: case WXK_NUMPAD_PAGEDOWN:
    case WXK_NUMPAD_HOME: case WXK_NUMPAD_END:
        if (m_pHost)
            m_pHost->PreviewFolderRow(m_TreeClassIndex, false);
        break;
    default: break;
    }
}

void CVDTreeCtrlEx::OnMainLeftDown(wxMouseEvent& event)
{
    event.Skip();
    m_pCombo->Hide();
    int flags = 0, column = -1;
    const wxTreeItemId item = HitTest(event.GetPosition(), flags, column);
    directory_result_file_data* row = item.IsOk() && m_pHost ? m_pHost->GetFolderRow(m_TreeClassIndex, item) : nullptr;
    const std::wstring state = vd::folderrow::StatusLine(row);
    if (state.empty())
        return;
    m_pHost->ShowFolderRowState(state);
    // Only a compared row that stands on this pane's side and is neither a root nor excluded from syncing.
    if (column < 0 || m_columns.GetColPos(column, true) != kColAction ||
        !vd::folderrow::Exists(row, m_TreeClassIndex) ||
        (row->btAuxFlags & (vd::folderstatus::kSummaryTopBit | vd::folderstatus::kRootRow)))
        return;
    // The combo lays itself one rectangle height below the rectangle's top; it shares the rows' window with the
    // cell, so it is handed the rectangle one height higher to land on the cell itself.
    wxRect cell;
    if (!GetCellRect(item, column, cell))
        return;
    const wxRect above(cell.x, cell.y - cell.height, cell.width, cell.height);
    m_pCombo->ShowComboControl(above, cell, row, m_TreeClassIndex == 1 ? 1 : 0);
    m_pCombo->Show();
    m_pCombo->Raise();
}

void CVDTreeCtrlEx::OnUpdateAfterCombo(wxCommandEvent& /*event*/)
{
    directory_result_file_data* row = m_pCombo ? m_pCombo->TakeChangedRow() : nullptr;
    if (row && m_pHost)
        m_pHost->FolderRowActionChanged(m_TreeClassIndex, row);
}
