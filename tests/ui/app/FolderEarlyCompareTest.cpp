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

namespace vdtest {
namespace {

class FolderEarlyCompare : public FolderSessionPage {
protected:
    // As the program starts: the early compare once the line is parsed, then the main window and the session.
    vdMDIChildFrame* StartAsTheProgramDoes(const std::vector<std::string>& args)
    {
        if (!ParseCommandLineAfresh(args))
            return nullptr;
        StartEarlyFolderCompare(*processor_, *vdConfig::Instance());
        offered_ = vd::IsEarlyFolderCompareOffered();
        if (!frame_)
            StartFrame();
        InstallFolderRowTextMaker(extensions_.get());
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
            CVDTreeCtrlEx* tree = f.FolderTree(pane);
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

TEST_F(FolderEarlyCompare, ACommandLineComparedWhileTheWindowsAreBuiltShowsWhatALaterSessionShows)
{
    const std::string a = Tree("a", {{"same", "1"}, {"size", "12"}, {"bytes", "ab"}, {"case", "Text\n"},
                                     {"left", "1"}, {"s/deep/f", "1"}, {"s/g", "1"}});
    const std::string b = Tree("b", {{"same", "1"}, {"size", "123"}, {"bytes", "ba"}, {"case", "TEXT\n"},
                                     {"right", "1"}, {"s/deep/f", "2"}, {"s/g", "1"}});
    const std::string c = Tree("c", {{"same", "1"}, {"third", "1"}, {"s/g", "3"}});
    for (const std::string& tree : {a, b, c})
        SameTimes(tree);
    const struct Case {
        std::vector<std::string> args;
        bool early; // the early start reads every option of the line
    } cases[] = {
        {{"-d", "-r", "-dmb", a, b}, true},
        {{"-d", "-dmf", a, b}, true},
        {{"-d", "-r", "-dms", a, b}, true},
        {{"-d", "-r", "-dms", "-i", a, b}, true},
        {{"-d", "-r", "-ft", a, b}, true},
        {{"-d", "-fb", a, b}, true},
        {{"-w", "-r", a, b, c}, true},
        {{a, b}, true},
        {{a, b, c}, true},
        {{"-d", "-r", "-ne", a, b}, false},
    };
    for (const Case& k : cases) {
        std::string line;
        for (const std::string& arg : k.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const int handedOver = vd::EarlyFolderComparesHandedOver();
        vdMDIChildFrame* early = StartAsTheProgramDoes(k.args);
        ASSERT_NE(early, nullptr);
        EXPECT_EQ(offered_, k.early);
        EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - handedOver, k.early ? 1 : 0)
            << "taken when it was offered, by its own session";
        EXPECT_FALSE(vd::IsEarlyFolderCompareOffered());
        const std::vector<std::string> shown = Shows(*early);
        ASSERT_FALSE(shown.empty());

        // The same line once the program runs compares in its own session.
        ASSERT_TRUE(RunCommandLine(k.args));
        VeldaneXApp::StartStartupSession(frame_);
        vdMDIChildFrame* later = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
        ASSERT_NE(later, early);
        ASSERT_TRUE(WaitShown(*later));
        EXPECT_EQ(vd::EarlyFolderComparesHandedOver() - handedOver, k.early ? 1 : 0);
        EXPECT_EQ(Shows(*later), shown);
    }
}

} // namespace
} // namespace vdtest
