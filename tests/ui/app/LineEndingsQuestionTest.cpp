// The question a file with mixed line terminators raises while a worker reads it: asked on the main thread, its
// answer kept for the next file, and a Yes normalising the file on disk.
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "SessionPageFixture.h"
#include "support/ControlInput.h"
#include "support/ModalAnswers.h"
#include "support/ModalScript.h"
#include "text/ui/InconsistentLineEndingsDlg.h"

namespace vdtest {
namespace {

using Dlg = CInconsistentLineEndingsDlg;

// What a user does in the dialog before the answer: picks a kind and sets the box.
void Choose(wxDialog* dialog, int kind, bool askAgain)
{
    auto* dlg = dynamic_cast<Dlg*>(dialog);
    ASSERT_NE(dlg, nullptr);
    dlg->m_pLineEndingCmbbx->SetSelection(kind);
    wxCommandEvent chosen(wxEVT_COMBOBOX, Dlg::kLineEndingComboId);
    dlg->m_pLineEndingCmbbx->GetEventHandler()->ProcessEvent(chosen);
    dlg->m_pAlwaysShowCheck->SetValue(askAgain);
    wxCommandEvent ticked(wxEVT_CHECKBOX, Dlg::kAlwaysShowCheckId);
    dlg->m_pAlwaysShowCheck->GetEventHandler()->ProcessEvent(ticked);
}

class LineEndingsQuestionTest : public MainFrameTest {
protected:
    // The question asked from a worker while the main thread handles events; its answer and kind.
    std::pair<int, int> AskFromWorker(const wxString& path, int crlf, int cr, int lf)
    {
        std::atomic<bool> done{false};
        int answer = 0;
        int kind = -1;
        std::thread worker([&] {
            answer = frame_->ShowInconsistentLineEndingsDialog(path, kind, crlf, cr, lf);
            done = true;
        });
        PumpUntil([&] { return done.load(); });
        worker.join();
        Pump();
        return {answer, kind};
    }
};

TEST_F(LineEndingsQuestionTest, AWorkersQuestionShowsOnTheMainThreadAndYesWithoutAskingAgainIsKept)
{
    vdConfig::Instance()->SetAlwaysShowInconsistentLEDialog(1);
    StartFrame();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id shownOn;
    wxString title, path;
    int id = 0;
    ModalAnswers answers(wxID_YES, [&](wxDialog* d) {
        shownOn = std::this_thread::get_id();
        title = d->GetTitle();
        id = d->GetId();
        path = dynamic_cast<Dlg*>(d)->m_pFilePathSttc->GetLabelText();
        Choose(d, 2, false);
    });
    const auto [answer, kind] = AskFromWorker("/data/mixed.txt", 2, 0, 7);
    EXPECT_EQ(answers.shown, 1);
    EXPECT_EQ(shownOn, mainThread);
    EXPECT_EQ(title, "Inconsistent Line Endings");
    EXPECT_EQ(id, Dlg::kId);
    EXPECT_EQ(path, "/data/mixed.txt");
    EXPECT_EQ(answer, wxID_YES);
    EXPECT_EQ(kind, 2);
    // Not asked again, Yes, Linux (LF).
    EXPECT_EQ(vdConfig::Instance()->AlwaysShowInconsistentLEDialog(), 2 + (2 << 2));

    // The next file gets the kept answer without the question.
    const auto [again, againKind] = AskFromWorker("/data/other.txt", 1, 1, 0);
    EXPECT_EQ(answers.shown, 1);
    EXPECT_EQ(again, wxID_YES);
    EXPECT_EQ(againKind, 2);
}

TEST_F(LineEndingsQuestionTest, AKeptAnswerIsUsedWithoutTheQuestion)
{
    struct Row {
        int stored;
        int answer;
        int kind;
    };
    // Never asked: No; Yes with Windows (CR LF); Yes with Linux (LF).
    const Row rows[] = {{0, wxID_NO, 0}, {2, wxID_YES, 0}, {10, wxID_YES, 2}};
    for (const Row& row : rows) {
        vdConfig::Instance()->SetAlwaysShowInconsistentLEDialog(row.stored);
        StartFrame();
        ModalAnswers answers(wxID_NO);
        int kind = -1;
        EXPECT_EQ(frame_->ShowInconsistentLineEndingsDialog("/data/a.txt", kind, 3, 0, 1), row.answer) << row.stored;
        EXPECT_EQ(kind, row.kind) << row.stored;
        EXPECT_EQ(answers.shown, 0) << row.stored;
        EXPECT_EQ(vdConfig::Instance()->AlwaysShowInconsistentLEDialog(), row.stored);
        DestroyFrame();
    }
}

TEST_F(LineEndingsQuestionTest, ClosingTheQuestionIsNoYesAndItIsAskedAgain)
{
    vdConfig::Instance()->SetAlwaysShowInconsistentLEDialog(1);
    StartFrame();
    ModalAnswers answers(wxID_CANCEL, [](wxDialog* d) { Choose(d, 1, true); });
    const auto [answer, kind] = AskFromWorker("/data/a.txt", 1, 4, 0);
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(vdConfig::Instance()->AlwaysShowInconsistentLEDialog(), 1 + (1 << 2));
    AskFromWorker("/data/b.txt", 1, 4, 0);
    EXPECT_EQ(answers.shown, 2);
}

class LineEndingsSessionTest : public SessionPageTest {};

TEST_F(LineEndingsSessionTest, YesToTheQuestionWritesTheFileBackWithTheChosenLineEnds)
{
    vdConfig::Instance()->SetAlwaysShowInconsistentLEDialog(1);
    const std::string mixed = Write("mixed.txt", "one\r\ntwo\nthree\r\nfour\r\n");
    const std::string plain = Write("plain.txt", "one\ntwo\nthree\n");
    wxString asked;
    ModalScript answers([&](wxDialog* d) {
        if (auto* dlg = dynamic_cast<Dlg*>(d))
            asked = dlg->m_pFilePathSttc->GetLabelText();
        Choose(d, 2, true);
        ClickButton(d, Dlg::kYesId);
    });
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({mixed, plain}, page), nullptr);
    EXPECT_EQ(answers.shown, 1) << "only the file that mixes its line ends is asked about";
    EXPECT_EQ(asked, wxString::FromUTF8(mixed));
    std::ifstream in(mixed, std::ios::binary);
    std::stringstream onDisk;
    onDisk << in.rdbuf();
    EXPECT_EQ(onDisk.str(), "one\ntwo\nthree\nfour\n");
}

} // namespace
} // namespace vdtest
