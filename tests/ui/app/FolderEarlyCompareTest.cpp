// The folders of a start-up command line are compared while the program's windows are built: the session takes
// that compare when it was made with the options the session itself reads, and shows what a session opened later
// on the same command line shows; a command line whose options the early start does not read compares in its
// session.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <wx/strconv.h>

#include "FolderSessionPageFixture.h"
#include "app/EarlyFolderStart.h"
#include "app/LineBeforeWindows.h"
#include "config/Config.h"
#include "folders/EarlyFolderCompare.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/paths/NativePath.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderEarlyCompare : public FolderSessionPage {
protected:
    // As the program starts: the early compare once the line is parsed, then the main window and the session.
    vdMDIChildFrame* StartAsTheProgramDoes(const std::vector<std::string>& args)
    {
        if (!ParseCommandLineAfresh(args))
            return nullptr;
        // The program registers its file types before the early compare starts, which asks them.
        InstallFolderRowTextMaker(extensions_.get());
        // The program's main may have begun it already.
        if (!vd::IsEarlyFolderCompareOffered())
            StartEarlyFolderCompare(*processor_, *vdConfig::Instance());
        offered_ = vd::IsEarlyFolderCompareOffered();
        if (!frame_)
            StartFrame();
        if (!InitStartupSession(*processor_, *frame_, true) || !VeldaneXApp::StartStartupSession(frame_))
            return nullptr;
        vd::DiscardEarlyFolderCompare();
        vdMDIChildFrame* f = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
        return f && WaitShown(*f) ? f : nullptr;
    }
    // Every row of every pane with every column's text, in the panes' order.
    static std::vector<std::string> Shows(vdMDIChildFrame& f)
    {
        std::vector<std::string> out;
        for (int pane = 1; pane <= 3; ++pane) {
            CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
            if (!tree || !tree->IsShown())
                continue;
            for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item)) {
                std::string line = std::to_string(pane) + (tree->IsExpanded(item) ? "+" : " ");
                for (int column = 0; column < static_cast<int>(tree->GetColumnCount()); ++column)
                    line += "|" + tree->GetItemText(item, column).utf8_string();
                line += "|" + std::to_string(tree->GetItemBackgroundColorIndex(item));
                out.push_back(line);
            }
        }
        return out;
    }
    bool offered_ = false;
};

// A command line with the folders written as A, B and C, and whether the early start reads all of its options.
struct Line {
    std::vector<std::string> args;
    bool early;
};

class FolderEarlyCompareLine : public FolderEarlyCompare, public testing::WithParamInterface<Line> {};

// Each line in a program of its own, as it starts: its first session is the one that takes the early compare.
TEST_P(FolderEarlyCompareLine, ComparedWhileTheWindowsAreBuiltItShowsWhatALaterSessionShows)
{
    const std::string a = Tree("a", {{"same", "1"}, {"size", "12"}, {"bytes", "ab"}, {"case", "Text\n"},
                                     {"left", "1"}, {"s/deep/f", "1"}, {"s/g", "1"}});
    const std::string b = Tree("b", {{"same", "1"}, {"size", "123"}, {"bytes", "ba"}, {"case", "TEXT\n"},
                                     {"right", "1"}, {"s/deep/f", "2"}, {"s/g", "1"}});
    const std::string c = Tree("c", {{"same", "1"}, {"third", "1"}, {"s/g", "3"}});
    for (const std::string& tree : {a, b, c})
        SameTimes(tree);
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        arg = arg == "A" ? a : arg == "B" ? b : arg == "C" ? c : arg;
    const int handedOver = vd::EarlyFolderComparesHandedOver();
    vdMDIChildFrame* early = StartAsTheProgramDoes(args);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(offered_, GetParam().early);
    EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - handedOver, GetParam().early ? 1 : 0)
        << "taken when it was offered, by its own session";
    EXPECT_FALSE(vd::IsEarlyFolderCompareOffered());
    const std::vector<std::string> shown = Shows(*early);
    ASSERT_FALSE(shown.empty());

    // The same line once the program runs compares in its own session.
    ASSERT_TRUE(RunCommandLine(args));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* later = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_NE(later, early);
    ASSERT_TRUE(WaitShown(*later));
    EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - handedOver, GetParam().early ? 1 : 0);
    EXPECT_EQ(Shows(*later), shown);
}

