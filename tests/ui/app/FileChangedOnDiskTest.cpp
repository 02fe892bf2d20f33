// Files changed on disk by another program: a session brought to the front asks whether to reload the file it
// names, Yes compares the new content, No keeps the view and is not asked again for the same change, and
// closing one session leaves the others (and a session whose close was refused) asking. A save over such a file
// asks the same question first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <wx/stattext.h>

#include "ChangedFileAnswers.h"
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "sessionframe/ui/DetectFilesOnChage.h"
#include "support/DocumentFixtures.h"
#include "support/ModalClicks.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "text/TextGitModes.h"
#include "text/TextModes.h"
#include "textview/GitCheckBox.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class FileChangedOnDisk : public SessionPageTest {
protected:
    FileChangedOnDisk() { services_.m_bDetectFileOnChange = 1; }

    // Opens the two files from a command line, as start-up does, and waits for their compare.
    vdSessionPage* Opened(const std::string& left, const std::string& right, const std::string& modeSwitch = {})
    {
        return OpenedFrom(modeSwitch.empty() ? std::vector<std::string>{left, right}
                                             : std::vector<std::string>{modeSwitch, left, right});
    }
    // The same for any command line: three files give a three-way session.
    vdSessionPage* OpenedFrom(const std::vector<std::string>& args)
    {
        if (!frame_)
            StartFrame();
        if (!RunCommandLine(args))
            return nullptr;
        vdSessionPage* page = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1);
        frame_->GetNotebook()->SetSelection(frame_->GetNotebook()->GetPageCount() - 1);
        page->GetSessionFrame()->GetSessionDetails()->m_bRelationLinesMode = false;
        page->OnRefresh();
        return WaitForCompare(page) ? page : nullptr;
    }
    // A .docx of one paragraph per line, replaced as RewriteElsewhere replaces a file.
    void RewriteDocument(const std::string& path, const std::vector<std::string>& lines)
    {
        std::vector<std::string> runs;
        for (const std::string& line : lines)
            runs.push_back(vdtest::WordRun(line));
        const auto before = std::filesystem::exists(path) ? std::filesystem::last_write_time(path)
                                                          : std::filesystem::file_time_type::clock::now();
        const std::string replacement = path + ".new.docx";
        ASSERT_TRUE(vdtest::MakeDocx(replacement, vdtest::WordBodyXml(runs)));
        std::filesystem::rename(replacement, path);
        std::filesystem::last_write_time(path, before + std::chrono::minutes(1));
    }
    // A session on left and a right file of its own whose first left line the user typed over, not saved yet.
    vdSessionPage* OpenedWithEdit(const std::string& left)
    {
        vdSessionPage* page = Opened(left, Write("right.txt", "one\nTWO\n"));
        if (!page || !page->GetSessionFrame()->GetTextModes()->Editing().WriteEditedLine(0, 0, "one typed\n"))
            return nullptr;
        Pump();
        return page;
    }
    // The program comes back to the front.
    void Activate()
    {
        wxActivateEvent active(wxEVT_ACTIVATE, true);
        frame_->GetEventHandler()->ProcessEvent(active);
        Pump();
    }
    // The text of a row of a pane, as the pane shows it.
    static std::string Row(vdSessionPage* page, int pane, int row)
    {
        vdMDIChildFrame& f = *page->GetSessionFrame();
        vd::stTextRowData data;
        if (!f.TextView().GetPaneState() || !vd::ReadTextRow(*f.TextView().GetPaneState(), pane, row, data) ||
            !data.text)
            return "<none>";
        std::string text(data.text, static_cast<std::size_t>(data.length));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\0'))
            text.pop_back();
        return text;
    }
    // Clicks a button of the changed-file question and keeps the message it showed, without its line breaks: the
    // message breaks a path every few dozen characters, wherever the temporary folder puts it.
    ModalClicks Answer(int button)
    {
        return ModalClicks(button, [this](wxDialog* d) {
            if (auto* q = dynamic_cast<CCDetectFilesOnChage*>(d)) {
                message_ = q->m_lblMessage->GetLabel().ToStdWstring();
                std::erase(message_, L'\n');
            }
        });
    }

    std::wstring message_;
};

