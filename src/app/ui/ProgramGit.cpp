#include "app/ui/ProgramGit.h"

#include <mutex>
#include <utility>

#include <wx/stdpaths.h>

#include "foundation/system/SiblingPrograms.h"
#include "git/GitWrapper.h"

CGitWrapper& ProgramGit()
{
    // Made at first use and gone at the process's end, after every window that refers to it.
    static CGitWrapper git;
    return git;
}

namespace {

std::mutex g_lookupLock;
std::shared_future<wxString> g_lookup;

} // namespace

ProgramLookup::ProgramLookup()
{
    auto lookup = std::async(std::launch::async, [] { return korta_util::GetAppPath(false, false); }).share();
    const std::lock_guard<std::mutex> lock(g_lookupLock);
    g_lookup = std::move(lookup);
}

ProgramLookup::~ProgramLookup()
{
    std::shared_future<wxString> ended;
    {
        const std::lock_guard<std::mutex> lock(g_lookupLock);
        ended = std::move(g_lookup);
    }
    // Waits for the look-up here, outside the lock, if nobody took its answer.
}

wxString ProgramOnSearchPath()
{
    std::shared_future<wxString> lookup;
    {
        const std::lock_guard<std::mutex> lock(g_lookupLock);
        lookup = g_lookup;
    }
    return lookup.valid() ? lookup.get() : korta_util::GetAppPath(false, false);
}

std::wstring ProgramToolPath()
{
    const wxString onPath = ProgramOnSearchPath();
    // On this thread: the standard paths belong to the application object.
    return (onPath.empty() ? wxStandardPaths::Get().GetExecutablePath() : onPath).ToStdWstring();
}
