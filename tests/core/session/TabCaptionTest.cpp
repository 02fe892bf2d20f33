// Tab captions: names of the inputs, Git pairs, mode titles, and shortening to a column.
#include <gtest/gtest.h>

#include "InertTextController.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "model/CompareModes.h"
#include "session/CompareSession.h"
#include "session/GitPathKind.h"
#include "session/SessionSettings.h"
#include "session/SessionString.h"
#include "session/TabCaption.h"
#include "support/ConfigHome.h"

namespace {

class CaptionSession : public vdCompareSession {
public:
    explicit CaptionSession(int mode)
    {
        m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this);
        InitModes();
    }

protected:
    std::unique_ptr<vdTextCompareTarget> CreateTextModes(int) override { return std::make_unique<InertTextController>(); }
};

using TabCaption = vdtest::ConfigHome;

TEST_F(TabCaption, CaptionFromTheGivenInputs)
{
    struct Case {
        const char* name;
        int mode;
        const wchar_t* files[3];
        bool loadedFromKorta;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"two-way", VD_MODE_TEXT, {L"/d/left.txt", L"/d/right.txt", L""}, false, L"left.txt | right.txt"},
        {"three-way", VD_MODE_TEXT_3WAY, {L"/a.txt", L"/b.txt", L"/c.txt"}, false, L"a.txt | b.txt | c.txt"},
        {"second only", VD_MODE_TEXT, {L"", L"/d/right.txt", L""}, false, L"right.txt"},
        {"bars trimmed", VD_MODE_TEXT, {L"/d/|odd.txt", L"", L""}, false, L"odd.txt"},
        {"folders", VD_MODE_FOLDER, {L"/src/one/", L"/src/two/", L""}, false, L"one | two"},
        {"Git merge pair", VD_MODE_GIT, {L"/t/conf_REMOTE_4711.ini", L"/t/conf_LOCAL_4711.ini", L"/t/conf.ini"}, false,
         L"conf.ini"},
        {"Git without suffix", VD_MODE_GIT, {L"/t/alpha.c", L"/t/alpine.c", L""}, false, L"alp.c"},
        {"Git names sharing no beginning", VD_MODE_GIT, {L"/t/base.txt", L"/t/ours.txt", L"/t/f.txt"}, false,
         L"base.txt | ours.txt"},
        {"Git from the command line", VD_MODE_GIT, {L"/t/a.c", L"/t/b.c", L""}, true, L"a.c | b.c"},
        {"name bytes that are no UTF-8", VD_MODE_TEXT, {L"/d/caf\xDCE9.txt", L"/d/n\x1000FF.txt", L""}, false,
         L"caf\\xE9.txt | n\\xFF.txt"},
        {"Git pair of such names", VD_MODE_GIT, {L"/t/\xDCE9t\xDCE9_REMOTE_1.c", L"/t/\xDCE9t\xDCE9_LOCAL_1.c", L""},
         false, L"\\xE9t\\xE9.c"},
    };
    for (const Case& c : cases) {
        CaptionSession s(c.mode);
        for (int n = 1; n <= 3; ++n)
            s.GetSessionDetails()->SetFileName(n, c.files[n - 1]);
        s.GetSessionDetails()->SetLoadedFromKorta(c.loadedFromKorta);
        EXPECT_EQ(BuildTabCaption(s), c.expected) << c.name;
    }
}

TEST_F(TabCaption, ModeTitleWithoutInputsAndForReviews)
{
    CaptionSession empty(VD_MODE_TEXT);
    EXPECT_EQ(BuildTabCaption(empty), korta_util::GetActiveModeTitle(VD_MODE_TEXT, nullptr, 0).ToStdWstring());

    CaptionSession review(VD_MODE_GIT);
    review.GetSessionDetails()->Git().SetGitReviewMode(true);
    review.GetSessionDetails()->SetFileName(1, L"/t/a.c");
    review.GetSessionDetails()->Git().SetGitFilePath(vd::GitPathKind::Review, L"/repo/src/reviewed.c");
    EXPECT_EQ(BuildTabCaption(review),
              korta_util::GetActiveModeTitle(VD_MODE_GIT, nullptr, review.GetGitCaptionFlags()).ToStdWstring() +
                  L" | reviewed.c");
}

