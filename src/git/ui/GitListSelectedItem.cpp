// The selected area of a Git list: button layout over lines, painting and the buttons under the mouse.
#include "git/ui/GitListSelectedItem.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/window.h>

#include "foundation/services/UiScale.h"
#include "foundation/ui/DrawText.h"
#include "foundation/ui/RectDrawing.h"
#include "git/ui/GitListColours.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// Turns the buttons and, in a repository list, two branch lists into rectangles that painting and
// mouse handling share. UpdateButtonsWidths has to measure the texts before DetectRowsCount can
// wrap them and count rows; Draw takes the height from that count and fills in the vertical
// positions. CheckCursorPosAnAction reads the rectangles of the last paint, so after a change they
// are current only once layout and paint have run again. Hover and pressed are bits on the
// buttons, set by the mouse code and read by the painting.
constexpr wchar_t kDelimiter[] = L" | ";
static_assert(CVDGitListSelectedItem::kTextFormat == (korta_util::DT_VCENTER | korta_util::DT_SINGLELINE));

} // namespace

CVDGitListSelectedItem::CVDGitListSelectedItem(bool bRepositoresItem) : m_bRepositoriesItem(bRepositoresItem)
{
    m_vBranches[kOriginBranches].bLocal_ = false;
    ResetIconEdges();
}

void CVDGitListSelectedItem::ResetIconEdges()
{
    const bool large = korta_util::GetScale() >= kLargeIconScale;
    m_nDirIconHeight = large ? 32 : 16;
    m_nPlusMinusIconHeight = large ? 18 : 9;
}

// Ids stay unique, because a known id only gets a new text, and not even that when the texts
// differ in case alone. A new text has no measured width until UpdateButtonsWidths runs.
void CVDGitListSelectedItem::AddBtn(const wchar_t* pwszText, int iId)
{
    if (!pwszText || iId < 0)
        return;
    for (stGetListSelectedItemBtn& btn : m_vBtns)
        if (btn.iId_ == iId) {
            if (!wxString(btn.wsText_).IsSameAs(pwszText, false))
                btn.wsText_ = pwszText;
            return;
        }
    stGetListSelectedItemBtn btn;
    btn.iId_ = iId;
    btn.wsText_ = pwszText;
    m_vBtns.push_back(btn);
}

// Measures with the font already selected into the DC, which has to be the one used for painting.
// Without a DC the old widths stay.
void CVDGitListSelectedItem::UpdateButtonsWidths(wxDC* pDC)
{
    ResetIconEdges();
    if (!pDC)
        return;
    for (stGetListSelectedItemBtn& btn : m_vBtns)
        btn.iStringWidth_ = btn.wsText_.empty() ? 0 : pDC->GetTextExtent(btn.wsText_).x;
    m_iDelimiterWidth = pDC->GetTextExtent(kDelimiter).x;
}

void CVDGitListSelectedItem::DetectRowsCount(int iCtrlWidth, int iDirIconHeight)
{
    if (iCtrlWidth <= 0) {
        m_iRowsCount = kDefaultRowsCount;
        return;
    }
    const int x0 = korta_util::Scale(kGitCtrlMargin) + iDirIconHeight / 3;
    const int d = m_iDelimiterWidth;
    // After the buttons the count is one above the number of button lines. Draw starts the buttons
    // half a row down, so the extra row becomes half a row of space above and below them.
    int lines = 1;
    int x = x0;
    for (std::size_t i = 0; i < m_vBtns.size(); ++i) {
        stGetListSelectedItemBtn& btn = m_vBtns[i];
        const int w = btn.iStringWidth_;
        btn.iRowCount_ = lines;
        btn.iNextLeft_ = -1;
        const bool last = i + 1 == m_vBtns.size();
        const bool endsLine = last || x + w + d + m_vBtns[i + 1].iStringWidth_ > iCtrlWidth;
        btn.rctBtn_.left = x;
        if (!endsLine) {
            btn.rctBtn_.right = x + w + d;
            btn.iNextLeft_ = static_cast<int>(btn.rctBtn_.right);
            x = btn.iNextLeft_;
        } else {
            btn.rctBtn_.right = x + w;
            ++lines;
            x = x0;
        }
    }
    // Each branch of an expanded list is a row, so expanding, collapsing or refilling a list calls
    // for this method again before the next paint.
    if (m_bRepositoriesItem) {
        lines += kDefaultRowsCount;
        for (const stBranchTreeList& list : m_vBranches)
            if (list.bExpanded_)
                lines += static_cast<int>(list.vAddedBranches_.size());
    }
    m_iRowsCount = lines;
}

