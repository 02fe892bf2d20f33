/*
 * Fills two dependent selectors and keeps each in step with a vector indexed by combo entry:
 * m_repositories holds the repository paths, m_files the full paths behind the relative ones the
 * file combo shows. A repository choice, made by the user or through AddRepository with bSelect,
 * runs through SelectGitRepository, which asks for the branches, turns the Close tool off and
 * lists the files again. Choices reach the owner through the report callback as a combo id.
 * Entries must be added and removed in a combo and its vector together, at the same position,
 * since a selection is read back by index alone.
 */
#include "sessionframe/ui/GitRepositoryBar.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/services/UiScale.h"
#include "foundation/services/GitVersionQueries.h"
#include "foundation/ui/CommandImages.h"
#include "text/GitVersionSelectors.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

constexpr int kRepositoryWindowId = 512;
constexpr int kFileWindowId = 256;
constexpr int kCloseToolId = 26128;
constexpr int kCloseImage = 30159; // the Close File command's picture

} // namespace

vdGitRepositoryBar::vdGitRepositoryBar(wxWindow* parent, int iSessionId, Report report, FillBranches fillBranches)
    : wxPanel(parent, wxID_ANY), m_report(std::move(report)), m_fillBranches(std::move(fillBranches))
{
    SetName("GitRepositoryBar");
    m_pRepository = new vdxComboBox(iSessionId, this, kRepositoryWindowId, korta_util::GIT_COMBO, 0, wxDefaultSize,
                                    wxCB_READONLY);
    m_pFile = new vdxComboBox(iSessionId, this, kFileWindowId, korta_util::GIT_COMBO, 0, wxDefaultSize,
                              wxCB_READONLY);
    m_pTools = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE);
    const unsigned scale = korta_util::GetScale();
    m_pTools->AddTool(kCloseToolId, wxString(), vd::GetCommandImage(kCloseImage, scale, imagesNormal),
                      vd::GetCommandImage(kCloseImage, scale, imagesDisabled), wxITEM_NORMAL, _("Close"), wxString(),
                      nullptr);
    m_pTools->Realize();
    // Close starts disabled and nothing in this class enables it by itself; the owner does so
    // through EnableClose.
    m_pTools->EnableTool(kCloseToolId, false);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Repository")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    sizer->Add(m_pRepository, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("File")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    sizer->Add(m_pFile, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    sizer->Add(m_pTools, 0, wxALIGN_CENTER_VERTICAL);
    SetSizer(sizer);
    m_pRepository->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        // The empty texts name no file, so ListFiles selects none and a choice by the user reports
        // the repository combo alone.
        SelectGitRepository(L"", L"", true);
        m_report(vd::kGitRepositoryCombo);
    });
    m_pTools->Bind(
        wxEVT_TOOL,
        [this](wxCommandEvent&) {
            // The handler is empty until SetCloseHandler is called, and calling an empty
            // std::function would throw.
            if (m_close)
                m_close();
        },
        kCloseToolId);
    m_pFile->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        m_report(vd::kGitFileCombo);
    });
}

void vdGitRepositoryBar::AddRepository(const std::wstring& repository, bool bSelect, const std::wstring& fileToSelect,
                                       const std::wstring& branchToSelect, bool bReport)
{
    if (repository.empty())
        return;
    // Paths are compared exactly, so one folder spelled with another case or separator gets an
    // entry of its own.
    int index = -1;
    for (std::size_t i = 0; i < m_repositories.size(); ++i)
        if (m_repositories[i] == repository)
            index = static_cast<int>(i);
    if (index < 0) {
        index = static_cast<int>(m_pRepository->Append(repository));
        m_repositories.push_back(repository);
    }
    if (!bSelect)
        return;
    // The selection must be set first: SelectGitRepository reads the repository from the combo and
    // takes no argument for it.
    m_pRepository->SetCurSelNew(index);
    SelectGitRepository(fileToSelect, branchToSelect, bReport);
    // When the file was found, SelectGitRepository has already reported the file combo, so the
    // owner hears of the file before the repository.
    if (bReport)
        m_report(vd::kGitRepositoryCombo);
}

