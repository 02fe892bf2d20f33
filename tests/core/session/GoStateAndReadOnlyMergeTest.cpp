// The go tool's face for each go state, and the copy a read-only merge works on.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "foundation/compare/CompareMode.h"
#include "session/CompareSession.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"

namespace {

// Builds the session's record itself, with the wanted mode and a pointer back to the session. The
// session owns the record, so a reference from GetSessionDetails() must not outlive the session.
class PlainSession : public vdCompareSession {
public:
    explicit PlainSession(int mode) { m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this); }
};

using GoState = vdtest::ConfigHome;

TEST_F(GoState, ImageTooltipAndUsabilityFollowTheState)
{
    // The fields from stored to disableAbort go into the session before the call; those from image
    // to shownState are what must come out, with enabled as the return value.
    struct Case {
        const char* name;
        int stored;
        bool firstCompareDone;
        unsigned char downloading;
        bool disableAbort;
        int image;
        const wchar_t* tip;
        bool enabled;
        int shownState;
    };
    // An idle session shows Refresh once a compare is done and Go before that, yet its state is
    // VD_GO_REFRESH both times. A download outranks the stored state: VD_GO_READY goes in, and the
    // stop image, "Abort" and VD_GO_ABORT come out.
    const Case cases[] = {
        {"not usable", VD_GO_NOT_USABLE, true, 0, false, kGoImageGo, L"Go", false, VD_GO_NOT_USABLE},
        {"ready", VD_GO_READY, true, 0, false, kGoImageGo, L"Go", true, VD_GO_READY},
        {"idle after a compare", VD_GO_REFRESH, true, 0, false, kGoImageRefresh, L"Refresh", true, VD_GO_REFRESH},
        {"idle, nothing compared", VD_GO_REFRESH, false, 0, false, kGoImageGo, L"Go", true, VD_GO_REFRESH},
        {"running", VD_GO_ABORT, true, 0, false, kGoImageStop, L"Abort", true, VD_GO_ABORT},
        {"running, abort disabled", VD_GO_ABORT, true, 0, true, kGoImageStop, L"Abort", false, VD_GO_ABORT},
        {"downloading", VD_GO_READY, true, 1, false, kGoImageStop, L"Abort", true, VD_GO_ABORT},
    };
    for (const Case& c : cases) {
        PlainSession s(VD_MODE_TEXT);
        s.m_iGoButtonState = c.stored;
        s.m_bFirstCompareDone = c.firstCompareDone;
        s.m_btDownloadingState = c.downloading;
        s.m_bDisableAbortOperation = c.disableAbort;
        int image = 0;
        // The state is passed by pointer and may be rewritten by the call. It starts as the stored
        // one, so the downloading case shows a real change and the others show that it was left as
        // it was.
        int state = c.stored;
        std::wstring tip;
        EXPECT_EQ(s.GetPlayGoImageAndToolTip(image, &state, &tip), c.enabled) << c.name;
        EXPECT_EQ(image, c.image) << c.name;
        EXPECT_EQ(tip, c.tip) << c.name;
        EXPECT_EQ(state, c.shownState) << c.name;
    }
}

// Both pointers may be null when the caller wants just the image and the usability.
TEST_F(GoState, AskingWithoutAStateKeepsTheRefreshFace)
{
    PlainSession s(VD_MODE_TEXT);
    s.m_iGoButtonState = VD_GO_REFRESH;
    s.m_bFirstCompareDone = true;
    int image = 0;
    EXPECT_TRUE(s.GetPlayGoImageAndToolTip(image, nullptr, nullptr));
    // The query must leave this flag set: with it false, the same idle state would show the Go
    // image, as the table above has it.
    EXPECT_TRUE(s.m_bFirstCompareDone);
    EXPECT_EQ(image, kGoImageRefresh);
}

