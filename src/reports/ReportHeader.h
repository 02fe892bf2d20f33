// The header and footer of a report: the configured template expanded into a public part and one per file.
#pragma once

#include <array>
#include <string>

#include "model/HeaderFooter.h"

class vdReportFile;
class vdSessionDetails;

// Input 1 to 3 as the user named it: a converted document (PDF, office) is read through a text file of the
// session's own, whose name and date tell the reader of a report nothing.
std::wstring ReportInputPath(const vdSessionDetails& details, int file);

// Which template GetStrHeaderOrFooter expands.
enum ReportHeaderKind : int { kReportHeader = 1, kReportFooter = 2 };

// The public record (index 0) and the records of files 1, 2 and 3.
using ReportHeaderRecords = std::array<stHeaderFooter, 4>;

// Expands the configured header or footer into the four records (cleared first); a page number or count below
// 0 adds nothing. A footer written to a file drops its "&rPage:" and the "&p" after it. Each record whose
// parts are not all empty gets bDataSet.
void GetStrHeaderOrFooter(const vdSessionDetails& details, int nSelector, int nPage, int nPageCount,
                          ReportHeaderRecords& records, bool bForFile);

// Writes the expanded header or footer to a report, each record that has text as one line aligned over the
// report's width: the public record and those of every file, or with onlyFile 1 to 3 that file's alone.
void WriteHeaderOrFooter(const vdSessionDetails& details, vdReportFile& file, int nSelector, int onlyFile = 0);
