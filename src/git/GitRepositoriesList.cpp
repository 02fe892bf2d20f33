// The known repositories: the list, its file of UTF-32 lines and the operations of the scans and panes.
#include "git/GitRepositoriesList.h"

#include <filesystem>

#include "foundation/services/CompareChecks.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/WholeFile.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitLists.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace {

// The file holds whole wide characters, four little-endian bytes each, whatever wchar_t is in memory.
constexpr std::size_t kBytesPerChar = 4;
// A file larger than this is no list of repositories: it is read as holding none.
constexpr std::size_t kMaxListFileBytes = 64u << 20;

bool IsFolder(const std::wstring& path)
{
    // The overload with an error code does not throw, so a path that can't be examined counts as
    // no folder. LoadFile and TestForRemovedFolders then drop its entry.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(vdgit::ToBytes(path), ec);
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix)
{
    // A text shorter than the prefix simply compares unequal. An empty prefix matches every text,
    // so callers must not pass one where a match means removal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string EncodeUtf32(const std::wstring& text)
{
    std::string bytes;
    bytes.reserve(text.size() * kBytesPerChar);
    for (wchar_t c : text) {
        const auto unit = static_cast<std::uint32_t>(c);
        // The lowest byte goes first, taken by shifting, so the file is the same whatever the
        // machine's byte order: "A" (0x41) becomes 41 00 00 00.
        for (std::size_t b = 0; b < kBytesPerChar; ++b)
            bytes += static_cast<char>((unit >> (8 * b)) & 0xFF);
    }
    return bytes;
}

// The text up to the first zero character.
std::wstring DecodeUtf32(const std::string& bytes)
{
    std::wstring text;
    for (std::size_t i = 0; i + kBytesPerChar <= bytes.size(); i += kBytesPerChar) {
        std::uint32_t unit = 0;
        // The step through unsigned char matters: a byte such as 0xE9 held in a signed char would
        // otherwise extend its sign over the higher bytes. One to three bytes left over at the end
        // are ignored.
        for (std::size_t b = 0; b < kBytesPerChar; ++b)
            unit |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
        if (unit == 0)
            break;
        text += static_cast<wchar_t>(unit);
    }
    return text;
}

// The decimal value of the leading digits; none gives 0.
int LeadingNumber(const std::wstring& text)
{
    // "06" gives 6 and "4x" gives 4. ParseLine passes two characters at most, so the value can't
    // overflow.
    int value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            break;
        value = value * 10 + (c - L'0');
    }
    return value;
}

} // namespace

std::wstring RepositoryKey(const std::wstring& path)
{
    // Paths that differ only in case share one entry. The key serves for lookup and prefix tests;
    // the path as written stays in wsFullPath_.
    return vdgit::LowerCase(path);
}

std::wstring CGitRepositoriesList::ListFilePath()
{
    wxString folder = korta_util::GetHomeDirectory(0);
    if (!folder.EndsWith("/"))
        folder += "/";
    return (folder + "GitRepositories.dat").ToStdWstring();
}

std::wstring CGitRepositoriesList::FormatLine(const stGitListItem& item)
{
    // State bits 4, icon 6 and path "/r" give "4?06?/r"; a negative icon leaves its field out,
    // giving "4?/r". The icon field is padded or cut to two characters because ParseLine finds the
    // next "?" by position.
    std::wstring line = std::to_wstring(item.iDrawingState_ & kStoredStateBits) + L"?";
    if (item.iRepositoryIconNum_ >= 0) {
        std::wstring icon = std::to_wstring(item.iRepositoryIconNum_);
        if (icon.size() == 1)
            icon = L"0" + icon;
        line += icon.substr(0, 2) + L"?";
    }
    return line + item.wsFullPath_ + L"\n";
}

CGitRepositoriesList::ParsedLine CGitRepositoriesList::ParseLine(const std::wstring& line)
{
    ParsedLine parsed;
    std::wstring rest = line;
    // The fields are recognised by where "?" stands. In "4?06?/r" the state is 4, the rest "06?/r"
    // gives icon 6, and "/r" remains as the path. "4?/r" has no icon field, and a line without the
    // first "?" is taken whole as a path; absent fields keep the defaults of ParsedLine.
    if (line.size() > 2 && line[1] == L'?') {
        parsed.iState = LeadingNumber(line.substr(0, 1));
        rest.erase(0, 2);
        if (line.size() > 5 && rest.size() > 2 && rest[2] == L'?') {
            parsed.iIcon = LeadingNumber(rest.substr(0, 2));
            rest.erase(0, 3);
        }
    }
    parsed.path = rest;
    return parsed;
}

