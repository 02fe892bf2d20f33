// Folder sessions against a real FTP or SFTP server compared by size and date: the listings' times, to the minute
// or to the day for old files, match the local times they stand for, through sub-folders opened later and
// refreshes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FolderRemoteServerFixture.h"

namespace vdtest {
namespace {

class FolderRemoteTimes : public FolderRemoteServer {};

TEST_P(FolderRemoteTimes, ListedTimesToTheMinuteMatchTheLocalTimesOfThatMinute)
{
    vd::GetAppServices()->m_bAvoidDownload = true;
    const std::vector<std::pair<std::string, std::string>> files = {{"same.txt", "12345"}, {"later.txt", "abc"}};
    OnServer(files);
    // The local files carry seconds; an FTP listing gives the minute only. A file changed a minute later still
    // counts as different.
    const std::time_t when = kWhen + 27;
    SameTimes(folder_, when);
    SameTimes(folder_ / "later.txt", when + 60);
    const std::string a = Tree("a", files);
    SameTimes(a, when);
    vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
    ASSERT_NE(f, nullptr);
    f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
    ASSERT_TRUE(CompareAgain(*f));
    EXPECT_NE(OutputText().find("  Identical: 1  1\n  Different: 1  1\n"), std::string::npos) << OutputText();
}

// Over half a year old, at a time of day with seconds: the listings give the day and year alone.
std::time_t OverHalfAYearAgo()
{
    std::time_t when = std::time(nullptr) - 400 * 86400;
    std::tm day{};
    localtime_r(&when, &day);
    day.tm_hour = 15, day.tm_min = 27, day.tm_sec = 13;
    return std::mktime(&day);
}

// Listed or downloaded: a download's files carry the listed day's time and are compared by the day as well.
TEST_P(FolderRemoteTimes, ListedDaysOfOldFilesMatchTheLocalTimesOfThatDay)
{
    // A file changed the next day differs.
    const std::time_t when = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {{"same.txt", "12345"}, {"next-day.txt", "abc"}};
    OnServer(files);
    SameTimes(folder_, when);
    for (const bool listOnly : {false, true}) {
        SCOPED_TRACE(listOnly ? "listed" : "downloaded");
        vd::GetAppServices()->m_bAvoidDownload = listOnly;
        const std::string a = Tree(listOnly ? "a-listed" : "a-downloaded", files);
        SameTimes(a, when);
        SameTimes(fs::path(a) / "next-day.txt", when + 86400);
        vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
        ASSERT_NE(f, nullptr);
        f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
        ASSERT_TRUE(CompareAgain(*f));
        const fs::path mirror = f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;
        EXPECT_EQ(fs::exists(mirror / "same.txt"), !listOnly);
        EXPECT_NE(OutputText().find("  Identical: 1  1\n  Different: 1  1\n"), std::string::npos) << OutputText();
        DestroyFrame();
    }
}

// Compared one level down, a downloaded side's sub-folder opened later still compares its files listed by the day
// by the day, as the top's: the same day matches, the next day differs.
TEST_P(FolderRemoteTimes, ASubFolderOpenedLaterKeepsTheDownloadsDayOnlyTimes)
{
    const std::time_t when = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {
        {"top.txt", "12345"}, {"sub/same.txt", "12345"}, {"sub/next-day.txt", "abc"}};
    OnServer(files);
    SameTimes(folder_, when);
    const std::string a = Tree("a", files);
    SameTimes(a, when);
    SameTimes(fs::path(a) / "sub" / "next-day.txt", when + 86400);
    vdMDIChildFrame* f = CompareTopWithDownload(a);
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    ASSERT_TRUE(Row(tree, "sub").IsOk());
    ASSERT_FALSE(Row(tree, "same.txt").IsOk()) << "the sub-folder is not compared yet";
    tree->Expand(Row(tree, "sub"));
    ASSERT_TRUE(PumpUntil([&] {
        return !dm->IsInProgress() && !f->IsInProgress() && Row(tree, "same.txt").IsOk() &&
               Row(tree, "next-day.txt").IsOk();
    }));
    Pump();
    const int matching = tree->GetItemTextColorIndex(Row(tree, "top.txt"));
    EXPECT_EQ(tree->GetItemTextColorIndex(Row(tree, "same.txt")), matching) << "the same day matches";
    EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "next-day.txt")), matching) << "the next day differs";
}

