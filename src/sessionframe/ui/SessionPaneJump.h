// vdSessionPaneJump: moving the focus, and a click, to the pane a session loads next, at once or when a request
// posted to the frame has waited its time.
#pragma once

#include <memory>

#include <wx/event.h>

class CListCtrlText3Ex;
class vdMDIChildFrame;
class wxComboBox;
class wxTimer;
class wxIdleEvent;
class wxTimerEvent;
class wxWindow;

// The frame owns it and offers it the jump requests posted to the frame.
class vdSessionPaneJump : public wxEvtHandler {
public:
    explicit vdSessionPaneJump(vdMDIChildFrame& frame);
    ~vdSessionPaneJump() override;
    vdSessionPaneJump(const vdSessionPaneJump&) = delete;
    vdSessionPaneJump& operator=(const vdSessionPaneJump&) = delete;

    // Moves the focus to the pane to load (pane 1 unless 2 or 3 is to be loaded; iNewFrame is not used): with
    // bUdpateCombo its path box shows its text afresh (and takes the focus unless bJumpToFrame), with
    // bJumpToFrame the pane is clicked at its top left corner, and the focus ends in the path box with
    // bSetComboFocusAtTheEnd, else in the pane. A session behind another tab takes that focus only once it is in
    // front.
    void JumpToFrame(int iNewFrame, bool bJumpToFrame, bool bUdpateCombo, bool bSetComboFocusAtTheEnd);
    // Queues a move of the focus to the pane to load, after delayMs, with a click into it when asked; the
    // handler owns the request.
    void QueueJumpToFrame(int delayMs, int pane, bool click);
    static constexpr int kFirstInputFocusDelayMs = 500;

private:
    // The request's iAux1 is a delay in milliseconds before the move, bAux1 the click.
    void OnJumpToFrame(wxCommandEvent& event);
    void OnJumpTimer(wxTimerEvent& event);
    // The focus a covered session's jump did not take, given on the first idle with the session in front.
    void OweFocus(bool toPathBox);
    void DropOwedFocus();
    void OnIdleWithFocusOwed(wxIdleEvent& event);
    struct stJumpTarget {
        wxWindow* window = nullptr;
        CListCtrlText3Ex* list = nullptr;
        wxComboBox* combo = nullptr;
        // Text and table path boxes keep their text; folder ones have it selected.
        bool keepsText = false;
    };
    stJumpTarget GetJumpTarget();

    // The frame owns the component, so it outlives it.
    vdMDIChildFrame& m_frame;
    std::unique_ptr<wxTimer> m_pJumpTimer;
    bool m_bJumpClick = false;
    bool m_bFocusOwed = false;
    bool m_bOwedToPathBox = false;

    wxDECLARE_EVENT_TABLE();
};
