// Three-way sessions saved with panes closed: reopened, the closed panes stay empty, the others hold their
// files or folders, and the options come back as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXApp.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

// Takes a three-way session through its stored string and back: a command line opens three inputs,
// options are changed, panes are closed, and the string from GetSettings(true) goes to Reopen,
// whose session is then held against the first. Panes puts the session's record and what its
// window shows into one line per pane, and Shown builds such a line for the text test's
// expectations and for a closed pane. The first page is not closed before the second is made in
// the same frame. Rows share only the input files, as each starts and destroys its own frame.
class ClosedPaneSessionTest : public SessionPageTest {
protected:
    // The session the stored string makes, on top.
    vdSessionPage* Reopen(int mode, const wxString& stored)
    {
        stNewSessionRequest request;
        request.iMode = mode;
        request.sTitle = "reopened";
        request.sSessionString = stored;
        // A page of another type comes out of the cast as null, so callers must check the result
        // before they use it.
        auto* page = dynamic_cast<vdSessionPage*>(MainFrameSessionNotebook::MakeSessionPage(frame_, request));
        Pump();
        return page;
    }
    // Panes count from 1; a number other than 1 or 2 gives the third.
    static vdxTextCompareFrm* TextPane(vdMDIChildFrame* f, int pane)
    {
        return pane == 1 ? f->TextView().m_pTxtCompareFrm1
               : pane == 2 ? f->TextView().m_pTxtCompareFrm2
                           : f->TextView().m_pTxtCompareFrm3;
    }
    // What each pane shows and whether the session holds a file or folder for it.
    static std::vector<std::string> Panes(vdMDIChildFrame* f)
    {
        std::vector<std::string> out;
        // The two kinds of session keep their path boxes in different views; a mode other than the
        // three-way folder one is read through the text view. A missing box leaves the text empty,
        // the same as an empty box.
        const bool folders = f->GetCompareMode() == VD_MODE_FOLDER_3WAY;
        for (int pane = 1; pane <= 3; ++pane) {
            wxString shown;
            if (folders) {
                if (vdxComboBox* box = f->View<vdFolderView>().PathBox(pane))
                    shown = box->GetWindowText();
            } else if (vdxTextCompareFrm* frm = TextPane(f, pane); frm && frm->GetFileCombo()) {
                shown = frm->GetFileCombo()->GetWindowText();
            }
            const vdSessionDetails& d = *f->GetSessionDetails();
            // The record stands left of the bar and the box right of it: an open pane gives "set
            // /x/a.txt | /x/a.txt". A name left in the record of a closed pane would show even
            // with its flag cleared.
            out.push_back((d.IsFileNameSet(pane) ? "set " : "not set ") + wxString(d.GetFileName(pane)).utf8_string() +
                          " | " + shown.utf8_string());
        }
        return out;
    }
    static std::string Shown(const std::string& path, bool set) { return (set ? "set " : "not set ") + path + " | " + path; }
};