class ReadOnlyMerge : public vdtest::ConfigHome {
protected:
    // Writes the text into the test's home folder, replacing a file of that name. The stream is a
    // temporary that closes at the end of its statement, so the content is on file before the path
    // is returned.
    std::wstring Make(const char* name, const char* text)
    {
        const auto p = home_.path() / name;
        std::ofstream(p) << text;
        return p.wstring();
    }
    std::string Read(const std::wstring& path)
    {
        // The braces matter: with parentheses this line would declare a function instead of
        // opening a stream. The stream iterators below keep line feeds, which the comparisons rely
        // on.
        std::ifstream in{std::filesystem::path(path)};
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ReadOnlyMerge, TheSessionWorksOnACopyOfItsFirstFile)
{
    vdtest::RecordingPrompt prompt(wxID_YES);
    PlainSession s(VD_MODE_TEXT);
    vdSessionDetails& d = *s.GetSessionDetails();
    const std::wstring first = Make("mine.txt", "mine\n");
    d.SetFileName(1, first);
    d.SetFileName(2, Make("theirs.txt", "theirs\n"));
    d.m_btReadOnlyMerge = 2;
    // This file does not exist yet, so there is nothing to replace and the prompt count must stay
    // 0.
    const std::wstring copy = (home_.path() / "merged.txt").wstring();
    d.m_sFileNameRO = copy;
    ASSERT_TRUE(s.SetUpReadOnlyMerge());
    // The two names change places: mine.txt and merged.txt before the call, merged.txt and
    // mine.txt after it. The original's path thus stays in the record.
    EXPECT_EQ(d.GetFileName(1), copy);
    EXPECT_EQ(d.m_sFileNameRO, first);
    EXPECT_EQ(Read(copy), "mine\n");
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(ReadOnlyMerge, RefusalsAndFailuresLeaveTheSessionOnItsOwnFile)
{
    struct Case {
        const char* name;
        bool secondExists;
        bool copyExists;
        int answer;
        bool copyInMissingFolder;
        int asked;
        bool diskFull = false;
    };
    // The last case expects two prompts: the question whether to replace the copy, answered with
    // yes, and another once the writing fails. The other cases stop after one.
    const Case cases[] = {
        {"second input missing", false, false, wxID_YES, false, 1},
        {"copy exists, not replaced", true, true, wxID_NO, false, 1},
        {"copy cannot be written", true, false, wxID_YES, true, 1},
        {"copy exists, replaced on a full disk", true, true, wxID_YES, false, 2, true},
    };
    // The cases share one home folder, and files of earlier rounds remain. The missing input and
    // the fresh copy therefore use names that no case creates.
    for (const Case& c : cases) {
        vdtest::RecordingPrompt prompt(c.answer);
        PlainSession s(VD_MODE_TEXT);
        vdSessionDetails& d = *s.GetSessionDetails();
        const std::wstring first = Make("mine.txt", "mine\n");
        d.SetFileName(1, first);
        d.SetFileName(2, c.secondExists ? Make("theirs.txt", "x\n") : (home_.path() / "none.txt").wstring());
        d.m_btReadOnlyMerge = 2;
        const std::wstring copy = c.copyInMissingFolder ? (home_.path() / "no-such-dir" / "merged.txt").wstring()
                                  : c.copyExists     ? Make("merged.txt", "old\n")
                                                     : (home_.path() / "fresh.txt").wstring();
        d.m_sFileNameRO = copy;
        {
            // The limit starts after the input files are written and ends with this block, so that
            // it holds for the copy but not for the reads below or the files of a later case.
            std::optional<vdtest::FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(2);
            EXPECT_FALSE(s.SetUpReadOnlyMerge()) << c.name;
        }
        // A refusal must not leave the names half exchanged: the first file and the copy's path
        // are both as they were set.
        EXPECT_EQ(d.GetFileName(1), first) << c.name;
        EXPECT_EQ(d.m_sFileNameRO, copy) << c.name;
        EXPECT_EQ(prompt.asked, c.asked) << c.name;
        if (c.copyExists) {
            // Even a replacement that was agreed to and then failed must keep the old content, so
            // the existing copy may not be lost before the new one is complete.
            EXPECT_EQ(Read(copy), "old\n") << c.name;
        }
    }
}

} // namespace
