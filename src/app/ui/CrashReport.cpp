// Building, previewing and keeping the crash report.
#include "app/ui/CrashReport.h"

#include <wx/log.h>

#include "app/CommandLineRun.h"

namespace {

// Where users send reports.
constexpr const char* kSupportAddress = "support@veldane.example";

} // namespace

wxString GenerateReport(wxDebugReport::Context ctx)
{
    wxDebugReportCompress report;
    report.AddAll(ctx);
    report.AddText("version.txt", kVdxVersion, "Product Version");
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
