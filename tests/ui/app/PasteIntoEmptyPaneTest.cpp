// Clipboard text pasted into a pane that has no file becomes that pane's file and is compared; accept-all follows
// the saved answer of its question and takes the pair the user works in.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

#include <wx/clipbrd.h>
#include <wx/filename.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "foundation/services/MessageBoxButtons.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/Screenshot.h"
#include "support/PumpUntil.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

std::string FileBytes(const std::wstring& path)
{
    std::ifstream in(wxString(path).ToStdString(wxConvUTF8), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void SetClipboard(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    if (text.empty())
        wxTheClipboard->Clear();
    else
        wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
}

using PasteIntoEmptyPane = MainFrameEditCommands;

// The panel an empty pane shows in place of its text.
wxWindow* DropHere(vdMDIChildFrame* f, int pane)
{
    vdxTextCompareFrm* frame = pane == 1   ? f->TextView().m_pTxtCompareFrm1
                               : pane == 2 ? f->TextView().m_pTxtCompareFrm2
                                           : f->TextView().m_pTxtCompareFrm3;
    return frame->FindWindow("DropHere");
}

TEST_F(PasteIntoEmptyPane, TheClipboardBecomesThePanesFileAndIsCompared)
{
    const std::string left = Write("left.txt", "one\ntwo\nthree\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->TextView().m_pTxtCompareFrm1->LoadDroppedFile(wxString::FromUTF8(left)));
    Pump();
    vdSessionDetails* d = f->GetSessionDetails();

    // An empty clipboard gives the empty pane nothing.
    SetClipboard(wxString());
    EXPECT_EQ(f->PasteIntoFile(2, 1), 0);
    EXPECT_FALSE(d->IsFileNameSet(2));

    SetClipboard("one\nTWO\nthree\n");
    // Pane 1 holds its file: the snippet is no file for it.
    EXPECT_EQ(f->PasteIntoFile(1, 1), 0);
    EXPECT_EQ(d->GetFileName(1), wxString::FromUTF8(left).ToStdWstring());

    // The user clicks the empty pane, whose path box had the focus, and pastes.
    f->TextView().SetActivePane(1);
    f->TextView().m_pTxtCompareFrm2->GetFileCombo()->SetFocus();
    ASSERT_TRUE(PumpUntil([f] { return f->TextView().m_pTxtCompareFrm2->IsDropHereShown() && DropHere(f, 2); }));
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(DropHere(f, 2));
    DropHere(f, 2)->GetEventHandler()->ProcessEvent(press);
    // The display server hands the focus over in its own time; with the box still focused, Paste would be the
    // box's.
    ASSERT_TRUE(PumpUntil([f] { return wxWindow::FindFocus() == DropHere(f, 2); })) << "the click took the focus";
    ASSERT_EQ(f->GetTextModes()->m_nActiveView, 2);
    ASSERT_TRUE(Enabled(ID_EDIT_PASTE));
    Command(ID_EDIT_PASTE);
    ASSERT_TRUE(d->IsFileNameSet(2));
    const std::wstring snippet = d->GetFileName(2);
    EXPECT_EQ(wxFileName(snippet).GetFullName(), "Edit.txt");
    EXPECT_EQ(wxFileName(snippet).GetPath(), wxFileName::GetTempDir());
    EXPECT_EQ(FileBytes(snippet), "one\nTWO\nthree\n");
    EXPECT_TRUE(d->m_bSnippetsTempFile[1]);
    EXPECT_EQ(d->m_sSnipppetsFileName[1], snippet);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    EXPECT_EQ(d->m_nNumBlocks, 1) << "the pasted text was compared with the left file";
    EXPECT_EQ(Held(f, 2, 1), "TWO");
    TakeScreenshot("pasted-snippet");

    // A second snippet, in another session, finds Edit.txt taken and counts on, past a link someone left under
    // the next name: nothing is written through the link.
    const std::string linked = dir_.path().string() + "/linked.txt";
    const wxString link = wxFileName::GetTempDir() + "/Edit1.txt";
    ASSERT_EQ(symlink(linked.c_str(), link.utf8_str()), 0);
    vdMDIChildFrame* g = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(g, nullptr);
    SetClipboard("second\n");
    ASSERT_EQ(g->PasteIntoFile(1, 1), 1);
    const std::wstring second = g->GetSessionDetails()->GetFileName(1);
    EXPECT_EQ(wxFileName(second).GetFullName(), "Edit2.txt");
    EXPECT_EQ(FileBytes(second), "second\n");
    EXPECT_FALSE(wxFileExists(linked)) << "the link's target was not made";
    EXPECT_EQ(FileBytes(snippet), "one\nTWO\nthree\n") << "the first snippet is left as it was";

    // Closing the pane removes the snippet's file: nothing else would.
    g->GetTextModes()->Saving().CloseFile(1, 0, 0, 0, 0, 1);
    Pump();
    EXPECT_FALSE(wxFileExists(second));
}

TEST_F(PasteIntoEmptyPane, AThreeWaySessionsThirdPaneTakesTheSnippet)
{
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY);
    ASSERT_NE(f, nullptr);
    SetClipboard("third\n");
    // Pane 3 only with the pair 2-3 shown in a three-way session; pane 2 of that pair, too.
    ASSERT_EQ(f->PasteIntoFile(3, 2), 1);
    EXPECT_EQ(FileBytes(f->GetSessionDetails()->GetFileName(3)), "third\n");
    ASSERT_EQ(f->PasteIntoFile(2, 2), 1);
    EXPECT_EQ(FileBytes(f->GetSessionDetails()->GetFileName(2)), "third\n");
    EXPECT_EQ(f->PasteIntoFile(3, 2), 0) << "pane 3 holds its snippet now";

    vdMDIChildFrame* two = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->PasteIntoFile(3, 1), 0) << "a two-way session has no pane 3";
    EXPECT_EQ(two->PasteIntoFile(2, 2), 0) << "nor a pair 2-3";
}

TEST_F(PasteIntoEmptyPane, AcceptAllFollowsTheSavedAnswerOfItsQuestion)
{
    vdConfig* config = vdConfig::Instance();
    vdMDIChildFrame* s = Open({"a\nb\n", "a\nB\n"});
    ASSERT_NE(s, nullptr);
    // Saved as No: nothing merged and nothing asked.
    config->SetPromptOnMerge(kMsgResultNo << 1);
    EXPECT_FALSE(s->AcceptAll(true));
    EXPECT_EQ(Held(s, 2, 1), "B");
    // Saved as Yes: merged without a question.
    config->SetPromptOnMerge(kMsgResultYes << 1);
    ASSERT_TRUE(s->AcceptAll(true));
    ASSERT_TRUE(PumpUntil([s] { return !s->IsCompareRunning(); }));
    EXPECT_EQ(Held(s, 2, 1), "b");
    EXPECT_EQ(yes_.asked, 0);
}

TEST_F(PasteIntoEmptyPane, AcceptAllTakesThePairShown)
{
    // The pair 2-3 shown: left to right takes file 2 into file 3 and leaves pane 1 alone.
    vdMDIChildFrame* s = Open({"a\nleft\n", "a\nmiddle\n", "a\nright\n"});
    ASSERT_NE(s, nullptr);
    CTextModes& tm = *s->GetTextModes();
    tm.SwitchPanes(3);
    ASSERT_EQ(tm.m_nViewMode, 2);
    ASSERT_TRUE(s->AcceptAll(true));
    ASSERT_TRUE(PumpUntil([s] { return !s->IsCompareRunning(); }));
    EXPECT_EQ(Held(s, 3, 1), "middle");
    EXPECT_EQ(Held(s, 2, 1), "middle");
    EXPECT_EQ(Held(s, 1, 1), "left");
}

} // namespace
} // namespace vdtest
