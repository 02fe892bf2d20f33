// The repository bar above the panes of a Git version session: the repository combo (the repositories the session
// knows or its searches report), the file combo (the Git files of the chosen repository) and the Close tool. Each
// entry of the two combos keeps its record; a choice the user makes is reported by its combo id. The bar's
// searches and file listings run on workers, which report back here on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/GitVersionQueries.h"
#include "widgets/ui/AddressToolBar.h"

class vdxComboBox;
class wxAuiToolBar;

// The address toolbar of the repository kind (themed, labels and tools included: in dark themes a plain panel's
// labels were black on the dark ground); its Open and Close tools come back to the bar.
class vdGitRepositoryBar : public vdAddressBarTarget, public vdxAddressToolBar, public vd::GitBarReceiver {
public:
    // A selector's change by its combo id; reported once the events in hand are through.
    using Report = std::function<void(unsigned comboId)>;
    // Both panes' branch lists are to be filled for the repository, selecting the branch when one is given.
    using FillBranches = std::function<void(const std::wstring& repository, const std::wstring& branch)>;

    vdGitRepositoryBar(wxWindow* parent, int iSessionId, Report report, FillBranches fillBranches);
    ~vdGitRepositoryBar() override;

    // Lists the repository once (a path listed already keeps its entry); with bSelect it is chosen as the
    // user would choose it, its files listed at once and `fileToSelect` (a full path, may be empty) selected in
    // them; with bReport both choices are reported.
    void AddRepository(const std::wstring& repository, bool bSelect, const std::wstring& fileToSelect,
                       const std::wstring& branchToSelect, bool bReport);
    // The repository combo follows the program's known repositories: entries no longer known go (but the one
    // chosen, which the session works on), new ones are appended in the list's order. Nothing is reported.
    void OnUpdateRepositoriesComboboxes(const std::vector<stGitListItem>& known);
    // The chosen repository's files listed again on a worker, the chosen file kept; nothing is reported.
    void RefreshFiles();
    // The bar's first search: the repositories the program knows, reported one by one.
    void DelayedInitialization();
    // The session closes: every worker still bound to the bar ends at its next check.
    void StopWorkers();
    // True while a search or listing of the bar's runs.
    bool IsScanningRunning() const;

    // What the workers report (main thread).
    void OnGitAddRepositoryDataToList(int iMark, const stGitListItem* pRecord) override;
    void OnGitUpdateFileComboWithFiles(const std::vector<stGitListItem>& files) override;

    // The repositories listed, by combo entry.
    std::vector<std::wstring> Repositories() const;
    // The Close tool closes the files of the session's panes; the Open tool picks a file of the repository.
    void SetCloseHandler(std::function<void()> close) { m_close = std::move(close); }
    void SetOpenHandler(std::function<void()> open) { m_open = std::move(open); }
    // Selects the file of that path inside the repository, as the user would pick it, when it is listed.
    void OnSetVersionPath(const std::wstring& pathInside);
    bool IsOpenEnabled() const;
    // The selected file's path inside the repository with iField 2, else its full path (file combo); the
    // repository's path (repository combo); empty otherwise or without a selection.
    std::wstring GetVersionComboText(unsigned uiComboId, int iField) const;
    // The selected repository and file; false without a selected file.
    bool GetGitSelectedFile(std::wstring& repository, std::wstring& file) const;
    // The Close tool after a load (true) or a close; it waits, like the file combo, while a file list is due.
    void EnableClose(bool bEnable);
    bool IsCloseEnabled() const;
    bool IsGitFileComboEnabled() const { return m_bGitFileComboEnabled; }

    vdxComboBox* RepositoryCombo() const { return m_pRepository; }
    vdxComboBox* FileCombo() const { return m_pFile; }

    // vdAddressBarTarget
    void OnAddressTool(int iToolId) override;
    bool IsAddressToolEnabled(int iToolId) const override;

private:
    // The chosen repository's branches in both panes and its files in the file combo, listed on a worker
    // (bViaThread) or at once; `fileToSelect` is selected (and reported as chosen) when listed.
    void SelectGitRepository(const std::wstring& fileToSelect, bool bViaThread, const std::wstring& branchToSelect,
                             bool bReport);
    // Disabling empties the file combo: its list is out of date until the next one is put in.
    void EnableGitFileCombo(bool bEnable);
    // Drops the repository entries whose record was not refreshed in this pass.
    void RemoveNotUpdatedItems();
    std::wstring SelectedRepository() const;
    // Puts a file list in (header first); the chosen entry or -1, and whether it was found by its path.
    int PutFiles(const std::vector<stGitListItem>& files, bool& bFoundByPath);
    void UpdateTools();

    Report m_report;
    FillBranches m_fillBranches;
    std::function<void()> m_close;
    std::function<void()> m_open;
    vdxComboBox* m_pRepository = nullptr;
    vdxComboBox* m_pFile = nullptr;
    wxAuiToolBar* m_pTools = nullptr;
    std::vector<stGitListItem> m_repositories; // records by repository combo entry
    std::vector<stGitListItem> m_files;        // records by file combo entry
    bool m_bGitFileComboEnabled = true;
    bool m_bLoaded = false;           // the session's panes hold versions: Close has something to close
    bool m_bSelectingGitRepo = false; // a selection an arriving record started is running
    bool m_bReportListedFile = false; // the next file list's chosen file is reported as the user's choice
    std::unique_ptr<vd::GitBarWorkers> m_workers;
};
