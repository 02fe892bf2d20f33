// The horizontal scroll bar under a text or table pane: shows the range, page and position it is given, hides
// while long lines are wrapped, and turns a position in shown columns into the offsets painting and hit tests use.
#pragma once

#include <string>

#include <wx/scrolbar.h>

#include "textview/ListRecords.h"
#include "textview/ScrollOffset.h"
#include "themes/ui/KortaScrollBar.h"

class CListCtrlWnd;

class VDScrollBar : public kortaThemes::kortaScrollBar {
public:
    VDScrollBar(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxSB_HORIZONTAL);

    void ApplyTheme() override { Refresh(); }

    // A request to show becomes a request to hide while long lines are wrapped.
    bool Show(bool show = true) override;
    // Applies a scroll info; 1 when the wrap flag or the need to scroll changed (the pane is laid out again),
    // 0 otherwise or for a null record.
    int SetScrollInfo(tagSCROLLINFO* lpScrollInfo, bool bWrapLongLines);
    int GetScrollInfo(tagSCROLLINFO* lpScrollInfo, unsigned mask);
    // The range into iMax, 0 into iMin; returns the page.
    int GetScrollRangePage(int& iMax, int& iMin);
    // The offsets: the thumb position (bJustControlScrollPos, as painting asks) or the stored columns, the stored
    // pixels; both 0 while wrapping.
    void GetOffset(int& nOffsetInChars, int& nOffsetInPixels, int bJustControlScrollPos, int* pAddedTabSpaces,
                   vd::stUTF8OffsetData* pnUTF8Offset);
    // Moves the thumb (bSetScrollOffset 0), or recomputes the offsets for the position on the pane's reference
    // line, measured in the list's font. A position of 0 or less resets the offsets. Returns 1 when it moved the
    // thumb, else 0.
    int SetScrollPosForLine(int nNewScrollPos, int bSetScrollOffset, const char* line, int length, int tabLength,
                            bool showTabs, CListCtrlWnd* list);
    virtual void OnInvalidateItem(wxCommandEvent& event);

    bool NeedScroll() const { return m_bNeedScroll; }
    bool WrapLongLines() const { return m_bWrapLongLines; }

private:
    void ResetOffsets();

    unsigned m_nOffsetInPixels = 0;
    unsigned m_nOffsetInChars = 0;
    vd::stUTF8OffsetData m_nUTF8Offset;
    unsigned m_nAddedTabSpaces = 0;
    unsigned m_nWrapOffsetInPixels = 0;
    unsigned m_nWrapOffsetInChars = 0;
    bool m_bNeedScroll = false;
    bool m_bWrapLongLines = false;
    tagSCROLLINFO m_scrlInfo{0, 0, 0, 0, 0, 0, 0};
    std::wstring m_prefix;
};
