// The folder controller's result rows after a copy or a delete: a copied row made identical on its pair with
// the target side's name, path, size, date and checksum, its ancestors told it exists there, and the common
// folder of what a delete removed.
#include "folders/DirModes.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "folders/FolderResult.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderScan.h"
#include "foundation/compare/PaneNumbers.h"

using namespace vd::folderrow;

namespace {

namespace fs = vd::folderstatus;

// How long an updater waits for a row another updater holds, and how often.
constexpr auto kBusyWait = std::chrono::milliseconds(1000);
constexpr int kChildBusyWaits = 1000;

// The status triples whose bit of one side is copied to another after a copy (existence to content).
constexpr int kTriples[] = {0, 3, 6, 9, 12, 15, 18, 21, 27};

void CopySideStatus(std::uint64_t& s, int from, int to)
{
    for (int base : kTriples) {
        const std::uint64_t bitTo = std::uint64_t(1) << (base + to - 1);
        s = (s & ~bitTo) | (((s >> (base + from - 1)) & 1u) ? bitTo : 0);
    }
    s &= (std::uint64_t(1) << 30) - 1;
}

void SetText(wchar_t*& dst, const wchar_t* src)
{
    std::free(dst);
    dst = DupWideText(src);
}

// The common leading folder path of two folder paths (each ending with "/").
wxString CommonFolder(const wxString& a, const wxString& b)
{
    std::size_t n = 0, lastSlash = 0;
    while (n < a.length() && n < b.length() && a[n] == b[n]) {
        if (a[n] == '/')
            lastSlash = n + 1;
        ++n;
    }
    return a.Left(lastSlash);
}

} // namespace

int CDirModes::UpdateResult(int bDelete, directory_result_file_data* pItem, int nPair, int btMainFrame,
                            wxString& sShortest1, wxString& sShortest2, wxString& sShortest3,
                            directory_result_file_data*& pShortestItem, int iFrom, int iTo,
                            const wxString* /*psDeletedItems*/, bool bSubFolders)
{
    if (!pItem || !m_pDirResult)
        return 0;
    if (pItem->btAuxFlags & fs::kRowBusy) {
        std::this_thread::sleep_for(kBusyWait);
        if (pItem->btAuxFlags & fs::kRowBusy)
            return 0;
    }
    pItem->btAuxFlags |= fs::kRowBusy;
    int result = 1;
    if (bDelete) {
        wxString* shortest[3] = {&sShortest1, &sShortest2, &sShortest3};
        const bool first = sShortest1.empty() && sShortest2.empty() && sShortest3.empty() && !pShortestItem;
        bool changed = false;
        for (int side = 1; side <= 3; ++side) {
            const wxString dir = Dir(pItem, side) ? wxString(Dir(pItem, side)) : wxString();
            if (first) {
                *shortest[vd::ZeroBasedOf(side)] = dir;
            } else if (m_session.IsFileNameSet(side)) {
                const wxString common = CommonFolder(*shortest[vd::ZeroBasedOf(side)], dir);
                changed |= common != *shortest[vd::ZeroBasedOf(side)];
                *shortest[vd::ZeroBasedOf(side)] = common;
            }
        }
        if (first)
            pShortestItem = pItem;
        else if (changed)
            pShortestItem = pItem->pParent ? pItem->pParent : pItem;
    } else {
        int updated = 0;
        result = UpdateMergedData(1, nPair, btMainFrame, pItem, updated, iFrom, iTo, bSubFolders);
    }
    pItem->btAuxFlags &= static_cast<unsigned char>(~fs::kRowBusy);
    return result;
}

int CDirModes::UpdateMergedData(int bFirstCall, int nPair, int btMainFrame, directory_result_file_data* pItem,
                                int& bUpdated, int iFrom, int iTo, bool bSubFolders)
{
    if (!pItem)
        return 0;
    if (bFirstCall && !MakeItemsTheSame(nPair, btMainFrame, pItem, bUpdated, iFrom, iTo))
        return 0;
    if (!(pItem->btItemState & fs::kOwnsPaths))
        return bUpdated;
    auto updateChild = [&](directory_result_file_data* c) {
        int waits = 0;
        while ((c->btAuxFlags & fs::kRowBusy) && waits++ < kChildBusyWaits)
            std::this_thread::sleep_for(kBusyWait);
        if (c->btAuxFlags & fs::kRowBusy)
            return;
        c->btAuxFlags |= fs::kRowBusy;
        MakeItemsTheSame(nPair, btMainFrame, c, bUpdated, iFrom, iTo);
        c->btAuxFlags &= static_cast<unsigned char>(~fs::kRowBusy);
    };
    // Sub-folders a merge did not copy keep what they showed: the tree shows only what is on the disk.
    for (directory_result_file_data* c = bSubFolders ? pItem->pFirstFolder : nullptr; c; c = c->pNextItem) {
        updateChild(c);
        UpdateMergedData(0, nPair, btMainFrame, c, bUpdated, iFrom, iTo);
    }
    for (directory_result_file_data* c = pItem->pFirstFile; c; c = c->pNextItem)
        updateChild(c);
    return bUpdated;
}