TEST_F(ClosedPaneSessionTest, AThreeWayTextSessionReopensWithItsClosedPanesEmpty)
{
    const std::string a = Write("a.txt", "one\ntwo\n"), b = Write("b.txt", "one\nTWO\n"), c = Write("c.txt", "ONE\ntwo\n");
    const std::string none = Shown("", false);
    struct Row {
        const char* name;
        std::vector<int> closed;
        std::vector<std::string> panes;
    };
    // The panes that stay open must keep their places: with 1 and 3 closed, b.txt is expected in
    // pane 2, not moved up to pane 1.
    const Row rows[] = {
        {"middle", {2}, {Shown(a, true), none, Shown(c, true)}},
        {"third", {3}, {Shown(a, true), Shown(b, true), none}},
        {"first and third", {1, 3}, {none, Shown(b, true), none}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartFrame();
        ASSERT_TRUE(RunCommandLine({"-3", a, b, c}));
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = Page(0);
        ASSERT_NE(page, nullptr);
        vdMDIChildFrame* f = page->GetSessionFrame();
        ASSERT_EQ(f->GetCompareMode(), VD_MODE_TEXT_3WAY);
        ASSERT_TRUE(WaitForCompare(page));
        vdSessionDetails& d = *f->GetSessionDetails();
        // Options other than their defaults.
        d.m_nTabLength = 7;
        // Flipped rather than set, so it differs from the value the session started with,
        // whichever that was.
        d.m_bVertical3Mode = !d.m_bVertical3Mode;
        d.m_stTMSIgnoreOptions.m_bIgnoreCase = 1;
        const bool vertical = d.m_bVertical3Mode;
        for (int pane : row.closed) {
            // Closing a pane of three compares the pair left; a close waits for that compare as the user does.
            ASSERT_TRUE(PumpUntil([f] { return !f->IsInProgress() && !f->IsCompareRunning(); }));
            // Pane numbers stay those of the three-way layout: after pane 1 is closed, the third
            // is still asked for as 3.
            ASSERT_TRUE(TextPane(f, pane)->CloseFile()) << pane;
        }
        // The loop waits only before a close, so the compare that follows the last one is waited
        // for here, before the settings are taken.
        ASSERT_TRUE(PumpUntil([f] { return !f->IsInProgress() && !f->IsCompareRunning(); }));
        const wxString stored = page->GetSettings(true);
        ASSERT_FALSE(stored.empty());

        vdSessionPage* again = Reopen(VD_MODE_TEXT_3WAY, stored);
        ASSERT_NE(again, nullptr);
        vdMDIChildFrame* g = again->GetSessionFrame();
        EXPECT_EQ(g->GetCompareMode(), VD_MODE_TEXT_3WAY);
        EXPECT_EQ(Panes(g), row.panes);
        const vdSessionDetails& r = *g->GetSessionDetails();
        EXPECT_EQ(r.m_nTabLength, 7);
        EXPECT_EQ(r.m_bVertical3Mode, vertical);
        EXPECT_EQ(r.m_stTMSIgnoreOptions.m_bIgnoreCase, 1);
        // Nothing was lost or moved: saved again, the reopened session gives the same string.
        EXPECT_EQ(again->GetSettings(true), stored);
        DestroyFrame();
    }
}

TEST_F(ClosedPaneSessionTest, AThreeWayFolderSessionReopensWithItsClosedPanesEmpty)
{
    const std::string one = dir_.write("one/a.txt", "a\n").string(), two = dir_.write("two/a.txt", "b\n").string(),
                      three = dir_.write("three/a.txt", "c\n").string();
    const auto folderOf = [](const std::string& file) { return std::filesystem::path(file).parent_path().string(); };
    const std::string f1 = folderOf(one), f2 = folderOf(two), f3 = folderOf(three);
    const std::string none = Shown("", false);
    struct Row {
        const char* name;
        std::vector<int> closed;
    };
    const Row rows[] = {{"middle", {2}}, {"third", {3}}, {"first and second", {1, 2}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartFrame();
        // Unlike the text test, no "-3" is passed: three folders alone must give the three-way
        // mode asserted below.
        ASSERT_TRUE(RunCommandLine({f1, f2, f3}));
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = Page(0);
        ASSERT_NE(page, nullptr);
        vdMDIChildFrame* f = page->GetSessionFrame();
        ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
        ASSERT_TRUE(WaitForCompare(page));
        vdSessionDetails& d = *f->GetSessionDetails();
        // The expected lines come from the first session itself, so the test does not depend on
        // how a folder's path is written in the box. The loop below makes sure each line really
        // names its folder; otherwise two sessions with empty panes would agree.
        const std::vector<std::string> before = Panes(f);
        const std::string folders[3] = {f1, f2, f3};
        ASSERT_EQ(before.size(), 3u);
        for (std::size_t pane = 0; pane < 3; ++pane)
            ASSERT_NE(before[pane].find(folders[pane]), std::string::npos) << before[pane];
        d.SetRecursy(d.GetRecursy(-1) ? 0 : 1, -1);
        d.SetIgnoreTimestampDifferences(d.GetIgnoreTimestampDifferences(-1) == 1 ? 0 : 1, -1);
        // Read back after the change, so the reopened session is compared with what the first one
        // holds, not with the arguments passed.
        const int recursy = d.GetRecursy(-1), ignoreTimes = d.GetIgnoreTimestampDifferences(-1);
        std::vector<std::string> expected = before;
        for (int pane : row.closed) {
            f->View<vdFolderView>().CloseFolderPane(pane);
            // Panes count from 1 and the vector from 0: closing 1 and 2 blanks entries 0 and 1 and
            // leaves the third folder's line as it was.
            expected[static_cast<std::size_t>(pane - 1)] = none;
        }
        Pump();
        const wxString stored = page->GetSettings(true);
        ASSERT_FALSE(stored.empty());

        vdSessionPage* again = Reopen(VD_MODE_FOLDER_3WAY, stored);
        ASSERT_NE(again, nullptr);
        vdMDIChildFrame* g = again->GetSessionFrame();
        EXPECT_EQ(g->GetCompareMode(), VD_MODE_FOLDER_3WAY);
        EXPECT_EQ(Panes(g), expected);
        const vdSessionDetails& r = *g->GetSessionDetails();
        EXPECT_EQ(r.GetRecursy(-1), recursy);
        EXPECT_EQ(r.GetIgnoreTimestampDifferences(-1), ignoreTimes);
        // The whole string is compared, so a stored setting that the checks above do not read
        // would also show up here if it came back different.
        EXPECT_EQ(again->GetSettings(true), stored);
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
