// Free names for files written beside existing ones: numbered, underscored, CSV and bracketed forms.
#pragma once

#include <wx/string.h>

namespace korta_util {

// Converter flag of CreateFileName: a PDF document becomes a text file of the same name.
constexpr unsigned short VD_NAME_PDF_TO_TEXT = 4;

// sFilePath when nothing of the kind (folder with bTreatAsDir, else file) is there; otherwise the
// name with its trailing number counted on (report.txt -> report1.txt, file7.txt -> file8.txt).
// With bChkName a candidate equal to *sNameToCheck1 or *sNameToCheck2 counts as taken too.
wxString CreateFileName(wxString& sFilePath, unsigned short wType, wxString* sNameToCheck1, wxString* sNameToCheck2,
                        bool bChkName, bool bTreatAsDir);
// Keeps a path no file takes; otherwise the first free name_0.ext .. name_999.ext (their folders
// made). A path equal to `taken` (one already proposed for something else) is not free either. False, path
// unchanged, when none is free.
bool GetUniqueFileName(wxString& sUpdatedPath, const wxString& taken = wxString());
// With iNonTxtMode 2 (a spreadsheet saved as CSV) ".csv" is appended and the name made unique, also against
// `taken`; a name already ending in ".csv" gives false. Any other mode keeps the name and gives true.
bool UpdateSaveName(wxString& sUpdatedName, int iNonTxtMode, const wxString& taken = wxString());
// sOldName when free, otherwise "name (0).ext", "name (1).ext"... (all dotted parts of a file's name
// kept together as its extension; a folder gets no extension). False only for an empty sOldName.
bool GetUniqueNameByNum(const wxString& sOldName, wxString& sNewName, bool bFile);

} // namespace korta_util
