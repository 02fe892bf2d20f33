// The main frame: the parent window of every compare session.
#pragma once

#include <wx/frame.h>

class wxCommandEvent;
class wxGauge;

class VeldaneXFrame : public wxFrame {
public:
    // The one main frame; the first call creates it.
    static VeldaneXFrame* GetInstance();
    // The frame if it exists, without creating it.
    static VeldaneXFrame* Existing();

    ~VeldaneXFrame() override;

    // Status-bar progress of the session on top (the event's record is deleted here).
    void OnWriteToStatusBar(wxCommandEvent& event);
    // Folder-sync progress; dropped until a folder view exists to show it (record deleted here).
    void OnDMSSFProgressUpdate(wxCommandEvent& event);
    // Hides the progress gauge when it exists; main thread only.
    void HideProgressGauge();

    // The status-bar gauge (range 100), created the first time one is shown; null before.
    wxGauge* wndProgressCtrl_ = nullptr;

private:
    VeldaneXFrame();
    static VeldaneXFrame* s_instance;
};
