// The folder controller's merges and deletes: rows turned into the executor's copy and delete queues, and the
// session's undo list of what was written to its panes.
#include "folders/DirModes.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "folders/FolderOpExecutor.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSettings.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/CopyQuestion.h"
#include "model/CompareModes.h"

using namespace vd::folderrow;

namespace {

// Queues one row's copies from side `from` to side `to`, the pair's left and right in either order.
bool QueueRow(CDirModes& modes, directory_result_file_data* pData, int from, int to, unsigned long long& ullTotal,
              const wxString& sFromRoot, const wxString& sToRoot, std::uint64_t dwExistBit, CDirMergeD3M* pMerge,
              MergeData** ppLast, bool bShortRoot, bool bIgnoreFolder, int iUpdateMode, bool bLeftToRight)
{
    if (!pData)
        return false;
    directory_result_file_data* parent = pData->pParent;
    if (!bShortRoot && (pData->btAuxFlags & vd::folderstatus::kRootRow))
        return true; // a row that only leads to the compared folders
    if (BelowUnreadFolder(pData, from, to)) {
        // It only looks alone: what the unread side holds there would be replaced unasked.
        const bool folderRow = IsFolderRow(pData);
        const std::wstring path = folderRow && Dir(pData, from) ? std::wstring(Dir(pData, from)) : FilePath(pData, from);
        pMerge->AddError(wxString::Format(_("Cannot copy %s: a folder it lies in could not be read"),
                                          korta_util::AddRemoveSlashes(path, 0, 0)));
        return true;
    }
    // Nor is one replaced: a link source would be put in its place unasked. The error names the item itself.
    for (int side : {from, to})
        if (NoContent(pData, side)) {
            pMerge->AddError(wxString::Format(
                _("Cannot copy %s: it is a pipe, socket or device, with no content to copy"), FilePath(pData, side)));
            return true;
        }
    const bool topLevel = bShortRoot ? !parent : (!parent || (parent->btAuxFlags & vd::folderstatus::kRootRow));
    const bool folder = (pData->dwStatus & vd::folderstatus::kFolder) != 0;
    // A folder with nothing listed under it (not compared yet, or empty) that the target lacks is copied whole:
    // expanding it would queue nothing and the command would do nothing.
    const std::uint64_t targetBit = std::uint64_t(1) << (to - 1);
    if (folder && !bIgnoreFolder && !pData->pFirstFile && !pData->pFirstFolder && !(pData->dwStatus & targetBit))
        bIgnoreFolder = true;
    if (folder && !bIgnoreFolder) {
        // Only a record this folder queued may carry its refresh; an empty folder leaves its sibling's alone.
        MergeData* const pLastOnEntry = ppLast ? *ppLast : nullptr;
        if (modes.Session().View().GetRecursy()) {
            for (directory_result_file_data* c = pData->pFirstFolder; c; c = c->pNextItem)
                if (c->dwStatus & dwExistBit)
                    QueueRow(modes, c, from, to, ullTotal, sFromRoot, sToRoot, dwExistBit, pMerge, ppLast, bShortRoot,
                             !c->pFirstFile && !c->pFirstFolder, 0, bLeftToRight);
        }
        for (directory_result_file_data* c = pData->pFirstFile; c; c = c->pNextItem)
            if (c->dwStatus & dwExistBit)
                QueueRow(modes, c, from, to, ullTotal, sFromRoot, sToRoot, dwExistBit, pMerge, ppLast, bShortRoot,
                         false, 0, bLeftToRight);
        // The folder is refreshed once, after its last child.
        if (ppLast && *ppLast && *ppLast != pLastOnEntry)
            (*ppLast)->iUpdateResult_ = 2;
        return true;
    }
    ullTotal += Size(pData, from);
    if (topLevel)
        return true;
    const bool fromLoaded = modes.Session().IsFileNameSet(from);
    const bool toLoaded = modes.Session().IsFileNameSet(to);
    wxString fromFolder = sFromRoot, fromName;
    if (fromLoaded && Dir(parent, from) && Name(pData, from)) {
        fromFolder = Dir(parent, from);
        fromName = Name(pData, from);
    }
    wxString toFolder, toName;
    bool derive = true;
    // The side before the target names the row there when the target has no name.
    const int before = bLeftToRight ? to - 1 : to + 1;
    const wchar_t* name = Name(pData, to);
    if (!name && before >= 1 && before <= 3)
        name = Name(pData, before);
    if (toLoaded && Dir(parent, to) && name) {
        toFolder = Dir(parent, to);
        if (toFolder.empty() && !parent->pParent && !modes.GetSidePath(to).empty())
            toFolder = modes.GetSidePath(to).EndsWith("/") ? modes.GetSidePath(to) : modes.GetSidePath(to) + "/";
        toName = name;
        derive = false;
    }
    if (derive) {
        korta_util::AddRelPathToInitialPath(toFolder, sToRoot, sFromRoot, fromFolder, RelPath(pData), folder,
                                            bShortRoot);
        toName = fromName;
    }
    if (pData->dwStatus & dwExistBit) {
        if (bLeftToRight)
            pMerge->AddDataToMergeList(fromFolder, toFolder, fromName, toName, pData, 1, iUpdateMode, ppLast, 0);
        else
            pMerge->AddDataToMergeList(toFolder, fromFolder, toName, fromName, pData, 0, iUpdateMode, ppLast, 0);
    }
    return true;
}

} // namespace