// Draw calls this on each paint, so for the ids named here a value set elsewhere lasts only until
// then. Other ids keep theirs.
void CVDGitListSelectedItem::UpdateButtonsState(int iNewState)
{
    m_GitItem.iItemState_ = iNewState;
    const bool mergeOpen = (iNewState & kStateMergeOpened) != 0;
    for (stGetListSelectedItemBtn& btn : m_vBtns) {
        switch (btn.iId_) {
        case kIdMerge:
        case kIdTakeAll:
        case kIdDiff:
            btn.bEnabled_ = !mergeOpen;
            break;
        case kIdResolveConflicts:
            btn.bEnabled_ = (iNewState & kStateConflicted) != 0;
            break;
        case kIdBlame:
        case kIdDiffVersions:
        case kIdOpenFolder:
            btn.bEnabled_ = true;
            break;
        default:
            break;
        }
    }
}

// Hands back the extra height, the colours for the row's own line and a rectangle cut back to that
// line. With rows 20 high and a count of 3, iSelectedOffset is 60 and the painted block 80 high.
void CVDGitListSelectedItem::Draw(wxDC& MemDC, tagRECTVDX& rect, int iItemHeight, wxColour& clrTextSelected,
                                  wxColour&, wxColour& clrText, wxColour& clrBack, wxColour& clrFieldCommon,
                                  int iSelectedItemState, int& iSelectedOffset, const wxFont& lf, int iHPos,
                                  stGitPaneSelItem& gitSelectedItem)
{
    const int h = iItemHeight;
    const int o = korta_util::Scale(2);
    const stGitListColours colours = stGitListColours::Current();
    const wxColour& areaText = colours.areaText;
    const wxColour& areaBack = colours.areaBack;
    iSelectedOffset = h * m_iRowsCount;
    const int totalRight = static_cast<int>(rect.right);
    rect.bottom = rect.top + h + iSelectedOffset;

    MemDC.SetTextForeground(clrTextSelected);
    MemDC.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_rctSelectedAreaRect = rect;
    tagRECTVDX block = rect;
    // A row that starts above the window has a negative top. Only the fills are clamped; the
    // button positions still count from the real top.
    block.top = std::max<std::int64_t>(block.top, 0);
    korta_util::FillRect(MemDC, block, areaBack);
    tagRECTVDX inner{rect.left + o, rect.top + h, rect.right - o, rect.bottom - o};
    inner.top = std::max<std::int64_t>(inner.top, 0);
    korta_util::FillRect(MemDC, inner, clrBack);

    UpdateButtonsState(iSelectedItemState);
    // Once a button reaches past the inner right edge, it and the later ones are left-aligned, so
    // a cut caption still starts at its button's left edge.
    bool left = false;
    for (stGetListSelectedItemBtn& btn : m_vBtns) {
        btn.rctBtn_.top = rect.top + h / 2 + static_cast<std::int64_t>(h) * btn.iRowCount_;
        btn.rctBtn_.bottom = btn.rctBtn_.top + h;
        if (btn.bEnabled_)
            btn.iItemState_ &= ~kDisabled;
        else
            btn.iItemState_ |= kDisabled;
        // The stored rectangle keeps its unscrolled left and right; only this copy moves, and
        // IsCursorOverRect makes the same shift for the mouse.
        tagRECTVDX drawn{btn.rctBtn_.left - iHPos, btn.rctBtn_.top, btn.rctBtn_.right - iHPos, btn.rctBtn_.bottom};
        if (drawn.right > rect.right - o)
            left = true;
        PaintSelAreaBtn(MemDC, drawn, btn.iItemState_, o, btn.wsText_, btn.iNextLeft_, lf, left, totalRight);
    }

    if (m_bRepositoriesItem)
        DrawTree(MemDC, rect, inner, h, o, lf, gitSelectedItem);

    clrText = areaText;
    MemDC.SetTextForeground(areaText);
    MemDC.SetTextBackground(areaBack);
    MemDC.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    clrFieldCommon = areaBack;
    // PaintRows tests this bottom and has the row's line painted in this rectangle, so it has to
    // cover that one line again.
    rect.bottom = rect.top + h;
}

