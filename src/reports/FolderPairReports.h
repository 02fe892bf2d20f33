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

// Whether every side's files are on disk for the pair reports to compare (members of archives and files on
// servers are not).
bool FolderPairsOnDisk(const vdSessionDetails& d);

// The files of each shown row whose text the pair reports compare: a row the compare found to be a text file,
// present and readable on two or three sides and not the same on all of them, in the order the panes show the rows.
std::vector<std::vector<std::wstring>> FolderReportTextPairs(const stFolderReport& r);

// Appends the text report of every pair to the report file through the registered writer; the pairs appended.
// The walk shows its progress as its own operation and a stop of the session ends it.
int AppendFolderPairReports(const stFolderReport& r, const wxString& report);

} // namespace vd
