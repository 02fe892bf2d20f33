// The document converter: word-processing documents and spreadsheets through their own readers, PDF files through
// the outside extractor; a save copies the text over a spreadsheet or PDF and leaves documents alone.
#include "table/NonTxtConverter.h"

#include <fstream>
#include <iterator>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileOps.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "model/PdfText.h"
#include "table/TableIgnoreOptions.h"

namespace {

constexpr short kDocument = 1;
constexpr short kSpreadsheet = 2;
constexpr short kPdf = 4;

// Format codes of the document's extension.
constexpr int kDoc = 0, kDocx = 1, kOdt = 2, kRtf = 3, kXls = 4, kXlsx = 5, kOds = 6;

// The extractor closes every page with blank lines and a form feed; the text ends with its last line, as the text
// of any other document does. A page without any text (a scan) is a PDF without text.
bool EndWithLastLine(const wxString& path, docErrors& err)
{
    const std::string native(path.fn_str());
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t end = text.find_last_not_of(" \t\r\n\f");
    text = end == std::string::npos ? std::string() : text.substr(0, end + 1) + "\n";
    if (text.empty())
        err = doc_NoText;
    std::ofstream out(native, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return out.good() && !text.empty();
}

int AnswerOf(long style, const wxString& message)
{
    return vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(), style);
}

} // namespace

CNonTxtConverter::CNonTxtConverter(unsigned short btFrame, short wType, bool bOpen, const std::wstring& szWordPath,
                                   const std::wstring& szFilePath, bool bIgnoreOpened, bool bEmptyFile,
                                   vd::SessionContext* pSession)
    : m_szWordPath(szWordPath), m_szReadPath(szFilePath), m_bOpen(bOpen), m_bIgnoreOpened(bIgnoreOpened),
      m_btFrame(btFrame), m_wType(wType), m_bEmptyFile(bEmptyFile), m_pSession(pSession)
{
}

void CNonTxtConverter::Pulse(bool bOn) const
{
    if (m_pSession)
        vd::PostToHandler(m_pSession->SessionEventHandler(),
                          bOn ? vdxWM_SET_PROGRESS_MARQUEE_ON : vdxWM_SET_PROGRESS_MARQUEE_OFF, -1,
                          vd::PostedRecord());
}

bool CNonTxtConverter::ForTextMode() const
{
    return m_pSession && korta_util::IsTSModes(m_pSession->GetCompareMode(), 0);
}

void CNonTxtConverter::HandOver(const wxString& sPathToClear) const
{
    if (m_pSession && !sPathToClear.empty())
        m_pSession->RegisterTempFile(sPathToClear.ToStdWstring());
}

int CNonTxtConverter::RunReader(bool& bMessageShown, wxString& sPathToClear)
{
    if (m_wType & kDocument)
        return ReadDocument(m_szWordPath, m_szReadPath, bMessageShown);
    if (m_wType & kSpreadsheet)
        return ReadSpreadsheet(m_szWordPath, m_mXlsSheets, bMessageShown, sPathToClear, ForTextMode());
    if (m_wType & kPdf)
        return ReadPDF(m_szWordPath, m_szReadPath, m_nErrorCode);
    return -1;
}

int CNonTxtConverter::RunWriter()
{
    bool shown = false;
    if (m_wType & kDocument)
        return SaveDocument(m_szWordPath, m_szReadPath, shown);
    if (m_wType & kSpreadsheet)
        return SaveSpreadsheet(m_szWordPath, m_szReadPath, shown);
    if (m_wType & kPdf)
        return SavePDF(m_szWordPath, m_szReadPath);
    return 0;
}

void CNonTxtConverter::TellFailure() const
{
    wxString message;
    if (m_nErrorCode == doc_Encrypted)
        message = _("There was an error opening %filename% document. The file is locked by another program or "
                    "inaccessible.");
    else
        message = "There was an error opening %filename% document. The file is damaged.";
    message.Replace("%filename%", m_szWordPath);
    AnswerOf(wxOK | wxICON_WARNING, message);
}

int CNonTxtConverter::ConvertFile()
{
    // How long a document takes cannot be told in advance: the progress runs without a figure.
    Pulse(true);
    int result = 0;
    if (m_bOpen) {
        m_bEmptyFile = false;
        bool shown = false;
        wxString toClear;
        result = RunReader(shown, toClear);
        if (result == 0) {
            HandOver(toClear);
        } else if (!shown && m_nErrorCode != doc_ExeMissing) {
            // A missing extractor has said so itself: the file is not damaged for it.
            if (m_nErrorCode == doc_Encrypted || (!m_bEmptyFile && result != kShowRawContents && result != -50))
                TellFailure();
        }
        if (m_nErrorCode == doc_NoText)
            result = 0;
    } else {
        result = RunWriter() == 0 ? 0 : -1;
    }
    Pulse(false);
    return result;
}