int CDirModes::MakeItemsTheSame(int nPair, int btMainFrame, directory_result_file_data* pItem, int& bUpdated,
                                int iFrom, int iTo)
{
    if (!pItem)
        return 1;
    int a = 0, b = 0;
    const bool pair = CDirModes::PairSides(nPair, a, b);
    if (pair && (iFrom == a || iFrom == b) && !Exists(pItem, iFrom))
        return 1; // nothing was copied from a side the row is not on
    if (!pair || (btMainFrame != a && btMainFrame != b)) {
        pItem->btAuxFlags &= static_cast<unsigned char>(~fs::kRowBusy);
        return 0;
    }
    const int from = btMainFrame, to = from == a ? b : a;
    Size(pItem, to) = Size(pItem, from);
    Time(pItem, to) = Time(pItem, from);
    // A link goes as a link and a file as a file: the target is now what the source is.
    SetLinkItself(pItem, to, LinkItself(pItem, from));
    if (Crc(pItem, to) || Crc(pItem, from))
        SetText(CrcSlot(pItem, to), CrcSlot(pItem, from));
    CopySideStatus(pItem->dwStatus, from, to);
    // The target's folder may be made by this copy: its path is in the row before anything reads the target.
    if (pItem->pParent)
        CopyParentPaths(nPair, btMainFrame, pItem, pItem->pParent, iFrom, iTo);
    bUpdated = 1;
    // The pair is identical now: its outcome bits go, the third side's stay.
    const int third = 6 - a - b;
    std::uint64_t keep = (pItem->dwStatus & 0x7) | (pItem->dwStatus & fs::kFolder);
    for (int base : kTriples)
        keep |= pItem->dwStatus & (std::uint64_t(1) << (base + third - 1));
    pItem->dwStatus = keep | (std::uint64_t(1) << (fs::kIdentical + a - 1)) |
                      (std::uint64_t(1) << (fs::kIdentical + b - 1));
    if (m_session.IsThreeWay())
        Update3ModeStatusAfterMerge(pItem, a, b);
    const unsigned char code = (pItem->dwStatus & fs::kFolder) ? 2 : 1;
    Code(pItem, a) = code;
    Code(pItem, b) = code;
    for (directory_result_file_data* up = pItem->pParent; up; up = up->pParent)
        for (int side = 1; side <= 3; ++side)
            if (Exists(pItem, side) && !Exists(up, side)) {
                up->dwStatus |= std::uint64_t(1) << vd::ZeroBasedOf(side);
                Code(up, side) = 0;
            }
    GetDirResultStatusData(pItem, true);
    return 1;
}

void CDirModes::Update3ModeStatusAfterMerge(directory_result_file_data* pItem, int a, int b)
{
    CDirResultNewList* list = m_pDirResult ? m_pDirResult->GetList() : nullptr;
    directory_result_file_data* parent = pItem ? pItem->pParent : nullptr;
    if (!list || !parent || (pItem->dwStatus & fs::kFolder))
        return;
    const auto present = [&](int side) {
        const wchar_t* dir = Dir(parent, side);
        return dir && *dir && Exists(pItem, side);
    };
    const int third = 6 - a - b;
    if (!present(third))
        return; // nothing there whose outcome the copy changed
    // The pair holds the same bytes now: the third side is compared with one of them only, through the middle
    // side as the three-way compare pairs them (the first or the third when the middle one is the third side).
    const int beside = third != 2 ? 2 : present(1) ? 1 : 3;
    // What the row knew of the third side was against the target's old bytes: every outcome of it is taken anew.
    std::uint64_t outcomes = 0;
    for (int base : kTriples)
        if (base)
            outcomes |= std::uint64_t(1) << (base + third - 1);
    std::uint64_t fresh = 0;
    if (present(beside)) {
        bool identical = false;
        fresh = list->CompareFiles(parent, pItem, third == 1 || beside == 1, true, third == 3 || beside == 3,
                                   m_btLastUsedCRCMode, identical, m_bAppNoCompareOnLoad, nullptr);
    }
    // A compare cut short by Stop read too little to tell: the side is left without a verdict, never differing.
    if (!present(beside) || m_session.IsStopped())
        fresh = std::uint64_t(1) << (fs::kNoVerdict + third - 1);
    pItem->dwStatus = (pItem->dwStatus & ~outcomes) | (fresh & outcomes);
}

int CDirModes::CopyParentPaths(int nPair, int btMainFrame, directory_result_file_data* pItem,
                               directory_result_file_data* pParent, int iFrom, int /*iTo*/)
{
    int a = 0, b = 0;
    if (!pItem || !pParent || !CDirModes::PairSides(nPair, a, b) || (btMainFrame != a && btMainFrame != b))
        return 0;
    if ((iFrom == a || iFrom == b) && !Exists(pItem, iFrom))
        return 0;
    const int from = btMainFrame, to = from == a ? b : a;
    if (!Dir(pItem, from))
        return 0;
    const bool owns = (pItem->btItemState & fs::kOwnsPaths) != 0;
    if (Dir(pItem, to)) {
        if (Name(pItem, from) && !Name(pItem, to))
            SetText(NameSlot(pItem, to), Name(pItem, from));
        return 1;
    }
    if (!Dir(pParent, to) && Dir(pParent, from) && pParent->pParent)
        CopyParentPaths(nPair, btMainFrame, pParent, pParent->pParent, iFrom, -1);
    if (!Dir(pParent, to))
        return 0;
    // A folder row holds its own path: the parent's with its name; a file row reads its folder row's.
    if (owns) {
        wxString path = Dir(pParent, to);
        if (!path.EndsWith("/"))
            path += "/";
        if (Name(pItem, from))
            path += wxString(Name(pItem, from)) + "/";
        SetText(DirSlot(pItem, to), path.wc_str());
    }
    if (Name(pItem, from))
        SetText(NameSlot(pItem, to), Name(pItem, from));
    return 1;
}

void CDirModes::UpdateParentalResult(directory_result_file_data* pItem)
{
    CDirResultNewList* list = m_pDirResult ? m_pDirResult->GetList() : nullptr;
    if (!pItem || !list)
        return;
    for (directory_result_file_data* up = pItem; up; up = up->pParent)
        list->CompareFoldersInList(up, true, true, true, false);
}