TEST_F(FileChangedOnDisk, YesReloadsTheChangedFileAndComparesItsNewContent)
{
    const std::string left = Write("left.txt", "one\ntwo\n"), right = Write("right.txt", "one\ntwo\n");
    vdSessionPage* page = Opened(left, right);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Row(page, 2, 1), "two");

    RewriteElsewhere(right, "one\nTWO changed\n");
    {
        ModalClicks yes = Answer(wxID_OK);
        Activate();
        ASSERT_TRUE(PumpUntil([&] { return yes.shown == 1; }));
    }
    EXPECT_NE(message_.find(wxString::FromUTF8(right).ToStdWstring()), std::wstring::npos) << "names the file";
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_TRUE(PumpUntil([&] { return Row(page, 2, 1) == "TWO changed"; })) << Row(page, 2, 1);
    EXPECT_EQ(Row(page, 1, 1), "two");
    const vdSessionDetails* d = page->GetSessionFrame()->GetSessionDetails();
    EXPECT_EQ(d->m_tFileDate[1], std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(
                                     std::filesystem::last_write_time(right))));

    // The change is answered: coming back again asks nothing.
    ModalClicks none = Answer(wxID_OK);
    Activate();
    Pump();
    EXPECT_EQ(none.shown, 0);
}

// The session compares a converted text file in the document's place; the user is asked about the document by
// its own name, and Yes compares its new text.
TEST_F(FileChangedOnDisk, AChangedDocumentIsAskedAboutByItsOwnNameAndComparedByItsNewText)
{
    const std::string left = (dir_.path() / "left.docx").string(), right = (dir_.path() / "right.docx").string();
    RewriteDocument(left, {"alpha", "beta"});
    RewriteDocument(right, {"alpha", "beta"});
    vdSessionPage* page = Opened(left, right, "-t");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Row(page, 2, 1), "beta");
    const vdSessionDetails* d = page->GetSessionFrame()->GetSessionDetails();
    const std::wstring textFile = d->GetFileName(2);
    ASSERT_NE(textFile, wxString::FromUTF8(right).ToStdWstring()) << "compared through a text file of its own";

    RewriteDocument(right, {"alpha", "beta changed"});
    {
        ModalClicks yes = Answer(wxID_OK);
        Activate();
        ASSERT_TRUE(PumpUntil([&] { return yes.shown == 1; }));
    }
    EXPECT_NE(message_.find(wxString::FromUTF8(right).ToStdWstring()), std::wstring::npos) << "names the document";
    EXPECT_EQ(message_.find(textFile), std::wstring::npos) << "not the text file compared in its place";
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_TRUE(PumpUntil([&] { return Row(page, 2, 1) == "beta changed"; })) << Row(page, 2, 1);
    EXPECT_EQ(Row(page, 1, 1), "beta");
    TakeScreenshot("changed-document-reloaded");
    EXPECT_EQ(d->GetNonTXTName(2), wxString::FromUTF8(right).ToStdWstring());
    EXPECT_EQ(d->m_tFileDate[1], std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(
                                     std::filesystem::last_write_time(right))));
}

TEST_F(FileChangedOnDisk, NoKeepsTheViewAndIsNotAskedAgainForTheSameChange)
{
    const std::string left = Write("left.txt", "a\nb\n"), right = Write("right.txt", "a\nb\n");
    vdSessionPage* page = Opened(left, right);
    ASSERT_NE(page, nullptr);
    RewriteElsewhere(left, "a\nB on disk\n");
    {
        ModalClicks no = Answer(wxID_NO);
        Activate();
        ASSERT_TRUE(PumpUntil([&] { return no.shown == 1; }));
    }
    EXPECT_NE(message_.find(wxString::FromUTF8(left).ToStdWstring()), std::wstring::npos);
    Pump();
    EXPECT_FALSE(page->IsCompareRunning(false, false));
    EXPECT_EQ(Row(page, 1, 1), "b");
    ModalClicks again = Answer(wxID_NO);
    Activate();
    Pump();
    EXPECT_EQ(again.shown, 0);

    // A later change is a new one.
    RewriteElsewhere(left, "a\nB again\n");
    Activate();
    EXPECT_TRUE(PumpUntil([&] { return again.shown == 1; }));
}

