// The program's message box: controls, button sets by message type, caller descriptors and height fitting.
#include "widgets/ui/MessageBoxEx.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "foundation/display/MessageLines.h"
#include "foundation/ui/FittedDialog.h"
#include "widgets/ui/BmpProvider.h"

// Makes every control the box could need, then takes away those the message type has no use for,
// applies the caller's button descriptors, wraps the message and fits the height to it. The
// constructor stores all its arguments first, because the controls are made from them inside
// Create. Each button ends the modal loop with the result code of its table row, and the two check
// box values stay readable in public fields once the box is closed.
wxIMPLEMENT_DYNAMIC_CLASS(CMessageBoxEx, wxDialog);

// Only the auxiliary check box is wired here; the buttons, the other check box and the close event
// are bound in CreateControls.
wxBEGIN_EVENT_TABLE(CMessageBoxEx, wxDialog)
    EVT_CHECKBOX(kMsgIdAuxCheck, CMessageBoxEx::OnAuxCheck)
wxEND_EVENT_TABLE()

namespace {

// One row of the button table. The member pointer lets a single loop store each new button in its
// own field; the label is the untranslated key, translated when the button is made.
struct ButtonSpec {
    wxButton* CMessageBoxEx::*member;
    int id;
    const char* name;
    const char* label;
    int result;
};

} // namespace

int MessageIconEntry(int iconType)
{
    switch (iconType) {
    case wxICON_ERROR:
        return 0;
    case wxICON_WARNING:
        return 2;
    case wxICON_QUESTION:
        return 3;
    // Styles are compared whole, so 0 or a style combined with another flag, such as wxICON_ERROR
    // | wxOK, ends here and gets entry 5.
    default:
        return 5;
    }
}

CMessageBoxEx::CMessageBoxEx(const wchar_t* lpszMessage, int uiMessageType, int uiIconType, int iAbortCancelBtn,
                             const std::vector<stMessageBoxBtnData>* pvBtnData, const wchar_t* uiAuxCheckStringId,
                             wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
    : m_sMessage(lpszMessage ? lpszMessage : L""), m_uiMessageType(uiMessageType), m_uiIconType(uiIconType),
      m_iAbortCancelBtn(iAbortCancelBtn)
{
    // A null label and an empty one both mean no auxiliary check box; the pointer is tested before
    // it is read.
    m_bAuxCheckEnabled = uiAuxCheckStringId && *uiAuxCheckStringId;
    if (m_bAuxCheckEnabled)
        m_sAuxCheckText = uiAuxCheckStringId;
    // The descriptors are copied, so the caller's vector need not outlive this call.
    if (pvBtnData)
        m_vBtnData = *pvBtnData;
    Create(parent, id, caption, pos, size, style);
}

bool CMessageBoxEx::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    // Replaces whatever caption was passed in.
    SetTitle(_("Veldane"));
    return true;
}

void CMessageBoxEx::Show(wxWindow* control, bool show)
{
    if (!control)
        return;
    // Hidden controls are disabled as well, so a button outside the chosen set cannot be pressed
    // by its keyboard shortcut.
    control->Enable(show);
    control->Show(show);
}

