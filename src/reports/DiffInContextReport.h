// The differences-in-context body of a text report: the files' lines with their paths and dates, then each
// pair's hunks under their "@@" lines, the differing lines after their file's sign.
#pragma once

class vdCompareSession;
class vdReportFile;
class vdReportProgress;

// Writes the body with show filter nShowID (0 all, 1 no context lines, 2 no differing lines), a stop seen by
// progress ending the walk after the hunk it is in; false, writing nothing, without compare data.
bool DifferencesInContext(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                          vdReportProgress* progress = nullptr);

class vdSessionDetails;
// The files' lines above the hunks: "+++ ", "--- " and "~~~ " with each named file's path and, when it exists,
// its modification time; then the rule under them.
void WriteContextFileLines(const vdSessionDetails& d, vdReportFile* h_file);
