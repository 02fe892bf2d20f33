// The expanded area of the one selected row of a Git list: the row's copy, its link buttons laid out over as
// many lines as the list's width needs, their painting, and which button a point is over.
#pragma once

#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/display/RectVdx.h"
#include "git/GitListItem.h"

class wxDC;
class wxWindow;

// What keyboard navigation knows of the element painted as selected: a list row or, in the repositories list,
// an element of its branch tree.
struct stGitPaneSelItem {
    tagRECTVDX rctItem_;      // top not below bottom: no record
    tagRECTVDX rctPlusMinus_;
    int iFirstLast_ = -1;     // 1 the first element, 0 the last, -1 neither
    bool bExpandable_ = false;
    bool bExpandableExpanded_ = false;
    int iVisibleCount_ = 0;
    int iItemNum_ = 0;
    bool bMain_ = false;

    bool Empty() const { return rctItem_.top >= rctItem_.bottom; }
    // Back to no record; which kind of record it is stays.
    void Reset()
    {
        const bool main = bMain_;
        *this = stGitPaneSelItem();
        bMain_ = main;
    }
};

// One link button of the selected area.
struct stGetListSelectedItemBtn {
    int iId_ = -1;
    std::wstring wsText_;
    int iStringWidth_ = 0;
    int iItemState_ = 0;  // kHover, kPressed, kDisabled
    int iRowCount_ = 0;   // the button line, 1 the first below the row
    int iNextLeft_ = -1;  // -1: the button ends its line
    bool bEnabled_ = true;
    tagRECTVDX rctBtn_;   // left/right unscrolled list coordinates; top/bottom of the last paint
};

// The local or the origin branches of the tree.
struct stBranchTreeList {
    bool bLocal_ = true;
    bool bExpanded_ = false;
    bool bSelected_ = false;    // the header is the selected element
    std::wstring wsHeader_;
    tagRECTVDX rctPlusMinus_;
    tagRECTVDX rctText_;
    std::vector<stBranchTreeItem> vAddedBranches_;
};

class CVDGitListSelectedItem {
public:
    explicit CVDGitListSelectedItem(bool bRepositoresItem);
    virtual ~CVDGitListSelectedItem() = default;

    // Button state bits.
    static constexpr int kHover = 1;
    static constexpr int kPressed = 2;
    static constexpr int kDisabled = 4;
    // Mouse actions of CheckCursorPosAnAction.
    static constexpr int kActionMove = 1;
    static constexpr int kActionDown = 2;
    static constexpr int kActionUp = 3;
    // The button ids and the row state bits that enable them.
    static constexpr int kIdMerge = 26115;
    static constexpr int kIdTakeAll = 26116;
    static constexpr int kIdDiff = 26117;
    static constexpr int kIdBlame = 26118;
    static constexpr int kIdResolveConflicts = 26122;
    static constexpr int kIdDiffVersions = 26123;
    static constexpr int kIdOpenFolder = 26124;
    static constexpr int kStateMergeOpened = 1;
    static constexpr int kStateConflicted = 8;
    // Icons double from this scale on; the margin around a Git list's rows and the single-line centred text.
    static constexpr unsigned kLargeIconScale = 150;
    static constexpr int kGitCtrlMargin = 4;
    static constexpr unsigned kTextFormat = 0x24;
    // Rows an area needs before any layout, and the rows of a repositories area beyond its button lines.
    static constexpr int kDefaultRowsCount = 3;

    // A null label or negative id is ignored; an existing id only has its label replaced when it differs in more
    // than letter case.
    void AddBtn(const wchar_t* pwszText, int iId);
    void UpdateButtonsWidths(wxDC* pDC);
    void DetectRowsCount(int iCtrlWidth, int iDirIconHeight);
    void UpdateButtonsState(int iNewState);
    void SetSelectedItemData(const stGitListItem& item) { m_GitItem = item; }
    const wchar_t* GetFullPath() const { return m_GitItem.wsFullPath_.c_str(); }
    const stGitListItem& GetItem() const { return m_GitItem; }

