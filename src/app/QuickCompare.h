// Byte-for-byte file comparisons: the quick check of the command line and of folder compares.
#pragma once

#include <cstdint>
#include <string>

#include <wx/file.h>
#include <wx/string.h>

enum class QuickCheckVerdict { Same, Different, Trouble };

struct QuickCheckOutcome {
    QuickCheckVerdict verdict = QuickCheckVerdict::Trouble;
    wxString sProblem; // what went wrong, naming the file, when the verdict is Trouble
};

// Compares two files by size and then bytes, in 1 MiB blocks, stopping at the first difference.
// A file that is missing, is a folder or cannot be read gives Trouble, never Different.
QuickCheckOutcome QuickCompareFiles(const wxString& sFile1, const wxString& sFile2);
// True when both files have the same size and the same bytes.
bool QuickCompare(const wchar_t* pwsFileName1, const wchar_t* pwsFileName2);
// True when two open files have the same given size and the same bytes from their current positions.
bool IsFilesContentIdentical(wxFile& fileNew, wxFile& fileOld, std::uint64_t ui64FileSize0,
                             std::uint64_t ui64FileSize1);
