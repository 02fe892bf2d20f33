// What a session asks of the window that holds the sessions (the main frame), without knowing it.
#pragma once

#include <string>

struct stHystoryParams;

// The main frame implements this and installs it; without one, sessions write nowhere and report nothing.
class vdSessionHost {
public:
    virtual ~vdSessionHost() = default;
    // A line in the Output pane.
    virtual void WriteToOutput(const std::wstring& text) = 0;
    // The session that was loading has finished (its result is shown or its compare failed).
    virtual void ResetLoaingSession() {}
    // Closing of the main frame has begun.
    virtual bool IsVDxClosed() const { return false; }
    // A request to the program-wide path history; without a host there is none and nothing changes.
    virtual void OnUseHistoryData(stHystoryParams& /*params*/) {}
};

// The installed host, or null.
vdSessionHost* GetSessionHost();
// Installs (or with null removes) the host; the caller keeps ownership.
void InstallSessionHost(vdSessionHost* host);
