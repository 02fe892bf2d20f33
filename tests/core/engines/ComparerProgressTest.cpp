// The progress a byte comparer shows for the session on top: the in-memory one above 12800 bytes, the 64-bit
// and spilling ones always, the fast compare while it reads.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/CompareDovrel.h"
#include "engines/CompareDovrel3.h"
#include "engines/CompareDovrelNew.h"
#include "model/Result.h"
#include "support/RandomBytes.h"
#include "support/SessionProgress.h"
#include "support/TempDir.h"

namespace {

using EngineProgress = vdtest::SessionProgress;
using Captions = std::vector<std::wstring>;
// Compared as a whole vector, so order and count matter: a caption posted twice or in the other
// order fails the case.
const Captions kBoth = {L"Sequence computing", L"Sequence selecting"};

// Changed near both ends, so the compared middle is nearly as long as the inputs.
std::string ChangedAtBothEnds(std::string s)
{
    s[2] = static_cast<char>(s[2] + 1);
    // Needs at least three bytes, or the index wraps. With 13000 bytes the changes fall at 2 and
    // 12997, so the differing span is 12996 bytes, still above 12800.
    s[s.size() - 3] = static_cast<char>(s[s.size() - 3] + 1);
    return s;
}

} // namespace

TEST_F(EngineProgress, ByteComparersShowTheirSteps)
{
    std::mt19937 rng(8);
    vdtest::TempDir dir;
    struct Case {
        const char* name;
        std::size_t size;
        int byteToByte;
        std::function<std::unique_ptr<CCompareDovrel>(vd::SessionContext*)> make;
        Captions captions;
    };
    auto inMemory = [](vd::SessionContext* s) { return std::make_unique<CCompareDovrel>(s, s->GetCompareMode()); };
    auto wide = [](vd::SessionContext* s) { return std::make_unique<CCompareDovrel3>(s, s->GetCompareMode()); };
    auto spilling = [](vd::SessionContext* s) { return std::make_unique<CCompareDovrelNew>(s, s->GetCompareMode()); };
    const Case cases[] = {
        {"in memory, small", 2000, 0, inMemory, {}},
        {"in memory, above 12800 bytes", 13000, 0, inMemory, kBoth},
        {"64-bit, small", 2000, 0, wide, kBoth},
        {"spilling, small", 2000, 0, spilling, kBoth},
        {"fast", 2000, 1, wide, {L"Sequence computing"}},
    };
    for (const Case& c : cases) {
        // The generator runs on from case to case, so each gets its own bytes, the same ones on
        // every run.
        const std::string a = vdtest::RandomBytes(rng, c.size), b = ChangedAtBothEnds(a);
        TestTextSession s(c.byteToByte ? 5 : 6);
        // Captions are posted just for the session on top, so this has to come before Compare.
        app.SetActiveSession(&s);
        CResult result(&s);
        // Declared after the session and the result it points to, so it is destroyed before them.
        std::unique_ptr<CCompareDovrel> cmp = c.make(&s);
        cmp->SetResult(&result);
        cmp->lpFilename0_New = dir.write("a", a).wstring();
        cmp->lpFilename1_New = dir.write("b", b).wstring();
        // Drops what earlier cases or the setup left, so the check below sees this compare alone.
        captions.clear();
        EXPECT_EQ(cmp->Compare(reinterpret_cast<const DataType*>(a.data()), static_cast<std::int64_t>(a.size()),
                               reinterpret_cast<const DataType*>(b.data()), static_cast<std::int64_t>(b.size()),
                               c.byteToByte),
                  1)
            << c.name;
        EXPECT_EQ(captions, c.captions) << c.name;
        // The session dies at the end of this pass while app lives on. The checks above are
        // EXPECT, not ASSERT, so a failure still reaches this line.
        app.SetActiveSession(nullptr);
    }
}