void CMessageBoxEx::CreateControls()
{
    // The rows stand in the order the buttons take from left to right. Sets that share an answer
    // have buttons of their own but one result: the three Yes buttons all return kMsgResultYes, so
    // callers need not know which set was shown.
    static const ButtonSpec buttons[] = {
        {&CMessageBoxEx::m_btnOK, kMsgIdOK, "IDC_OK_BTN", "&OK", kMsgResultOK},
        {&CMessageBoxEx::m_btnAbort, kMsgIdAbort, "IDC_ABORT_BTN", "&Abort", kMsgResultAbort},
        {&CMessageBoxEx::m_btnYesToAll, kMsgIdYesToAll, "IDC_YNYANAC_YES_TO_ALL", "Yes to All", kMsgResultYesToAll},
        {&CMessageBoxEx::m_btnNotoAll, kMsgIdNoToAll, "IDC_YNYANAC_NO_TO_ALL", "N&o to All", kMsgResultNoToAll},
        {&CMessageBoxEx::m_btnYNYANACCancel, kMsgIdAllCancel, "IDC_YNYANAC_CANCEL", "&Cancel", kMsgResultCancel},
        {&CMessageBoxEx::m_btnYNYANACNo, kMsgIdAllNo, "IDC_YNYANAC_NO", "&No", kMsgResultNo},
        {&CMessageBoxEx::m_btnYNYANANCYes, kMsgIdAllYes, "IDC_YNYANAC_YES", "&Yes", kMsgResultYes},
        {&CMessageBoxEx::m_btnYNCYes, kMsgIdYncYes, "IDC_YNC_YES", "&Yes", kMsgResultYes},
        {&CMessageBoxEx::m_btnYNCNo, kMsgIdYncNo, "IDC_YNC_NO", "&No", kMsgResultNo},
        {&CMessageBoxEx::m_btnYNCCancel, kMsgIdYncCancel, "IDC_YNC_CANCEL", "&Cancel", kMsgResultCancel},
        {&CMessageBoxEx::m_btnYNYes, kMsgIdYesNoYes, "IDC_YESNO_YES", "&Yes", kMsgResultYes},
        {&CMessageBoxEx::m_btnYESNONo, kMsgIdYesNoNo, "IDC_YESNO_NO", "&No", kMsgResultNo},
    };

    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    auto* messageRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(messageRow, 1, wxEXPAND | wxALL, 5);
    m_ctrlMessageIcon = new wxStaticBitmap(this, kMsgIdIcon, wxNullBitmap);
    m_ctrlMessageIcon->SetName("IDC_MESSAGE_ICON");
    messageRow->Add(m_ctrlMessageIcon, 0, wxEXPAND | wxALL, 5);
    m_ctrlMessageStatic = new wxStaticText(this, kMsgIdMessage, _("Label"));
    m_ctrlMessageStatic->SetName("IDC_MESSAGE_STATIC");
    messageRow->Add(m_ctrlMessageStatic, 1, wxEXPAND | wxALL, 5);

    auto* auxRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(auxRow, 0, wxEXPAND, 0);
    auxRow->Add(25, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_pAuxBtnCheck = new wxCheckBox(this, kMsgIdAuxCheck, _("Checkbox"));
    auxRow->Add(m_pAuxBtnCheck, 0, wxEXPAND | wxALL, 3);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttonRow, 1, wxEXPAND | wxALL, 5);
    m_bDoNotShowAgain = new wxCheckBox(this, kMsgIdDoNotShowAgain, _("Do not show this message again"));
    m_bDoNotShowAgain->SetName("IDC_DN_SHOW_CHECK");
    buttonRow->Add(m_bDoNotShowAgain, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    for (const ButtonSpec& spec : buttons) {
        auto* button = new wxButton(this, spec.id, wxGetTranslation(spec.label));
        button->SetName(spec.name);
        buttonRow->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        this->*spec.member = button;
        // Copied by value into the handler, since the loop variable is gone by the time the button
        // is clicked.
        const int result = spec.result;
        Bind(wxEVT_BUTTON, [this, result](wxCommandEvent&) { EndWith(result); }, spec.id);
    }
    Bind(wxEVT_CHECKBOX, &CMessageBoxEx::Onm_bDoNotShowAgainClick, this, kMsgIdDoNotShowAgain);
    Bind(wxEVT_CLOSE_WINDOW, &CMessageBoxEx::OnClose, this);

    // Not every branch of ApplyMessageType names the to-all buttons, so they start hidden and only
    // kMsgTypeYesNoToAll brings them back.
    for (wxButton* toAll : {m_btnYesToAll, m_btnNotoAll, m_btnYNYANACCancel, m_btnYNYANACNo, m_btnYNYANANCYes})
        Show(toAll, false);
    ApplyMessageType();

    m_ctrlMessageStatic->SetLabel(m_sMessage);
    Show(m_pAuxBtnCheck, m_bAuxCheckEnabled);
    if (m_bAuxCheckEnabled)
        m_pAuxBtnCheck->SetLabel(m_sAuxCheckText);
    // Runs after ApplyMessageType so that the caller's descriptors have the last word on the
    // buttons. WrapMessage must come before UpdateWindowHeight, which takes the message width set
    // there.
    ApplyButtonData();
    WrapMessage();
    UpdateWindowHeight();

    const wxIcon icon = vdBmpProvider::GetMessagesIcon(MessageIconEntry(m_uiIconType));
    if (icon.IsOk())
        m_ctrlMessageIcon->SetIcon(icon);
    m_bDoNotShowAgainValue = false;
    m_bDoNotShowAgain->SetValue(false);
}

// Works by subtraction: apart from the to-all group the buttons start out visible, and each case
// hides what is not in its set. A button added to the table must therefore be hidden in every case
// that does not want it.
void CMessageBoxEx::ApplyMessageType()
{
    switch (m_uiMessageType) {
    case kMsgTypeYesNo:
        for (wxWindow* w : {(wxWindow*)m_btnOK, (wxWindow*)m_btnAbort, (wxWindow*)m_btnYNCYes, (wxWindow*)m_btnYNCNo,
                            (wxWindow*)m_btnYNCCancel})
            Show(w, false);
        m_btnYNYes->SetFocus();
        break;
    case kMsgTypeOKCancel:
        for (wxButton* b : {m_btnOK, m_btnAbort, m_btnYesToAll, m_btnNotoAll, m_btnYNYANACCancel, m_btnYNYANACNo,
                            m_btnYNYANANCYes, m_btnYNCYes, m_btnYNCNo, m_btnYNCCancel, m_btnYNYes, m_btnYESNONo})
            Show(b, false);
        Show(m_bDoNotShowAgain, false);
        Show(m_btnOK, true);
        // This set borrows the Cancel button of the yes/no/cancel set, so a descriptor meant for
        // it must carry kMsgIdYncCancel.
        Show(m_btnYNCCancel, true);
        break;
    case kMsgTypeYesNoCancel:
        for (wxButton* b : {m_btnOK, m_btnAbort, m_btnYNYes, m_btnYESNONo})
            Show(b, false);
        break;
    case kMsgTypeYesNoToAll:
        for (wxButton* b : {m_btnYNYes, m_btnYESNONo, m_btnYNCYes, m_btnYNCNo, m_btnYNCCancel, m_btnOK, m_btnAbort})
            Show(b, false);
        Show(m_bDoNotShowAgain, false);
        for (wxButton* b : {m_btnYesToAll, m_btnNotoAll, m_btnYNYANACCancel, m_btnYNYANACNo, m_btnYNYANANCYes})
            Show(b, true);
        break;
    default:
        for (wxButton* b : {m_btnYNYes, m_btnYESNONo, m_btnYNCYes, m_btnYNCNo, m_btnYNCCancel})
            Show(b, false);
        // OK stays in any case; Abort stays beside it only for a non-zero m_iAbortCancelBtn.
        if (!m_iAbortCancelBtn)
            Show(m_btnAbort, false);
        break;
    }
}

void CMessageBoxEx::ApplyButtonData()
{
    for (const stMessageBoxBtnData& data : m_vBtnData) {
        if (data.uiBtnId_ == 0)
            continue;
        wxWindow* control = nullptr;
        // The search covers all direct children, so a descriptor can also name a check box or the
        // message text. An id of 0 or one that matches nothing is passed over.
        for (wxWindow* child : GetChildren())
            if (child->GetId() == static_cast<int>(data.uiBtnId_)) {
                control = child;
                break;
            }
        if (!control)
            continue;
        // Descriptors can hide a control but not bring one back: with bShow_ set, a button hidden
        // by the message type stays hidden.
        if (!data.bShow_) {
            Show(control, false);
            continue;
        }
        if (!data.pwcszBtnTextId_.empty())
            control->SetLabel(data.pwcszBtnTextId_);
        // If several descriptors ask to be the default, the last one wins.
        if (data.bDefPushButton_) {
            control->SetFocus();
            SetDefaultItem(control);
        }
    }
}

void CMessageBoxEx::WrapMessage()
{
    // Static text does not wrap by itself here: a long message would make the box as wide as the text.
    const int available = GetClientSize().x - m_ctrlMessageIcon->GetBestSize().x - 4 * 5;
    // With a client width of 615 and an icon 32 wide, 615 - 32 - 20 leaves 563 pixels for the
    // text; with no room left the text stays unwrapped.
    if (available <= 0)
        return;
    m_ctrlMessageStatic->Wrap(available);
    m_ctrlMessageStatic->SetSize(wxSize(available, m_ctrlMessageStatic->GetBestSize().y));
}

void CMessageBoxEx::UpdateWindowHeight()
{
    if (!m_ctrlMessageStatic)
        return;
    const wxSize messageSize = m_ctrlMessageStatic->GetSize();
    const int usable = messageSize.x > 5 ? messageSize.x - 4 : messageSize.x;
    if (usable <= 0)
        return;
    wxClientDC dc(m_ctrlMessageStatic);
    dc.SetFont(m_ctrlMessageStatic->GetFont());
    const int lineHeight = dc.GetTextExtent("W").y;
    // Lines are counted on the message as given, not on the label, which already holds the breaks
    // Wrap put in.
    const int lines = vd::MessageLineCount(m_sMessage, usable, [&dc](const wxString& text) {
        return dc.GetMultiLineTextExtent(text).x;
    });
    // At least two lines are reserved. With a line height of 16, five lines need 18 * 5 = 90 and
    // the control gets 96; if it was 80 high, the offset is 16 and the box grows by as much. A
    // negative offset shrinks it.
    const int newHeight = (lineHeight + 2) * std::max(lines, 2);
    if (newHeight <= 0)
        return;
    const int offset = newHeight + 6 - messageSize.y;
    m_ctrlMessageStatic->SetSize(-1, -1, messageSize.x, newHeight + 6, wxSIZE_USE_EXISTING);
    // The sizer lays the box out again afterwards: it must keep this height.
    m_ctrlMessageStatic->SetMinSize(wxSize(messageSize.x, newHeight + 6));
    for (wxWindow* w : {(wxWindow*)m_bDoNotShowAgain, (wxWindow*)m_btnOK, (wxWindow*)m_btnAbort,
                        (wxWindow*)m_btnYesToAll, (wxWindow*)m_btnNotoAll, (wxWindow*)m_btnYNYANACCancel,
                        (wxWindow*)m_btnYNYANACNo, (wxWindow*)m_btnYNYANANCYes, (wxWindow*)m_btnYNCYes,
                        (wxWindow*)m_btnYNCNo, (wxWindow*)m_btnYNCCancel, (wxWindow*)m_btnYNYes,
                        (wxWindow*)m_btnYESNONo}) {
        const wxRect r = w->GetRect();
        w->SetSize(r.x, r.y + offset, r.width, r.height + offset);
    }
    // ApplyMessageType leaves Abort visible in this case, so its rectangle is there to be taken
    // over, and it can still be read after the button is hidden.
    if (m_uiMessageType == kMsgTypeOK && m_iAbortCancelBtn && m_btnOK && m_btnAbort) {
        // OK alone, standing where Abort stood.
        m_btnAbort->Hide();
        m_btnOK->SetSize(m_btnAbort->GetRect());
    }
    const wxSize size = GetSize();
    // The minimum goes first: with a negative offset, an older and larger minimum could hold the
    // box at its former height.
    SetMinSize(wxSize(size.x, size.y + offset));
    SetSize(wxSize(size.x, size.y + offset));
}

void CMessageBoxEx::OnAuxCheck(wxCommandEvent& event)
{
    event.Skip();
    m_bAuxCheck = m_pAuxBtnCheck->GetValue();
}

void CMessageBoxEx::Onm_bDoNotShowAgainClick(wxCommandEvent&) { m_bDoNotShowAgainValue = m_bDoNotShowAgain->GetValue(); }

// Closing the window gives kMsgResultAbort for every message type, even one that shows no Abort
// button, so callers must expect it.
void CMessageBoxEx::OnClose(wxCloseEvent&) { EndWith(kMsgResultAbort); }
