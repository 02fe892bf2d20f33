// vdSessionPage: a session as a page of the main frame's session notebook. It holds one session frame, fills
// itself with it, and answers what the main frame asks of an open session from that frame.
#pragma once

#include <wx/aui/tabmdi.h>

#include "foundation/ui/DefaultLookCache.h"
#include "session/OpenSession.h"

class vdMDIChildFrame;

class vdSessionPage : public vdDefaultLookCache<wxAuiMDIChildFrame>, public vdOpenSession {
public:
    // A new session of the compare mode; sSessionString, when not empty, is the stored form it is rebuilt from.
    vdSessionPage(wxAuiMDIParentFrame* parent, int iMode, const wxString& sTitle, unsigned uiGitCreationFlags,
                  int iStatusIcon, const wxString& sSessionString, bool bOnStartup);
    ~vdSessionPage() override;

    vdMDIChildFrame* GetSessionFrame() const { return m_pSession; }

    // vdOpenSession
    vdSessionSetup* GetSessionSetup() override;
    int GetCompareMode() const override;
    int GetSessionId() const override;
    bool HasSessionDetails() const override;
    wxString GetSessionTitle() const override { return GetTitle(); }
    void SetSessionTitle(const wxString& sTitle, bool bFromProperties) override;
    wxString GetSettings(bool bTestSnippets) override;
    wxString GetSessionUUID() const override;
    wxString GetSessionName() const override;
    void UpdateSessionGUID(const wxString& sUUID) override;
    bool HasInputPaths() const override;
    bool IsReopenable() const override;
    bool IsSnippetsSession() const override;
    bool TryToSaveFiles(bool bOnAppClosing) override;
    bool TryToSaveTables(bool bOnAppClosing) override;
    bool IsCompareRunning(bool bStop, bool bCloseAppAfter) override;
    void OnRefresh() override;
    void ApplyEditedTextSettings(const vd::TextSettingsChange& change) override;
    void ApplyEditedFolderSettings(const vd::FolderSettingsChange& change) override;
    void ApplyEditedTableSettings(const vd::TableSettingsChange& change) override;
    void RunEditedSession() override;
    void WriteHistory(bool bDir) override;
    bool CloseSessionAndFiles() override;
    bool CheckActiveSessionDates() override;
    void HoldChangeDetection(bool bHold) override;
    void DeleteSessionData() override;
    bool IsInProgress() const override;
    bool ShowsProgress() const override;
    bool IsResultPending() const override;
    wxString GetStatistics() const override;
    wxString UpdateOutputWindow(int iErrorType) const override;
    wxString GetHiddenStatus() const override;
    wxString GetPickedNote() const override;
    bool GetCaretPosition(long& nLine, long& nColumn) const override;
    wxString GetViewStateText() const override;
    bool GetStatusBarSet(unsigned& btSet) const override;
    void GetCompareOutcome(bool& bCannotOpen, bool& bCompareNothing, bool& bSame) const override;
    bool IsNotAllCompared() const override;
    bool IsProgressAborted() const override;

    // A page is a child of the notebook, not a window of its own: the top-level steps the toolkit takes when a
    // window is realized (decorations, icons, resize grip) do not apply and would warn on a child.
    void GTKHandleRealized() override;

private:
    vdMDIChildFrame* m_pSession = nullptr;
};
