// vdMDIChildFrame: the servers' files of a session that is about to go, saved one pane after the other, and
// the questions about a table session's changes before its sides are read again or go.
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

bool vdMDIChildFrame::SaveMergedFTPFilesChain(int iStage, bool* pbCancelled)
{
    bool cancelled = false;
    // Uploads end before the step returns, so a pane is asked only once the one before is on its server.
    for (int pane = iStage; pane >= 1 && pane <= 3 && !cancelled && m_pSessionDetails; ++pane) {
        const auto frame = static_cast<unsigned char>(pane);
        if (CTextModes* tm = GetTextModes())
            tm->Saving().TryToSaveMergedFTPFiles(frame, cancelled);
    }
    if (pbCancelled)
        *pbCancelled = cancelled;
    return !cancelled;
}

bool vdMDIChildFrame::SettleTableChanges(unsigned char sides)
{
    CTableMode* tm =
        m_pSessionDetails && korta_util::IsTableMode(GetCompareMode()) ? m_pSessionDetails->GetTableMode() : nullptr;
    if (!tm)
        return true;
    // The servers' files first, each one sent before the next is asked, then the questions about the local ones.
    bool cancelled = false;
    for (unsigned char side = 1; side <= 2 && !cancelled; ++side)
        if (sides & side)
            tm->TryToSaveMergedFTPFiles(side, cancelled);
    return !cancelled && tm->TryToSaveTables(false, sides);
}
