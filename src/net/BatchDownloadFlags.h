// The flags of a batch download, which say what it records, makes and fetches of the remote tree it walks.
#pragma once

#include <wx/defs.h>

namespace korta {

inline constexpr wxUint64 kBatchOwnFolders = 0x001;       // the caller makes the local folders itself
inline constexpr wxUint64 kBatchRecordOnly = 0x004;       // entries are listed, nothing is downloaded
inline constexpr wxUint64 kBatchRefineListings = 0x008;   // sizes and times asked file by file
inline constexpr wxUint64 kBatchRecordSubfolders = 0x010; // folders are listed among the entries
inline constexpr wxUint64 kBatchMakeFolders = 0x020;      // a recorded folder is made locally too
inline constexpr wxUint64 kBatchInclude = 0x040;
inline constexpr wxUint64 kBatchExclude = 0x080;
inline constexpr wxUint64 kBatchFilterFiles = 0x100;
inline constexpr wxUint64 kBatchFilterFolders = 0x200;
inline constexpr wxUint64 kBatchChecksums = 0x400;        // each file gets the server's checksum

} // namespace korta
