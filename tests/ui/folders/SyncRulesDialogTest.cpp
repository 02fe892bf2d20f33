// The sync rules editor under a display, driven by its own controls' events while it runs modally: the action
// lists force the other side of a row, new, renamed and deleted sets, and what Apply, OK and Cancel hand back to
// the caller's list.
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "folders/ui/SyncRulesDlg.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

using D = CVD_SyncRulesDlg;

// Each test here builds a rules list it owns, opens the dialog over it and queues a lambda that
// works the controls once the modal loop is running. The helpers find controls by id, set them
// from code and then send the command event themselves, because wxWidgets sends no selection event
// for a change made by a program. A lambda has to end with a click on OK or Cancel, or ShowModal
// would not return. The final state is then read from the caller's list, GetSaveExternalRules and
// GetInitialRules.
wxChoice* List(D& d, int id) { return dynamic_cast<wxChoice*>(d.FindWindow(id)); }
wxComboBox* NameBox(D& d) { return dynamic_cast<wxComboBox*>(d.FindWindow(D::IDC_RULE_NAME_CMBX)); }
wxString Shown(D& d, int id) { return List(d, id)->GetStringSelection(); }

// An ASSERT in a void helper leaves only the helper. A text missing from the list is recorded as a
// failure, but the calling lambda runs on to its closing click, so the modal loop still ends.
void Pick(D& d, int id, const wxString& text)
{
    wxChoice* list = List(d, id);
    ASSERT_TRUE(list->SetStringSelection(text)) << text;
    wxCommandEvent pick(wxEVT_CHOICE, id);
    pick.SetEventObject(list);
    pick.SetInt(list->GetSelection());
    // ProcessEvent runs the handlers before it returns, so the lists can be read on the line after
    // a Pick.
    list->GetEventHandler()->ProcessEvent(pick);
}

