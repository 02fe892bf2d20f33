// vdSessionFrameEvents: what a session's workers and its go tool post to the session frame, answered on the
// window thread.
#pragma once

#include <wx/event.h>

class vdMDIChildFrame;

// The frame owns it and offers it, by its own event table, every kind of event it answers, at the place those
// rows had in the frame's table.
class vdSessionFrameEvents : public wxEvtHandler {
public:
    explicit vdSessionFrameEvents(vdMDIChildFrame& frame) : m_frame(frame) {}
    vdSessionFrameEvents(const vdSessionFrameEvents&) = delete;
    vdSessionFrameEvents& operator=(const vdSessionFrameEvents&) = delete;

private:
    // The go tool's press and state.
    void OnGoClicked(wxCommandEvent& event);
    void OnUpdatePGGo(wxUpdateUIEvent& event);
    // A compare's end: its result reaches the view of the session's mode.
    void DisplayResult(wxCommandEvent& event);
    void OnEvtEnableBut(wxCommandEvent& event);
    void OnEvtCursorState(wxCommandEvent& event);
    // The view set-up the worker waits for.
    void OnEvtInitAll(wxCommandEvent& event);
    void OnWMTMSInitAll(wxCommandEvent& event);
    void OnEvtTextRefresh(wxCommandEvent& event);
    void OnSetGoButtonState(wxCommandEvent& event);
    void OnSetGoBtnState(wxCommandEvent& event);
    void OnUpdateFrame(wxCommandEvent& event);
    void OnUpdateFrameStartup(wxCommandEvent& event);
    void OnEvtWriteToOutput(wxCommandEvent& event);
    void OnEvtSetWindowText(wxCommandEvent& event);
    void OnEvtSetCodeIcon(wxCommandEvent& event);
    // A worker's name for a binary pane; every other kind of session only answers the worker.
    void OnEvtSetFileName(wxCommandEvent& event);
    // A server's file or folder chosen for a pane in the remote Open dialog (an stFTPResponse the handler
    // frees): it becomes that pane's input.
    void OnSetFTPName(wxCommandEvent& event);
    // The remote Save As dialog sent a pane's local copy to the place the user chose.
    void OnFTPSaveResponse(wxCommandEvent& event);
    void OnTMSCompareEvent(wxCommandEvent& event);
    void OnSetProgressMarqueeOn(wxCommandEvent& event);
    void OnSetProgressMarqueeOff(wxCommandEvent& event);
    void OnRunCmdSilentClose(wxCommandEvent& event);

    // The frame owns the component, so it outlives it.
    vdMDIChildFrame& m_frame;

    wxDECLARE_EVENT_TABLE();
};