// A single-file Git session without inputs shown is captioned by its kind; one that a Git tool's four files set up
// keeps the tool's caption.
TEST_F(TabCaption, AGitToolsSessionKeepsTheToolsCaption)
{
    struct Case {
        const char* name;
        int toolSwitch;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"a conflicted file", 0, L"Git resolve conflicts"},
        {"git's merge tool", VD_GIT_TOOL_MERGE, L"Git Mergetool"},
        {"git's diff tool", VD_GIT_TOOL_DIFF, L"Git diff Compare"},
    };
    for (const Case& c : cases) {
        CaptionSession s(VD_MODE_GIT);
        s.GetSessionDetails()->Git().SetGitSingleFileMode(true);
        s.GetSessionDetails()->Git().SetGitToolSwitch(c.toolSwitch);
        EXPECT_EQ(BuildTabCaption(s), c.expected) << c.name;
    }
}

TEST_F(TabCaption, TabNameOfPaths)
{
    EXPECT_EQ(GetTabName(L"/home/u/file.txt"), L"file.txt");
    EXPECT_EQ(GetTabName(L"/home/u/folder/"), L"folder");
    EXPECT_EQ(GetTabName(L"/"), L"/");
    EXPECT_EQ(GetTabName(L""), L"");
}

// A remote address's password is no part of its name: not in the caption, nor in the saved session, which is
// named after the caption.
TEST_F(TabCaption, ARemoteAddressIsNamedWithoutItsPassword)
{
    EXPECT_EQ(GetTabName(L"ftp://bob:secret@127.0.0.1/"), L"bob@127.0.0.1");
    EXPECT_EQ(GetTabName(L"sftp://bob:secret@host:2222"), L"bob@host:2222");
    EXPECT_EQ(GetTabName(L"ftp://bob:secret@127.0.0.1/dir/f.txt"), L"f.txt");
    EXPECT_EQ(GetTabName(L"ftp://bob@127.0.0.1/"), L"bob@127.0.0.1");

    CaptionSession s(VD_MODE_FOLDER);
    const std::wstring left = L"ftp://bob:secret@127.0.0.1/", right = L"/local/other/";
    s.GetSessionDetails()->SetFileName(1, left);
    s.GetSessionDetails()->SetFileName(2, right);
    const std::wstring caption = BuildTabCaption(s);
    EXPECT_EQ(caption, L"bob@127.0.0.1 | other");
    s.GetSessionDetails()->SetSessionName(caption);
    std::wstring uuid = L"SESSION-1";
    stSessionSettingsSource source;
    source.pFrameUUID = &uuid;
    source.paneFiles = {left, right, L""};
    const std::wstring stored = GetSessionSettings(s.GetSessionDetails(), source);
    EXPECT_EQ(vd::session_string::Split(stored).at(1), caption) << stored;
    EXPECT_EQ(stored.find(L"secret"), std::wstring::npos) << stored;
}

TEST_F(TabCaption, ShortenedTextFitsItsColumnWithTheEllipsis)
{
    const auto width = [](const std::wstring& s) { return static_cast<int>(s.size()) * 10; }; // 10 pixels a character
    struct Case {
        const wchar_t* text;
        int column;
        int offset;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"abcdef", 60, 0, L"abcdef"},    // fits as it is
        {L"abcdef", 59, 0, L"ab..."},     // "ab..." is 50 pixels, "abc..." would be 60
        {L"abcdef", 70, 20, L"ab..."},    // the indent counts
        {L"a", 5, 0, L"a"},               // one character is never cut
        {L"abcdef", 10, 0, L"a..."},      // at least one character stays
    };
    for (const Case& c : cases) {
        const std::wstring shortened = MakeShortString(c.text, 64, c.column, c.offset, width);
        EXPECT_EQ(shortened, c.expected) << c.text << " in " << c.column;
        if (shortened != c.text && shortened.size() > 4) {
            EXPECT_LE(width(shortened) + c.offset, c.column) << c.text;
        }
    }
    // The caller's buffer is never overrun.
    EXPECT_LE(MakeShortString(std::wstring(100, L'x'), 8, 20, 0, width).size(), 7u);
}

} // namespace
