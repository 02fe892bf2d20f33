// Side-indexed access (1, 2, 3) to the per-side fields of a folder result row.
#pragma once

#include <cstdint>

#include "folders/FolderRecords.h"

namespace vd::folderrow {

inline wchar_t*& Name(directory_result_file_data* r, int side)
{
    return side == 1 ? r->ptsFileName1 : side == 2 ? r->ptsFileName2 : r->ptsFileName3;
}
inline const wchar_t* Name(const directory_result_file_data* r, int side)
{
    return side == 1 ? r->ptsFileName1 : side == 2 ? r->ptsFileName2 : r->ptsFileName3;
}
inline wchar_t*& Crc(directory_result_file_data* r, int side)
{
    return side == 1 ? r->ptszCRC1 : side == 2 ? r->ptszCRC2 : r->ptszCRC3;
}
inline wchar_t*& Dir(directory_result_file_data* r, int side)
{
    return side == 1 ? r->ptsDir1_filepathT : side == 2 ? r->ptsDir2_filepathT : r->ptsDir3_filepathT;
}
inline const wchar_t* Dir(const directory_result_file_data* r, int side)
{
    return side == 1 ? r->ptsDir1_filepathT : side == 2 ? r->ptsDir2_filepathT : r->ptsDir3_filepathT;
}
inline wxDateTime& Time(directory_result_file_data* r, int side)
{
    return side == 1 ? r->file1_modified : side == 2 ? r->file2_modified : r->file3_modified;
}
inline const wxDateTime& Time(const directory_result_file_data* r, int side)
{
    return side == 1 ? r->file1_modified : side == 2 ? r->file2_modified : r->file3_modified;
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
inline bool Exists(const directory_result_file_data* r, int side) { return (r->dwStatus >> (side - 1)) & 1u; }
inline bool IsFolderRow(const directory_result_file_data* r)
{
    return (r->btItemState & 0x80) || r->btAutodetect == 4 || (r->dwStatus & vd::folderstatus::kFolder);
}
// A time as the stored milliseconds, 0 for an unset one.
inline std::int64_t Millis(const wxDateTime& t) { return t.IsValid() ? t.GetValue().GetValue() : 0; }

} // namespace vd::folderrow