bool CDirModes::PairSides(int nPair, int& left, int& right)
{
    static constexpr int kSides[3][2] = {{1, 2}, {2, 3}, {1, 3}};
    if (nPair < 1 || nPair > 3)
        return false;
    left = kSides[nPair - 1][0];
    right = kSides[nPair - 1][1];
    return true;
}

bool CDirModes::AddDataToMergeListLR(directory_result_file_data* pData, int nLeft, int nRight,
                                     unsigned long long& ullTotal, const wxString& sLeftRoot,
                                     const wxString& sRightRoot, std::uint64_t dwExistBit, CDirMergeD3M* pMerge,
                                     MergeData** ppLast, bool bShortRoot, bool bIgnoreFolder, int iUpdateMode)
{
    return QueueRow(*this, pData, nLeft, nRight, ullTotal, sLeftRoot, sRightRoot, dwExistBit, pMerge, ppLast,
                    bShortRoot, bIgnoreFolder, iUpdateMode, true);
}

bool CDirModes::AddDataToMergeListRL(directory_result_file_data* pData, int nLeft, int nRight,
                                     unsigned long long& ullTotal, const wxString& sLeftRoot,
                                     const wxString& sRightRoot, std::uint64_t dwExistBit, CDirMergeD3M* pMerge,
                                     MergeData** ppLast, bool bShortRoot, bool bIgnoreFolder, int iUpdateMode)
{
    return QueueRow(*this, pData, nRight, nLeft, ullTotal, sRightRoot, sLeftRoot, dwExistBit, pMerge, ppLast,
                    bShortRoot, bIgnoreFolder, iUpdateMode, false);
}

std::unique_ptr<CDirMergeD3M> CDirModes::PrepareMerge(vdFolderOpHost* pHost, int nPair, bool bLeftToRight,
                                                      const std::vector<directory_result_file_data*>& rows)
{
    int left = 0, right = 0;
    if (!PairSides(nPair, left, right))
        return nullptr;
    auto merge = std::make_unique<CDirMergeD3M>(pHost, nPair, 0, -1, -1);
    merge->SetRoots(GetSidePath(1), GetSidePath(2), GetSidePath(3));
    // A downloaded remote side is written in its local mirror, which is sent from there: a row that side lacks
    // goes into the mirror, as the rows it has do, not to the side's address, which no local copy reaches.
    const auto rootOf = [&](int side) {
        const wxString path = GetSidePath(side);
        if (!korta_util::IsFTPFile(path.wc_str(), nullptr) || merge->GetNoDownloadMode())
            return path;
        const wxString mirror = merge->LocalRootOf(side);
        return mirror.empty() ? path : mirror.EndsWith("/") ? mirror : mirror + "/";
    };
    const wxString sLeftRoot = rootOf(left), sRightRoot = rootOf(right);
    const std::uint64_t bit = std::uint64_t(1) << ((bLeftToRight ? left : right) - 1);
    const bool shortRoot = m_session.View().GetUseShortRoot();
    unsigned long long total = 0;
    MergeData* last = nullptr;
    for (directory_result_file_data* row : rows) {
        if (bLeftToRight)
            AddDataToMergeListLR(row, left, right, total, sLeftRoot, sRightRoot, bit, merge.get(), &last, shortRoot,
                                 false, 1);
        else
            AddDataToMergeListRL(row, left, right, total, sLeftRoot, sRightRoot, bit, merge.get(), &last, shortRoot,
                                 false, 1);
    }
    merge->left_to_right = bLeftToRight ? 1 : 0;
    merge->m_bLeftToRight = bLeftToRight ? 1 : 0;
    merge->m_ullTotalSize = total;
    merge->m_bArchive = korta_util::IsArchive(GetArchiveType(left)) || korta_util::IsArchive(GetArchiveType(right));
    // One file picked alone is copied even when called identical, unless the compare read its bytes (an archive
    // side is compared by size and time only) or their checksums, which the verdict then followed: a compare by
    // size and time, or a smart one, calls other bytes identical. A wider selection passes identical files over,
    // as whole trees do.
    const directory_result_file_data* picked = rows.size() == 1 ? rows.front() : nullptr;
    const bool checksums = m_btLastUsedCRCMode && picked && vd::folderrow::Crc(picked, left) &&
                           vd::folderrow::Crc(picked, right);
    const bool bytesRead = (m_session.View().GetFMSCompareMode() == kFMSFull && !merge->m_bArchive) || checksums;
    merge->m_bCopyPickedIdentical = picked && !(picked->dwStatus & vd::folderstatus::kFolder) && !bytesRead;
    merge->m_iFrameFrom1 = left;
    merge->m_iFrameFrom2 = right;
    merge->m_iFTP1 = IsRemoteSide(left) ? left : -1;
    merge->m_iFTP2 = IsRemoteSide(right) ? right : -1;
    return merge;
}

