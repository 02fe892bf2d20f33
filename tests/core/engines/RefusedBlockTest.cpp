// A result that cannot take a block while a comparer writes (memory ran out): the compare fails, says so and
// leaves no partial result, whichever byte comparer wrote.
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <string>

#include "engines/CompareDovrel.h"
#include "engines/CompareDovrel3.h"
#include "engines/CompareDovrelNew.h"
#include "foundation/services/AppServices.h"
#include "model/Result.h"
#include "support/RecordingPrompt.h"
#include "support/SpillSession.h"
#include "support/TempDir.h"

namespace {

// Single-object allocations that may not throw succeed this many more times, then fail; negative: always
// succeed. The result makes its blocks this way, so this is where memory runs out for it.
std::atomic<int> g_nothrowLeft{-1};

} // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_nothrowLeft.load() == 0)
        return nullptr;
    if (g_nothrowLeft.load() > 0)
        --g_nothrowLeft;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace {

template <class Comparer>
void ExpectRefusedBlockFailsTheCompare(const char* name)
{
    vdtest::TempDir dir;
    SpillSession session(dir, true, 6);
    vdtest::RecordingPrompt prompt;
    // The notice is the application's: shown only where one runs.
    struct InstalledApp {
        InstalledApp() { vd::InstallAppServices(&app); }
        ~InstalledApp() { vd::InstallAppServices(nullptr); }
        vd::AppServices app;
    } installed;
    CResult result(&session);
    Comparer cmp(&session, session.GetCompareMode());
    cmp.SetResult(&result);
    // Five separate changes: five blocks and the closing one to write.
    const std::string a = "0123456789abcdefghijklmnopqrstuvwxyz", b = "0x23456789aXcdefghijkYmnopqrsZuvwxyQ";
    g_nothrowLeft = 2;
    const int answer = cmp.Compare(reinterpret_cast<const DataType*>(a.data()), static_cast<std::int64_t>(a.size()),
                                   reinterpret_cast<const DataType*>(b.data()), static_cast<std::int64_t>(b.size()), 0);
    g_nothrowLeft = -1;
    EXPECT_EQ(answer, 0) << name << ": a compare whose blocks were refused failed";
    EXPECT_EQ(result.GetList(), nullptr) << name << ": no partial result is left";
    ASSERT_EQ(prompt.messages.size(), 1u) << name;
    EXPECT_NE(prompt.messages[0].find(L"Out of virtual memory"), std::wstring::npos) << name;
    EXPECT_EQ(prompt.caption, L"Veldane") << name;
}

} // namespace

TEST(RefusedBlock, FailsTheCompareOfEveryByteComparer)
{
    ExpectRefusedBlockFailsTheCompare<CCompareDovrel>("in memory");
    ExpectRefusedBlockFailsTheCompare<CCompareDovrel3>("64-bit");
    ExpectRefusedBlockFailsTheCompare<CCompareDovrelNew>("spilling");
}
