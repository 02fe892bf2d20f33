// Status runs into the cache, and the questions asked of it: canonical paths, the repository holding a
// path, whether a folder is a repository root, whether a path is under Git control and its status.
#include <algorithm>
#include <cctype>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/files/WholeFile.h"
#include "git/GitStatusOutput.h"
#include "git/GitText.h"
#include "git/Ini.h"
#include "git/GitWrapper.h"
#include "git/GitWorkTreeData.h"

namespace fs = std::filesystem;

namespace {

bool IsBlankChar(wchar_t c)
{
    return std::iswspace(c) != 0;
}

void TrimTrailing(std::wstring& s, const wchar_t* chars)
{
    while (!s.empty() && (std::wcschr(chars, s.back()) || IsBlankChar(s.back())))
        s.pop_back();
}

bool EndsWith(const std::wstring& s, const std::wstring& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether the canonical path is empty or one of the excluded folders, which are never taken for repositories.
bool NoCandidate(const CStringListW& excluded, const std::wstring& path)
{
    return path.empty() || std::find(excluded.begin(), excluded.end(), path) != excluded.end();
}

std::wstring ParentFolder(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L'/');
    if (slash == std::wstring::npos || slash == 0)
        return {};
    return path.substr(0, slash);
}

} // namespace

std::wstring CGitWrapper::gitpath(const std::wstring& sPath)
{
    std::wstring text = sPath;
    for (wchar_t& c : text)
        if (c == L'\\')
            c = L'/';
    if (text.empty())
        return text;
    if (text.back() == L'/') {
        TrimTrailing(text, L"/");
        return text;
    }
    if (text.back() != L'.')
        return text;
    if (EndsWith(text, L"/..")) {
        text.resize(text.size() - 3);
        text = ParentFolder(text);
        TrimTrailing(text, L"/");
    } else if (EndsWith(text, L"/.")) {
        TrimTrailing(text, L".");
        TrimTrailing(text, L"/");
    }
    return text;
}

bool CGitWrapper::CacheFindLocked(const std::wstring& text, CStringListW* pLines, std::wstring* ppath,
                                  std::wstring* pleft)
{
    const std::wstring* best = nullptr;
    for (const auto& [key, lines] : flgGit) {
        if (pleft) {
            if (text.compare(0, key.size(), key) != 0 || (text.size() > key.size() && text[key.size()] != L'/'))
                continue;
            if (!best || key.size() > best->size())
                best = &key;
        } else if (vdgit::EqualNoCase(key, text)) {
            best = &key;
            break;
        }
    }
    if (!best) {
        if (ppath)
            ppath->clear();
        if (pleft)
            pleft->clear();
        return false;
    }
    if (ppath)
        *ppath = *best;
    if (pleft) {
        std::wstring rest = text.substr(best->size());
        if (!rest.empty() && rest[0] == L'/')
            rest.erase(0, 1);
        *pleft = rest;
    }
    if (pLines)
        *pLines = flgGit.at(*best);
    return true;
}

bool CGitWrapper::StatusRunFailed(const std::wstring& folder)
{
    const std::lock_guard<std::mutex> lock(m_csGit);
    return m_statusFailed.count(folder) != 0;
}

bool CGitWrapper::gitcachefind(const std::wstring& sPath, CStringListW* pLines, std::wstring* ppath,
                               std::wstring* pleft, bool bCachedOnly)
{
    // Both kinds of lookup hold the lock only while they read; status runs never hold it across a run.
    (void)bCachedOnly;
    const std::lock_guard<std::mutex> lock(m_csGit);
    return CacheFindLocked(gitpath(sPath), pLines, ppath, pleft);
}

