// Files changed on disk: which sides are asked about, in which order, what each answer stores and when the
// session compares again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <wx/defs.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/ChangeDetect.h"
#include "session/CompareSession.h"
#include "support/ConfigHome.h"

namespace {

using Answer = vdCompareSession::ChangedFileAnswer;

// A session whose prompt answers from a script and remembers what it was asked about.
class ScriptedSession : public vdCompareSession {
public:
    explicit ScriptedSession(int mode) { m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this); }
    vdSessionDetails& D() { return *m_pSessionDetails; }

    std::vector<Answer> answers;
    std::vector<std::wstring> asked;
    std::vector<int> forbidWhileAsking;
    int refreshes = 0;

protected:
    int AskToReloadChangedFile(int, const std::wstring& path) override
    {
        asked.push_back(path);
        forbidWhileAsking.push_back(vd::GetAppServices()->m_bForbidDetectFileOnChage);
        const Answer a = answers.empty() ? Answer::No : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return AnswerChangedFilePrompt(a);
    }
    void RefreshAfterReload(bool) override { ++refreshes; }
};

class ChangeDetect : public vdtest::ConfigHome {
protected:
    ChangeDetect() { vd::InstallAppServices(&services_); }
    ~ChangeDetect() override { vd::InstallAppServices(nullptr); }

    std::wstring Make(const char* name)
    {
        const auto p = home_.path() / name;
        std::ofstream(p) << "text\n";
        SetTime(p.wstring(), 1000);
        return p.wstring();
    }
    // Gives a file a modification time some seconds after a fixed point, as another program's write would.
    static void SetTime(const std::wstring& path, int seconds)
    {
        const auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        std::filesystem::last_write_time(path, base + std::chrono::seconds(seconds));
    }
    // A text session on the files whose times are recorded as a load records them.
    std::unique_ptr<ScriptedSession> Loaded(const std::vector<std::wstring>& files)
    {
        auto s = std::make_unique<ScriptedSession>(files.size() > 2 ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT);
        for (std::size_t i = 0; i < files.size(); ++i)
            s->D().SetFileName(static_cast<int>(i) + 1, files[i]);
        EXPECT_EQ(s->DateFilesOnRefresh(0, 1, 1, 0), 1);
        return s;
    }

    vd::AppServices services_;
};

TEST_F(ChangeDetect, AnswersDecideWhoIsAskedAndWhetherTheSessionComparesAgain)
{
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::size_t asked;   // both sides changed: how many questions
        int refreshes;
    };
    const Case cases[] = {
        {"Yes to the first asks about the second, then one compare", {Answer::Yes, Answer::No}, 2, 1},
        {"Yes to both compares once", {Answer::Yes, Answer::Yes}, 2, 1},
        {"No to both keeps the view", {Answer::No, Answer::No}, 2, 0},
        {"None to the first asks nothing more", {Answer::None}, 1, 0},
        {"All to the first reloads everything at once", {Answer::All}, 1, 1},
    };
    for (const Case& c : cases) {
        const std::wstring a = Make("a.txt"), b = Make("b.txt");
        auto s = Loaded({a, b});
        SetTime(a, 2000);
        SetTime(b, 3000);
        s->answers = c.answers;
        EXPECT_EQ(s->DateFilesOnRefresh(0, 0, 1, 0), 1) << c.name;
        ASSERT_EQ(s->asked.size(), c.asked) << c.name;
        EXPECT_EQ(s->asked[0], a) << c.name;
        if (c.asked > 1) {
            EXPECT_EQ(s->asked[1], b) << c.name;
        }
        EXPECT_EQ(s->refreshes, c.refreshes) << c.name;
        // Whatever the answers, the same change is not asked about again.
        s->asked.clear();
        s->DateFilesOnRefresh(0, 0, 1, 0);
        EXPECT_TRUE(s->asked.empty()) << c.name;
    }
}

