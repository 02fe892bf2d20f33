// The trusted certificate authorities for TLS connections: the system's CA store, checked before use.
#pragma once

#include <wx/string.h>

namespace korta {

// The places distributions keep their CA bundle, Debian's first.
extern const wchar_t* const kSystemCABundles[];

// True when the file can be read whole (under 1 MiB) and holds at least one PEM certificate, and every
// certificate block in it parses.
bool VerifyCACert(const wxString& fileCACert);
// The system CA bundle: with check, the first of the known places where a file exists, or empty;
// without, that file, or Debian's place when there is none.
wxString GetCACertFilePath(bool check);
// True when the system CA bundle is there and passes VerifyCACert. The store stays where the system
// keeps it up to date: no copy is written.
bool ExtractAndVerifyCACert();

} // namespace korta
