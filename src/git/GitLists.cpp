// Git status-image predicates and tables, output repair, repository lookup and the sorted Git lists and trees.
#include "git/GitLists.h"

#include <cwchar>
#include <string>

#include "foundation/compare/GitModeBits.h"
#include "foundation/encoding/WideNarrowConversion.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"

namespace korta_util {

namespace gd = vd::gitdraw;

namespace {

// Repository states shown when only changed repositories are (show-mode bit 0x1).
bool IsChangedState(int state) { return state == 1 || state == 3 || state == 7 || state == 8; }
constexpr int kShowChangedOnly = 0x1;

bool Exists(const wxString& path) { return IsFileExistW(path.wc_str(), true) || IsFileExistW(path.wc_str(), false); }

bool IsFolderItem(const stGitListItem& item) { return item.iDrawingState_ & gd::kFolder; }

// Sort order of two items: status first when asked, then the names (exact, or as a prefix of the listed one).
int CompareItems(const stGitListItem& listed, const stGitListItem& item, bool bSortByStatus, bool bPrefix)
{
    // A positive result means the listed item goes after the new one. Equal or unranked states
    // fall through to the names.
    if (bSortByStatus) {
        const int byState = GetRepositoryIconCompareResult(listed.iRepositoryIconNum_, item.iRepositoryIconNum_);
        if (byState != 0)
            return byState;
    }
    return TestPaths(listed.wsName_.c_str(), item.wsName_.c_str(), bPrefix);
}

stBranchTreeSearchItem* NewNode(const stGitListItem& item, int& iSize)
{
    // With iSize 0 the node gets number 0 and previous number -1, and iSize becomes 1. The caller
    // sets the parent fields and links the node.
    auto* node = new stBranchTreeSearchItem{};
    node->item_ = item;
    node->item_.iPreviousNumber_ = iSize - 1;
    node->item_.iItemNum_ = iSize++;
    return node;
}

} // namespace

bool IsGitConflictFile(int iIconType) { return iIconType == 59 || iIconType == 66; }

bool IsGitConflictFileOrFolder(int iIconType)
{
    for (int n : {48, 51, 52, 55, 56, 59, 60, 61, 62, 66, 67, 68, 69})
        if (n == iIconType)
            return true;
    return false;
}

bool IsGitFile(int iIconType) { return iIconType >= 65 && iIconType <= 69; }

bool IsGitFolder(int iIconType) { return iIconType >= 45 && iIconType <= 64; }

int GitIconToOvrlIcon(int iIconType, int* piThreeState)
{
    struct Row {
        int overlay, threeState;
        std::initializer_list<int> images;
    };
    // Each image number stands in one row, so the order of the rows does not matter. Image 59
    // gives overlay 1 and three-state 8; 45 to 48 are in no row and give -1, with piThreeState
    // left untouched.
    static const Row kRows[] = {{0, 6, {49, 50, 57, 58, 65}}, {1, 8, {51, 52, 59, 60, 66}},
                                {2, 6, {53, 54, 63, 64, 67}}, {3, 7, {55, 56, 61, 62, 68}},
                                {4, 7, {69}},                 {5, 6, {70, 71, 72, 73, 74}}};
    for (const Row& row : kRows)
        for (int image : row.images)
            if (image == iIconType) {
                if (piThreeState)
                    *piThreeState = row.threeState;
                return row.overlay;
            }
    return -1;
}

int GetRepositoryIconCompareResult(int iListed, int iNew)
{
    // Read as kOrder[listed][new]: 1 puts the listed state after the new one, -1 before it. The
    // rows amount to the order 2, 4, 3, 1, 0, 5; for instance kOrder[0][1] is 1, so 0 goes after
    // 1. Swapped arguments must give the opposite sign, so a change needs both mirrored cells.
    static const int kOrder[6][6] = {{0, 1, 1, 1, 1, -1},     {-1, 0, 1, 1, 1, -1},   {-1, -1, 0, -1, -1, -1},
                                     {-1, -1, 1, 0, 1, -1},   {-1, -1, 1, -1, 0, -1}, {1, 1, 1, 1, 1, 0}};
    // A state outside the table ranks equal to every other, which leaves the choice to the names
    // in CompareItems.
    if (iListed < 0 || iListed > 5 || iNew < 0 || iNew > 5)
        return 0;
    return kOrder[iListed][iNew];
}

int CreateGitSessionFlags(int iSpecialMode)
{
    int flags = 0;
    if (iSpecialMode & VD_GIT_SPECIAL_DIFF)
        flags |= VD_GIT_CREATE_DIFF;
    if (iSpecialMode & VD_GIT_SPECIAL_ANY_VERSIONS)
        flags |= VD_GIT_CREATE_VERSIONS;
    if (iSpecialMode & VD_GIT_SPECIAL_FROM_PANE)
        flags |= VD_GIT_CREATE_FROM_PANE;
    if (iSpecialMode & VD_GIT_SPECIAL_REVIEW)
        flags |= VD_GIT_CREATE_REVIEW;
    return flags;
}

char16_t* ConvertToUTF16(const wchar_t* pwcsText)
{
    // Null and empty text both give nullptr; otherwise the caller owns the array and frees it with
    // delete[].
    if (!pwcsText || !*pwcsText)
        return nullptr;
    const std::size_t n = std::wcslen(pwcsText);
    auto* copy = new char16_t[n + 1];
    for (std::size_t i = 0; i < n; ++i)
        copy[i] = static_cast<char16_t>(pwcsText[i] & 0xFFFF);
    copy[n] = 0;
    return copy;
}

wxString CorrectGitOutput(const wchar_t* pwcsText)
{
    if (!pwcsText || !*pwcsText)
        return wxString();
    std::string bytes;
    for (const wchar_t* p = pwcsText; *p; ++p) {
        // Each 16-bit unit holds one or two bytes, low byte first: 0x6261 followed by 0x0063 gives
        // abc. A high byte of 0x00 or 0xFF is left out, so 0xFFE9 gives the single byte E9.
        const unsigned unit = static_cast<unsigned>(*p) & 0xFFFF;
        const unsigned char low = unit & 0xFF, high = unit >> 8;
        if (low == 0)
            break;
        bytes += static_cast<char>(low);
        if (high != 0x00 && high != 0xFF)
            bytes += static_cast<char>(high);
    }
    return cstr_to_uni_s_to_S(bytes, static_cast<int>(bytes.size()), true);
}

bool GetGitFileRepositoryPathAndFilePath(const wxString& sFilePath, wxString& sRepositoryPath,
                                         wxString& sGitFilePath)
{
    wxString path = sFilePath;
    if (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    // Without a repository both results stay the path itself and the function returns false.
    sRepositoryPath = sGitFilePath = path;
    // A path that does not exist, such as a deleted file, starts the search at its parent.
    wxString candidate = Exists(path) ? path : path.BeforeLast('/');
    while (!candidate.empty()) {
        // For /r/src/a.c in the repository /r, the search tries the file, /r/src and then /r, and
        // gives /r and src/a.c. The nearest match wins, so a nested repository is found before the
        // one around it.
        if (Exists(candidate + "/.git")) {
            sRepositoryPath = candidate;
            // When the path is the repository itself nothing is left after it, so its last
            // component is given.
            sGitFilePath = path.length() > candidate.length() ? path.Mid(candidate.length() + 1) : path.AfterLast('/');
            return true;
        }
        candidate = candidate.BeforeLast('/');
    }
    return false;
}

// Adds one item under pBranchTree and returns the node to go on from: the new root when there was
// no tree, the new node for an ordinary folder, and otherwise pBranchTree. iSize counts the nodes
// so far and supplies the next number.
stBranchTreeSearchItem* CBranchTree::AddItemToTree(stBranchTreeSearchItem* pBranchTree, const stGitListItem& itemToAdd,
                                                   bool bSortByStatus, int iShowMode, int& iSize, int iParentNumber,
                                                   int iParentsCount)
{
    if (!pBranchTree) {
        stBranchTreeSearchItem* root = NewNode(itemToAdd, iSize);
        root->item_.iParentNumber_ = iParentNumber;
        root->item_.iParentsCount_ = iParentsCount;
        return root;
    }
    if (itemToAdd.bSuper_) {
        stBranchTreeSearchItem* super = NewNode(itemToAdd, iSize);
        super->item_.iParentNumber_ = iParentNumber;
        super->item_.iParentsCount_ = iParentsCount;
        super->pParentItem_ = pBranchTree;
        super->pNextItem_ = pBranchTree->pFolders_; // keeps the children it goes before
        pBranchTree->pFolders_ = super;
        return pBranchTree;
    }
    // The iSize test lets the first two items through whatever their state. A row left out does
    // not use up a number, so the numbers stay without gaps.
    if ((iShowMode & kShowChangedOnly) && iSize > 1 && !IsChangedState(itemToAdd.iRepositoryIconNum_))
        return pBranchTree;
    stBranchTreeSearchItem* node = NewNode(itemToAdd, iSize);
    node->item_.iParentsCount_ = iParentsCount;
    node->item_.iParentNumber_ = pBranchTree->item_.iItemNum_;
    node->pParentItem_ = pBranchTree;
    const bool folder = IsFolderItem(itemToAdd);
    stBranchTreeSearchItem*& head = folder ? pBranchTree->pFolders_ : pBranchTree->pFiles_;
    stBranchTreeSearchItem* result = folder ? node : pBranchTree;
    if (!head) {
        pBranchTree->item_.iDrawingState_ |= gd::kHasChildren;
        if (!folder) {
            // GetTreeAsList puts the files after the folders, so the first file gives the last
            // folder a sibling below it.
            stBranchTreeSearchItem* lastFolder = pBranchTree->pFolders_;
            while (lastFolder && lastFolder->pNextItem_)
                lastFolder = lastFolder->pNextItem_;
            if (lastFolder)
                lastFolder->item_.iDrawingState_ |= gd::kHasNext;
        }
        head = node;
        return result;
    }
    stBranchTreeSearchItem* prev = nullptr;
    for (stBranchTreeSearchItem* entry = head; entry; prev = entry, entry = entry->pNextItem_) {
        // An equal item goes after the listed one, so rows that compare equal keep the order they
        // came in.
        if (entry->item_.bSuper_ || CompareItems(entry->item_, node->item_, bSortByStatus, true) <= 0)
            continue;
        node->item_.iDrawingState_ |= gd::kHasNext;
        // The new node takes the previous number of the entry it goes before, and that entry and
        // those after it move up by one.
        node->item_.iPreviousNumber_ = entry->item_.iPreviousNumber_;
        for (stBranchTreeSearchItem* later = entry; later; later = later->pNextItem_)
            ++later->item_.iPreviousNumber_;
        node->pNextItem_ = entry;
        (prev ? prev->pNextItem_ : head) = node;
        return result;
    }
    pBranchTree->item_.iDrawingState_ |= gd::kHasChildren;
    prev->item_.iDrawingState_ |= gd::kHasNext;
    prev->pNextItem_ = node;
    return result;
}

stBranchTreeSearchItem* CBranchTree::GetTreeFromList(const std::vector<stGitListItem>& vBranchesToAdd,
                                                     bool bSortByStatus, int iShowMode)
{
    if (vBranchesToAdd.empty())
        return nullptr;
    int iSize = 0;
    stBranchTreeSearchItem* root = AddItemToTree(nullptr, vBranchesToAdd[0], bSortByStatus, iShowMode, iSize, -1, -1);
    if (vBranchesToAdd.size() < 2)
        return root;
    // The caption keeps its place before the root's children however the list was filled: rows appended one by
    // one do not carry the builder's mark, and as an ordinary row it would sort among the files (or be left out
    // when only changed rows are shown).
    stGitListItem caption = vBranchesToAdd[1];
    if (caption.iDrawingState_ & gd::kCaption)
        caption.bSuper_ = true;
    // For a caption marked super this returns the root, so the searches below cover the whole
    // tree.
    stBranchTreeSearchItem* start = AddItemToTree(root, caption, bSortByStatus, iShowMode, iSize, 1, 1);
    std::wstring previousParentPath;
    stBranchTreeSearchItem* previousParent = nullptr;
    for (std::size_t i = 2; i < vBranchesToAdd.size(); ++i) {
        const stGitListItem& item = vBranchesToAdd[i];
        const std::size_t slash = item.wsFullPath_.rfind(L'/');
        if (item.wsFullPath_.empty() || slash == std::wstring::npos)
            continue;
        const std::wstring parentPath = item.wsFullPath_.substr(0, slash);
        // Rows in a run that share a folder reuse the parent without another search: after
        // /r/src/a.c, /r/src/b.c has it at once. Parents must stand before their children in the
        // list, since a row whose parent is not in the tree yet is left out.
        stBranchTreeSearchItem* parent = (previousParent && parentPath == previousParentPath)
                                             ? previousParent
                                             : FindParent(start, parentPath);
        previousParentPath = parentPath;
        previousParent = parent;
        if (parent)
            AddItemToTree(parent, item, bSortByStatus, iShowMode, iSize, item.iParentNumber_, item.iParentsCount_);
    }
    return start;
}

stBranchTreeSearchItem* CBranchTree::FindParent(stBranchTreeSearchItem* pNode, const std::wstring& wsPath)
{
    if (!pNode)
        return nullptr;
    if (pNode->item_.wsFullPath_ == wsPath)
        return pNode;
    for (stBranchTreeSearchItem* child = pNode->pFolders_; child; child = child->pNextItem_)
        if (stBranchTreeSearchItem* found = FindParent(child, wsPath))
            return found;
    return nullptr;
}

void CBranchTree::GetTreeAsList(const stBranchTreeSearchItem* pNode, std::vector<stGitListItem>& list)
{
    if (!pNode)
        return;
    // Appends without clearing the list. Rows come out as the node, its folders with their
    // contents, then its files, and keep the numbers given on insertion, which need not match
    // their new places.
    list.push_back(pNode->item_);
    for (const stBranchTreeSearchItem* child = pNode->pFolders_; child; child = child->pNextItem_)
        GetTreeAsList(child, list);
    for (const stBranchTreeSearchItem* file = pNode->pFiles_; file; file = file->pNextItem_)
        list.push_back(file->item_);
}

void CBranchTree::ClearTree(stBranchTreeSearchItem*& pNode)
{
    if (!pNode)
        return;
    for (stBranchTreeSearchItem* child = pNode->pFolders_; child;) {
        // Read before the call, because ClearTree deletes the child and sets the pointer to null.
        stBranchTreeSearchItem* next = child->pNextItem_;
        ClearTree(child);
        child = next;
    }
    for (stBranchTreeSearchItem* file = pNode->pFiles_; file;) {
        stBranchTreeSearchItem* next = file->pNextItem_;
        ClearTree(file);
        file = next;
    }
    delete pNode;
    pNode = nullptr;
}

namespace {

int InsertGitItemBefore(std::vector<stGitListItem>& tree, std::size_t pos, stGitListItem& item, bool bCheckParents,
                        int found)
{
    item.iDrawingState_ |= gd::kHasNext;
    // The item takes over the previous number of the row now at pos, and every row from there on
    // moves up by one. This comes before the insert, while pos still points at that row.
    item.iPreviousNumber_ = tree[pos].iPreviousNumber_;
    for (std::size_t k = pos; k < tree.size(); ++k)
        ++tree[k].iPreviousNumber_;
    if (bCheckParents)
        item.iParentNumber_ = found;
    tree.insert(tree.begin() + static_cast<std::ptrdiff_t>(pos), item);
    return static_cast<int>(tree.size());
}

int AppendGitItem(std::vector<stGitListItem>& tree, stGitListItem& item, bool bCheckParents)
{
    const int count = static_cast<int>(tree.size());
    if (bCheckParents) {
        item.iDrawingState_ &= ~gd::kHasNext;
        item.iPreviousNumber_ = count - 1;
    }
    if (IsFolderItem(item) && item.iParentNumber_ >= 0 && item.iParentNumber_ < count)
        tree[item.iParentNumber_].iDrawingState_ |= gd::kHasChildren;
    if (item.iPreviousNumber_ >= 0 && item.iPreviousNumber_ < count) {
        // If the previous row belongs to another parent, the nearest row above with the same
        // parent gets the line to the new row instead. The loop stops at 1, so row 0 is not
        // marked.
        if (bCheckParents && tree[item.iPreviousNumber_].iParentNumber_ != item.iParentNumber_) {
            for (int k = count - 1; k >= 1; --k)
                if (tree[k].iParentNumber_ == item.iParentNumber_) {
                    tree[k].iDrawingState_ |= gd::kHasNext;
                    break;
                }
        } else {
            tree[item.iPreviousNumber_].iDrawingState_ |= gd::kHasNext;
        }
    }
    tree.push_back(item);
    return count + 1;
}

} // namespace

int AddGitItemToBranchesTree(std::vector<stGitListItem>& treeToAdd, stGitListItem itemToAdd, bool bExpandMode,
                             bool bSortByStatus, int iShowMode, bool bCheckParents)
{
    std::vector<stGitListItem>& tree = treeToAdd;
    const std::size_t n = tree.size();
    if (itemToAdd.wsFullPath_.empty())
        return static_cast<int>(n);
    if ((iShowMode & kShowChangedOnly) && (n > 1 || bExpandMode) && !IsChangedState(itemToAdd.iRepositoryIconNum_))
        return static_cast<int>(n);
    itemToAdd.bUpdated_ = true;
    if (n == 2 && !bExpandMode) {
        tree[1].iDrawingState_ |= gd::kHasNext;
        itemToAdd.iPreviousNumber_ = 1;
        return AppendGitItem(tree, itemToAdd, bCheckParents);
    }
    std::size_t start;
    // In expand mode the whole list is searched; otherwise the first two rows stay in front and
    // the search starts at 2.
    if (bExpandMode && n >= 1)
        start = 0;
    else if (!bExpandMode && n > 2)
        start = 2;
    else
        return AppendGitItem(tree, itemToAdd, bCheckParents);

    std::wstring parentPath = itemToAdd.wsFullPath_;
    // A closing slash is dropped first, so /r/src/ and /r/src both have the parent /r.
    if (!parentPath.empty() && parentPath.back() == L'/')
        parentPath.pop_back();
    const std::size_t slash = parentPath.rfind(L'/');
    parentPath = slash == std::wstring::npos ? std::wstring() : parentPath.substr(0, slash);

    const bool itemFolder = IsFolderItem(itemToAdd);
    // -1 means the parent row has yet to be met; 0 means that no parent row is looked for.
    int found = (bCheckParents && itemToAdd.iParentNumber_ > 0) ? -1 : 0;
    // Equals pos when start is 2 and runs two ahead of it in expand mode; its value becomes the
    // parent number when the parent row is met. Skipped rows count too, because the loop header
    // advances it.
    int counter = 2;
    auto itemGoesBefore = [&](const stGitListItem& at) {
        return CompareItems(at, itemToAdd, bSortByStatus, false) > 0;
    };
    for (std::size_t pos = start; pos < tree.size(); ++pos, ++counter) {
        const stGitListItem& at = tree[pos];
        if (at.bSuper_)
            continue;
        const bool sameKind = IsFolderItem(at) == itemFolder;
        if (!bCheckParents) {
            if (sameKind && itemGoesBefore(at))
                return InsertGitItemBefore(tree, pos, itemToAdd, false, found);
            continue;
        }
        if (found == -1) {
            if (at.wsFullPath_ == parentPath) {
                found = counter;
                continue;
            }
            // Until the parent is met, a row whose path sorts after the item's ends the search,
            // and the item goes in with parent number -1.
            const int byPath = TestPaths(at.wsFullPath_.c_str(), itemToAdd.wsFullPath_.c_str(), false);
            if (byPath > 0 || (sameKind && at.iParentNumber_ == -1 && byPath < 0 && itemGoesBefore(at)))
                return InsertGitItemBefore(tree, pos, itemToAdd, true, found);
            continue;
        }
        // The parent's rows are over once a smaller parent number shows up: with found 5, a row
        // whose parent is 2 gets the item in front of it.
        if (at.iParentNumber_ < found)
            return InsertGitItemBefore(tree, pos, itemToAdd, true, found);
        // At the top level a folder goes before the first file it reaches, and a file goes among
        // the files by order.
        if (at.iParentNumber_ == 0 && found == 0 && !IsFolderItem(at)) {
            if (itemFolder || itemGoesBefore(at))
                return InsertGitItemBefore(tree, pos, itemToAdd, true, found);
            continue;
        }
        if (sameKind && at.iParentNumber_ == found && itemGoesBefore(at))
            return InsertGitItemBefore(tree, pos, itemToAdd, true, found);
    }
    return AppendGitItem(tree, itemToAdd, bCheckParents);
}

int InsertBranchSorted(std::vector<stBranchTreeItem>& vBranches, const stBranchTreeItem& branchItem)
{
    // Returns the index of the new branch; one whose name compares equal to a listed one goes
    // after it.
    for (std::size_t i = 0; i < vBranches.size(); ++i)
        if (TestPaths(vBranches[i].wsName_.c_str(), branchItem.wsName_.c_str(), false) > 0) {
            vBranches.insert(vBranches.begin() + static_cast<std::ptrdiff_t>(i), branchItem);
            return static_cast<int>(i);
        }
    vBranches.push_back(branchItem);
    return static_cast<int>(vBranches.size() - 1);
}

int InsertGitFileSorted(std::vector<stGitListItem>& listToAddTo, const stGitListItem& listItem)
{
    const bool folder = IsFolderItem(listItem);
    for (std::size_t i = 0; i < listToAddTo.size(); ++i) {
        // A folder is compared with folder rows alone, a file with every row.
        if (folder && !IsFolderItem(listToAddTo[i]))
            continue;
        if (TestPaths(listToAddTo[i].wsFullPath_.c_str(), listItem.wsFullPath_.c_str(), false) > 0) {
            listToAddTo.insert(listToAddTo.begin() + static_cast<std::ptrdiff_t>(i), listItem);
            return static_cast<int>(i);
        }
    }
    listToAddTo.push_back(listItem);
    return static_cast<int>(listToAddTo.size() - 1);
}

} // namespace korta_util
