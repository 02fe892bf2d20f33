// Git status-image predicates and tables, Git output repair, repository lookup and the sorted Git lists.
#pragma once

#include <vector>

#include <wx/string.h>

#include "foundation/text/StringList.h"
#include "git/GitListItem.h"

namespace korta_util {

bool IsGitConflictFile(int iIconType);
bool IsGitConflictFileOrFolder(int iIconType);
bool IsGitFile(int iIconType);
bool IsGitFolder(int iIconType);
// Overlay icon 0-5 of a status image, or -1 (then *piThreeState is left alone).
int GitIconToOvrlIcon(int iIconType, int* piThreeState = nullptr);
// 1 when the new item sorts before the listed one by repository state, -1 after, 0 equal rank.
int GetRepositoryIconCompareResult(int iListed, int iNew);
int CreateGitSessionFlags(int iSpecialMode);

// A 16-bit copy (low 16 bits of each character); null for null or empty text. Free with delete[].
char16_t* ConvertToUTF16(const wchar_t* pwcsText);
// Git's UTF-8 output read as one character per byte (maybe sign-extended), decoded again.
wxString CorrectGitOutput(const wchar_t* pwcsText);
// The repository root above a path and the path inside it; false when no ".git" is found above.
bool GetGitFileRepositoryPathAndFilePath(const wxString& sFilePath, wxString& sRepositoryPath,
                                         wxString& sGitFilePath);

// A node of a Git file tree: its own item, its file and folder children and its next sibling.
struct stBranchTreeSearchItem {
    stGitListItem item_;
    stBranchTreeSearchItem* pFiles_ = nullptr;
    stBranchTreeSearchItem* pFolders_ = nullptr;
    stBranchTreeSearchItem* pNextItem_ = nullptr;
    stBranchTreeSearchItem* pParentItem_ = nullptr;
};

class CBranchTree {
public:
    static stBranchTreeSearchItem* AddItemToTree(stBranchTreeSearchItem* pBranchTree, const stGitListItem& itemToAdd,
                                                 bool bSortByStatus, int iShowMode, int& iSize, int iParentNumber,
                                                 int iParentsCount);
    static stBranchTreeSearchItem* GetTreeFromList(const std::vector<stGitListItem>& vBranchesToAdd,
                                                   bool bSortByStatus, int iShowMode);
    static stBranchTreeSearchItem* FindParent(stBranchTreeSearchItem* pNode, const std::wstring& wsPath);
    static void GetTreeAsList(const stBranchTreeSearchItem* pNode, std::vector<stGitListItem>& list);
    static void ClearTree(stBranchTreeSearchItem*& pNode);
};

// Inserts into a flat tree list in drawing order; the new count.
int AddGitItemToBranchesTree(std::vector<stGitListItem>& treeToAdd, stGitListItem itemToAdd, bool bExpandMode,
                             bool bSortByStatus, int iShowMode, bool bCheckParents);
int InsertBranchSorted(std::vector<stBranchTreeItem>& vBranches, const stBranchTreeItem& branchItem);
int InsertGitFileSorted(std::vector<stGitListItem>& listToAddTo, const stGitListItem& listItem);

} // namespace korta_util
