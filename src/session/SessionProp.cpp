// Reading the fields of a stored session.
#include "session/SessionProp.h"

wxString SessionStringField(const wxString& sSession, int n)
{
    if (n < 1)
        return wxString();
    size_t start = 0;
    for (int field = 1; field < n; ++field) {
        const size_t sep = sSession.find(';', start);
        if (sep == wxString::npos)
            return wxString();
        start = sep + 1;
    }
    const size_t end = sSession.find(';', start);
    return sSession.substr(start, end == wxString::npos ? wxString::npos : end - start);
}
