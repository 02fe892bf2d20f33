// A converter between one office or PDF document and the text file a session compares in its place.
#pragma once

#include <string>

#include <wx/string.h>

#include "table/OODocumentProcessor.h"

namespace vd {
class SessionContext;
}

class CNonTxtConverter {
public:
    // Result of an open that the user chose to see as the document's raw contents (the DOC notice's OK).
    static constexpr int kShowRawContents = -49;

    // wType holds the kind bits (1 document, 2 spreadsheet, 4 PDF; the first set one counts); bOpen converts
    // the document into szFilePath, otherwise szFilePath's text is written back. The session, when given, is the
    // active compare session: it shows the running progress, tells a text compare from a table compare and takes
    // the unpack folders for deletion.
    CNonTxtConverter(unsigned short btFrame, short wType, bool bOpen, const std::wstring& szWordPath,
                     const std::wstring& szFilePath, bool bIgnoreOpened, bool bEmptyFile,
                     vd::SessionContext* pSession = nullptr);

    // 0 success, -1 failure (told to the user), kShowRawContents.
    int ConvertFile();
    // The open without progress and without failure messages of its own: true on success, in save direction
    // and for a PDF without text.
    bool ReadFilesLite();

    int ReadDocument(const wxString& szWordPath, const wxString& szText, bool& bMessageShown);
    int ReadSpreadsheet(const wxString& szExcelPath, XlsSheetMap& mSheets, bool& bMessageShown,
                        wxString& sPathToClear, bool bForTextMode);
    int ReadPDF(const wxString& szWordPath, const wxString& szTxtPath, int& iDocError);
    int SaveDocument(const wxString& szWordPath, const wxString& szText, bool& bMessageShown);
    int SaveSpreadsheet(const wxString& szWordPath, const wxString& szTxtPath, bool& bMessageShown);
    int SavePDF(const wxString& szWordPath, const wxString& szTxtPath);

    std::wstring m_szWordPath;
    std::wstring m_szReadPath;
    XlsSheetMap m_mXlsSheets;
    bool m_bOpen;
    bool m_bIgnoreOpened;
    unsigned short m_btFrame;
    short m_wType;
    int m_nErrorCode = 0;
    bool m_bEmptyFile;

private:
    // The reader of the first set kind bit; -1 without one.
    int RunReader(bool& bMessageShown, wxString& sPathToClear);
    int RunWriter();
    void HandOver(const wxString& sPathToClear) const;
    void TellFailure() const;
    bool ForTextMode() const;
    // Turns the session's running progress on or off.
    void Pulse(bool bOn) const;

    vd::SessionContext* m_pSession;
};