bool CDirModes::GetIsNoIsNotExist(const std::vector<directory_result_file_data*>& selection, int nLeft,
                                  int nRight) const
{
    for (const directory_result_file_data* row : selection) {
        if (row && Exists(row, nLeft) && Exists(row, nRight))
            return true;
    }
    return false;
}

namespace {

std::unique_ptr<CDirMergeD3M> MergeCommand(CDirModes& modes, vdFolderOpHost* pHost, int nPair, bool bLeftToRight,
                                           bool bWholeTree,
                                           const std::vector<directory_result_file_data*>& selection,
                                           unsigned& savedPrompt, bool bPromptNewer, bool* pbRefusedUnasked)
{
    int left = 0, right = 0;
    CDirResultNew* result = modes.GetDirResult();
    directory_result_file_data* root = result ? result->GetRootItem() : nullptr;
    if (!CDirModes::PairSides(nPair, left, right) || !root)
        return nullptr;
    // Accept-all takes the tree from its first row, whatever is selected.
    const std::vector<directory_result_file_data*> rows =
        bWholeTree ? std::vector<directory_result_file_data*>{root} : selection;
    if (!vd::ConfirmCopy(modes.GetIsNoIsNotExist(rows, left, right), savedPrompt, pbRefusedUnasked))
        return nullptr;
    auto merge = modes.PrepareMerge(pHost, nPair, bLeftToRight, rows);
    if (merge) {
        merge->prompt = 1;
        merge->prompt_newer = bPromptNewer ? 1 : 0;
    }
    return merge;
}

} // namespace

std::unique_ptr<CDirMergeD3M> CDirModes::OnMergeLeftToRight(vdFolderOpHost* pHost, int nPair, bool bWholeTree,
                                                            const std::vector<directory_result_file_data*>& selection,
                                                            unsigned& savedPrompt, bool bPromptNewer,
                                                            bool* pbRefusedUnasked)
{
    return MergeCommand(*this, pHost, nPair, true, bWholeTree, selection, savedPrompt, bPromptNewer,
                        pbRefusedUnasked);
}

std::unique_ptr<CDirMergeD3M> CDirModes::OnMergeRightToLeft(vdFolderOpHost* pHost, int nPair, bool bWholeTree,
                                                            const std::vector<directory_result_file_data*>& selection,
                                                            unsigned& savedPrompt, bool bPromptNewer,
                                                            bool* pbRefusedUnasked)
{
    return MergeCommand(*this, pHost, nPair, false, bWholeTree, selection, savedPrompt, bPromptNewer,
                        pbRefusedUnasked);
}

std::unique_ptr<CDirMergeD3M> CDirModes::PrepareDelete(vdFolderOpHost* pHost,
                                                       const std::vector<directory_result_file_data*>& rows,
                                                       int iSecureDelete)
{
    auto del = std::make_unique<CDirMergeD3M>(pHost, 1, 0, -1, -1);
    del->SetRoots(GetSidePath(1), GetSidePath(2), GetSidePath(3));
    del->m_iSecureDelete = iSecureDelete;
    // Running folder paths: a side the row is not on keeps the one before; the entry's presence bits say
    // where it is deleted.
    wxString running[3];
    for (int side = 1; side <= 3; ++side)
        running[vd::ZeroBasedOf(side)] = m_session.IsFileNameSet(side) ? GetSidePath(side) : wxString();
    DeleteData* last = nullptr;
    for (directory_result_file_data* row : rows) {
        directory_result_file_data* parent = row ? row->pParent : nullptr;
        if (!parent)
            continue;
        for (int side = 1; side <= 3; ++side)
            if (Exists(row, side) && Dir(parent, side))
                running[vd::ZeroBasedOf(side)] = Dir(parent, side);
        del->AddDataToDeleteList(running[0], running[1], running[2].wc_str(), IsRemoteSide(1) ? 1 : -1,
                                 IsRemoteSide(2) ? 2 : -1, IsRemoteSide(3) ? 3 : -1, row, &last, 0);
    }
    return del;
}

void CDirModes::AddItemIntoDMSUndoRedo(stDMSUndoRedo stItem)
{
    std::lock_guard<std::mutex> lock(m_undoLock);
    m_stDMSUndoRedo.AddElement(stItem);
}

int CDirModes::IsItemInDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame)
{
    std::lock_guard<std::mutex> lock(m_undoLock);
    return m_stDMSUndoRedo.IsItemInDMSUndoRedo(tcszItem, btFrame);
}

void CDirModes::RemoveItemFromDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame)
{
    std::lock_guard<std::mutex> lock(m_undoLock);
    m_stDMSUndoRedo.RemoveItemFromDMSUndoRedo(tcszItem, btFrame);
}

void CDirModes::ResetDMSUndoRedo()
{
    std::lock_guard<std::mutex> lock(m_undoLock);
    m_stDMSUndoRedo.InitVariables(0);
}