void CGitRepositoriesList::AddItem(const stGitListItem& item)
{
    if (item.wsFullPath_.empty())
        return;
    // Wherever both mutexes are needed, m_loadRun is taken first and m_csRepositoriesList second;
    // the reverse order could deadlock. Waiting for m_loadRun also keeps a file load from
    // replacing the map and losing this entry. An existing entry with the same key is overwritten
    // whole, icon and state included.
    const std::lock_guard<std::mutex> load(m_loadRun);
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    m_mpRepositories[RepositoryKey(item.wsFullPath_)] = item;
}

bool CGitRepositoriesList::FindItem(std::wstring& sRepositoriesPath, mapRepositories::iterator& foundIter,
                                    bool bMakeLower)
{
    // No lock is taken here, so the caller must keep other threads from changing the list for as
    // long as it uses the iterator. On an empty list neither the text nor the iterator is touched.
    if (m_mpRepositories.empty())
        return false;
    // The caller's own string is rewritten to key form. Without bMakeLower it must already be in
    // that form, or the entry is not found.
    if (bMakeLower)
        sRepositoriesPath = RepositoryKey(sRepositoriesPath);
    foundIter = m_mpRepositories.find(sRepositoriesPath);
    return foundIter != m_mpRepositories.end();
}

void CGitRepositoriesList::CopyList(mapRepositories& dst)
{
    // Only the inner lock is needed for a copy, so this does not wait for a file load that is
    // still reading.
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    dst = m_mpRepositories;
}

void CGitRepositoriesList::ResetList()
{
    const std::lock_guard<std::mutex> load(m_loadRun);
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    // m_bLoaded keeps its value, so after an earlier load the next SaveList may store the empty
    // list.
    m_mpRepositories.clear();
}

void CGitRepositoriesList::SaveList(bool /*bFromThread*/)
{
    if (!korta_util::IsValidGUI(false) || !m_git.m_bGit)
        return;
    // Held until the file is committed, so saves can't overlap and no load reads in between. The
    // inner lock below covers only the formatting, and readers of the list don't wait for the
    // disk.
    const std::lock_guard<std::mutex> load(m_loadRun);
    const std::wstring path = ListFilePath();
    std::error_code ec;
    if (!m_bLoaded && std::filesystem::exists(vdgit::ToBytes(path), ec))
        return; // an unloaded list never overwrites a stored one
    std::wstring text;
    {
        const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
        for (const auto& [key, item] : m_mpRepositories)
            text += FormatLine(item);
    }
    const std::string bytes = EncodeUtf32(text);
    // The whole list replaces the old file at once: a failed write leaves the stored list as it was.
    korta_util::AtomicFile file(wxString(path), true);
    if (!file.Open())
        return;
    // By now the list was either loaded or had no stored file to protect, so later saves may pass
    // the check above.
    m_bLoaded = true;
    if (!file.Write(bytes.data(), bytes.size()) || !file.Commit(-1, false))
        return;
    // An empty list leaves the forced first scan pending; only a stored repository ends it.
    if (!bytes.empty())
        m_git.m_bForceToStartFirstScanning = false;
}

void CGitRepositoriesList::TakeReported(int iMode, const stGitListItem& item)
{
    // AddItem releases m_loadRun before SaveList takes it, as a std::mutex can't be locked twice
    // by one thread. With iMode 3 the list is marked loaded first, so the save goes through; with
    // 2 alone, an unloaded list is not written over an existing file.
    AddItem(item);
    if (iMode & 1)
        m_bLoaded = true;
    if (iMode & 2)
        SaveList(false);
}

std::vector<std::pair<std::wstring, std::wstring>> CGitRepositoriesList::KeysAndPaths()
{
    // A snapshot lets the callers run git for each entry with the list unlocked. An entry may be
    // erased meanwhile, so they look its key up again before writing.
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    std::vector<std::pair<std::wstring, std::wstring>> out;
    for (const auto& [key, item] : m_mpRepositories)
        out.emplace_back(key, item.wsFullPath_);
    return out;
}

int CGitRepositoriesList::FreshRepositoryIcon(const std::wstring& path, const CGitScanTarget* pTarget)
{
    // Call this without the list lock, since git may take long. On -1 the callers leave the
    // entry's old icon alone.
    tagStatusCode sc;
    const std::atomic<bool>* aborted = pTarget ? pTarget->AbortFlag() : nullptr;
    if (!m_git.GitControlled(aborted, path, &sc, nullptr, nullptr, nullptr, false, false, true, true, false))
        return -1;
    return CGitScanRepositories::GetRepositoryIcon(sc);
}

