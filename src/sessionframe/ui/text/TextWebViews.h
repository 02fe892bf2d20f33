// vdTextWebViews: text panes showing their file as a web page in place of their compared text, and back; the
// text view owns it.
#pragma once

#include <wx/string.h>

class vdMDIChildFrame;
class vdSessionDetails;
class vdTextView;

class vdTextWebViews {
public:
    vdTextWebViews(vdMDIChildFrame& frame, vdTextView& view) : m_frame(frame), m_view(view) {}
    vdTextWebViews(const vdTextWebViews&) = delete;
    vdTextWebViews& operator=(const vdTextWebViews&) = delete;

    // Switches text pane iFrameToToggle (1..3) between its text and its file as a web page, making it the active
    // pane; 0 without a session record or text controller.
    int ToggleTextBrowserView(int iFrameToToggle);
    // Whether text pane `pane` (1..3) can be switched (its file is set and read), and in bChecked whether it shows
    // its file as a web page.
    bool TextBrowserViewState(int pane, bool& bChecked);
    // With bCloseOnly: the web view of pane nFrameNum (negative: every pane) gives the text back. Otherwise toggles
    // the web view of pane nFrameNum (0 or less: the active pane); a pane without a file is not switched on.
    // 0 outside text and Git sessions, else 1. The last two arguments are always 0.
    int ViewInVDBrowser(int bCloseOnly, int nFrameNum, int bUseFNameAsURL, int bUseCurrentFrame);
    // For pane bit 1, 2 or 4: clears that bit of m_btViewInBrowser and returns it when it was set; else 0.
    unsigned char GetFrameToUnload(unsigned char btFrameToLoad);
    // The address pane bit btFrame's web view loads: its file as a file: address.
    wxString GetVDBrowserPath(unsigned char btFrame, int* pbNotChanged);
    // A pane that takes a new file shows it as text, also when it showed the old one as a web page.
    void ShowTextInPane(int pane);
    // Bits 1, 2, 4: text pane 1, 2, 3 shows its file as a web page.
    unsigned char m_btViewInBrowser = 0;

private:
    vdSessionDetails* Record() const;

    // The view owns the component and the frame the view, so both outlive it.
    vdMDIChildFrame& m_frame;
    vdTextView& m_view;
};