// Yes reads the file again: what was merged or typed into that pane went with the text it replaced, so undo
// cannot put it back over the new text; the other pane keeps its own merge.
TEST_F(FileChangedOnDisk, YesDropsTheReloadedPanesMergesAndEditsAndTheOtherPaneKeepsItsOwn)
{
    const std::string left = Write("left.txt", "one\ntwo\nthree\n");
    const std::string right = Write("right.txt", "one\nTWO\nthree\nfour\n");
    vdSessionPage* page = Opened(left, right);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame& f = *page->GetSessionFrame();
    CTextModes* tm = f.GetTextModes();
    {
        RecordingPrompt yes(wxID_YES);
        tm->SwitchPanes(1);
        tm->OnGoNext(false, false, false);
        tm->MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    }
    ASSERT_TRUE(WaitForCompare(page));
    {
        RecordingPrompt yes(wxID_YES);
        tm->SwitchPanes(2);
        tm->OnGoNext(false, false, false);
        tm->MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    }
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_TRUE(tm->Editing().WriteEditedLine(0, 0, "one typed\n"));
    Pump();
    ASSERT_EQ(Row(page, 1, 0), "one typed");
    ASSERT_EQ(Row(page, 1, 3), "four");
    ASSERT_EQ(Row(page, 2, 1), "two");

    RewriteElsewhere(left, "ONE on disk\ntwo\nthree\n");
    {
        ModalClicks yes = Answer(wxID_OK);
        Activate();
        ASSERT_TRUE(PumpUntil([&] { return yes.shown == 1; }));
    }
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_TRUE(PumpUntil([&] { return Row(page, 1, 0) == "ONE on disk"; })) << Row(page, 1, 0);
    EXPECT_EQ(tm->MergeUndo().GetRLUndo(1), 0) << "nothing merged into the reloaded pane is left";
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the other pane keeps its merge";

    // Undo takes back the other pane's merge and leaves the text read from disk as it is.
    Command(ID_MERGE_UNDO);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_TRUE(PumpUntil([&] { return Row(page, 2, 1) == "TWO"; })) << Row(page, 2, 1);
    EXPECT_EQ(Row(page, 1, 0), "ONE on disk");
    EXPECT_EQ(Row(page, 1, 1), "two");
    EXPECT_EQ(Row(page, 1, 3), "<none>") << "the merged line went with the old text";
    EXPECT_FALSE(f.IsEditUndoEnabled()) << "nothing is left to undo";
}