TEST_F(ChangeDetect, TheRefreshCommandsCheckWithoutComparingThemselves)
{
    const std::wstring a = Make("a.txt"), b = Make("b.txt");
    auto s = Loaded({a, b});
    SetTime(b, 2000);
    s->answers = {Answer::Yes};
    s->DateFilesOnRefresh(0, 0, 0, 0);
    EXPECT_EQ(s->asked, std::vector<std::wstring>{b});
    EXPECT_EQ(s->refreshes, 0);
}

TEST_F(ChangeDetect, SidesThatCannotBeAskedAboutAreRecordedOrLeftAlone)
{
    const std::wstring a = Make("a.txt"), b = Make("b.txt");
    {
        // A side never recorded is recorded without a question.
        auto s = std::make_unique<ScriptedSession>(VD_MODE_TEXT);
        s->D().SetFileName(1, a);
        s->DateFilesOnRefresh(0, 0, 1, 0);
        EXPECT_TRUE(s->asked.empty());
        EXPECT_NE(s->D().m_tFileDate[0], 0);
    }
    {
        // A deleted file is passed over and keeps its time.
        auto s = Loaded({a, b});
        const std::time_t before = s->D().m_tFileDate[1];
        std::filesystem::remove(b);
        s->DateFilesOnRefresh(0, 0, 1, 0);
        EXPECT_TRUE(s->asked.empty());
        EXPECT_EQ(s->D().m_tFileDate[1], before);
    }
    {
        // While the session closes its files nothing is read or written.
        auto s = Loaded({a});
        s->m_bSkipDateFilesOnRefresh = true;
        SetTime(a, 5000);
        const std::time_t before = s->D().m_tFileDate[0];
        EXPECT_EQ(s->DateFilesOnRefresh(0, 0, 1, 0), 1);
        EXPECT_TRUE(s->asked.empty());
        EXPECT_EQ(s->D().m_tFileDate[0], before);
    }
}

// A copy that keeps its source's time (a folder session's copy, an unpacked archive's member) replaces a file of the
// same time: its size tells the change. A time stored without its size (as a command line stores it) is held to the
// time alone, and so is one stored alone after the side's time was forgotten (as dropping a document's kind does).
TEST_F(ChangeDetect, AFileReplacedUnderTheSameTimeIsAskedAboutWhenItsSizeMoved)
{
    struct Case {
        const char* name;
        bool timeStoredAlone;
        bool forgottenFirst;
        std::size_t asked;
    };
    const Case cases[] = {
        {"recorded with its size", false, false, 1},
        {"its time stored alone", true, false, 0},
        {"forgotten, then its time stored alone", false, true, 0},
    };
    for (const Case& c : cases) {
        const std::wstring a = Make("a.txt"), b = Make("b.txt");
        auto s = Loaded({a, b});
        // The command line stores a time and no size.
        if (c.timeStoredAlone)
            s->D().m_fileSizeAt[1] = {};
        if (c.forgottenFirst) {
            const std::time_t recorded = s->D().m_tFileDate[1];
            s->D().ResetNonTXTData(0, 2, false);
            ASSERT_EQ(s->D().m_tFileDate[1], 0) << c.name;
            s->D().m_tFileDate[1] = recorded;
        }
        const auto kept = std::filesystem::last_write_time(b);
        std::ofstream(std::filesystem::path(b), std::ios::trunc) << "a longer text\n";
        std::filesystem::last_write_time(b, kept);
        s->DateFilesOnRefresh(0, 0, 1, 0);
        ASSERT_EQ(s->asked.size(), c.asked) << c.name;
        if (c.asked) {
            EXPECT_EQ(s->asked[0], b) << c.name;
        }
        // Asked once: the size read now is the one asked about.
        s->asked.clear();
        s->DateFilesOnRefresh(0, 0, 1, 0);
        EXPECT_TRUE(s->asked.empty()) << c.name;
    }
}

