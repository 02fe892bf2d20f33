// A saved Git session opened again is the kind of Git session it was saved as.
#include <gtest/gtest.h>

#include "SessionFrameFixture.h"
#include "session/SessionDetails.h"
#include "session/SessionSettings.h"

namespace {

TEST_F(SessionFrame, ASavedGitDiffOrPaneSessionReopensAsTheSingleFileGitSessionItWas)
{
    const std::wstring base = File("base.txt", "one\ntwo\n");
    const std::wstring result = File("result.txt", "one\nthree\n");
    struct Row {
        unsigned flags;
        bool diff;
    };
    // Diff started from a pane, and a pane session that is no diff.
    for (const Row row : {Row{1 | 4, true}, Row{4, false}}) {
        SCOPED_TRACE(row.flags);
        vdSessionDetails saved(9, nullptr);
        saved.SetSessionUUID(L"git-1");
        saved.SetSessionName(L"Git");
        saved.SetFileName(1, base);
        saved.SetFileName(2, result);
        saved.Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, result);
        saved.Git().SetGitCreationFlags(row.flags);
        saved.SetLoadedFromKorta(true); // not one of the flags: the string's own value
        stSessionSettingsSource source;
        source.paneFiles = {base, result, L""};
        const std::wstring stored = GetSessionSettings(&saved, source);

        int index = 0;
        auto* f = new vdMDIChildFrame(0, book_, "git", index, false, wxString(stored), false, false, false);
        Pump(std::chrono::milliseconds(50));
        const vdSessionDetails& d = *f->GetSessionDetails();
        EXPECT_EQ(d.GetCompareMode(), 9);
        EXPECT_TRUE(d.Git().GetGitSingleFileMode());
        EXPECT_EQ(d.Git().GetGitDiffMode(false), row.diff);
        EXPECT_TRUE(d.Git().GetGitStartedFromPane());
        EXPECT_TRUE(d.GetLoadedFromKorta());
        EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), result);
        EXPECT_EQ(d.Git().GetGitCreationFlags() & row.flags, row.flags);
    }
}

} // namespace
