// The status of one path read once (size, three dates, regular file or folder), answered from stored values.
#pragma once

#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

class hvFileStatus {
public:
    hvFileStatus();
    // Reads the status at once; a path that cannot be read leaves the values of Initialize().
    explicit hvFileStatus(const wxString& sFullName);
    virtual ~hvFileStatus() = default;

    // Dates become now (whole seconds), size 0, flags false.
    void Initialize();
    void SetFullName(const wxString& sFullName) { m_sFullName = sFullName; }
    // 0 on success; -1 for an empty, missing or unconvertible path, which changes nothing.
    int GetStatus();

    std::int64_t GetFileSize() const { return static_cast<std::int64_t>(m_size); }
    wxDateTime GetCreationDate() const { return m_ctime; }
    wxDateTime GetModifiedDate() const { return m_mtime; }
    wxDateTime GetAccessedDate() const { return m_atime; }
    bool IsReg() const { return m_bIsReg; }
    bool IsDir() const { return m_bIsDir; }
    bool IsAltStream() const { return m_bIsAltStream; }
    wxString GetStreamPath() const { return m_sStreamPath; }
    wxString GetStream() const { return m_sStream; }

private:
    wxDateTime m_ctime; // status-change time, answered as the creation date
    wxDateTime m_mtime;
    wxDateTime m_atime;
    std::uint64_t m_size = 0;
    wchar_t m_attribute = 0;
    wxString m_sFullName;
    bool m_bIsAltStream = false;
    wxString m_sStreamPath;
    wxString m_sStream;
    bool m_bIsReg = false;
    bool m_bIsDir = false;
};
