// Which pane a report row belongs to and which pair's changed characters it shows, and those characters of one
// line collected for the HTML report, in the same terms as the text views' row painter uses.
#pragma once

#include "foundation/compare/ViewMode.h"

class CHighlightResult;
class vdCompareSession;

class CVDOutput {
public:
    explicit CVDOutput(vdCompareSession* pParentSession);
    virtual ~CVDOutput() = default;
    CVDOutput(const CVDOutput&) = delete;
    CVDOutput& operator=(const CVDOutput&) = delete;

    // The text controller's pair (1 panes 1-2, 2 panes 2-3) and active pane, which text and Git sessions take.
    void SetTextView(int nViewMode, int nActiveView)
    {
        m_nTextViewMode = nViewMode;
        m_nTextActiveView = nActiveView;
    }

    // The pair the text controller shows (VD_VIEW_PAIR12 or VD_VIEW_PAIR23).
    int TextViewMode() const { return m_nTextViewMode; }

    // Sets the view and pane fields for the list of frame id btFrameID (0 to 10: 0 to 2 the text panes, 3 and 4
    // the maps of pair 1-2 and 2-3, 5 to 10 the line-detail rows); nothing without a session or for a negative id.
    void GetAddVariables(int btFrameID);
    // Whether only the panes of the active pair mark changed characters: the option, except in two-way text
    // sessions where both panes are always the active pair.
    bool GetHighlightActiveFramesOnly() const;
    // Collects the changed characters of real line nRealLine (line index nLineIndex of the list) of line table
    // btFileOffset (0 to 3) into result and adds the number of blocks to nBlockCount; the skip flags tell the
    // caller that a pair's marks are left out. True when the line has blocks.
    bool GetCharHighlightingStart(int nLineIndex, int btFrameID, int nStartPos, int nEndPos, int nUtf8Offset,
                                  int bCentre, unsigned char btFileOffset, unsigned nRealLine,
                                  CHighlightResult& result, int& bSkipPair12, int& bSkipPair23, int& nBlockCount);

    vdCompareSession* m_pParentSession = nullptr;
    int m_bPressed = 0, m_nActiveLine = 0;
    int m_nViewMode = VD_VIEW_PAIR12;
    int m_nActiveView = 1;
    int m_b_Frame1 = 0, m_b_Frame2 = 0, m_b_Frame3 = 0;
    int m_bFirstPair = 0;
    unsigned char m_btFile = 1;
    int m_b_this_1or11 = 0, m_b_this_3or11 = 0, m_b_this_11 = 0, m_b_this_31 = 0, m_b_this_1or11or3 = 0,
        m_b_this_3or11or3 = 0, m_b_this_2or21 = 0, m_b_this_21 = 0, m_b_this_2or21or3 = 0, m_b_this_L = 0,
        m_b_this_R = 0, m_b_this_3 = 0;
    // File numbers (line tables) of the row's parts; kNoFile for none.
    static constexpr unsigned char kNoFile = 7;
    unsigned char curr_file5 = kNoFile, curr_file4 = kNoFile, curr_file3 = kNoFile, curr_file2 = kNoFile,
                  curr_file1 = kNoFile, curr_file = kNoFile;
    int m_bClientWidthSel = 1;
    int m_cxClient = 0;

private:
    int m_nTextViewMode = VD_VIEW_PAIR12, m_nTextActiveView = 1;
};
