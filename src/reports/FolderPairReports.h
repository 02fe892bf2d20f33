// The text reports a folder report appends for its shown rows' text files when the folder compare compares
// contents as text and keeps text results: comparing a pair takes a text session, which sits above the reports,
// so the application registers the writer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

class vdSessionDetails;
struct stFolderReport;

namespace vd {

// Compares the files (two or three, in side order) as text with the folder session's text ignore options and
// appends their text report to the report file; false when nothing was appended.
using FolderPairReportWriter = std::function<bool(const vdSessionDetails& folderSession,
                                                  const std::vector<std::wstring>& files, const wxString& report)>;

// Registers the writer (an empty one unregisters it).
void SetFolderPairReportWriter(FolderPairReportWriter writer);

// Whether the folder session's report is followed by its pairs' text reports: a smart compare that keeps text
// results, with every side on disk (members of archives and files on servers are not there to read).
bool FolderReportKeepsTextResults(const vdSessionDetails& d);

// The files of each shown row whose text the pair reports compare: a text file present on two or three sides
// that is not the same on all of them, in the order the panes show the rows.
std::vector<std::vector<std::wstring>> FolderReportTextPairs(const stFolderReport& r);

// Appends the text report of every pair to the report file through the registered writer; the pairs appended.
int AppendFolderPairReports(const stFolderReport& r, const wxString& report);

} // namespace vd
