// Running pdftotext for one PDF file and turning its outcome into a document error code.
#include "model/PdfText.h"

#include <cstdio>
#include <memory>

#include <wx/filename.h>

#include "foundation/files/FileTests.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/system/SiblingPrograms.h"

namespace korta_util {

namespace {

constexpr const char* kConverter = "pdftotext";
constexpr const char* kPopplerSite = "https://poppler.freedesktop.org/";
constexpr const wchar_t* kProductName = L"Veldane";

// Appends whole lines to the log; a log that cannot be opened is simply not written.
class RunLog {
public:
    explicit RunLog(const wxString& path)
    {
        if (!path.empty())
            file_.reset(std::fopen(PathToNative(path).c_str(), "ab"));
    }
    void Line(const wxString& text)
    {
        if (!file_)
            return;
        const std::string utf8 = (text + "\n").utf8_string();
        std::fwrite(utf8.data(), 1, utf8.size(), file_.get());
    }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

struct Outcome {
    docErrors err;
    const char* logLine;
};

Outcome OutcomeOfExit(long exitCode)
{
    switch (exitCode) {
    case 0: return {doc_OK, "Error: doc_OK - Success!\n"};
    case 1: return {doc_Corrupted, "Error: doc_Corrupted\n"};
    case 2: return {doc_OpeningOutput, "Error: doc_OpeningOutput - Extractor could not open destination file for some reason.\n"};
    case 3: return {doc_Encrypted, "Error: doc_Encrypted - Document is encrypted\n"};
    case 99: return {doc_ErrorOther, "Error: doc_ErrorOther - Document had unknown error\n"};
    default: return {doc_Unsupported, "Error: doc_Unsupported - Dunno\n"};
    }
}

void Tell(const wxString& message) { vd::GetPrompt().MessageBox(message.ToStdWstring(), kProductName, wxOK | wxICON_ERROR); }

} // namespace

bool VD_ExtractPDFTextToFile(const wxString& sourceFile, const wxString& destinationFile, docErrors& err,
                             const wxString& logFilePath)
{
    RunLog log(logFilePath);
    log.Line("\n\n==== Extracting: " + wxFileName(sourceFile).GetFullName() + " ====\n");
    log.Line("Source: " + sourceFile + "\n");
    log.Line("Destination: " + destinationFile + "\n");

    const wxString program = GetThrdPartyAppPath(kConverter, false);
    if (program.empty() || !IsFileExistW(program.wc_str(), true)) {
        Tell(wxString("Unable to locate pdftotext executable.\n\nPlease install the poppler-utils package for your "
                      "Linux distribution\n or download from here:\n\n") +
             kPopplerSite);
        err = doc_ExeMissing;
        log.Line("Error: doc_ExeMissing - Could not find pdftotext at " + program + "\n");
        return false;
    }

    wxArrayString argv, output, errors;
    argv.Add(program);
    argv.Add("--"); // a path that starts with '-' is still a path
    argv.Add(sourceFile);
    argv.Add(destinationFile);
    long exitCode = VDxExecute(argv, output, errors, wxEXEC_SYNC, nullptr);
    if (exitCode < 0) {
        // An extractor that cannot run is as good as a missing one: what it said is the only notice, the file is
        // not blamed.
        Tell(errors.empty() ? wxString("pdftotext could not be started.") : errors[0]);
        err = doc_ExeMissing;
        log.Line("Error: doc_ExeMissing - Could not start pdftotext at " + program + "\n");
        return false;
    }
    if (exitCode == 0) {
        // A zero exit counts only when the text really arrived.
        const bool wrote = IsFileExistW(destinationFile.wc_str(), true) &&
                           VD_GetFileSize(destinationFile.wc_str()) > 0;
        if (!wrote)
            exitCode = 1;
    }
    const Outcome outcome = OutcomeOfExit(exitCode);
    err = outcome.err;
    log.Line(outcome.logLine);
    return err == doc_OK;
}

} // namespace korta_util
