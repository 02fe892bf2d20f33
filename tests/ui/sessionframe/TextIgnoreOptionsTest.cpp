// The text ignore-options dialog: what it shows of the options it is given, which field each control edits,
// when OK comes on, rules added through the rule dialog, and what OK and Cancel hand back.
#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include "support/RunModalScript.h"

#include "sessionframe/ui/TextIgnoreOptions.h"
#include "text/ui/AddModifyIgnoreRuleDlg.h"
#include "text/ui/IgnoreRulesListCtrl.h"

namespace {

using vdtest::RunModalScript;

// Rule dialogs end at once with the rule given; other dialogs run.
class RuleAnswers : public wxModalDialogHook {
public:
    // The hook is active from construction to destruction, so a rule dialog opened while this
    // object is in scope is answered without a user, and none after it.
    explicit RuleAnswers(stTxtIgnoreRule rule) : rule_(std::move(rule)) { Register(); }
    ~RuleAnswers() override { Unregister(); }

protected:
    // wxWidgets calls this before a dialog's modal loop starts. wxID_NONE lets the dialog run;
    // another value becomes the result of ShowModal at once, so the rule must already be in the
    // dialog when this returns.
    int Enter(wxDialog* dialog) override
    {
        auto* ruleDialog = dynamic_cast<CAddModifyIgnoreRuleDlg*>(dialog);
        if (!ruleDialog)
            return wxID_NONE;
        ruleDialog->m_IgnoreRule = rule_;
        return CAddModifyIgnoreRuleDlg::kRuleTaken;
    }
    void Exit(wxDialog*) override {}

private:
    stTxtIgnoreRule rule_;
};

stTxtIgnoreRule Rule(int type, const wchar_t* from, const wchar_t* to = L"")
{
    // Just the wide texts are set here. The narrow sTo checked after OK is therefore filled in by
    // the code under test.
    stTxtIgnoreRule rule;
    rule.iType = type;
    rule.wsFrom = from;
    rule.wsTo = to;
    rule.wsGUID = L"id";
    return rule;
}

// The id must belong to a window inside the dialog, because the pointer found is used directly.
void Click(wxWindow& dlg, int id)
{
    wxWindow* button = dlg.FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// SetValue changes the box without sending an event, so the event is sent by hand afterwards, with
// the new state in its int, where IsChecked looks for it.
void Toggle(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetInt(box->GetValue() ? 1 : 0);
    click.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(click);
}

stTMSIgnoreOptions Given()
{
    stTMSIgnoreOptions o;
    o.m_bIgnoreWSpace = 2; // only 1 shows as checked
    o.m_bIgnoreCase = 1;
    o.m_nIgnoreFromBegin = 3;
    o.m_vsIgnoreContains = {Rule(VD_IGNORE_RULE_CONTAINS, L"TODO")};
    o.m_vsIgnoreBeginsWith = {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"#")};
    return o;
}

TEST(TextIgnoreOptions, ShowsTheOptionsWithOkOffUntilSomethingIsEdited)
{
    TextIgnoreOptions dlg(nullptr, Given());
    EXPECT_FALSE(dlg.m_btnOK->IsEnabled());
    EXPECT_FALSE(dlg.m_chkIgnoreWhiteSpaces->GetValue());
    EXPECT_TRUE(dlg.m_chkIgnoreCase->GetValue());
    EXPECT_EQ(dlg.m_txtIgnoreLinesAtBeginning->GetValue(), "3");
    ASSERT_EQ(dlg.m_lstIgnoreRules->GetCount(), 2u);
    // The begins-with rule heads the list although Given fills the contains rule first: each kind
    // has its own vector, and the dialog sets the order between them.
    EXPECT_EQ(dlg.m_lstIgnoreRules->GetString(0), "Ignore lines that start with #");
    Toggle(dlg.m_chkIgnoreWhiteSpaces);
    EXPECT_TRUE(dlg.m_btnOK->IsEnabled());
}

TEST(TextIgnoreOptions, OkHandsBackEveryEditAndCancelNothing)
{
    struct Case {
        const char* typed;
        int stored;
    };
    // Text on the left, number handed back on the right: an empty field gives 0, a minus sign is
    // kept, and "12e5" is read up to the letter, giving 12.
    const Case numbers[] = {{"", 0}, {"-3", -3}, {"12e5", 12}, {"7", 7}};
    for (const Case& c : numbers) {
        SCOPED_TRACE(c.typed);
        // Must exist before the add button is clicked, or the rule dialog would wait for a user.
        // The options dialog passes through the same hook and runs normally, since the cast in
        // Enter fails for it.
        RuleAnswers answers(Rule(VD_IGNORE_RULE_BETWEEN, L"/*", L"*/"));
        TextIgnoreOptions dlg(nullptr, Given());
        const int result = RunModalScript<TextIgnoreOptions>(dlg, [&c](TextIgnoreOptions& d) {
            Toggle(d.m_chkIgnoreWhiteSpaces);
            Toggle(d.m_chkIgnoreWhiteSpaces); // twice from 2: stores 0
            Toggle(d.m_chkIgnoreBlankLInes);
            d.m_txtIgnoreLinesAtEnd->SetValue(c.typed);
            Click(d, TextIgnoreOptions::kIdAddRule);
            // The two rules from Given hold indexes 0 and 1, so the new one is at 2 and has become
            // the selection.
            EXPECT_EQ(d.m_lstIgnoreRules->GetSelection(), 2);
            Click(d, wxID_OK);
        });
        ASSERT_EQ(result, wxID_OK);
        stTMSIgnoreOptions out;
        dlg.GetTextIgnoreOptions(out);
        EXPECT_EQ(out.m_bIgnoreWSpace, 0);
        EXPECT_EQ(out.m_bIgnoreBlankLines, 1);
        EXPECT_EQ(out.m_bIgnoreCase, 1);
        EXPECT_EQ(out.m_nIgnoreFromBegin, 3);
        EXPECT_EQ(out.m_nIgnoreTillEnd, c.stored);
        ASSERT_EQ(out.m_vsIgnoreBetween.size(), 1u);
        EXPECT_EQ(out.m_vsIgnoreBetween[0].wsTo, L"*/");
        EXPECT_EQ(out.m_vsIgnoreBetween[0].sTo, "*/");
        EXPECT_EQ(out.m_vsIgnoreBeginsWith.size(), 1u);
        EXPECT_EQ(out.m_vsIgnoreContains.size(), 1u);
    }
    // A rule is added before Cancel so that the dialog closes with an edit pending; the result
    // must still be wxID_CANCEL.
    RuleAnswers answers(Rule(VD_IGNORE_RULE_ENDS_WITH, L";"));
    TextIgnoreOptions dlg(nullptr, Given());
    EXPECT_EQ(RunModalScript<TextIgnoreOptions>(dlg,
                       [](TextIgnoreOptions& d) {
                           Click(d, TextIgnoreOptions::kIdAddRule);
                           Click(d, wxID_CANCEL);
                       }),
              wxID_CANCEL);
}

} // namespace
