// A converter between one office or PDF document and the text file a session compares in its place.
#pragma once

#include <map>
#include <string>

namespace vd {
class SessionContext;
}

// One sheet of a converted spreadsheet: its tab-separated text file and whether it was the active sheet.
struct stXlsSheet {
    std::wstring sPath;
    bool bActive = false;
};
// Sheets by name, so that they come in name order.
using XlsSheetMap = std::map<std::wstring, stXlsSheet>;

class CNonTxtConverter {
public:
    // wType is the document kind (1 document, 2 spreadsheet, 4 PDF); bOpen reads the document into
    // szFilePath, otherwise the text of szFilePath is written back into the document. The session, when
    // given, shows a running progress while the document converts.
    CNonTxtConverter(unsigned char btFrame, unsigned short wType, bool bOpen, const std::wstring& szWordPath,
                     const std::wstring& szFilePath, bool bIgnoreOpened, bool bEmptyFile,
                     vd::SessionContext* pSession = nullptr);

    // Read direction (a spreadsheet into one file per sheet, see m_mXlsSheets): 0 on success, -1 for a kind or
    // format this converter does not handle, 1 after a failure it has told the user about (a damaged or
    // unreadable document). Write direction: 0 on success, -1 on failure.
    int ConvertFile();
    // Takes the text file an earlier conversion made as it stands; false when there is none to take.
    bool ReadFilesLite();

    std::wstring m_szReadPath;
    XlsSheetMap m_mXlsSheets;
    bool m_bEmptyFile;

private:
    int Read();
    // A spreadsheet: one tab-separated file per sheet, named after the text file.
    int ReadSheets();
    int Write();
    // Writes the lines as the UTF-8 text file; false when it cannot be written.
    bool WriteText(const std::wstring& path, const std::wstring& text);
    void TellDamaged() const;
    // Turns the session's running progress on or off.
    void Pulse(bool bOn) const;

    unsigned char m_btFrame;
    unsigned short m_wType;
    bool m_bOpen;
    bool m_bIgnoreOpened;
    std::wstring m_szWordPath;
    vd::SessionContext* m_pSession;
};