// The event goes straight to the button's handler, so a disabled button would be pressed as well.
// Whether a button could be used has to be checked apart, as ApplyEnabled does for Apply.
void Click(D& d, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(d.FindWindow(id));
    d.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

// The search is case sensitive and a missing name is not reported here, so callers have to pass a
// name exactly as it is listed.
void ChooseSet(D& d, const wxString& name)
{
    wxComboBox* box = NameBox(d);
    box->SetSelection(box->FindString(name, true));
    wxCommandEvent pick(wxEVT_COMBOBOX, D::IDC_RULE_NAME_CMBX);
    pick.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(pick);
}

// Types a name into the name field and, when told, presses Enter there.
void TypeName(D& d, const wxString& name, bool enter)
{
    // ChangeValue sends no text event, so the Enter event below is what tells the dialog about the
    // new name.
    NameBox(d)->ChangeValue(name);
    if (!enter)
        return;
    wxCommandEvent key(wxEVT_TEXT_ENTER, D::IDC_RULE_NAME_CMBX);
    key.SetEventObject(NameBox(d));
    NameBox(d)->GetEventHandler()->ProcessEvent(key);
}

std::vector<wxString> ListedSets(D& d)
{
    std::vector<wxString> names;
    for (unsigned i = 0; i < NameBox(d)->GetCount(); ++i)
        names.push_back(NameBox(d)->GetString(i));
    return names;
}

bool ApplyEnabled(D& d) { return d.FindWindow(D::IDC_RLSDLG_APPLY_BTN)->IsEnabled(); }

// Runs the dialog modally; `steps` runs inside its loop and ends it with one of its buttons.
int RunModal(D& d, std::function<void()> steps)
{
    // The queued call waits until the loop started by ShowModal handles pending events. Run before
    // ShowModal, the steps would find no modal loop for their closing click to end.
    d.CallAfter([steps] { steps(); });
    return d.ShowModal();
}

// The tests count on five sets here: two new ones make seven, and one deleted leaves four.
vSyncRules BuiltInSets()
{
    vSyncRules rules;
    CVD_RulesList::ResetRulesToDefault(rules, 0);
    return rules;
}

// An entry counts only when bit 1 of its flags is set; one with the right state but without that
// bit is passed over. The pointer leads into the set's own vector, so it holds only while that
// vector is unchanged.
const stAction* Entry(const stRules& set, unsigned char state)
{
    for (const stAction& a : set.actions)
        if (a.btState == state && (a.btFlags & 1))
            return &a;
    return nullptr;
}

TEST(SyncRulesDialog, ACopyOnOneSideForcesTheOtherSideOfItsRow)
{
    vSyncRules caller = BuiltInSets();
    D d(nullptr, &caller, L"Newer Left To Right", 1, wxID_ANY, "Rule Customization");
    RunModal(d, [&] {
        EXPECT_FALSE(ApplyEnabled(d)) << "nothing changed yet";
        EXPECT_EQ(Shown(d, D::IDC_LEFT_NEWER), "Copy->") << "the shown set's actions";
        EXPECT_EQ(Shown(d, D::IDC_RIGHT_NEWER), "Delete");
        EXPECT_EQ(List(d, D::ID_CMB_IDENTICAL_LEFT)->GetCount(), 2u) << "identical rows offer no copy";
        // A copy turns the other list to Delete in the first two rows and to None in the two
        // orphan rows. The last two rows choose None and Delete, which are no copies, and there
        // the other list must stay as it was.
        struct Step {
            int list;
            const char* chosen;
            int other;
            const char* before;
            const char* after;
        };
        const Step steps[] = {
            {D::IDC_RIGHT_STCD, "<-Copy", D::IDC_LEFT_STCD, "None", "Delete"},
            {D::IDC_LEFT_OLDER, "Copy->", D::IDC_RIGHT_OLDER, "None", "Delete"},
            {D::IDC_LEFT_ORPHAN, "Copy->", D::IDC_LEFT_ORPHAN2, "Delete", "None"},
            {D::IDC_RIGHT_ORPHAN, "<-Copy", D::IDC_RIGHT_ORPHAN2, "Delete", "None"},
            {D::IDC_LEFT_NEWER, "None", D::IDC_RIGHT_NEWER, "Delete", "Delete"},
            {D::ID_CMB_IDENTICAL_RIGHT, "Delete", D::ID_CMB_IDENTICAL_LEFT, "None", "None"},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.chosen);
            // The other list is brought to its starting value first, so that a change seen
            // afterwards comes from the pick under test. The order matters, since a later pick on
            // the other list would hide the forced value.
            if (Shown(d, s.other) != s.before)
                Pick(d, s.other, s.before);
            Pick(d, s.list, s.chosen);
            EXPECT_EQ(Shown(d, s.list), s.chosen);
            EXPECT_EQ(Shown(d, s.other), s.after);
        }
        EXPECT_TRUE(ApplyEnabled(d));
        d.Update();
        TakeScreenshot("sync-rules-editor");
        Click(d, D::IDC_RLSDLG_OK_BTN);
    });
    ASSERT_EQ(d.GetSaveExternalRules(), 1);
    EXPECT_EQ(d.GetInitialRules(), "Newer Left To Right");
    const stRules* set = CVD_RulesList::FindRulesByName(caller, L"Newer Left To Right");
    ASSERT_NE(set, nullptr);
    // Indexed by state minus one, left action first. The codes match the picks above: 1 is Copy->,
    // 2 is <-Copy, 3 is Delete and 4 is None. State 6, for example, had <-Copy picked on the
    // right, which forced Delete on the left, giving {3, 2}. The {0, 0} for state 3 only fills its
    // place, as the loop skips that state.
    const std::pair<unsigned char, unsigned char> expected[] = {{4, 3}, {1, 3}, {0, 0}, {1, 4}, {4, 2}, {3, 2}, {4, 3}};
    for (unsigned char state = 1; state <= 7; ++state) {
        if (state == 3)
            continue;
        const stAction* a = Entry(*set, state);
        ASSERT_NE(a, nullptr) << int(state);
        EXPECT_EQ(std::make_pair(a->btActionLeft, a->btActionRight), expected[state - 1]) << "state " << int(state);
    }
    EXPECT_EQ(Entry(*set, 3)->btActionLeft, 4) << "a state without a row keeps its entry";
}

