// The document converter: office documents through their own text reader, PDF files through the outside
// extractor; the text files it makes are UTF-8.
#include "table/NonTxtConverter.h"

#include <cwctype>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "model/PdfText.h"
#include "table/DocumentText.h"
#include "table/SheetText.h"

namespace {

constexpr unsigned short kDocument = 1;
constexpr unsigned short kSpreadsheet = 2;
constexpr unsigned short kPdf = 4;

bool HasText(const std::wstring& text)
{
    for (const wchar_t c : text)
        if (!std::iswspace(static_cast<wint_t>(c)))
            return true;
    return false;
}

bool ReadUtf8(const std::wstring& path, std::wstring& text)
{
    wxLogNull quiet;
    wxFFileInputStream in(path);
    if (!in.IsOk())
        return false;
    std::string bytes;
    char buffer[16384];
    while (in.Read(buffer, sizeof buffer).LastRead() > 0)
        bytes.append(buffer, in.LastRead());
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    text = wxString::FromUTF8(bytes.data(), bytes.size()).ToStdWstring();
    return true;
}

std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

CNonTxtConverter::CNonTxtConverter(unsigned char btFrame, unsigned short wType, bool bOpen,
                                   const std::wstring& szWordPath, const std::wstring& szFilePath, bool bIgnoreOpened,
                                   bool bEmptyFile, vd::SessionContext* pSession)
    : m_szReadPath(szFilePath), m_bEmptyFile(bEmptyFile), m_btFrame(btFrame), m_wType(wType), m_bOpen(bOpen),
      m_bIgnoreOpened(bIgnoreOpened), m_szWordPath(szWordPath), m_pSession(pSession)
{
}

int CNonTxtConverter::ConvertFile()
{
    // How long a document takes cannot be told in advance: the progress runs without a figure.
    Pulse(true);
    const int result = m_bOpen ? Read() : Write();
    Pulse(false);
    return result;
}

void CNonTxtConverter::Pulse(bool bOn) const
{
    if (m_pSession)
        vd::PostToHandler(m_pSession->SessionEventHandler(),
                          bOn ? vdxWM_SET_PROGRESS_MARQUEE_ON : vdxWM_SET_PROGRESS_MARQUEE_OFF, -1,
                          vd::PostedRecord());
}

bool CNonTxtConverter::ReadFilesLite()
{
    std::wstring text;
    if (m_szReadPath.empty() || !ReadUtf8(m_szReadPath, text))
        return false;
    m_bEmptyFile = !HasText(text);
    return true;
}

void CNonTxtConverter::TellDamaged() const
{
    wxString message = _("There was an error opening %filename% document. The file is damaged.");
    if (!wxFileName::IsFileReadable(m_szWordPath))
        message = _("There was an error opening %filename% document. The file is locked.");
    message.Replace("%filename%", m_szWordPath);
    vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
}

bool CNonTxtConverter::WriteText(const std::wstring& path, const std::wstring& text)
{
    wxLogNull quiet;
    wxFFileOutputStream out(path);
    if (!out.IsOk())
        return false;
    if (!text.empty()) {
        // The mark makes the encoding certain for the compare, whatever the text holds.
        const std::string utf8 = wxString(text).utf8_string();
        if (!out.WriteAll("\xEF\xBB\xBF", 3) || !out.WriteAll(utf8.data(), utf8.size()))
            return false;
    }
    return out.Close();
}

int CNonTxtConverter::Read()
{
    if (m_szReadPath.empty())
        return -1;
    if (m_wType & kPdf) {
        docErrors err = doc_OK;
        if (!korta_util::VD_ExtractPDFTextToFile(m_szWordPath, m_szReadPath, err, wxString())) {
            // A missing extractor has been told about already.
            if (err != doc_ExeMissing)
                TellDamaged();
            return 1;
        }
        std::wstring text;
        m_bEmptyFile = !ReadUtf8(m_szReadPath, text) || !HasText(text);
        // The extractor closes every page with blank lines and a form feed; the document's text ends with
        // its last line, as the text of any other document does.
        if (!m_bEmptyFile) {
            text.erase(text.find_last_not_of(L" \t\r\n\f") + 1);
            if (!WriteText(m_szReadPath, text + L"\n")) {
                TellDamaged();
                return 1;
            }
        }
        return 0;
    }
    if (m_wType & kSpreadsheet)
        return ReadSheets();
    if (!(m_wType & kDocument))
        return -1;
    const vd::doc::DocFormat format = vd::doc::DetectDocFormat(m_szWordPath);
    if (format == vd::doc::DocFormat::OldBinary)
        return -1;
    std::vector<std::wstring> lines;
    if (format == vd::doc::DocFormat::Unknown ||
        vd::doc::ReadDocumentLines(m_szWordPath, format, lines) != vd::doc::ReadOutcome::Read) {
        TellDamaged();
        return 1;
    }
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\n";
    if (!WriteText(m_szReadPath, HasText(text) ? text : std::wstring())) {
        TellDamaged();
        return 1;
    }
    m_bEmptyFile = !HasText(text);
    return 0;
}

int CNonTxtConverter::ReadSheets()
{
    if (vd::doc::DetectDocFormat(m_szWordPath) == vd::doc::DocFormat::OldBinary)
        return -1;
    std::vector<vd::doc::SheetText> sheets;
    if (!vd::doc::ReadSpreadsheet(m_szWordPath, sheets)) {
        TellDamaged();
        return 1;
    }
    // Each sheet gets a file of its own beside the text file, in the same private folder.
    bool anyText = false;
    int number = 0;
    for (const vd::doc::SheetText& sheet : sheets) {
        std::wstring text;
        for (const std::wstring& row : sheet.rows)
            text += row + L"\n";
        const bool hasText = HasText(text);
        const std::wstring path = m_szReadPath + L"-" + std::to_wstring(++number);
        if (!WriteText(path, hasText ? text : std::wstring())) {
            TellDamaged();
            return 1;
        }
        anyText = anyText || hasText;
        m_mXlsSheets[sheet.name] = {path, sheet.active};
    }
    m_bEmptyFile = !anyText;
    return 0;
}

int CNonTxtConverter::Write()
{
    if (!(m_wType & kDocument) || m_szReadPath.empty())
        return -1;
    std::wstring text;
    if (!ReadUtf8(m_szReadPath, text))
        return -1;
    const vd::doc::DocFormat format = vd::doc::DetectDocFormat(m_szWordPath);
    if (format == vd::doc::DocFormat::Unknown || format == vd::doc::DocFormat::OldBinary)
        return -1;
    const std::wstring folder = wxFileName(m_szReadPath).GetPath().ToStdWstring();
    return vd::doc::WriteDocumentLines(m_szWordPath, format, SplitLines(text), folder) ? 0 : -1;
}