// Limits the drawing by arithmetic at the right border: the fill stops 4 * o short of it, the
// caption 3 * o, and a delimiter that does not fit whole is left out. rctBtn is changed, so Draw
// passes a copy.
void CVDGitListSelectedItem::PaintSelAreaBtn(wxDC& MemDC, tagRECTVDX& rctBtn, int iBtnState, int iSelectedAreaOffset,
                                             const std::wstring& wsButtonText, int iNextLeft, const wxFont& lf,
                                             bool bLeft, int iTotalRightBorder)
{
    const int o = iSelectedAreaOffset;
    const int right = iTotalRightBorder;
    if (rctBtn.left >= right)
        return;
    const stGitListColours colours = stGitListColours::Current();
    const wxColour& background = colours.panel;
    wxColour label = colours.link;
    const wxColour& delimiter = colours.text;
    bool underline = (iBtnState & (kHover | kPressed)) != 0;
    if (iBtnState & kDisabled) {
        label = colours.textDisabled;
        underline = false;
    }
    if (rctBtn.bottom > 0)
        korta_util::FillRect(MemDC, tagRECTVDX{rctBtn.left, rctBtn.top, std::min<std::int64_t>(rctBtn.right, right - 4 * o),
                                               rctBtn.bottom},
                             background);
    if (iNextLeft > 0)
        rctBtn.right -= m_iDelimiterWidth;
    const wxFont saved = MemDC.GetFont();
    if (underline) {
        wxFont underlined = lf;
        underlined.SetUnderlined(true);
        MemDC.SetFont(underlined);
    } else {
        MemDC.SetFont(lf);
    }
    MemDC.SetTextForeground(label);
    MemDC.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const unsigned format = bLeft ? kTextFormat : kTextFormat | korta_util::DT_CENTER;
    if (rctBtn.bottom > 0 && right >= rctBtn.left + 2 * o) {
        tagRECTVDX text{rctBtn.left, rctBtn.top, std::min<std::int64_t>(rctBtn.right, right - 3 * o), rctBtn.bottom};
        korta_util::DrawText(MemDC, wsButtonText.c_str(), -1, &text, format);
    }
    // The saved font comes back first, so the underline of a hovered button does not run on into
    // the delimiter.
    MemDC.SetFont(saved);
    if (iNextLeft > 0 && right >= iNextLeft + o) {
        tagRECTVDX text{rctBtn.right, rctBtn.top, rctBtn.right + m_iDelimiterWidth, rctBtn.bottom};
        if (text.bottom > 0 && right >= text.right + o) {
            MemDC.SetTextForeground(delimiter);
            korta_util::DrawText(MemDC, kDelimiter, -1, &text, kTextFormat | korta_util::DT_CENTER);
        }
    }
}

// The edges count as inside, so a point on an edge shared by two buttons goes to the one tested
// first. At scroll position 30, a button stored as 100 to 160 is hit from 70 to 130.
bool CVDGitListSelectedItem::IsCursorOverRect(const wxPoint& point, const tagRECTVDX& rctBtn) const
{
    const int h = m_hWndParent ? m_hWndParent->GetScrollPos(wxHORIZONTAL) : 0;
    return rctBtn.left - h <= point.x && point.x <= rctBtn.right - h && rctBtn.top <= point.y &&
           point.y <= rctBtn.bottom;
}

bool CVDGitListSelectedItem::ClearBits(int bits)
{
    bool changed = false;
    for (stGetListSelectedItemBtn& btn : m_vBtns)
        if (btn.iItemState_ & bits) {
            btn.iItemState_ &= ~bits;
            changed = true;
        }
    return changed;
}

