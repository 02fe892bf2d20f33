// What a session asks of the window that holds the sessions (the main frame), without knowing it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "session/RefreshRequest.h"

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
    // Temporary files a closing session deleted: the path history must not offer them again.
    virtual void DropFromHistory(const std::vector<std::wstring>& /*paths*/) {}
    // A path dropped on pane 1..3 of the session on top, for the compare mode the drop asks for; false when
    // nothing could take it.
    virtual bool LoadDroppedItem(int /*iPane*/, int /*iMode*/, const std::wstring& /*path*/) { return false; }
    // Whether drops are taken now; not while the session on top compares Git versions.
    virtual bool AcceptsDrops() const { return false; }
    // The caret of a session moved: its blink starts again from shown.
    virtual void RestartCaretTimer() {}
    // The selected text of a selection within one line, for the status bar; empty for none or one over lines.
    virtual void ShowSelectedText(const std::wstring& /*text*/) {}
    // A compare of a session of the mode ended with its result: the status bar shows it, each field as wide as
    // its text now needs.
    virtual void UpdateStatusBarOnResult(int /*iMode*/) {}
    // Opens the paths in the sibling text editor, each as one argument; nothing for an empty list.
    virtual void CallHVWithFiles(const std::vector<std::wstring>& /*paths*/) {}
    // The pane pair a session works in changed: the merge commands' labels name the new pair.
    virtual void LoadMergeMenu() {}
    // From any thread: the request is handled later on the main thread, for its session if that is still open.
    virtual void RefreshCompareFromThread(std::unique_ptr<stRCFromThread> /*request*/) {}
};

// The installed host, or null.
vdSessionHost* GetSessionHost();
// Installs (or with null removes) the host; the caller keeps ownership.
void InstallSessionHost(vdSessionHost* host);
