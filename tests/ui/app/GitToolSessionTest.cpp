// The command lines git's diff tool and merge tool start the program with: the session compares at once and
// shows the two versions side by side; the merge tool's merged text stands in the third pane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionPageFixture.h"
#include "foundation/compare/CompareMode.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class GitToolSession : public SessionPageTest {
protected:
    // Starts the program's session from git's command line and waits for its compare; null when it did not end.
    vdMDIChildFrame* Started(const std::vector<std::string>& args)
    {
        StartFrame();
        if (!RunCommandLine(args))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = frame_->GetNotebook()->GetPageCount() == 1 ? Page(0) : nullptr;
        return page && WaitForCompare(page) ? page->GetSessionFrame() : nullptr;
    }
    // The lines a pane shows, filler rows left out.
    static std::vector<std::string> Lines(vdMDIChildFrame* s, int pane)
    {
        std::vector<std::string> lines;
        const int count = s->GetPaneList(pane) ? s->GetPaneList(pane)->GetItemCount(false) : 0;
        for (int row = 0; row < count; ++row)
            if (const std::string text = Held(s, pane, row); text != "<none>" && !text.empty())
                lines.push_back(text);
        return lines;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(GitToolSession, TheDiffToolComparesTheCommittedVersionWithTheWorkingFileAtOnce)
{
    const std::string committed = Write("file_LOCAL_1.txt", "a\nb\nc\nd\n");
    const std::string working = Write("file.txt", "a\nb\nworking\nd\n");
    // git names the working file as the remote side, the base and the result alike.
    vdMDIChildFrame* s =
        Started({"-gitdt", committed, working, working, working, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(d.GetCompareMode(), VD_MODE_GIT);
    EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_EQ(d.m_nNumBlocks, 1);
    EXPECT_EQ(Lines(s, 1), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(Lines(s, 2), (Texts{"a", "b", "working", "d"}));
    EXPECT_EQ(readBytes(working), "a\nb\nworking\nd\n") << "showing a diff writes nothing";
    // A diff has nothing to resolve: its panes show no check boxes.
    for (int pane : {1, 2}) {
        CListCtrlText3Ex* list = s->GetPaneList(pane);
        ASSERT_NE(list, nullptr);
        list->Refresh(false);
        list->Update();
        Pump();
        EXPECT_TRUE(list->GitCheckBoxes().empty()) << pane;
    }
}

TEST_F(GitToolSession, TheMergeToolComparesBothSidesAtOnceAndShowsTheMergedText)
{
    const std::string ours = Write("f_LOCAL.txt", "a\nb\nours line\nd\n");
    const std::string theirs = Write("f_REMOTE.txt", "a\nb\ntheirs line\nd\ne\n");
    const std::string base = Write("f_BASE.txt", "a\nb\nc\nd\n");
    const std::string merged = Write("f.txt", "a\nb\n<<<<<<< HEAD\nours line\n=======\ntheirs line\n>>>>>>> other\nd\ne\n");
    vdMDIChildFrame* s = Started({"-gitm", ours, theirs, base, merged, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_FALSE(d.m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_EQ(Lines(s, 1), (Texts{"a", "b", "ours line", "d"}));
    EXPECT_EQ(Lines(s, 2), (Texts{"a", "b", "theirs line", "d", "e"}));
    // Against the base the remote's added "e" merges by itself; the line both sides changed waits for a choice.
    EXPECT_EQ(Lines(s, 3), (Texts{"a", "b", "d", "e"}));
}

} // namespace
} // namespace vdtest
