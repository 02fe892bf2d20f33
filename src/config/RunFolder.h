// The private temporary folder of one run of the program.
#pragma once

#include <wx/string.h>

#include <functional>

namespace vdconfig {

// Creates a new folder below tempRoot that only this user may enter, named by newId(); a name already
// taken, or no name at all, makes it try again and, past a few tries, take a numbered name of its own.
// Never answers tempRoot itself (the run's folder is deleted with its contents at exit): returns "" when
// no folder could be made. id receives the name used.
wxString CreatePrivateRunFolder(const wxString& tempRoot, const std::function<wxString()>& newId, wxString& id);

// Deletes a folder made by CreatePrivateRunFolder with everything in it; any other path is left alone. A folder
// not removed so goes when the process that made it ends normally (returning from main or calling exit).
void RemovePrivateRunFolder(const wxString& folder);

} // namespace vdconfig
