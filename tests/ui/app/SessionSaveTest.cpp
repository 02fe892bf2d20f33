// Saving a text session from the main frame: merged panes written byte for byte in their own encoding,
// failures that show their error and lose nothing, and the question before a changed session or the program
// closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "SessionPageFixture.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "model/Merge3Mode.h"
#include "support/FileSizeLimit.h"
#include "support/ModalAnswers.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

namespace vdtest {
namespace {

std::string Utf16LE(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii)
        out += c, out += '\0';
    return out;
}

class SessionSave : public SessionPageTest {
protected:
    CTextModes* Opened(const std::vector<std::string>& files) { return OpenCompared(files, page_); }
    // The save command of the main frame, its "Save files" dialog answered OK as it was filled in.
    void SaveFromTheWindow()
    {
        ModalAnswers ok(wxID_OK);
        wxUpdateUIEvent enabled(ID_FILE_SAVE_CHANGES);
        frame_->GetEventHandler()->ProcessEvent(enabled);
        EXPECT_TRUE(enabled.GetEnabled()) << "the save command is enabled for a merged session";
        Command(ID_FILE_SAVE_CHANGES);
        EXPECT_EQ(ok.shown, 1) << "the Save files dialog was shown";
        EXPECT_TRUE(WaitForCompare(page_));
    }

    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionSave, MergedPanesAreWrittenInTheirOwnEncodingAndLineEnds)
{
    struct Case {
        const char* name;
        std::string left, right; // the right file differs from the left in one line
    };
    const Case cases[] = {
        {"UTF-8", "caf\xC3\xA9\nna\xC3\xAFve\nend\n", "caf\xC3\xA9\nnaive\nend\n"},
        {"UTF-16 with BOM", Utf16LE("one\r\ntwo\r\nthree\r\n"), Utf16LE("one\r\nTWO\r\nthree\r\n")},
        {"CP1252", "price \x80 5\nna\xEFve caf\xE9 \x93quoted\x94\n", "price \x80 6\nna\xEFve caf\xE9 \x93quoted\x94\n"},
        {"CR LF", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const std::string left = Write("left" + std::to_string(n) + ".txt", c.left);
        const std::string right = Write("right" + std::to_string(n) + ".txt", c.right);
        CTextModes* tm = Opened({left, right});
        ASSERT_NE(tm, nullptr) << c.name;
        MergeFirst(*tm, 1, true);
        ASSERT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << c.name;
        SaveFromTheWindow();
        EXPECT_EQ(readBytes(right), c.left) << c.name << ": byte for byte the left file";
        EXPECT_EQ(readBytes(left), c.left) << c.name;
        EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 0) << c.name;
    }
}

TEST_F(SessionSave, AFailedSaveShowsItsErrorKeepsTheMergesAndTheFile)
{
    struct Case {
        const char* name;
        bool readOnlyFolder; // else the disk fills during the write
    };
    for (const Case& c : {Case{"read-only folder", true}, Case{"full disk", false}}) {
        const std::filesystem::path folder = dir_.path() / (c.readOnlyFolder ? "ro" : "full");
        std::filesystem::create_directories(folder);
        const std::string tail(8000, 'z');
        const std::string right = Write((c.readOnlyFolder ? "ro" : "full") + std::string("/right.txt"),
                                        "1\nX\n3\n" + tail + "\n");
        const std::string left = Write("left-" + std::string(c.readOnlyFolder ? "ro" : "full") + ".txt",
                                       "1\n2\n3\n" + tail + "\n");
        CTextModes* tm = Opened({left, right});
        ASSERT_NE(tm, nullptr) << c.name;
        MergeFirst(*tm, 1, true);
        ASSERT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << c.name;

        RecordingPrompt error(wxID_OK);
        {
            ModalAnswers ok(wxID_OK);
            std::unique_ptr<FileSizeLimit> full;
            if (c.readOnlyFolder) {
                ASSERT_TRUE(ReadOnly(folder, true));
            } else {
                full = std::make_unique<FileSizeLimit>(4096);
            }
            Command(ID_FILE_SAVE_CHANGES);
            full.reset();
            if (c.readOnlyFolder) {
                ASSERT_TRUE(ReadOnly(folder, false));
            }
        }
        EXPECT_GE(error.asked, 1) << c.name << ": the error is shown";
        EXPECT_NE(error.message.find(L"Cannot write"), std::wstring::npos) << c.name << ": " << error.message;
        EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << c.name << ": the merge is kept";
        EXPECT_EQ(readBytes(right), "1\nX\n3\n" + tail + "\n") << c.name << ": the file is untouched";
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename(), "right.txt") << c.name << ": nothing left beside it";
    }
}

