// Find duplicates' helpers: name splitting, permission text, the name validators, the ignore options and the
// desktop trash that deleted files go to.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/string.h>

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

    // True when the file passes the ignore options that are on.
    static bool ApplyIgnoreOptions(const vdxDuplicateCriteria& criteria, const wxString& sFullPath,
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
