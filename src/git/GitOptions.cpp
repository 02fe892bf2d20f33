// The Git options between the settings store and the Git front end, the program's switches in the global
// Git configuration, and the first run on a machine where git is found.
#include <filesystem>
#include <string>
#include <vector>

#include <wx/arrstr.h>

#include "config/Config.h"
#include "foundation/files/UserFolders.h"
#include "foundation/paths/NativePath.h"
#include "foundation/system/SiblingPrograms.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "git/Ini.h"

namespace fs = std::filesystem;

namespace {

using korta_util::IsRegularFileAt;

// "yes" or "no" in the global configuration decides; anything else leaves the stored value.
bool Decide(const std::wstring& value, bool stored, int& explicitFlag)
{
    // The comparison ignores case, so "Yes" over a stored false returns true and sets the flag.
    // Any other text, "true" or an empty value included, returns `stored` and leaves the flag as
    // the caller had it.
    const std::wstring lower = vdgit::LowerCase(value);
    if (lower == L"yes" || lower == L"no") {
        explicitFlag = 1;
        return lower == L"yes";
    }
    return stored;
}

std::wstring TrimFolder(std::wstring folder)
{
    // Callers append "/git" or "/.gitconfig", so no separator may be left at the end: "/usr/bin/ "
    // becomes "/usr/bin". A lone "/" becomes empty, which still joins to "/.gitconfig".
    while (!folder.empty() && (folder.back() == L'/' || folder.back() == L'\\' || std::iswspace(folder.back())))
        folder.pop_back();
    return folder;
}

std::vector<std::wstring> Folders(const wxArrayString& names)
{
    std::vector<std::wstring> folders;
    for (const wxString& name : names)
        folders.push_back(name.ToStdWstring());
    return folders;
}

std::wstring GlobalValue(CGitWrapper& git, const wchar_t* key)
{
    // An empty result means either that git failed or that the key has no value; the callers treat
    // both the same way. Trailing newlines go because git ends the value it prints with one.
    std::wstring out;
    if (!git.InvokeGit(out, {L"config", L"--global", key}, L"", false, nullptr, true, false, nullptr, nullptr))
        return {};
    while (!out.empty() && out.back() == L'\n')
        out.pop_back();
    return out;
}

} // namespace

