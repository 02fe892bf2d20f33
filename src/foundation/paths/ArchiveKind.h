// Archive extensions of names and the archive-or-folder classifier of paths.
#pragma once

#include <wx/string.h>

namespace korta_util {

// Archive type codes of the program.
enum : unsigned long {
    VD_PATH_FILE = 0,
    VD_PATH_FOLDER = 2,
    VD_ARCHIVE_ZIP = 4,
    VD_ARCHIVE_RAR = 8,
    VD_ARCHIVE_JAR = 16,
    VD_ARCHIVE_TAR = 32,
    VD_ARCHIVE_TARGZ = 64,
    VD_ARCHIVE_TARBZ2 = 128,
};

// The archive extension of the path's last element, without ".", or strExt left unchanged.
void GetArchiveExtension(const wxString& strFileName, wxString& strExt);
// 0 plain file or unknown, 2 folder, 4 zip, 8 RAR, 16 JAR, 32 tar and gzip family, 128 bzip2 tar family.
unsigned long IsArchiveOrFolderOrFile(wxString sPath, int bFile);
// The same codes from the name alone, for a path known not to be a folder (no look at the disk).
unsigned long ArchiveKindOfName(wxString sPath);
// 1 when sPath is an item inside the archive sArchivePath rather than the archive itself.
int IsCompressed(const wxString& sPath, const wxString& sArchivePath);

} // namespace korta_util
