// The address bar of a pane or a Git session bar: its items by kind and the way its tools reach the pane.
#include "widgets/ui/AddressToolBar.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "foundation/encoding/EncodingTool.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "themes/XmlHelpers.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

using namespace vd::addressbar;

// The tools' pictures, by command id.
constexpr int kOpenImage = 30219;
constexpr int kCloseImage = 30159;
constexpr int kRemoteOpenImage = 30194; // the menu's remote open command
constexpr int kParentImage = 30182;
constexpr int kBrowserImage = 30144;
constexpr int kGitEnableImage = 30875;
constexpr int kGitNoChangesImage = 30868;
// Space around the path box: a text pane's box stands closer, its code page a little apart.
constexpr int kBoxBorder = 2;
constexpr int kTextBoxBorder = 1;
constexpr int kCodePageBorder = 4;
constexpr int kLabelBorder = 4;
// The review bars' far label starts this wide, so that the caption put in later has its room.
constexpr int kIndexVsWorkingRoom = 84;

// The side of a tool's picture area: a seventh more than the theme's combo box is high, at least 16, scaled.
int ToolSide()
{
    const int h = kortaThemes::GetComboBoxHeight();
    return static_cast<int>(vd::VDScale(static_cast<unsigned>(std::max(h + h / 7, 16))));
}

// The themed look with every tool's picture area square at the bars' tool side.
class AddressStripArt : public kortaThemes::kortaToolBarArt {
public:
    explicit AddressStripArt(int side) : m_side(side) {}
    wxAuiToolBarArt* Clone() override { return new AddressStripArt(m_side); }
    wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override
    {
        const wxSize size = kortaToolBarArt::GetToolSize(dc, wnd, item);
        return wxSize(std::max(size.x, m_side), std::max(size.y, m_side));
    }

private:
    int m_side;
};

// The bar's strips: themed, and the bar may set their hover item (the keyboard's, not only the pointer's).
class AddressStrip : public kortaThemes::kortaAuiToolBar {
public:
    explicit AddressStrip(wxWindow* parent)
        : kortaAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND)
    {
        SetArtProvider(new AddressStripArt(ToolSide()));
    }
    using wxAuiToolBar::SetHoverItem;
};

bool IsReviewBar(int id) { return id == kTextReviewBar || id == kBinaryReviewBar || id == kTableReviewBar; }

bool IsPaneBar(int id)
{
    return id == kTextPaneBar || id == kTablePaneBar || id == kFolderPaneBar || id == kBinaryPaneBar;
}

korta_util::TARGET_TYPE BoxKind(int id)
{
    switch (id) {
    case kTextPaneBar: return korta_util::TEXT_COMBO;
    case kTablePaneBar: return korta_util::TABLE_COMBO;
    case kFolderPaneBar: return korta_util::FOLDER_COMBO;
    default: return korta_util::BINARY_COMBO;
    }
}

} // namespace

bool vd::addressbar::RemoteOpenLocked() { return vdConfig::Instance()->LockFTP(); }

vdxAddressToolBar::vdxAddressToolBar(int iSessionId, int iFrameNum, wxWindow* parent, int iControlId,
                                     vdAddressBarTarget* pTarget, unsigned uiGitCreationFlags)
    // Not the window's id: the main window answers every window's enable state by its id as a command, and
    // these numbers are commands of their own there.
    : kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                 wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_iSessionId(iSessionId),
      m_iControlId(iControlId),
      m_iFrameNum(iFrameNum),
      m_pTarget(pTarget)
{
    CreateControls(iSessionId, uiGitCreationFlags);
}

void vdxAddressToolBar::CreateControls(int iSessionId, unsigned uiGitCreationFlags)
{
    SetSizer(new wxBoxSizer(wxHORIZONTAL));
    // Other kinds (the go tool's bar among them) hold nothing of their own.
    if (IsPaneBar(m_iControlId))
        CreatePaneItems(iSessionId, uiGitCreationFlags);
    else if (m_iControlId == kGitRepositoryBar || IsReviewBar(m_iControlId))
        CreateGitItems(iSessionId);
}

