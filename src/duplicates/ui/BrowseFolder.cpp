// The folder and archive browse dialog of find duplicates.
#include "duplicates/ui/BrowseFolder.h"

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "duplicates/ui/FindDuplicatesDlg.h"
#include "widgets/ui/BrowseFolderCtrl.h"
#include "foundation/services/Prompt.h"

// Lets the user pick a folder in a tree or type its path, and keeps the choice in
// m_strFileFolderPath and m_iDlgResult. A pick in the tree is copied into the path field and OK
// reads the field, so text typed after a pick wins. OK, Cancel and closing the window record their
// result first and then end in Finish, which tells a modal run from a modeless one.
wxIMPLEMENT_DYNAMIC_CLASS(BrowseFolder, wxDialog);

namespace {

constexpr int kTreeWidth = 300;
constexpr int kTreeHeight = 200;
constexpr int kPathWidth = 250;

bool IsRemotePath(const wxString& path) { return path.Contains("ftp://") || path.Contains("sftp://"); }

} // namespace

BrowseFolder::BrowseFolder(wxWindow* parent, bool bFDMode, const wxString& sDefaultPath, wxWindowID id,
                           const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    m_bIsFDMode = bFDMode;
    // Remote folders are not browsed here.
    m_sDefaultPath = IsRemotePath(sDefaultPath) ? wxString() : sDefaultPath;
    // Comes last: CreateControls, reached from here, starts the tree and the field from
    // m_sDefaultPath.
    Create(parent, id, caption, pos, size, style);
}

// Leaves m_bIsFDMode and m_sDefaultPath alone. The result starts as a cancel, so a dialog that was
// never answered reads as cancelled.
void BrowseFolder::Init()
{
    m_pDirCtrl = nullptr;
    itemTextCtrl9_FolderPath = nullptr;
    m_iDlgResult = wxID_CANCEL;
    m_strFileFolderPath.clear();
}

bool BrowseFolder::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    // The sizer exists only once CreateControls has run. The fitted size replaces the one passed
    // in and becomes the smallest the user can shrink the dialog to.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre();
    Bind(wxEVT_CLOSE_WINDOW, &BrowseFolder::OnCloseWindow, this);
    // The buttons have ids of their own instead of wxID_OK and wxID_CANCEL, so wxDialog's stock
    // handling does not end the dialog for them.
    Bind(wxEVT_BUTTON, &BrowseFolder::OnOkClick, this, ID_OK);
    Bind(wxEVT_BUTTON, &BrowseFolder::OnCancelClick, this, ID_CANCEL);
    return true;
}

void BrowseFolder::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Select first archive or folder"), wxDefaultPosition,
                                wxSize(kTreeWidth, -1)),
               0, wxALL, 5);
    // The tree tells each pick to the path field, as a change the field's listeners hear.
    m_pDirCtrl = new vdxBrowseFolderCtrl(this, ID_TREE, m_sDefaultPath, wxString(), 0, wxDefaultPosition,
                                         wxSize(kTreeWidth, kTreeHeight),
                                         wxDIRCTRL_3D_INTERNAL | wxDIRCTRL_EDIT_LABELS | wxBORDER_SUNKEN, "treeCtrl",
                                         [this](const wxString& path) {
                                             m_strFileFolderPath = path;
                                             // The field is made after the tree: a pick told
                                             // before then finds the null set by Init and is only
                                             // recorded.
                                             if (itemTextCtrl9_FolderPath)
                                                 itemTextCtrl9_FolderPath->SetValue(path);
                                         });
    sizer->Add(m_pDirCtrl, 1, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxEXPAND | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Folder")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    itemTextCtrl9_FolderPath = new wxTextCtrl(this, ID_PATH, m_sDefaultPath, wxDefaultPosition, wxSize(kPathWidth, -1));
    row->Add(itemTextCtrl9_FolderPath, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, ID_OK, _("OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_CANCEL, _("Cancel")), 0, wxALL, 5);
}

void BrowseFolder::OnOkClick(wxCommandEvent&)
{
    m_iDlgResult = wxID_OK;
    m_strFileFolderPath = itemTextCtrl9_FolderPath->GetValue();
    if (m_bIsFDMode) {
        // Null without a parent, or when the parent has no text field of that id; the steps on the
        // field are then skipped.
        auto* field = GetParent() ? dynamic_cast<wxTextCtrl*>(GetParent()->FindWindow(vdxFindDuplicatesDlg::ID_FOLDER_PATH))
                                  : nullptr;
        if (!wxDirExists(m_strFileFolderPath)) {
            vd::GetPrompt().MessageBox(_("You are trying to load a file name. Please select a folder name.").ToStdWstring(),
                                       _("Find Duplicates").ToStdWstring(), wxOK | wxCENTRE);
            if (field)
                field->SetValue(wxString());
        } else if (field) {
            field->SetValue(m_strFileFolderPath);
        }
        if (field)
            field->SetFocus();
    }
    Finish(wxID_OK);
}

void BrowseFolder::OnCancelClick(wxCommandEvent&)
{
    m_iDlgResult = wxID_CANCEL;
    // A pick in the tree has already been stored here, so cancelling has to clear it.
    m_strFileFolderPath.clear();
    Finish(wxID_CANCEL);
}

void BrowseFolder::OnCloseWindow(wxCloseEvent&)
{
    m_iDlgResult = wxID_CANCEL;
    m_strFileFolderPath.clear();
    Finish(wxID_CANCEL);
}

void BrowseFolder::Finish(int result)
{
    // EndModal only ends the modal loop: the dialog lives on for its caller, who can still read
    // the result and the path.
    if (IsModal()) {
        EndModal(result);
        return;
    }
    if (m_bIsFDMode && GetParent())
        GetParent()->Enable();
    // A modeless dialog deletes itself, so its opener must not. Destroy defers the deletion of a
    // top-level window, which lets the running event handler return first.
    Destroy();
}