// foundBtn is a copy, so state changes have to go into m_vBtns. A miss leaves it untouched but
// clears hover from the buttons and repaints the parent if one had it.
bool CVDGitListSelectedItem::FindBtnByPoint(const wxPoint& point, stGetListSelectedItemBtn& foundBtn)
{
    for (const stGetListSelectedItemBtn& btn : m_vBtns)
        if (IsCursorOverRect(point, btn.rctBtn_)) {
            foundBtn = btn;
            return true;
        }
    if (ClearBits(kHover) && m_hWndParent)
        m_hWndParent->Refresh(true);
    return false;
}

// Over a button iTreeItem is -1 and the result is an id or -1. Over the tree iTreeItem tells the
// kind and the result is the index in that list, 0 for headers and boxes; the third origin branch
// gives kTreeBranch | kTreeOrigin and 2. Not every path writes pbReset, so the caller has to set
// it first.
int CVDGitListSelectedItem::CheckCursorPosAnAction(const wxPoint& point, int iAction, int& iTreeItem, bool* pbReset,
                                                   int* piItemSelectedOnUpDown)
{
    iTreeItem = -1;
    stGetListSelectedItemBtn found;
    if (!FindBtnByPoint(point, found) && m_bRepositoriesItem) {
        if (pbReset)
            *pbReset = false;
        const stBranchTreeList& local = m_vBranches[kLocalBranches];
        const stBranchTreeList& origin = m_vBranches[kOriginBranches];
        const struct {
            const tagRECTVDX& rect;
            int code;
        } headers[] = {{local.rctPlusMinus_, kTreeBox},
                       {local.rctText_, kTreeHeader},
                       {origin.rctPlusMinus_, kTreeBox | kTreeOrigin},
                       {origin.rctText_, kTreeHeader | kTreeOrigin}};
        for (const auto& header : headers)
            if (IsCursorOverRect(point, header.rect)) {
                iTreeItem = header.code;
                return 0;
            }
        for (const stBranchTreeList* list : {&local, &origin}) {
            // Rectangles of a collapsed list are left from an earlier paint and would give false
            // hits.
            if (!list->bExpanded_)
                continue;
            for (std::size_t i = 0; i < list->vAddedBranches_.size(); ++i)
                if (IsCursorOverRect(point, list->vAddedBranches_[i].rctText_)) {
                    iTreeItem = kTreeBranch | (list->bLocal_ ? 0 : kTreeOrigin);
                    return static_cast<int>(i);
                }
        }
        return -1;
    }
    if (found.iId_ < 0) {
        bool changed = false;
        if (iAction == kActionMove)
            changed = ClearBits(kHover);
        else if (iAction == kActionUp)
            changed = ClearBits(kPressed);
        if (pbReset && (iAction == kActionMove || iAction == kActionUp))
            *pbReset = changed;
        return -1;
    }
    if (piItemSelectedOnUpDown)
        *piItemSelectedOnUpDown = found.iId_;
    bool changed = false;
    switch (iAction) {
    case kActionMove:
        // pbReset turns true only when a bit really changed, so moving within one button asks for
        // no repaint. A disabled button takes the hover bit too, but is painted without underline
        // and returns -1.
        for (stGetListSelectedItemBtn& btn : m_vBtns) {
            const int before = btn.iItemState_;
            if (btn.iId_ == found.iId_)
                btn.iItemState_ |= kHover;
            else
                btn.iItemState_ &= ~kHover;
            changed |= before != btn.iItemState_;
        }
        if (pbReset)
            *pbReset = changed;
        return found.bEnabled_ ? found.iId_ : -1;
    case kActionDown:
        if (!found.bEnabled_) {
            if (piItemSelectedOnUpDown)
                *piItemSelectedOnUpDown = -1;
            return -1;
        }
        for (stGetListSelectedItemBtn& btn : m_vBtns)
            if (btn.iId_ == found.iId_)
                btn.iItemState_ |= kPressed;
            else
                btn.iItemState_ &= ~kPressed;
        return -1;
    case kActionUp: {
        if (!found.bEnabled_) {
            if (piItemSelectedOnUpDown)
                *piItemSelectedOnUpDown = -1;
            return -1;
        }
        int result = -1;
        // A click counts only when pressed and released on the same button. Releasing over another
        // enabled one clears the mark and returns -1, although piItemSelectedOnUpDown then holds
        // the id under the mouse.
        for (stGetListSelectedItemBtn& btn : m_vBtns) {
            if (!(btn.iItemState_ & kPressed))
                continue;
            btn.iItemState_ &= ~kPressed;
            changed = true;
            if (btn.iId_ == found.iId_)
                result = found.iId_;
        }
        if (pbReset && changed)
            *pbReset = true;
        return result;
    }
    default:
        return -1;
    }
}

