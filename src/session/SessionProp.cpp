// Reading and changing the fields of a stored session, and the items of the saved-sessions list.
#include "session/SessionProp.h"

#include "session/SessionString.h"

namespace {

// Marks a group item whose name is escaped; a plain group name never starts with it, since a name holding
// ";" is always written in the escaped form.
const wxString kEscapedGroupMarker = "VDG2;";

// The parts between "^", trailing empty parts dropped.
std::vector<wxString> SplitAtCarets(const wxString& s)
{
    std::vector<wxString> parts;
    for (const wxString& part : wxSplit(s, '^', '\0'))
        parts.push_back(part);
    while (!parts.empty() && parts.back().empty())
        parts.pop_back();
    return parts;
}

} // namespace

wxString SessionStringField(const wxString& sSession, int n)
{
    const std::vector<std::wstring> fields = vd::session_string::Split(sSession.ToStdWstring());
    return n >= 1 && static_cast<std::size_t>(n) <= fields.size() ? wxString(fields[static_cast<std::size_t>(n - 1)])
                                                                   : wxString();
}

wxString SessionStringWithName(const wxString& sSession, const wxString& sName)
{
    if (vd::session_string::Split(sSession.ToStdWstring()).size() < 2)
        return sSession;
    return vd::session_string::WithField(sSession.ToStdWstring(), 2, sName.ToStdWstring());
}

wxString SessionStringWithUUID(const wxString& sSession, const wxString& sUUID)
{
    return vd::session_string::WithField(sSession.ToStdWstring(), 1, sUUID.ToStdWstring());
}

stSavedListItem ReadSavedListItem(const wxString& sItem)
{
    stSavedListItem item;
    if (sItem.StartsWith(kEscapedGroupMarker) || sItem.Contains("^") || !sItem.Contains(";")) {
        item.bGroup = true;
        std::vector<wxString> parts = SplitAtCarets(sItem);
        wxString name = parts.empty() ? wxString() : parts.front();
        if (name.StartsWith(kEscapedGroupMarker, &name))
            name = vd::session_string::UnescapeField(name.ToStdWstring());
        item.sName = name;
        if (!parts.empty())
            item.sessions.assign(parts.begin() + 1, parts.end());
        return item;
    }
    item.sessions.push_back(sItem);
    return item;
}

wxString WriteSavedListGroup(const wxString& sName, const std::vector<wxString>& sessions)
{
    wxString text = sName;
    if (sName.Contains("^") || sName.Contains(";"))
        text = kEscapedGroupMarker + wxString(vd::session_string::EscapeField(sName.ToStdWstring()));
    for (const wxString& s : sessions)
        text << "^" << s;
    return text;
}
