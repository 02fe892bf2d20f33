#include "sessionframe/ui/git/GitRepositoryBar.h"

#include <algorithm>

#include <wx/aui/auibar.h>

#include "foundation/services/GitVersionQueries.h"
#include "text/GitVersionSelectors.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

constexpr int kOpenToolId = vd::addressbar::kGitOpenTool;
constexpr int kCloseToolId = vd::addressbar::kGitCloseTool;
// A bar's first search: the repositories the program knows, without a walk.
constexpr int kSavedRepositoriesSearch = 0x40;

std::wstring LastComponent(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

} // namespace

vdGitRepositoryBar::vdGitRepositoryBar(wxWindow* parent, int iSessionId, Report report, FillBranches fillBranches)
    : vdxAddressToolBar(iSessionId, 0, parent, vd::addressbar::kGitRepositoryBar, this),
      m_report(std::move(report)),
      m_fillBranches(std::move(fillBranches))
{
    SetName("GitRepositoryBar");
    m_pRepository = GetGitComboRepository();
    m_pFile = GetGitComboFile();
    m_pTools = GetTools();
    if (vd::GitVersionQueries* git = vd::GetGitVersionQueries())
        m_workers = git->MakeBarWorkers(*this);
    m_pRepository->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        // The user's choice: its files come from a worker, after any search of the bar's has stopped.
        SelectGitRepository(L"", true, L"", true);
        m_report(vd::kGitRepositoryCombo);
    });
    m_pFile->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        m_report(vd::kGitFileCombo);
    });
}

// The workers are told first: a report still queued finds no bar.
vdGitRepositoryBar::~vdGitRepositoryBar() { m_workers.reset(); }

void vdGitRepositoryBar::DelayedInitialization()
{
    if (m_workers)
        m_workers->StartABSearchRepositoriesThread(nullptr, kSavedRepositoriesSearch);
}

void vdGitRepositoryBar::StopWorkers()
{
    if (m_workers)
        m_workers->SetAlwaysAborted(true);
}

bool vdGitRepositoryBar::IsScanningRunning() const { return m_workers && m_workers->IsScanningRunning(); }

void vdGitRepositoryBar::AddRepository(const std::wstring& repository, bool bSelect, const std::wstring& fileToSelect,
                                       const std::wstring& branchToSelect, bool bReport)
{
    if (repository.empty())
        return;
    stGitListItem record;
    record.wsFullPath_ = repository;
    record.wsName_ = LastComponent(repository);
    record.bUpdated_ = true;
    int index = -1;
    for (std::size_t i = 0; i < m_repositories.size(); ++i)
        if (m_repositories[i].wsFullPath_ == repository)
            index = static_cast<int>(i);
    if (index < 0) {
        index = static_cast<int>(m_pRepository->Append(repository));
        m_repositories.push_back(record);
    }
    if (!bSelect)
        return;
    m_pRepository->SetCurSelNew(index);
    SelectGitRepository(fileToSelect, false, branchToSelect, bReport);
    if (bReport)
        m_report(vd::kGitRepositoryCombo);
}

void vdGitRepositoryBar::OnGitAddRepositoryDataToList(int iMark, const stGitListItem* pRecord)
{
    if (!pRecord) {
        // 4 opens a search and changes nothing; its end (2) drops what no report refreshed.
        if (!(iMark & 4) && (iMark & 2))
            RemoveNotUpdatedItems();
        return;
    }
    int index = -1;
    for (std::size_t i = 0; i < m_repositories.size(); ++i)
        if (m_repositories[i].wsFullPath_ == pRecord->wsFullPath_)
            index = static_cast<int>(i);
    if (index < 0) {
        index = static_cast<int>(m_pRepository->Append(pRecord->wsFullPath_));
        m_repositories.emplace_back();
    }
    if (index < 0 || index >= static_cast<int>(m_repositories.size()))
        return;
    stGitListItem& kept = m_repositories[static_cast<std::size_t>(index)];
    kept = *pRecord;
    kept.bUpdated_ = true;
    if (pRecord->iSelectThisPath_ != 1)
        return;
    m_pRepository->SetCurSelNew(index);
    if (!pRecord->wsFileToCompareVersions_.empty() && !m_bSelectingGitRepo) {
        m_bSelectingGitRepo = true;
        SelectGitRepository(pRecord->wsFileToCompareVersions_, false, pRecord->wsSelectedActiveBranch_, true);
        m_bSelectingGitRepo = false;
    }
    m_report(vd::kGitRepositoryCombo);
}

