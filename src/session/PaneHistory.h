// The path history of one pane as its session keeps it: newest first, the "<clear history>" entry last while
// the list is not empty, at most kPaneHistoryLimit entries with that entry.
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "foundation/text/StringList.h"

namespace vd {

// Entries of a pane's list, "<clear history>" included.
inline constexpr std::size_t kPaneHistoryLimit = 50;

// The translated "<clear history>" entry.
wxString ClearHistoryEntry();
// Puts a path at the head: an earlier entry equal to it without regard to case goes, the list is bounded and
// keeps its last entry. `stored` is what the list keeps for the path (a remote file's own name, for one);
// false when nothing was added (an empty path, or the "<clear history>" text itself).
bool AddToPaneHistory(vdxStringList& list, const wxString& path, const wxString& stored);
// A list of exactly kPaneHistoryLimit entries loses its oldest path; "<clear history>" stays last.
void RemoveHistoryTail(vdxStringList& list);
// Removes the first entry equal to the path without regard to case; false when there was none.
bool RemoveFromPaneHistory(vdxStringList& list, const wxString& path);

// A name looked up in a pane's list to drop it: its entry (-1 when there is none) and the name as it was found,
// or, when it was not, the name in the form that was looked up last.
struct stHistoryMatch {
    int index = -1;
    wxString name;
};
// Looks up the name as it stands, then in its other form: a folder with its trailing '/' taken off or put on,
// a file without one.
stHistoryMatch FindInPaneHistory(const vdxStringList& list, const wxString& name, bool bDir);

} // namespace vd