void CGitWrapper::LoadGitOptions(bool bWithWindows)
{
    vdConfig& store = *vdConfig::Instance();
    const std::vector<std::wstring> stored = Folders(store.FoundGitPaths());
    SetGitFolder(store.GitPath().ToStdWstring(), &stored);
    m_bGit = store.Git();
    m_sGitName = store.GitName().ToStdWstring();
    m_sGitEmail = store.GitEmail().ToStdWstring();
    // Both calls share one flag, and Decide sets it but never clears it, so an explicit answer
    // from either key is enough. With "no" for defdiffmerge and nothing for defdiff, merge is off,
    // diff keeps its stored value and the flag is 1.
    m_bGitDefMerge = Decide(LoadGitGlobOpt(L"VD", L"defdiffmerge"), store.GitDefMerge(),
                            m_bNewGitDefDiffMergeDetectionLogic);
    m_bGitDefDiff = Decide(LoadGitGlobOpt(L"VD", L"defdiff"), store.GitDefDiff(), m_bNewGitDefDiffMergeDetectionLogic);
    m_bGitBranchSortByStatus = store.GitBranchSortByStatus();
    m_bGitShowChangesConflicts = store.GitShowChangesConflicts();
    m_bGitReinvokeOnAF = store.GitReinvokeOnAF();
    m_bGitAutoScanRepositories = store.GitAutoScanRepositories();
    m_bForceToStartFirstScanning = store.ForceToStartFirstScanning();
    m_bGitScanMapped = store.GitScanMapped();
    m_bGitScanRemovable = store.GitScanRemovable();
    m_bGitScanMounted = store.GitScanMounted();
    m_bGitReviewMode = store.GitReviewMode();
    // This block is meant to run once. The store is marked before the tools are set, so a later
    // load skips it whatever came of those calls. A load without windows leaves the mark unset,
    // and a later one with windows does the work.
    if (m_bGitUseGlobalConfig != 0 && !store.GitGlobalConfigInit() && bWithWindows) {
        store.SetGitGlobalConfigInit(true);
        if (m_bGit && m_bGitDefMerge)
            SetDiffMergeToolVD(L"~", false, true);
        if (m_bGit && m_bGitDefDiff)
            SetDiffMergeToolVD(L"~", false, false);
    }
    m_sGitSSHPath = store.GitSSHPath().ToStdWstring();
    m_bGitFileOrder = store.GitFileOrder();
    m_uiShowGitStageConfirmDlg = static_cast<unsigned>(store.ShowGitStageConfirmDlg());

    // From here on it is the search for git, needed only while no folder is set and the first run
    // is still pending.
    if (!GitFolder().empty() || !store.GitPathFirstRun())
        return;
    wxArrayString found;
    const std::wstring folder = TrimFolder(korta_util::FindExePath(L"git", 1, &found).ToStdWstring());
    const std::vector<std::wstring> searched = Folders(found);
    SetGitFolder(folder, &searched);
    // The candidates are stored before the checks below, so they are kept even if the chosen
    // folder is then rejected.
    store.SetFoundGitPaths(found);
    if (folder.empty() || m_bGit)
        return;
    // A folder counts only if it holds a regular file named "git". Otherwise it is cleared again,
    // and since the first-run mark stays set, the next load searches anew.
    if (!IsRegularFileAt(folder + L"/git")) {
        SetGitFolder(std::wstring(), nullptr);
        return;
    }
    // This arms PrepareFirstGitRun, which acts only while the flag is set and clears it.
    m_bGitFirstDetect = true;
    std::wstring home = korta_util::GetHomeDirectory(-1).ToStdWstring();
    if (home.empty())
        return;
    wxIni ini;
    // The user's file is read directly, without running git. If it opens, its values replace the
    // stored name and email, with empty text for a missing key; PrepareFirstGitRun later asks git
    // for whichever is still empty.
    if (ini.Open(TrimFolder(home) + L"/.gitconfig", wxIni::modeReadonly)) {
        m_sGitName = ini.GetString(L"user", L"name", L"");
        m_sGitEmail = ini.GetString(L"user", L"email", L"");
    }
}

void CGitWrapper::SaveGitOptions(bool bWithWindows)
{
    if (!bWithWindows)
        return;
    SaveGitStoreOptions(true);
    SaveGitConfigOptions(false);
}

void CGitWrapper::SaveGitStoreOptions(bool bWithWindows)
{
    if (!bWithWindows)
        return;
    // Only the program's store is written here, never Git's own configuration, which is why a No
    // in FinishFirstGitRun ends in this method and not in SaveGitOptions.
    vdConfig& store = *vdConfig::Instance();
    store.SetGitPath(GitFolder());
    wxArrayString found;
    for (const std::wstring& f : FoundGitFolders())
        found.Add(f);
    store.SetFoundGitPaths(found);
    store.SetGit(m_bGit);
    store.SetGitName(m_sGitName);
    store.SetGitEmail(m_sGitEmail);
    store.SetGitDefMerge(m_bGitDefMerge);
    store.SetGitDefDiff(m_bGitDefDiff);
    store.SetGitReinvokeOnAF(m_bGitReinvokeOnAF);
    store.SetGitSSHPath(m_sGitSSHPath);
    store.SetGitFileOrder(m_bGitFileOrder);
    store.SetShowGitStageConfirmDlg(static_cast<int>(m_uiShowGitStageConfirmDlg));
    store.SetGitAutoScanRepositories(m_bGitAutoScanRepositories);
    store.SetForceToStartFirstScanning(m_bForceToStartFirstScanning);
    store.SetGitScanMapped(m_bGitScanMapped);
    store.SetGitScanMounted(m_bGitScanMounted);
    store.SetGitScanRemovable(m_bGitScanRemovable);
    store.SetGitBranchSortByStatus(m_bGitBranchSortByStatus);
    store.SetGitShowChangesConflicts(m_bGitShowChangesConflicts);
    store.SetGitReviewMode(m_bGitReviewMode);
    store.Flush();
}