void vdGitRepositoryBar::RemoveNotUpdatedItems()
{
    for (int i = static_cast<int>(m_repositories.size()) - 1; i >= 0; --i) {
        if (m_repositories[static_cast<std::size_t>(i)].bUpdated_)
            continue;
        const bool wasSelected = m_pRepository->GetSelection() == i;
        m_pRepository->DeleteString(i);
        m_repositories.erase(m_repositories.begin() + i);
        if (wasSelected)
            m_pRepository->SetSelection(wxNOT_FOUND);
    }
}

void vdGitRepositoryBar::SelectGitRepository(const std::wstring& fileToSelect, bool bViaThread,
                                             const std::wstring& branchToSelect, bool bReport)
{
    const std::wstring repository = SelectedRepository();
    if (repository.empty())
        return;
    if (m_fillBranches)
        m_fillBranches(repository, branchToSelect);
    EnableGitFileCombo(false);
    m_bReportListedFile = bReport;
    if (bViaThread && m_workers) {
        m_workers->StartABGitFileComboRefresh(repository, fileToSelect, true);
        return;
    }
    std::vector<stGitListItem> files;
    if (m_workers) {
        files = m_workers->ListFilesNow(repository, fileToSelect);
    } else if (vd::GitVersionQueries* git = vd::GetGitVersionQueries()) {
        // Without workers (no Git core) the tracked files stand in.
        stGitListItem header;
        header.wsRelativePath_ = fileToSelect;
        files.push_back(header);
        for (const std::wstring& inside : git->TrackedFiles(repository)) {
            stGitListItem file;
            file.wsRelativePath_ = inside;
            file.wsFullPath_ = repository + L"/" + inside;
            file.wsName_ = LastComponent(inside);
            files.push_back(file);
        }
    }
    OnGitUpdateFileComboWithFiles(files);
}

void vdGitRepositoryBar::EnableGitFileCombo(bool bEnable)
{
    m_bGitFileComboEnabled = bEnable;
    if (!bEnable) {
        m_pFile->Clear();
        m_files.clear();
    }
    m_pFile->Enable(bEnable);
    UpdateTools();
}

void vdGitRepositoryBar::OnGitUpdateFileComboWithFiles(const std::vector<stGitListItem>& files)
{
    if (files.size() < 2)
        return;
    // A list for a repository no longer chosen (the user moved on while it was made) is not this bar's.
    const std::wstring repository = SelectedRepository();
    const std::wstring& first = files[1].wsFullPath_;
    if (repository.empty() || first.compare(0, repository.size() + 1, repository + L"/") != 0)
        return;
    const int previous = m_pFile->GetSelection();
    EnableGitFileCombo(false);
    bool bFoundByPath = false;
    int chosen = PutFiles(files, bFoundByPath);
    if (chosen < 0) {
        const int count = static_cast<int>(m_files.size());
        if (count < previous)
            chosen = count - 1;
        else if (previous >= 1)
            chosen = previous;
    }
    EnableGitFileCombo(true);
    if (chosen >= 0 && chosen < static_cast<int>(m_files.size()))
        m_pFile->SetCurSelNew(chosen);
    const bool report = m_bReportListedFile && bFoundByPath;
    m_bReportListedFile = false;
    if (report)
        m_report(vd::kGitFileCombo);
}

int vdGitRepositoryBar::PutFiles(const std::vector<stGitListItem>& files, bool& bFoundByPath)
{
    const std::wstring& wanted = files.front().wsRelativePath_;
    int chosen = -1;
    for (std::size_t i = 1; i < files.size(); ++i) {
        const stGitListItem& file = files[i];
        const int index = static_cast<int>(m_pFile->Append(file.wsRelativePath_));
        if (index < 0)
            continue;
        m_files.push_back(file);
        if (chosen < 0 && !wanted.empty() && file.wsFullPath_ == wanted) {
            chosen = index;
            bFoundByPath = true;
        }
    }
    return chosen;
}

void vdGitRepositoryBar::RefreshFiles()
{
    const std::wstring repository = SelectedRepository();
    if (repository.empty())
        return;
    // A refresh keeps the chosen file by its path and reports nothing: the panes stay as they are.
    m_bReportListedFile = false;
    const std::wstring file = GetVersionComboText(vd::kGitFileCombo, -1);
    if (m_workers)
        m_workers->StartABGitFileComboRefresh(repository, file, true);
    else
        SelectGitRepository(file, false, L"", false);
}

