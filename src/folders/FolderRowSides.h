// Side-indexed access (1, 2, 3) to the per-side fields of a folder result row.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "folders/FolderRecords.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/text/DatesAndLocales.h"

namespace vd::folderrow {

// Sides named alike may hold one copy of the name between them (a compare pairs mostly equal names): the
// row frees each distinct name once, and a side's name is written through NameSlot, which first gives that
// side a copy of its own.
inline const wchar_t* Name(const directory_result_file_data* r, int side)
{
    return side == 1 ? r->ptsFileName1 : side == 2 ? r->ptsFileName2 : r->ptsFileName3;
}
wchar_t*& NameSlot(directory_result_file_data* r, int side);
// Whether a side of the row may be named by an empty text rather than none. Every listed entry has a name (a
// scan lists no empty one, a listing's path has no empty part, a side takes only another side's name): only the
// rows of the compared folders and of the path leading to them, made from the paths given, and the rows right
// below those may be unnamed. A walk of a large result reads no other row's names for it.
inline bool NameMayBeEmpty(const directory_result_file_data* r)
{
    auto rootOrPath = [](const directory_result_file_data* row) {
        return (row->btAuxFlags & vd::folderstatus::kSummary) == vd::folderstatus::kSummaryRootPath ||
               (row->btAuxFlags & vd::folderstatus::kRootRow);
    };
    return !r->pParent || rootOrPath(r) || rootOrPath(r->pParent);
}
// Side `side` takes side `from`'s name without a copy; the side's own name must be null.
void ShareName(directory_result_file_data* r, int side, int from);
// Another side whose name is `name` (1 to 3), or 0.
int SideNamedAlike(const directory_result_file_data* r, int side, const wchar_t* name);
// The row's extras, made on first use: the ...Slot accessors below write through it; readers never make it.
inline stRowExtras& Extras(directory_result_file_data* r)
{
    if (!r->pExtras)
        r->pExtras = std::make_unique<stRowExtras>();
    return *r->pExtras;
}
inline const wchar_t* Crc(const directory_result_file_data* r, int side)
{
    return r->pExtras ? r->pExtras->ptszCRC[vd::ZeroBasedOf(side)] : nullptr;
}
inline wchar_t*& CrcSlot(directory_result_file_data* r, int side) { return Extras(r).ptszCRC[vd::ZeroBasedOf(side)]; }
// The status text of a pane pair (12, 23 or 13): null while the row has none (not compared yet), else the
// text of its kept set, empty where the set has none for the pair.
const wchar_t* StatusText(const directory_result_file_data* r, int pair);
// What the status bar tells of a picked row: its pair texts 12 and 23 side by side; empty while it has none.
std::wstring StatusLine(const directory_result_file_data* r);
// The number of the set of the three texts, kept once however many rows share it (1 and up).
std::uint32_t KeepStatusTexts(const std::wstring& pair12, const std::wstring& pair23, const std::wstring& pair13);
// Gives the row the set of the three texts.
void SetStatusTexts(directory_result_file_data* r, const std::wstring& pair12, const std::wstring& pair23,
                    const std::wstring& pair13 = {});
inline void ClearStatusTexts(directory_result_file_data* r) { r->nStatusTexts = 0; }
inline const wchar_t* TypeText(const directory_result_file_data* r) { return r->pExtras ? r->pExtras->ptsType : nullptr; }
inline const wchar_t*& TypeTextSlot(directory_result_file_data* r) { return Extras(r).ptsType; }
// A side's folder path (ends with "/"), the row's path relative to the compared folders and a folder row's
// counters. A folder row holds them, written through the ...Slot accessors; a file row has its folder row's.
inline stFolderRowData& FolderData(directory_result_file_data* r)
{
    if (!r->pFolderData)
        r->pFolderData = std::make_unique<stFolderRowData>();
    return *r->pFolderData;
}
// The paths a row reads: its own (a folder row's), or for a file row its folder row's.
inline const stFolderRowData* HeldFolderData(const directory_result_file_data* r)
{
    if (!r->pFolderData && !(r->btItemState & vd::folderstatus::kOwnsPaths) && r->pParent)
        r = r->pParent;
    return r->pFolderData.get();
}
inline wchar_t*& DirSlot(directory_result_file_data* r, int side)
{
    return FolderData(r).ptsDir[vd::ZeroBasedOf(side)];
}
inline const wchar_t* Dir(const directory_result_file_data* r, int side)
{
    const stFolderRowData* d = HeldFolderData(r);
    return d ? d->ptsDir[vd::ZeroBasedOf(side)] : nullptr;
}
// A file row's file on a side: its folder's path and its name, empty where the side has neither.
inline std::wstring FilePath(const directory_result_file_data* r, int side)
{
    const wchar_t* dir = Dir(r, side);
    const wchar_t* name = Name(r, side);
    return dir && name && *name ? std::wstring(dir) + name : std::wstring();
}
inline wchar_t*& RelPathSlot(directory_result_file_data* r) { return FolderData(r).ptsRelPath; }
inline const wchar_t* RelPath(const directory_result_file_data* r)
{
    const stFolderRowData* d = HeldFolderData(r);
    return d ? d->ptsRelPath : nullptr;
}
// A folder row's counters (kNumFilesCount entries), null until the row is first derived.
inline int*& NumFilesSlot(directory_result_file_data* r) { return FolderData(r).pnNumFiles; }
inline const int* NumFiles(const directory_result_file_data* r)
{
    return r->pFolderData ? r->pFolderData->pnNumFiles : nullptr;
}
inline wxDateTime& Time(directory_result_file_data* r, int side)
{
    return side == 1 ? r->file1_modified : side == 2 ? r->file2_modified : r->file3_modified;
}
inline const wxDateTime& Time(const directory_result_file_data* r, int side)
{
    return side == 1 ? r->file1_modified : side == 2 ? r->file2_modified : r->file3_modified;
}
inline bool DateOnly(const directory_result_file_data* r, int side)
{
    return (r->btDateOnlySides >> vd::ZeroBasedOf(side)) & 1u;
}
inline void SetDateOnly(directory_result_file_data* r, int side, bool bDateOnly)
{
    const unsigned char bit = static_cast<unsigned char>(vd::PaneBitOf(side));
    r->btDateOnlySides = static_cast<unsigned char>(bDateOnly ? r->btDateOnlySides | bit : r->btDateOnlySides & ~bit);
}
// The side is a link of its own (vdFindData::bLink): compared by its target text, not by what it points at.
inline bool LinkItself(const directory_result_file_data* r, int side)
{
    return (r->btLinkSides >> vd::ZeroBasedOf(side)) & 1u;
}
inline void SetLinkItself(directory_result_file_data* r, int side, bool bLink)
{
    const unsigned char bit = static_cast<unsigned char>(vd::PaneBitOf(side));
    r->btLinkSides = static_cast<unsigned char>(bLink ? r->btLinkSides | bit : r->btLinkSides & ~bit);
}
inline std::uint64_t& Size(directory_result_file_data* r, int side)
{
    return side == 1 ? r->file1_filesize : side == 2 ? r->file2_filesize : r->file3_filesize;
}
inline std::uint64_t Size(const directory_result_file_data* r, int side)
{
    return side == 1 ? r->file1_filesize : side == 2 ? r->file2_filesize : r->file3_filesize;
}
inline unsigned char& Code(directory_result_file_data* r, int side)
{
    return side == 1 ? r->btSt1 : side == 2 ? r->btSt2 : r->btSt3;
}
inline unsigned char& Error(directory_result_file_data* r, int side)
{
    return side == 1 ? r->btError1 : side == 2 ? r->btError2 : r->btError3;
}
inline unsigned char Error(const directory_result_file_data* r, int side)
{
    return side == 1 ? r->btError1 : side == 2 ? r->btError2 : r->btError3;
}
inline bool Exists(const directory_result_file_data* r, int side)
{
    return (r->dwStatus >> vd::ZeroBasedOf(side)) & 1u;
}
inline bool IsFolderRow(const directory_result_file_data* r)
{
    return (r->btItemState & vd::folderstatus::kOwnsPaths) || r->btAutodetect == 4 ||
           (r->dwStatus & vd::folderstatus::kFolder);
}
// A folder above the row could not be read on side `sideA` or `sideB`: what that side holds there is unknown, so the
// other side's items only look like orphans, and nothing there may be copied or deleted as if they were.
inline bool BelowUnreadFolder(const directory_result_file_data* r, int sideA, int sideB)
{
    for (const directory_result_file_data* p = r->pParent; p; p = p->pParent)
        if (Error(p, sideA) || Error(p, sideB))
            return true;
    return false;
}
// The side is a pipe, socket or device: there are no bytes to copy from it, nor a file to copy over.
inline bool NoContent(const directory_result_file_data* r, int side)
{
    return Exists(r, side) && Error(r, side) == vd::folderstatus::kScanNotRegular;
}
// A time as the stored milliseconds, 0 for an unset one.
inline std::int64_t Millis(const wxDateTime& t) { return t.IsValid() ? t.GetValue().GetValue() : 0; }
// A file status time as milliseconds: the part of a second counts, as the disk keeps it (tv_nsec is never
// negative, so times before 1970 round down as well).
inline std::int64_t Millis(const timespec& t) { return std::int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }
// The whole second a time in milliseconds falls in, rounded down before 1970 too.
inline std::int64_t SecondOf(std::int64_t millis) { return (millis >= 0 ? millis : millis - 999) / 1000; }
// A time as whole seconds of the system's clock, 0 for an unset one (korta_util::UnixSeconds).
inline std::time_t Seconds(const wxDateTime& t) { return static_cast<std::time_t>(korta_util::UnixSeconds(t)); }

} // namespace vd::folderrow