TEST_F(SessionSave, ClosingAChangedSessionAsks)
{
    struct Case {
        const char* name;
        int answer;
        bool closed;
        const char* onDisk;
    };
    const Case cases[] = {
        {"cancel", wxID_CANCEL, false, "1\nX\n"},
        {"no", wxID_NO, true, "1\nX\n"},
        // Yes opens the save-as dialog; answered here without a name, nothing is written and nothing closes.
        {"yes, no name given", wxID_YES, false, "1\nX\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const std::string left = Write("l" + std::to_string(n) + ".txt", "1\n2\n");
        const std::string right = Write("r" + std::to_string(n) + ".txt", "1\nX\n");
        CTextModes* tm = Opened({left, right});
        ASSERT_NE(tm, nullptr) << c.name;
        MergeFirst(*tm, 1, true);
        // The merge compares the panes again; a close waits for a running compare.
        ASSERT_TRUE(WaitForCompare(page_)) << c.name;
        const size_t pages = frame_->GetNotebook()->GetPageCount();
        RecordingPrompt prompt(c.answer);
        {
            ModalAnswers ok(wxID_OK); // the save-as dialog after Yes
            Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        }
        Pump();
        EXPECT_EQ(prompt.asked, 1) << c.name;
        EXPECT_EQ(prompt.message,
                  L"File '" + wxString::FromUTF8(right).ToStdWstring() +
                      L"' has been changed. Do you want to save these changes?")
            << c.name;
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), c.closed ? pages - 1 : pages) << c.name;
        EXPECT_EQ(readBytes(right), c.onDisk) << c.name;
        if (!c.closed) {
            EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << c.name << ": the merge is kept";
            RecordingPrompt no(wxID_NO);
            Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
            Pump();
        }
    }
}

// The program's exit asks every changed session before any goes. A Cancel at a later session keeps the program
// and every session as it was: the changes of the sessions answered No before it stay, and are asked about again.
TEST_F(SessionSave, ACancelledExitKeepsTheChangesOfSessionsAnsweredNoBeforeIt)
{
    const std::string right1 = Write("exit-r1.txt", "1\nX\n");
    CTextModes* first = Opened({Write("exit-l1.txt", "1\n2\n"), right1});
    ASSERT_NE(first, nullptr);
    MergeFirst(*first, 1, true);
    ASSERT_TRUE(WaitForCompare(page_));

    vdMDIChildFrame* tables = NewSession(ID_SESSION_NEW_SESSION_TABLE);
    ASSERT_NE(tables, nullptr);
    vdSessionDetails* d = tables->GetSessionDetails();
    if (!d->GetTableMode())
        d->InitTableMode();
    CTableMode* tm = d->GetTableMode();
    ASSERT_NE(tm, nullptr);
    ASSERT_EQ(tm->LoadTable(1, wxString::FromUTF8(Write("exit-l.csv", "id,v\n1,a\n2,b\n")).ToStdWstring()), 0);
    ASSERT_EQ(tm->LoadTable(2, wxString::FromUTF8(Write("exit-r.csv", "id,v\n1,a\n2,x\n")).ToStdWstring()), 0);
    ASSERT_TRUE(tm->Compare());
    ASSERT_TRUE(tm->EditCell(2, 2, 1, "y"));

    CTextModes* last = Opened({Write("exit-l3.txt", "1\n2\n"), Write("exit-r3.txt", "1\nX\n")});
    ASSERT_NE(last, nullptr);
    MergeFirst(*last, 1, true);
    ASSERT_TRUE(WaitForCompare(page_));
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    ASSERT_EQ(pages, 3u);

    {
        RecordingPrompt prompt({wxID_NO, wxID_NO}, wxID_CANCEL);
        frame_->Close(false);
        Pump();
        EXPECT_EQ(prompt.asked, 3) << "each changed session is asked once";
    }
    ASSERT_EQ(VeldaneXFrame::Existing(), frame_) << "the program goes on";
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    EXPECT_EQ(first->MergeUndo().GetLRUndo(1), 1) << "the text session answered No keeps its merge";
    EXPECT_NE(tm->GetUndoFrames(), 0) << "the table session answered No keeps its edit";
    EXPECT_EQ(last->MergeUndo().GetLRUndo(1), 1);
    EXPECT_EQ(readBytes(right1), "1\nX\n");

    // Its changes still count: closing the first session asks about them again.
    frame_->GetNotebook()->SetSelection(0);
    RecordingPrompt again(wxID_CANCEL);
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    Pump();
    EXPECT_EQ(again.asked, 1);
    EXPECT_EQ(again.message, L"File '" + wxString::FromUTF8(right1).ToStdWstring() +
                                 L"' has been changed. Do you want to save these changes?");
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
}

