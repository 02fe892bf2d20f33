// The report a crash leaves: the toolkit's compressed debug report with the program's version added.
#pragma once

#include <wx/debugrpt.h>
#include <wx/string.h>

// Collects what the toolkit gathers for the context, adds "version.txt", and lets the user look at it. Only when
// the user agrees is the compressed file kept and its place told (an informational log message); the path of
// that file, or empty when the user declined or it could not be written. The report's code is a module loaded at
// the first report (the toolkit's report library stays out of a run that never fails): without it, the user is
// told why and no report is made.
// Called from the fatal-signal handler, on whichever thread failed.
wxString GenerateReport(wxDebugReport::Context ctx);

// Works out where the report module is, at start-up, so that a report made from the fatal-signal handler has only
// the module to open.
void PrepareCrashReport();

// Where the report module is looked for, and a module to load in its place at the next report (empty: the
// program's own again).
wxString CrashReportModulePath();
void UseCrashReportModuleForTests(const wxString& path);
