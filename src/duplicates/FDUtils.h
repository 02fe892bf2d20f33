// Find duplicates' helpers: name splitting, permission text, the name validators and the ignore options.
#pragma once

#include <cstdint>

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
};

// True when sPath is sFolder itself or lies below it, comparing whole components.
bool IsPathInFolder(const wxString& sPath, const wxString& sFolder);
