// A compare run after a merge or its undo compares the panes as they now stand, not the files on disk;
// a refresh reads the files again.
#include <gtest/gtest.h>

#include <filesystem>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/files/OpenForReading.h"
#include "model/ChangeInfo.h"
#include "model/IgnoreRuleString.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"

namespace {

class MergedSessionRecompare : public SessionFrame {
protected:
    // Runs the event loop until the compare the controller started has been shown.
    bool Recompared(vdMDIChildFrame& f)
    {
        const bool done = WaitForResult(f);
        Pump(std::chrono::milliseconds(50));
        return done;
    }
    // The text a pane holds in a row, merged or read from its file.
    static std::string Held(vdMDIChildFrame& f, int pane, int row)
    {
        vd::stTextRowData data;
        if (!f.TextView().GetPaneState() || !vd::ReadTextRow(*f.TextView().GetPaneState(), pane, row, data) ||
            !data.text)
            return "<none>";
        std::string text(data.text, static_cast<std::size_t>(data.length));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\0'))
            text.pop_back();
        return text;
    }
    vdtest::RecordingPrompt yes_{wxID_YES}; // merges and undo are confirmed
};

TEST_F(MergedSessionRecompare, TheMergedLineStaysUntilUndoneOrRefreshed)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\nleft two\nthree\n", "one\nright two\nthree\n"});
    CTextModes& tm = *f->GetTextModes();
    ASSERT_EQ(Held(*f, 2, 1), "right two");

    // Each step is followed by a compare of its own, as the commands that change the panes end.
    tm.SwitchPanes(1);
    tm.OnGoNext(false, false, false);
    tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_EQ(tm.MergeUndo().GetLRUndo(1), 1);
    EXPECT_EQ(f->GetMergeUndoStore(), tm.GetUndoRedo());
    for (int round = 1; round <= 2; ++round) {
        tm.CompareAll();
        ASSERT_TRUE(Recompared(*f));
        EXPECT_EQ(Held(*f, 2, 1), "left two") << "compare " << round << " after the merge";
    }

    tm.MergeUndo().EditMergeUndoRedo(0, true, false);
    ASSERT_EQ(tm.MergeUndo().GetLRUndo(1), 0);
    for (int round = 1; round <= 2; ++round) {
        tm.CompareAll();
        ASSERT_TRUE(Recompared(*f));
        EXPECT_EQ(Held(*f, 2, 1), "right two") << "compare " << round << " after the undo";
    }

    // A refresh reads the files: a merge not saved is gone, a file changed on disk is shown as it now is.
    tm.OnGoNext(false, false, false);
    tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    tm.CompareAll();
    ASSERT_TRUE(Recompared(*f));
    ASSERT_EQ(Held(*f, 2, 1), "left two");
    File("input1.txt", "one\nchanged on disk\nthree\n");
    vdtest::RecordingPrompt giveUp(wxID_NO);
    tm.Saving().OnRefreshTMS();
    EXPECT_EQ(giveUp.asked, 1) << "the merge is asked about before it is lost";
    ASSERT_TRUE(Recompared(*f));
    EXPECT_EQ(Held(*f, 1, 1), "changed on disk");
    EXPECT_EQ(Held(*f, 2, 1), "right two");
}

// Text between "[" and "]" is left out of the compare.
stTMSIgnoreOptions BracketsIgnored(const wchar_t* from = L"[", const wchar_t* to = L"]")
{
    stTxtIgnoreRule rule;
    rule.iType = VD_IGNORE_RULE_BETWEEN;
    rule.wsFrom = from;
    rule.wsTo = to;
    stTMSIgnoreOptions options;
    options.m_vsIgnoreBetween = {rule};
    korta_util::SetsIgnoreRuleAsUTF8(options.m_vsIgnoreBetween);
    return options;
}

// The blocks of pair 1-2 that the navigation walks, as "kind from0-to0/from1-to1".
std::vector<std::string> Blocks(CTextModes& tm)
{
    std::vector<std::string> blocks;
    if (const CResult* result = tm.GetResult12())
        for (const ChangeInfoInterface* b = result->GetList(true, false); b; b = b->Next())
            if (b->Chr() != 0 && b->Chr() != 'g')
                blocks.push_back(std::string(1, b->Chr()) + " " + std::to_string(b->From0()) + "-" +
                                 std::to_string(b->To0()) + "/" + std::to_string(b->From1()) + "-" +
                                 std::to_string(b->To1()));
    return blocks;
}

