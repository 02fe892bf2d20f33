// A session whose compare ends while another tab is in front leaves that tab in front; brought to the front
// itself, it is as a compare that ended in front leaves it: the focus in its pane, the caret where the compare
// put it, the same commands offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "SessionPageFixture.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "binary/ui/BinaryCtrl.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCtrl.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class CoveredSession : public SessionPageTest {
protected:
    // Opens the pair from a command line, brings its tab to the front and compares it there.
    vdSessionPage* OpenInFront(const std::vector<std::string>& args)
    {
        if (!RunCommandLine(args))
            return nullptr;
        const int last = static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1;
        frame_->GetNotebook()->SetSelection(static_cast<size_t>(last));
        vdSessionPage* page = Page(last);
        if (!page)
            return nullptr;
        Pump();
        page->OnRefresh();
        return WaitForCompare(page) && Settle() ? page : nullptr;
    }
    // Selects the page's tab, as a click on it does, and runs what the change queued.
    bool BringToFront(vdSessionPage* page)
    {
        frame_->GetNotebook()->SetSelection(static_cast<size_t>(frame_->GetNotebook()->GetPageIndex(page)));
        return Settle();
    }
    // What the user meets in the session on top, a line each: the pane holding the focus (0 none of them), the
    // active pane, the rows marked in each pane or the table's active cells, the caret's selection, and every
    // command's state.
    std::vector<std::string> Shown(vdSessionPage* page)
    {
        vdMDIChildFrame* f = page->GetSessionFrame();
        const int mode = f->GetCompareMode();
        const bool table = korta_util::IsTableMode(mode), text = korta_util::IsTextOrGitMode(mode);
        const auto pane = [&](int n) -> wxWindow* {
            if (table)
                return n == 1 ? f->View<vdTableView>().m_pTable1 : f->View<vdTableView>().m_pTable2;
            if (korta_util::IsBSModes(mode))
                return f->View<vdBinaryView>().Pane(n)->GetBinaryListCtrl();
            if (korta_util::IsDSModes(mode))
                return f->View<vdFolderView>().FolderTree(n);
            return f->TextView().GetPaneList(n);
        };
        std::ostringstream out;
        int focused = 0;
        for (int n = 1; n <= 2; ++n)
            if (pane(n) && wxWindow::FindFocus() == pane(n))
                focused = n;
        out << "focus in pane " << focused << "\nactive pane " << f->GetActiveFrame() << '\n';
        for (int n = 1; n <= 2; ++n) {
            out << "pane " << n << ":";
            if (table) {
                const auto* grid = static_cast<CTableCtrl*>(pane(n));
                out << " cell " << grid->GetActiveRow() << "," << grid->GetActiveColumn();
            } else if (text) {
                for (const auto& item : f->TextView().GetPaneList(n)->RowStates().Items())
                    out << " row " << item.nItemNum << " state " << item.uiState;
            }
            out << '\n';
        }
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        out << "caret in pane " << int(ws.btCursorFrame) << " line " << ws.nCursorLine << " from " << ws.nStartLine
            << ":" << ws.nStartPos << " to " << ws.nEndLine << ":" << ws.nEndPos << '\n'
            << WalkCommandStates();
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The lines that differ, each as "was -> now"; empty when none does.
    static std::string Changes(const std::vector<std::string>& was, const std::vector<std::string>& now)
    {
        std::string changes;
        for (std::size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
            const std::string a = i < was.size() ? was[i] : "<none>", b = i < now.size() ? now[i] : "<none>";
            if (a != b)
                changes += a + " -> " + b + "\n";
        }
        return changes;
    }
};

TEST_F(CoveredSession, ACompareEndingBehindAnotherTabLeavesItInFrontAndItsSessionAsInFront)
{
    struct Case {
        const char* name;
        const char* modeSwitch; // empty: the mode the names give
        std::string ext, left, right; // no extension: folders holding a file of that text
    } cases[] = {
        {"text", "", "txt", "one\ntwo\nthree\nfour\nfive\n", "one\ntwo\nthree\nFOUR\nfive\n"},
        {"table", "-tb", "csv", "k,v\n1,a\n2,b\n3,c\n", "k,v\n1,a\n2,B\n3,c\n"},
        {"binary", "-p", "bin", std::string(64, 'a'), std::string(40, 'a').append("b").append(23, 'a')},
        {"folder", "", "", "one\n", "two\n"},
    };
    StartFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder pair holds one file each, the two files differing.
        const auto args = [&](const std::string& stem) {
            std::vector<std::string> line;
            if (*c.modeSwitch)
                line.push_back(c.modeSwitch);
            for (int side = 1; side <= 2; ++side) {
                const std::string& text = side == 1 ? c.left : c.right;
                const std::string name = stem + std::to_string(side);
                if (c.ext.empty()) {
                    std::filesystem::create_directories(dir_.path() / name);
                    Write(name + "/file.txt", text);
                    line.push_back((dir_.path() / name).string());
                } else {
                    line.push_back(Write(name + "." + c.ext, text));
                }
            }
            return line;
        };
        vdSessionPage* covered = OpenInFront(args(std::string(c.name) + "-covered"));
        ASSERT_NE(covered, nullptr);
        vdSessionPage* front = OpenInFront(args(std::string(c.name) + "-front"));
        ASSERT_NE(front, nullptr);
        // What a compare that ends in front leaves, with the same tabs open.
        ASSERT_TRUE(BringToFront(covered));
        covered->GetSessionFrame()->Compare(0);
        ASSERT_TRUE(WaitForCompare(covered));
        ASSERT_TRUE(Settle());
        const std::vector<std::string> inFront = Shown(covered);
        ASSERT_TRUE(BringToFront(front));

        // The session behind compares again and ends there.
        covered->GetSessionFrame()->Compare(0);
        ASSERT_TRUE(covered->IsCompareRunning(false, false) || covered->IsInProgress()) << "no compare started";
        ASSERT_TRUE(WaitForCompare(covered));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(frame_->GetNotebook()->GetCurrentPage(), front) << "the tab the user works in stays in front";

        ASSERT_TRUE(BringToFront(covered));
        EXPECT_EQ(Changes(inFront, Shown(covered)), "");
    }
}

} // namespace
} // namespace vdtest
