// The report a crash leaves: the toolkit's compressed debug report with the program's version added.
#pragma once

#include <wx/debugrpt.h>
#include <wx/string.h>

// Collects what the toolkit gathers for the context, adds "version.txt", and lets the user look at it. Only when
// the user agrees is the compressed file kept and its place told (an informational log message); the path of
// that file, or empty when the user declined or it could not be written.
wxString GenerateReport(wxDebugReport::Context ctx);