bool CNonTxtConverter::ReadFilesLite()
{
    if (!m_bOpen)
        return true;
    m_bEmptyFile = false;
    bool shown = false;
    wxString toClear;
    if (RunReader(shown, toClear) != 0)
        return m_nErrorCode == doc_NoText;
    HandOver(toClear);
    return true;
}

int CNonTxtConverter::ReadDocument(const wxString& szWordPath, const wxString& szText, bool& bMessageShown)
{
    COODocumentProcessor reader;
    switch (korta_util::TestDocXOOName(szWordPath)) {
    case kDoc:
    case kRtf:
        bMessageShown = true;
        return AnswerOf(wxOK | wxCANCEL | wxICON_INFORMATION,
                        _("Veldane cannot read text from DOC files.\nIf you'd like to compare the text of DOC files, "
                          "please save the file in DOCX format first.\nOtherwise, the raw contents of the DOC file "
                          "will be displayed and compared.")) == wxID_OK
                   ? kShowRawContents
                   : -1;
    case kDocx: return reader.GetTextFromDocxFile(szWordPath, "word/document.xml", szText) ? 0 : -1;
    case kOdt: return reader.GetTextFromOOFileNew(szWordPath, "content.xml", szText) ? 0 : -1;
    default: return 0;
    }
}

int CNonTxtConverter::ReadSpreadsheet(const wxString& szExcelPath, XlsSheetMap& mSheets, bool& bMessageShown,
                                      wxString& sPathToClear, bool bForTextMode)
{
    COODocumentProcessor reader;
    // Sheets left out for a row too long to hold are told, each on a line, whether or not other sheets were read.
    const auto told = [&](bool read) {
        wxString message;
        for (const wxString& line : reader.RowsTooLong())
            message += (message.empty() ? "" : "\n") + wxString::Format(_("%s: %s"), szExcelPath, line);
        if (!message.empty()) {
            AnswerOf(wxOK | wxICON_WARNING, message);
            bMessageShown = bMessageShown || !read;
        }
        return read ? 0 : -1;
    };
    switch (korta_util::TestDocXOOName(szExcelPath)) {
    case kXlsx:
        return told(reader.GetSheetFromOOFile(false, szExcelPath, "xl/workbook.xml", "", mSheets, sPathToClear,
                                              bForTextMode));
    case kOds:
        return told(
            reader.GetSheetFromOOFile(true, szExcelPath, "content.xml", "", mSheets, sPathToClear, bForTextMode));
    case kXls:
        bMessageShown = true;
        AnswerOf(wxOK | wxICON_INFORMATION, _("Veldane does not support XLS files for table compare.\nPlease save "
                                              "the file in XLSX or CSV format first."));
        return -1;
    default: return 0;
    }
}

int CNonTxtConverter::ReadPDF(const wxString& szWordPath, const wxString& szTxtPath, int& iDocError)
{
    // The extractor is an outside program run without a shell; it needs no window, so it runs on this thread.
    docErrors err = doc_OK;
    bool extracted = korta_util::VD_ExtractPDFTextToFile(szWordPath, szTxtPath, err, wxString());
    if (extracted && !EndWithLastLine(szTxtPath, err))
        extracted = false;
    iDocError = err;
    m_bEmptyFile = err == doc_NoText;
    return extracted ? 0 : -1;
}

int CNonTxtConverter::SaveDocument(const wxString&, const wxString&, bool&)
{
    // Edited text is not written into a word-processing document: its formatting would be lost.
    return 0;
}

int CNonTxtConverter::SaveSpreadsheet(const wxString& szWordPath, const wxString& szTxtPath, bool&)
{
    return korta_util::VD_CopyFile(szTxtPath.wc_str(), szWordPath.wc_str(), false, nullptr) ? 0 : -1;
}

int CNonTxtConverter::SavePDF(const wxString& szWordPath, const wxString& szTxtPath)
{
    return korta_util::VD_CopyFile(szTxtPath.wc_str(), szWordPath.wc_str(), false, nullptr) ? 0 : -1;
}