std::vector<wxString> Wide(const std::vector<std::string>& args)
{
    std::vector<wxString> wide;
    for (const std::string& arg : args)
        wide.push_back(wxString::FromUTF8(arg));
    return wide;
}

// How many threads of the process run under the early compare's name.
int EarlyThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name == vd::kEarlyFolderThreadName ? 1 : 0;
    }
    return count;
}

// A line as the program's main sees it, and whether it compares before the toolkit starts (by names, sizes and
// dates alone) or only once the application's start has read what a compare by content reads.
struct MainLine {
    std::vector<std::string> args;
    bool beforeToolkit;
};

class FolderCompareBeforeToolkit : public FolderEarlyCompare, public testing::WithParamInterface<MainLine> {};

// Begun in main, the compare runs while the toolkit's start installs a file-name converter of its own: the names it
// listed, not ASCII or not UTF-8, are the ones a session compared after the start shows.
TEST_P(FolderCompareBeforeToolkit, TheSessionShowsTheCompareBegunInMain)
{
    const std::string bad = "bad-\xff\xfe.txt";
    std::vector<std::pair<std::string, std::string>> left = {{"\xc3\xa9t\xc3\xa9.txt", "1"}, {"\xe6\x97\xa5/f", "1"},
                                                             {bad, "x"}, {"same", "s"}, {"size", "12"}};
    std::vector<std::pair<std::string, std::string>> right = {{"\xc3\xa9t\xc3\xa9.txt", "2"}, {"\xe6\x97\xa5/f", "1"},
                                                              {bad, "y"}, {"same", "s"}, {"size", "123"}};
    // Enough names, none of them ASCII, that the worker is still listing and comparing them when the toolkit's
    // converter comes in below.
    for (int i = 0; i < 3000; ++i)
        for (auto* side : {&left, &right})
            side->push_back({"m\xc3\xa4ny/\xc3\xa9-" + std::to_string(i) + (i % 7 ? "" : "-\xff"), "n"});
    const std::string a = Tree("links-\xc3\xa4", left);
    const std::string b = Tree("\xe5\x90\x8d", right);
    for (const std::string& tree : {a, b})
        SameTimes(tree);
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        arg = arg == "A" ? a : arg == "B" ? b : arg;
    const int handedOver = vd::EarlyFolderComparesHandedOver();
    wxMBConv* const installed = wxConvFileName;
    ASSERT_NE(BeginComparesBeforeWindows(Wide(args), *vdConfig::Instance(), nullptr), nullptr);
    EXPECT_EQ(vd::IsEarlyFolderCompareOffered(), GetParam().beforeToolkit);
    // The toolkit's start replaces the converter meanwhile (in a locale of an 8-bit encoding, one that reads every
    // byte as a character of it), here until the compare's worker has ended, so that every name it lists meets
    // it; the application installs its own after.
    int runningAtTheChange = 0;
    // The worker names itself as it begins; the converter changes once it runs, amid its names.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (GetParam().beforeToolkit && EarlyThreads() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    {
        wxConvBrokenFileNames toolkits("ISO-8859-1");
        wxConvFileName = &toolkits;
        runningAtTheChange = EarlyThreads();
        while (EarlyThreads() > 0)
            std::this_thread::yield();
        korta_util::UseBytewiseFileNames();
    }
    ASSERT_EQ(wxConvFileName, installed);
    if (GetParam().beforeToolkit) {
        ASSERT_GT(runningAtTheChange, 0) << "the compare had ended before the converter changed: nothing was tried";
    }
    // The application's start then, which begins the compare itself when main did not.
    vdMDIChildFrame* early = StartAsTheProgramDoes(args);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - handedOver, 1) << "its session took the early compare";
    EXPECT_EQ(EarlyThreads(), 0);
    const std::vector<std::string> shown = Shows(*early);
    const auto showsName = [&shown](const std::string& name) {
        for (const std::string& line : shown)
            if (line.find(name) != std::string::npos)
                return true;
        return false;
    };
    for (const char* name : {"\xc3\xa9t\xc3\xa9.txt", "\xe6\x97\xa5", "bad-"})
        EXPECT_TRUE(showsName(name)) << name;

    ASSERT_TRUE(RunCommandLine(args));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* later = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_NE(later, early);
    ASSERT_TRUE(WaitShown(*later));
    EXPECT_EQ(Shows(*later), shown);
}

