// vdSessionCodePages: the code-page combos of a session's text panes, which offer the encodings and read a pane's
// file again in the one chosen.
#pragma once

class vdMDIChildFrame;

// The frame owns it.
class vdSessionCodePages {
public:
    explicit vdSessionCodePages(vdMDIChildFrame& frame) : m_frame(frame) {}
    vdSessionCodePages(const vdSessionCodePages&) = delete;
    vdSessionCodePages& operator=(const vdSessionCodePages&) = delete;

    // A click on pane `pane`'s code-page combo: the encodings menu under it, the pane's encoding checked; the
    // entry chosen reads the pane again.
    void ShowEncodingsMenu(int pane);
    // Reads pane `pane` again in the encoding of the encodings-menu command; false when nothing was done.
    bool ChangeCodePage(int pane, unsigned uiEncodingCommand);

private:
    // The frame owns the component, so it outlives it.
    vdMDIChildFrame& m_frame;
};
