// The queue window's layout, its button and its closing.
#include "net/ui/NetRemoteQueueDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "foundation/services/KortaEvents.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetQueueControl.h"

wxIMPLEMENT_DYNAMIC_CLASS(NetRemoteQueueDialog, kortaDialog);

wxBEGIN_EVENT_TABLE(NetRemoteQueueDialog, kortaDialog)
    EVT_CLOSE(NetRemoteQueueDialog::OnCloseWindow)
    EVT_BUTTON(ID_QUEUE_DIALOG_CLEAR_LIST, NetRemoteQueueDialog::OnBtnClearList)
wxEND_EVENT_TABLE()

NetRemoteQueueDialog::NetRemoteQueueDialog(korta::NetControlsHost* controls, wxWindow* parent, wxWindowID id,
                                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                                           long style)
{
    Create(controls, parent, id, caption, pos, size, style);
}

bool NetRemoteQueueDialog::Create(korta::NetControlsHost* controls, wxWindow* parent, wxWindowID id,
                                  const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    controls_ = controls;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    kortaDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // Escape closes the window; it must not reach a row's cancel button, which shares the cancel id.
    SetEscapeId(wxID_CLOSE);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void NetRemoteQueueDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    auto* clear = new wxButton(this, ID_QUEUE_DIALOG_CLEAR_LIST, _("Clear List"), wxDefaultPosition, wxDefaultSize, 0);
    sizer->Add(clear, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    queueControl_ = controls_ ? controls_->GetNetQueueControl(this) : nullptr;
    if (queueControl_) {
        // The one control may have been shown elsewhere before: it moves here.
        if (queueControl_->GetParent() != this)
            queueControl_->Reparent(this);
        sizer->Insert(0, queueControl_, 1, wxEXPAND | wxALL, 5);
        queueControl_->SetFocus();
    }
}

void NetRemoteQueueDialog::OnBtnClearList(wxCommandEvent&)
{
    if (queueControl_)
        queueControl_->ClearList();
}

void NetRemoteQueueDialog::OnCloseWindow(wxCloseEvent& event)
{
    if (wxWindow* parent = GetParent()) {
        wxCommandEvent closed(kortaEVT_DIALOG, 0);
        parent->GetEventHandler()->AddPendingEvent(closed);
    }
    // Hidden here rather than by the toolkit's close, which presses the first button with the cancel id: that
    // is a running transfer's cancel button. The window stays for the next showing.
    if (event.CanVeto())
        event.Veto();
    Hide();
}
