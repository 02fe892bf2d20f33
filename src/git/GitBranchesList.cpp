// The branch tree model: inserting, splicing expanded folders in and out, sorting, and the temporary
// repository's removal.
#include "git/GitBranchesList.h"

#include <wx/filename.h>

#include "foundation/services/CompareChecks.h"
#include "foundation/files/FileOps.h"
#include "git/GitLists.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace {

// Temporary folders this long or longer cannot be where a temporary repository was made.
constexpr std::size_t kMaxTempFolderLength = 4095;

// Both paths must come lower-cased. The character after the prefix decides: for "/r/src",
// "/r/src/a" is below, while "/r/src2/a" has '2' there and is not. The folder's own path counts as
// below, too.
bool IsBelowFolder(const std::wstring& lowerItem, const std::wstring& lowerFolder)
{
    if (lowerItem.compare(0, lowerFolder.size(), lowerFolder) != 0)
        return false;
    return lowerItem.size() <= lowerFolder.size() || lowerItem[lowerFolder.size()] == L'/';
}

// The tree draws a row from its name, path, icons and states and hands on its full path; the texts it never
// reads go, so that a long tree holds one item's worth of memory a row. A temporary repository's root keeps the
// real repository it stands for.
void DropWhatTheTreeDoesNotRead(stGitListItem& item)
{
    // Swapping with an empty temporary gives the buffer back; clear() would keep its capacity.
    std::wstring().swap(item.wsRelativePath_);
    std::wstring().swap(item.wsSelectedActiveBranch_);
    if (!(item.iDrawingState_ & CGitBranchesList::kTempRepository))
        std::wstring().swap(item.wsFileToCompareVersions_);
}

// Room for `count` items with a sixteenth to spare: a tree opened folder by folder grows by small steps, and the
// vector's own doubling would leave up to as much unused again as the rows take.
void ReserveFor(std::vector<stGitListItem>& items, std::size_t count)
{
    // A need for 1600 rows reserves 1700, so the next 100 single additions do not reallocate.
    if (items.capacity() < count)
        items.reserve(count + count / 16);
}

} // namespace

CGitBranchesList::~CGitBranchesList()
{
    ClearTempRepository(nullptr);
}

// The temporary repository goes first: its path is read from row 0, which clear() drops, and
// ClearTempRepository takes the same non-recursive mutex, so calling it under the lock below would
// deadlock. A repository at pwcszPathToKeep stays on disk, though the list is still emptied.
void CGitBranchesList::ResetList(const wchar_t* pwcszPathToKeep)
{
    ClearTempRepository(pwcszPathToKeep);
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    m_vBranches.clear();
    ++m_generation;
}

// First half of a refresh: the marks are taken off here, and RemoveNotUpdatedItems later erases
// the rows whose mark is still off. Calling that one without a refresh in between would empty the
// list. No row moves, so m_generation stays.
void CGitBranchesList::ResetAllItems()
{
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    for (stGitListItem& item : m_vBranches)
        item.bUpdated_ = false;
}

void CGitBranchesList::RemoveNotUpdatedItems()
{
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    std::erase_if(m_vBranches, [](const stGitListItem& item) { return !item.bUpdated_; });
    ++m_generation;
}

// With bJustAdd the row goes to the end and the order is the caller's affair; otherwise
// AddGitItemToBranchesTree picks its place. The trimming is done on a copy, so the caller's item
// keeps its texts. The result is 0 whether or not a row was added.
int CGitBranchesList::AddItem(const stGitListItem& item, bool bSortByStatus, bool bJustAdd)
{
    if (!korta_util::IsValidGUI(true))
        return 0;
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    ++m_generation;
    stGitListItem kept = item;
    DropWhatTheTreeDoesNotRead(kept);
    ReserveFor(m_vBranches, m_vBranches.size() + 1);
    if (bJustAdd)
        m_vBranches.push_back(std::move(kept));
    else
        korta_util::AddGitItemToBranchesTree(m_vBranches, std::move(kept), false, bSortByStatus,
                                             m_git.m_bGitShowChangesConflicts ? 1 : 0, true);
    return 0;
}

