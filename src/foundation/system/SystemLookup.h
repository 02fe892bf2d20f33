// Finding things on the local system: `which`, programs and installed locales.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace korta {

// The first entry that names an existing regular file (links followed), or empty.
wxString FindFileInArray(const wxArrayString& files);
// The `which` executable from the fixed places, or empty.
wxString GetWhich();
// The lines the given `which` executable prints for the name (never read as an option).
wxArrayString RunWhich(const wxString& sWhich, const wxString& file);
// The program a launch of the bare name runs, found as the launch finds it: the first executable regular file of
// that name in the folders of PATH (an empty entry is the current folder); empty when there is none.
wxString ProgramOnPath(const wxString& name);
// The two paths name one file (links followed).
bool IsSameFile(const wxString& a, const wxString& b);
// The first line `which` prints for the name, or empty.
wxString Which(const wxString& file);
// The locales `locale -a` lists; "C" alone when none can be found.
void GetInstalledLocales(wxArrayString& locales);

} // namespace korta