// In a three-way session the middle pane has a table in each pair: reloading it drops its merges from both
// pairs, while the merges into the outer panes stay and are still taken back.
TEST_F(FileChangedOnDisk, ReloadingTheMiddleOfThreeDropsItsMergesInBothPairsAndKeepsTheOuterPanes)
{
    // Row 1 differs in pair 1-2 only, row 7 in pair 2-3 only, rows 3 and 5 in both.
    const std::string left = Write("left.txt", "a\nl1\nb\nl3\nc\nr5\nd\nm7\ne\n");
    const std::string middle = Write("middle.txt", "a\nm1\nb\nm3\nc\nm5\nd\nm7\ne\n");
    const std::string right = Write("right.txt", "a\nm1\nb\nl3\nc\nr5\nd\nr7\ne\n");
    vdSessionPage* page = OpenedFrom({left, middle, right});
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame& f = *page->GetSessionFrame();
    CTextModes* tm = f.GetTextModes();
    ASSERT_TRUE(tm->m_bIs3ModeOnCreate);
    const auto merge = [&](bool leftToRight) {
        {
            RecordingPrompt yes(wxID_YES);
            tm->OnGoNext(false, false, false);
            if (leftToRight)
                tm->MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
            else
                tm->MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        }
        return WaitForCompare(page);
    };
    tm->SwitchPanes(1);
    ASSERT_TRUE(merge(false));
    ASSERT_EQ(Row(page, 1, 1), "m1") << "merged into pane 1";
    ASSERT_TRUE(merge(true));
    ASSERT_EQ(Row(page, 2, 3), "l3") << "merged into pane 2 from pane 1";
    tm->SwitchPanes(3);
    f.TextView().m_pList3->SelectSingleLine(0, 0, true, false);
    tm->m_bClick23 = 1;
    ASSERT_EQ(tm->m_nViewMode, VD_VIEW_PAIR23);
    ASSERT_TRUE(merge(false));
    ASSERT_EQ(Row(page, 2, 5), "r5") << "merged into pane 2 from pane 3";
    ASSERT_TRUE(merge(true));
    ASSERT_EQ(Row(page, 3, 7), "m7") << "merged into pane 3";

    RewriteElsewhere(middle, "A on disk\nm1\nb\nm3\nc\nm5\nd\nm7\ne\n");
    {
        ModalClicks yes = Answer(wxID_OK);
        Activate();
        ASSERT_TRUE(PumpUntil([&] { return yes.shown == 1; }));
    }
    EXPECT_NE(message_.find(wxString::FromUTF8(middle).ToStdWstring()), std::wstring::npos);
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_TRUE(PumpUntil([&] { return Row(page, 2, 0) == "A on disk"; })) << Row(page, 2, 0);
    EXPECT_EQ(Row(page, 2, 3), "m3");
    EXPECT_EQ(Row(page, 2, 5), "m5");
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 0) << "pane 2's merge in pair 1-2 went with its text";
    EXPECT_EQ(tm->MergeUndo().GetRLUndo(2), 0) << "pane 2's merge in pair 2-3 went with its text";
    EXPECT_EQ(tm->MergeUndo().GetRLUndo(1), 1) << "pane 1 keeps its merge";
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(2), 1) << "pane 3 keeps its merge";
    EXPECT_EQ(Row(page, 1, 1), "m1");
    EXPECT_EQ(Row(page, 3, 7), "m7");

    // Undo takes back the outer panes' merges, the latest first; the middle keeps the text read from disk.
    Command(ID_MERGE_UNDO);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_TRUE(PumpUntil([&] { return Row(page, 3, 7) == "r7"; })) << Row(page, 3, 7);
    EXPECT_EQ(Row(page, 1, 1), "m1");
    Command(ID_MERGE_UNDO);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_TRUE(PumpUntil([&] { return Row(page, 1, 1) == "l1"; })) << Row(page, 1, 1);
    EXPECT_EQ(Row(page, 2, 0), "A on disk");
    EXPECT_EQ(Row(page, 2, 3), "m3");
    EXPECT_EQ(Row(page, 2, 5), "m5");
    EXPECT_FALSE(f.IsEditUndoEnabled()) << "nothing is left to undo";
}

TEST_F(FileChangedOnDisk, ClosingOneSessionLeavesTheOthersAskingAndARefusedCloseAsksAgain)
{
    const std::string a1 = Write("a1.txt", "1\n2\n"), a2 = Write("a2.txt", "1\nX\n");
    const std::string b1 = Write("b1.txt", "p\nq\n"), b2 = Write("b2.txt", "p\nq\n");
    vdSessionPage* kept = Opened(b1, b2);
    vdSessionPage* closing = Opened(a1, a2);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(closing, nullptr);

    // The session with an unsaved merge refuses to close: its question is cancelled.
    CTextModes* tm = closing->GetSessionFrame()->GetTextModes();
    {
        RecordingPrompt yes(wxID_YES);
        tm->SwitchPanes(1);
        tm->OnGoNext(false, false, false);
        tm->MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    }
    ASSERT_TRUE(WaitForCompare(closing));
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    {
        RecordingPrompt cancel(wxID_CANCEL);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        EXPECT_EQ(cancel.asked, 1);
    }
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    RewriteElsewhere(a1, "1\n2 changed\n");
    {
        ModalClicks no = Answer(wxID_NO);
        Activate();
        EXPECT_TRUE(PumpUntil([&] { return no.shown == 1; })) << "the refused close left detection on";
    }

    // Now it closes; the other session still asks about its files.
    {
        RecordingPrompt dontSave(wxID_NO);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    }
    Pump();
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), pages - 1);
    frame_->GetNotebook()->SetSelection(static_cast<size_t>(frame_->GetNotebook()->GetPageIndex(kept)));
    Pump();
    RewriteElsewhere(b2, "p\nq changed\n");
    ModalClicks no = Answer(wxID_NO);
    Activate();
    EXPECT_TRUE(PumpUntil([&] { return no.shown == 1; })) << "closing one session left the other asking";
    EXPECT_NE(message_.find(wxString::FromUTF8(b2).ToStdWstring()), std::wstring::npos);
}

