// The crash report module: the only code that links the toolkit's debug report library (see app/ui/CrashReport.h).
#include <cstdio>

#include <wx/debug.h>
#include <wx/debugrpt.h>
#include <wx/log.h>

#include "app/ui/CrashReportModuleApi.h"

namespace {

// Where users send reports.
constexpr const char* kSupportAddress = "support@veldane.example";

// Listing the loaded modules reads /proc/self/maps while other threads may map memory, and the toolkit checks that
// the regions it read do not overlap. A report written while the program is failing must not stop at a modal
// check box for that: the check is logged and the report goes on.
class LoggedChecks {
public:
    LoggedChecks() : m_previous(wxSetAssertHandler(&LoggedChecks::Log)) {}
    ~LoggedChecks() { wxSetAssertHandler(m_previous); }
    LoggedChecks(const LoggedChecks&) = delete;
    LoggedChecks& operator=(const LoggedChecks&) = delete;

private:
    static void Log(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
    {
        std::fprintf(stderr, "crash report: toolkit check at %s:%d in %s: %s %s\n", file.utf8_str().data(), line,
                     func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
    }
    wxAssertHandler_t m_previous;
};

wxString Generate(int context, const wxString& version)
{
    wxDebugReportCompress report;
    {
        LoggedChecks checks;
        report.AddAll(static_cast<wxDebugReport::Context>(context));
    }
    report.AddText("version.txt", version, "Product Version");
    wxDebugReportPreviewStd preview;
    if (!preview.Show(report) || !report.Process())
        return wxString(); // declined: the report's files go with it
    const wxString path = report.GetCompressedFileName();
    wxLogMessage("Report generated in \"%s\". Please send a copy of this report, along with a description of the "
                 "problem, to %s.",
                 path, kSupportAddress);
    // The compressed file stays on disk once the report no longer lists its files.
    report.Reset();
    return path;
}

const vd::CrashReportModuleApi kApi{vd::kCrashReportModuleVersion, &Generate};

} // namespace

extern "C" __attribute__((visibility("default"))) const vd::CrashReportModuleApi* vd_crash_report_module()
{
    return &kApi;
}