void vdGitRepositoryBar::OnUpdateRepositoriesComboboxes(const std::vector<stGitListItem>& known)
{
    const std::wstring chosen = SelectedRepository();
    for (stGitListItem& record : m_repositories)
        record.bUpdated_ = false;
    std::vector<bool> taken(known.size(), false);
    for (std::size_t k = 0; k < known.size(); ++k)
        for (stGitListItem& record : m_repositories)
            if (record.wsFullPath_ == known[k].wsFullPath_) {
                record = known[k];
                record.bUpdated_ = true;
                taken[k] = true;
            }
    for (int i = static_cast<int>(m_repositories.size()) - 1; i >= 0; --i) {
        stGitListItem& record = m_repositories[static_cast<std::size_t>(i)];
        // The session's own repository stays, known or not; it counts as refreshed for the next sweep.
        if (record.bUpdated_ || record.wsFullPath_ == chosen) {
            record.bUpdated_ = true;
            continue;
        }
        m_pRepository->DeleteString(i);
        m_repositories.erase(m_repositories.begin() + i);
    }
    for (std::size_t k = 0; k < known.size(); ++k)
        if (!taken[k] && m_pRepository->Append(known[k].wsFullPath_) >= 0) {
            m_repositories.push_back(known[k]);
            m_repositories.back().bUpdated_ = true;
        }
    // Deleting entries before it moved the chosen one.
    for (std::size_t i = 0; i < m_repositories.size(); ++i)
        if (!chosen.empty() && m_repositories[i].wsFullPath_ == chosen)
            m_pRepository->SetCurSelNew(static_cast<int>(i));
}

std::vector<std::wstring> vdGitRepositoryBar::Repositories() const
{
    std::vector<std::wstring> paths;
    for (const stGitListItem& record : m_repositories)
        paths.push_back(record.wsFullPath_);
    return paths;
}

std::wstring vdGitRepositoryBar::SelectedRepository() const
{
    const int sel = m_pRepository->GetSelection();
    return sel >= 0 && sel < static_cast<int>(m_repositories.size())
               ? m_repositories[static_cast<std::size_t>(sel)].wsFullPath_
               : std::wstring();
}

std::wstring vdGitRepositoryBar::GetVersionComboText(unsigned uiComboId, int iField) const
{
    if (uiComboId == vd::kGitRepositoryCombo)
        return SelectedRepository();
    if (uiComboId != vd::kGitFileCombo)
        return {};
    const int sel = m_pFile->GetSelection();
    if (sel < 0 || sel >= static_cast<int>(m_files.size()))
        return {};
    const stGitListItem& file = m_files[static_cast<std::size_t>(sel)];
    return iField == 2 ? file.wsRelativePath_ : file.wsFullPath_;
}

bool vdGitRepositoryBar::GetGitSelectedFile(std::wstring& repository, std::wstring& file) const
{
    const std::wstring full = GetVersionComboText(vd::kGitFileCombo, -1);
    if (full.empty())
        return false;
    file = full;
    repository = SelectedRepository();
    return true;
}

void vdGitRepositoryBar::EnableClose(bool bEnable)
{
    m_bLoaded = bEnable;
    UpdateTools();
}

void vdGitRepositoryBar::OnSetVersionPath(const std::wstring& pathInside)
{
    for (std::size_t i = 0; i < m_files.size(); ++i)
        if (m_files[i].wsRelativePath_ == pathInside) {
            m_pFile->SetCurSelNew(static_cast<int>(i));
            m_report(vd::kGitFileCombo);
            return;
        }
}

bool vdGitRepositoryBar::IsOpenEnabled() const { return IsAddressToolEnabled(kOpenToolId); }

void vdGitRepositoryBar::OnAddressTool(int iToolId)
{
    if (iToolId == kOpenToolId && m_open)
        m_open();
    else if (iToolId == kCloseToolId && m_close)
        m_close();
}

bool vdGitRepositoryBar::IsAddressToolEnabled(int iToolId) const
{
    // Both wait, like the file combo, while a file list is due; Close needs versions to close.
    if (iToolId == kOpenToolId)
        return m_bGitFileComboEnabled;
    return iToolId == kCloseToolId && m_bLoaded && m_bGitFileComboEnabled;
}

void vdGitRepositoryBar::UpdateTools()
{
    m_pTools->EnableTool(kOpenToolId, IsAddressToolEnabled(kOpenToolId));
    m_pTools->EnableTool(kCloseToolId, IsAddressToolEnabled(kCloseToolId));
    m_pTools->Refresh(false);
}

bool vdGitRepositoryBar::IsCloseEnabled() const { return IsAddressToolEnabled(kCloseToolId); }