INSTANTIATE_TEST_SUITE_P(, FolderCompareBeforeToolkit,
                         testing::Values(MainLine{{"-d", "-r", "-dmb", "A", "B"}, true},
                                         MainLine{{"-d", "-r", "A", "B"}, true},
                                         MainLine{{"-d", "-r", "-dmf", "A", "B"}, false},
                                         MainLine{{"-d", "-r", "-dms", "A", "B"}, false}));

// A start that fails or hands its line over takes no compare: discarding it stops and joins it at once, and a
// session of another line that comes first drops it and compares its own folders.
TEST_F(FolderEarlyCompare, ACompareBegunInMainThatNoSessionTakesEnds)
{
    const std::string a = Tree("a", {{"same", "1"}, {"left", "1"}, {"s/deep/f", "1"}});
    const std::string b = Tree("b", {{"same", "1"}, {"right", "1"}, {"s/deep/f", "2"}});
    const std::string c = Tree("c", {{"same", "1"}, {"third", "1"}});
    for (const std::string& tree : {a, b, c})
        SameTimes(tree);
    const int handedOver = vd::EarlyFolderComparesHandedOver();
    ASSERT_NE(BeginComparesBeforeWindows(Wide({"-d", "-r", "-dmb", a, b}), *vdConfig::Instance(), nullptr), nullptr);
    ASSERT_TRUE(vd::IsEarlyFolderCompareOffered());
    vd::DiscardEarlyFolderCompare();
    EXPECT_FALSE(vd::IsEarlyFolderCompareOffered());
    EXPECT_EQ(EarlyThreads(), 0) << "stopped and joined";

    ASSERT_NE(BeginComparesBeforeWindows(Wide({"-d", "-r", "-dmb", a, b}), *vdConfig::Instance(), nullptr), nullptr);
    ASSERT_TRUE(vd::IsEarlyFolderCompareOffered());
    vdMDIChildFrame* other = StartAsTheProgramDoes({"-d", "-r", "-dmb", a, c});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - handedOver, 0) << "the one of other folders is not taken";
    EXPECT_EQ(EarlyThreads(), 0);
    const std::vector<std::string> shown = Shows(*other);
    ASSERT_TRUE(RunCommandLine({"-d", "-r", "-dmb", a, c}));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* later = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_TRUE(later && later != other && WaitShown(*later));
    EXPECT_EQ(Shows(*later), shown);
}

INSTANTIATE_TEST_SUITE_P(, FolderEarlyCompareLine,
                         testing::Values(Line{{"-d", "-r", "-dmb", "A", "B"}, true}, Line{{"-d", "-dmf", "A", "B"}, true},
                                         Line{{"-d", "-r", "-dms", "A", "B"}, true},
                                         Line{{"-d", "-r", "-dms", "-i", "A", "B"}, true},
                                         Line{{"-d", "-r", "-ft", "A", "B"}, true}, Line{{"-d", "-fb", "A", "B"}, true},
                                         Line{{"-w", "-r", "A", "B", "C"}, true},
                                         // A line without a mode switch is a folder compare by its paths.
                                         Line{{"A", "B"}, true}, Line{{"-r", "A", "B", "C"}, true},
                                         // A show filter is not read by the early start.
                                         Line{{"-d", "-r", "-ne", "A", "B"}, false}));

} // namespace
} // namespace vdtest
