// CTextEditing: the controller's side of editing a line in place: which file a pane's edits go to, whether
// it may be edited, the line the editor opens with, and the write of the edited line into its table.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"

namespace {

// The pane that shows a line-table file; the view mode of its pair.
int PaneOfFile(unsigned char file) { return file == 0 ? 1 : file == 3 ? 3 : 2; }
int ViewModeOfFile(unsigned char file) { return file < 2 ? 1 : 2; }
bool IsFirstOfPair(unsigned char file) { return file == 0 || file == 2; }

} // namespace

unsigned char CTextEditing::EditFileOfPane(int pane) const
{
    switch (pane) {
    case 1: return 0;
    case 2: return m_tm.m_nViewMode == VD_VIEW_PAIR23 && m_tm.Is3Way() ? 2 : 1;
    case 3: return m_tm.Is3Way() ? 3 : 255;
    default: return 255;
    }
}

bool CTextEditing::IsEditAllowed(unsigned char btFile)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || btFile > 3 || !m_tm.m_pMTW || !m_tm.m_pMTW->GetInited() || !korta_util::IsTSModes(d->GetCompareMode(), 0))
        return false;
    const int pane = PaneOfFile(btFile);
    // The pane kept read-only for merges takes no edits either.
    return m_tm.FileSet(pane) && d->m_btReadOnlyMerge != pane;
}

bool CTextEditing::GetEditLineData(unsigned char btFile, int row, int& nRealLine, std::string& sStoredLine)
{
    if (!m_tm.Details() || !m_tm.m_pMTW || !m_tm.m_pMTW->GetInited() || btFile > 3 || row < 0)
        return false;
    nRealLine = m_tm.m_pMTW->GetRealLineNum(btFile, row + 1, false, true);
    if (nRealLine <= 0)
        return false;
    unsigned length = 0;
    const char* text = m_tm.m_pMTW->GetLine(btFile, nRealLine, 1, &length);
    sStoredLine.assign(text ? text : "", text ? length : 0u);
    return true;
}

bool CTextEditing::WriteEditedLine(unsigned char btFile, int row, const std::string& sStoredLine)
{
    return WriteEdit(btFile, row, row, sStoredLine, nullptr);
}

bool CTextEditing::WriteEditedLines(unsigned char btFile, int firstRow, int lastRow,
                                    const std::vector<std::string>& lines)
{
    return firstRow <= lastRow && WriteEdit(btFile, firstRow, lastRow, std::string(), &lines);
}

bool CTextEditing::WriteEdit(unsigned char btFile, int firstRow, int lastRow, const std::string& sStoredLine,
                             const std::vector<std::string>* pLines)
{
    if (!IsEditAllowed(btFile) || firstRow < 0 || m_tm.m_pParentSession->IsInProgress())
        return false;
    vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    state.m_bEditing = false;
    m_tm.m_nViewMode = ViewModeOfFile(btFile);
    m_tm.m_nActiveView = PaneOfFile(btFile);
    m_tm.SetActiveLine(firstRow, m_tm.m_nViewMode);
    state.m_stWordSelection.nControlLine = firstRow;
    if (!m_tm.m_pMTW->IsLargeFile()) {
        const int firstReal = m_tm.m_pMTW->GetRealLineNum(btFile, firstRow + 1, false, true);
        const int lastReal = m_tm.m_pMTW->GetRealLineNum(btFile, lastRow + 1, false, true);
        if (firstReal <= 0 || lastReal < firstReal)
            return false;
        stEditCaret caret = m_tm.m_pParentSession->EditCaret();
        if (caret.file != btFile || caret.realLine <= 0)
            caret = {btFile, firstReal, 0};
        return ReplaceLines(btFile, firstReal, lastReal, pLines ? *pLines : std::vector<std::string>{sStoredLine},
                            caret);
    }
    // Large-file tables take an edit as a merge from edit into its own pane, compared again afterwards.
    const std::size_t before = m_tm.m_pUndoRedo ? m_tm.m_pUndoRedo->Records().size() : 0;
    // The pane's first file takes it from the right.
    m_tm.MergeBlock(!IsFirstOfPair(btFile), VD_MERGE_REPLACE, 1, sStoredLine, 0, 0, lastRow - firstRow + 1, pLines);
    return m_tm.m_pUndoRedo && m_tm.m_pUndoRedo->Records().size() > before;
}