// Mixed answers at an exit that a later session cancels: the pane answered Yes is written, the pane answered No
// keeps its merge and its merge's mark on screen.
TEST_F(SessionSave, ACancelledExitKeepsTheMarksOfThePaneAnsweredNo)
{
    const std::string left = Write("mixed-l.txt", "1\n2\n3\n");
    CTextModes* tm = Opened({left, Write("mixed-r.txt", "1\nX\n3\n")});
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* mixed = page_->GetSessionFrame();
    MergeFirst(*tm, 1, true); // "2" into the right file
    ASSERT_TRUE(tm->Editing().WriteEditedLine(0, 2, "3 typed\n")); // an edit alone in the left one
    ASSERT_TRUE(WaitForCompare(page_));
    // The merged line is the second of both files (real lines count from 1).
    ASSERT_TRUE(mixed->TextView().IsMergedLine(1, 2, 2));

    CTextModes* last = Opened({Write("mixed-l2.txt", "1\n2\n"), Write("mixed-r2.txt", "1\nX\n")});
    ASSERT_NE(last, nullptr);
    MergeFirst(*last, 1, true);
    {
        RecordingPrompt prompt({wxID_YES, wxID_NO}, wxID_CANCEL);
        frame_->Close(false);
        Pump();
        ASSERT_EQ(prompt.asked, 3) << prompt.message;
        EXPECT_NE(prompt.messages[0].find(L"unsaved edit changes"), std::wstring::npos) << prompt.messages[0];
    }
    ASSERT_EQ(VeldaneXFrame::Existing(), frame_) << "the program goes on";
    EXPECT_EQ(readBytes(left), "1\n2\n3 typed\n") << "the pane answered Yes is written";
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the pane answered No keeps its merge";
    EXPECT_TRUE(mixed->TextView().IsMergedLine(1, 2, 2)) << "and its mark";
    EXPECT_TRUE(mixed->TextView().IsMergedLine(1, 1, 2)) << "on both sides of the pair";
}

TEST_F(SessionSave, AThreeWaySessionMergesIntoTheMiddleAndSavesIt)
{
    const std::string first = Write("first.txt", "a\nb\nc\n");
    const std::string middle = Write("middle.txt", "a\nB\nc\n");
    const std::string third = Write("third.txt", "a\nB\nC\n");
    CTextModes* tm = Opened({first, middle, third});
    ASSERT_NE(tm, nullptr);
    ASSERT_TRUE(tm->Is3Way());
    MergeFirst(*tm, 3, false); // pair 2-3: the third file's line into the middle
    EXPECT_EQ(tm->m_nViewMode, 2);
    ASSERT_EQ(tm->MergeUndo().GetRLUndo(2), 1);
    SaveFromTheWindow();
    EXPECT_EQ(readBytes(middle), "a\nB\nC\n");
    EXPECT_EQ(readBytes(first), "a\nb\nc\n");
    EXPECT_EQ(readBytes(third), "a\nB\nC\n");
}

} // namespace
} // namespace vdtest