    // Paints the area below and around the row in `rect`; on return `rect` is the row's own line, the extra
    // height is in iSelectedOffset, and clrText and clrFieldCommon are the colours the row is painted in.
    void Draw(wxDC& MemDC, tagRECTVDX& rect, int iItemHeight, wxColour& clrTextSelected, wxColour& clrBackSelected,
              wxColour& clrText, wxColour& clrBack, wxColour& clrFieldCommon, int iSelectedItemState,
              int& iSelectedOffset, const wxFont& lf, int iHPos, stGitPaneSelItem& gitSelectedItem);
    void PaintSelAreaBtn(wxDC& MemDC, tagRECTVDX& rctBtn, int iBtnState, int iSelectedAreaOffset,
                         const std::wstring& wsButtonText, int iNextLeft, const wxFont& lf, bool bLeft,
                         int iTotalRightBorder);

    bool IsCursorOverRect(const wxPoint& point, const tagRECTVDX& rctBtn) const;
    bool FindBtnByPoint(const wxPoint& point, stGetListSelectedItemBtn& foundBtn);
    // A button's id (move: an enabled one under the point; up: the one pressed and released over), else -1.
    int CheckCursorPosAnAction(const wxPoint& point, int iAction, int& iTreeItem, bool* pbReset,
                               int* piItemSelectedOnUpDown);

    const std::vector<stGetListSelectedItemBtn>& Buttons() const { return m_vBtns; }

    // ---- the branch tree of a repositories area ----
    // Element codes of the tree: bit 1 the origin list, 4 a header's text, 8 a branch line; 2 and 3 the boxes.
    static constexpr int kTreeOrigin = 1;
    static constexpr int kTreeBox = 2;
    static constexpr int kTreeHeader = 4;
    static constexpr int kTreeBranch = 8;
    static constexpr unsigned kLocalBranches = 0;
    static constexpr unsigned kOriginBranches = 1;
    void SetBranchesList(unsigned uiBranchId, std::vector<stBranchTreeItem>& vBranches);
    void SetBranchesCount(int iCount, unsigned uiBranchId);
    // The local header of a repository on a branch without a commit, which git lists nowhere: it names that
    // branch and says it has no commits yet.
    void NoteUnbornBranch(const std::wstring& wsBranch);
    void ExpandCollapseTree(unsigned uiBranchId);
    void ResetExpanded();
    // 1 clears the lines' active marks, 0 the selection, a negative value both.
    void RemoveTreeState(unsigned uiBranchId, int iSetActive);
    void SelectTreeItem(unsigned uiBranchId, int iItemType, int iItemNum, bool bSetActive, bool* pbActiveLocal,
                        std::wstring* pwsBranchName);
    bool IsBranchNamePressed(const wxPoint& point, bool& bSelected);
    std::wstring GetSelectedBranch(bool& bLocal) const;
    const stBranchTreeList& Branches(unsigned uiBranchId) const { return m_vBranches[uiBranchId & 1]; }
    tagRECTVDX PaintBranchTreeItem(wxDC& MemDC, tagRECTVDX rctBtn, int iSelectedAreaOffset, int iItemHeight,
                                   const std::wstring& wsButtonText, const wxFont& lf, bool bHeader, bool bActive,
                                   bool bExpanded, bool bLocal, bool bSelected, stGitPaneSelItem& gitSelectedItem);

    wxWindow* m_hWndParent = nullptr;
    int m_iRowsCount = kDefaultRowsCount;
    tagRECTVDX m_rctSelectedAreaRect;

private:
    void ResetIconEdges();
    // The separator and the tree's lines below the buttons, with the navigation record of the selected element.
    void DrawTree(wxDC& MemDC, const tagRECTVDX& rect, const tagRECTVDX& inner, int h, int o, const wxFont& lf,
                  stGitPaneSelItem& nav);
    // Clears `bits` on every button; true when any changed.
    bool ClearBits(int bits);

    std::vector<stGetListSelectedItemBtn> m_vBtns;
    stGitListItem m_GitItem;
    int m_iDelimiterWidth = 0;
    bool m_bRepositoriesItem;
    stBranchTreeList m_vBranches[2];
    int m_nPlusMinusIconHeight = 9;
    int m_nDirIconHeight = 16;
};
