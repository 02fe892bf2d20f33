// The private temporary folder of one run of the program.
#pragma once

#include <wx/string.h>

#include <functional>
#include <future>

namespace vdconfig {

// The file in a run folder that marks it as one, locked by the process that made it for as long as it lives.
inline constexpr const char* kRunFolderMark = ".vdx-run-owner";

// Creates a new folder below tempRoot that only this user may enter, named by newId(); a name already
// taken, or no name at all, makes it try again and, past a few tries, take a numbered name of its own.
// Never answers tempRoot itself (the run's folder is deleted with its contents at exit): returns "" when
// no folder could be made. id receives the name used. The folder holds the owner mark (kRunFolderMark), locked for
// the life of this process, so that a later run can tell the folder was abandoned.
wxString CreatePrivateRunFolder(const wxString& tempRoot, const std::function<wxString()>& newId, wxString& id);

// Deletes a folder made by CreatePrivateRunFolder with everything in it; any other path is left alone. A folder
// not removed so goes when the process that made it ends normally (returning from main or calling exit).
void RemovePrivateRunFolder(const wxString& folder);

// Deletes the run folders directly below tempRoot whose owner process has ended (a killed run leaves its folder):
// only real folders of this user holding a real owner mark of this user that no running process has locked.
// Links are never followed, and folders without the mark are left alone. Answers how many were deleted.
int RemoveAbandonedRunFolders(const wxString& tempRoot);

// RemoveAbandonedRunFolders on a thread of its own, begun when made: removing a killed run's folder waits on the
// disk, and nothing this run does needs those folders gone. A folder this run makes meanwhile is never taken (its
// mark is locked before it carries the mark's name). Going away waits for the sweep to end.
class AbandonedRunFolderSweep {
public:
    explicit AbandonedRunFolderSweep(const wxString& tempRoot);
    AbandonedRunFolderSweep(const AbandonedRunFolderSweep&) = delete;
    AbandonedRunFolderSweep& operator=(const AbandonedRunFolderSweep&) = delete;

    // Waits for the sweep to end; how many folders it removed (0 when asked again).
    int Wait();

private:
    std::future<int> m_removed;
};

} // namespace vdconfig
