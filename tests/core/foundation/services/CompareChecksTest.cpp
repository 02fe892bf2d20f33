// Guards of compare code, rule-id and sync tests, file-to-frame mapping, silent hooks and the test logs.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/file.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/CompareChecks.h"
#include "support/TempDir.h"

namespace {

// Checks the compare guards against tables of boundary values, and the log functions by the files
// they leave in a temporary folder. The window guard depends on the installed AppServices, so its
// test needs none at the start, installs one and removes it again. The log fixture switches the
// working folder of the whole process and puts it back afterwards.
TEST(CompareChecks, NumberRanges)
{
    struct Case {
        unsigned char n;
        // Files run from 0 to 3, frames from 0 to 2 or from 1 to 3 depending on their base, and
        // tables are 0 and 1.
        bool file, frameZeroBased, frameOneBased, table;
    } cases[] = {
        {0, true, true, false, true},
        {1, true, true, true, true},
        {2, true, true, true, false},
        {3, true, false, true, false},
        {4, false, false, false, false},
        {255, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korta_util::IsValidFileNum(c.n), c.file) << int(c.n);
        EXPECT_EQ(korta_util::IsValidFrameNum(c.n, true), c.frameZeroBased) << int(c.n);
        EXPECT_EQ(korta_util::IsValidFrameNum(c.n, false), c.frameOneBased) << int(c.n);
        EXPECT_EQ(korta_util::IsValidTableNum(c.n), c.table) << int(c.n);
    }
    // Files 1 and 2 share frame 2, and numbers out of range, such as 4 and -1, fall back to frame
    // 1.
    const int frames[][2] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 1}, {-1, 1}};
    for (const auto& f : frames)
        EXPECT_EQ(korta_util::GetFrameFromFile(f[0]), f[1]) << f[0];
}

TEST(CompareChecks, FlagsRulesAndSync)
{
    EXPECT_TRUE(korta_util::IsValidFlag(0x06, 0));
    // Sharing a bit is not enough: 0x05 has bit 0x04 in common with 0x06, but its bit 0x01 is
    // missing there.
    EXPECT_FALSE(korta_util::IsValidFlag(0x06, 0x05));
    EXPECT_TRUE(korta_util::IsValidFlag(0x8000000000000006ULL, 0x8000000000000004ULL));

    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int id = 0; id < 256; ++id)
        EXPECT_EQ(korta_util::IsDefaultRulesID(static_cast<unsigned char>(id)) != 0, id >= 1 && id <= 5) << id;

    // The rows fit one rule: 0x01 or 0x02 must be set, 0x04 and 0x10 each forbid it, and 0x08 and
    // 0x20 do not matter. So 0x09 passes and 0x05 does not.
    struct Case {
        unsigned char flags;
        bool sync;
    } cases[] = {{0x01, true}, {0x02, true}, {0x03, true}, {0x00, false}, {0x05, false},
                 {0x11, false}, {0x08, false}, {0x09, true}, {0x22, true}, {0x16, false}};
    for (const auto& c : cases)
        EXPECT_EQ(korta_util::IsSyncAvailable(c.flags) != 0, c.sync) << int(c.flags);
}

TEST(CompareChecks, StringsAndWindows)
{
    EXPECT_FALSE(korta_util::IsValidPWCSZ(nullptr));
    EXPECT_FALSE(korta_util::IsValidPWCSZ(L""));
    EXPECT_TRUE(korta_util::IsValidPWCSZ(L"/a"));
    EXPECT_FALSE(korta_util::IsValidPCSZ(nullptr));
    EXPECT_FALSE(korta_util::IsValidPCSZ(""));
    EXPECT_TRUE(korta_util::IsValidPCSZ("/a"));

    // No application object: no windows at all.
    ASSERT_EQ(vd::GetAppServices(), nullptr);
    EXPECT_FALSE(korta_util::IsValidGUI(false));
    EXPECT_FALSE(korta_util::IsValidGUI(true));
    vd::AppServices services;
    vd::InstallAppServices(&services);
    EXPECT_TRUE(korta_util::IsValidGUI(false));
    EXPECT_FALSE(korta_util::IsValidGUI(true));
    services.m_bHasMainWindow = true;
    EXPECT_TRUE(korta_util::IsValidGUI(true));
    // Withdrawn before the local object ends, so that no dangling pointer stays installed for
    // later tests.
    vd::InstallAppServices(nullptr);
}

// Runs in a temporary working folder, where the test logs go.
class TestLogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    // Runs after a failed assertion too, and before dir_ is destroyed.
    void TearDown() override { std::filesystem::current_path(saved_); }
    vdtest::TempDir dir_;
    std::filesystem::path saved_;
};

TEST_F(TestLogs, HooksWriteNothingAndTestLogsAppend)
{
    wxFile* file = nullptr;
    korta_util::KORTA_WriteLog(&file, L"text", true, L"hook.log", false, true);
    korta_util::TRACE("a", "b", true);
    korta_util::TRACE("value", 42, 16, false);
    EXPECT_EQ(file, nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "hook.log"));

    // The message is plain text, not a format, so "%s" reaches the file as it stands.
    korta_util::KORTA_WriteTestLog("first %s\n");
    korta_util::KORTA_WriteTestLog("second\n");
    EXPECT_EQ(vdtest::readBytes(dir_ / "VDX_Test.txt"), "first %s\nsecond\n");
    const std::string named = (dir_ / "named.txt").string();
    korta_util::KORTA_WriteTestLog("x", wxString(named).wc_str());
    EXPECT_EQ(vdtest::readBytes(dir_ / "named.txt"), "x");

    long long start = 0;
    korta_util::KORTA_WriteTestLogTiming(L"step %d", start);
    const long long restarted = start;
    EXPECT_GT(restarted, 0);
    // Null text writes no line: the digits check below would fail on a second one. The start may
    // stay equal if the clock has not moved on.
    korta_util::KORTA_WriteTestLogTiming(nullptr, start);
    EXPECT_GE(start, restarted);
    const std::string timing = vdtest::readBytes(dir_ / "VDX_TimeTest.txt");
    const std::string prefix = "step %d - ";
    // Ensures at least one digit between prefix and line break, and keeps the length computed
    // below from wrapping under zero.
    ASSERT_GT(timing.size(), prefix.size() + 1) << timing;
    EXPECT_EQ(timing.substr(0, prefix.size()), prefix);
    EXPECT_EQ(timing.back(), '\n');
    const std::string digits = timing.substr(prefix.size(), timing.size() - prefix.size() - 1);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << timing;
}

} // namespace
