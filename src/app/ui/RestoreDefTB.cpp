// RestoreDefTB: the toolbar texts of the restore question.
#include "app/ui/RestoreDefTB.h"

#include <tuple>

#include <wx/checkbox.h>
#include <wx/intl.h>

#include "app/ui/RestoreQuestion.h"
#include "foundation/ui/FittedDialog.h"

namespace {

constexpr int kQuestionId = 10036;
constexpr int kRestoreDefaultsId = 10037;
constexpr int kRemoveCustomId = 10038;
// The question wraps here, so the dialog stays narrow.
constexpr int kQuestionWrap = 300;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RestoreDefTB, vdDialog);

wxBEGIN_EVENT_TABLE(RestoreDefTB, vdDialog)
    EVT_BUTTON(wxID_OK, RestoreDefTB::OnOK)
    EVT_BUTTON(wxID_CANCEL, RestoreDefTB::OnCancel)
wxEND_EVENT_TABLE()

RestoreDefTB::RestoreDefTB(wxWindow* parent, ToolBarConfig* config, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    // Init has to come before Create: it sets the box pointers to null, and run afterwards it
    // would lose the boxes that Create has just stored.
    Init();
    Create(parent, id, caption, pos, size, style);
    // Borrowed from the caller and not deleted here; no method of this class reads it.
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
    // The pair comes back in the order of the texts, so the box for the default toolbars must stay
    // first on both sides. Swapping one side alone would exchange the meaning of the two answers.
    std::tie(itemCheckResDefaults, itemCheckResCustom) = CreateRestoreQuestion(
        *this, {kQuestionId, _("Are you sure you want to restore default toolbar configuration?"), kQuestionWrap,
                kRestoreDefaultsId, _("Restore default toolbars"), kRemoveCustomId, _("Remove user toolbars")});
}

// EndModal ends the modal loop without destroying the dialog, so the boxes can still be read after
// ShowModal returns.
void RestoreDefTB::OnOK(wxCommandEvent&) { EndModal(wxID_OK); }

void RestoreDefTB::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }
