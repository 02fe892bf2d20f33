// The question before a long smart binary compare: Yes, No and whether to ask again, stored in the session.
#include "binary/ui/BMSShowConfirmDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "binary/BinaryCompareRun.h"
#include "foundation/ui/BuiltInImages.h"
#include "foundation/ui/FittedDialog.h"

// Puts the question on screen and turns whatever ends it into a stored answer plus a modal result.
// The constructor notes the session and then builds the window, with the controls made from within
// Create. Yes and No both go through Answer, which writes to the session's run state before it
// ends the modal loop with kYesId or kNoId. The close box has its own path with fixed values, so
// the tick counts only when a button is used.
wxIMPLEMENT_DYNAMIC_CLASS(vdxBMS_ShowConfirmDlg, wxDialog);

wxBEGIN_EVENT_TABLE(vdxBMS_ShowConfirmDlg, wxDialog)
    EVT_BUTTON(vdxBMS_ShowConfirmDlg::kYesId, vdxBMS_ShowConfirmDlg::OnYes)
    EVT_BUTTON(vdxBMS_ShowConfirmDlg::kNoId, vdxBMS_ShowConfirmDlg::OnNo)
    EVT_CLOSE(vdxBMS_ShowConfirmDlg::OnClose)
wxEND_EVENT_TABLE()

namespace {

constexpr int kBorder = 5;

} // namespace

vdxBMS_ShowConfirmDlg::vdxBMS_ShowConfirmDlg(vdBinaryRunFrame* pParentSession, wxWindow* parent, int id,
                                             const wxString& caption, const wxPoint& pos, const wxSize& size,
                                             long style)
{
    // Must come before Create: Create fills the control pointers through CreateControls, and
    // clearing them afterwards would lose them.
    Init();
    m_pParentSession = pParentSession;
    Create(parent, id, caption, pos, size, style);
}

// Clears the control pointers only. The session pointer is left alone; after the default
// constructor it is null, and then an answer shows only in the modal result.
void vdxBMS_ShowConfirmDlg::Init()
{
    m_sStaticText = nullptr;
    m_chkDoNotShow = nullptr;
    m_btnYes = nullptr;
    m_btnNo = nullptr;
}

bool vdxBMS_ShowConfirmDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    // The controls name this dialog as their parent, so they are built in a callback given to the
    // creation helper, not ahead of it.
    return vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
}

void vdxBMS_ShowConfirmDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* message = new wxBoxSizer(wxHORIZONTAL);
    top->Add(message, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    auto* picture = new wxBoxSizer(wxVERTICAL);
    message->Add(picture, 0, wxALIGN_TOP | wxALL, kBorder);
    // The picture is asked for at a whole-number scale of at least 1. The cast drops the fraction,
    // so 1.5 gives 1 and 2.0 gives 2, while 0.75 is raised to 1 instead of becoming 0.
    const double scale = GetDPIScaleFactor();
    picture->Add(new wxStaticBitmap(this, wxID_STATIC,
                                    korta_util::GetBitmapFromName("ICON_INFORM",
                                                                  static_cast<unsigned>(scale < 1 ? 1 : scale))),
                 0, wxALL, kBorder);
    auto* text = new wxBoxSizer(wxVERTICAL);
    message->Add(text, 0, wxALL, kBorder);
    m_sStaticText = new wxStaticText(this, wxID_STATIC,
                                     _("Please note, a Binary (smart) compare of files may take an extended amount\n"
                                       "of time to complete.\n\nAre you sure you want to continue?"));
    text->Add(m_sStaticText, 0, wxALL, kBorder);
    text->Add(5, 3, 0, wxALL, kBorder);
    text->Add(5, 3, 0, wxALL, kBorder);

    auto* answers = new wxBoxSizer(wxHORIZONTAL);
    top->Add(answers, 1, wxEXPAND | wxALL, kBorder);
    m_chkDoNotShow = new wxCheckBox(this, kDoNotShowId, _("Do not show this message again"));
    m_chkDoNotShow->SetValue(false);
    answers->Add(m_chkDoNotShow, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    // The only item in this row with a stretch proportion: it takes the spare width and pushes Yes
    // and No to the right edge.
    answers->Add(50, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_btnYes = new wxButton(this, kYesId, _("Yes"));
    answers->Add(m_btnYes, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_btnNo = new wxButton(this, kNoId, _("No"));
    answers->Add(m_btnNo, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    // Escape presses No: the question always gets an answer.
    SetEscapeId(kNoId);
}

void vdxBMS_ShowConfirmDlg::Answer(bool bYes)
{
    // The tick is stored with either answer, so No with the box ticked stores false and true.
    // Without a session nothing is stored, and the modal result alone carries the answer.
    if (m_pParentSession)
        StoreSmartCompareAnswer(m_pParentSession->RunState(), bYes, m_chkDoNotShow && m_chkDoNotShow->GetValue());
    // EndModal is valid only while ShowModal runs, hence the test.
    if (IsModal())
        EndModal(bYes ? kYesId : kNoId);
}

void vdxBMS_ShowConfirmDlg::OnYes(wxCommandEvent&) { Answer(true); }

void vdxBMS_ShowConfirmDlg::OnNo(wxCommandEvent&) { Answer(false); }

void vdxBMS_ShowConfirmDlg::OnClose(wxCloseEvent&)
{
    // Closed without a button: No, and the box's tick is not taken, so the next large run asks again.
    if (m_pParentSession)
        StoreSmartCompareAnswer(m_pParentSession->RunState(), false, false);
    // The result is the same as for the No button, so the caller of ShowModal cannot tell the two
    // apart.
    if (IsModal())
        EndModal(kNoId);
}
