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

bool vdMDIChildFrame::SettleTableChanges(unsigned char sides, bool bOnAppClosing)
{
    CTableMode* tm =
        m_pSessionDetails && korta_util::IsTableMode(GetCompareMode()) ? m_pSessionDetails->GetTableMode() : nullptr;
    if (!tm)
        return true;
    // One round for every side, a server's as a local one (a Yes there writes its copy and sends it): a No is
    // held until each side is answered, so a Cancel further on leaves every edit as it was.
    return tm->TryToSaveTables(false, sides, bOnAppClosing);
}
