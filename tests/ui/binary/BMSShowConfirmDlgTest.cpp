// The question before a long smart compare: what Yes, No, the tick, Escape and the close box store for the
// waiting worker.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "binary/BinaryCompareRun.h"
#include "binary/ui/BMSShowConfirmDlg.h"
#include "support/RunModalScript.h"

namespace {

using Dlg = vdxBMS_ShowConfirmDlg;

struct Frame : vdBinaryRunFrame {
    // Hands out a reference, so what the dialog writes lands in the same state the test reads
    // after the dialog has ended.
    stBinaryRunState& RunState() override { return state; }
    void SendSetGoStateMessage(int) override {}
    bool FetchRemote(int, const std::wstring&, std::wstring&, std::wstring&) override { return false; }
    void ShowFileName(int, const std::wstring&) override {}
    void AskSmartCompare() override {}
    void SetPaneFileName(int, const std::wstring&) override {}
    void EnableAddressBars() override {}
    void ResetLoadingSession() override {}
    stBinaryRunState state;
};

// Runs the handlers before returning, with no pointer or focus involved. The id must belong to a
// child of the dialog, since FindWindow's result is used unchecked.
void Click(Dlg& dlg, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dlg.FindWindow(id));
    dlg.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

} // namespace

TEST(BMSShowConfirmDlg, TheAnswerAndTheTickAreStoredForTheWorker)
{
    struct Row {
        const char* name;
        bool tick;
        int how; // 1 Yes, 2 No, 3 Escape, 4 the close box
        // In showBits, bit 0 means ask again and bit 1 that the answer was No: No without the tick
        // gives 2 + 1 = 3, Yes with the tick gives 0.
        int result, answer, showBits;
    } const rows[] = {
        {"Yes", false, 1, Dlg::kYesId, 1, 1},
        {"Yes, do not ask again", true, 1, Dlg::kYesId, 1, 0},
        {"No", false, 2, Dlg::kNoId, 2, 3},
        {"No, do not ask again", true, 2, Dlg::kNoId, 2, 2},
        {"Escape", false, 3, Dlg::kNoId, 2, 3},
        {"close box", true, 4, Dlg::kNoId, 2, 3},
    };
    for (const Row& row : rows) {
        // Fresh for each row, so an answer stored by one row cannot satisfy the next. Declared
        // before the dialog, it also outlives it.
        Frame frame;
        Dlg dlg(&frame, nullptr, Dlg::kId, "Veldane");
        EXPECT_FALSE(dlg.m_chkDoNotShow->GetValue());
        EXPECT_TRUE(dlg.m_sStaticText->GetLabel().Contains("Are you sure you want to continue?"));
        const int result = vdtest::RunModalScript<Dlg>(dlg, [&](Dlg& d) {
            // SetValue sends no checkbox event, so the tick counts only if the dialog reads the
            // box when it is answered.
            d.m_chkDoNotShow->SetValue(row.tick);
            if (row.how == 1 || row.how == 2) {
                Click(d, row.how == 1 ? Dlg::kYesId : Dlg::kNoId);
            } else if (row.how == 3) {
                wxKeyEvent escape(wxEVT_CHAR_HOOK);
                escape.m_keyCode = WXK_ESCAPE;
                escape.SetEventObject(&d);
                d.GetEventHandler()->ProcessEvent(escape);
            } else {
                // This row's box is ticked, yet 3 is expected: closing counts as a plain No and
                // the tick is dropped.
                d.Close();
            }
        });
        EXPECT_EQ(result, row.result) << row.name;
        EXPECT_EQ(frame.state.m_nBMSDlgReturnValue, row.answer) << row.name;
        EXPECT_EQ(frame.state.m_iShowBMSConfirm, row.showBits) << row.name;
    }
}

TEST(BMSShowConfirmDlg, ADialogWithoutASessionStillEndsOnItsButton)
{
    // With a null frame there is no run state to store into, so only the modal result is checked.
    Dlg dlg(nullptr, nullptr, Dlg::kId, "Veldane");
    const int result = vdtest::RunModalScript<Dlg>(dlg, [](Dlg& d) { Click(d, Dlg::kYesId); });
    EXPECT_EQ(result, Dlg::kYesId);
}
