// MainFrameEditCommands: the two column-range commands of a text session. Each asks for the ranges of its kind, or,
// when that kind is the one in force, switches column ranges off; either way the session then needs a compare.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareIgnoreRanges.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/ColumnRangesDlg.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"

void MainFrameEditCommands::OnColumnRanges(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = session && !session->m_bSessionClosed ? session->GetSessionDetails() : nullptr;
    if (!d)
        return;
    const bool compare = event.GetId() == ID_OPTIONS_COMPARE_COLUMN_RANGES;
    CCTextCompIgnoreDlg dlg(session, &m_frame);
    dlg.bCompare = compare ? 1 : 0;
    if (d->m_CompareIgnoreData.nSwitchTextCompareIgnore == (compare ? kCompareOnlyListedColumns : kIgnoreListedColumns))
        dlg.Clear();
    else if (dlg.ShowModal() != wxID_OK)
        return;
    CTextModes* tm = session->GetTextModes();
    if (tm && tm->AllIsHere(0)) {
        session->SendSetGoStateMessage(VD_GO_REFRESH, false, false);
        if (CMainTextWrapper* mtw = tm->GetMTW())
            mtw->SetIgnorePreviousHL(1, 1);
    }
}
