// vdTextDropHere: the drop-here panels of the text panes, which the text view owns. While a pane has no file its
// text gives way to a panel that invites a drop; the pane's first load takes it away, closing the pane's file
// brings it back.
#pragma once

class vdMDIChildFrame;
class vdSessionDetails;
class vdTextView;

class vdTextDropHere {
public:
    vdTextDropHere(vdMDIChildFrame& frame, vdTextView& view) : m_frame(frame), m_view(view) {}
    vdTextDropHere(const vdTextDropHere&) = delete;
    vdTextDropHere& operator=(const vdTextDropHere&) = delete;

    // The compare mode whose panel pane 1..3 shows, -1 when it shows its text.
    int GetBrowserMode(int iFrameNum) const;
    void SetDropHereEnabled(bool bSet) { m_bDropHereEnabled = bSet; }
    bool GetDropHereEnabled() const { return m_bDropHereEnabled; }
    // The panel covers pane 1..3's text (while the panels are enabled), or gives the text back.
    void LoadDropHere(int iFrameNum);
    void UnloadDropHere(int iFrameNum);
    // Each pane without a file shows its panel, each with one its text.
    void ShowDropHereOfEmptyPanes();
    // Git version and review sessions show no panels.
    bool m_bDropHereEnabled = true;

private:
    // Shows or hides pane 1..3's panel; false when the pane has no window for it.
    bool ShowDropHerePanel(int pane, bool bShow);
    int& BrowserMode(int pane);
    vdSessionDetails* Record() const;

    // The view owns the component and the frame the view, so both outlive it.
    vdMDIChildFrame& m_frame;
    vdTextView& m_view;
    int m_iBrowserMode1 = -1, m_iBrowserMode2 = -1, m_iBrowserMode3 = -1;
};
