// Where the program keeps its temporary files and finds its shared data, as the configuration sets them, and
// the folder it runs from.
#pragma once

#include <wx/string.h>

namespace vd {

// The configuration store installs its own; until then the built-in one answers.
class ProgramPaths {
public:
    virtual ~ProgramPaths() = default;
    // The program's temporary folder; with withSep a "/" is appended (empty stays empty).
    virtual wxString TempPath(bool withSep) const;
    // The program's shared data folder; with withSep a "/" is appended (empty stays empty).
    virtual wxString SharePath(bool withSep) const;
};

ProgramPaths& GetProgramPaths();
// Installs (or with null removes) the paths; the caller keeps ownership.
void InstallProgramPaths(ProgramPaths* paths);

// The folder with a "/" appended when withSep is set; an empty folder stays empty, for a lone "/" would name the
// disk's root.
wxString FolderWithSep(const wxString& folder, bool withSep);

// Makes sure a private folder exists: created 0700 when missing; an existing one must be a real folder
// (not a link) owned by this user, and is narrowed to 0700. False when that cannot be assured.
bool EnsurePrivateFolder(const wxString& sFolder);

// Where a module the program loads at run time lies: ../lib/vdx/fileName from the program's folder, as installed
// and as a build lays it out; empty when the program's folder is unknown.
wxString ModulePath(const wxString& fileName);

} // namespace vd

namespace korta {

// The folder of the running executable (the final target of /proc/self/exe); empty on failure.
wxString GetAppPath(bool withSep);

} // namespace korta
