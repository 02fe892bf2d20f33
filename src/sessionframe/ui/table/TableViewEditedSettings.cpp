// vdTableView: a table session whose settings the session properties stored takes them: files named anew go
// to the address bars, the show filter applies at once; a side with another separator, sheet or header row is
// read again on the next compare, which the go tool then asks for.
#include "sessionframe/ui/table/TableView.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "session/TableSettingsChange.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableMapCtrl.h"

void vdTableView::ApplyEditedSettings(const vd::TableSettingsChange& change)
{
    vdSessionDetails* d = Record();
    CTableMode* tm = GetTableGridMode();
    // The view stays made when its session turns to another mode; it then takes no edit.
    if (!d || !tm || m_frame.m_bSessionClosed || !korta_util::IsTableMode(m_frame.GetCompareMode()))
        return;
    for (int slot = 1; slot <= 2; ++slot)
        if (change.newInput[static_cast<size_t>(vd::ZeroBasedOf(slot))])
            m_frame.ShowEditedInput(slot);
    for (int side = 1; side <= 2; ++side) {
        const auto at = static_cast<size_t>(vd::ZeroBasedOf(side));
        // The sheet named is the one the next compare reads; a name the workbook lacks leaves the one shown.
        if (change.sheet[at])
            for (const std::wstring& name : tm->GetSheetNames(side))
                if (wxString(name).IsSameAs(d->GetSheetName(static_cast<unsigned char>(side)), false))
                    tm->SelectSheet(side, name);
        if (change.reread[at])
            tm->m_TableWrapper.ResetConvertToUTF8(static_cast<unsigned char>(vd::ZeroBasedOf(side)));
    }
    if (change.show) {
        // The record holds the filter already; showing it is the filter's own step.
        const int filter = d->GetTableShowMode(-1);
        if (m_pTable1 && m_pTable2 && !m_frame.IsInProgress() && m_pTable1->Wrapper())
            CTableCtrl::ApplyShowFilter(m_pTable1, m_pTable2, filter, d->m_bTableAutoResize);
        if (CTableMapCtrl* map = TableMap())
            map->Refresh(false);
    }
    if (change.Recompare())
        m_frame.SetGoBtnState(VD_GO_REFRESH, false);
}