// ---- the branch tree ----

void CVDGitListSelectedItem::DrawTree(wxDC& MemDC, const tagRECTVDX& rect, const tagRECTVDX& inner, int h, int o,
                                      const wxFont& lf, stGitPaneSelItem& nav)
{
    const std::int64_t x1 = rect.left + 2 * o, x2 = rect.right - 2 * o;
    // The tree hangs below the last button, so Draw has to place the buttons of this paint first.
    std::int64_t y = (m_vBtns.empty() ? 0 : m_vBtns.back().rctBtn_.bottom) + h / 4;
    if (inner.bottom > 0) {
        const wxPen saved = MemDC.GetPen();
        MemDC.SetPen(wxPen(stGitListColours::Current().textDisabled, korta_util::Scale(1), wxPENSTYLE_SOLID));
        MemDC.DrawLine(static_cast<int>(x1), static_cast<int>(y), static_cast<int>(x2), static_cast<int>(y));
        MemDC.SetPen(saved);
    }
    std::int64_t top = y + h / 4;
    const auto line = [&]() {
        tagRECTVDX r{x1, top, x2, top + h};
        top += h;
        return r;
    };
    // n numbers the lines below the local header: with three local branches showing they are 1 to
    // 3, the origin header is 4 and its first branch 5.
    int n = 0;
    for (stBranchTreeList& list : m_vBranches) {
        if (!list.bLocal_)
            ++n; // the origin header is a line of its own below the local ones
        list.rctText_ = PaintBranchTreeItem(MemDC, line(), o, h, list.wsHeader_, lf, true, false, list.bExpanded_,
                                            list.bLocal_, list.bSelected_, nav);
        if (list.bSelected_) {
            // 1 is the first line of the tree, 0 a collapsed origin header or the last origin
            // branch, -1 a line between.
            nav.iFirstLast_ = list.bLocal_ ? 1 : (list.bExpanded_ ? -1 : 0);
            nav.bExpandable_ = true;
            nav.bExpandableExpanded_ = list.bExpanded_;
            nav.rctPlusMinus_ = list.rctPlusMinus_;
            if (!list.bLocal_)
                nav.iItemNum_ = n;
        }
        if (!list.bLocal_)
            ++nav.iVisibleCount_;
        if (!list.bExpanded_)
            continue;
        nav.iVisibleCount_ += static_cast<int>(list.vAddedBranches_.size()) + (list.bLocal_ ? 1 : 0);
        for (std::size_t i = 0; i < list.vAddedBranches_.size(); ++i) {
            stBranchTreeItem& branch = list.vAddedBranches_[i];
            ++n;
            branch.rctText_ = PaintBranchTreeItem(MemDC, line(), o, h, branch.wsName_, lf, false, branch.bCheckedOut_,
                                                  false, list.bLocal_, branch.bSelected_, nav);
            if (branch.bSelected_) {
                nav.iItemNum_ = n;
                nav.iFirstLast_ = !list.bLocal_ && i + 1 == list.vAddedBranches_.size() ? 0 : -1;
            }
        }
    }
}

