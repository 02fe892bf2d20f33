// The themed column header above the owner-drawn lists of the table and Git panes: the toolkit's simple header
// with column descriptions that outlive its columns, a map from toolkit position to column id, and painting of
// its own (gradient cells, the column under the mouse highlighted, captions chopped to the cell).
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/headerctrl.h>

#include "foundation/ui/PaintBuffer.h"
#include "textview/HeaderColumns.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

class CHeaderCtrlEx : public wxHeaderCtrlSimple, public kortaThemes::ThemableControl {
public:
    CHeaderCtrlEx(int theme_index, wxWindow* parent, unsigned uiID, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxHD_DEFAULT_STYLE);
    ~CHeaderCtrlEx() override;

    void ApplyTheme() override;
    kortaThemes::ThemeProperty& GetThemeProperty() override { return theme_; }
    // Subclasses add or remove their columns and set them up.
    virtual bool AddRemColumns(unsigned char btColID, int iNum, bool bAdd);
    virtual void InitColumns();

    void AddDataToList(const wxString& sText, unsigned uiWidth, unsigned uiState, int nNum, unsigned uiID,
                       bool bAddToControl);
    void AddColumnNew(unsigned char btColID, bool bIgnoreDenied, int iUseNumber, int iWidth);
    void InsertItemToControl(int nPos, wxString sCaption, unsigned char btColID, bool bNumberIsValid, int iWidth);
    void DeleteAllItems(bool bOnDestructor);
    void RemoveColumns(bool bOnDestructor);
    int RenumberColumns(unsigned char btColID) { return m_columns.RenumberColumns(btColID); }
    void UpdateColumns();
    void DeleteColumnNew(unsigned char btColID);

    int GetColumnWidth(int nPos) const;
    void SetColumnWidth(int nPos, int nWidth, bool bForceToReset, bool bForbidSetSame, bool bResetLocked);
    unsigned SetColumnWidthInList(int nPos, int nWidth, bool bForceToReset, bool* pbLocked);
    unsigned SetFrameWidth() const { return m_columns.SetFrameWidth(); }
    void ResetFramesWidths() { m_uiFrameWidth = SetFrameWidth(); }
    unsigned GetFrameWidth() const { return m_uiFrameWidth; }
    void AlignLastColumnWidth(int nWidth);
    void ChangeColumnWidth(unsigned char btColID, double dbCoeff);
    int GetColumnWidthByID(unsigned char btColID, int* pnDefLength, int* piPos, bool bRestore);
    // Bit 1 of iSizeMode: the size becomes the minimum, bit 2 the maximum, bit 4 the window takes it; then moved.
    void MoveWindowNew(const wxRect& rctToSet, int iSizeMode);

    // The toolkit position of the column under the mouse pointer, -1 for none.
    int GetHighlightedColumn() const;
    // The column at a point in client coordinates, as the pointer test counts it.
    int ColumnAt(const wxPoint& pt) const;
    void SetHighlightedColumn();
    // Anything asked to be painted again is painted whole; a paint nothing asked for (the header moved, or a
    // window above it went) puts back the kept picture of what shows, painting only what came into view.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // After a move sideways under the parent: only the columns brought into view are painted.
    void RefreshMoved();
    // What the last paint put on the screen: a picture of the part of the header inside its parent, standing
    // at PictureOrigin() in the header's coordinates; and whether that paint painted only part of it.
    const wxBitmap& ShownPicture() const { return m_paintBuffer.Picture(); }
    wxPoint PictureOrigin() const { return m_paintBuffer.Origin(); }
    bool LastPaintWasPart() const { return m_bLastPaintPart; }
    // Paints the cells and captions into the DC, as a paint event does; columns wholly outside `shown` (when
    // given) are left out.
    void PaintHeader(wxDC& dc, const wxRect& shown = wxRect());

    bool GetColumnData(unsigned char btColID, vd::stHeaderData& ColumnData, int iUseNumber) const
    {
        return m_columns.GetColumnData(btColID, ColumnData, iUseNumber);
    }
    void SetColumnData(unsigned char btColID, vd::stHeaderData& ColumnData, int iUseNumber)
    {
        m_columns.SetColumnData(btColID, ColumnData, iUseNumber);
    }
    wxString SaveColumnsData() const { return m_columns.SaveColumnsData(); }
    void SetColumnsData(const wxString& s) { m_sColumnsData = s; }
    void ReadColumnsData();
    const vd::CHeaderColumns& Columns() const { return m_columns; }
    vd::CHeaderColumns& Columns() { return m_columns; }

