// The folders the repository search never enters: their default, and applying an edited list.
#include "foundation/services/CompareChecks.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/files/UserFolders.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"

void CGitWrapper::AddDefaultGitExcludeFolders(CStringListW& vwsExcludedFolders)
{
    const wxString home = korta_util::AddRemoveSlashes(korta_util::GetHomeDirectory(-1), 1, 0);
    vwsExcludedFolders.push_back((home + ".local/share").ToStdWstring());
}

void CGitWrapper::LoadInitalExcludeFolders()
{
    if (!m_pExcludedFolders || !m_pExcludedFolders->empty())
        return;
    CStringListW defaults;
    AddDefaultGitExcludeFolders(defaults);
    for (const std::wstring& folder : defaults)
        m_pExcludedFolders->push_back(folder);
    // Stored at once: the first run fills the list only once, and a run that ends before anything else
    // writes the settings would lose it.
    if (m_storeExcludedFolders)
        m_storeExcludedFolders(*m_pExcludedFolders);
}

bool CGitWrapper::ApplyExludedChanges(const vdxStringList& lstSrc)
{
    if (!korta_util::IsValidGUI(true) || !m_pExcludedFolders)
        return false;
    vdxStringList old = *m_pExcludedFolders;
    m_pExcludedFolders->clear();
    CStringListW added;
    for (const wxString& folder : lstSrc) {
        added.push_back(folder.ToStdWstring());
        m_pExcludedFolders->push_back(folder);
        if (m_pRepositoriesTarget)
            m_pRepositoriesTarget->HideRepository(folder.ToStdWstring());
    }
    // What stays of the old list are the folders no longer excluded: they are searched again.
    CStringListW released;
    for (const wxString& folder : old) {
        bool still = false;
        for (const wxString& now : *m_pExcludedFolders)
            still = still || now == folder;
        if (!still)
            released.push_back(folder.ToStdWstring());
    }
    if (m_storeExcludedFolders)
        m_storeExcludedFolders(*m_pExcludedFolders);
    m_gitRepositories.ResetManuallyAddedFlag(added);
    m_gitRepositories.UpdateOnForbiddenPathsChange(released.empty() ? nullptr : &released);
    m_gitRepositories.SaveList(false);
    return true;
}
