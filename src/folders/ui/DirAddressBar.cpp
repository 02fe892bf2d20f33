// The folder pane's address bar.
#include "folders/ui/DirAddressBar.h"

#include <tuple>

#include <wx/aui/auibar.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "folders/FolderAddressText.h"
#include "folders/ui/FolderBarHost.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/FileDialogs.h"
#include "model/CompareModes.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The pictures of the tools, by command id: parent folder, open, close.
constexpr int kParentImage = 30182;
constexpr int kOpenImage = 30219;
constexpr int kCloseImage = 30159;
// Folder names are kept in record fields of 4096 characters.
constexpr std::size_t kMaxFolderText = 4095;

} // namespace

vdxDirAddressBar::vdxDirAddressBar(vdFolderBarHost* pHost, int iSessionId, int /*iCompareMode*/, int iFrameNum,
                                   wxWindow* parent, int /*iTreeId*/, const wxString& sCaption, long style)
    : kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                 wxDefaultSize, style | wxTAB_TRAVERSAL),
      m_pHost(pHost),
      m_iFrameNum(iFrameNum)
{
    SetLabel(sCaption);
    m_pCombo = new vdxComboBox(iSessionId, this, vdxComboBox::kPathComboId, korta_util::FOLDER_COMBO, iFrameNum,
                               wxDefaultSize, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    // The panes share the session's width: three narrow ones beside the docked panes must not push the last bar
    // out of the window, so the combo gives way to what is left.
    m_pCombo->SetMinSize(wxSize(0, -1));
    m_pTools = new kortaThemes::kortaAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
    for (const auto& [tool, image, tip] : {std::tuple{kParentTool, kParentImage, _("Parent directory")},
                                           std::tuple{kOpenTool, kOpenImage, _("Open")},
                                           std::tuple{kCloseTool, kCloseImage, _("Close")}})
        m_pTools->AddTool(tool, wxString(), vd::GetCommandImage(image, 100, imagesNormal),
                          vd::GetCommandImage(image, 100, imagesDisabled), wxITEM_NORMAL, tip, wxString(), nullptr);
    m_pTools->Realize();
    m_pTools->EnableTool(kCloseTool, false);
    m_pTools->Bind(wxEVT_TOOL, [this](wxCommandEvent&) { SetUpFolderOnClick(); }, kParentTool);
    m_pTools->Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnOpenFolderClicked(); }, kOpenTool);
    m_pTools->Bind(wxEVT_TOOL, [this](wxCommandEvent&) { CloseFolder(); }, kCloseTool);
    // The bar answers for its tools itself: their small ids would otherwise reach the window's other handlers.
    for (int tool : {kParentTool, kOpenTool, kCloseTool})
        m_pTools->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            event.Enable(m_bBarEnabled && (event.GetId() != kCloseTool || m_bFileLoaded));
        }, tool);
    // A folder dropped on the bar around the combo loads into the pane as well.
    SetDropTarget(new vdxDropTarget(iFrameNum, korta_util::FOLDER));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    sizer->Add(m_pTools, 0, wxALIGN_CENTER_VERTICAL);
    SetSizerAndFit(sizer);
}

void vdxDirAddressBar::SetPath(const wxString& sPath, bool bSendUpdateMessage)
{
    const wxString shown = vd::FolderComboText(sPath);
    if (bSendUpdateMessage)
        m_pCombo->SetValue(shown);
    m_pCombo->SetWindowText(shown, shown, true);
    if (!shown.empty())
        SetButtonsStatus(true);
}

void vdxDirAddressBar::ClearPath()
{
    m_pCombo->SetSelection(wxNOT_FOUND);
    m_pCombo->SetWindowText(wxString(), wxString(), false);
    SetButtonsStatus(false);
}

void vdxDirAddressBar::SetButtonsStatus(bool bEnable)
{
    m_bFileLoaded = bEnable;
    m_pTools->EnableTool(kCloseTool, bEnable);
    m_pTools->Refresh();
}

void vdxDirAddressBar::SetAddressBarState(bool bEnable)
{
    m_bBarEnabled = bEnable;
    m_pCombo->Enable(bEnable);
    for (int tool : {kParentTool, kOpenTool})
        m_pTools->EnableTool(tool, bEnable);
    m_pTools->EnableTool(kCloseTool, bEnable && m_bFileLoaded);
    m_pTools->Enable(bEnable);
    m_pTools->Refresh();
}

void vdxDirAddressBar::SetUpFolderOnClick()
{
    if (!m_pHost)
        return;
    const wxString parent = vd::ParentFolderText(m_pCombo->GetWindowText()).Left(kMaxFolderText);
    if (!parent.empty())
        m_pHost->LoadFolderIntoPane(m_iFrameNum, parent);
}

void vdxDirAddressBar::OnOpenFolderClicked()
{
    if (!m_pHost)
        return;
    wxString start = m_pHost->LastUsedFolder(m_iFrameNum);
    if (start.empty())
        start = m_pCombo->GetWindowText();
    if (start.empty())
        start = wxGetHomeDir();
    wxString chosen;
    if (!korta_util::KORTA_GetOpenFilePathW(this, _("Select a directory"), start, chosen, false, nullptr, false, 0))
        return; // a cancel keeps the pane's folder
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
    ClearPath();
    if (m_pHost)
        m_pHost->CloseFolderPane(m_iFrameNum);
}