bool CGitWrapper::PrepareFirstGitRun(bool bWithWindows)
{
    if (!bWithWindows || !m_bGitFirstDetect)
        return false;
    // Clearing the flag first makes each detection answer true once; a second call returns false.
    m_bGitFirstDetect = false;
    std::error_code ec;
    // The folder was checked when it was found but may have gone since, so it is tested again
    // before git is run from it.
    if (const std::wstring folder = GitFolder();
        !folder.empty() && fs::is_directory(vdgit::ToBytes(folder), ec) && IsRegularFileAt(folder + L"/git")) {
        if (m_sGitName.empty())
            m_sGitName = GlobalValue(*this, L"user.name");
        if (m_sGitEmail.empty())
            m_sGitEmail = GlobalValue(*this, L"user.email");
    }
    // The first run counts as done even if the folder check failed, so LoadGitOptions does not
    // search again.
    vdConfig::Instance()->SetGitPathFirstRun(false);
    return true;
}

void CGitWrapper::FinishFirstGitRun(bool bYes, const std::wstring& sName, const std::wstring& sEmail, bool bDefDiff,
                                    bool bDefMerge, std::wstring& report, bool& bExistingUser)
{
    report.clear();
    bExistingUser = false;
    m_bGit = bYes;
    // Both answers start with every kind of automatic scan turned off.
    m_bGitAutoScanRepositories = m_bGitScanMapped = m_bGitScanMounted = m_bGitScanRemovable = false;
    // A Yes lets the boxes decide the tool entries. A No leaves the user's Git configuration as it was (only the
    // store is saved): the tool options say what it already holds, an earlier install's entries or none.
    m_bGitDefMerge = bYes ? bDefMerge : IsGitDiffMergeSet(L"~", true) == 1;
    m_bGitDefDiff = bYes ? bDefDiff : IsGitDiffMergeSet(L"~", false) == 1;
    if (bYes) {
        m_bForceToStartFirstScanning = true;
        bool existed = false;
        // If `existed` stays false and no name was given, nothing is written, not even the email.
        if (IsGitConfigExist(true, existed) && (existed || !sName.empty())) {
            std::wstring out;
            if (!sName.empty() && sName != m_sGitName) {
                if (InvokeGit(out, {L"config", L"--global", L"user.name", sName}, L"", false, nullptr, true, false,
                              nullptr, nullptr))
                    m_sGitName = sName;
            } else {
                // Reached with an empty name or one equal to the known name. Only the second sets
                // the flag: "dev" over "dev" gives true and no write, while "dev2" over "dev" is
                // written and leaves it false.
                bExistingUser = !sName.empty();
            }
            // The email is handled apart from the name, and the member changes only if git
            // accepted the value.
            if (!sEmail.empty() && sEmail != m_sGitEmail &&
                InvokeGit(out, {L"config", L"--global", L"user.email", sEmail}, L"", false, nullptr, true, false,
                          nullptr, nullptr))
                m_sGitEmail = sEmail;
            report = out;
        }
        LoadInitalExcludeFolders();
        SaveGitOptions(true);
        // The forced first scan was set above, before the save, so the store holds it; this flag
        // is set afterwards and is not among the stored options.
        m_bRunInitialScanning = true;
        return;
    }
    LoadInitalExcludeFolders();
    SaveGitStoreOptions(true);
}

void CGitWrapper::ChangeGitReviewMode()
{
    m_bGitReviewMode = !m_bGitReviewMode;
    vdConfig::Instance()->SetGitReviewMode(m_bGitReviewMode);
}
