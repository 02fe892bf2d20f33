// The session a command line configures: what the command-line processor asks of a compare session.
#pragma once

#include <string>

class vdSessionDetails;

// The session frame implements this; until it exists, RecordingSession stands in and keeps the requests.
class vdSessionSetup {
public:
    virtual ~vdSessionSetup() = default;

    virtual vdSessionDetails* GetSessionDetails() = 0;
    virtual int GetCompareMode() const = 0;
    virtual int GetShowMode() const = 0;
    // The id temporary files of the session are registered under.
    virtual int GetSessionId() const = 0;

    // The main frame handles a command for this session: at once (mode commands) or queued (show filters).
    virtual void ProcessFrameCommand(int iCommandId, bool bQueued) = 0;
    // Changes the session to another compare mode (a session already in Git mode taking a Git command line).
    virtual void ChangeMode(int iMode) = 0;
    virtual void ResetTMSIgnoreOptions() = 0;
    // Panes side by side (false) or one above the other (true).
    virtual void ChangeViewMode(bool bHorizontal) = 0;
    // Folder compare method: 0 basic, 1 full, 2 smart.
    virtual void SetFMSCompareMode(int iMethod) = 0;
    virtual void SetRecursy(bool bRecursive) = 0;
    // Show filter: 0 all, 1 differences, 2 matching.
    virtual void SetShowMode(int iMode) = 0;
    // Text of pane 1..3's address field.
    virtual void SetAddressText(int iPane, const std::wstring& wsText) = 0;
    // The notice that a named file cannot be opened, with the system's reason.
    virtual void ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason) = 0;
    // The notice that an input given beyond the session's panes is not compared, and why; the others are.
    virtual void ShowLeftOutInput(const std::wstring& wsPath, const std::wstring& wsWhy) = 0;
    virtual void UpdateTabCaption() = 0;
    // Turns the session into a single-file Git session of the path.
    virtual void AddSingleFileGitModeSession(const std::wstring& wsPath, bool bNoGUI, bool bGitDiffMode) = 0;
    // Loads the panes of a read-only merge.
    virtual void InitReadOnlyMerge() = 0;
    // The session compares what Git's diff tool hands over: its text controller stops treating it as a
    // conflict session, whose merged text is saved over Git's result without a question.
    virtual void ClearGitModeOnCreate() = 0;
};