// A file another program changed after the session read it: the save asks, Yes reads it again and writes
// nothing, No writes over it, and a question closed unanswered writes nothing, keeps the edit and asks again.
TEST_F(FileChangedOnDisk, ASaveOverAFileChangedOnDiskAsksFirst)
{
    struct Case {
        const char* name;
        int answer;
        const char* leftAfter; // the left file afterwards
        const char* rowAfter;  // what the left pane's first row shows afterwards
        bool editKept;
    };
    const Case cases[] = {
        {"Yes reads the file again", wxID_OK, "ONE on disk\ntwo\n", "ONE on disk", false},
        {"All reads it again too", CCDetectFilesOnChage::kAllId, "ONE on disk\ntwo\n", "ONE on disk", false},
        {"No writes over it", wxID_NO, "one typed\ntwo\n", "one typed", false},
        {"None writes over it", CCDetectFilesOnChage::kNoneId, "one typed\ntwo\n", "one typed", false},
        {"closing the question writes nothing", kClosed, "ONE on disk\ntwo\n", "one typed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string left = Write("left.txt", "one\ntwo\n");
        vdSessionPage* page = OpenedWithEdit(left);
        ASSERT_NE(page, nullptr);
        CTextModes* tm = page->GetSessionFrame()->GetTextModes();
        RewriteElsewhere(left, "ONE on disk\ntwo\n");
        {
            SaveScript script(c.answer);
            Command(ID_FILE_SAVE_CHANGES);
            ASSERT_TRUE(PumpUntil([&] { return !page->GetSessionFrame()->IsInProgress(); }));
            EXPECT_EQ(script.asked, 1);
        }
        ASSERT_TRUE(WaitForCompare(page));
        EXPECT_EQ(readBytes(left), c.leftAfter);
        EXPECT_TRUE(PumpUntil([&] { return Row(page, 1, 0) == c.rowAfter; })) << Row(page, 1, 0);
        EXPECT_EQ(tm->Saving().OnUpdateMSave() != 0, c.editKept) << "the edit is still there to save";
        if (c.editKept) {
            // Not answered, the change is asked about at the next save.
            SaveScript again(wxID_NO);
            Command(ID_FILE_SAVE_CHANGES);
            ASSERT_TRUE(PumpUntil([&] { return !page->GetSessionFrame()->IsInProgress(); }));
            EXPECT_EQ(again.asked, 1);
            EXPECT_EQ(readBytes(left), "one typed\ntwo\n");
        }
        // The session's own save is no change of another program's: coming back asks nothing.
        ModalClicks none(wxID_OK);
        Activate();
        EXPECT_EQ(none.shown, 0);
        DestroyFrame();
    }
}

// All to a save's question reads again every file changed on disk, not only the one the save would write.
TEST_F(FileChangedOnDisk, AllToASaveQuestionReadsEveryChangedFileAgain)
{
    const std::string left = Write("left.txt", "one\ntwo\n");
    vdSessionPage* page = OpenedWithEdit(left);
    ASSERT_NE(page, nullptr);
    const std::string right = wxString(page->GetSessionFrame()->GetSessionDetails()->GetFileName(2)).utf8_string();
    ASSERT_FALSE(right.empty());
    RewriteElsewhere(left, "ONE on disk\ntwo\n");
    RewriteElsewhere(right, "one\nright on disk\n");
    {
        SaveScript script(CCDetectFilesOnChage::kAllId);
        Command(ID_FILE_SAVE_CHANGES);
        ASSERT_TRUE(PumpUntil([&] { return !page->GetSessionFrame()->IsInProgress(); }));
        ASSERT_TRUE(WaitForCompare(page));
        EXPECT_EQ(script.asked, 1);
    }
    EXPECT_EQ(readBytes(left), "ONE on disk\ntwo\n");
    EXPECT_EQ(readBytes(right), "one\nright on disk\n");
    // The new lines pair up in the second row: the first holds the right file's "one" beside a gap.
    EXPECT_TRUE(PumpUntil([&] { return Row(page, 1, 1) == "ONE on disk" && Row(page, 2, 1) == "right on disk"; }))
        << Row(page, 1, 1) << " | " << Row(page, 2, 1);
    // Both changes were answered: coming back asks nothing.
    ModalClicks none(wxID_OK);
    Activate();
    EXPECT_EQ(none.shown, 0);
}

// Saving both panes at once asks about each changed file by itself: the pane whose question was closed keeps its
// edit and its file, the other is written.
TEST_F(FileChangedOnDisk, SavingBothPanesAsksAboutEachChangedFile)
{
    const std::string left = Write("left.txt", "one\ntwo\n"), right = Write("right.txt", "one\nTWO\n");
    vdSessionPage* page = Opened(left, right);
    ASSERT_NE(page, nullptr);
    CTextModes* tm = page->GetSessionFrame()->GetTextModes();
    ASSERT_TRUE(tm->Editing().WriteEditedLine(0, 0, "left typed\n"));
    ASSERT_TRUE(tm->Editing().WriteEditedLine(1, 0, "right typed\n"));
    Pump();
    RewriteElsewhere(left, "left on disk\ntwo\n");
    RewriteElsewhere(right, "right on disk\nTWO\n");
    int asked = 0;
    std::vector<std::wstring> named;
    {
        ModalScript script([&](wxDialog* d) {
            auto* q = dynamic_cast<CCDetectFilesOnChage*>(d);
            if (!q) {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                d->GetEventHandler()->ProcessEvent(ok);
                return;
            }
            std::wstring label = q->m_lblMessage->GetLabel().ToStdWstring();
            std::erase(label, L'\n');
            named.push_back(label);
            // The first question is closed, the second answered No.
            if (++asked == 1)
                d->Close();
            else {
                wxCommandEvent no(wxEVT_BUTTON, wxID_NO);
                d->GetEventHandler()->ProcessEvent(no);
            }
        });
        Command(ID_FILE_SAVE_CHANGES);
        ASSERT_TRUE(PumpUntil([&] { return !page->GetSessionFrame()->IsInProgress(); }));
        ASSERT_TRUE(WaitForCompare(page));
    }
    ASSERT_EQ(asked, 2);
    EXPECT_NE(named[0].find(wxString::FromUTF8(left).ToStdWstring()), std::wstring::npos);
    EXPECT_NE(named[1].find(wxString::FromUTF8(right).ToStdWstring()), std::wstring::npos);
    EXPECT_EQ(readBytes(left), "left on disk\ntwo\n");
    EXPECT_EQ(readBytes(right), "right typed\nTWO\n");
    EXPECT_NE(tm->Saving().OnUpdateMSave(), 0) << "the left edit waits to be saved";

    // The right pane's write settles the right file alone: the next save asks about the left file again.
    {
        SaveScript again(kClosed);
        Command(ID_FILE_SAVE_CHANGES);
        ASSERT_TRUE(PumpUntil([&] { return !page->GetSessionFrame()->IsInProgress(); }));
        ASSERT_TRUE(WaitForCompare(page));
        EXPECT_EQ(again.asked, 1);
    }
    EXPECT_EQ(readBytes(left), "left on disk\ntwo\n");
}

// A save writes one pane: the other pane's file, changed on disk meanwhile, is still asked about when the session
// comes back to the front, and Yes shows what that file now holds.
TEST_F(FileChangedOnDisk, ASaveOfOnePaneLeavesAChangeToTheOtherFileToBeAskedAbout)
{
    const std::string left = Write("left.txt", "one\ntwo\n"), right = Write("right.txt", "one\nTWO\n");
    vdSessionPage* page = Opened(left, right);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetSessionFrame()->GetTextModes()->Editing().WriteEditedLine(0, 0, "left typed\n"));
    Pump();
    RewriteElsewhere(right, "right on disk\nTWO\n");
    {
        SaveScript script(wxID_NO);
        Command(ID_FILE_SAVE_CHANGES);
        ASSERT_TRUE(PumpUntil([&] { return !page->GetSessionFrame()->IsInProgress(); }));
        ASSERT_TRUE(WaitForCompare(page));
        EXPECT_EQ(script.asked, 0) << "the left file was not changed by another program";
    }
    ASSERT_EQ(readBytes(left), "left typed\ntwo\n");
    ModalClicks yes = Answer(wxID_OK);
    Activate();
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_EQ(yes.shown, 1);
    EXPECT_NE(message_.find(wxString::FromUTF8(right).ToStdWstring()), std::wstring::npos);
    EXPECT_TRUE(PumpUntil([&] { return Row(page, 2, 0) == "right on disk"; })) << Row(page, 2, 0);
    EXPECT_EQ(Row(page, 1, 0), "left typed");
}

