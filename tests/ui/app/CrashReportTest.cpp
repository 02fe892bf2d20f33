// The crash report: kept with the program's version only when the user agrees, and the user told where it is.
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
#include "support/TempHome.h"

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
