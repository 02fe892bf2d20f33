// A repository's branches and branch files, a file's commits, its newest commit and uncommitted change,
// and copies of a file at two revisions.
#include <cwctype>
#include <filesystem>

#include "foundation/files/TempFiles.h"
#include "foundation/services/AppServices.h"
#include "git/GitArguments.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace fs = std::filesystem;

// The label doubles as a revision value: GetGitDiffForFilesAndCommit compares the revision with
// this translated text, so callers must pass exactly what this returns.
std::wstring GitWorkingTreeRevision()
{
    return wxGetTranslation(L"Working tree").ToStdWstring();
}

// Matched by text like the working tree label, and turned into stage 0 of the index before git is
// asked.
std::wstring GitIndexRevision()
{
    return wxGetTranslation(L"Index/staged").ToStdWstring();
}

namespace {

// Splits at "\n" (the empty piece after the last "\n" included), each piece stripped of leading blanks
// and of the characters in `lead`, and of trailing blanks.
CStringListW Entries(const std::wstring& output, const wchar_t* lead)
{
    // With lead "*", the output "* main\n  dev\n" gives "main", "dev" and "". Empty output still
    // gives one empty piece, so the result has at least one entry and a caller may read the first
    // without a check.
    CStringListW entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = output.find(L'\n', start);
        std::wstring piece = output.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        std::size_t a = 0;
        while (a < piece.size() && (std::iswspace(piece[a]) || std::wcschr(lead, piece[a])))
            ++a;
        std::size_t b = piece.size();
        while (b > a && std::iswspace(piece[b - 1]))
            --b;
        entries.push_back(piece.substr(a, b - a));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return entries;
}

// A file's path relative to the repository root.
std::wstring RelativeTo(const std::wstring& root, const std::wstring& file)
{
    // The closing slash keeps /r/ab/x from passing as a file below /r/a. A file outside the root,
    // or the root itself, comes back unchanged, which GetGitFileAtCommit uses as its test for a
    // foreign path.
    std::wstring prefix = CGitWrapper::gitpath(root) + L"/";
    if (file.size() > prefix.size() && file.compare(0, prefix.size(), prefix) == 0)
        return file.substr(prefix.size());
    return file;
}

} // namespace

int CGitWrapper::GitGetBranches(CStringListW& branches, const std::wstring& sPath, bool bLocalOnly,
                                bool bRemoteOnly, bool bKeepAsteriks)
{
    branches.clear();
    if (!GitIsWorkTreeTop(sPath))
        return 0;
    CStringListW args{L"branch"};
    if (!bLocalOnly)
        args.push_back(L"-a");
    else if (bRemoteOnly)
        args.push_back(L"-r");
    std::wstring output;
    if (!InvokeGit(output, args, gitpath(sPath), false, nullptr, true, false, nullptr, nullptr))
        return 0;
    // The count includes the empty entry after the last newline: two branches give 3. Zero
    // therefore means that the path check or the git call failed.
    branches = Entries(output, bKeepAsteriks ? L"" : L"*");
    return static_cast<int>(branches.size());
}

std::wstring CGitWrapper::UnbornBranch(const std::wstring& sPath)
{
    // Asked of HEAD itself: a status line would carry an upstream and its state after the name, and a detached
    // HEAD (a rebase, a bisect, a tag) would cost a whole status run to learn it is on no branch. A HEAD that names
    // a commit, on a branch or detached, is the answer nearly always and needs no second run; only a HEAD that
    // names none is asked for the branch it is on.
    std::wstring unused;
    // This fails when HEAD names no commit, as in a repository before its first commit.
    if (InvokeGit(unused, {L"rev-parse", L"-q", L"--verify", L"HEAD"}, gitpath(sPath), false, nullptr, false, false,
                  nullptr, nullptr))
        return {};
    std::wstring ref;
    if (!InvokeGit(ref, {L"symbolic-ref", L"-q", L"HEAD"}, gitpath(sPath), false, nullptr, false, false, nullptr,
                   nullptr) ||
        ref.empty())
        return {};
    const std::wstring heads = L"refs/heads/";
    // refs/heads/main gives main; a ref outside refs/heads/ is returned whole. rfind with position
    // 0 looks at the start alone.
    return ref.rfind(heads, 0) == 0 ? ref.substr(heads.size()) : ref;
}