// Closing the session saves on Yes: a changed file's question closed unanswered keeps the session open with its
// edit, and the file as the other program left it.
TEST_F(FileChangedOnDisk, ASaveOnCloseOverAChangedFileThatIsNotWrittenKeepsTheSession)
{
    const std::string left = Write("left.txt", "one\ntwo\n");
    vdSessionPage* page = OpenedWithEdit(left);
    ASSERT_NE(page, nullptr);
    CTextModes* tm = page->GetSessionFrame()->GetTextModes();
    RewriteElsewhere(left, "ONE on disk\ntwo\n");
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    {
        RecordingPrompt save(wxID_YES);
        SaveScript script(kClosed);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        Pump();
        EXPECT_EQ(save.asked, 1);
        EXPECT_EQ(script.asked, 1);
    }
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "the close did not go on";
    EXPECT_EQ(readBytes(left), "ONE on disk\ntwo\n");
    EXPECT_EQ(Row(page, 1, 0), "one typed");
    EXPECT_NE(tm->Saving().OnUpdateMSave(), 0);

    // Answered No, the save writes over the file and the session closes.
    {
        RecordingPrompt save(wxID_YES);
        SaveScript script(wxID_NO);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == pages - 1; }));
        EXPECT_EQ(script.asked, 1);
    }
    EXPECT_EQ(readBytes(left), "one typed\ntwo\n");
}

