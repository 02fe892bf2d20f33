// vdSessionDiffChars: a session's next and previous changed-characters commands and when they are offered.
#pragma once

class vdMDIChildFrame;
class wxCommandEvent;

// The frame owns it; the view the commands go to answers them.
class vdSessionDiffChars {
public:
    explicit vdSessionDiffChars(vdMDIChildFrame& frame) : m_frame(frame) {}
    vdSessionDiffChars(const vdSessionDiffChars&) = delete;
    vdSessionDiffChars& operator=(const vdSessionDiffChars&) = delete;

    // The changed-character tools of the panes' address bars, bound to the frame.
    void BindCommands();
    void OnPGGoNextChar(wxCommandEvent& event);
    void OnPGGoPrevChar(wxCommandEvent& event);
    // Marks the next (bNext) or previous run of changed characters of the active pane; 1 when one was marked.
    int MarkDiffChar(int bNext);
    bool GetGoNextCharEnabled();
    bool GetGoPrevCharEnabled();

private:
    bool CharCommandEnabled(unsigned char btNext);

    // The frame owns the component, so it outlives it.
    vdMDIChildFrame& m_frame;
};