TEST(SyncRulesDialog, NewSetsAreHandedOverOnlyByOkAndCancelDropsThem)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        vSyncRules caller = BuiltInSets();
        // A copy taken before the dialog opens, so the Cancel round has a size to compare with.
        const vSyncRules before = caller;
        D d(nullptr, &caller, L"Update Left To Right", 1, wxID_ANY, "Rule Customization");
        const int result = RunModal(d, [&] {
            Pick(d, D::IDC_LEFT_ORPHAN, "Delete"); // the shown set becomes the pending one
            Click(d, D::IDC_NEW_RULE_BTN);
            Click(d, D::IDC_NEW_RULE_BTN);
            EXPECT_EQ(NameBox(d)->GetValue(), "New Rule 1") << "each new set is chosen in turn";
            EXPECT_EQ(Shown(d, D::IDC_LEFT_ORPHAN), "Delete") << "the lists keep what they showed";
            Pick(d, D::IDC_RIGHT_NEWER, "None");
            // SetValue, unlike ChangeValue, sends a text event, so the dialog hears of the
            // description as it would from typing.
            dynamic_cast<wxTextCtrl*>(d.FindWindow(D::IDC_DESCRIPTION_TXT))->SetValue("mine");
            Click(d, ok ? D::IDC_RLSDLG_OK_BTN : D::IDC_RLSDLG_CANCEL_BTN);
        });
        // ShowModal ends with 1 for OK and 0 for Cancel here, not with wxID_OK and wxID_CANCEL.
        EXPECT_EQ(result, ok ? 1 : 0);
        if (!ok) {
            EXPECT_EQ(d.GetSaveExternalRules(), 0);
            ASSERT_EQ(caller.size(), before.size()) << "the caller's list is untouched";
            // The left action is still 1, Copy->, so the Delete picked before the new sets were
            // made, which would read 3, was dropped too.
            EXPECT_EQ(Entry(caller[0], 4)->btActionLeft, 1);
            continue;
        }
        EXPECT_EQ(d.GetSaveExternalRules(), 1);
        EXPECT_EQ(d.GetInitialRules(), "New Rule 1");
        ASSERT_EQ(caller.size(), 7u);
        EXPECT_EQ(caller[5].wsRulesName, L"New Rule 0");
        EXPECT_EQ(caller[6].wsRulesName, L"New Rule 1");
        EXPECT_EQ(caller[6].btFlags, 0) << "no longer new once handed over";
        // The first edit went to the set shown when it was made, the later ones to the second new set.
        EXPECT_EQ(Entry(caller[0], 4)->btActionLeft, 3);
        // State 1 is the newer row, and its right action 4 is the None picked after the second
        // click on New.
        EXPECT_EQ(Entry(caller[6], 1)->btActionRight, 4);
        EXPECT_EQ(Entry(caller[6], 4)->btActionLeft, 3);
        EXPECT_EQ(caller[6].wsRuleDescription, L"mine");
        EXPECT_EQ(Entry(caller[5], 4)->btActionLeft, 3) << "a new set takes what the lists showed while it was chosen";
    }
}

TEST(SyncRulesDialog, RenamingAndDeletingSetsAndTheNameHandedBack)
{
    RecordingPrompt prompt;
    vSyncRules caller = BuiltInSets();
    // Three sets are enough for two deletions to succeed and the third to be refused.
    caller.resize(3);
    D d(nullptr, &caller, L"Update Right To Left", 1, wxID_ANY, "Rule Customization");
    RunModal(d, [&] {
        // This differs only in case from the third set, so the rename is refused and nothing
        // counts as modified.
        TypeName(d, "bidirectional UPDATE", true);
        EXPECT_EQ(prompt.asked, 1) << "a name taken, whatever its case";
        EXPECT_EQ(prompt.message, L"Rules name already exists. Please enter another name.");
        EXPECT_FALSE(ApplyEnabled(d));
        // The renamed set keeps its place in the middle of the list.
        TypeName(d, "Mirror", true);
        EXPECT_EQ(ListedSets(d), (std::vector<wxString>{"Update Left To Right", "Mirror", "Bidirectional update"}));

        ChooseSet(d, "Update Left To Right");
        Click(d, D::IDC_DELETE_BTN);
        EXPECT_EQ(NameBox(d)->GetValue(), "Mirror") << "the first deleted, the new first is shown";
        // The renamed set still shows its own actions, so only its name changed.
        EXPECT_EQ(Shown(d, D::IDC_RIGHT_OLDER), "<-Copy");
        Click(d, D::IDC_DELETE_BTN);
        EXPECT_EQ(NameBox(d)->GetValue(), "Bidirectional update");
        // One set is left now, so this click brings the second prompt and removes nothing.
        Click(d, D::IDC_DELETE_BTN);
        EXPECT_EQ(prompt.asked, 2);
        EXPECT_EQ(prompt.message, L"You cannot delete all rules. At least one rule should exist.");
        EXPECT_EQ(ListedSets(d).size(), 1u);
        Click(d, D::IDC_RLSDLG_OK_BTN);
    });
    ASSERT_EQ(d.GetSaveExternalRules(), 1);
    EXPECT_EQ(d.GetInitialRules(), "Bidirectional update") << "the result set was deleted: the one shown after";
    ASSERT_EQ(caller.size(), 1u);
    EXPECT_EQ(caller[0].wsRulesName, L"Bidirectional update");
    EXPECT_EQ(caller[0].btRulesID, 3) << "a built-in set keeps its id";
}

