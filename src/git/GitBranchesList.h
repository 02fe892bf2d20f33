// The branch browser's tree as one flat list: the repository root, the branch caption, then the folders
// and files depth first, kept consistent while workers add items and the user expands and collapses.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "git/GitListItem.h"

class CGitWrapper;

class CGitBranchesList {
public:
    explicit CGitBranchesList(CGitWrapper& git) : m_git(git) {}
    // Removes a temporary repository the list still shows.
    virtual ~CGitBranchesList();
    CGitBranchesList(const CGitBranchesList&) = delete;
    CGitBranchesList& operator=(const CGitBranchesList&) = delete;

    // Bits of an item's drawing state in this tree.
    static constexpr int kVisible = 0x1;
    static constexpr int kExpanded = 0x2;
    static constexpr int kCaption = vd::gitdraw::kCaption;
    static constexpr int kExpandable = 0x80;
    static constexpr int kHasNext = 0x100;
    static constexpr int kTempRepository = 0x200;

    // Removes a temporary repository unless it is the one at `pwcszPathToKeep`, then empties the list.
    void ResetList(const wchar_t* pwcszPathToKeep);
    void ResetAllItems();
    void RemoveNotUpdatedItems();
    // Appends a copy (bJustAdd) or inserts it in tree order.
    int AddItem(const stGitListItem& item, bool bSortByStatus, bool bJustAdd);
    // Expands the folder with its children (bAddItems) or collapses it.
    void AddRemoveExpanedItems(const wchar_t* pwcszPath, const std::vector<stGitListItem>& itemsToAdd, bool bAddItems);
    void SortFiles(int bByStatus, int iShowMode);
    void CopyList(std::vector<stGitListItem>& out);
    std::size_t Size() const;
    // The visible items as their indices, and the generation of the list those hold for; with bCountWidth the
    // position in `rows` of the widest (depth plus name length), else -1.
    int GetVisibleRows(std::vector<std::uint32_t>& rows, std::uint64_t& generation, bool bCountWidth);
    // Hands the item at `index` to `read` (under the list's lock: it must not call back into the list) while the
    // list is still of `generation`, that is no item was added, removed or moved since; false otherwise.
    template <class Read>
    bool ReadItem(std::size_t index, std::uint64_t generation, Read&& read) const
    {
        const std::lock_guard<std::mutex> lock(m_csRepositoriesList);
        if (generation != m_generation || index >= m_vBranches.size())
            return false;
        read(m_vBranches[index]);
        return true;
    }
    std::uint64_t Generation() const;
    // The index of the item with this path ignoring case, or -1. Takes no lock.
    int FindItem(const std::wstring& path);
    // Refreshes the overlay icons of the item at the path (or all items) after a resolve; the repository
    // icon comes back through `iNewRepoIcon`. The last overlay computed, or -1.
    int UpdateRepositoryOnConflictResolve(const wchar_t* pwcszPath, int& iNewRepoIcon, bool bUpdateAll);
    // Deletes the temporary repository's folder tree (and the folder made for it) unless it is kept.
    void ClearTempRepository(const wchar_t* pwcszPathToKeep);
    // Removes the temporary repository at the root, with the folder of its own it was made in below the
    // temporary folder.
    static void RemoveTempRepository(const std::wstring& root);

private:
    CGitWrapper& m_git;
    std::vector<stGitListItem> m_vBranches;
    // Counts the changes that add, remove or move items: indices taken before one no longer hold.
    std::uint64_t m_generation = 0;
    mutable std::mutex m_csRepositoriesList;
};
