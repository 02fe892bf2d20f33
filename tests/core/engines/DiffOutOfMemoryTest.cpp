// A line compare that runs out of memory ends with the out-of-memory result and tells the user once, where an
// application runs; a session that shows no progress for the run is told nothing.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "engines/Diff.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/Result.h"
#include "support/RecordingPrompt.h"
#include "support/StubSession.h"
#include "support/TableItemsFake.h"

namespace {

constexpr int kOutOfMemoryResult = 88;

// A table whose rows cannot be read without memory the machine no longer has.
class StarvedTable : public vdtest::TableItemsFake {
public:
    bool GetRowData(unsigned char, int, std::string&) const override { throw std::bad_alloc(); }
};

// A session whose compare runs without its progress shown.
class QuietSession : public StubSession {
public:
    using StubSession::StubSession;
    int DisProgressForLTMS() const override { return 1; }
};

struct InstalledApp {
    InstalledApp() { vd::InstallAppServices(&app); }
    ~InstalledApp() { vd::InstallAppServices(nullptr); }
    vd::AppServices app;
};

int CompareStarvedRows(StubSession& session)
{
    StarvedTable table;
    table.sides[0].cells = {{"h"}, {"a"}, {"b"}};
    table.sides[1].cells = {{"h"}, {"a"}, {"c"}};
    CResult rows(&session);
    CDiff diff(&session, vd::TextCompareRequestOf(&session));
    diff.SetTableItems(&table);
    diff.m_pLineTable0 = diff.m_pLineTable1 = nullptr;
    diff.m_pResultRow = &rows;
    return diff.TestTables(0, 1);
}

} // namespace

TEST(DiffOutOfMemory, TheCompareEndsAndTheUserIsToldOnce)
{
    const InstalledApp installed;
    const vdtest::RecordingPrompt prompt;
    StubSession session(VD_MODE_TABLE);
    EXPECT_EQ(CompareStarvedRows(session), kOutOfMemoryResult);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0],
              L"Unfortunately, the files you're comparing exceed the available memory. The comparison will be aborted.");
}

TEST(DiffOutOfMemory, NobodyIsToldWithoutAnApplicationOrWhileProgressIsHidden)
{
    const vdtest::RecordingPrompt prompt;
    {
        StubSession session(VD_MODE_TABLE);
        EXPECT_EQ(CompareStarvedRows(session), kOutOfMemoryResult) << "no application runs";
    }
    {
        const InstalledApp installed;
        QuietSession session(VD_MODE_TABLE);
        EXPECT_EQ(CompareStarvedRows(session), kOutOfMemoryResult) << "the session hides its progress";
    }
    EXPECT_TRUE(prompt.messages.empty());
}