    int FindColumnByID(unsigned char btColID) const;
    void DeleteItemByID(unsigned char btColID);
    // 1, 2 or 3 for the panes' header ids, else 0.
    int GetFrame() const;
    void ShowColumn(unsigned char, bool) {}

    void SetStartingPos(int iPos)
    {
        m_iStartingPos = iPos;
        m_bStartingPosSet = true;
    }
    void SetEndingPos(int iPos)
    {
        m_iEndingPos = iPos;
        m_bEndingPosSet = true;
    }
    void SetScrolledOffset(int iOffset) { m_iScrolledOffset = iOffset; }
    int GetScrolledOffset() const { return m_iScrolledOffset; }
    bool ForbidSetSame() const { return m_bForbidSetSame; }

protected:
    int GetBestFittingWidth(unsigned int) const override { return 0; }

private:
    void OnPaint(wxPaintEvent& event);
    // The part of the header its parent shows, in the header's coordinates, whole rows high.
    wxRect ShownPart() const;
    // What the painted pixels depend on besides the columns' texts (whose changes ask for a refresh).
    struct stPaintedLook {
        std::vector<int> widths;
        int highlighted = -1, scrolledOffset = 0, startingPos = 0, height = 0;
        bool startingPosSet = false;
        bool operator==(const stPaintedLook& o) const
        {
            return widths == o.widths && highlighted == o.highlighted && scrolledOffset == o.scrolledOffset &&
                   startingPos == o.startingPos && height == o.height && startingPosSet == o.startingPosSet;
        }
    };
    stPaintedLook PaintedLook() const;
    // PaintHeader with the column under the pointer given (asking the display where the pointer is takes a
    // round trip).
    // `fromStart` false paints every column as if no starting place cut them.
    void PaintCells(wxDC& dc, const wxRect& shown, int highlighted, bool fromStart = true);
    // The header's ground over `box`, then its cells there.
    void PaintGround(wxDC& dc, const wxRect& box, int highlighted, bool fromStart);
    // A picture as wide as the whole header, so a sideways move is put on the screen without painting columns.
    // A whole paint paints only what shows and leaves the rest of the picture to PaintRest, once the window is
    // idle; a move that brings some of the rest into view before then paints it.
    void PaintWholeWidth(wxDC& dc, const wxRect& shown, const stPaintedLook& look, const stPaintedLook& painted,
                         bool whole);
    void PaintRest();
    // The ground and cells of the whole-width picture within `box`, and the starting place's pixel column `cut`
    // (-1 none) painted from there.
    void PaintPictureBox(wxDC& picture, const wxRect& box, const stPaintedLook& look, int cut);
    // The pixel column of the starting place a look cuts the header at; -1 for none.
    int CutAt(const stPaintedLook& look) const;
    // Wider headers keep a picture of their shown part only (pictures this wide cost little memory).
    static constexpr int kMaxWholeWidthPicture = 16384;
    // A text's extent in the DC's font, kept: the DC lays the text out afresh each time it is asked, and a
    // header measures its captions again at every paint.
    wxSize TextExtent(wxDC& dc, const wxString& text);
    // A caption drawn as the device context draws a label (alignment left or centred), measured once.
    void DrawCaption(wxDC& dc, const wxString& caption, const wxRect& rect, int alignment);
    static constexpr std::size_t kMaxKeptExtents = 4096;
    std::unordered_map<std::wstring, wxSize> m_extents;
    wxFont m_extentsFont;
    void OnInvalidateItem(wxCommandEvent& event);
    void OnMouse(wxMouseEvent& event);
    int ColumnAtX(int x, int y) const;

    unsigned m_uiID;
    vd::CHeaderColumns m_columns;
    unsigned m_uiFrameWidth = 0;
    bool m_bForbidSetSame = true;
    wxString m_sColumnsData;
    std::map<int, int> m_mpPosToId;
    kortaThemes::ThemePropertyListCtrl theme_;
    int m_iHighlightedColumn = -1;
    int m_iStartingPos = 0;
    bool m_bStartingPosSet = false;
    int m_iEndingPos = 0;
    bool m_bEndingPosSet = false;
    int m_iScrolledOffset = 0;
    vd::CPaintBuffer m_paintBuffer;
    stPaintedLook m_paintedLook;
    bool m_bWholePending = true;
    bool m_bLastPaintPart = false;
    // The part of the whole-width picture not painted yet, and whether PaintRest is asked for.
    wxRegion m_unpainted;
    bool m_bRestAsked = false;
};