void vdxAddressToolBar::CreatePaneItems(int iSessionId, unsigned uiGitCreationFlags)
{
    wxSizer* sizer = GetSizer();
    const bool text = m_iControlId == kTextPaneBar;
    if (text && (uiGitCreationFlags & kVersionCombosFlag)) {
        CreateVersionItems(iSessionId);
        return;
    }
    m_pFileCombo = new vdxComboBox(iSessionId, this, vdxComboBox::kPathComboId, BoxKind(m_iControlId), m_iFrameNum,
                                   wxDefaultSize, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    // Three narrow panes beside the docked panes must not push the last bar out of the window: the path box
    // gives way to what is left.
    m_pFileCombo->SetMinSize(wxSize(0, -1));
    sizer->Add(m_pFileCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, text ? kTextBoxBorder : kBoxBorder);
    m_pTools = NewStrip();
    if (m_iControlId == kFolderPaneBar)
        AddTool(m_pTools, kParentTool, kParentImage, _("Parent directory"));
    AddTool(m_pTools, kOpenTool, kOpenImage, _("Open"));
    AddTool(m_pTools, kCloseTool, kCloseImage, _("Close"));
    // Git's diff files and a conflict's sides come from Git, never from a server.
    if (!text || !(uiGitCreationFlags & kNoBrowserFlags))
        AddTool(m_pTools, kRemoteOpenTool, kRemoteOpenImage, _("Open from FTP"));
    if (m_iControlId == kTablePaneBar) {
        AddTool(m_pTools, kEncodingTool, vd::kEncodingToolAnsi, _("ANSI"));
        AddTool(m_pTools, kBrowserTool, kBrowserImage, _("Toggle browser view"));
    }
    RealizeToolBar(*m_pTools);
    // Close has nothing to close until the pane holds its input.
    m_pTools->EnableTool(kCloseTool, false);
    if (RemoteOpenLocked())
        m_pTools->EnableTool(kRemoteOpenTool, false);
    sizer->Add(m_pTools, 0, wxALIGN_CENTER_VERTICAL);
    if (text) {
        m_pCPCombo = new vdxComboBox(iSessionId, this, vdxComboBox::kCodePageComboId, korta_util::TEXT_COMBO,
                                     m_iFrameNum, wxDefaultSize, wxCB_READONLY);
        // Empty until the pane has a file.
        m_pCPCombo->Disable();
        sizer->Add(m_pCPCombo, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kCodePageBorder);
        if (!(uiGitCreationFlags & kNoBrowserFlags)) {
            m_pViewTools = NewStrip();
            AddTool(m_pViewTools, kBrowserTool, kBrowserImage, _("Toggle browser view"));
            RealizeToolBar(*m_pViewTools);
            sizer->Add(m_pViewTools, 0, wxALIGN_CENTER_VERTICAL);
        }
    }
}

vdxComboBox* vdxAddressToolBar::MakeSheetCombo()
{
    if (m_pXlsSheetsCombo || m_iControlId != kTablePaneBar)
        return m_pXlsSheetsCombo;
    m_pXlsSheetsCombo = new vdxComboBox(m_iSessionId, this, kSheetCombo, korta_util::TABLE_COMBO, m_iFrameNum,
                                        wxDefaultSize, wxCB_READONLY);
    // Shown only for a side with sheets; the last item of the bar, as the last child made.
    m_pXlsSheetsCombo->Hide();
    GetSizer()->Add(m_pXlsSheetsCombo, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBoxBorder);
    return m_pXlsSheetsCombo;
}

void vdxAddressToolBar::CreateGitItems(int iSessionId)
{
    wxSizer* sizer = GetSizer();
    if (m_iControlId == kGitRepositoryBar) {
        AddStatusTool(kGitEnableImage, imagesDisabled);
        AddLabel(kReviewFileLabel, _("Repository"));
        m_pGitComboRepository = new vdxComboBox(iSessionId, this, kGitRepositoryCombo, korta_util::GIT_COMBO, 0,
                                                wxDefaultSize, wxCB_READONLY);
        sizer->Add(m_pGitComboRepository, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
        AddLabel(wxID_ANY, _("File"));
        m_pGitComboFile = new vdxComboBox(iSessionId, this, kGitFileCombo, korta_util::GIT_COMBO, 0, wxDefaultSize,
                                          wxCB_READONLY);
        sizer->Add(m_pGitComboFile, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
        m_pTools = NewStrip();
        AddTool(m_pTools, kGitOpenTool, kOpenImage, _("Open"));
        AddTool(m_pTools, kGitCloseTool, kCloseImage, _("Close"));
        RealizeToolBar(*m_pTools);
        m_pTools->EnableTool(kGitCloseTool, false);
        sizer->Add(m_pTools, 0, wxALIGN_CENTER_VERTICAL);
        return;
    }
    AddStatusTool(kGitNoChangesImage, imagesNormal);
    // Labels are set as text: a file named with "&" keeps it.
    m_pReviewFile = AddLabel(kReviewFileLabel, wxString());
    sizer->AddStretchSpacer(1);
    m_pIndexVsWorking = AddLabel(kIndexVsWorkingLabel, wxString(kIndexVsWorkingRoom, ' '));
}

void vdxAddressToolBar::CreateVersionItems(int iSessionId)
{
    AddLabel(kBranchLabel, _("Branch:"));
    for (vdxComboBox** combo : {&m_pGitComboBranch, &m_pGitComboCommit}) {
        const int id = combo == &m_pGitComboBranch ? kGitBranchCombo : kGitCommitCombo;
        *combo = new vdxComboBox(iSessionId, this, id, korta_util::TEXT_COMBO, m_iFrameNum, wxDefaultSize,
                                 wxCB_DROPDOWN);
        // Two panes side by side beside the docked panes: the combos share what is left.
        (*combo)->SetMinSize(wxSize(0, -1));
        GetSizer()->Add(*combo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    }
}

void vdxAddressToolBar::UseVersionCombos(int iSessionId)
{
    if (m_iControlId != kTextPaneBar || m_pGitComboBranch)
        return;
    wxSizer* sizer = GetSizer();
    // What the bar held stays (the pane may still ask for it), out of sight and out of the layout.
    for (wxWindow* w : {static_cast<wxWindow*>(m_pFileCombo), static_cast<wxWindow*>(m_pTools),
                        static_cast<wxWindow*>(m_pCPCombo), static_cast<wxWindow*>(m_pViewTools)})
        if (w) {
            sizer->Detach(w);
            w->Hide();
        }
    CreateVersionItems(iSessionId);
    Layout();
}

wxAuiToolBar* vdxAddressToolBar::NewStrip()
{
    return new AddressStrip(this);
}

void vdxAddressToolBar::AddTool(wxAuiToolBar* strip, int iToolId, int iImageCommand, const wxString& sTip)
{
    const unsigned scale = korta_util::GetScale();
    strip->AddTool(iToolId, wxString(), vd::GetCommandImage(iImageCommand, scale, imagesNormal),
                   vd::GetCommandImage(iImageCommand, scale, imagesDisabled), wxITEM_NORMAL, sTip, wxString(),
                   nullptr);
    strip->Bind(wxEVT_TOOL, [this](wxCommandEvent& event) {
        if (event.GetId() == kRemoteOpenTool && RemoteOpenLocked())
            return;
        if (m_pTarget)
            m_pTarget->OnAddressTool(event.GetId());
        else
            event.Skip();
    }, iToolId);
    // The bar answers for its tools itself: their small ids would otherwise reach the window's other handlers.
    strip->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Enable(m_pTarget && m_pTarget->IsAddressToolEnabled(event.GetId()) &&
                     !(event.GetId() == kRemoteOpenTool && RemoteOpenLocked()));
    }, iToolId);
}

void vdxAddressToolBar::AddStatusTool(int iImageCommand, ImageListIconState state)
{
    m_pStatus = NewStrip();
    const unsigned scale = korta_util::GetScale();
    const wxBitmap shown = vd::GetCommandImage(iImageCommand, scale, state);
    m_pStatus->AddTool(kGitStatusTool, wxString(), shown, shown, wxITEM_NORMAL, wxString(), wxString(), nullptr);
    RealizeToolBar(*m_pStatus);
    // It only tells the session's state: never a button.
    m_pStatus->EnableTool(kGitStatusTool, false);
    m_pStatus->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, kGitStatusTool);
    GetSizer()->Add(m_pStatus, 0, wxALIGN_CENTER_VERTICAL);
}

kortaThemes::kortaStaticText* vdxAddressToolBar::AddLabel(int iLabelId, const wxString& sText)
{
    auto* label = new kortaThemes::kortaStaticText(this, iLabelId, wxString());
    label->SetLabelText(sText);
    GetSizer()->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kLabelBorder);
    return label;
}

