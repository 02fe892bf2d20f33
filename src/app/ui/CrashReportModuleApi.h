// The entry points of the crash report module, shared by the module and the program that loads it.
#pragma once

class wxString;

namespace vd {

struct CrashReportModuleApi {
    int version;
    // The report for the context (the toolkit's debug report context), with "version.txt" holding `version`;
    // see app/ui/CrashReport.h.
    wxString (*generate)(int context, const wxString& version);
};

// Raised whenever the table above changes, so a stale module left in a build is refused, not called.
inline constexpr int kCrashReportModuleVersion = 1;

inline constexpr const char* kCrashReportModuleEntry = "vd_crash_report_module";

} // namespace vd