int CGitWrapper::GitGetBranchesFiles(CStringListW& files, const std::wstring& sRepPath, const std::wstring& sBranch)
{
    files.clear();
    if (!GitIsWorkTreeTop(sRepPath) || !vdgit::IsSafeRevision(sBranch))
        return 0;
    // NUL-separated, so names with newlines or quotes come through as they are.
    std::string bytes;
    std::wstring unused;
    if (!InvokeGit(unused, {L"ls-tree", L"-r", L"-z", L"--name-only", L"--end-of-options", sBranch},
                   gitpath(sRepPath), false, nullptr, false, false, nullptr, &bytes))
        return 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // The bytes a.c NUL b.c NUL give a.c and b.c, and the empty entry added below makes the
        // count 3. A last name without its NUL runs to the end of the bytes, and start then lies
        // past the end, which stops the loop.
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        files.push_back(vdgit::FromBytes(bytes.substr(start, end - start)));
        start = end + 1;
    }
    files.emplace_back(); // the entry lists of this family end with an empty one
    return static_cast<int>(files.size());
}

int CGitWrapper::GetGitCommitsForFileAndBranch(const std::wstring& sBranchPath, const std::wstring& sFilePath,
                                               const std::wstring& sBranchName, CStringListW& lwsCommits)
{
    lwsCommits.clear();
    if (!GitIsWorkTreeTop(sBranchPath) || !vdgit::IsSafeRevision(sBranchName) ||
        !vdgit::IsSafeRepoPath(sFilePath))
        return 0;
    std::wstring output;
    // Tabs separate the five fields: full hash, short hash, commit time in Unix seconds, committer
    // name and subject. ParseCommitLog assigns them by position, so a change of this format must
    // be made there too. The -- keeps the path from being read as a revision.
    if (!InvokeGit(output,
                   {L"log", L"--pretty=format:%H%x09%h%x09%ct%x09%cn%x09%s", L"--end-of-options", sBranchName, L"--",
                    vdgit::LiteralPathspec(sFilePath)},
                   gitpath(sBranchPath), false, nullptr, true, true, nullptr, nullptr))
        return 0;
    // A file without commits gives one empty entry, and so a count of 1; ParseCommitLog skips
    // empty lines.
    lwsCommits = Entries(output, L"*");
    return static_cast<int>(lwsCommits.size());
}

// Appends to vCommitLog without clearing it, so a caller that wants just this log passes an empty
// vector.
void CGitWrapper::ParseCommitLog(const CStringListW& lwsCommitLog, std::vector<stCommitLogItem>& vCommitLog)
{
    for (const std::wstring& line : lwsCommitLog) {
        if (line.empty())
            continue;
        CStringListW fields;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find(L'\t', start);
            // Entries serves as a trim here: a line that came from Entries holds no newline, so
            // the first piece is the whole field.
            fields.push_back(Entries(line.substr(start, tab == std::wstring::npos ? tab : tab - start), L"*")[0]);
            if (tab == std::wstring::npos)
                break;
            start = tab + 1;
        }
        stCommitLogItem item;
        std::wstring* targets[] = {&item.wsFullHash_, &item.wsHash_, &item.wsDate_, &item.wsCommitter_,
                                   &item.wsCommit_};
        for (std::size_t i = 0; i < fields.size() && i < 5; ++i)
            *targets[i] = fields[i];
        vCommitLog.push_back(std::move(item));
    }
}