TEST_F(ChangeDetect, FoldersAndGitSessionsAreRecordedNeverAsked)
{
    const auto folder = home_.path() / "left";
    std::filesystem::create_directory(folder);
    ScriptedSession dirs(VD_MODE_FOLDER);
    dirs.D().SetFileName(1, folder.wstring() + L"/");
    dirs.DateFilesOnRefresh(1, 1, 1, 0);
    const std::time_t first = dirs.D().m_tFileDate[0];
    EXPECT_NE(first, 0);
    std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) + std::chrono::hours(1));
    dirs.DateFilesOnRefresh(1, 0, 1, 0);
    EXPECT_TRUE(dirs.asked.empty());
    EXPECT_NE(dirs.D().m_tFileDate[0], first);
    EXPECT_EQ(dirs.refreshes, 0);

    const std::wstring a = Make("a.bin");
    ScriptedSession review(VD_MODE_BINARY_FAST);
    review.D().Git().SetGitReviewMode(true);
    review.D().SetFileName(1, a);
    review.DateFilesOnRefresh(0, 1, 1, 0);
    SetTime(a, 4000);
    review.DateFilesOnRefresh(0, 0, 1, 0);
    EXPECT_TRUE(review.asked.empty());
}

TEST_F(ChangeDetect, AConvertedDocumentIsAskedAboutByItsOwnFile)
{
    const std::wstring text = Make("report.txt"), document = Make("report.pdf");
    auto s = std::make_unique<ScriptedSession>(VD_MODE_TEXT);
    s->D().SetFileName(1, text);
    s->D().m_wNonTXT[0] = 2;
    s->D().m_sNonTXTPath[0] = document;
    s->DateFilesOnRefresh(0, 1, 1, 0);
    // Only the document changes: its working text is the program's own.
    SetTime(document, 2500);
    s->DateFilesOnRefresh(0, 0, 1, 0);
    ASSERT_EQ(s->asked.size(), 1u);
    EXPECT_EQ(s->asked[0], document);
    s->asked.clear();
    s->DateFilesOnRefresh(0, 0, 1, 0);
    EXPECT_TRUE(s->asked.empty());
}

TEST_F(ChangeDetect, TheActivationCheckRunsOnlyWhenAllowedAndHoldsOffOthersMeanwhile)
{
    const std::wstring a = Make("a.txt");
    auto s = Loaded({a});
    SetTime(a, 2000);

    services_.m_bDetectFileOnChange = 0;
    EXPECT_FALSE(s->CheckActiveSessionDates());
    services_.m_bDetectFileOnChange = 1;
    services_.m_bForbidDetectFileOnChage = 1;
    EXPECT_FALSE(s->CheckActiveSessionDates());
    services_.m_bForbidDetectFileOnChage = 0;
    s->in_progress = true;
    EXPECT_FALSE(s->CheckActiveSessionDates());
    s->in_progress = false;
    EXPECT_TRUE(s->asked.empty());

    EXPECT_TRUE(s->CheckActiveSessionDates());
    ASSERT_EQ(s->asked.size(), 1u);
    EXPECT_EQ(s->forbidWhileAsking[0], 1);
    EXPECT_EQ(services_.m_bForbidDetectFileOnChage, 0);
}

TEST(ChangedFileMessage, LongPathsBreakEverySixtyOneCharacters)
{
    const std::wstring question = L"\n\nhas been changed by another application.\n\nDo you want to reload it?";
    const std::wstring exact(61, L'a');
    EXPECT_EQ(vd::ChangedFileMessage(exact), exact + question);
    const std::wstring longer = std::wstring(61, L'a') + std::wstring(61, L'b') + std::wstring(8, L'c');
    EXPECT_EQ(vd::ChangedFileMessage(longer),
              std::wstring(61, L'a') + L"\n" + std::wstring(61, L'b') + L"\n" + std::wstring(8, L'c') + question);
}

} // namespace