// Returns what the icons leave of the line, which becomes the hit area of the text. A header gives
// up one square of the row height for the box, a branch two, for indent and icon. bActive receives
// bCheckedOut_, not bActive_.
tagRECTVDX CVDGitListSelectedItem::PaintBranchTreeItem(wxDC& MemDC, tagRECTVDX rctBtn, int, int iItemHeight,
                                                       const std::wstring& wsButtonText, const wxFont& lf, bool bHeader,
                                                       bool bActive, bool bExpanded, bool bLocal, bool bSelected,
                                                       stGitPaneSelItem& gitSelectedItem)
{
    if (!m_bRepositoriesItem)
        return rctBtn;
    const int h = iItemHeight;
    const stGitListColours colours = stGitListColours::Current();
    const wxColour text = bHeader ? colours.textDisabled : colours.text;
    const wxFont saved = MemDC.GetFont();
    MemDC.SetFont(lf);
    if (bSelected) {
        MemDC.SetFont(lf.Bold());
        gitSelectedItem.rctItem_ = rctBtn;
    }
    if (rctBtn.bottom > 0)
        korta_util::FillRect(MemDC, tagRECTVDX{rctBtn.left, std::max<std::int64_t>(rctBtn.top, 0), rctBtn.right,
                                               rctBtn.bottom},
                             colours.panel);
    if (bHeader) {
        const int edge = m_nPlusMinusIconHeight;
        const int g = (h - edge) / 2;
        tagRECTVDX box{rctBtn.left + g, rctBtn.top + g, rctBtn.left + g + edge, rctBtn.top + g + edge};
        if (rctBtn.bottom > 0 && (edge == 9 || edge == 18)) {
            const wxIcon icon = vdBmpProvider::GetGitMinusPlusIcon(bExpanded ? 4 : 5, edge == 9 ? sizeTypeGitMinusPlus09
                                                                                                : sizeTypeGitMinusPlus18);
            if (icon.IsOk())
                MemDC.DrawIcon(icon, static_cast<int>(box.left), static_cast<int>(box.top));
        }
        m_vBranches[bLocal ? kLocalBranches : kOriginBranches].rctPlusMinus_ = box;
        rctBtn.left += h;
    } else {
        rctBtn.left += h;
        const int edge = m_nDirIconHeight;
        if (rctBtn.bottom > 0 && (edge == 16 || edge == 32 || edge == 64)) {
            const ImageSizeTypeGit size = edge == 64 ? sizeTypeGit64 : edge == 32 ? sizeTypeGit32 : sizeTypeGit16;
            const wxIcon icon = vdBmpProvider::GetGitOvrlIcon(bActive ? 10 : 9, size);
            if (icon.IsOk())
                MemDC.DrawIcon(icon, static_cast<int>(rctBtn.left), static_cast<int>(rctBtn.top + (h - edge) / 2));
        }
        rctBtn.left += h;
    }
    if (bSelected) {
        MemDC.SetTextForeground(colours.highlightText);
        MemDC.SetTextBackground(colours.highlightBack);
        MemDC.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    } else {
        MemDC.SetTextForeground(text);
        MemDC.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    }
    if (rctBtn.bottom > 0) {
        // The mark is added only to the drawn text; wsName_ stays the bare name that
        // GetSelectedBranch returns.
        const std::wstring shown = bActive ? wsButtonText + L" (HEAD)" : wsButtonText;
        tagRECTVDX textRect = rctBtn;
        korta_util::DrawText(MemDC, shown.c_str(), -1, &textRect, kTextFormat);
    }
    MemDC.SetFont(saved);
    MemDC.SetTextForeground(text);
    MemDC.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    return rctBtn;
}

// Replaces one list with a copy. Expansion survives a refill, except that an empty list collapses
// and an active branch opens its list.
void CVDGitListSelectedItem::SetBranchesList(unsigned uiBranchId, std::vector<stBranchTreeItem>& vBranches)
{
    if (!m_bRepositoriesItem || uiBranchId >= 2)
        return;
    stBranchTreeList& list = m_vBranches[uiBranchId];
    list.wsHeader_.clear();
    list.vAddedBranches_.clear();
    list.bSelected_ = false;
    if (vBranches.empty())
        list.bExpanded_ = false;
    SetBranchesCount(static_cast<int>(vBranches.size()), uiBranchId);
    list.vAddedBranches_ = vBranches;
    if (std::any_of(vBranches.begin(), vBranches.end(), [](const stBranchTreeItem& b) { return b.bActive_; }))
        list.bExpanded_ = true;
}

// Rebuilds the whole header, which drops a note added by NoteUnbornBranch. A count of 7 gives
// "Local branches (7)", a negative one is shown as 0.
void CVDGitListSelectedItem::SetBranchesCount(int iCount, unsigned uiBranchId)
{
    if (!m_bRepositoriesItem || uiBranchId >= 2)
        return;
    wxString header = uiBranchId == kLocalBranches ? _("Local branches (%NNN%)") : _("Origin branches (%NNN%)");
    header.Replace("%NNN%", wxString::Format("%d", std::max(iCount, 0)));
    m_vBranches[uiBranchId].wsHeader_ = header.ToStdWstring();
}