int CGitWrapper::InvokeGitStatus1(const CStringListW& folders, const std::atomic<bool>* pAborted)
{
    int taken = 0;
    for (const std::wstring& folder : folders) {
        const std::wstring key = gitpath(folder);
        if (key.empty())
            continue;
        // This folder's turn: another run of it ends first.
        struct Turn {
            CGitWrapper& git;
            const std::wstring& key;
            Turn(CGitWrapper& g, const std::wstring& k) : git(g), key(k)
            {
                std::unique_lock<std::mutex> lock(git.m_statusRuns);
                git.m_statusRunEnded.wait(lock, [&] { return git.m_statusRunning.count(key) == 0; });
                git.m_statusRunning.insert(key);
            }
            ~Turn()
            {
                {
                    const std::lock_guard<std::mutex> lock(git.m_statusRuns);
                    git.m_statusRunning.erase(key);
                }
                git.m_statusRunEnded.notify_all();
            }
        } turn(*this, key);
        std::string bytes;
        std::wstring ignored;
        const bool ran =
            InvokeGit(ignored, vdgit::kStatusArguments, key, false, nullptr, false, false, nullptr, &bytes) != 0;
        if (pAborted && pAborted->load())
            continue; // an aborted run keeps the old entry
        const std::lock_guard<std::mutex> lock(m_csGit);
        if (!ran) {
            m_statusFailed.insert(key);
            continue;
        }
        for (auto it = m_statusFailed.lower_bound(key);
             it != m_statusFailed.end() && it->compare(0, key.size(), key) == 0;)
            it = (it->size() == key.size() || (*it)[key.size()] == L'/') ? m_statusFailed.erase(it) : std::next(it);
        flgGit[key] = vdgit::ParseStatusOutput(bytes);
        ++taken;
    }
    return taken;
}

int CGitWrapper::InvokeGitStatus(const std::wstring& folder, const std::atomic<bool>* pAborted)
{
    return InvokeGitStatus1({folder}, pAborted);
}

bool CGitWrapper::IsPassedOver(const std::wstring& sPath) const { return NoCandidate(supGit, gitpath(sPath)); }

bool CGitWrapper::GitIsRepository(const std::wstring& sPath, bool* lpbRemote)
{
    const std::wstring path = gitpath(sPath);
    if (NoCandidate(supGit, path))
        return false;
    const fs::path dotGit = fs::path(vdgit::ToBytes(path)) / ".git";
    if (!vdgit::HoldsRepositoryData(dotGit))
        return false;
    if (lpbRemote) {
        std::string config;
        *lpbRemote = korta_util::ReadFileBytes(wxString::FromUTF8((dotGit / "config").string()), config, 0) &&
                     config.find("[remote") != std::string::npos;
    }
    return true;
}

bool CGitWrapper::GitIsWorkTreeTop(const std::wstring& sPath, bool bCachedOnly)
{
    const std::wstring path = gitpath(sPath);
    if (NoCandidate(supGit, path))
        return false;
    if (vdgit::IsFolderGitWorksIn(fs::path(vdgit::ToBytes(path))))
        return true;
    // The work tree the environment names: no ".git" in it need lead to its data.
    return vdgit::IsNamedTop(EnvironmentRepository(!bCachedOnly), path);
}

std::wstring CGitWrapper::NearestWorkTreeTopBelow(const std::wstring& root, const std::wstring& path,
                                                  bool bCachedOnly)
{
    for (std::wstring up = ParentFolder(path); up.size() > root.size(); up = ParentFolder(up))
        if (GitIsWorkTreeTop(up, bCachedOnly))
            return up;
    return {};
}

