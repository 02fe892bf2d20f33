// COODocumentProcessor: reads zipped office documents (word-processing texts and spreadsheets) into text files,
// through an unpack folder in the temporary folder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <libxml/tree.h>
#include <wx/string.h>

#include "table/ZipXml.h"

// One sheet of a converted spreadsheet: its tab-separated text file and whether it was the active sheet.
struct stXlsSheet {
    std::wstring sPath;
    bool bActive = false;
};
// Sheets by name, so that they come in name order.
using XlsSheetMap = std::map<std::wstring, stXlsSheet>;

// A sheet of a workbook's list: its name and, for zipped workbooks, "sheet" and its 1-based position.
struct stSheetNames {
    wxString sSheetName;
    wxString sSheetFile;
};
// Shared strings of a zipped workbook by index, as UTF-8.
using mpXlsDictonary = std::map<int, std::string>;

class COODocumentProcessor {
public:
    virtual ~COODocumentProcessor() = default;

    // One line per paragraph into sResultFile (UTF-8, each line ended by "\n"); false on any failure.
    bool GetTextFromDocxFile(const wxString& sOOFile, const wxString& sContentFile, const wxString& sResultFile);
    bool GetTextFromOOFileNew(const wxString& sOOFile, const wxString& sContentFile, const wxString& sResultFile);

    // Every sheet into a tab-separated file of its own in the unpack folder (table compare), or all of them behind
    // divider blocks into the first sheet's file (text compare). sPathToClear receives the unpack folder, which
    // holds the sheet files afterwards. True when at least one sheet was recorded in mSheets.
    bool GetSheetFromOOFile(bool bOOF, const wxString& sOOFile, const wxString& sContentFile,
                            const wxString& sSheetName, XlsSheetMap& mSheets, wxString& sPathToClear,
                            bool bForTextMode);

    bool ReadSheetsFromXlsFile(const wxString& sFile, std::vector<stSheetNames>& lstSheets);
    bool ReadSheetsFromOOFFile(const wxString& sFile, std::vector<stSheetNames>& lstSheets);
    bool ReadXlsDictonary(const wxString& sDictonaryFile, mpXlsDictonary& mpCurrentXlsDictonary);
    // sXlsFile is replaced by the worksheet actually read.
    bool ReadSheetDataFromXlsFile(wxString& sXlsFile, const wxString& sResultFile,
                                  const mpXlsDictonary& mpCurrentXlsDictonary, const wxString& xlsSheetFolder,
                                  const stSheetNames& xlsSheetName, bool bForTextMode, bool bFirstSheet);
    bool ReadSheetDataFromOOFFile(const wxString& sOOFFile, const stSheetNames& sSheetName,
                                  const wxString& sResultFile, bool bForTextMode, bool bFirstSheet);

    // One line for each sheet left out for a row holding more text than a row can.
    const std::vector<wxString>& RowsTooLong() const { return m_lRowsTooLong; }

    // The text of one parsed part, for readers of parts already in memory (the fuzz targets).
    static bool DocxLines(xmlDoc* doc, std::string& text);
    static bool OdtLines(xmlDoc* doc, std::string& text);

    // The unpack folder of a document: the temporary folder and the document's file name, numbered until free.
    static wxString UnpackFolderFor(const wxString& sOOFile);

protected:
    // Unpack steps shared by every reader: checks, a fresh folder (folder is set as soon as it exists), the whole
    // archive unpacked, the part present. partPath receives the part's path.
    bool Unpack(const wxString& sOOFile, const wxString& sContentFile, wxString& folder, wxString& partPath);
    // A word-processing reader: unpack, parse, turn into lines, write; the folder removed on every way out.
    bool ReadWordPart(const wxString& sOOFile, const wxString& sContentFile, const wxString& sResultFile,
                      bool (*lines)(xmlDoc*, std::string&));

private:
    std::vector<wxString> m_lRowsTooLong;
};
