// Find duplicates' helpers: name splitting, permission text, the name validators, the ignore options and the
// desktop trash that deleted files go to.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "duplicates/FDRemotePaths.h"

class vdxDuplicateCriteria;

class vdxFDUtils {
public:
    virtual ~vdxFDUtils() = default;

    // "/" is the only separator these know; remote paths in URL form split the same way.
    static wxString GetFileName(const wxString& sFilePath);
    static wxString GetParentFolderPath(const wxString& sFilePath);
    static wxString GetExtensionFromName(const wxString& sFileName);
    static wxString GetFileNameWithoutExtension(const wxString& sFilePath);
    static std::uint32_t DecimalToOctal(std::uint32_t uiDecimal);
    static wxString GetFilePermissions(std::uint32_t uiPermissions);

    // -1 invalid, 0 valid; the two name validators answer the first offending character instead of -1 for one.
    static int IsValidFolderPath(const wxString& sText);
    static int IsValidFolderName(const wxString& sText);
    static int IsValidFileName(const wxString& sText);

    // Size limits as typed: only digits and at most one decimal point (empty passes); and an integer part (the
    // digits before the first other character) within the unit's bound, "KB" or "MB" as translated; another
    // unit has no bound.
    static constexpr std::uint64_t kMostKilobytes = 2097151;
    static constexpr std::uint64_t kMostMegabytes = 2047;
    static bool IsValidDecimal(const wxString& sText);
    static bool IsValidMinMaxSize(const wxString& sText, const wxString& sUnit);
    // A size as the user's locale writes it, with the locale's decimal separator (such as a comma) made the
    // decimal point the fields hold; each separator is one character, so positions in the text stay.
    static wxString WithDecimalPoint(const wxString& sText, const wxString& sLocaleSeparator);

    // True when the file passes the ignore options that are on.
    static bool ApplyIgnoreOptions(const vdxDuplicateCriteria& criteria, const wxString& sFullPath,
                                   std::uint64_t ullSize);
    // The remembered remote search paths. Loading empties the list and fills it from the stored setting (items
    // "path<TAB>account id", head first; the first 50 only, those without a path or an id around their first tab
    // skipped), so the list ends in the reverse of the stored order. Saving writes a list that is not empty and
    // both settings files at once; an empty list leaves the setting as it was.
    static void LoadFTPAccountsList(FTPAccountsList& list);
    static void LoadFTPAccountsList(FTPAccountsList& list, const wxArrayString& items);
    static void SaveFTPAccountsList(const FTPAccountsList& list);
    // Adds the pair at the head (the path given a trailing "/"), replacing an entry of that place with another
    // account; nothing for an empty path or id, or when the same pair is held already.
    static void AddFTPAccontToList(FTPAccountsList& list, const wxString& sPath, const wxString& sAccountId);
    // The entry of the path (given a trailing "/"): one naming the same place, or in prefix mode one whose place
    // holds the path's (korta::SameRemoteAddress, korta::RemoteAddressWithin); of several, the one nearest the
    // tail.
    // Null when none; the account id is written only when one is found.
    static const stFTPAccountsList* FindAccountByPath(const FTPAccountsList& list, const wxString& sPath,
                                                      wxString& sAccountId, bool bPrefix);
    // The zero-byte and hidden-name options for a listed remote file.
    static bool ApplyIgnoreOptionsForFTP(const vdxDuplicateCriteria& criteria, const wxString& sName,
                                         std::uint64_t ullSize);

    // The user's trash folder (the desktop's data folder + "/Trash").
    static wxString UserTrashPath();
    // True when the path lies in a trash folder: the user's own, or a mount's ".Trash" / ".Trash-<uid>". Whole
    // path components are compared, so a folder named "Trash2" or text that merely holds the words is not trash.
    static bool IsRecyclebinPath(const wxString& sFilePath);
    // True when the path lies in the system's configuration folder, by whole components.
    static bool IsSystemPath(const wxString& sFilePath);

    // Fits a path into nWidth pixels as measured by `measure` by putting "(...)/" in place of middle folders; a
    // path that fits, a width of 0 or less and a path of fewer than four components stay as they are.
    static void GetShortenPath(wxString& sPath, int nWidth, const std::function<int(const wxString&)>& measure);

    // The user's trash, made when missing: true with its path, and whether it is the flat ".Trash" of the home
    // folder (no "files" and "info" folders, no information files); false when there is none and none could be
    // made.
    static bool IsTrashPathExist(wxString& sTrashPath, bool* pbFlat = nullptr);
    // Moves one local file into the trash, on its own mount's trash folder when it lies on another file system
    // than the user's. False, with the reason, when the file stays where it was; the name it got in the trash
    // otherwise.
    static bool MoveToTrash(const wxString& sTrashPath, bool bFlat, const wxString& sFilePath, wxString& sError,
                            wxString* psTrashedAs = nullptr);
    // The copy suffix of the flat trash's names: " (copy)", " (another copy)", " (3rd copy)"...
    static wxString GetFileCopyName(int nNumber);
    // Files lying directly in a folder whose names do not begin with "."; 0 for a folder that cannot be read.
    static unsigned GetTotalFiles(const wxString& sFolder);
};

// Whether a found file is still as the search saw it.
enum class FoundFileState { Same, Changed, Gone };
// Compares the file on disk with the size and modification time the search recorded.
FoundFileState CheckFoundFile(const wxString& sPath, std::uint64_t ullSize, std::int64_t llModified);

// True when sPath is sFolder itself or lies below it, comparing whole components.
bool IsPathInFolder(const wxString& sPath, const wxString& sFolder);
