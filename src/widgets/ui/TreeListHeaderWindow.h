// kortaTreeListHeaderWindow: the column titles above the tree list's rows; owns the column descriptions,
// resizes columns by their borders and reports clicks and drags as list-column events.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include <wx/cursor.h>
#include <wx/font.h>
#include <wx/window.h>

#include "widgets/TreeListGeometry.h"
#include "widgets/ui/TreeListItem.h"

// Declares the strip of column titles as a wxWindow that holds the column descriptions by value,
// with their summed width beside them. The tree list's input code asks it through IsValid and
// GetColumn whether a clicked column exists and may be edited. Mouse state and scroll offset
// persist between events, so handlers and painting share them.
class kortaTreeListMainWindow;

class kortaTreeListHeaderWindow : public wxWindow {
public:
    // Leaves m_owner null and makes no native window; wxWidgets' dynamic class creation needs a
    // constructor without arguments.
    kortaTreeListHeaderWindow() = default;
    kortaTreeListHeaderWindow(wxWindow* win, wxWindowID id, kortaTreeListMainWindow* owner,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = 0, const wxString& name = "wxtreelistctrlcolumntitles");
    ~kortaTreeListHeaderWindow() override;

    int GetColumnCount() const { return int(m_columns.size()); }
    bool IsValid(int column) const { return column >= 0 && column < GetColumnCount(); }
    kortaTreeListColumnInfo& GetColumn(int column);
    const kortaTreeListColumnInfo& GetColumn(int column) const;
    void AddColumn(const kortaTreeListColumnInfo& info);
    void InsertColumn(int before, const kortaTreeListColumnInfo& info);
    void RemoveColumn(int column);
    void SetColumn(int column, const kortaTreeListColumnInfo& info);
    void SetColumnWidth(int column, int width);
    // An invalid column gives -1, not 0, so check the index before adding widths up.
    int GetColumnWidth(int column) const { return IsValid(column) ? m_columns[column].GetWidth() : -1; }
    int GetWidth() const { return m_total_col_width; }
    std::vector<vd::treelist::ColumnSpan> Spans() const;
    int XToCol(int x) const;
    void RefreshColLabel(int column);
    // One wxSize carries two unlike numbers: x counts scroll units, y the pixels in one unit.
    // Offset 5 with unit 10 stands for 50 pixels.
    void SetScrollOffset(int units) { m_szScrollOffsetData.x = units; }
    void SetScrollUnit(int pixels) { m_szScrollOffsetData.y = pixels; }
    wxSize GetScrollOffsetData() const { return m_szScrollOffsetData; }
    void SetColumnAlignmentAsHeader(bool same) { m_bSameAlignmentAsHeader = same; }
    bool GetColumnAlignmentAsHeader() const { return m_bSameAlignmentAsHeader; }
    bool IsDragging() const { return m_isDragging; }

private:
    void OnPaint(wxPaintEvent& event);
    // Empty on purpose: handling the event without Skip stops the default erase, so painting must
    // cover the whole strip.
    void OnEraseBackground(wxEraseEvent&) {}
    void OnMouse(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void SendListEvent(wxEventType type, wxPoint pos);
    void DrawCurrent();
    void AdjustDC(wxDC& dc);
    void ColumnsChanged(bool resetScrollbars);

    kortaTreeListMainWindow* m_owner = nullptr;
    // Borrowed pointer, not to be deleted here; the cursor this window owns is m_resizeCursor.
    const wxCursor* m_currentCursor = nullptr;
    std::unique_ptr<wxCursor> m_resizeCursor;
    bool m_isDragging = false;
    int m_column = 0;
    int m_currentX = 0;
    int m_minX = 0;
    wxSize m_szScrollOffsetData{0, 0};
    bool m_bSameAlignmentAsHeader = false;
    wxArrayTreeListColumnInfo m_columns;
    int m_total_col_width = 0;
    int m_hotTrackCol = -1;
    bool m_dirty = false;
    // The font's measures and each title as ellipsized for its width, kept between paints while the font
    // stays: measuring every title at every paint cost the header more than drawing it.
    struct TitleMeasures {
        wxFont font;
        int lineHeight = 0;
        int xWidth = 0;
        // Keyed by title and width together: the same title in columns of 80 and 120 pixels has
        // two entries.
        std::map<std::pair<wxString, int>, wxString> fitted;
    };
    TitleMeasures m_titles;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaTreeListHeaderWindow);
    wxDECLARE_EVENT_TABLE();
};