// Opens or closes one folder row. Rows already below it are removed in both cases, so opening an
// open folder replaces its rows instead of doubling them; then the new ones go in and the parent
// numbers after them are shifted. itemsToAdd must be one level of siblings, as each gets this
// folder as parent. An unknown path changes nothing.
void CGitBranchesList::AddRemoveExpanedItems(const wchar_t* pwcszPath, const std::vector<stGitListItem>& itemsToAdd,
                                             bool bAddItems)
{
    if (!pwcszPath || !*pwcszPath)
        return;
    const std::wstring path = pwcszPath;
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    std::size_t found = 0;
    while (found < m_vBranches.size() && m_vBranches[found].wsFullPath_ != path)
        ++found;
    if (found == m_vBranches.size())
        return;
    ++m_generation;
    const int parentOfFound = m_vBranches[found].iParentNumber_;
    if (itemsToAdd.empty()) {
        if (bAddItems) {
            m_vBranches[found].iDrawingState_ &= ~kExpandable; // the folder turned out empty
            return;
        }
        m_vBranches[found].iDrawingState_ &= ~kExpanded;
    } else if (bAddItems) {
        m_vBranches[found].iDrawingState_ |= kExpanded;
    } else {
        m_vBranches[found].iDrawingState_ &= ~kExpanded;
    }

    const std::wstring lowerFolder = vdgit::LowerCase(path);
    std::size_t end = found + 1;
    // The rows below a folder follow it directly, so the first one outside ends the block.
    while (end < m_vBranches.size() && IsBelowFolder(vdgit::LowerCase(m_vBranches[end].wsFullPath_), lowerFolder))
        ++end;
    // Noted before the erase, which makes `end` meaningless for the shorter vector.
    const bool stoppedInside = end < m_vBranches.size();
    const int removed = static_cast<int>(end - found - 1);
    m_vBranches.erase(m_vBranches.begin() + static_cast<std::ptrdiff_t>(found + 1),
                      m_vBranches.begin() + static_cast<std::ptrdiff_t>(end));

    int inserted = 0;
    if (bAddItems) {
        std::vector<stGitListItem> block = itemsToAdd;
        for (std::size_t i = 0; i < block.size(); ++i) {
            DropWhatTheTreeDoesNotRead(block[i]);
            block[i].iParentNumber_ = static_cast<int>(found);
            block[i].iParentsCount_ = m_vBranches[found].iParentsCount_ + 1;
            // Item i lands at found + 1 + i, so its predecessor is at found + i: with found at 4,
            // three items take rows 5, 6 and 7 and get -1, 5 and 6.
            block[i].iPreviousNumber_ = i == 0 ? -1 : static_cast<int>(found + i);
            if (i + 1 < block.size())
                block[i].iDrawingState_ |= kHasNext;
        }
        ReserveFor(m_vBranches, m_vBranches.size() + block.size());
        m_vBranches.insert(m_vBranches.begin() + static_cast<std::ptrdiff_t>(found + 1),
                           std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
        // The moved-from items are still counted in block, so its size is valid here.
        inserted = static_cast<int>(block.size());
    }
    // How far the rows after the block moved: three added and none removed give 3, closing a
    // folder of two gives -2.
    const int d = inserted - removed;
    if (!stoppedInside || d == 0)
        return;
    for (std::size_t k = found + 1 + static_cast<std::size_t>(inserted); k < m_vBranches.size(); ++k) {
        stGitListItem& item = m_vBranches[k];
        if (item.iPreviousNumber_ >= 0)
            item.iPreviousNumber_ = std::max(0, item.iPreviousNumber_ + d);
        // A row after the block hangs either from the folder's parent or an ancestor of it, which
        // did not move, or from a row that did. With parentOfFound 2 and d 3, parent 2 stays and
        // parent 6 becomes 9.
        if (item.iParentNumber_ > parentOfFound && item.iParentNumber_ > 0)
            item.iParentNumber_ = std::max(0, item.iParentNumber_ + d);
    }
}

void CGitBranchesList::SortFiles(int bByStatus, int iShowMode)
{
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    if (m_vBranches.empty())
        return;
    ++m_generation;
    // The tree is owned here and has to be freed with ClearTree, after GetTreeAsList has flattened
    // it into `flat`.
    korta_util::stBranchTreeSearchItem* tree =
        korta_util::CBranchTree::GetTreeFromList(m_vBranches, bByStatus != 0, iShowMode);
    // Without a caption second the builder hands back the second row's node: flatten and free from the top,
    // so the root is neither dropped nor leaked.
    while (tree && tree->pParentItem_)
        tree = tree->pParentItem_;
    std::vector<stGitListItem> flat;
    korta_util::CBranchTree::GetTreeAsList(tree, flat);
    korta_util::CBranchTree::ClearTree(tree);
    // A sort with a show mode the list was not built with is shorter; the rest keeps its place until the
    // rebuild that the change of show mode asks for arrives.
    for (std::size_t i = 0; i < flat.size() && i < m_vBranches.size(); ++i)
        m_vBranches[i] = flat[i];
}

// Hands out a copy, so the caller can walk the rows without holding the lock.
void CGitBranchesList::CopyList(std::vector<stGitListItem>& out)
{
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    out = m_vBranches;
}

std::size_t CGitBranchesList::Size() const
{
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    return m_vBranches.size();
}

// The number grows when rows are added, removed or sorted. A caller holding row indices compares
// it with the one it got alongside them to learn whether they may be stale.
std::uint64_t CGitBranchesList::Generation() const
{
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    return m_generation;
}

// Rows and generation are taken under one lock, so they belong together. The result is an index
// into `rows`, not into the list, and -1 when bCountWidth is off or no visible row has a width.
int CGitBranchesList::GetVisibleRows(std::vector<std::uint32_t>& rows, std::uint64_t& generation, bool bCountWidth)
{
    rows.clear();
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    generation = m_generation;
    int widest = -1;
    std::size_t widestSum = 0;
    for (std::size_t i = 0; i < m_vBranches.size(); ++i) {
        const stGitListItem& item = m_vBranches[i];
        if (!(item.iDrawingState_ & kVisible))
            continue;
        // An estimate without measuring text: each level of depth counts as one character, so
        // depth 2 with a 10-character name gives 12. On a tie the first row stays.
        const long sum = static_cast<long>(item.iParentsCount_) + static_cast<long>(item.wsName_.size());
        if (bCountWidth && sum > 0 && static_cast<std::size_t>(sum) > widestSum) {
            widestSum = static_cast<std::size_t>(sum);
            widest = static_cast<int>(rows.size());
        }
        rows.push_back(static_cast<std::uint32_t>(i));
    }
    return bCountWidth ? widest : -1;
}

// Ignores letter case, unlike the exact match in AddRemoveExpanedItems; the first match wins. It
// takes no lock, so the caller must keep the list from changing while it uses the index.
int CGitBranchesList::FindItem(const std::wstring& path)
{
    for (std::size_t i = 0; i < m_vBranches.size(); ++i)
        if (vdgit::EqualNoCase(m_vBranches[i].wsFullPath_, path))
            return static_cast<int>(i);
    return -1;
}

// Reads the status of the row at pwcszPath, or with bUpdateAll of each row but captions, and
// renews its icon. Returns the last icon set, or -1 when none was; iNewRepoIcon is both read and
// written.
int CGitBranchesList::UpdateRepositoryOnConflictResolve(const wchar_t* pwcszPath, int& iNewRepoIcon, bool bUpdateAll)
{
    if (!pwcszPath || !*pwcszPath || !korta_util::IsValidGUI(true))
        return -1;
    const std::wstring path = pwcszPath;
    const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
    if (m_vBranches.size() < 3)
        return -1;
    int last = -1;
    for (stGitListItem& item : m_vBranches) {
        if (item.iDrawingState_ & kCaption)
            continue;
        if (!bUpdateAll && item.wsFullPath_ != path)
            continue;
        tagStatusCode sc;
        // This runs with the list's mutex held: other threads wait for it, and nothing it reaches
        // may call a locking method of this list.
        if (m_git.GitControlled(nullptr, item.wsFullPath_, &sc, nullptr, nullptr, nullptr, false, false, false, false,
                                false)) {
            last = korta_util::GitIconToOvrlIcon(vdgit::GetGitItemIcon(vdgit::GitStatus(sc, false), true, true));
            item.iRepositoryIconNum_ = last;
        }
        if (!bUpdateAll)
            break;
    }
    // Read after the loop, which may just have changed row 0. An incoming 8 is kept whatever the
    // root shows: root icon 3 gives 7, but 8 if iNewRepoIcon came in as 8.
    const int rootIcon = m_vBranches[0].iRepositoryIconNum_;
    iNewRepoIcon = (rootIcon == 1 || iNewRepoIcon == 8) ? 8 : rootIcon == 3 ? 7 : 6;
    for (stGitListItem& item : m_vBranches)
        if (item.iDrawingState_ & kCaption) {
            item.iRepositoryIconNum_ = iNewRepoIcon;
            break;
        }
    return last;
}

void CGitBranchesList::ClearTempRepository(const wchar_t* pwcszPathToKeep)
{
    // The path is copied out under the lock and the folder deleted after its release, so that slow
    // disk work does not hold up other users of the list.
    std::wstring root;
    {
        const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
        if (m_vBranches.empty() || !(m_vBranches[0].iDrawingState_ & kTempRepository) ||
            m_vBranches[0].wsFullPath_.empty())
            return;
        root = m_vBranches[0].wsFullPath_;
    }
    if (pwcszPathToKeep && *pwcszPathToKeep && root == pwcszPathToKeep)
        return;
    RemoveTempRepository(root);
}

// Deletes root itself without testing where it lies, so callers must pass a temporary repository's
// root; the comparison with the temporary folder concerns only the parent.
void CGitBranchesList::RemoveTempRepository(const std::wstring& root)
{
    if (root.empty())
        return;
    korta_util::vdw_delete_dir(root.c_str()); // failures are left for the next clean-up
    const std::size_t slash = root.rfind(L'/');
    if (slash == std::wstring::npos || slash + 1 >= root.size())
        return;
    // The slash is kept: "/tmp/ab/repo" gives "/tmp/ab/".
    const std::wstring parent = root.substr(0, slash + 1);
    const std::wstring temp = wxFileName::GetTempDir().ToStdWstring();
    if (temp.empty() || temp.size() > kMaxTempFolderLength)
        return;
    const bool below = parent.size() > temp.size() && parent.compare(0, temp.size(), temp) == 0 &&
                       (temp.back() == L'/' || parent[temp.size()] == L'/');
    if (below)
        korta_util::vdw_delete_dir(parent.c_str());
}
