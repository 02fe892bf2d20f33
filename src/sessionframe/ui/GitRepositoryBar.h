// The repository bar above the panes of a Git version session: the repository combo (the repositories the session
// knows), the file combo (the files git tracks in the chosen repository) and the Close tool. A choice the user
// makes is reported by its combo id.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/panel.h>

class vdxComboBox;
class wxAuiToolBar;

class vdGitRepositoryBar : public wxPanel {
public:
    // A selector's change by its combo id; reported once the events in hand are through.
    using Report = std::function<void(unsigned comboId)>;
    // Both panes' branch lists are to be filled for the repository, selecting the branch when one is given.
    using FillBranches = std::function<void(const std::wstring& repository, const std::wstring& branch)>;

    vdGitRepositoryBar(wxWindow* parent, int iSessionId, Report report, FillBranches fillBranches);

    // Lists the repository once (a path listed already keeps its entry); with bSelect it is chosen as the
    // user would choose it, its files listed and `fileToSelect` (a full path, may be empty) selected in them;
    // with bReport both choices are reported.
    void AddRepository(const std::wstring& repository, bool bSelect, const std::wstring& fileToSelect,
                       const std::wstring& branchToSelect, bool bReport);
    // The repository combo follows the program's known repositories: entries no longer known go (but the one
    // chosen, which the session works on), new ones are appended in the list's order. Nothing is reported.
    void OnUpdateRepositoriesComboboxes(const std::vector<std::wstring>& known);
    // The chosen repository's files listed again, the chosen file kept; nothing is reported.
    void RefreshFiles();
    // The repositories listed, by combo entry.
    const std::vector<std::wstring>& Repositories() const { return m_repositories; }
    // The Close tool closes the files of the session's panes.
    void SetCloseHandler(std::function<void()> close) { m_close = std::move(close); }
    // The selected file's path inside the repository with iField 2, else its full path (file combo); the
    // repository's path (repository combo); empty otherwise or without a selection.
    std::wstring GetVersionComboText(unsigned uiComboId, int iField) const;
    // The selected repository and file; false without a selected file.
    bool GetGitSelectedFile(std::wstring& repository, std::wstring& file) const;
    void EnableClose(bool bEnable);
    bool IsCloseEnabled() const;

    vdxComboBox* RepositoryCombo() const { return m_pRepository; }
    vdxComboBox* FileCombo() const { return m_pFile; }

private:
    // The chosen repository's branches in both panes and its files in the file combo, `fileToSelect` selected
    // (reported as chosen) when git tracks it.
    void SelectGitRepository(const std::wstring& fileToSelect, const std::wstring& branchToSelect, bool bReport);
    std::wstring SelectedRepository() const;
    // The repository's tracked files in the file combo, `fileToSelect` selected when listed; its entry or -1.
    int ListFiles(const std::wstring& repository, const std::wstring& fileToSelect);

    Report m_report;
    FillBranches m_fillBranches;
    std::function<void()> m_close;
    vdxComboBox* m_pRepository = nullptr;
    vdxComboBox* m_pFile = nullptr;
    wxAuiToolBar* m_pTools = nullptr;
    std::vector<std::wstring> m_repositories; // by repository combo entry
    std::vector<std::wstring> m_files;        // full paths by file combo entry
};
