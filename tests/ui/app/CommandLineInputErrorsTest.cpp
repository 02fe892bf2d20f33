// Inputs a start-up command line names that cannot be opened: each stays in its own pane with its name in the box,
// the notice gives the system's reason once the session is on screen, and the readable pane beside it shows its file.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "SessionPageFixture.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/ModalAnswers.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

// Every text the window and its children show, one after another.
void CollectTexts(wxWindow* w, std::vector<wxString>& texts)
{
    if (auto* label = dynamic_cast<wxStaticText*>(w); label && label->IsShown())
        texts.push_back(label->GetLabel());
    for (wxWindow* child : w->GetChildren())
        CollectTexts(child, texts);
}

class CommandLineInputErrors : public SessionPageTest {};

TEST_F(CommandLineInputErrors, EachInputKeepsItsPaneAndTheOneThatCannotBeReadIsToldWithItsReason)
{
    const std::string text = Write("a.txt", "one\ntwo\nthree\n");
    const std::string folder = (dir_.path() / "somedir").string();
    std::filesystem::create_directory(folder);
    const std::string missing = (dir_.path() / "missing.txt").string();
    // The kernel's write-only settings cannot be read even by root, as a file of mode 000 cannot by anyone else.
    const std::string unreadable = "/proc/sys/vm/drop_caches";
    // A pipe has no content to compare and would hold a reader until a writer came.
    const std::string pipe = (dir_.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int readable; // the pane of a.txt; the other pane holds the input that cannot be read
        const char* reason;
    };
    const Row rows[] = {
        {"missing second file", {text, missing}, 1, "No such file or directory."},
        {"folder as the second file", {text, folder}, 1, "Is a directory."},
        {"folder as the first file", {folder, text}, 2, "Is a directory."},
        {"unreadable second file", {text, unreadable}, 1, "Permission denied."},
        {"named pipe as the second file", {text, pipe}, 1, "not a regular file."},
        {"device as the first file", {"/dev/null", text}, 2, "not a regular file."},
    };
    for (const Row& row : rows) {
        const int refused = 3 - row.readable;
        const std::string& refusedPath = row.args[static_cast<std::size_t>(refused - 1)];
        std::vector<wxString> said;
        ModalAnswers answers(wxID_OK, [&said](wxDialog* notice) { CollectTexts(notice, said); });
        // In the order the program starts: the session is set up before the window shows.
        frame_ = VeldaneXFrame::GetInstance();
        ASSERT_TRUE(RunCommandLine(row.args)) << row.name;
        VeldaneXApp::StartStartupSession(frame_);
        frame_->Show();
        frame_->SetAppStarted();
        EXPECT_EQ(answers.shown, 0) << row.name << ": no notice before the session is on screen";
        vdMDIChildFrame* s = Page(0)->GetSessionFrame();
        vdxTextCompareFrm* panes[] = {s->TextView().m_pTxtCompareFrm1, s->TextView().m_pTxtCompareFrm2};
        ASSERT_TRUE(PumpUntil([&] {
            CListCtrlText3Ex* list = s->TextView().GetPaneList(row.readable);
            return answers.shown == 1 && list && list->GetItemCount(false) >= 3 && Held(s, row.readable, 0) == "one";
        })) << row.name
            << ": notices " << answers.shown;
        EXPECT_EQ(Held(s, row.readable, 2), "three") << row.name;
        EXPECT_FALSE(panes[row.readable - 1]->IsDropHereShown()) << row.name;
        EXPECT_EQ(panes[row.readable - 1]->GetFileCombo()->GetWindowText(), wxString::FromUTF8(text)) << row.name;
        EXPECT_EQ(panes[refused - 1]->GetFileCombo()->GetWindowText(), wxString::FromUTF8(refusedPath)) << row.name;
        const vdSessionDetails& d = *s->GetSessionDetails();
        EXPECT_FALSE(d.IsFileNameSet(refused)) << row.name;
        const std::vector<wxString> want = {"Cannot open file:", wxString::FromUTF8(refusedPath), row.reason};
        for (const wxString& part : want)
            EXPECT_NE(std::find(said.begin(), said.end(), part), said.end()) << row.name << ": " << part;
        Pump();
        EXPECT_EQ(answers.shown, 1) << row.name << ": one notice for the one input";
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
