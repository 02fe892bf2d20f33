// The crash report, made by the report module loaded at the first report.
#include "app/ui/CrashReport.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "app/CommandLineRun.h"
#include "app/ui/CrashReportModuleApi.h"
#include "foundation/system/ModuleOnFirstUse.h"

namespace {

// The static object is made at the first call and shared by all functions below, so a path set for
// tests applies to later reports too.
ModuleOnFirstUse<vd::CrashReportModuleApi>& ReportModule()
{
    static ModuleOnFirstUse<vd::CrashReportModuleApi> module("libvd_crashreport.so", vd::kCrashReportModuleEntry,
                                                             vd::kCrashReportModuleVersion, ModuleParts::None);
    return module;
}

} // namespace

wxString GenerateReport(wxDebugReport::Context ctx)
{
    // Receives the reason when Get returns null; it goes into the log, and the caller gets an
    // empty string.
    wxString why;
    const vd::CrashReportModuleApi* api = ReportModule().Get(why);
    if (!api) {
        wxLogError(_("No crash report can be made: the report module cannot be used (%s)."), why);
        return wxString();
    }
    return api->generate(ctx, kVdxVersion);
}

// The returned path is dropped; the call is made only for its effect on the shared module object.
void PrepareCrashReport() { ReportModule().Path(); }

wxString CrashReportModulePath() { return ReportModule().Path(); }

void UseCrashReportModuleForTests(const wxString& path) { ReportModule().UseForTests(path); }
