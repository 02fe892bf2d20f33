// The compare of each text case kept in tests/golden/text/<case>/ (first.txt, second.txt and, for three-way,
// third.txt) through the program's own session: its plain-text report, without the header and footer that carry
// dates and paths, equals the reviewed report.txt beside the inputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EditCommandsFixture.h"
#include "reports/TextReport.h"
#include "support/GoldenFile.h"

namespace vdtest {
namespace {

using GoldenTextReport = MainFrameEditCommands;

TEST_F(GoldenTextReport, EachCasesReportEqualsItsReviewedReport)
{
    const std::vector<std::filesystem::path> cases = GoldenCases("text");
    ASSERT_FALSE(cases.empty());
    for (const std::filesystem::path& dir : cases) {
        SCOPED_TRACE(dir.filename().string());
        std::vector<std::string> texts, names;
        for (const char* name : {"first.txt", "second.txt", "third.txt"})
            if (std::filesystem::exists(dir / name)) {
                texts.push_back(ReadGoldenBytes(dir / name));
                names.push_back(name);
            }
        vdMDIChildFrame* s = Open(texts, names);
        ASSERT_NE(s, nullptr);
        const std::string report = Write("report.txt", "");
        std::wstring error;
        ASSERT_TRUE(SaveResToFile(*s, wxString::FromUTF8(report), -1, 1, &error)) << wxString(error).ToStdString();
        ExpectGolden(dir / "report.txt", ReadGoldenBytes(report));
        // The next case starts from an empty frame.
        ASSERT_TRUE(frame_->CloseAllSessionsForLoad());
        Pump();
    }
}

} // namespace
} // namespace vdtest
