// The criteria of a find-duplicates search: what makes two files equal and which files are left out.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Written on the window's thread before a search starts; the scan only reads it.
class vdxDuplicateCriteria {
public:
    virtual ~vdxDuplicateCriteria();

    // The one record of the current search, made on first use; deleting it lets the next call make a fresh one.
    static vdxDuplicateCriteria* GetInstance();

    // Append the given texts, in order, to the include patterns, exclude patterns and excluded folders.
    void SetIncludeFilter(const wxArrayString& list);
    void SetExcludeFilter(const wxArrayString& list);
    void SetExcludeFolder(const wxArrayString& list);

    wxString m_sFolderPath1, m_sFolderPath2, m_sFolderPath3;
    int m_bFileSize = 0;
    int m_bMinFileSize = 0;
    double m_dbMinFileValue = 0;
    wxString m_sMinFileType; // the translated "KB" or "MB"
    int m_bMaxFileSize = 0;
    double m_dbMaxFileValue = 0;
    wxString m_sMaxFileType;
    int m_bFileName = 0;
    int m_bIgnoreExtension = 0;
    int m_bIgnoreCase = 0;
    int m_bFileDate = 0;
    int m_bCreationDate = 0;
    int m_bModifiedDate = 0;
    int m_bFileContent = 0;
    int m_bIgnoreZeroByte = 0;
    int m_bIgnoreSystemFiles = 0;
    int m_bIgnoreHiddenFiles = 0;
    int m_bIgnoreWindowFiles = 0;
    int m_bIgnoreRecyclebinFiles = 0;
    int m_bIgnoreSubFolders = 0;
    wxArrayString m_vecAddIncludeList;
    wxArrayString m_vecAddExcludeList;
    wxArrayString m_vecAddExcludeFolder;
    wxArrayString m_sSearchFolderPaths;
    bool m_bIsSearchRunning = false;
    // The folder views' date and time pattern, in which equal dates are written into a group's key.
    wxString m_sDateTimeFormat = "M/d/yyyy h:mm:ss tt";
};
