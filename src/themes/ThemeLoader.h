// Loads the user's theme files at start-up: saved edits of built-in themes and the user's own themes.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/string.h>

namespace kortaThemes {

// Collects the theme files of one folder, not entering subfolders.
class kortaThemeTraverser : public wxDirTraverser {
public:
    wxDirTraverseResult OnFile(const wxString& filename) override;
    wxDirTraverseResult OnDir(const wxString& dirname) override;
    wxDirTraverseResult OnOpenError(const wxString& openerrorname) override;

    wxArrayString themeFiles;
};

class ThemeLoader {
public:
    // Replaces the active theme of each built-in theme that has a readable override file in the folder (the
    // file is read now and parsed with its theme when that is first asked for); the factory default stays for
    // reverting.
    static void LoadDefaultThemeOverrides(const wxString& folder);
    // Adds one library entry per theme file of the folder, in sorted file-name order. Returns a message
    // for every file skipped as no theme, for the Output pane.
    static std::vector<wxString> LoadCustomThemes(const wxString& folder);
};

} // namespace kortaThemes
