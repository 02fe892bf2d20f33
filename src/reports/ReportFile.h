// Where a report's bytes go: a file put in place whole once every byte is written, or a string in memory.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <wx/string.h>

class vdChunkWriter;
class vdReportEncoder;

// A report replacing a file is written to a temporary file beside it and renamed over it on Commit, so a report
// cut short (full disk, size limit, a folder made read-only) never stands where the old one was. An appended
// report goes at the end of the file and is cut back to the old length when it fails. The first failure stops
// every later write and is kept, with the system's reason, for the one message the caller gives.
class vdReportFile {
public:
    vdReportFile();
    // Writes into memory: never fails, Commit leaves the bytes in `memory`.
    explicit vdReportFile(std::string& memory);
    // Writes into memory that `drain` empties as it goes: called with the bytes gathered once they pass a
    // chunk, and with all set on Commit; it erases what it has taken, so the whole never piles up.
    using Drain = std::function<void(std::string& bytes, bool all)>;
    vdReportFile(std::string& memory, Drain drain);
    ~vdReportFile(); // without Commit the report is undone
    vdReportFile(const vdReportFile&) = delete;
    vdReportFile& operator=(const vdReportFile&) = delete;

    // False, with the reason in Error(), when the target is a folder, its folder is missing or read-only, or
    // the file cannot be made.
    bool Open(const wxString& target, bool append);
    bool IsOpened() const { return m_memory || m_fd >= 0; }
    // False once anything failed; nothing is written after a failure.
    bool Write(std::string_view bytes);
    bool Failed() const { return !m_error.empty(); }
    // Puts the report in place: flushed and synced, then renamed over the target (or left appended). False,
    // with the old file as it was, when any write or this failed.
    bool Commit();
    // Why the report failed: the system's text for the first error; empty while all is well.
    const wxString& Error() const { return m_error; }
    // Ends the report for a fault of its text, not of the file: a piece the chosen encoding cannot hold. Error()
    // is then `why` alone, a whole message for the caller to show. False, as every failed write.
    bool FailOnText(const wxString& why);
    bool TextFailed() const { return m_textFailed; }
    // A report in memory is read back as UTF-8 by its caller, whatever the user chose for saved results.
    bool InMemory() const { return m_memory != nullptr; }
    // How the report's text is converted, fixed by Open from the user's choice and encoding so that a report is
    // written whole one way, whatever changes while it is written; null while it goes out as its UTF-8.
    vdReportEncoder* Encoder() { return m_encoder.get(); }

private:
    // Hands the gathered bytes to the writer thread (made on first need); false once a write failed.
    bool HandOver();
    bool Flush();
    bool Fail(int error);
    void Undo();

    std::string* m_memory = nullptr;
    Drain m_drain;
    std::string m_buffer;
    std::unique_ptr<vdChunkWriter> m_writer;
    std::unique_ptr<vdReportEncoder> m_encoder;
    int m_fd = -1;
    bool m_append = false;
    bool m_existed = false;  // append: the target was there before
    off_t m_oldLength = 0;   // append: where the old bytes end
    wxString m_target, m_temporary;
    wxString m_error;
    bool m_textFailed = false;
};

// Writes report text whole in the encoding the user chose for saved results ("Save result in Unicode"): with it,
// the user's multibyte encoding (UTF-8 in the plain C locale too); without it, one byte per character, and a
// piece that needs more, or has no form in that encoding, is not written and fails the report (FailOnText). A
// report in memory is UTF-8. False for a null text, a closed or failed file.
bool WriteResFileT(vdReportFile* h_file, const wxChar* pwsText);
// The same for a string; true without writing for empty text.
bool WriteResFile(vdReportFile* h_file, const wxString& sText);
// The same for text already built as UTF-8 bytes (report bodies, made without wide text in between).
bool WriteResFileUtf8(vdReportFile* h_file, std::string_view utf8);
// A separator line: nLineLength "-" and a line break; nothing for a closed file or a length of 0 or less.
void AddLineToResFile(vdReportFile* hFile, int nLineLength);
// A name (a path, a folder row's cell) as the windows show it: its bytes that are no UTF-8 and its control
// characters escaped (\xE9, \n), so that it reads as on screen, stays on its one report line and converts to any
// report encoding.
std::wstring ReportName(const std::wstring& name);