// Ignored text below a merge moves with its lines: the compare after the merge finds it where it now stands,
// as it finds the text of a rule changed since the last compare.
TEST_F(MergedSessionRecompare, IgnoredTextIsFoundWhereItStandsAfterAMerge)
{
    struct Case {
        const char* name;
        std::string left, right;
    } cases[] = {
        {"a line taken out above the ignored text", "one\nextra\ntwo [x]\nthree\nfour\n",
         "one\ntwo [y]\nthree\nfour\n"},
        {"lines put in above the ignored text", "one\ntwo [x]\nthree\nfour\n",
         "one\nnew\nnewer\ntwo [y]\nthree\nfour\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("input1.txt", c.left), File("input2.txt", c.right)});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_stTMSIgnoreOptions = BracketsIgnored();
        f->Compare(0);
        ASSERT_TRUE(Recompared(*f));
        CTextModes& tm = *f->GetTextModes();
        ASSERT_EQ(Blocks(tm).size(), 1u) << "only the block above differs";
        tm.SwitchPanes(2);
        tm.OnGoNext(false, false, false);
        tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(Recompared(*f));
        ASSERT_EQ(tm.MergeUndo().GetRLUndo(1), 1) << "the block was merged";
        EXPECT_EQ(Blocks(tm), std::vector<std::string>{}) << "only ignored text differs now";
        EXPECT_TRUE(f->GetSessionDetails()->m_bSame);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }

    // Another rule for the same session: its text is ignored, the old rule's is compared again.
    vdMDIChildFrame* f =
        Open(VD_MODE_TEXT, {File("input1.txt", "one [x] <a>\ntwo\n"), File("input2.txt", "one [y] <a>\ntwo\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    f->GetSessionDetails()->m_stTMSIgnoreOptions = BracketsIgnored();
    f->Compare(0);
    ASSERT_TRUE(Recompared(*f));
    ASSERT_TRUE(Blocks(*f->GetTextModes()).empty());
    f->GetSessionDetails()->m_stTMSIgnoreOptions = BracketsIgnored(L"<", L">");
    f->GetTextModes()->CompareAll();
    ASSERT_TRUE(Recompared(*f));
    EXPECT_EQ(Blocks(*f->GetTextModes()), std::vector<std::string>{"c 1-1/1-1"});
}

TEST_F(MergedSessionRecompare, MergedRowsArePaintedWithTheirText)
{
    struct Case {
        const char* name;
        std::string left, right;
        bool leftToRight;
        int mode;
        std::vector<std::string> rowsLeft, rowsRight;
    } cases[] = {
        {"an added block copied into the left", "one\nthree\n", "one\nx\ny\nthree\n", false, VD_MERGE_REPLACE,
         {"one", "x", "y", "three"}, {"one", "x", "y", "three"}},
        {"a changed line replaced on the right", "one\nleft two\nthree\n", "one\nright two\nthree\n", true,
         VD_MERGE_REPLACE, {"one", "left two", "three"}, {"one", "left two", "three"}},
        {"a deleted block copied into the right", "one\nx\ny\nthree\n", "one\nthree\n", true, VD_MERGE_REPLACE,
         {"one", "x", "y", "three"}, {"one", "x", "y", "three"}},
        {"an added block at the end of a file without a last terminator", "one", "one\nx\ny", false,
         VD_MERGE_REPLACE, {"one", "x", "y"}, {"one", "x", "y"}},
        {"a changed line put before the right one", "one\nleft two\nthree\n", "one\nright two\nthree\n", true,
         VD_MERGE_INSERT_BEFORE, {"one", "left two", "<filler>", "three"}, {"one", "left two", "right two", "three"}},
        {"a changed line put after the left one", "one\nleft two\nthree\n", "one\nright two\nthree\n", false,
         VD_MERGE_INSERT_AFTER, {"one", "left two", "right two", "three"}, {"one", "<filler>", "right two", "three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {c.left, c.right});
        CTextModes& tm = *f->GetTextModes();
        tm.SwitchPanes(c.leftToRight ? 1 : 2);
        tm.OnGoNext(false, false, false);
        if (c.leftToRight)
            tm.MergeLeftToRight(c.mode, 0, {}, 0, 0, 0);
        else
            tm.MergeRightToLeft(c.mode, 0, {}, 0, 0, 0);
        // Until the compare that follows the merge has set the rows up again, the panes paint no row at all.
        EXPECT_EQ(f->TextView().GetPaneState(), nullptr) << "rows painted while the merge is being compared";
        ASSERT_TRUE(Recompared(*f));
        Screenshot(std::string("merged-") + std::to_string(&c - cases));
        for (int pane = 1; pane <= 2; ++pane) {
            const std::vector<std::string>& rows = pane == 1 ? c.rowsLeft : c.rowsRight;
            CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
            const wxImage image = painted::Paint(list);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                EXPECT_EQ(RowText(*f, pane, static_cast<int>(row)), rows[row]) << "pane " << pane << ", row " << row;
                if (rows[row] == "<filler>")
                    continue;
                // A row with text is not painted as a filler: its text is drawn on the row's own colour.
                const int top = list->GetRulerHeight() + static_cast<int>(row) * list->GetItemHeight();
                const wxRect cell(painted::TextLeft(list), top, static_cast<int>(rows[row].size() * list->GetCtrlCharWidth()),
                                  list->GetItemHeight());
                const wxColour ground = painted::Pixel(image, image.GetWidth() - 2, top + 1);
                EXPECT_GT(painted::Ink(image, cell, ground), 0) << "pane " << pane << ", row " << row;
            }
        }
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
}

// A merge into a file whose 8-bit text comes after a long ASCII head saves as the bytes the other file was
// read from, as it does with the accent on the first line.
TEST_F(MergedSessionRecompare, AMergeOfLate8BitTextSavesByteForByte)
{
    std::string head;
    for (int i = 0; i < 4200; ++i)
        head += "2026-01-01 10:00:00 host service[123]: request " + std::to_string(i) + " handled in 12 ms\n";
    const std::string acute = "user Jos\xE9 Mar\xED" "a\n", grave = "user Jos\xE8 Mar\xED" "a\n";
    struct Case {
        const char* name;
        std::string left, right;
    } cases[] = {
        {"accent after the ASCII head", head + acute, head + grave},
        {"accent on the first line", acute + head, grave + head},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {c.left, c.right});
        CTextModes& tm = *f->GetTextModes();
        tm.SwitchPanes(1);
        tm.OnGoNext(false, false, false);
        tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(Recompared(*f));
        ASSERT_EQ(tm.MergeUndo().GetLRUndo(1), 1) << "the block was merged";
        std::wstring name = (dir_ / "input2.txt").wstring();
        int answer = 0, result = 0;
        ASSERT_EQ(tm.Saving().SaveFileAs(name, name, 2, answer, &result, true, false, false), 1);
        EXPECT_EQ(vdtest::readBytes(dir_ / "input2.txt"), c.left);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
}

// A refresh that finds the second file deleted, or standing for a file that even the superuser cannot read, keeps
// the readable file shown, tells the user which file it lost (a deleted one by the name check every compare makes,
// an unreadable one by name and reason, as an open that fails does) and records no match: a compare that lost an
// input compared nothing.
TEST_F(MergedSessionRecompare, ARefreshThatCannotReadOneFileKeepsTheOtherPaneShownAndSaysWhy)
{
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "unreadable");
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\nsame two\nthree\n", "one\nsame two\nthree\n"});
        CTextModes& tm = *f->GetTextModes();
        ASSERT_EQ(Held(*f, 1, 1), "same two");
        ASSERT_TRUE(f->GetSessionDetails()->m_bSame) << "two equal files match";
        const std::filesystem::path second = dir_.path() / "input2.txt";
        const wxString secondName(second.wstring());
        std::filesystem::remove(second);
        if (!deleted)
            std::filesystem::create_symlink("/proc/sys/vm/drop_caches", second);
        std::vector<wxString> texts;
        vdtest::ModalAnswers notices(wxID_OK, [&](wxDialog* d) { vdtest::CollectLabels(d, texts); });
        yes_.messages.clear();
        tm.Saving().OnRefreshTMS();
        ASSERT_TRUE(Recompared(*f));
        EXPECT_GE(f->TextView().GetPaneList(1)->GetItemCount(false), 3) << "the readable file is still shown";
        EXPECT_EQ(RowText(*f, 1, 0), "one");
        EXPECT_EQ(RowText(*f, 1, 1), "same two");
        EXPECT_EQ(RowText(*f, 1, 2), "three");
        EXPECT_FALSE(f->GetSessionDetails()->m_bSame) << "a compare without its second file matched";
        if (deleted) {
            ASSERT_EQ(yes_.messages.size(), 1u);
            EXPECT_EQ(yes_.messages[0], (secondName + "\n\nis not a valid path.").ToStdWstring());
            EXPECT_EQ(notices.shown, 0) << "one notice for one missing file";
        } else {
            EXPECT_TRUE(yes_.messages.empty());
            ASSERT_EQ(notices.shown, 1);
            const auto shows = [&](const wxString& text) {
                return std::find(texts.begin(), texts.end(), text) != texts.end();
            };
            EXPECT_TRUE(shows(secondName)) << "the notice names the file";
            EXPECT_TRUE(shows(korta_util::WhyUnreadable(secondName) + ".")) << "the notice says why";
        }
        Screenshot(std::string("refresh-one-") + (deleted ? "deleted" : "unreadable"));
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
        std::filesystem::remove(second);
    }
}

} // namespace
