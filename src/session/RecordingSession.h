// A session that keeps the requests made of it, standing in for the session frame.
#pragma once

#include <string>
#include <vector>

#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "session/SessionSetup.h"

class RecordingSession : public vdSessionSetup, public vdSessionFrameLink {
public:
    RecordingSession(int iMode, int iSessionId) : m_details(iMode, this), m_iSessionId(iSessionId) {}

    vdSessionDetails* GetSessionDetails() override { return &m_details; }
    int GetCompareMode() const override { return m_details.GetCompareMode(); }
    int GetShowMode() const override { return m_nShowMode; }
    int GetSessionId() const override { return m_iSessionId; }

    void ProcessFrameCommand(int iCommandId, bool bQueued) override;
    void ChangeMode(int iMode) override;
    void ResetTMSIgnoreOptions() override;
    void ChangeViewMode(bool bHorizontal) override;
    void SetFMSCompareMode(int iMethod) override;
    void SetRecursy(bool bRecursive) override;
    void SetShowMode(int iMode) override;
    void SetAddressText(int iPane, const std::wstring& wsText) override;
    void ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason) override;
    void ShowLeftOutInput(const std::wstring& wsPath, const std::wstring& wsWhy) override;
    void UpdateTabCaption() override;
    void AddSingleFileGitModeSession(const std::wstring& wsPath, bool bNoGUI, bool bGitDiffMode) override;
    void InitReadOnlyMerge() override;
    void ClearGitModeOnCreate() override;

    // The record's side: nothing runs here, and opening Git mode makes the session a Git session at once.
    bool IsInProgress() const override { return false; }
    void OpenGitMode(unsigned uiGitCreationFlags) override;

    // Every request in the order made, one line each ("command 30075", "address 1 /a.txt", ...).
    const std::vector<std::wstring>& Requests() const { return m_requests; }
    // The address fields as last set (index 0 is pane 1).
    const std::wstring& AddressText(int iPane) const { return m_address[vd::ZeroBasedOf(iPane)]; }
    int FolderMethod() const { return m_iFolderMethod; }
    bool Recursive() const { return m_bRecursive; }
    // -1 unchanged, 0 vertical, 1 horizontal.
    int Layout() const { return m_iLayout; }

private:
    void Record(const std::wstring& wsRequest) { m_requests.push_back(wsRequest); }

    vdSessionDetails m_details;
    int m_iSessionId;
    int m_nShowMode = 0;
    int m_iFolderMethod = -1;
    bool m_bRecursive = false;
    int m_iLayout = -1;
    std::wstring m_address[3];
    std::vector<std::wstring> m_requests;
};
