// The transfer queue in a small window of its own: the manager's one queue control above a "Clear List" button.
// Made once and then only shown and hidden; closing it hides it, the rows staying with the control. The program
// shows its queue as a page of the output pane instead, so only a host that asks for the window gets it.
#pragma once

#include "foundation/ui/KortaDialog.h"

class NetQueueControl;

namespace korta {
class NetControlsHost;
}

inline constexpr int ID_QUEUE_DIALOG_CLEAR_LIST = 10086;

class NetRemoteQueueDialog : public kortaDialog {
public:
    NetRemoteQueueDialog() = default;
    NetRemoteQueueDialog(korta::NetControlsHost* controls, wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos, const wxSize& size, long style);
    bool Create(korta::NetControlsHost* controls, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    NetQueueControl* GetQueueControl() const { return queueControl_; }

protected:
    void OnBtnClearList(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    korta::NetControlsHost* controls_ = nullptr;
    NetQueueControl* queueControl_ = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(NetRemoteQueueDialog);
    wxDECLARE_EVENT_TABLE();
};