// Appends to the header, so it has to follow SetBranchesList or SetBranchesCount, and a second
// call without them adds the note twice.
void CVDGitListSelectedItem::NoteUnbornBranch(const std::wstring& wsBranch)
{
    if (!m_bRepositoriesItem || wsBranch.empty())
        return;
    m_vBranches[kLocalBranches].wsHeader_ +=
        wxString::Format(_(": %s has no commits yet"), wsBranch).ToStdWstring();
}

void CVDGitListSelectedItem::ExpandCollapseTree(unsigned uiBranchId)
{
    if (m_bRepositoriesItem && uiBranchId < 2)
        m_vBranches[uiBranchId].bExpanded_ = !m_vBranches[uiBranchId].bExpanded_;
}

void CVDGitListSelectedItem::ResetExpanded()
{
    for (stBranchTreeList& list : m_vBranches)
        list.bExpanded_ = false;
}

// 0 clears the selection, 1 the active marks, a negative iSetActive both, and a value above 1
// nothing.
void CVDGitListSelectedItem::RemoveTreeState(unsigned uiBranchId, int iSetActive)
{
    if (!m_bRepositoriesItem || uiBranchId >= 2 || iSetActive > 1)
        return;
    stBranchTreeList& list = m_vBranches[uiBranchId];
    if (iSetActive <= 0)
        list.bSelected_ = false;
    for (stBranchTreeItem& branch : list.vAddedBranches_) {
        if (iSetActive != 0)
            branch.bActive_ = false;
        if (iSetActive <= 0)
            branch.bSelected_ = false;
    }
}

// Only sets marks and clears none, so RemoveTreeState has to run before it if a single choice is
// to remain. A header can be selected but not made active; a branch needs its list expanded and
// its index in range, else nothing changes and the output pointers are not written.
void CVDGitListSelectedItem::SelectTreeItem(unsigned uiBranchId, int iItemType, int iItemNum, bool bSetActive,
                                            bool* pbActiveLocal, std::wstring* pwsBranchName)
{
    if (!m_bRepositoriesItem || uiBranchId >= 2)
        return;
    stBranchTreeList& list = m_vBranches[uiBranchId];
    if ((iItemType & kTreeHeader) && !bSetActive) {
        list.bSelected_ = true;
        return;
    }
    if (!(iItemType & kTreeBranch) || !list.bExpanded_ || iItemNum < 0 ||
        iItemNum >= static_cast<int>(list.vAddedBranches_.size()))
        return;
    stBranchTreeItem& branch = list.vAddedBranches_[static_cast<std::size_t>(iItemNum)];
    if (bSetActive) {
        branch.bActive_ = true;
        if (pbActiveLocal)
            *pbActiveLocal = branch.bCheckedOut_;
        if (pwsBranchName)
            *pwsBranchName = branch.wsName_;
    } else {
        branch.bSelected_ = true;
    }
}

// Buttons win over branches, and on a miss FindBtnByPoint clears hover here too. bSelected is
// written only when the result is true.
bool CVDGitListSelectedItem::IsBranchNamePressed(const wxPoint& point, bool& bSelected)
{
    stGetListSelectedItemBtn found;
    if (FindBtnByPoint(point, found))
        return false;
    for (const stBranchTreeList& list : m_vBranches) {
        if (!list.bExpanded_)
            continue;
        for (const stBranchTreeItem& branch : list.vAddedBranches_)
            if (IsCursorOverRect(point, branch.rctText_)) {
                bSelected = branch.bSelected_;
                return true;
            }
    }
    return false;
}

// Returns the first selected branch of an expanded list, or an empty string when there is none, as
// when only a header is selected. bLocal is only ever set to true, so the caller has to start it
// at false.
std::wstring CVDGitListSelectedItem::GetSelectedBranch(bool& bLocal) const
{
    for (const stBranchTreeList& list : m_vBranches) {
        if (!list.bExpanded_)
            continue;
        for (const stBranchTreeItem& branch : list.vAddedBranches_)
            if (branch.bSelected_) {
                if (list.bLocal_)
                    bLocal = true;
                return branch.wsName_;
            }
    }
    return std::wstring();
}