// Returns 0 when the file has a commit or an uncommitted modification, and -1 when it has neither
// or a check fails. A caller that has already checked the repository and the file passes
// bDoGitChecks as false to avoid repeating that.
int CGitWrapper::FindRecentCommitAndUncommitted(const std::wstring& sRepPath, const std::wstring& sFilePath,
                                                std::wstring& sRecentCommit, bool& bUncommittedFound,
                                                bool bDoGitChecks)
{
    sRecentCommit.clear();
    bUncommittedFound = false;
    if (sRepPath.empty() || sFilePath.empty())
        return -1;
    if (bDoGitChecks && (!GitIsWorkTreeTop(sRepPath) ||
                         !GitControlled(nullptr, sFilePath, nullptr, nullptr, nullptr, nullptr, false, false, false,
                                        false, false)))
        return -1;
    const std::wstring root = gitpath(sRepPath);
    const std::wstring relative = RelativeTo(root, sFilePath);
    std::wstring hash;
    if (InvokeGit(hash, {L"log", L"-n1", L"--pretty=format:%H", L"--", vdgit::LiteralPathspec(relative)}, root, false, nullptr, true, true,
                  nullptr, nullptr)) {
        while (!hash.empty() && std::iswspace(hash.back()))
            hash.pop_back();
        // An error text in place of the log (allowed errors) is no hash.
        bool isHash = !hash.empty();
        for (wchar_t c : hash)
            isHash = isHash && std::iswxdigit(c);
        if (isHash)
            sRecentCommit = hash;
    }
    // Porcelain status: stable across languages and versions, paths NUL-separated and unquoted.
    std::string bytes;
    std::wstring unused;
    if (InvokeGit(unused, {L"status", L"--porcelain", L"-z", L"--", vdgit::LiteralPathspec(relative)}, root, false, nullptr, false, false,
                  nullptr, &bytes)) {
        std::size_t start = 0;
        while (start < bytes.size() && !bUncommittedFound) {
            std::size_t end = bytes.find('\0', start);
            if (end == std::string::npos)
                end = bytes.size();
            const std::wstring entry = vdgit::FromBytes(bytes.substr(start, end - start));
            start = end + 1;
            // An entry is two status letters, a blank and the path: in " M src/a.c" the second
            // letter is M and the path starts at 3. The first letter is the index state and the
            // second the working tree state, so staged and unstaged modifications both count. The
            // size test comes first because it makes the indexing valid.
            bUncommittedFound = entry.size() > 3 && (entry[0] == L'M' || entry[1] == L'M') &&
                                entry.substr(3) == relative;
        }
    }
    return (!bUncommittedFound && sRecentCommit.empty()) ? -1 : 0;
}

