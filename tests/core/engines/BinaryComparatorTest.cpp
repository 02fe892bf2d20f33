// The binary compare driver: the comparer chosen by size, smart compares around the size thresholds that
// rebuild the second file, unmapped and unreadable sides, and the summary texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/BinaryComparator.h"
#include "engines/CompareDovrelText.h"
#include "model/HighlightResult.h"
#include "model/Result.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

stBinaryCompareSide Side(const std::filesystem::path& file, const std::string& bytes, bool wholeMap = true)
{
    stBinaryCompareSide s;
    s.name = file.wstring();
    s.buffer = wholeMap && !bytes.empty() ? reinterpret_cast<const unsigned char*>(bytes.data()) : nullptr;
    s.size = static_cast<std::int64_t>(bytes.size());
    s.mapped = true;
    s.named = true;
    return s;
}

// Applies the blocks of a result to a and checks the common stretches against b.
std::string Apply(const std::string& a, const std::string& b, CResult& result)
{
    std::string out;
    std::int64_t i = 1, j = 1;
    auto keepTo = [&](std::int64_t a0, std::int64_t b0) {
        EXPECT_EQ(a0 - i, b0 - j);
        if (a0 - i != b0 - j || a0 < i)
            return false;
        const std::string common = a.substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(a0 - i));
        EXPECT_EQ(common, b.substr(static_cast<std::size_t>(j - 1), common.size()));
        out += common;
        i = a0;
        j = b0;
        return true;
    };
    for (ChangeInfoInterface* p = result.GetList(); p && p->Chr(); p = p->Next()) {
        const std::int64_t a0 = p->From0() ? p->From0() : i + ((p->From1() ? p->From1() : j) - j);
        const std::int64_t b0 = p->From1() ? p->From1() : j + (a0 - i);
        if (!keepTo(a0, b0))
            return "<bad block>";
        if (p->From1())
            out += b.substr(static_cast<std::size_t>(p->From1() - 1), static_cast<std::size_t>(p->To1() - p->From1() + 1));
        if (p->From0())
            i = p->To0() + 1;
        if (p->From1())
            j = p->To1() + 1;
    }
    keepTo(static_cast<std::int64_t>(a.size()) + 1, static_cast<std::int64_t>(b.size()) + 1);
    return out;
}

