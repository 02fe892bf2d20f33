// The binary find dialog: what to find and how, handed to the session's controller for each Find Next.
#include "binary/ui/BinModeFindDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "binary/BinModes.h"

namespace {

// Collects a binary search from the user and runs it through the session's controller. The
// constructor builds the controls, makes Find Next the default button and fits the window around
// them. Each Find Next copies the state of the controls into the controller's own search record
// and then asks it to search, so the dialog keeps no search state beyond its controls. The ASCII
// box decides whether Match Case can be used, and that is checked again when the record is filled.
constexpr int kBorder = 5;

} // namespace

vdxBinModeFindDlg::vdxBinModeFindDlg(CBinModes* pModes, wxWindow* parent, int id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
    : vdDialog(parent, id, caption, pos, size, style), m_pModes(pModes)
{
    // Comes first because the lines below use the Find Next button and the sizer made here.
    CreateControls();
    // Return searches, as in the text find dialog; the dialog stays open for the next one.
    SetAffirmativeId(kFindNextId);
    m_btnFindNext->SetDefault();
    // Fits the window to its contents and makes that its smallest size, so the size passed in does
    // not last. Centring follows because it depends on the final size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void vdxBinModeFindDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    auto* left = new wxBoxSizer(wxVERTICAL);
    top->Add(left, 1, wxEXPAND | wxALL, kBorder);

    auto* what = new wxBoxSizer(wxHORIZONTAL);
    left->Add(what, 0, wxEXPAND | wxALL, kBorder);
    m_lblFindWhat = new wxStaticText(this, kLabelId, _("Find what:"));
    what->Add(m_lblFindWhat, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_textFind = new wxTextCtrl(this, kTextId, wxEmptyString);
    what->Add(m_textFind, 1, wxEXPAND | wxALL, kBorder);

    left->Add(new wxStaticText(this, kLabelId,
                               wxString(_("HEX string should have two characters per byte and each byte")) + "\n" +
                                   _("may be separated from another with a space:") + "\n" +
                                   _("Example: FF FE FD or FFFEFD")),
              0, wxALL, kBorder);

    auto* options = new wxBoxSizer(wxHORIZONTAL);
    left->Add(options, 0, wxEXPAND | wxALL, kBorder);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    options->Add(boxes, 0, wxALL, kBorder);
    m_chkFindAscii = new wxCheckBox(this, kAsciiId, _("Find A&SCII"));
    boxes->Add(m_chkFindAscii, 0, wxALL, kBorder);
    m_chkMatchCase = new wxCheckBox(this, kMatchCaseId, _("&Match Case"));
    // Matches the ASCII box, which starts clear; OnFindAscii keeps the two in step from then on.
    m_chkMatchCase->Disable();
    boxes->Add(m_chkMatchCase, 0, wxALL, kBorder);
    options->AddStretchSpacer(1);
    auto* direction = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Direction"));
    options->Add(direction, 0, wxALL, kBorder);
    // wxRB_GROUP starts a new group, and Down, created next without the flag, joins it. Another
    // radio button created between them would join the group too.
    m_radioUp = new wxRadioButton(direction->GetStaticBox(), kUpId, _("&Up            "), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    direction->Add(m_radioUp, 0, wxALL, kBorder);
    m_radioDown = new wxRadioButton(direction->GetStaticBox(), kDownId, _("&Down        "));
    // Down has to be chosen explicitly, since the first button of a group is the one selected by
    // default.
    m_radioDown->SetValue(true);
    direction->Add(m_radioDown, 0, wxALL, kBorder);

    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 0, wxALL, kBorder);
    m_btnFindNext = new wxButton(this, kFindNextId, _("&Find Next"));
    right->Add(m_btnFindNext, 0, wxEXPAND | wxALL, kBorder);
    // No handler is bound for this button: the standard wxID_CANCEL handling of dialogs deals with
    // it.
    m_btnFindClose = new wxButton(this, wxID_CANCEL, _("&Close"));
    right->Add(m_btnFindClose, 0, wxEXPAND | wxALL, kBorder);

    m_lblFindWhat->SetLabel(_("Find what:"));
    Bind(wxEVT_CHECKBOX, &vdxBinModeFindDlg::OnFindAscii, this, kAsciiId);
    Bind(wxEVT_BUTTON, &vdxBinModeFindDlg::OnFindNext, this, kFindNextId);
}

void vdxBinModeFindDlg::OnFindAscii(wxCommandEvent&)
{
    // The box keeps its tick while disabled; a hexadecimal search always compares exactly.
    m_chkMatchCase->Enable(m_chkFindAscii->GetValue());
}

void vdxBinModeFindDlg::OnFindNext(wxCommandEvent&)
{
    // Without a controller there is nowhere to put the search, so the button does nothing.
    if (!m_pModes)
        return;
    // A reference, not a copy: the lines below change the controller's record directly, and each
    // search overwrites all four fields set here.
    stBinFindParams& find = m_pModes->m_stBinFindData;
    find.btFindASCII = m_chkFindAscii->GetValue() ? 1 : 0;
    // The enabled state is tested as well because a disabled box can still be ticked. With ASCII,
    // Match Case and Down set, the flags are 1, 1 and 1; clear ASCII alone and they become 0, 0
    // and 1.
    find.btMatchCase = m_chkMatchCase->IsEnabled() && m_chkMatchCase->GetValue() ? 1 : 0;
    find.btUpDown = m_radioDown->GetValue() ? 1 : 0;
    // The text goes over as typed in both modes, spaces between hexadecimal bytes included.
    find.sSearchData = m_textFind->GetValue();
    // Comes last: the call passes no search text or options, so the record must be complete by
    // now.
    m_pModes->FindNext(nullptr);
}
