// A folder pane of a folder session.
#include "folders/ui/DirTreeFrame.h"

#include "folders/ui/DirAddressBar.h"
#include "model/CompareModes.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/VdxComboBox.h"

DirTreeFrame::DirTreeFrame(wxWindow* /*pSession*/, int /*iCompareMode*/, vdxDirAddressBar* pAddressBar,
                           wxWindow* parent, int id, int iTreeId, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style), m_pAddressBar(pAddressBar), m_iTreeId(iTreeId)
{
    // A folder dropped on the pane loads into it.
    if (pAddressBar)
        SetDropTarget(new vdxDropTarget(pAddressBar->GetFrameNum(), korta_util::FOLDER));
}

void DirTreeFrame::SetFolderName(const wxString& strFolderName, bool bSendUpdateMessage)
{
    if (strFolderName.empty())
        return;
    if (m_pAddressBar)
        m_pAddressBar->SetPath(strFolderName, bSendUpdateMessage);
    m_sFolderName = strFolderName;
}

vdxComboBox* DirTreeFrame::GetCombo() const { return m_pAddressBar ? m_pAddressBar->GetCombo() : nullptr; }
