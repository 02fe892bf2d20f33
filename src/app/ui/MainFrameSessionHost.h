// What sessions ask of the main frame: the Output pane, whether the application is closing, and the
// program-wide path history behind the panes' path boxes.
#pragma once

#include "app/PathHistory.h"
#include "session/SessionHost.h"
#include "widgets/ui/DropTarget.h"

class VeldaneXFrame;

class MainFrameSessionHost : public vdSessionHost, public vdxDropHost {
public:
    // Installs itself (as the session host and the drop host) for the frame's lifetime.
    explicit MainFrameSessionHost(VeldaneXFrame* frame);
    ~MainFrameSessionHost() override;
    MainFrameSessionHost(const MainFrameSessionHost&) = delete;
    MainFrameSessionHost& operator=(const MainFrameSessionHost&) = delete;

    // Lines written from a worker reach the pane through the frame's event queue.
    void WriteToOutput(const std::wstring& text) override;
    bool IsVDxClosed() const override;
    // The history is read from the configuration store when the host starts; a session's list merged into
    // it is stored there at once, and a removal writes the store's files.
    void OnUseHistoryData(stHystoryParams& params) override;
    // Kept out of the store from now on, which is written again without them.
    void DropFromHistory(const std::vector<std::wstring>& paths) override;
    bool LoadDroppedItem(int iPane, int iMode, const std::wstring& path) override;
    bool LoadDroppedFolderFD(const std::wstring& path) override;
    bool AcceptsDrops() const override;
    void RestartCaretTimer() override;
    void ShowSelectedText(const std::wstring& text) override;
    void UpdateStatusBarOnResult(int iMode) override;
    void SetStatusPaneText(int field, const std::wstring& text) override;
    void CallHVWithFiles(const std::vector<std::wstring>& paths) override;
    void LoadMergeMenu() override;
    void UpdateSessionsWithGlobalRules(int iSessionIDToIgnore) override;
    bool ShowInconsistentLineEndingsDialog(const std::wstring& path, int& mode, std::uint64_t crlf, std::uint64_t cr,
                                           std::uint64_t lf) override;
    // Queued to the frame; a request of a session closed meanwhile is dropped.
    void RefreshCompareFromThread(std::unique_ptr<stRCFromThread> request) override;
    // The remote Open dialog of the main frame, modal.
    std::wstring AskRemoteFileName(long windowId, int pane, int mode) override;
    // The same dialog, not modal.
    void OpenRemoteInput(long windowId, int pane, int mode) override;
    // The branch browser pane's.
    std::wstring ActiveBranchName() const override;
    void SetGitSessionIcon(int iSessionId, const std::wstring& path) override;
    // The branch browser takes reviews again.
    void ResetLoaingSession() override;
    void PreviewFile(const std::wstring& path, bool bUserAction) override;
    CPathHistory& PathHistory() { return m_history; }

private:
    VeldaneXFrame* m_frame;
    CPathHistory m_history;
};
