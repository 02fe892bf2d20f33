// Reading the fields of a stored session.
#include "session/SessionProp.h"

#include "session/SessionString.h"

wxString SessionStringField(const wxString& sSession, int n)
{
    const std::vector<std::wstring> fields = vd::session_string::Split(sSession.ToStdWstring());
    return n >= 1 && static_cast<std::size_t>(n) <= fields.size() ? wxString(fields[static_cast<std::size_t>(n - 1)])
                                                                   : wxString();
}
