// Walks the entries of one folder, one at a time, and answers questions about the current entry.
#pragma once

#include <sys/stat.h>

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/string.h>

// Files and folders alike, hidden ones too, in the order the folder lists them; "." and ".." never.
class CFileFind {
public:
    CFileFind();
    explicit CFileFind(const wxString& strDirPath);
    ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // Opens the folder and reads its first entry; false when it has none or cannot be opened.
    bool FindFile(const wxString& strDirPath);
    // The next entry (the first one when the walk has not started); false, and an empty current path, at the end.
    bool FindNextFile();

    // The current entry's whole path.
    wxString GetFileName() const { return m_strCurrentFilePath; }
    // Its bytes; -1 when it cannot be opened for reading.
    wxFileOffset GetLength();
    // Its modification time; invalid when that cannot be read.
    wxDateTime GetLastWriteTime();
    // Whether the current path names no file, that is, it is empty or ends in "/"; the file system is not asked.
    bool IsDirectory() const;
    // Whether the current path exists as a file.
    bool IsFile() const;

private:
    bool ReadEntry(bool first, wxString& name);
    void SetCurrent(const wxString& path, const wxString& name);
    void OpenFolder(const wxString& strDirPath);
    // Size and time come from one look at the entry, made by whichever is asked first.
    bool Stat();

    wxString m_strDirPath;
    wxString m_strCurrentFilePath;
    wxDateTime m_dtTimeModified;
    wxDir m_oDir;
    wxFile m_oFile;
    wxFileName m_ofileName;
    bool m_bStartedFinding = false;

    // The folder again, for looking at its entries by name rather than by their whole paths.
    int m_dirFd = -1;
    wxString m_currentName;
    struct stat m_stat {};
    enum class Looked { no, yes, failed } m_looked = Looked::no;
    bool m_readable = false;
};
