// The ignore-rule dialog: when OK may take a rule, what it takes in add and modify mode, and the To field.
#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "support/RunModalScript.h"

#include "text/ui/AddModifyIgnoreRuleDlg.h"

namespace {

using vdtest::RunModalScript;

using Dlg = CAddModifyIgnoreRuleDlg;

// Setting the selection from code sends no wxEVT_CHOICE, so the event is made by hand. Without it
// the dialog would not learn of the new kind and the To field would keep its old state.
void ChooseKind(Dlg& dlg, int kind)
{
    dlg.m_IgnoreRulesCmbbx->SetSelection(kind);
    wxCommandEvent changed(wxEVT_CHOICE, Dlg::kIdKind);
    changed.SetInt(kind);
    dlg.m_IgnoreRulesCmbbx->GetEventHandler()->ProcessEvent(changed);
}

// The event goes straight to the button's handler, so it arrives even while OK is disabled. That
// lets the tests check what the press itself accepts, apart from the button's state.
void PressOk(Dlg& dlg)
{
    wxCommandEvent ok(wxEVT_BUTTON, Dlg::kIdOk);
    dlg.m_OKBtn->GetEventHandler()->ProcessEvent(ok);
}

// A complete rule with a recognisable id, so a test can tell whether the dialog replaced it.
stTxtIgnoreRule Between()
{
    stTxtIgnoreRule rule;
    rule.iType = VD_IGNORE_RULE_BETWEEN;
    rule.wsFrom = L"/*";
    rule.wsTo = L"*/";
    rule.wsGUID = L"old-id";
    return rule;
}

TEST(AddModifyIgnoreRuleDlg, AddModeTakesOnlyACompleteRule)
{
    struct Case {
        const char* name;
        // A position in the kind list, where 3 is the between kind. With -1 the script touches no
        // field and presses OK on the dialog as it opened.
        int kind;
        const wchar_t* from;
        const wchar_t* to;
        int result;
    };
    // The begins-with case fills in To on purpose: the rule is taken, yet its To has to come back
    // empty. Between is the kind that fails when To is missing.
    const Case cases[] = {
        {"OK at once", -1, L"", L"", Dlg::kNoRule},
        {"begins-with", 0, L"#", L"ignored", Dlg::kRuleTaken},
        {"blanks kept", 2, L"  x ", L"", Dlg::kRuleTaken},
        {"between without To", 3, L"/*", L"", Dlg::kNoRule},
        {"between", 3, L"<", L"$", Dlg::kRuleTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dlg dlg(nullptr, nullptr);
        bool okWhenTyped = false;
        const int result = RunModalScript<Dlg>(dlg, [&](Dlg& d) {
            if (c.kind >= 0) {
                ChooseKind(d, c.kind);
                d.m_IgnoreFromEdit->SetValue(c.from);
                d.m_IgnoreToEdit->SetValue(c.to);
                // Read after both fields are set and before the press, since the button has to
                // reflect the complete entry.
                okWhenTyped = d.m_OKBtn->IsEnabled();
            }
            PressOk(d);
        });
        EXPECT_EQ(result, c.result);
        if (c.kind >= 0) {
            EXPECT_EQ(okWhenTyped, c.result == Dlg::kRuleTaken);
        }
        // Without a taken rule there is nothing to read back, so the field checks are left out for
        // those cases.
        if (result != Dlg::kRuleTaken)
            continue;
        stTxtIgnoreRule rule;
        dlg.GetRule(rule);
        EXPECT_EQ(rule.iType, c.kind);
        EXPECT_EQ(rule.wsFrom, c.from);
        EXPECT_EQ(rule.wsTo, c.kind == 3 ? std::wstring(c.to) : std::wstring());
        // The text form of a GUID has 32 digits and 4 hyphens, which makes 36 characters, so a new
        // rule has been given an id.
        EXPECT_EQ(rule.wsGUID.size(), 36u);
    }
}

TEST(AddModifyIgnoreRuleDlg, TypingSwitchesOkAndTheToFieldFollowsTheKind)
{
    Dlg dlg(nullptr, nullptr);
    // OK is never pressed here, so the script ends the dialog itself and the result is not looked
    // at.
    RunModalScript<Dlg>(dlg, [](Dlg& d) {
        d.m_IgnoreFromEdit->SetValue("x");
        EXPECT_TRUE(d.m_OKBtn->IsEnabled());
        d.m_IgnoreFromEdit->SetValue("");
        EXPECT_FALSE(d.m_OKBtn->IsEnabled());
        EXPECT_FALSE(d.m_IgnoreToEdit->IsEnabled());
        // To was disabled before this point. Choosing between enables it together with its label,
        // and disables the hint.
        ChooseKind(d, 3);
        EXPECT_TRUE(d.m_IgnoreToEdit->IsEnabled() && d.m_AndSttc->IsEnabled());
        EXPECT_FALSE(d.m_sttcSpecialHint->IsEnabled());
        d.EndModal(0);
    });
}

TEST(AddModifyIgnoreRuleDlg, ModifyModeOpensOnTheRuleAndGivesItANewId)
{
    // The three blocks share this rule and each opens a new dialog on it, so the later ones rely
    // on it still being the between rule.
    stTxtIgnoreRule original = Between();
    {
        Dlg dlg(&original, nullptr);
        EXPECT_EQ(dlg.m_IgnoreRulesCmbbx->GetSelection(), 3);
        EXPECT_EQ(dlg.m_IgnoreToEdit->GetValue(), "*/");
        EXPECT_TRUE(dlg.m_IgnoreToEdit->IsEnabled() && dlg.m_OKBtn->IsEnabled());
        ASSERT_EQ(RunModalScript<Dlg>(dlg, PressOk), Dlg::kRuleTaken);
        stTxtIgnoreRule rule;
        dlg.GetRule(rule);
        EXPECT_EQ(rule.wsFrom, L"/*");
        EXPECT_EQ(rule.wsTo, L"*/");
        EXPECT_NE(rule.wsGUID, L"old-id");
    }
    {
        // Leaving the between kind greys To but keeps its text; the rule then has no To.
        Dlg dlg(&original, nullptr);
        ASSERT_EQ(RunModalScript<Dlg>(dlg,
                      [](Dlg& d) {
                          ChooseKind(d, 1);
                          EXPECT_FALSE(d.m_IgnoreToEdit->IsEnabled());
                          EXPECT_EQ(d.m_IgnoreToEdit->GetValue(), "*/");
                          PressOk(d);
                      }),
                  Dlg::kRuleTaken);
        stTxtIgnoreRule rule;
        dlg.GetRule(rule);
        EXPECT_EQ(rule.iType, 1);
        EXPECT_TRUE(rule.wsTo.empty());
    }
    {
        // After a kind change OK stays enabled, but an empty From still takes nothing.
        Dlg dlg(&original, nullptr);
        // The refusal comes from the check made on the press, because the button is still enabled
        // when the event is sent.
        EXPECT_EQ(RunModalScript<Dlg>(dlg,
                      [](Dlg& d) {
                          ChooseKind(d, 0);
                          d.m_IgnoreFromEdit->SetValue("");
                          EXPECT_TRUE(d.m_OKBtn->IsEnabled());
                          PressOk(d);
                      }),
                  Dlg::kNoRule);
    }
}

} // namespace
