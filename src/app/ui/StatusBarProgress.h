// The application services as the main frame runs them: the progress gauge is hidden on the main thread, the
// sessions open are the main frame's tabs, and a resolved Git conflict is staged.
#pragma once

#include "foundation/ui/WindowAppServices.h"

class wxClientDC;
class wxStatusBar;

// The one context the status bar's texts are measured with, kept for the bar's life: each context set up on the
// bar asks the toolkit for its font and colours again, which costs far more than the measures. Its font is the
// caller's to set.
wxClientDC& StatusBarMeasuringDC(wxStatusBar* bar);

class MainFrameServices : public vd::WindowAppServices {
public:
    // Hides the main frame's gauge on the main thread; nothing while there is no frame or gauge.
    void HideProgressGauge() override;
    int OpenSessionCount() const override;
    // The main frame's stop of its active session, on the main thread; nothing while there is no frame.
    void OnStop() override;
    // Stages the file through the program's Git core, with the integration as the settings have it now
    // (MainFrameGitResolve.cpp).
    bool MarkGitFileResolved(const std::wstring& path, bool bStartedFromPane, std::wstring* pReason) override;
    bool CanStageGitFile(const std::wstring& path, std::wstring* pReason) override;
    void SetGitConflictItemMergeOpened(const std::wstring& path, bool bOpened) override;
    // The branch browser takes reviews again, told on the main thread.
    void ResetLoaingSession() override;
};
