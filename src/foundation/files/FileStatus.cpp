// File status through stat(), following symbolic links.
#include "foundation/files/FileStatus.h"

#include <ctime>
#include <sys/stat.h>

namespace {

wxDateTime FromSeconds(std::time_t t)
{
    if (t == static_cast<std::time_t>(-1))
        return wxDateTime(); // invalid date
    return wxDateTime(static_cast<wxLongLong>(t) * 1000);
}

} // namespace

hvFileStatus::hvFileStatus()
{
    Initialize();
}

hvFileStatus::hvFileStatus(const wxString& sFullName)
{
    Initialize();
    SetFullName(sFullName);
    GetStatus(); // a missing path keeps the initial values
}

void hvFileStatus::Initialize()
{
    const wxDateTime now(std::time(nullptr));
    m_ctime = m_mtime = m_atime = now;
    m_size = 0;
    m_bIsAltStream = false;
    m_bIsReg = false;
    m_bIsDir = false;
}

int hvFileStatus::GetStatus()
{
    if (m_sFullName.empty())
        return -1;
    const wxCharBuffer path = m_sFullName.fn_str();
    struct stat st {};
    if (::stat(path.data() ? path.data() : "", &st) != 0)
        return -1;
    m_ctime = FromSeconds(st.st_ctime);
    m_mtime = FromSeconds(st.st_mtime);
    m_atime = FromSeconds(st.st_atime);
    m_size = static_cast<std::uint64_t>(st.st_size);
    const auto type = st.st_mode & S_IFMT;
    if (type == S_IFREG)
        m_bIsReg = true;
    if (type == S_IFDIR)
        m_bIsDir = true;
    return 0;
}
