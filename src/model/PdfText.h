// Text of a PDF file through the outside program pdftotext, with an optional log of each run.
#pragma once

#include <wx/string.h>

enum docErrors {
    doc_OK = 0,
    doc_Corrupted = -1,
    doc_Unsupported = -2,
    doc_Encrypted = -3,
    doc_PdfPassword = -4,
    doc_NoText = -5,
    doc_OpeningOutput = -6,
    doc_ExeMissing = -7,
    doc_ErrorOther = -8,
};

namespace korta_util {

// Runs pdftotext on the source (paths as whole arguments after "--"); true exactly when err is doc_OK,
// which needs a zero exit and a non-empty destination. An empty log path writes no log.
bool VD_ExtractPDFTextToFile(const wxString& sourceFile, const wxString& destinationFile, docErrors& err,
                             const wxString& logFilePath);

} // namespace korta_util