void CGitRepositoriesList::LoadList(bool bCheckCreation, CGitScanTarget* pTarget, bool bUpdateGitStates,
                                    const CStringListW* pvwsForbiddenPaths,
                                    const CStringListW* pvwsNetworkRemovableDrives)
{
    if (!pTarget || !korta_util::IsValidGUI(true) || !pTarget->HasWindow())
        return;
    bool refresh;
    {
        // The lock is released again before m_loadRun is taken below, which keeps the order of the
        // two. A check of an empty list falls through to the file load.
        const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
        refresh = bCheckCreation && !m_mpRepositories.empty();
    }
    if (!refresh) {
        // A file load runs no git and sends nothing: the operations that change the list wait for it.
        const std::lock_guard<std::mutex> load(m_loadRun);
        m_bLoading = true;
        LoadFile(pTarget, pvwsForbiddenPaths, pvwsNetworkRemovableDrives);
        m_bLoading = false;
        return;
    }
    // A refresh runs git for every entry: it holds the list only to write each icon back, so the main
    // thread, which may be asked to handle a worker's message meanwhile, never waits for the walk.
    bool aborted = false;
    if (bUpdateGitStates) {
        for (const auto& [key, path] : KeysAndPaths()) {
            // An abort keeps the icons already written but skips the removal of drives below.
            if ((aborted = pTarget->IsAborted()))
                break;
            const int icon = FreshRepositoryIcon(path, pTarget);
            if (icon < 0)
                continue;
            const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
            const auto found = m_mpRepositories.find(key);
            if (found != m_mpRepositories.end())
                found->second.iRepositoryIconNum_ = icon;
        }
    }
    if (!aborted && pvwsNetworkRemovableDrives && !pvwsNetworkRemovableDrives->empty()) {
        // UpdateRemovedNetworkRemovableDrives takes no lock itself and relies on this one.
        const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
        UpdateRemovedNetworkRemovableDrives(*pvwsNetworkRemovableDrives);
    }
}

void CGitRepositoriesList::LoadFile(CGitScanTarget* pTarget, const CStringListW* pvwsForbiddenPaths,
                                    const CStringListW* pvwsNetworkRemovableDrives)
{
    std::string bytes;
    if (!korta_util::ReadFileBytes(wxString(ListFilePath()), bytes, kMaxListFileBytes))
        return; // missing or unreadable: the list stays as it is
    // An empty file is how an empty list is stored (the first run writes one): it is loaded, so that the
    // repositories found later may be saved over it.
    if (bytes.empty()) {
        m_bLoaded = true;
        return;
    }
    CStringListW lines;
    korta_util::StringToListW(DecodeUtf32(bytes), lines, L"", L"", L"\n");
    std::erase_if(lines, [](const std::wstring& line) { return line.empty(); });
    // A file with nothing but blank lines, or too short for one character, ends here with
    // m_bLoaded unchanged, so it does not count as an empty list that was loaded.
    if (lines.empty())
        return;
    CStringListW forbidden;
    if (pvwsForbiddenPaths)
        forbidden = *pvwsForbiddenPaths;
    else
        CGitScanRepositories::GetForbiddenPaths(m_git, forbidden);

    // The entries are gathered aside and swapped in at the end, so other threads see the old list
    // or the new one, never a part of it.
    mapRepositories loaded;
    bool aborted = false;
    for (const std::wstring& line : lines) {
        if ((aborted = pTarget->IsAborted()))
            break;
        const ParsedLine parsed = ParseLine(line);
        if (parsed.iIcon >= 0)
            m_bPreloadedIconsFound = true;
        if (!IsFolder(parsed.path))
            continue;
        // A repository the user added by hand is kept even if its path is forbidden; for the
        // others only an exact match drops the line.
        if (!(parsed.iState & kManuallyAdded)) {
            bool isForbidden = false;
            for (const std::wstring& f : forbidden)
                isForbidden = isForbidden || f == parsed.path;
            if (isForbidden)
                continue;
        }
        wxString root, name;
        // The folder may still exist without a repository; such a line is dropped too.
        if (!korta_util::GetGitFileRepositoryPathAndFilePath(parsed.path, root, name))
            continue;
        stGitListItem item;
        item.iIconType_ = -1;
        item.wsFullPath_ = root.ToStdWstring();
        item.wsName_ = name.ToStdWstring();
        // A line without an icon gets 6, so the next save writes the field: "4?/r" comes back as
        // "4?06?/r".
        item.iRepositoryIconNum_ = parsed.iIcon >= 0 ? parsed.iIcon : 6;
        item.iDrawingState_ = parsed.iState;
        loaded[RepositoryKey(parsed.path)] = item; // a later duplicate line wins
    }
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    // A partly read list is thrown away. Clearing m_bLoaded matters as much as clearing the map:
    // SaveList then refuses to replace the stored file with the empty list.
    if (aborted) {
        m_bLoaded = false;
        m_mpRepositories.clear();
        return;
    }
    m_mpRepositories = std::move(loaded);
    m_bLoaded = true;
    if (pvwsNetworkRemovableDrives && !pvwsNetworkRemovableDrives->empty())
        UpdateRemovedNetworkRemovableDrives(*pvwsNetworkRemovableDrives);
}