std::string Random(std::mt19937& rng, std::size_t size)
{
    std::string s(size, '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

// Scattered edits: replaced, inserted and deleted bytes every few kilobytes.
std::string Edit(std::mt19937& rng, std::string s)
{
    for (std::size_t at = 1000; at + 10 < s.size(); at += 3000 + rng() % 4000) {
        switch (rng() % 3) {
        case 0: s[at] = static_cast<char>(s[at] + 1); break;
        case 1: s.insert(at, "inserted"); break;
        default: s.erase(at, 5); break;
        }
    }
    return s;
}

} // namespace

TEST(BinaryComparator, ComparerClassBySize)
{
    struct Case {
        std::int64_t a, b;
        int mode, cls;
    };
    const Case cases[] = {
        {76800, 76800, 6, 0}, {76801, 10, 6, 3}, {87040, 87040, 6, 3}, {87041, 0, 6, 1},
        {0, 87041, 6, 1},     {10, 10, 5, 3},    {1LL << 40, 5, 5, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBinaryComparator::ComparerClass(c.a, c.b, c.mode), c.cls) << c.a << " " << c.b << " " << c.mode;
}

TEST(BinaryComparator, SmartCompareAroundTheThresholdsRebuildsTheSecondFile)
{
    std::mt19937 rng(42);
    vdtest::TempDir dir;
    for (const std::size_t size : {76800u, 76801u, 87040u, 87041u}) {
        const std::string a = Random(rng, size);
        std::string b = Edit(rng, a);
        b.resize(size, 'x'); // the second file has the threshold size too
        StubSession session(6);
        CResult result(&session);
        CBinaryComparator driver(&session, false);
        const stBinaryCompareOutcome o =
            driver.CompareBin(Side(dir.write("a", a), a), Side(dir.write("b", b), b), &result, false);
        ASSERT_TRUE(o.compared) << size;
        EXPECT_FALSE(o.same);
        EXPECT_EQ(driver.GetCompVersion(), CBinaryComparator::ComparerClass(size, size, 6));
        EXPECT_EQ(Apply(a, b, result), b) << size;
        std::int64_t differing = 0;
        for (ChangeInfoInterface* p = result.GetList(); p && p->Chr(); p = p->Next())
            differing += p->From0() ? p->To0() - p->From0() + 1 : 0;
        EXPECT_EQ(driver.GetEqualBytesCount() + differing, static_cast<std::int64_t>(size)) << size;
    }
}

TEST(BinaryComparator, SidesNotMappedWholeAreReadOrRefused)
{
    vdtest::TempDir dir;
    const std::string a = "0123456789abcdef", b = "0123456789abXdef";
    StubSession session(6);
    CResult result(&session);
    CBinaryComparator driver(&session, false);
    // The left pane maps its file in windows only: the smart compare reads it itself.
    stBinaryCompareOutcome o =
        driver.CompareBin(Side(dir.write("a", a), a, false), Side(dir.write("b", b), b), &result, false);
    ASSERT_TRUE(o.compared);
    EXPECT_EQ(Apply(a, b, result), b);
    EXPECT_EQ(o.rows1, 1);

    // A side that cannot be read is an error, never a verdict.
    stBinaryCompareSide gone = Side(dir / "gone", a, false);
    o = driver.CompareBin(gone, Side(dir / "b", b), &result, false);
    EXPECT_FALSE(o.compared);
    EXPECT_TRUE(o.aborted);
    EXPECT_NE(o.error.find(L"gone"), std::wstring::npos);

    StubSession fastSession(5);
    CResult fastResult(&fastSession);
    CBinaryComparator fast(&fastSession, false);
    o = fast.CompareBin(gone, Side(dir / "b", b), &fastResult, false);
    EXPECT_TRUE(o.aborted);
    EXPECT_FALSE(o.same);
    EXPECT_NE(o.error.find(L"gone"), std::wstring::npos);
}

TEST(BinaryComparator, SummaryTexts)
{
    vdtest::TempDir dir;
    const std::string a(123, 'a');
    std::string b = a;
    b.replace(10, 3, "xyz");
    b += "zz";
    const stBinaryCompareSide left = Side(dir.write("left.bin", a), a), right = Side(dir.write("right.bin", b), b);
    const std::wstring names = L"First file name: " + left.name + L"\nSecond file name: " + right.name + L"\n";

    StubSession session(5);
    CResult result(&session);
    CBinaryComparator driver(&session, false);
    ASSERT_TRUE(driver.CompareBin(left, right, &result, false).compared);
    std::wstring text, stats;
    EXPECT_TRUE(driver.WriteOutputString(&result, false, false, false, left, right, text, stats));
    EXPECT_EQ(text, names + L"3 : 5 Byte(s) diff\n120 Byte(s) match\n123 : 125 Byte(s) total");
    EXPECT_EQ(stats, L"3 : 5 Byte(s) diff  120 Byte(s) match  123 : 125 Byte(s) total");

    struct Case {
        bool declined, aborted, stopped, answer;
        std::wstring tail;
    };
    const Case cases[] = {
        {true, false, false, false, L"Compare cancelled"},
        {false, true, true, false, L"Comparison interrupted"},
        {false, true, false, false, L"Nothing to compare"},
    };
    for (const Case& c : cases) {
        std::wstring t, s;
        EXPECT_EQ(driver.WriteOutputString(&result, c.declined, c.aborted, c.stopped, left, right, t, s), c.answer);
        EXPECT_EQ(t, names + c.tail);
        EXPECT_TRUE(s.empty());
    }

    CResult same(&session);
    const stBinaryCompareSide copy = Side(dir.write("copy.bin", a), a);
    const stBinaryCompareOutcome o = driver.CompareBin(left, copy, &same, false);
    EXPECT_TRUE(o.same);
    std::wstring t, s;
    EXPECT_TRUE(driver.WriteOutputString(&same, false, false, false, left, copy, t, s));
    EXPECT_EQ(t, L"First file name: " + left.name + L"\nSecond file name: " + copy.name +
                     L"\nThe files are identical \n");
    EXPECT_TRUE(s.empty());
}

TEST(BinaryComparator, LineEntryPointsReuseTheCallersComparer)
{
    StubSession session(3);
    CBinaryComparator driver(&session, true);
    CCompareDovrelText* slot = nullptr;
    CCompareDovrelTextNew* spillSlot = nullptr;
    CHighlightResult result(3, 0);
    const std::string a = "int value = 1;", b = "int value = 2;";
    ASSERT_TRUE(driver.CompareLinesA(reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                                     reinterpret_cast<const unsigned char*>(b.data()), b.size(), &result, 0, slot,
                                     spillSlot, false));
    ASSERT_NE(slot, nullptr);
    CCompareDovrelText* first = slot;
    EXPECT_EQ(driver.GetEqualBytesCount(), 13);
    ASSERT_NE(result.GetList(), nullptr);
    EXPECT_EQ(result.GetList()->From0, 13);
    result.Clear();
    // Above the limit lines are compared position by position: one inserted byte shifts everything after it.
    const std::size_t longLine = CBinaryComparator::kLcsLineLimit + 1;
    std::string longA(longLine, 'a'), longB = "b" + std::string(longLine - 1, 'a');
    longA[longLine / 2] = 'c';
    longB[longLine / 2] = 'c';
    ASSERT_TRUE(driver.CompareLinesA(reinterpret_cast<const unsigned char*>(longA.data()), longA.size(),
                                     reinterpret_cast<const unsigned char*>(longB.data()), longB.size(), &result, 0,
                                     slot, spillSlot, false));
    EXPECT_EQ(slot, first) << "the slot's comparer serves the next line";
    ASSERT_NE(result.GetList(), nullptr);
    EXPECT_EQ(result.GetList()->From0, 1);
    EXPECT_EQ(result.GetList()->To0, 1);
    EXPECT_EQ(driver.GetEqualBytesCount(), static_cast<std::int64_t>(longLine) - 1);
    result.Clear();
    EXPECT_EQ(driver.CompareLinesLCSA(reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                                      reinterpret_cast<const unsigned char*>(b.data()), b.size(), slot, spillSlot,
                                      false),
              13);
    delete slot;
}
