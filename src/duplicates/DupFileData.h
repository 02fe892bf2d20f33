// The records find duplicates passes around: a found file, and a match of two found files.
#pragma once

#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

// One found file. Times are whole seconds (the walkers clear the milliseconds).
struct stDupFileData {
    wxString sFilePath;
    std::uint64_t ullFileSize = 0;
    wxDateTime dtDateCreationTime;
    wxDateTime dtDateModificationTime;
    wxString sFileAttributes; // nine-letter permission text
    wxString sAccountName;    // remote files only
    // Remote files only: the file's own address in the bytes its listing gave it, which requests about it go by
    // (two paths can read alike); empty when the listing gave none.
    wxString sFileAddress;
    wxString sFileName;
    wxString sFileVersion;
    std::uint32_t uiFilePermissions = 0; // mode bits; 0 when the status query failed
    int bIsDeleted = 0;
    int bIsRenamed = 0;
    bool bIsArchive = false;
    std::uint16_t dwFileType = 0; // 0 for local files
};
using DUPFILEDATA = stDupFileData;

// A match: the file already known (its group's first file) and the file just found that equals it.
struct stDupFileSet {
    stDupFileData stOldFile;
    stDupFileData stNewFile;
};
using DUPFILESET = stDupFileSet;
