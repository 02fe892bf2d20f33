// The folders of a start-up command line are compared while the program's windows are built: the session takes
// that compare when it was made with the options the session itself reads, and shows what a session opened later
// on the same command line shows; a command line whose options the early start does not read compares in its
// session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FolderSessionPageFixture.h"
#include "app/EarlyFolderStart.h"
#include "config/Config.h"
#include "folders/EarlyFolderCompare.h"
#include "folders/ui/VDTreeCtrlEx.h"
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