namespace {

// In a unique folder the copy keeps the file's own name and is not created here; otherwise out is
// an empty temporary file, already created, with the same extension. Whatever writes the copy must
// therefore be able to overwrite.
bool MakeCopyPath(const std::wstring& file, bool inUniqueFolder, std::wstring& out)
{
    const fs::path p(vdgit::ToBytes(file));
    if (inUniqueFolder) {
        const std::wstring name = vdgit::FromBytes(p.filename().string());
        const wxString folder = korta_util::GetUniqueTempFolder(nullptr, name.c_str(), nullptr);
        if (folder.empty() || name.empty())
            return false;
        std::wstring f = folder.ToStdWstring();
        if (!f.empty() && f.back() != L'/')
            f += L'/';
        out = f + name;
        return true;
    }
    // The copy takes the reserved name itself: a name made beside it would stay behind once the copy goes.
    return korta_util::CreateEmptyTempFileWithExtension(out, vdgit::FromBytes(p.extension().string()));
}

bool WriteBytes(const std::wstring& path, const std::string& bytes)
{
    return korta_util::CreateTempFileWithContent(path.c_str(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                                                 false);
}

// Works on a path whose file was not written or is already gone: the error code takes the failure
// instead of an exception. The cleared path tells the caller that there is no file.
void Remove(std::wstring& path)
{
    std::error_code ec;
    if (!path.empty())
        fs::remove(fs::path(vdgit::ToBytes(path)), ec);
    path.clear();
}

} // namespace

bool CGitWrapper::WriteRevision(const std::wstring& root, const std::wstring& relative, const std::wstring& revision,
                                const std::wstring& out)
{
    if (!vdgit::IsSafeRevision(revision) || !vdgit::IsSafeRepoPath(relative))
        return false;
    std::string bytes;
    std::wstring unused;
    // The ./ makes git resolve the path from root, the folder it runs in. Revision HEAD and
    // src/a.c make HEAD:./src/a.c, and :0 makes :0:./src/a.c, the staged content. Output without
    // any bytes counts as failure.
    if (!InvokeGit(unused, {L"show", L"--end-of-options", revision + L":./" + relative}, root, false, nullptr, false,
                   false, nullptr, &bytes) ||
        bytes.empty())
        return false;
    return WriteBytes(out, bytes);
}

int CGitWrapper::GetGitFileAtCommit(const std::wstring& sRepPath, const std::wstring& sFilePath,
                                    const std::wstring& sCommit, std::wstring& wsOutPath)
{
    wsOutPath.clear();
    if (sRepPath.empty() || sFilePath.empty() || sCommit.empty() || !GitIsWorkTreeTop(sRepPath))
        return -1;
    const std::wstring root = gitpath(sRepPath);
    const std::wstring relative = RelativeTo(root, sFilePath);
    if (relative == sFilePath || !MakeCopyPath(sFilePath, true, wsOutPath))
        return -1; // not a file of the repository
    if (WriteRevision(root, relative, sCommit, wsOutPath))
        return 0;
    // Clears wsOutPath as well, so a path is left in it only on success.
    Remove(wsOutPath);
    return -1;
}

int CGitWrapper::GetGitDiffForFilesAndCommit(const std::wstring& sRepPath, const std::wstring& sFilePath,
                                             const std::wstring& sCommit1, const std::wstring& sCommit2,
                                             std::wstring& wsOutPath1, std::wstring& wsOutPath2,
                                             int iSessionIdToStoreName, bool bGitReviewMode, bool bFirstFileOnly,
                                             bool bInUniqueFolder)
{
    if (sRepPath.empty() || sFilePath.empty() || sCommit1.empty() || sCommit2.empty() ||
        !GitIsWorkTreeTop(sRepPath))
        return -1;
    if (!GitControlled(nullptr, sFilePath, nullptr, nullptr, nullptr, nullptr, false, false, false, false, false))
        return -1;
    std::wstring recent;
    bool uncommitted = false;
    // The repository and file checks are switched off here because both were just made above.
    if (FindRecentCommitAndUncommitted(sRepPath, sFilePath, recent, uncommitted, false) != 0)
        return -1;
    wsOutPath1.clear();
    wsOutPath2.clear();
    const std::wstring first = bGitReviewMode && !recent.empty() ? recent : sCommit1;
    // Both paths were cleared above, so when the first call fails, the second Remove gets an empty
    // path and deletes nothing.
    if (!MakeCopyPath(sFilePath, bInUniqueFolder, wsOutPath1) || !MakeCopyPath(sFilePath, bInUniqueFolder, wsOutPath2)) {
        Remove(wsOutPath1);
        Remove(wsOutPath2);
        return -1;
    }
    // A negative id hands over no names. Otherwise both are handed over before any content is
    // written, so they are sent even when a side fails or the second copy is dropped.
    if (iSessionIdToStoreName >= 0) {
        if (vd::AppServices* app = vd::GetAppServices()) {
            app->SendFileNameToDelete(wsOutPath1.c_str(), iSessionIdToStoreName);
            app->SendFileNameToDelete(wsOutPath2.c_str(), iSessionIdToStoreName);
        }
    }
    const std::wstring root = gitpath(sRepPath);
    const std::wstring relative = RelativeTo(root, sFilePath);
    auto side = [&](const std::wstring& revision, const std::wstring& out) {
        // The working tree side is copied from disk, not through git, and must overwrite: without
        // the unique folder MakeCopyPath has already created the file.
        if (revision == GitWorkingTreeRevision()) {
            std::error_code ec;
            return fs::copy_file(fs::path(vdgit::ToBytes(sFilePath)), fs::path(vdgit::ToBytes(out)),
                                 fs::copy_options::overwrite_existing, ec);
        }
        return WriteRevision(root, relative, revision == GitIndexRevision() ? L":0" : revision, out);
    };
    bool ok = side(first, wsOutPath1);
    if (ok && bFirstFileOnly)
        Remove(wsOutPath2);
    else if (ok)
        ok = side(sCommit2, wsOutPath2);
    if (ok)
        return 0;
    Remove(wsOutPath1);
    Remove(wsOutPath2);
    return -1;
}