bool CGitWrapper::GitControlled(const std::atomic<bool>* pAborted, const std::wstring& sPath, tagStatusCode* sc,
                                std::wstring* branch, std::wstring* oPath, std::wstring* oName, bool bScanBack,
                                bool bFixCase, bool bIgnoreCache, bool bFullScan, bool bCachedOnly)
{
    if (oPath)
        oPath->clear();
    if (oName)
        oName->clear();
    if (!m_bGit)
        return false;
    if (branch)
        branch->clear();
    std::wstring root, left;
    CStringListW lines;
    bool hit = false;
    const std::wstring path = gitpath(sPath);
    if (GitIsWorkTreeTop(path, bCachedOnly)) {
        // A work tree's own status, never that of a repository around it: a nested repository is untracked in
        // the outer one's status, a submodule one entry there, and neither lists its files there.
        hit = gitcachefind(path, &lines, &root, nullptr, bCachedOnly);
        if ((!hit || bIgnoreCache) && !bCachedOnly) {
            InvokeGitStatus(path, pAborted);
            hit = gitcachefind(path, &lines, &root, nullptr, bCachedOnly);
        }
    } else {
        hit = gitcachefind(path, &lines, &root, &left, bCachedOnly);
        // A work tree nested inside the cached one (a submodule, a repository of its own) answers for its files:
        // the outer status lists it as one entry or as untracked. Uncached, it is read now, or, asked the cache
        // alone, not known.
        // One whose status git refused this pass leaves the outer answer standing, until a refresh asks again.
        const std::wstring inner = hit ? NearestWorkTreeTopBelow(root, path, bCachedOnly) : std::wstring();
        bool innerRead = false;
        if (!inner.empty() && (bIgnoreCache || !StatusRunFailed(inner))) {
            hit = false;
            if (!bCachedOnly) {
                InvokeGitStatus(inner, pAborted);
                hit = gitcachefind(path, &lines, &root, &left, false);
                innerRead = true;
            }
        }
        // A refresh reads the answering status once: the nested one just read is fresh already.
        if (hit && bIgnoreCache && !bCachedOnly && !(innerRead && root == inner)) {
            InvokeGitStatus(root, pAborted);
            hit = gitcachefind(path, &lines, &root, &left, false);
        }
        if (!hit && bScanBack) {
            for (std::wstring up = ParentFolder(path); !up.empty() && !hit; up = ParentFolder(up)) {
                if (!GitIsWorkTreeTop(up, bCachedOnly))
                    continue;
                hit = gitcachefind(up, &lines, &root, nullptr, false);
                if (!hit && bCachedOnly)
                    break;
                if (!hit) {
                    InvokeGitStatus(up, pAborted);
                    hit = gitcachefind(up, &lines, &root, nullptr, false);
                }
            }
            left.clear();
        }
    }
    if (!hit)
        return false;
    if (sc) {
        vdgit::getsc(*sc, lines, left, bFixCase, bFullScan);
    } else if (bFixCase) {
        tagStatusCode scratch;
        vdgit::getsc(scratch, lines, left, true, bFullScan);
    }
    if (branch && !lines.empty() && lines[0].size() > 3 && lines[0].rfind(L"## ", 0) == 0)
        *branch = lines[0].substr(3);
    if (oPath)
        *oPath = root;
    if (oName)
        *oName = left;
    return true;
}

int CGitWrapper::GetOpenFileGitStatus(const std::wstring& sPath)
{
    if (sPath.empty() || sPath[0] != L'/')
        return -1;
    // The first folder above the file (from "/" down) that the cache knows as controlled decides.
    CStringListW candidates{L"/"};
    for (std::size_t slash = sPath.find(L'/', 1); slash != std::wstring::npos; slash = sPath.find(L'/', slash + 1))
        candidates.push_back(sPath.substr(0, slash));
    for (const std::wstring& folder : candidates) {
        tagStatusCode sc;
        if (!GitControlled(nullptr, folder, &sc, nullptr, nullptr, nullptr, false, false, false, false, true))
            continue;
        if (!GitControlled(nullptr, sPath, &sc, nullptr, nullptr, nullptr, false, false, false, false, true))
            return -1;
        return vdgit::GetGitItemIcon(vdgit::GitStatus(sc, false), false, true);
    }
    return -1;
}

bool CGitWrapper::GetGitControlledFolder(const std::wstring& sPath, std::wstring* pwsGitFolder,
                                         std::wstring* pwsGitRepo)
{
    if (sPath.empty())
        return false;
    std::wstring output;
    if (!InvokeGit(output, {L"rev-parse", L"--show-toplevel"}, sPath, false, nullptr, true, false, nullptr,
                   nullptr) ||
        output.empty())
        return false;
    if (vdgit::LowerCase(output.substr(0, 7)) == L"fatal: ")
        return false;
    while (!output.empty() && output.back() == L'\n')
        output.pop_back();
    if (pwsGitFolder)
        *pwsGitFolder = output;
    const std::size_t slash = output.find_last_of(L'/');
    if (pwsGitRepo && slash != std::wstring::npos && slash != 0 && slash + 1 < output.size())
        *pwsGitRepo = output.substr(slash + 1);
    return true;
}
