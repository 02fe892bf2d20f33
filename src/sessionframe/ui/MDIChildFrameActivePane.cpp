// vdMDIChildFrame: which pane is the active one, and the main frame asked to lay its panes out again.
#include <wx/event.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/ProgramEvents.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

int vdMDIChildFrame::GetActiveFrame()
{
    if (!m_pSessionDetails)
        return 0;
    const int mode = GetCompareMode();
    int* view = nullptr;
    if (korta_util::IsTSModes(mode, 0)) {
        if (CTextModes* tm = GetTextModes())
            view = &tm->m_nActiveView;
    } else if (korta_util::IsTableMode(mode)) {
        if (CTableMode* tm = m_pSessionDetails->GetTableMode())
            view = &tm->m_nActiveView;
    }
    if (!view)
        return 0;
    // A two-sided session never has a third pane active; a stale 3 left from a three-way layout is put right.
    if (mode != VD_MODE_TEXT_3WAY && *view > 2)
        *view = 2;
    return *view >= 1 && *view <= 3 ? *view : 0;
}

void vdMDIChildFrame::PostUpdateSize()
{
    wxWindow* top = wxGetTopLevelParent(this);
    if (!top)
        return;
    wxCommandEvent resize(vdxEVT_UPDATE_SIZE, 0);
    resize.SetInt(1);
    resize.SetExtraLong(0);
    top->GetEventHandler()->AddPendingEvent(resize);
}
