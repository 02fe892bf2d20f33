// The Delete command of a text, table or binary session removes the file of the active pane from the disk after
// a question that names it, and empties that pane; No leaves the file and the session as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <wx/utils.h>

#include "TableSessionFixture.h"
#include "commands/CommandIds.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "support/PumpUntil.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"

namespace vdtest {
namespace {

class DeleteActiveFile : public TableSessionFixture {
protected:
    // A session of two files started from the command line with `sw` and compared.
    vdMDIChildFrame* Opened(const std::string& sw, const std::string& left, const std::string& right)
    {
        StartFrame();
        if (!RunCommandLine({sw, left, right}))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1);
        vdMDIChildFrame* f = page ? page->GetSessionFrame() : nullptr;
        if (!f || !PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }))
            return nullptr;
        Pump();
        return f;
    }
};

TEST_F(DeleteActiveFile, TheActivePanesFileGoesAfterYesAndStaysAfterNo)
{
    struct Case {
        const char* name;
        const char* sw;
        const char* ext;
        std::string content;
        std::function<void(vdMDIChildFrame*)> activateSecond; // as a click in the second pane does
    };
    const Case cases[] = {
        {"text", "-t", "txt", "a\nb\n", [](vdMDIChildFrame* f) { f->GetTextModes()->SwitchPanes(2); }},
        {"table", "-tb", "csv", "k,v\n1,a\n", [](vdMDIChildFrame* f) { PickRow(f, 2, 1); }},
        {"binary", "-p", "bin", std::string("\x01\x02\x03", 3),
         [](vdMDIChildFrame* f) { f->GetView<vdBinaryView>()->BinaryState().m_nActiveView = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string left = Write(std::string(c.name) + "-left." + c.ext, c.content);
        const std::string right = Write(std::string(c.name) + "-right." + c.ext, c.content + c.content);
        vdMDIChildFrame* f = Opened(c.sw, left, right);
        ASSERT_NE(f, nullptr);
        c.activateSecond(f);
        f->SetFocus();
        Pump();
        ASSERT_FALSE(f->PathBoxes().IsComboFocused(nullptr)) << "a path box keeps its own Delete key";
        ASSERT_TRUE(Enabled(ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        const std::wstring question =
            L"Are you sure you want to delete " + wxString::FromUTF8(right).ToStdWstring() + L"?";
        {
            RecordingPrompt no(wxID_NO);
            Command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
            EXPECT_EQ(no.asked, 1) << "nothing was asked";
            EXPECT_EQ(no.message, question);
        }
        EXPECT_TRUE(std::filesystem::exists(right)) << "No deleted the file";
        EXPECT_TRUE(f->GetSessionDetails()->IsFileNameSet(2)) << "No closed the pane";
        {
            RecordingPrompt yes(wxID_YES);
            Command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
            EXPECT_EQ(yes.asked, 1);
        }
        EXPECT_FALSE(std::filesystem::exists(right)) << "the file is still on disk";
        EXPECT_TRUE(std::filesystem::exists(left)) << "the other pane's file went too";
        EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(2)) << "the pane still holds the deleted file";
        EXPECT_TRUE(f->GetSessionDetails()->IsFileNameSet(1));
    }
}

// A changed side is offered for saving before it closes; cancelling that keeps the side and its file.
TEST_F(DeleteActiveFile, CancellingTheSaveQuestionOfAChangedSideKeepsItsFile)
{
    vdMDIChildFrame* f = Tables(vdtest::kLeft, vdtest::kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
    PickRow(f, 2, 2);
    f->SetFocus();
    Pump();
    {
        RecordingPrompt answers({wxID_YES}, wxID_CANCEL); // delete: yes; save the changes first: cancel
        Command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
        EXPECT_EQ(answers.asked, 2) << "the changed side was not offered for saving";
    }
    EXPECT_EQ(Bytes(rightPath_), vdtest::kRight) << "the file went although its side stayed";
    EXPECT_TRUE(f->GetSessionDetails()->IsFileNameSet(2));
    EXPECT_EQ(Cell(f, 2, 2, 1), "pear") << "the merge was lost";
}

// While a compare reads the panes Delete is neither offered nor done: no question, the file and its pane stay.
// Save As, which copies the pane's file, waits for it too. Once the compare has ended both are offered again.
TEST_F(DeleteActiveFile, NothingIsDeletedWhileACompareRuns)
{
    const struct {
        const char* name;
        const char* sw;
        const char* ext;
        std::string content;
    } cases[] = {
        {"text", "-t", "txt", "a\nb\n"},
        {"table", "-tb", "csv", "k,v\n1,a\n"},
        {"binary", "-p", "bin", std::string("\x01\x02\x03", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string left = Write(std::string("running-") + c.name + "-left." + c.ext, c.content);
        const std::string right = Write(std::string("running-") + c.name + "-right." + c.ext, c.content + c.content);
        vdMDIChildFrame* f = Opened(c.sw, left, right);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->GetSessionDetails()->IsFileNameSet(1));
        f->Compare(0);
        ASSERT_TRUE(f->IsInProgress() || f->IsCompareRunning()) << "the compare ended before the test could act";
        EXPECT_FALSE(Offered(ID_EDIT_DELETE_FILE_FOLDER_SELECTED)) << "offered while the compare runs";
        EXPECT_FALSE(Offered(ID_FILE_SAVE_AS)) << "Save As offered while the compare runs";
        {
            RecordingPrompt prompt(wxID_YES);
            Command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
            EXPECT_EQ(prompt.asked, 0) << wxString(prompt.message).ToStdString();
        }
        EXPECT_TRUE(std::filesystem::exists(left)) << "deleted while the compare ran";
        EXPECT_TRUE(f->GetSessionDetails()->IsFileNameSet(1)) << "the pane was emptied";
        ASSERT_TRUE(PumpUntil([f] { return !f->IsInProgress() && !f->IsCompareRunning(); }));
        EXPECT_TRUE(Offered(ID_EDIT_DELETE_FILE_FOLDER_SELECTED)) << "not offered once the compare ended";
        EXPECT_TRUE(Offered(ID_FILE_SAVE_AS)) << "Save As not offered once the compare ended";
    }
}

// A pane that names a server's file has nothing here to delete: it is refused before any question and kept. A
// file whose folder takes no change is kept with its pane, and the user is told why.
TEST_F(DeleteActiveFile, AServersFileOrAFileThatCannotGoIsKeptAndSaidSo)
{
    vdMDIChildFrame* f = Tables(vdtest::kLeft, vdtest::kRight);
    ASSERT_NE(f, nullptr);
    vdSessionDetails* d = f->GetSessionDetails();
    PickRow(f, 1, 1);
    f->SetFocus();
    Pump();
    {
        // A compare's fetched side: named by its address, read from a local copy.
        const std::wstring local = d->GetFileName(1);
        vd::SetRemoteFile(*d, 1, L"ftp://127.0.0.1/far/left.csv");
        d->m_stFTPData[0]._sLocalFTPDir = local;
        RecordingPrompt notice(wxID_YES);
        Command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
        EXPECT_EQ(notice.asked, 1);
        EXPECT_NE(notice.message.find(L"ftp://127.0.0.1/far/left.csv is not a file on this computer"),
                  std::wstring::npos)
            << wxString(notice.message).ToStdString();
        EXPECT_TRUE(d->IsFileNameSet(1)) << "the server's side was emptied";
        EXPECT_TRUE(std::filesystem::exists(leftPath_)) << "its local copy went";
    }
    PickRow(f, 2, 1);
    f->SetFocus();
    Pump();
    const std::filesystem::path folder = std::filesystem::path(rightPath_).parent_path();
    ASSERT_TRUE(ReadOnly(folder, true));
    RecordingPrompt answers(wxID_YES);
    Command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
    ReadOnly(folder, false);
    ASSERT_EQ(answers.asked, 2) << "the failed delete said nothing";
    const std::wstring why = L"could not be deleted: ";
    EXPECT_NE(answers.message.find(wxString::FromUTF8(rightPath_).ToStdWstring() + L" " + why), std::wstring::npos)
        << wxString(answers.message).ToStdString();
    EXPECT_GT(answers.message.size(), answers.message.find(why) + why.size()) << "no reason given";
    EXPECT_EQ(Bytes(rightPath_), vdtest::kRight);
    EXPECT_TRUE(d->IsFileNameSet(2)) << "the side was emptied although its file stayed";
}

} // namespace
} // namespace vdtest
