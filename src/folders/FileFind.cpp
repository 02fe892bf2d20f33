// Walking one folder's entries.
#include "folders/FileFind.h"

#include <fcntl.h>
#include <unistd.h>

#include <wx/log.h>

#include "folders/FolderRowSides.h"

namespace {

constexpr int kEveryEntry = wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN;

} // namespace

CFileFind::CFileFind() { m_ofileName.Clear(); }

CFileFind::CFileFind(const wxString& strDirPath) { OpenFolder(strDirPath); }

CFileFind::~CFileFind()
{
    if (m_oFile.IsOpened())
        m_oFile.Close();
    m_oDir.Close();
    if (m_dirFd >= 0)
        ::close(m_dirFd);
}

void CFileFind::OpenFolder(const wxString& strDirPath)
{
    m_strDirPath = strDirPath;
    {
        // wxDir complains through the log of a folder it cannot open; a walk that finds nothing says enough.
        wxLogNull quiet;
        m_oDir.Close();
        m_oDir.Open(strDirPath);
    }
    if (m_dirFd >= 0)
        ::close(m_dirFd);
    m_dirFd = ::open(static_cast<const char*>(strDirPath.fn_str()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool CFileFind::ReadEntry(bool first, wxString& name)
{
    if (!m_oDir.IsOpened())
        return false;
    return first ? m_oDir.GetFirst(&name, wxEmptyString, kEveryEntry) : m_oDir.GetNext(&name);
}

void CFileFind::SetCurrent(const wxString& path, const wxString& name)
{
    m_strCurrentFilePath = path;
    m_currentName = name;
    m_looked = Looked::no;
}

bool CFileFind::FindFile(const wxString& strDirPath)
{
    OpenFolder(strDirPath);
    wxString name;
    m_bStartedFinding = false;
    if (!ReadEntry(true, name)) {
        SetCurrent(wxString(), wxString());
        return false;
    }
    m_bStartedFinding = true;
    // The whole path, as the next entries get it: a bare name would be looked up in the process's folder.
    SetCurrent(wxFileName(m_strDirPath, name).GetFullPath(), name);
    return true;
}

bool CFileFind::FindNextFile()
{
    wxString name;
    const bool first = !m_bStartedFinding;
    m_bStartedFinding = true;
    if (!ReadEntry(first, name)) {
        SetCurrent(wxString(), wxString());
        return false;
    }
    wxString path = m_strDirPath;
    if (!path.EndsWith(wxFileName::GetPathSeparator()))
        path += wxFileName::GetPathSeparator();
    SetCurrent(path + name, name);
    return true;
}

bool CFileFind::Stat()
{
    if (m_looked == Looked::no) {
        m_looked = Looked::failed;
        if (m_strCurrentFilePath.empty())
            return false;
        // By name in the open folder: the whole path would be walked from the root for every entry.
        const bool byName = m_dirFd >= 0 && !m_currentName.empty();
        const wxCharBuffer path = (byName ? m_currentName : m_strCurrentFilePath).fn_str();
        const int base = byName ? m_dirFd : AT_FDCWD;
        if (::fstatat(base, path.data(), &m_stat, 0) == 0) {
            m_looked = Looked::yes;
            // A file the user may not read has no length to tell, as opening it to read would fail. The owner's
            // bits decide for the owner, access lists or not, and the superuser reads everything: only for
            // others is the file system asked.
            static const uid_t user = ::geteuid();
            m_readable = user == 0                   ? true
                         : m_stat.st_uid == user     ? (m_stat.st_mode & S_IRUSR) != 0
                                                     : ::faccessat(base, path.data(), R_OK, AT_EACCESS) == 0;
        }
    }
    return m_looked == Looked::yes;
}

wxFileOffset CFileFind::GetLength()
{
    if (!Stat() || !m_readable)
        return wxInvalidOffset;
    return static_cast<wxFileOffset>(m_stat.st_size);
}

wxDateTime CFileFind::GetLastWriteTime()
{
    if (!Stat())
        return wxDateTime();
    return wxDateTime(wxLongLong(vd::folderrow::Millis(m_stat.st_mtim)));
}

bool CFileFind::IsDirectory() const
{
    return m_strCurrentFilePath.empty() || m_strCurrentFilePath.EndsWith(wxFileName::GetPathSeparator());
}

bool CFileFind::IsFile() const { return !m_strCurrentFilePath.empty() && wxFileName::FileExists(m_strCurrentFilePath); }
