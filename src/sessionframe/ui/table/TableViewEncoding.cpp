// vdTableView: a table side's encoding tool, which offers the encodings and reads the side's file again in
// the one chosen, once the user has said what becomes of the merges.
#include "sessionframe/ui/table/TableView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/intl.h>
#include <wx/utils.h>

#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/EncodingMenus.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/AddressToolBar.h"

void vdTableView::ShowTableEncodingsMenu(int side)
{
    if (!TablePane(side) || !Record() || !GetTableGridMode())
        return;
    const int chosen = PickEncodingCommand(&m_frame, m_frame.ScreenToClient(wxGetMousePosition()),
                                           Record()->m_cpData[static_cast<std::size_t>(vd::ZeroBasedOf(side))]);
    if (chosen != wxID_NONE)
        ChangeTableCodePage(side, static_cast<unsigned>(chosen));
}

bool vdTableView::ChangeTableCodePage(int side, unsigned uiEncodingCommand)
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !Record() || m_frame.m_bSessionClosed || m_frame.IsInProgress() || (side != 1 && side != 2))
        return false;
    vd::AppServices fallback;
    vd::AppServices* app = vd::GetAppServices() ? vd::GetAppServices() : &fallback;
    korta_util::CVD_CPData chosen = Record()->m_cpData[static_cast<std::size_t>(vd::ZeroBasedOf(side))];
    if (!app->EncodingOfCommand(uiEncodingCommand, chosen))
        return false;
    // The side is read again from its file: merges not saved would be gone without a word.
    if (tm->m_nLR_Undo > 0 || tm->m_nRL_Undo > 0 || tm->GetUndoFrames() != 0) {
        const int answer = vd::GetPrompt().MessageBox(
            _("One or both files have been changed.  Do you want to save files before this operation?\nIf you "
              "answer 'NO', all merges will be lost!")
                .ToStdWstring(),
            _("Veldane").ToStdWstring(), wxYES_NO | wxCANCEL | wxICON_QUESTION);
        if (answer == wxID_CANCEL)
            return false;
        if (answer == wxID_YES)
            SaveTables();
        tm->m_nLR_Undo = tm->m_nRL_Undo = 0;
        tm->InitUndoRedo();
    }
    // The choice holds for the side from now on: its reads no longer look for an encoding of their own.
    chosen.iAutodetectEnabled_ = 0;
    chosen.uiCommandId_ = uiEncodingCommand;
    Record()->m_cpData[static_cast<std::size_t>(vd::ZeroBasedOf(side))] = chosen;
    tm->m_TableWrapper.ResetConvertToUTF8(static_cast<unsigned char>(vd::ZeroBasedOf(side)));
    if (vdxTableCompareFrm* pane = TablePane(side))
        pane->SetCodePage(chosen);
    m_frame.Compare(0);
    return true;
}