TEST(SyncRulesDialog, ApplyHandsOverAtOnceAndAnUnchangedOkHandsNothing)
{
    vSyncRules caller = BuiltInSets();
    {
        // This dialog lives in its own scope, so it is destroyed before the second one is opened
        // over the same list.
        D d(nullptr, &caller, L"not there", 1, wxID_ANY, "Rule Customization");
        RunModal(d, [&] {
            EXPECT_EQ(NameBox(d)->GetValue(), "Update Left To Right") << "an unknown name shows the first set";
            EXPECT_FALSE(ApplyEnabled(d));
            Click(d, D::IDC_RLSDLG_OK_BTN);
        });
        // With nothing modified OK reports no handover, yet GetInitialRules still names the set
        // that was shown.
        EXPECT_EQ(d.GetSaveExternalRules(), 0);
        EXPECT_EQ(d.GetInitialRules(), "Update Left To Right");
    }
    D d(nullptr, &caller, L"Update Left To Right", 1, wxID_ANY, "Rule Customization");
    RunModal(d, [&] {
        Pick(d, D::IDC_RIGHT_ORPHAN, "None");
        Click(d, D::IDC_RLSDLG_APPLY_BTN);
        EXPECT_FALSE(ApplyEnabled(d));
        // Read while the dialog is still open: the right action is already 4, None, in the
        // caller's list.
        EXPECT_EQ(Entry(caller[0], 5)->btActionRight, 4) << "handed over by Apply";
        Pick(d, D::IDC_RIGHT_ORPHAN, "Delete");
        Click(d, D::IDC_RLSDLG_CANCEL_BTN);
    });
    // The flag tells of any handover during the dialog's life, so Apply's 1 outlasts the closing
    // Cancel.
    EXPECT_EQ(d.GetSaveExternalRules(), 1);
    EXPECT_EQ(Entry(caller[0], 5)->btActionRight, 4) << "Cancel keeps what Apply handed over";
}

TEST(SyncRulesDialog, ACurrentSetDeletedElsewhereIsOfferedBack)
{
    for (int answer : {wxID_YES, wxID_NO}) {
        SCOPED_TRACE(answer == wxID_YES ? "Yes" : "No");
        RecordingPrompt prompt(answer);
        vSyncRules caller = BuiltInSets();
        // The set is marked deleted but still in the list, which is why it can be offered back.
        caller[1].btFlags = kRulesDeleted;
        D d(nullptr, &caller, L"Update Right To Left", 1, wxID_ANY, "Rule Customization");
        // The message is there before RunModal, so the question is asked while the dialog is being
        // constructed.
        EXPECT_EQ(prompt.message, L"Currently selected rules was deleted. Do you wish to restore it?");
        RunModal(d, [&] {
            EXPECT_TRUE(ApplyEnabled(d)) << "asked: the dialog starts modified";
            EXPECT_EQ(ListedSets(d).size(), answer == wxID_YES ? 5u : 4u);
            EXPECT_EQ(NameBox(d)->GetValue(), answer == wxID_YES ? "Update Right To Left" : "Update Left To Right");
            Click(d, D::IDC_RLSDLG_OK_BTN);
        });
        // Either answer counts as a change, so an OK alone hands over. Yes gives back five sets
        // with the mark cleared, No gives back four without the marked one.
        EXPECT_EQ(d.GetSaveExternalRules(), 1);
        EXPECT_EQ(caller.size(), answer == wxID_YES ? 5u : 4u);
        if (answer == wxID_YES) {
            EXPECT_EQ(caller[1].btFlags, 0);
        }
    }
}

} // namespace
} // namespace vdtest
