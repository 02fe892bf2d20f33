// RestoreDefTB: the question text, the two boxes and the OK / Cancel row.
#include "app/ui/RestoreDefTB.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/ui/FittedDialog.h"

namespace {

constexpr int kQuestionId = 10036;
constexpr int kRestoreDefaultsId = 10037;
constexpr int kRemoveCustomId = 10038;
// The question wraps here, so the dialog stays narrow.
constexpr int kQuestionWrap = 300;
constexpr int kBorder = 5;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RestoreDefTB, vdDialog);

wxBEGIN_EVENT_TABLE(RestoreDefTB, vdDialog)
    EVT_BUTTON(wxID_OK, RestoreDefTB::OnOK)
    EVT_BUTTON(wxID_CANCEL, RestoreDefTB::OnCancel)
wxEND_EVENT_TABLE()

RestoreDefTB::RestoreDefTB(wxWindow* parent, ToolBarConfig* config, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
    TBCfgObj = config;
}

void RestoreDefTB::Init()
{
    itemCheckResDefaults = nullptr;
    itemCheckResCustom = nullptr;
}

bool RestoreDefTB::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    return true;
}

void RestoreDefTB::CreateControls()
{
    auto* grid = new wxFlexGridSizer(3, 1, 0, 0);
    const int rowFlags = wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL;

    auto* questionRow = new wxBoxSizer(wxHORIZONTAL);
    auto* question = new wxStaticText(this, kQuestionId,
                                      _("Are you sure you want to restore default toolbar configuration?"));
    question->Wrap(kQuestionWrap);
    questionRow->Add(question, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    grid->Add(questionRow, 0, rowFlags, kBorder);

    auto* boxes = new wxBoxSizer(wxVERTICAL);
    itemCheckResDefaults = new wxCheckBox(this, kRestoreDefaultsId, _("Restore default toolbars"));
    itemCheckResDefaults->SetValue(false);
    boxes->Add(itemCheckResDefaults, 0, wxEXPAND | wxALL, kBorder);
    itemCheckResCustom = new wxCheckBox(this, kRemoveCustomId, _("Remove user toolbars"));
    itemCheckResCustom->SetValue(false);
    boxes->Add(itemCheckResCustom, 0, wxEXPAND | wxALL, kBorder);
    grid->Add(boxes, 0, rowFlags, kBorder);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
    grid->Add(buttons, 0, rowFlags, kBorder);
    SetSizer(grid);
}

void RestoreDefTB::OnOK(wxCommandEvent&) { EndModal(wxID_OK); }

void RestoreDefTB::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }
