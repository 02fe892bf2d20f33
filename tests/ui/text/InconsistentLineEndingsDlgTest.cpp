// The mixed line terminators question: the kind it names, the path it shows, and what Yes, No and the close
// box hand back.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "support/RunModalScript.h"
#include "text/ui/InconsistentLineEndingsDlg.h"

namespace {

using Dlg = CInconsistentLineEndingsDlg;
using vdtest::RunModalScript;

// The event goes straight to the button's own handler, without a real mouse. The id must belong to
// a child of the dialog, because the result of FindWindow is used at once.
void Click(Dlg& dlg, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    dlg.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

// SetSelection and SetValue change a control without sending an event, so each change is followed
// by the event a user's action would cause. That gives the dialog's handlers the chance to read
// the controls before a button ends it.
void Choose(Dlg& dlg, int kind, bool askAgain)
{
    dlg.m_pLineEndingCmbbx->SetSelection(kind);
    wxCommandEvent chosen(wxEVT_COMBOBOX, Dlg::kLineEndingComboId);
    dlg.m_pLineEndingCmbbx->GetEventHandler()->ProcessEvent(chosen);
    dlg.m_pAlwaysShowCheck->SetValue(askAgain);
    wxCommandEvent ticked(wxEVT_CHECKBOX, Dlg::kAlwaysShowCheckId);
    dlg.m_pAlwaysShowCheck->GetEventHandler()->ProcessEvent(ticked);
}

TEST(InconsistentLineEndingsDlg, TheQuestionNamesTheKindCountedMostOrEveryKindFound)
{
    struct Row {
        int crlf, cr, lf;
        const char* kinds;
    };
    // Counts stand in the order CR LF, CR, LF. One clear maximum gives a single name: 10, 0, 3
    // names Windows. A tie for the maximum lists the kinds with a count above zero, so 5, 0, 5
    // leaves Macintosh out. The leading colon is part of the returned text.
    const Row rows[] = {
        {10, 0, 3, "Windows (CR LF)"},
        {1, 7, 3, "Macintosh (CR)"},
        {0, 3, 10, "Linux (LF)"},
        {5, 0, 5, ": Windows (CR LF), Linux (LF)"},
        {4, 4, 4, ": Windows (CR LF), Macintosh (CR), Linux (LF)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Dlg::DominantKindText(row.crlf, row.cr, row.lf), row.kinds) << row.kinds;
        Dlg dlg("/tmp/a.txt", row.crlf, row.cr, row.lf, nullptr, Dlg::kId, "Inconsistent Line Endings");
        const wxString question = dlg.m_pInconsistentSttc->GetLabel();
        EXPECT_TRUE(question.Contains(wxString("primarily ") + row.kinds + ", but")) << question;
        // The list starts on the first kind whatever the question names.
        EXPECT_EQ(dlg.m_pLineEndingCmbbx->GetSelection(), 0);
        EXPECT_TRUE(dlg.m_pAlwaysShowCheck->GetValue());
    }
}

TEST(InconsistentLineEndingsDlg, APathWithAnAmpersandIsShownAsItIs)
{
    Dlg dlg("/home/u/R&D/notes.txt", 1, 0, 2, nullptr, Dlg::kId, "Inconsistent Line Endings");
    EXPECT_EQ(dlg.m_pFilePathSttc->GetLabelText(), "/home/u/R&D/notes.txt");
}

TEST(InconsistentLineEndingsDlg, YesNoAndTheCloseBoxHandBackTheChoiceAsLastRead)
{
    struct Row {
        const char* name;
        int button; // 0: closed otherwise
        int result;
    };
    const Row rows[] = {
        {"Yes", Dlg::kYesId, wxID_YES},
        {"No", Dlg::kNoId, wxID_NO},
        {"closed", 0, 0},
    };
    for (const Row& row : rows) {
        Dlg dlg("/tmp/a.txt", 3, 0, 9, nullptr, Dlg::kId, "Inconsistent Line Endings");
        const int result = RunModalScript<Dlg>(dlg, [&](Dlg& d) {
            Choose(d, 2, false);
            // The closed row has no button, so the script returns without a click and the expected
            // result is 0.
            if (row.button)
                Click(d, row.button);
        });
        EXPECT_EQ(result, row.result) << row.name;
        // Both start values differ from the expected ones, so a call that wrote nothing would fail
        // the checks.
        int kind = -1;
        bool askAgain = true;
        dlg.GetControlsData(kind, askAgain);
        EXPECT_EQ(kind, 2) << row.name;
        EXPECT_FALSE(askAgain) << row.name;
    }
}

} // namespace
