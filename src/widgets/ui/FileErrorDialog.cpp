// The cannot-open notice: its lines by error type, the path, and the setting its check box turns off.
#include "widgets/ui/FileErrorDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "config/Config.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/BuiltInImages.h"
#include "foundation/ui/FittedDialog.h"

// Builds a modal notice whose wording, buttons and stored setting all follow from one error type.
// Each constructor with arguments stores the type and its texts, then calls Create, whose callback
// makes the controls from them. A caller may afterwards put in a path or a reason. OK writes the
// check box to the configuration and ends the modal loop; Cancel writes it for the removal message
// alone.
wxIMPLEMENT_DYNAMIC_CLASS(vdxFileErrorDialog, wxDialog);

wxBEGIN_EVENT_TABLE(vdxFileErrorDialog, wxDialog)
    EVT_BUTTON(wxID_OK, vdxFileErrorDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, vdxFileErrorDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace {
// No event table entry names this id: the tick is read once, by StoreShowAgain, when a button
// closes the notice.
constexpr int kDoNotShowCheckId = 10080;
}

vdxFileErrorDialog::vdxFileErrorDialog(wxWindow* parent, wxWindowID id, const int& nErrType, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    // CreateControls reads the type while Create runs, so it is set before Create; Init leaves it
    // alone.
    m_nErrorType = nErrType;
    Init();
    Create(parent, id, caption, pos, size, style);
}

vdxFileErrorDialog::vdxFileErrorDialog(wxWindow* parent, const wxString& strFileName, wxWindowID id,
                                       const int& nErrType, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    // Init overwrites m_strFileName, so it runs before the path is stored; the other way round the
    // notice would lose its path.
    Init();
    m_strFileName = strFileName;
    m_nErrorType = nErrType;
    Create(parent, id, caption, pos, size, style);
}

vdxFileErrorDialog::vdxFileErrorDialog(wxWindow* parent, wxWindowID id, const int& nErrType, wxString& sErrorMsg,
                                       const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    m_nErrorType = nErrType;
    m_sErrorMsg = sErrorMsg;
    Init();
    Create(parent, id, caption, pos, size, style);
}

void vdxFileErrorDialog::Init()
{
    m_lblFileName = nullptr;
    m_chkDoNotShow = nullptr;
    m_btnOK = nullptr;
    m_btnCancel = nullptr;
    m_strFileName = wxGetTranslation(wxString());
}

bool vdxFileErrorDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    return vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
}

wxString vdxFileErrorDialog::FirstLine() const
{
    if (m_nErrorType == kFileErrorRemoveFiles)
        return m_sErrorMsg;
    if (m_nErrorType == kFileErrorLeftOut)
        return _("Not compared:");
    // The line is joined from two translated pieces, and the space that ends the first is part of
    // its key. Type 2 gives "Cannot open folder:"; a type outside the enum gets the first piece
    // alone.
    wxString line = _("Cannot open ");
    if (m_nErrorType == kFileErrorFile)
        line += _("file:");
    else if (m_nErrorType == kFileErrorFolder)
        line += _("folder:");
    return line;
}

void vdxFileErrorDialog::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    auto* textRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(textRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* iconColumn = new wxBoxSizer(wxVERTICAL);
    textRow->Add(iconColumn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* icon = new wxStaticBitmap(this, wxID_STATIC, korta_util::GetBitmapFromName("ICON_INFORM", korta_util::GetScale()));
    iconColumn->Add(icon, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* lines = new wxBoxSizer(wxVERTICAL);
    textRow->Add(lines, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* firstLine = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    lines->Add(firstLine, 0, wxALL, 5);
    lines->Add(5, 3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_lblFileName = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    lines->Add(m_lblFileName, 0, wxALL, 5);
    lines->Add(5, 3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // An input left out was never opened: only the reason given says why.
    m_lblHint = new wxStaticText(this, wxID_STATIC,
                                 m_nErrorType == kFileErrorLeftOut
                                     ? wxString()
                                     : _("It may not exist or it may be locked by another program."));
    lines->Add(m_lblHint, 0, wxALL, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // The row takes the full width and its proportion 1 spacer takes what is spare, which keeps
    // the check box at the left and the buttons at the right.
    column->Add(buttonRow, 1, wxEXPAND | wxALL, 5);
    m_chkDoNotShow = new wxCheckBox(this, kDoNotShowCheckId, wxEmptyString);
    buttonRow->Add(m_chkDoNotShow, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // One of the two stretch spacers stays, by type.
    if (m_nErrorType == kFileErrorRemoveFiles)
        buttonRow->Add(50, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    else
        buttonRow->Add(100, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_btnOK = new wxButton(this, wxID_OK, _("OK"));
    buttonRow->Add(m_btnOK, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_btnCancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    buttonRow->Add(m_btnCancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_chkDoNotShow->SetLabel(_("Do not show this message again"));
    firstLine->SetLabel(FirstLine());
    m_lblFileName->SetLabel(m_strFileName);
    // Only the removal message can be cancelled, and its own text stands without the hint. The
    // other types offer OK alone.
    if (m_nErrorType == kFileErrorRemoveFiles) {
        m_lblHint->Hide();
        m_btnCancel->Show();
    } else {
        m_btnCancel->Hide();
    }
    m_btnOK->SetFocus();
}

void vdxFileErrorDialog::SetReason(const wxString& sReason)
{
    // A full stop is added here, so "Access denied" shows as "Access denied." with its stop.
    // Before the controls exist the call does nothing. The dialog is not fitted again here; a
    // later SetFileName does that.
    if (!sReason.empty() && m_lblHint)
        m_lblHint->SetLabel(sReason + ".");
}

void vdxFileErrorDialog::SetFileName(const wxString& strFile)
{
    m_lblFileName->SetLabel(strFile);
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const int width = dc.GetTextExtent(strFile).x;
    if (GetSizer()) {
        // A path 420 pixels wide asks for a sizer at least 520 wide, while -1 leaves the height to
        // the contents. Fit resizes the dialog, which shifts its middle, so it is centred again
        // afterwards.
        GetSizer()->SetMinSize(width + 100, -1);
        GetSizer()->Fit(this);
    }
    Centre(wxBOTH);
}

void vdxFileErrorDialog::StoreShowAgain()
{
    // The setting holds the opposite of the tick: a ticked box stores false. File and folder
    // errors share the setting of the last branch.
    const bool showAgain = !m_chkDoNotShow->GetValue();
    vdConfig* config = vdConfig::Instance();
    if (m_nErrorType == kFileErrorRemoveFiles)
        config->SetShowFDRemoveFilesMsg(showAgain);
    else if (m_nErrorType == kFileErrorLeftOut)
        config->SetShowLeftOutInputMsg(showAgain);
    else
        config->SetAddressBarFileNotExist(showAgain);
}

void vdxFileErrorDialog::OnOK(wxCommandEvent&)
{
    StoreShowAgain();
    EndModal(wxID_OK);
}

void vdxFileErrorDialog::OnCancel(wxCommandEvent&)
{
    // The tick counts on Cancel only for the removal message, the one type that shows the button;
    // for the rest a cancel leaves the setting as it was.
    if (m_nErrorType == kFileErrorRemoveFiles)
        StoreShowAgain();
    EndModal(wxID_CANCEL);
}
