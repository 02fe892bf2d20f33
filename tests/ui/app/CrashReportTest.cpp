// The crash report: kept with the program's version only when the user agrees, and the user told where it is.
// Its code is a module loaded at the first report.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "app/ui/CrashReport.h"
#include "support/ModalAnswers.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TempHome.h"
#include "support/LibraryMapped.h"

namespace vdtest {
namespace {

// The text of one entry of a zip file; empty when it is not there.
wxString ZipEntry(const wxString& zip, const wxString& name)
{
    wxFFileInputStream file(zip);
    wxZipInputStream in(file);
    for (std::unique_ptr<wxZipEntry> entry(in.GetNextEntry()); entry; entry.reset(in.GetNextEntry())) {
        if (entry->GetName() != name)
            continue;
        wxStringOutputStream text;
        in.Read(text);
        return text.GetString();
    }
    return wxString();
}

// Whether the toolkit's report library is mapped into this process.
bool ReportLibraryLoaded() { return LibraryMapped("libwx_gtk3u_qa-3.2.so.0"); }

// A suite of its own, so that its process has made no report before.
TEST(CrashReportModule, TheReportLibraryComesWithTheFirstReportAndAMissingModuleIsTold)
{
    ASSERT_TRUE(wxFileName::FileExists(CrashReportModulePath())) << CrashReportModulePath();
    EXPECT_FALSE(ReportLibraryLoaded()) << "a run without a report maps no report library";
    TempDir dir;
    const wxString notAModule = dir.write("libvd_crashreport.so", "not a library").string();
    const wxString absent = (dir.path() / "absent" / "libvd_crashreport.so").string();
    TempHome home;
    for (const wxString& path : {absent, notAModule}) {
        SCOPED_TRACE(path.ToStdString());
        UseCrashReportModuleForTests(path);
        LogCapture log;
        ModalAnswers preview(wxID_OK);
        EXPECT_TRUE(GenerateReport(wxDebugReport::Context_Current).empty());
        wxLog::FlushActive();
        EXPECT_EQ(preview.shown, 0) << "no report to look at";
        EXPECT_TRUE(log.text.Contains("No crash report can be made: the report module cannot be used (")) << log.text;
        EXPECT_TRUE(log.text.Contains(path)) << log.text;
    }
    EXPECT_FALSE(ReportLibraryLoaded());
    EXPECT_TRUE(std::filesystem::is_empty(home.tmp().path()));

    UseCrashReportModuleForTests(wxString());
    ModalAnswers preview(wxID_CANCEL);
    EXPECT_TRUE(GenerateReport(wxDebugReport::Context_Current).empty());
    EXPECT_EQ(preview.shown, 1) << "the program's own module made the report";
    EXPECT_TRUE(ReportLibraryLoaded());
}

TEST(CrashReport, KeptWithTheVersionOnlyWhenTheUserAgrees)
{
    for (const int answer : {wxID_OK, wxID_CANCEL}) {
        SCOPED_TRACE(answer);
        TempHome home; // the report is written under its temporary folder
        LogCapture log;
        wxString path;
        {
            ModalAnswers preview(answer);
            path = GenerateReport(wxDebugReport::Context_Current);
            EXPECT_EQ(preview.shown, 1);
        }
        wxLog::FlushActive();
        if (answer == wxID_CANCEL) {
            EXPECT_TRUE(path.empty());
            EXPECT_TRUE(log.text.empty()) << log.text;
            EXPECT_TRUE(std::filesystem::is_empty(home.tmp().path())); // nothing of it is left
            continue;
        }
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(wxFileName::FileExists(path)) << path;
        EXPECT_EQ(ZipEntry(path, "version.txt"), "21.00.0.18");
        EXPECT_NE(log.text.find("Report generated in \"" + path + "\". Please send a copy"), wxString::npos)
            << log.text;
    }
}

} // namespace
} // namespace vdtest
