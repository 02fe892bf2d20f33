// Command lines with an output file (-o, -op): the compare and its report run in the invoking process, without
// windows, and never reach a running instance.
#pragma once

#include <ostream>

#include <wx/cmdline.h>

// Exit statuses of a report run.
inline constexpr int kReportWritten = 0;
inline constexpr int kReportTrouble = 2;

// Sets up a text session from the parsed command line (paths relative to the working folder), compares it and
// writes the report to the output file it names; problems go to err, a missing input among them. The exit status.
int RunOutputReport(wxCmdLineParser& parser, std::ostream& err);