wxAuiToolBar* vdxAddressToolBar::FindToolStrip(int iToolId) const
{
    for (wxAuiToolBar* strip : {m_pTools, m_pViewTools, m_pStatus})
        if (strip && strip->FindTool(iToolId))
            return strip;
    return nullptr;
}

void vdxAddressToolBar::SetReviewFile(const wxString& sName)
{
    if (!m_pReviewFile)
        return;
    m_pReviewFile->SetLabelText(sName);
    Layout();
}

void vdxAddressToolBar::SetIndexVsWorkingPath(const wxString& sPath)
{
    if (!m_pIndexVsWorking)
        return;
    m_pIndexVsWorking->SetLabelText(sPath);
    Layout();
}

wxString vdxAddressToolBar::GetReviewFile() const { return m_pReviewFile ? m_pReviewFile->GetLabelText() : wxString(); }

wxString vdxAddressToolBar::GetIndexVsWorkingPath() const
{
    return m_pIndexVsWorking ? m_pIndexVsWorking->GetLabelText() : wxString();
}

void vdxAddressToolBar::SetStatusImage(int iImageCommand)
{
    wxAuiToolBarItem* tool = m_pStatus ? m_pStatus->FindTool(kGitStatusTool) : nullptr;
    if (!tool)
        return;
    const wxBitmap shown = vd::GetCommandImage(iImageCommand, korta_util::GetScale(), imagesNormal);
    tool->SetBitmap(shown);
    tool->SetDisabledBitmap(shown);
    m_pStatus->Refresh(false);
}

void vdxAddressToolBar::SetHoverItemFocus(int iToolId)
{
    for (wxAuiToolBar* strip : {m_pTools, m_pViewTools, m_pStatus}) {
        if (!strip)
            continue;
        // Every strip is made by NewStrip.
        static_cast<AddressStrip*>(strip)->SetHoverItem(strip->FindTool(iToolId));
    }
}

void vdxAddressToolBar::ShowCPCombo(bool bShow)
{
    if (!m_pCPCombo || m_pCPCombo->IsShown() == bShow)
        return;
    m_pCPCombo->Show(bShow);
    Layout();
}
