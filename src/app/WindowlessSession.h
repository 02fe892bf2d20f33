// A compare session without windows that a command line sets up, and the opener that makes it: the report run
// and the Git take-one-side worker compare through it on their own thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

#include "app/SessionOpener.h"
#include "foundation/services/MessageSink.h"
#include "session/SessionSetup.h"
#include "text/TextCompareSession.h"

// What it cannot show it keeps for its caller.
class vdWindowlessSession : public vdTextCompareSession, public vdSessionSetup {
public:
    explicit vdWindowlessSession(int iMode);
    ~vdWindowlessSession() override;

    vdSessionDetails* GetSessionDetails() override { return vdCompareSession::GetSessionDetails(); }
    int GetCompareMode() const override { return vdCompareSession::GetCompareMode(); }
    int GetSessionId() const override { return vdCompareSession::GetSessionId(); }
    int GetShowMode() const override { return m_nShowMode; }
    void ProcessFrameCommand(int iCommandId, bool bQueued) override;
    void ChangeMode(int iMode) override { SetCompareMode(iMode); }
    void ResetTMSIgnoreOptions() override;
    void SetShowMode(int iMode) override { m_nShowMode = iMode; }
    void ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason) override
    {
        m_missing.push_back(wsReason.empty() ? wsPath : wsPath + L": " + wsReason);
    }
    void ShowLeftOutInput(const std::wstring& wsPath, const std::wstring& wsWhy) override
    {
        m_leftOut.push_back(wsPath + L": " + wsWhy);
    }
    // The conflicted file becomes the session's third input and its merge result.
    void AddSingleFileGitModeSession(const std::wstring& wsPath, bool bNoGUI, bool bGitDiffMode) override;
    // There are no panes, layout or caption to change.
    void ChangeViewMode(bool) override {}
    void SetFMSCompareMode(int iMethod) override;
    void SetRecursy(bool bRecursive) override;
    void SetAddressText(int, const std::wstring&) override {}
    void UpdateTabCaption() override {}
    void InitReadOnlyMerge() override {}
    void ClearGitModeOnCreate() override { ClearGitConflictMode(); }

    bool SaveResult(int nShowID, bool bUseThread, bool bHtml, bool bAskFileName) override;
    // Folder compares run without windows too (their reports, the command line's output files).
    vdOwnedController<CDirModes> CreateDirModes(int b3Way, int bSync) override;

    // What the windows would do with the compare job's requests: the views' set-up, then the answer.
    void Deliver(vd::PostedMessage& m);
    // Runs the compare job on this thread, its requests answered here; the job's result. A folder session's
    // compare runs on the folder controller's worker, waited for here, its report written at its end; a binary
    // session's runs here.
    int CompareHere(int iFlags, unsigned char btAuxFlags);

    // The inputs that could not be opened, each followed by the system's reason.
    const std::vector<std::wstring>& Missing() const { return m_missing; }
    // The inputs beyond the panes, each followed by why it is not compared.
    const std::vector<std::wstring>& LeftOut() const { return m_leftOut; }
    bool Written() const { return m_bWritten; }

private:
    // The folder compare of CompareHere: every row of the result shown, as a report lists them.
    int CompareFoldersHere();
    // The binary compare of CompareHere: both files opened and compared here, the report written at its end.
    int CompareBinaryFilesHere();

    wxEvtHandler m_handler;
    // Every post for m_handler is answered on the posting thread: none waits on the window loop.
    vd::DirectRoute m_route;
    int m_nShowMode = 0;
    std::vector<std::wstring> m_missing;
    std::vector<std::wstring> m_leftOut;
    bool m_bWritten = false;
};

class vdWindowlessOpener : public SessionOpener {
public:
    vdSessionSetup* NewSessionMode(int iMode) override;
    int OpenSessionCount() const override { return m_session ? 1 : 0; }
    // Saved sessions open only in windows.
    bool LoadSessionsByName(const wxString&, bool*) override { return false; }
    // A windowless run starts with no sessions of an earlier run.
    bool StartOpenSessions() override { return false; }

    vdWindowlessSession* Session() const { return m_session.get(); }

private:
    std::unique_ptr<vdWindowlessSession> m_session;
};
