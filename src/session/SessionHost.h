// What a session asks of the window that holds the sessions (the main frame), without knowing it.
#pragma once

#include <cstdint>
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
    // The caret of a session moved: its blink starts again from shown.
    virtual void RestartCaretTimer() {}
    // The selected text of a selection within one line, for the status bar; empty for none or one over lines.
    virtual void ShowSelectedText(const std::wstring& /*text*/) {}
    // A compare of a session of the mode ended with its result: the status bar shows it, each field as wide as
    // its text now needs.
    virtual void UpdateStatusBarOnResult(int /*iMode*/) {}
    // A note of the session in a field of the main frame's status bar.
    virtual void SetStatusPaneText(int /*field*/, const std::wstring& /*text*/) {}
    // Opens the paths in the sibling text editor, each as one argument; nothing for an empty list.
    virtual void CallHVWithFiles(const std::vector<std::wstring>& /*paths*/) {}
    // The pane pair a session works in changed: the merge commands' labels name the new pair.
    virtual void LoadMergeMenu() {}
    // A session saved the program's sync rule sets: the other open sync sessions take them.
    virtual void UpdateSessionsWithGlobalRules(int /*iSessionIDToIgnore*/) {}
    // A file being read mixes line terminators (the counts of each kind): true when it is to be normalised, to
    // the kind in mode (0 CR LF, 1 CR, 2 LF). Without a host the file stays as it is. Called from workers.
    virtual bool ShowInconsistentLineEndingsDialog(const std::wstring& /*path*/, int& /*mode*/, std::uint64_t /*crlf*/,
                                                   std::uint64_t /*cr*/, std::uint64_t /*lf*/)
    {
        return false;
    }
    // The branch the program's branch browser shows, which a review compares the working version with; empty
    // without one.
    virtual std::wstring ActiveBranchName() const { return {}; }
    // The main frame's remote Open dialog, shown modally for the window of the id, for an input of the given pane
    // (1 to 3) of a session of the mode: the chosen file's remote name as sessions store it, empty when nothing
    // was chosen.
    virtual std::wstring AskRemoteFileName(long /*windowId*/, int /*pane*/, int /*mode*/) { return {}; }
    // The same dialog, not modal: the chosen address comes back later to the window of the id as its
    // vdxEVT_SET_FTP_NAME, for that pane.
    virtual void OpenRemoteInput(long /*windowId*/, int /*pane*/, int /*mode*/) {}
    // Asks Git for the state of the file (or repository) a Git session compares; the answer puts its overlay on
    // the session's tab.
    virtual void SetGitSessionIcon(int /*iSessionId*/, const std::wstring& /*path*/) {}
    // From any thread: the request is handled later on the main thread, for its session if that is still open.
    virtual void RefreshCompareFromThread(std::unique_ptr<stRCFromThread> /*request*/) {}
    // The file's text in the main frame's preview pane (an empty path clears it); bUserAction when a click asked
    // for it.
    virtual void PreviewFile(const std::wstring& /*path*/, bool /*bUserAction*/) {}
};

// The installed host, or null.
vdSessionHost* GetSessionHost();
// Installs (or with null removes) the host; the caller keeps ownership.
void InstallSessionHost(vdSessionHost* host);
