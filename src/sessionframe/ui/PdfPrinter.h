// Prints a printout's pages into a PDF file as the desktop's printer renders them: the toolkit's graphics context
// over a cairo PDF surface. It needs no print service and no dialog, so a print to a PDF file takes this way.
#pragma once

#include <wx/cmndata.h>
#include <wx/string.h>

class wxPrintout;

struct PdfPrintResult {
    bool printed = false;
    int pages = 0;
    wxString error; // why nothing was printed; empty when printed or when the printout printed no page
};

// Every page the printout has within its page range, on the paper and orientation of `data`, into `path`.
// The pages go into a file beside `path` that replaces it only once it is complete, so a print that fails
// keeps the file that was there.
PdfPrintResult PrintPdfFile(wxPrintout& printout, const wxPrintData& data, const wxString& path);

// Whether a print to a file named `path` makes a PDF file (its name ends in ".pdf", in any case).
bool IsPdfFileName(const wxString& path);
