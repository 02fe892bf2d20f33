// vdSessionGoTool: what a session's go tool does when pressed or reached by the keyboard, and the refresh it
// offers once the session has compared.
#pragma once

class vdMDIChildFrame;
class wxKeyEvent;

// The frame owns it.
class vdSessionGoTool {
public:
    explicit vdSessionGoTool(vdMDIChildFrame& frame) : m_frame(frame) {}
    vdSessionGoTool(const vdSessionGoTool&) = delete;
    vdSessionGoTool& operator=(const vdSessionGoTool&) = delete;

    // ---- go, stop and refresh (SessionGoTool.cpp) ----
    // A press of the go tool, the Go and Refresh commands and Enter in a path box: the compare starts with the
    // names in the path boxes, or the running one stops.
    void PlayToolBar(bool bAsGoOnly);
    void GoClicked();
    // The go tool pressed while it offers to stop: the running compare stops.
    void StopClicked();
    // Enter in a path box acts on the go tool: the tool is drawn released first.
    void RemoveFocusGoButton();
    // A text session reads its files again and compares them; nFrameNum -1 for all panes.
    void OnTextRefresh(int nFrameNum, const wchar_t* psFTPAcc1, const wchar_t* psFTPAcc2, const wchar_t* psFTPAcc3);
    // The compare of a loaded session repeated on request (start-up, the main frame).
    void OnRefresh();
    // The Refresh and Go commands can act: the go tool offers a start or a refresh.
    bool CanRefresh() const;

    // ---- the keyboard on the go tools (SessionGoToolKeys.cpp) ----
    // The go tool of the session's kind gets the focus and the hover focus.
    void FocusGoTool();
    // Return, Enter and Space press the go tool; Tab goes on to the next go tool of a three-way session, or
    // back to pane 1's path box.
    void OnGoToolKey(wxKeyEvent& event);
    void TabOrderGoButton();

private:
    // The frame owns the component, so it outlives it.
    vdMDIChildFrame& m_frame;
};
