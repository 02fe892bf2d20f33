/*
 * Holds one file at a time under its own name in a newly made folder, so clearing up removes
 * exactly that file and that folder.
 */
#include "net/HeldFileCopy.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace korta {

bool HeldFileCopy::Take(const wxString& path, const wxString& folder)
{
    Release();
    if (path.empty() || !wxFileExists(path))
        return false;
    // Never beside wherever the program runs.
    const wxString within = folder.empty() ? wxFileName::GetTempDir() : folder;
    std::string pattern((wxFileName::DirName(within).GetPath(wxPATH_GET_SEPARATOR) + "held-XXXXXX").fn_str());
    if (!::mkdtemp(pattern.data()))
        return false;
    const wxString made(pattern.c_str(), *wxConvFileName);
    const wxString held = made + "/" + wxFileName(path).GetFullName();
    // Hard links cannot cross file systems, so a failed link falls back to a copy.
    if (::link(path.fn_str(), held.fn_str()) != 0 && !wxCopyFile(path, held, false)) {
        // A failed copy may leave a partial file, and the folder can only be removed empty.
        wxRemoveFile(held);
        wxRmdir(made);
        return false;
    }
    folder_ = made;
    path_ = held;
    return true;
}

void HeldFileCopy::Release()
{
    if (!path_.empty())
        wxRemoveFile(path_);
    if (!folder_.empty())
        wxRmdir(folder_);
    path_.clear();
    folder_.clear();
}

} // namespace korta
