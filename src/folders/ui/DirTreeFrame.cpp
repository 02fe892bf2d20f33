// A folder pane of a folder session.
#include "folders/ui/DirTreeFrame.h"

#include <wx/sizer.h>

#include "folders/ui/DirAddressBar.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "model/CompareModes.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/VdxComboBox.h"

namespace {
// The width a pane's columns are laid out for before the pane has its size.
constexpr int kInitialTreeWidth = 300;
} // namespace

DirTreeFrame::DirTreeFrame(vdFolderViewHost* pHost, int iCompareMode, vdxDirAddressBar* pAddressBar,
                           wxWindow* parent, int id, int iTreeId, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style), m_pAddressBar(pAddressBar), m_iTreeId(iTreeId)
{
    // A folder dropped on the pane loads into it.
    if (pAddressBar)
        SetDropTarget(new vdxDropTarget(pAddressBar->GetFrameNum(), korta_util::FOLDER));
    if (!pHost)
        return;
    m_pTreeListCtrl = new CVDTreeCtrlEx(kInitialTreeWidth, this, pHost, iCompareMode, wxID_ANY, iTreeId);
    if (pAddressBar)
        m_pTreeListCtrl->SetDropTarget(new vdxDropTarget(pAddressBar->GetFrameNum(), korta_util::FOLDER));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pTreeListCtrl, 1, wxEXPAND);
    SetSizer(sizer);
}

void DirTreeFrame::SetFolderName(const wxString& strFolderName, bool bSendUpdateMessage)
{
    if (strFolderName.empty())
        return;
    if (m_pAddressBar)
        m_pAddressBar->SetPath(strFolderName, bSendUpdateMessage);
    m_sFolderName = strFolderName;
}

void DirTreeFrame::ClearFolderName()
{
    m_sFolderName.clear();
    if (m_pAddressBar)
        m_pAddressBar->ClearPath();
}

vdxComboBox* DirTreeFrame::GetCombo() const { return m_pAddressBar ? m_pAddressBar->GetCombo() : nullptr; }