void vdGitRepositoryBar::SelectGitRepository(const std::wstring& fileToSelect, const std::wstring& branchToSelect,
                                             bool bReport)
{
    const std::wstring repository = SelectedRepository();
    if (repository.empty())
        return;
    if (m_fillBranches)
        m_fillBranches(repository, branchToSelect);
    // The file list is out of date from here until it is filled again: its tools wait.
    EnableClose(false);
    const int chosen = ListFiles(repository, fileToSelect);
    if (chosen >= 0 && bReport)
        m_report(vd::kGitFileCombo);
}

int vdGitRepositoryBar::ListFiles(const std::wstring& repository, const std::wstring& fileToSelect)
{
    m_pFile->Clear();
    m_files.clear();
    m_pFile->Disable();
    vd::GitVersionQueries* git = vd::GetGitVersionQueries();
    int chosen = -1;
    if (git)
        for (const std::wstring& inside : git->TrackedFiles(repository)) {
            if (inside.empty())
                continue;
            // For repository /work/app and the tracked path src/a.c, the combo shows src/a.c and
            // m_files gets /work/app/src/a.c. A fileToSelect therefore matches only as a full path
            // joined in just this way.
            const std::wstring full = repository + L"/" + inside;
            const int index = static_cast<int>(m_pFile->Append(inside));
            m_files.push_back(full);
            if (chosen < 0 && !fileToSelect.empty() && full == fileToSelect)
                chosen = index;
        }
    m_pFile->Enable();
    if (chosen >= 0)
        m_pFile->SetCurSelNew(chosen);
    return chosen;
}

void vdGitRepositoryBar::RefreshFiles()
{
    const std::wstring repository = SelectedRepository();
    // The chosen path is fetched as a copy before ListFiles clears m_files, so it outlives the
    // clearing. If git no longer lists that file, no entry is selected afterwards.
    if (!repository.empty())
        ListFiles(repository, GetVersionComboText(vd::kGitFileCombo, -1));
}

void vdGitRepositoryBar::OnUpdateRepositoriesComboboxes(const std::vector<std::wstring>& known)
{
    const std::wstring chosen = SelectedRepository();
    const auto isKnown = [&known](const std::wstring& path) {
        return std::find(known.begin(), known.end(), path) != known.end();
    };
    // Walking from the end keeps the indexes still to come valid: deleting entry 2 of 0 to 3 moves
    // entry 3 down to 2, which has been looked at already.
    for (int i = static_cast<int>(m_repositories.size()) - 1; i >= 0; --i) {
        const std::wstring& path = m_repositories[static_cast<std::size_t>(i)];
        if (path == chosen || isKnown(path))
            continue;
        m_pRepository->DeleteString(i);
        // `path` refers into this vector and must not be used after the erase.
        m_repositories.erase(m_repositories.begin() + i);
    }
    // The search runs over the growing list, so a path that occurs twice in `known` is appended
    // once.
    for (const std::wstring& path : known)
        if (std::find(m_repositories.begin(), m_repositories.end(), path) == m_repositories.end()) {
            m_pRepository->Append(path);
            m_repositories.push_back(path);
        }
    // Deleting entries before it moved the chosen one.
    for (std::size_t i = 0; i < m_repositories.size(); ++i)
        if (!chosen.empty() && m_repositories[i] == chosen)
            m_pRepository->SetCurSelNew(static_cast<int>(i));
}

std::wstring vdGitRepositoryBar::SelectedRepository() const
{
    const int sel = m_pRepository->GetSelection();
    return sel >= 0 && sel < static_cast<int>(m_repositories.size()) ? m_repositories[static_cast<std::size_t>(sel)]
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
    // Field 2 reads the relative path off the combo; other values give the full path from m_files.
    return iField == 2 ? m_pFile->GetString(sel).ToStdWstring() : m_files[static_cast<std::size_t>(sel)];
}

bool vdGitRepositoryBar::GetGitSelectedFile(std::wstring& repository, std::wstring& file) const
{
    const std::wstring full = GetVersionComboText(vd::kGitFileCombo, -1);
    // On false both output strings are left as the caller passed them.
    if (full.empty())
        return false;
    file = full;
    repository = SelectedRepository();
    return true;
}

void vdGitRepositoryBar::EnableClose(bool bEnable)
{
    m_pTools->EnableTool(kCloseToolId, bEnable);
    // EnableTool changes only the tool's state; the repaint makes it visible.
    m_pTools->Refresh(false);
}

bool vdGitRepositoryBar::IsCloseEnabled() const { return m_pTools->GetToolEnabled(kCloseToolId); }