// A refresh of a session with a downloaded side reads that side again from a download of its own: its files listed
// by the day still compare by the day, at the top and in a sub-folder opened before the refresh.
TEST_P(FolderRemoteTimes, ARefreshKeepsTheDownloadsDayOnlyTimes)
{
    const std::time_t when = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {{"same.txt", "12345"},
                                                                    {"next-day.txt", "abc"},
                                                                    {"sub/deep-same.txt", "12345"},
                                                                    {"sub/deep-next-day.txt", "abc"}};
    OnServer(files);
    SameTimes(folder_, when);
    const std::string a = Tree("a", files);
    SameTimes(a, when);
    for (const char* later : {"next-day.txt", "sub/deep-next-day.txt"})
        SameTimes(fs::path(a) / later, when + 86400);
    vdMDIChildFrame* f = CompareTopWithDownload(a);
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    ASSERT_TRUE(Row(tree, "sub").IsOk());
    tree->Expand(Row(tree, "sub"));
    const std::vector<std::string> names = {"same.txt", "next-day.txt", "deep-same.txt", "deep-next-day.txt"};
    const auto shown = [&] {
        return !dm->IsInProgress() && !f->IsInProgress() &&
               std::all_of(names.begin(), names.end(), [&](const std::string& n) { return Row(tree, n).IsOk(); });
    };
    ASSERT_TRUE(PumpUntil(shown));
    Pump();
    const auto colours = [&] {
        std::map<std::string, int> out;
        for (const std::string& n : names)
            out[n] = tree->GetItemTextColorIndex(Row(tree, n));
        return out;
    };
    const std::map<std::string, int> before = colours();
    ASSERT_EQ(before.at("deep-same.txt"), before.at("same.txt")) << "the same day matches";
    ASSERT_NE(before.at("next-day.txt"), before.at("same.txt")) << "the next day differs";
    ASSERT_EQ(before.at("deep-next-day.txt"), before.at("next-day.txt"));
    const std::wstring firstDownload = f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;

    f->m_bComparisonCompleted = false;
    ASSERT_TRUE(RunCommand(*f, ID_VIEW_REFRESH));
    ASSERT_TRUE(WaitShown(*f));
    if (!Row(tree, "deep-same.txt").IsOk())
        tree->Expand(Row(tree, "sub"));
    ASSERT_TRUE(PumpUntil(shown));
    Pump();
    EXPECT_NE(f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir, firstDownload) << "downloaded again";
    EXPECT_EQ(colours(), before);
}

// A refresh after a server's file changed compares it by what the new listing gives: listed by the day before, to
// the minute now (and back), it is no longer taken by its day alone, nor then by its minute.
TEST_P(FolderRemoteTimes, ARefreshComparesAChangedFileByItsNewListingsTime)
{
    // Yesterday at noon, to the minute in a listing; the local file an hour earlier that day.
    std::time_t now = std::time(nullptr) - 86400;
    std::tm noon{};
    localtime_r(&now, &noon);
    noon.tm_hour = 12, noon.tm_min = 0, noon.tm_sec = 0;
    const std::time_t yesterday = std::mktime(&noon);
    const std::time_t old = OverHalfAYearAgo();
    const std::vector<std::pair<std::string, std::string>> files = {{"a.txt", "12345"}};
    struct Row {
        const char* name;
        std::time_t serverBefore, localBefore, serverAfter, localAfter;
        bool identicalAfter;
    };
    const Row rows[] = {
        {"day alone, then the minute", old, yesterday, yesterday, yesterday - 3600, false},
        {"the minute, then the day alone", yesterday, yesterday - 3600, old, old - 3600, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OnServer(files);
        SameTimes(folder_, row.serverBefore);
        const std::string a = Tree(std::string("a-") + row.name, files);
        SameTimes(a, row.localBefore);
        vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
        ASSERT_NE(f, nullptr);
        f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
        ASSERT_TRUE(CompareAgain(*f));
        ASSERT_NE(OutputText().find("  Different: 1  1\n"), std::string::npos) << OutputText();

        SameTimes(folder_, row.serverAfter);
        SameTimes(a, row.localAfter);
        const std::size_t told = OutputText().size(); // what the refresh tells comes after this
        f->m_bComparisonCompleted = false;
        ASSERT_TRUE(RunCommand(*f, ID_VIEW_REFRESH));
        ASSERT_TRUE(WaitShown(*f));
        EXPECT_NE(OutputText().find(row.identicalAfter ? "  Identical: 1  1\n" : "  Different: 1  1\n", told),
                  std::string::npos)
            << OutputText().substr(told);
        DestroyFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, FolderRemoteTimes, testing::ValuesIn(kFolderServers), FolderServerName);

} // namespace
} // namespace vdtest