void CGitRepositoriesList::AddSavedRepositoriesToList(CGitScanTarget* pTarget)
{
    if (!pTarget || !pTarget->HasWindow() || !korta_util::IsValidGUI(true))
        return;
    {
        const std::lock_guard<std::mutex> waitForLoad(m_loadRun); // a file load in progress ends first
    }
    // Entries added after this snapshot are not sent, and neither are those for which git gives no
    // icon. On an abort, the items already sent stay with the target.
    for (const auto& [key, path] : KeysAndPaths()) {
        if (pTarget->IsAborted())
            break;
        const int icon = FreshRepositoryIcon(path, pTarget);
        if (icon < 0)
            continue;
        stGitListItem item;
        {
            const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
            const auto found = m_mpRepositories.find(key);
            if (found == m_mpRepositories.end())
                continue;
            found->second.iRepositoryIconNum_ = icon;
            item = found->second;
        }
        pTarget->AddItem(item); // outside the lock: the window's handling may ask for the list
    }
}

void CGitRepositoriesList::TestForRemovedFolders()
{
    const std::lock_guard<std::mutex> load(m_loadRun);
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    // Every entry is tested, those added by hand included. erase returns the next iterator, so the
    // loop must not advance after it.
    for (auto it = m_mpRepositories.begin(); it != m_mpRepositories.end();)
        it = IsFolder(it->second.wsFullPath_) ? std::next(it) : m_mpRepositories.erase(it);
}

void CGitRepositoriesList::UpdateRemovedNetworkRemovableDrives(const CStringListW& vwsNetworkRemovableDrives)
{
    // The caller holds m_csRepositoriesList. Both sides are compared in key form: drive
    // "/Media/USB" drops the key "/media/usb/proj", unless that entry was added by hand.
    for (auto it = m_mpRepositories.begin(); it != m_mpRepositories.end();) {
        bool drop = false;
        if (!it->first.empty() && !(it->second.iDrawingState_ & kManuallyAdded))
            for (const std::wstring& drive : vwsNetworkRemovableDrives)
                drop = drop || StartsWith(it->first, RepositoryKey(drive));
        it = drop ? m_mpRepositories.erase(it) : std::next(it);
    }
}

void CGitRepositoriesList::ResetManuallyAddedFlag(const CStringListW& vwsRemovedDirs)
{
    if (vwsRemovedDirs.empty())
        return;
    const std::lock_guard<std::mutex> load(m_loadRun);
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    for (auto& [key, item] : m_mpRepositories)
        for (const std::wstring& path : vwsRemovedDirs)
            if (path == key) {
                // The entry itself stays, but without the bit it loses its exemption from the
                // forbidden paths of a file load and from the removal of drives.
                item.iDrawingState_ &= ~kManuallyAdded;
                break;
            }
}

void CGitRepositoriesList::UpdateOnForbiddenPathsChange(const CStringListW* pLstPathsToAdd)
{
    const std::lock_guard<std::mutex> load(m_loadRun);
    {
        const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
        if (!m_mpRepositories.empty()) {
            CStringListW forbidden;
            CGitScanRepositories::GetForbiddenPaths(m_git, forbidden);
            // Here a forbidden path drops everything whose key begins with it, and entries added
            // by hand are not spared.
            for (auto it = m_mpRepositories.begin(); it != m_mpRepositories.end();) {
                bool drop = false;
                for (const std::wstring& f : forbidden)
                    drop = drop || StartsWith(it->first, RepositoryKey(f));
                it = drop ? m_mpRepositories.erase(it) : std::next(it);
            }
        }
    }
    std::wstring joined;
    if (pLstPathsToAdd)
        for (std::size_t i = 0; i < pLstPathsToAdd->size(); ++i)
            joined += (i ? L"\n" : L"") + (*pLstPathsToAdd)[i];
    // Without a window the list is already pruned, and only the message is left out.
    if (!korta_util::IsValidGUI(true))
        return;
    // The record goes with the posted message, so it must not be used or deleted here after the
    // post. Its flags always ask for the hidden paths to be updated and forbid an automatic scan
    // when that option is off.
    auto* request = new stGitUpdateRepositories;
    request->iScanFlags_ = m_git.m_bGitAutoScanRepositories ? vdgit::scan::kUpdateHiddenPaths
                                                            : vdgit::scan::kUpdateHiddenPaths | vdgit::scan::kNoAutoScan;
    request->wsPaths_ = joined;
    vd::PostToMainFrame(vdxWM_GIT_UPDATE_REPOSITORIES, vd::PostedRecord::Data(request));
}
