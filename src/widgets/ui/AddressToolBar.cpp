// The address bar of a pane: its items by kind and the way its tools reach the pane.
#include "widgets/ui/AddressToolBar.h"

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "foundation/ui/CommandImages.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

using namespace vd::addressbar;

// The tools' pictures, by command id: open folder, close file, parent directory.
constexpr int kOpenImage = 30219;
constexpr int kCloseImage = 30159;
constexpr int kParentImage = 30182;
// Space around the path box.
constexpr int kBoxBorder = 2;

bool IsPaneBar(int iControlId) { return iControlId == kFolderPaneBar || iControlId == kBinaryPaneBar; }

} // namespace

vdxAddressToolBar::vdxAddressToolBar(int iSessionId, int iFrameNum, wxWindow* parent, int iControlId,
                                     vdAddressBarTarget* pTarget)
    // Not the window's id: the main window answers every window's enable state by its id as a command, and
    // these numbers are commands of their own there.
    : kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                 wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_iControlId(iControlId),
      m_iFrameNum(iFrameNum),
      m_pTarget(pTarget)
{
    CreateControls(iSessionId);
}

void vdxAddressToolBar::CreateControls(int iSessionId)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);
    // Other kinds (the go tool's bar among them) hold nothing of their own.
    if (!IsPaneBar(m_iControlId))
        return;
    m_pFileCombo = new vdxComboBox(iSessionId, this, vdxComboBox::kPathComboId, m_iControlId == kFolderPaneBar ? korta_util::FOLDER_COMBO : korta_util::BINARY_COMBO, m_iFrameNum,
                                   wxDefaultSize, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    // Three narrow panes beside the docked panes must not push the last bar out of the window: the path box
    // gives way to what is left.
    m_pFileCombo->SetMinSize(wxSize(0, -1));
    sizer->Add(m_pFileCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBoxBorder);
    m_pTools = new kortaThemes::kortaAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
    if (m_iControlId == kFolderPaneBar)
        AddTool(kParentTool, kParentImage, _("Parent directory"));
    AddTool(kOpenTool, kOpenImage, _("Open"));
    AddTool(kCloseTool, kCloseImage, _("Close"));
    m_pTools->Realize();
    // Close has nothing to close until the pane holds its input.
    m_pTools->EnableTool(kCloseTool, false);
    sizer->Add(m_pTools, 0, wxALIGN_CENTER_VERTICAL);
}

void vdxAddressToolBar::AddTool(int iToolId, int iImageCommand, const wxString& sTip)
{
    m_pTools->AddTool(iToolId, wxString(), vd::GetCommandImage(iImageCommand, 100, imagesNormal),
                      vd::GetCommandImage(iImageCommand, 100, imagesDisabled), wxITEM_NORMAL, sTip, wxString(),
                      nullptr);
    m_pTools->Bind(wxEVT_TOOL, [this](wxCommandEvent& event) {
        if (m_pTarget)
            m_pTarget->OnAddressTool(event.GetId());
        else
            event.Skip();
    }, iToolId);
    // The bar answers for its tools itself: their small ids would otherwise reach the window's other handlers.
    m_pTools->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Enable(m_pTarget && m_pTarget->IsAddressToolEnabled(event.GetId()));
    }, iToolId);
}
