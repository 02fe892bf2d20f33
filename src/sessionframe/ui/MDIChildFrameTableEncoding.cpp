// vdMDIChildFrame: a table side's encoding tool, which offers the encodings and reads the side's file again in
// the one chosen, once the user has said what becomes of the merges.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/intl.h>
#include <wx/utils.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/EncodingMenus.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/AddressToolBar.h"

void vdMDIChildFrame::ShowTableEncodingsMenu(int side)
{
    if (!TablePane(side) || !m_pSessionDetails || !GetTableGridMode())
        return;
    const int chosen = PickEncodingCommand(this, ScreenToClient(wxGetMousePosition()),
                                           m_pSessionDetails->m_cpData[static_cast<std::size_t>(side - 1)]);
    if (chosen != wxID_NONE)
        ChangeTableCodePage(side, static_cast<unsigned>(chosen));
}

bool vdMDIChildFrame::ChangeTableCodePage(int side, unsigned uiEncodingCommand)
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !m_pSessionDetails || m_bSessionClosed || IsInProgress() || (side != 1 && side != 2))
        return false;
    vd::AppServices fallback;
    vd::AppServices* app = vd::GetAppServices() ? vd::GetAppServices() : &fallback;
    korta_util::CVD_CPData chosen = m_pSessionDetails->m_cpData[static_cast<std::size_t>(side - 1)];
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
    m_pSessionDetails->m_cpData[static_cast<std::size_t>(side - 1)] = chosen;
    tm->m_TableWrapper.ResetConvertToUTF8(static_cast<unsigned char>(side - 1));
    if (vdxTableCompareFrm* pane = TablePane(side))
        pane->SetCodePage(chosen);
    Compare(0);
    return true;
}