// A file deleted on disk meanwhile has nothing to lose: the save writes it again without the question.
TEST_F(FileChangedOnDisk, ASaveOverAFileDeletedOnDiskWritesItWithoutAsking)
{
    const std::string left = Write("left.txt", "one\ntwo\n");
    vdSessionPage* page = OpenedWithEdit(left);
    ASSERT_NE(page, nullptr);
    CTextModes* tm = page->GetSessionFrame()->GetTextModes();
    std::filesystem::remove(left);
    SaveScript script(wxID_OK);
    Command(ID_FILE_SAVE_CHANGES);
    ASSERT_TRUE(PumpUntil([&] { return !page->GetSessionFrame()->IsInProgress(); }));
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_EQ(script.asked, 0);
    EXPECT_EQ(readBytes(left), "one typed\ntwo\n");
    EXPECT_EQ(tm->Saving().OnUpdateMSave(), 0) << "the edit counts as saved";
}

// As git's merge tool the merged file is the one written: a change another program made to it since the session
// read it is asked about; closed unanswered, nothing is written and the save reports so.
TEST_F(FileChangedOnDisk, TheMergeToolAsksBeforeWritingOverAMergedFileChangedOnDisk)
{
    const std::string conflicted = "a\n<<<<<<< HEAD\nours\n=======\ntheirs\n>>>>>>> other\nb\n";
    const std::string ours = Write("f_LOCAL.txt", "a\nours\nb\n"), theirs = Write("f_REMOTE.txt", "a\ntheirs\nb\n");
    const std::string base = Write("f_BASE.txt", "a\nx\nb\n"), merged = Write("f.txt", conflicted);
    vdMDIChildFrame* s = StartedFromCommandLine({"-gitm", ours, theirs, base, merged});
    ASSERT_NE(s, nullptr);
    stGitCheckBoxData box;
    box.uiResultNum_ = static_cast<unsigned>(s->GetTextModes()->GetResult12()->GetList()->ResultNumber());
    s->GetTextModes()->Git().MergeLeftToRightGit(box, 0);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    RewriteElsewhere(merged, "edited elsewhere\n");
    {
        RecordingPrompt yes(wxID_YES);
        SaveScript script(kClosed);
        EXPECT_FALSE(s->GetTextModes()->Git().SaveGitResult(true));
        EXPECT_EQ(script.asked, 1);
    }
    EXPECT_EQ(readBytes(merged), "edited elsewhere\n");
    EXPECT_TRUE(s->GetTextModes()->m_bGitResultChanged) << "the merge waits to be saved";
    {
        RecordingPrompt yes(wxID_YES);
        SaveScript script(wxID_NO);
        EXPECT_TRUE(s->GetTextModes()->Git().SaveGitResult(true));
        EXPECT_EQ(script.asked, 1);
    }
    EXPECT_EQ(readBytes(merged), "a\nours\nb\n");
}

} // namespace
} // namespace vdtest
