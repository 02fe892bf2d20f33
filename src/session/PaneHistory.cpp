// The path history list of one pane.
#include "session/PaneHistory.h"

#include <algorithm>

#include <wx/intl.h>

namespace vd {

// Keeps a pane's list newest first, with this translated entry as an end marker that the other
// functions recognise by comparing text. AddToPaneHistory drives the removal helpers;
// FindInPaneHistory only reads.
wxString ClearHistoryEntry() { return wxGetTranslation("<clear history>"); }

void RemoveHistoryTail(vdxStringList& list)
{
    // Acts at exactly 50 entries: a shorter or longer list is left as it is.
    if (list.size() != kPaneHistoryLimit)
        return;
    const bool marker = list.back() == ClearHistoryEntry();
    list.pop_back();
    // The marker is lifted off so that the oldest path goes instead: 50 entries become 49, marker
    // still last.
    if (marker) {
        list.pop_back();
        list.push_back(ClearHistoryEntry());
    }
}

bool RemoveFromPaneHistory(vdxStringList& list, const wxString& path)
{
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const wxString& entry) { return entry.IsSameAs(path, false); });
    if (at == list.end())
        return false;
    list.erase(at);
    return true;
}

stHistoryMatch FindInPaneHistory(const vdxStringList& list, const wxString& name, bool bDir)
{
    auto find = [&list](const wxString& wanted) {
        const auto at = std::find(list.begin(), list.end(), wanted);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    };
    // This lookup is case-sensitive, unlike RemoveFromPaneHistory.
    stHistoryMatch match{find(name), name};
    if (match.index >= 0 || name.empty())
        return match;
    // A folder "/a/b" is retried as "/a/b/", and "/a/b/" as "/a/b".
    wxString other = name;
    if (other.EndsWith("/"))
        other.RemoveLast();
    else if (bDir)
        other += "/";
    return {find(other), other};
}

bool AddToPaneHistory(vdxStringList& list, const wxString& path, const wxString& stored)
{
    const wxString marker = ClearHistoryEntry();
    if (path.empty() || stored.empty() || path == marker || stored == marker)
        return false;
    // Removing the duplicate first makes room: re-adding a path to a full list leaves 49, so no
    // other path is dropped.
    RemoveFromPaneHistory(list, stored);
    RemoveHistoryTail(list);
    list.insert(list.begin(), stored);
    if (list.back() != marker)
        list.push_back(marker);
    // A list that held no marker yet, full already, is brought back to the bound.
    while (list.size() > kPaneHistoryLimit)
        list.erase(list.end() - 2);
    return true;
}

} // namespace vd
