// The folder pane's address bar.
#include "folders/ui/DirAddressBar.h"

#include <wx/aui/auibar.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "folders/FolderAddressText.h"
#include "folders/ui/FolderBarHost.h"
#include "foundation/ui/FileDialogs.h"
#include "model/CompareModes.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// Folder names are kept in record fields of 4096 characters.
constexpr std::size_t kMaxFolderText = 4095;

} // namespace

// The address toolbar creates the combo and the tools and reports tool clicks back to this bar,
// which passes folder work to m_pHost. The bar itself keeps only two flags, loaded and enabled,
// from which the state of Close follows.
vdxDirAddressBar::vdxDirAddressBar(vdFolderBarHost* pHost, int iSessionId, int /*iCompareMode*/, int iFrameNum,
                                   wxWindow* parent, int /*iTreeId*/, const wxString& sCaption, long style)
    : kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                 wxDefaultSize, style | wxTAB_TRAVERSAL),
      m_pHost(pHost),
      m_iFrameNum(iFrameNum)
{
    SetLabel(sCaption);
    m_pAddressBarCtrl = new vdxAddressToolBar(iSessionId, iFrameNum, this, vd::addressbar::kFolderPaneBar, this);
    // Both pointers are borrowed from the toolbar, so it has to be created first.
    m_pCombo = m_pAddressBarCtrl->GetFileNameCombo();
    m_pTools = m_pAddressBarCtrl->GetTools();
    // A folder dropped on the bar around the combo loads into the pane as well.
    SetDropTarget(new vdxDropTarget(iFrameNum, korta_util::FOLDER));
    // A window owns and deletes its drop target, so the toolbar needs an object of its own.
    m_pAddressBarCtrl->SetDropTarget(new vdxDropTarget(iFrameNum, korta_util::FOLDER));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pAddressBarCtrl, 1, wxEXPAND);
    SetSizerAndFit(sizer);
}

void vdxDirAddressBar::OnAddressTool(int iToolId)
{
    switch (iToolId) {
    case kParentTool: SetUpFolderOnClick(); break;
    case kOpenTool: OnOpenFolderClicked(); break;
    case kCloseTool: CloseFolder(); break;
    case kRemoteOpenTool:
        // The other tools' methods do their own host check; this call has none behind it.
        if (m_pHost)
            m_pHost->OpenRemoteFolder(m_iFrameNum);
        break;
    default: break;
    }
}

bool vdxDirAddressBar::IsAddressToolEnabled(int iToolId) const
{
    // Close needs a loaded folder as well as an enabled bar.
    return m_bBarEnabled && (iToolId != kCloseTool || m_bFileLoaded);
}

void vdxDirAddressBar::SetPath(const wxString& sPath, bool bSendUpdateMessage)
{
    const wxString shown = vd::FolderComboText(sPath);
    if (bSendUpdateMessage)
        m_pCombo->SetValue(shown);
    m_pCombo->SetWindowText(shown, shown, true);
    // The converted text decides, not sPath; an empty one leaves the loaded flag as it was.
    if (!shown.empty())
        SetButtonsStatus(true);
}

void vdxDirAddressBar::ClearPath()
{
    // Deselects first, so that no list entry stays chosen behind the emptied text.
    m_pCombo->SetSelection(wxNOT_FOUND);
    m_pCombo->SetWindowText(wxString(), wxString(), false);
    SetButtonsStatus(false);
}

void vdxDirAddressBar::SetButtonsStatus(bool bEnable)
{
    m_bFileLoaded = bEnable;
    m_pTools->EnableTool(kCloseTool, bEnable);
    // EnableTool on a wxAuiToolBar changes only the tool's state; the repaint must be asked for.
    m_pTools->Refresh();
}

void vdxDirAddressBar::SetAddressBarState(bool bEnable)
{
    m_bBarEnabled = bEnable;
    m_pCombo->Enable(bEnable);
    for (int tool : {kParentTool, kOpenTool})
        m_pTools->EnableTool(tool, bEnable);
    // m_bFileLoaded outlives a disabled spell: enabling the bar again brings Close back only if a
    // folder is loaded.
    m_pTools->EnableTool(kCloseTool, bEnable && m_bFileLoaded);
    m_pTools->EnableTool(kRemoteOpenTool, bEnable && !vd::addressbar::RemoteOpenLocked());
    m_pTools->Enable(bEnable);
    m_pTools->Refresh();
}

void vdxDirAddressBar::SetUpFolderOnClick()
{
    if (!m_pHost)
        return;
    // The cut to 4095 characters leaves room for a terminator in the 4096-character record fields.
    const wxString parent = vd::ParentFolderText(m_pCombo->GetWindowText()).Left(kMaxFolderText);
    if (!parent.empty())
        m_pHost->LoadFolderIntoPane(m_iFrameNum, parent);
}

void vdxDirAddressBar::OnOpenFolderClicked()
{
    if (!m_pHost)
        return;
    // The dialog's start folder is the last used one, then the combo's text, then the home
    // directory.
    wxString start = m_pHost->LastUsedFolder(m_iFrameNum);
    if (start.empty())
        start = m_pCombo->GetWindowText();
    if (start.empty())
        start = wxGetHomeDir();
    wxString chosen;
    if (!korta_util::KORTA_GetOpenFilePathW(this, _("Select a directory"), start, chosen, false, nullptr, false, 0))
        return; // a cancel keeps the pane's folder
    // An accepted dialog that returned no path falls back to the combo's text, which must still
    // pass the directory check below.
    if (chosen.empty())
        chosen = m_pCombo->GetWindowText();
    if (chosen.empty() || !wxDirExists(chosen))
        return;
    if (!chosen.EndsWith("/"))
        chosen += "/";
    m_pHost->LoadFolderIntoPane(m_iFrameNum, chosen.Left(kMaxFolderText));
}

void vdxDirAddressBar::CloseFolder()
{
    // The bar is cleared before the host is told, and also when there is no host.
    ClearPath();
    if (m_pHost)
        m_pHost->CloseFolderPane(m_iFrameNum);
}
