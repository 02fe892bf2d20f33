// bench-report [--layout classic|sbs|dic|one] [--html] OUT A B: compares two texts as the command line's report
// run does (a windowless session, the default settings) and writes its report to OUT: the text report in the
// layout asked for (classic by default) or the HTML page. Exit 0 when written. Time and peak memory of the
// compare and of the report go to standard error.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/init.h>
#include <wx/string.h>

#include "app/WindowlessSession.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/system/HeapThresholds.h"
#include "reports/HtmlReport.h"
#include "reports/TextReport.h"
#include "session/CompareJob.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: bench-report [--layout classic|sbs|dic|one] [--html] OUT A B\n");
    return 2;
}

// The stored output format of each layout name.
int FormatOf(const char* layout)
{
    const char* names[] = {"sbs", "dic", "one", "classic"};
    for (int format = 0; format < 4; ++format)
        if (!std::strcmp(layout, names[format]))
            return format;
    return -1;
}

long PeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    int format = 3;
    bool html = false;
    const char* paths[3] = {nullptr, nullptr, nullptr};
    int npaths = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--layout") && i + 1 < argc) {
            if ((format = FormatOf(argv[++i])) < 0)
                return Usage();
        } else if (!std::strcmp(argv[i], "--html")) {
            html = true;
        } else if (argv[i][0] == '-' || npaths == 3) {
            return Usage();
        } else {
            paths[npaths++] = argv[i];
        }
    }
    if (npaths != 3)
        return Usage();
    wxInitializer init;
    vdConfig::SetupPaths(wxString(), wxString());
    vdConfig::Instance()->SetOutputFormat(format);
    RegisterCompareJob();
    int status = 0;
    {
        vdWindowlessSession session(VD_MODE_TEXT);
        vdSessionDetails& d = *session.GetSessionDetails();
        d.SetFileName(1, wxString::FromUTF8(paths[1]).ToStdWstring());
        d.SetFileName(2, wxString::FromUTF8(paths[2]).ToStdWstring());
        const auto start = std::chrono::steady_clock::now();
        session.CompareHere(kNoUserInterface, 0);
        if (!session.GetTextMode() || !session.Missing().empty()) {
            std::fprintf(stderr, "bench-report: the files could not be compared\n");
            return 1;
        }
        std::fprintf(stderr, "compare %.3f s, peak %ld KB\n", Since(start), PeakKb());
        const auto written = std::chrono::steady_clock::now();
        std::wstring error;
        const wxString out = wxString::FromUTF8(paths[0]);
        const bool ok = html ? CHTMLSaver(session).SaveResToFile(out, true, 0, &error)
                             : SaveResToFile(session, out, 0, 0, &error);
        if (!ok) {
            std::fprintf(stderr, "bench-report: %s\n", wxString(error).utf8_str().data());
            status = 1;
        }
        std::fprintf(stderr, "report %.3f s, peak %ld KB\n", Since(written), PeakKb());
    }
    vdConfig::Cleanup();
    return status;
}
