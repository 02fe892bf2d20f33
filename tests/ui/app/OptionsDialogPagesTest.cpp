// The options dialog's pages as the user meets them: each shows the stored setting, Cancel keeps the store, OK
// writes it (with the application's copies); a backup folder that does not exist stops every write; a changed
// session default is told apart from other settings; open sessions keep their own copies of compare defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbook.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "text/ui/IgnoreRulesListCtrl.h"

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "foundation/services/AppServices.h"
#include "support/ControlInput.h"
#include "widgets/ui/BmpProvider.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "DefaultsOnlyAnswer.h"

namespace vdtest {
namespace {

// Setting a radio button from code raises no event, so the event a click would send is passed to
// the control's handler chain. ProcessEvent runs the handlers before it returns, so a caller can
// check dependent controls on the next line.
void Pick(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent changed(wxEVT_RADIOBUTTON, radio->GetId());
    changed.SetEventObject(radio);
    changed.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(changed);
}

// The same for a drop-down list: SetSelection is silent, and the event carries the item's index as
// its int, as a user's choice does.
void Pick(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    wxCommandEvent changed(wxEVT_CHOICE, choice->GetId());
    changed.SetEventObject(choice);
    changed.SetInt(item);
    choice->GetEventHandler()->ProcessEvent(changed);
}

// One setting of a page: how the store is set before the dialog opens, what the page must show for it, the
// user's change, and what the store holds once the change is written.
struct SettingCase {
    const char* name;
    // Runs once per case, before the first opening. It is not repeated before the second, so what
    // the page shows then depends on Cancel having left the store alone.
    std::function<void(vdConfig&)> store;
    std::function<bool(const Configuration&)> shows;
    // Runs twice, once before Cancel and once before OK, so it must start from the stored state
    // each time. It may hold expectations of its own about controls that follow the change.
    std::function<void(Configuration&)> change;
    // Must be false for the value that store sets: RunCases expects false after Cancel and true
    // after OK.
    std::function<bool(const vdConfig&)> written;
};

// Starts the main frame with one compared pair of files open, then lets each test drive the
// options dialog through its command and buttons. Most tests hand a list of cases to RunCases; the
// others open the dialog themselves where several steps build on each other.
class OptionsDialogPages : public SessionPageTest {
protected:
    DefaultsOnlyAnswer defaultsOnly_;
    void SetUp() override
    {
        // The program's pictures, as at start-up: the page list shows its icons.
        vdBmpProvider::Init(100);
        // Apply and OK check the tab stop field whichever page was changed, and refuse a 0. A
        // value from 1 to 100 keeps that check from stopping the writes of these tests.
        config_->SetTabStopValue(4);
        StartFrame();
        vdSessionPage* page = nullptr;
        // The two files differ in their second line only. The call fills in page, which the next
        // line dereferences; the assertion leaves SetUp first if nothing was opened, and the test
        // body is then not run.
        ASSERT_NE(OpenCompared({Write("a.txt", "same\nleft\n"), Write("b.txt", "same\nright\n")}, page), nullptr);
        session_ = page->GetSessionFrame();
    }
    // Opens the dialog by its menu command and returns it by reference. The checks are EXPECT
    // because gtest's fatal assertions can be used only in functions that return void.
    Configuration& Open()
    {
        Command(ID_EDIT_PREFERENCES);
        Configuration* dialog = frame_->Settings().GetPreferencesDialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShown());
        return *dialog;
    }
    void Click(int id)
    {
        // The dialog is looked up at the moment of the click, and pending events are handled
        // afterwards, so the checks that follow see the finished result of the button.
        ClickButton(frame_->Settings().GetPreferencesDialog(), id);
        Pump();
    }
    // Every case: shown as stored, Cancel writes nothing, and after reopening the same change with OK is written.
    void RunCases(const std::vector<SettingCase>& cases)
    {
        for (const SettingCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Cases share one store and one frame and run in list order, so a case also sees what
            // earlier ones wrote with OK. Each sets the values it depends on, or relies on its
            // place in the list.
            c.store(*config_);
            Configuration& dialog = Open();
            EXPECT_TRUE(c.shows(dialog)) << "the page shows the stored value";
            c.change(dialog);
            // An enabled Apply button is the sign that the dialog noticed the change. It would
            // stay off if a helper set a control without the event its handler waits for.
            EXPECT_TRUE(dialog.IsApplyEnabled()) << "the change counts";
            Click(wxID_CANCEL);
            // This also guards the case itself: a check that is already true for the stored value
            // fails here instead of passing unnoticed after OK.
            EXPECT_FALSE(c.written(*config_)) << "Cancel keeps the store";

            Configuration& again = Open();
            EXPECT_TRUE(c.shows(again)) << "reopened, the page shows the store again";
            // The first change was cancelled, so it is made again on the reopened dialog; OK then
            // has a real difference to write.
            c.change(again);
            Click(wxID_OK);
            // The dialog object is still read after OK, so closing it must hide it and not destroy
            // it.
            EXPECT_FALSE(again.IsShown());
            EXPECT_TRUE(c.written(*config_)) << "OK writes";
        }
    }

    vdConfig* config_ = vdConfig::Instance();
    // Bound when the fixture is constructed, so the application's services must exist by then.
    // Tests use it to check that OK updates the running copies as well as the store.
    vd::AppServices& app_ = *vd::GetAppServices();
    vdMDIChildFrame* session_ = nullptr;
};

// The order of the first two cases matters. The first writes 75 as the line matching number, and
// the second, which stores 0, expects the field to offer that 75 when its box is checked.
TEST_F(OptionsDialogPages, CompareAndSessionsPagesShowCancelAndWriteEachSetting)
{
    // Several settings are not stored as plain on and off. Highlighting by line is 2 and by
    // character 0; merged line endings go from 5 to 0 when cleared. Clearing the children warning
    // turns 9 into 8, so only bit 0 goes, while turning the parents warning back on makes 4 into
    // 1, not 5.
    RunCases({
        {"logical line matching shows at most 100; a typed number is stored as typed",
         [](vdConfig& c) { c.SetDiffBlockSizeInFile(150); },
         [](const Configuration& d) {
             // The stored 150 is above the field's limit and is shown as 100. The cap is for
             // display: the typed 75 is then written as 75.
             return d.m_checkLCS->GetValue() && d.m_editLCS->GetValue() == "100" && d.m_editLCS->IsEnabled();
         },
         [](Configuration& d) { d.m_editLCS->SetValue("75"); },
         [](const vdConfig& c) { return c.DiffBlockSizeInFile() == 75; }},
        {"logical line matching off; checking the box brings back the last number typed",
         [](vdConfig& c) { c.SetDiffBlockSizeInFile(0); },
         [](const Configuration& d) {
             // A stored 0 means matching is off: the box is clear, and the number field and its
             // label are disabled with it.
             return !d.m_checkLCS->GetValue() && !d.m_editLCS->IsEnabled() && !d.m_sttcLCS1->IsEnabled();
         },
         [](Configuration& d) {
             SetChecked(d.m_checkLCS, true);
             // Checked on both openings, so the remembered 75 also has to survive the Cancel in
             // between.
             EXPECT_EQ(d.m_editLCS->GetValue(), "75");
         },
         [](const vdConfig& c) { return c.DiffBlockSizeInFile() == 75; }},
        {"character to character", [](vdConfig& c) { c.SetUseCharToCharLineComparison(false); },
         [](const Configuration& d) { return !d.itemCheckChToChLineComp->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckChToChLineComp, true); },
         [](const vdConfig& c) { return c.UseCharToCharLineComparison(); }},
        {"highlighting by line", [](vdConfig& c) { c.SetHighlightingMode(0); },
         [](const Configuration& d) { return d.m_pByCharRadio->GetValue() && !d.m_pByLineRadio->GetValue(); },
         [](Configuration& d) { Pick(d.m_pByLineRadio); },
         [](const vdConfig& c) { return c.HighlightingMode() == 2; }},
        {"double click selects a word", [](vdConfig& c) { c.SetTMSDblclkWord(true); },
         [](const Configuration& d) { return d.m_bTMSDblclkWord->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_bTMSDblclkWord, false); },
         [](const vdConfig& c) { return !c.TMSDblclkWord(); }},
        {"triple click selects a line", [](vdConfig& c) { c.SetTMSTripleLine(false); },
         [](const Configuration& d) { return !d.m_bTMSTripleLine->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_bTMSTripleLine, true); },
         [](const vdConfig& c) { return c.TMSTripleLine(); }},
        {"merged line endings", [](vdConfig& c) { c.SetConvertMergedLineEndings(5); },
         [](const Configuration& d) { return d.m_ConvertLECheck->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_ConvertLECheck, false); },
         [](const vdConfig& c) { return c.ConvertMergedLineEndings() == 0; }},
        {"decimal offset", [](vdConfig& c) { c.SetDecimalOffset(false); },
         [](const Configuration& d) { return !d.itemCheckDecimalOffset->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckDecimalOffset, true); },
         [](const vdConfig& c) { return c.DecimalOffset(); }},
        {"smart folder method enables text mode in result", [](vdConfig& c) { c.SetFolderComparisonMethod(1); },
         [](const Configuration& d) { return d.itemRadioFull->GetValue() && !d.itemCheckTextModeResult->IsEnabled(); },
         [](Configuration& d) {
             // Text mode in result can be chosen only with the smart method, so its box must come
             // alive as soon as the radio button is picked, before anything is written. The next
             // case sets no method of its own and runs with the 2 that this one stores.
             Pick(d.itemRadioSmart);
             EXPECT_TRUE(d.itemCheckTextModeResult->IsEnabled());
         },
         [](const vdConfig& c) { return c.FolderComparisonMethod() == 2; }},
        {"text mode in result", [](vdConfig& c) { c.SetTextModeInResult(true); },
         [](const Configuration& d) { return d.itemCheckTextModeResult->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckTextModeResult, false); },
         [](const vdConfig& c) { return !c.TextModeInResult(); }},
        {"recursive compare", [](vdConfig& c) { c.SetFolderCompareRecursiveMode(false); },
         [](const Configuration& d) { return !d.itemCheckRecursiveCompare->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckRecursiveCompare, true); },
         [](const vdConfig& c) { return c.FolderCompareRecursiveMode(); }},
        {"force text mode", [](vdConfig& c) { c.SetForceLoadFilesinTextMode(false); },
         [](const Configuration& d) { return !d.itemCheckForceLoadFilesTextMode->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckForceLoadFilesTextMode, true); },
         [](const vdConfig& c) { return c.ForceLoadFilesinTextMode(); }},
        {"remember compare mode", [](vdConfig& c) { c.SetRememberCompareModeForFileExtensions(true); },
         [](const Configuration& d) { return d.itemCheckRemCompModeFileExtensions->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckRemCompModeFileExtensions, false); },
         [](const vdConfig& c) { return !c.RememberCompareModeForFileExtensions(); }},
        {"undetected files keep their mode bit while not forced",
         [](vdConfig& c) { c.SetForceLoadUndetectedFilesInSpecifiedMode(2); },
         [](const Configuration& d) {
             // The number holds two things: bit 0 says whether the mode is forced, bit 1 which
             // mode is selected. The stored 2 is binary 10, so the box is clear and the radio
             // group disabled, yet its second item stays selected.
             return !d.itemCheckForceLoadUndetected->GetValue() && !d.itemRadioSpecifiedMode->IsEnabled() &&
                    d.itemRadioSpecifiedMode->GetSelection() == 1;
         },
         [](Configuration& d) {
             // Forcing adds bit 0 and leaves the selected mode as it was: 2 becomes 3.
             SetChecked(d.itemCheckForceLoadUndetected, true);
             EXPECT_TRUE(d.itemRadioSpecifiedMode->IsEnabled());
         },
         [](const vdConfig& c) { return c.ForceLoadUndetectedFilesInSpecifiedMode() == 3; }},
        {"sync log", [](vdConfig& c) { c.SetSyncShowLogInOutWnd(false); },
         [](const Configuration& d) { return !d.m_chbxSyncShowLogInOutWnd->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxSyncShowLogInOutWnd, true); },
         [](const vdConfig& c) { return c.SyncShowLogInOutWnd(); }},
        {"children warning cleared is stored as answered", [](vdConfig& c) { c.SetSyncChildrenPrompt(9); },
         [](const Configuration& d) { return d.m_chbxChildrenPrompt->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxChildrenPrompt, false); },
         [](const vdConfig& c) { return c.SyncChildrenPrompt() == 8; }},
        {"parents warning shown again", [](vdConfig& c) { c.SetSyncParentsPrompt(4); },
         [](const Configuration& d) { return !d.m_chbxParentsPrompt->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxParentsPrompt, true); },
         [](const vdConfig& c) { return c.SyncParentsPrompt() == 1; }},
        {"re-sync confirmation cleared", [](vdConfig& c) { c.SetSyncReSyncPrompt(1); },
         [](const Configuration& d) { return d.m_chbxResync->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxResync, false); },
         [](const vdConfig& c) { return c.SyncReSyncPrompt() == 0; }},
        {"reload sessions", [](vdConfig& c) { c.SetReloadPreviouslySession(true); },
         [](const Configuration& d) { return d.m_ChkReloadSessions->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_ChkReloadSessions, false); },
         [](const vdConfig& c) { return !c.ReloadPreviouslySession(); }},
    });
}

// Each switch of the Application Layout page, turned from its stored value to the other, and the browse choice;
// the application's running copies follow OK.
TEST_F(OptionsDialogPages, ApplicationLayoutPageShowsCancelsAndWritesEachSetting)
{
    using Get = bool (vdConfig::*)() const;
    using Set = void (vdConfig::*)(const bool&);
    // Each row ties a check box to its getter and setter through member pointers, so one piece of
    // code can drive all the switches, and a row works with whichever dialog object it is given.
    const struct {
        const char* name;
        wxCheckBox* Configuration::*box;
        Get get;
        // The setters take their bool by const reference, and the pointer type must match that
        // exactly for their addresses to be accepted.
        Set set;
    } switches[] = {
        {"multiple instances", &Configuration::m_ChkMultipleInstance, &vdConfig::AllowMultipleInstance,
         &vdConfig::SetAllowMultipleInstance},
        {"progress", &Configuration::itemCheckShowProgress, &vdConfig::ShowProgress, &vdConfig::SetShowProgress},
        {"first difference after compare", &Configuration::itemCheckMoveToFirstDiffAfterComp,
         &vdConfig::MoveToFirstDiffAfterCompare, &vdConfig::SetMoveToFirstDiffAfterCompare},
        {"next difference after merge", &Configuration::itemCheckMoveToNextDiffAfterMerge,
         &vdConfig::MoveToNextDiffAfterMerge, &vdConfig::SetMoveToNextDiffAfterMerge},
        {"scan on refresh only", &Configuration::itemCheckScanOnRefresh, &vdConfig::ScanOnRefreshOnly,
         &vdConfig::SetScanOnRefreshOnly},
        {"session tabs at the top", &Configuration::itemCheckShowSessionTabsTop, &vdConfig::ShowSessionstabOnTheTop,
         &vdConfig::SetShowSessionstabOnTheTop},
        {"summary in the output window", &Configuration::itemCheckAppendSummaryToOutWin,
         &vdConfig::AppendSummaryToOutputWindow, &vdConfig::SetAppendSummaryToOutputWindow},
        {"system tray", &Configuration::m_chkMinimizeSysTray, &vdConfig::MinimizeToSystemTray,
         &vdConfig::SetMinimizeToSystemTray},
        {"manual file compare", &Configuration::m_chkManualFileCompare, &vdConfig::ManualFileCompare,
         &vdConfig::SetManualFileCompare},
        {"manual folder compare", &Configuration::m_chkManualFolderCompare, &vdConfig::ManualFolderCompare,
         &vdConfig::SetManualFolderCompare},
    };
    std::vector<SettingCase> cases;
    // Each of the ten switches gives two cases, off to on and then on to off, so with the browse
    // choice below there are 21. The lambdas copy the row and the stored value, because they run
    // only after these loops have ended.
    for (const auto& sw : switches)
        for (const bool stored : {false, true})
            cases.push_back({sw.name, [sw, stored](vdConfig& c) { (c.*sw.set)(stored); },
                             [sw, stored](const Configuration& d) { return (d.*sw.box)->GetValue() == stored; },
                             [sw, stored](Configuration& d) { SetChecked(d.*sw.box, !stored); },
                             [sw, stored](const vdConfig& c) { return (c.*sw.get)() == !stored; }});
    cases.push_back({"browse dialog starts at the address bar's path", [](vdConfig& c) { c.SetBrowseFolderPathToUse(0); },
                     [](const Configuration& d) { return d.itemRadioBrowseSetting->GetSelection() == 0; },
                     [](Configuration& d) {
                         // A radio box does not report a selection made from code, so the event is
                         // sent by hand with the new index, 1, as its int.
                         d.itemRadioBrowseSetting->SetSelection(1);
                         wxCommandEvent picked(wxEVT_RADIOBOX, d.itemRadioBrowseSetting->GetId());
                         picked.SetEventObject(d.itemRadioBrowseSetting);
                         picked.SetInt(1);
                         d.itemRadioBrowseSetting->GetEventHandler()->ProcessEvent(picked);
                     },
                     [](const vdConfig& c) { return c.BrowseFolderPathToUse() == 1; }});
    RunCases(cases);
    // The running copies took the last values OK wrote.
    EXPECT_EQ(app_.m_bNavigateAfterStart, config_->MoveToFirstDiffAfterCompare() ? 1 : 0);
    // The second case of each switch turned it from on to off, so the store now holds off for
    // these, and a copy that missed the last OK would differ.
    EXPECT_EQ(app_.m_bManualFolderCompare, config_->ManualFolderCompare());
    EXPECT_EQ(app_.m_textView.m_bManualFileCompare, config_->ManualFileCompare());
}

TEST_F(OptionsDialogPages, IgnoreOptionsPageShowsCancelsAndWritesEachSetting)
{
    // Selecting a row from code raises no event. Sending it lets the page react to the selection,
    // which is what enables the Delete button checked further down.
    const auto select = [](Configuration& d, int row) {
        d.m_lstIgnoreRules->SetSelection(row);
        wxCommandEvent selected(wxEVT_LISTBOX, d.m_lstIgnoreRules->GetId());
        selected.SetEventObject(d.m_lstIgnoreRules);
        selected.SetInt(row);
        d.m_lstIgnoreRules->GetEventHandler()->ProcessEvent(selected);
    };
    // Presses a button inside a page by sending its click event straight to it, without going
    // through the dialog's Apply, OK or Cancel.
    const auto press = [](wxButton* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    };
    // Text fields differ in how they are read. The line counts are parsed as decimal, so "012" is
    // stored as 12 and not as octal 10. The name filter and the table fields are stored exactly as
    // typed: " *.tmp " keeps both its spaces.
    RunCases({
        {"blank lines", [](vdConfig& c) { c.SetIgnoreBlankLinesInText(false); },
         [](const Configuration& d) { return !d.itemCheckIgnoreBlankLines->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckIgnoreBlankLines, true); },
         [](const vdConfig& c) { return c.IgnoreBlankLinesInText(); }},
        {"case", [](vdConfig& c) { c.SetIgnoreCaseInTextCompare(true); },
         [](const Configuration& d) { return d.itemCheckIgnoreCase->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckIgnoreCase, false); },
         [](const vdConfig& c) { return !c.IgnoreCaseInTextCompare(); }},
        {"white space", [](vdConfig& c) { c.SetIgnoreWhiteSpacesInText(false); },
         [](const Configuration& d) { return !d.itemCheckIgnoreWhiteSpace->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckIgnoreWhiteSpace, true); },
         [](const vdConfig& c) { return c.IgnoreWhiteSpacesInText(); }},
        {"line terminators", [](vdConfig& c) { c.SetIgnoreLineTerminatorInTextCompare(true); },
         [](const Configuration& d) { return d.itemCheckIgnoreLineTerminators->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckIgnoreLineTerminators, false); },
         [](const vdConfig& c) { return !c.IgnoreLineTerminatorInTextCompare(); }},
        {"first lines: a leading zero is passed by", [](vdConfig& c) { c.SetIgnoreFirstNoOfLines(3); },
         [](const Configuration& d) { return d.m_sBeginingOfFile->GetValue() == "3"; },
         [](Configuration& d) { d.m_sBeginingOfFile->SetValue("012"); },
         [](const vdConfig& c) { return c.IgnoreFirstNoOfLines() == 12; }},
        {"last lines: an empty field keeps the count", [](vdConfig& c) { c.SetIgnoreLastNoOfLines(7); },
         [](const Configuration& d) { return d.m_sEndOfFile->GetValue() == "7"; },
         [](Configuration& d) {
             // An empty field leaves the stored 7 as it is, which alone would look the same after
             // Cancel and after OK. The ignore case switch is therefore flipped as well: the
             // earlier case left it off, so it is on only once OK has written the page.
             d.m_sEndOfFile->SetValue("");
             SetChecked(d.itemCheckIgnoreCase, !d.itemCheckIgnoreCase->GetValue());
         },
         [](const vdConfig& c) { return c.IgnoreLastNoOfLines() == 7 && c.IgnoreCaseInTextCompare(); }},
        {"an old single-text rule loads as one rule; Delete removes it", [](vdConfig& c) {
             c.SetIgnoreLinesContainingString("TODO");
         },
         [](const Configuration& d) {
             return d.m_lstIgnoreRules->GetCount() == 1 &&
                    d.m_lstIgnoreRules->GetString(0) == "Ignore lines that contain TODO";
         },
         [&](Configuration& d) {
             // Delete works on the selected row, so the row is selected first. After the press the
             // list is empty, but the stored text is cleared only by OK; the check after Cancel
             // relies on that.
             select(d, 0);
             EXPECT_TRUE(d.m_btnDeleteRule->IsEnabled());
             press(d.m_btnDeleteRule);
             EXPECT_EQ(d.m_lstIgnoreRules->GetCount(), 0u);
         },
         [](const vdConfig& c) { return c.IgnoreLinesContainingString().empty(); }},
        {"folder name filter as typed", [](vdConfig& c) { c.SetIgnoreFoldersFileTypes("*.o"); },
         [](const Configuration& d) { return d.m_sIgnoreFolderFileTypes->GetValue() == "*.o"; },
         [](Configuration& d) { d.m_sIgnoreFolderFileTypes->SetValue(" *.tmp "); },
         [](const vdConfig& c) { return c.IgnoreFoldersFileTypes() == " *.tmp "; }},
        {"timestamps", [](vdConfig& c) { c.SetIgnoreTimestampDifferences(false); },
         [](const Configuration& d) { return !d.itemCheckIgnoreTimestampDiff->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckIgnoreTimestampDiff, true); },
         [](const vdConfig& c) { return c.IgnoreTimestampDifferences(); }},
        {"table columns as typed", [](vdConfig& c) { c.SetIgnoreColumns("2"); },
         [](const Configuration& d) { return d.m_sIgnoreColumnsTxt->GetValue() == "2"; },
         [](Configuration& d) { d.m_sIgnoreColumnsTxt->SetValue("1,3-4"); },
         [](const vdConfig& c) { return c.IgnoreColumns() == "1,3-4"; }},
        {"table rows as typed", [](vdConfig& c) { c.SetIgnoreRows(""); },
         [](const Configuration& d) { return d.m_sIgnoreRowsTxt->GetValue().empty(); },
         [](Configuration& d) { d.m_sIgnoreRowsTxt->SetValue("5"); },
         [](const vdConfig& c) { return c.IgnoreRows() == "5"; }},
        {"table cells containing", [](vdConfig& c) { c.SetIgnoreCellsContaining("n/a"); },
         [](const Configuration& d) { return d.m_sIgnoreCellsContainingTxt->GetValue() == "n/a"; },
         [](Configuration& d) { d.m_sIgnoreCellsContainingTxt->SetValue("TBD"); },
         [](const vdConfig& c) { return c.IgnoreCellsContaining() == "TBD"; }},
        {"table case", [](vdConfig& c) { c.SetIgnoreCaseInTableCompare(false); },
         [](const Configuration& d) { return !d.m_sIgnoreCaseTableCheck->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_sIgnoreCaseTableCheck, true); },
         [](const vdConfig& c) { return c.IgnoreCaseInTableCompare(); }},
    });
}

TEST_F(OptionsDialogPages, DisplayMarksRulerAndFolderViewsShowCancelAndWrite)
{
    // Builds the case for a plain switch: stored off, shown clear, checked, then read back as on.
    // The lambdas capture the member pointers by value, so the case stays valid after this call
    // returns.
    const auto box = [](wxCheckBox* Configuration::*member, bool (vdConfig::*get)() const,
                        void (vdConfig::*set)(const bool&), const char* name) {
        return SettingCase{name, [set](vdConfig& c) { (c.*set)(false); },
                           [member](const Configuration& d) { return !(d.*member)->GetValue(); },
                           [member](Configuration& d) { SetChecked(d.*member, true); },
                           [get](const vdConfig& c) { return (c.*get)(); }};
    };
    RunCases({
        box(&Configuration::itemCheckMarkEmptyLines, &vdConfig::MarkEmptyLines, &vdConfig::SetMarkEmptyLines,
            "mark empty lines"),
        box(&Configuration::itemCheckHighlightActiveFrames, &vdConfig::HighlightActiveframes,
            &vdConfig::SetHighlightActiveframes, "highlight active frames"),
        box(&Configuration::itemCheckDisplayColumnRuler, &vdConfig::DisplayColumnRuler,
            &vdConfig::SetDisplayColumnRuler, "column ruler"),
        box(&Configuration::itemCheckSyncColumnWidth, &vdConfig::SyncColumnWidth, &vdConfig::SetSyncColumnWidth,
            "synced column widths"),
        box(&Configuration::itemCheckAutoResizeColumnWidth, &vdConfig::AutoResizeColumnWidth,
            &vdConfig::SetAutoResizeColumnWidth, "columns fit their contents"),
        box(&Configuration::itemCheckShowPreviewFile, &vdConfig::ShowPreviewFile, &vdConfig::SetShowPreviewFile,
            "preview file"),
        box(&Configuration::itemCheckEnableStripes, &vdConfig::EnableStripes, &vdConfig::SetEnableStripes,
            "stripes"),
        box(&Configuration::itemCheckShowFileFolderIcons, &vdConfig::ShowFileFolderIcons,
            &vdConfig::SetShowFileFolderIcons, "file and folder icons"),
        box(&Configuration::itemCheckDisplayRootDir, &vdConfig::DisplayRootDirectories,
            &vdConfig::SetDisplayRootDirectories, "root directories"),
        {"mark merge blocks, with the application's copy", [this](vdConfig& c) {
             // The store and the running copy are both set to on, so the check after OK passes
             // only if both were turned off. Had the copy been off already, a write that skipped
             // it would go unnoticed.
             c.SetMarkMergedBlocks(true);
             app_.m_bMarkMergedBlocks = true;
         },
         [](const Configuration& d) { return d.itemCheckMarkMergeBlocks->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckMarkMergeBlocks, false); },
         [this](const vdConfig& c) { return !c.MarkMergedBlocks() && !app_.m_bMarkMergedBlocks; }},
    });
}

// The stage confirmation shares its number with other bits. A stored 8 has bit 0 clear, so the box
// is clear although the number is not zero, and checking it gives 8 + 1 = 9 with the higher bit
// kept.
TEST_F(OptionsDialogPages, GitPageShowsCancelsAndWritesEachSetting)
{
    RunCases({
        {"diff tool", [](vdConfig& c) { c.SetGitDefDiff(false); },
         [](const Configuration& d) { return !d.m_pGitSetAsDiffToolCheck->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_pGitSetAsDiffToolCheck, true); },
         [](const vdConfig& c) { return c.GitDefDiff(); }},
        {"merge tool", [](vdConfig& c) { c.SetGitDefMerge(true); },
         [](const Configuration& d) { return d.m_pGitSetAsMergeToolCheck->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_pGitSetAsMergeToolCheck, false); },
         [](const vdConfig& c) { return !c.GitDefMerge(); }},
        {"the stage confirmation changes bit 0 only", [](vdConfig& c) { c.SetShowGitStageConfirmDlg(8); },
         [](const Configuration& d) { return !d.m_pGitShowGitConfirmationCheck->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_pGitShowGitConfirmationCheck, true); },
         [](const vdConfig& c) { return c.ShowGitStageConfirmDlg() == 9; }},
        {"with Git off only the tool boxes can be changed", [](vdConfig& c) {
             // Git is off, and the two scan settings start out opposite to what the change will
             // set, so both have to be written for the case to pass.
             c.SetGit(false);
             c.SetGitAutoScanRepositories(true);
             c.SetGitScanMounted(false);
         },
         [](const Configuration& d) {
             // With Git off the path, the user name and the mounted folders box are disabled, but
             // the diff tool box stays available, since that setting does not depend on Git being
             // on.
             return !d.m_pGitEnableGitCheck->GetValue() && !d.m_pGitFullPathCombo->IsEnabled() &&
                    !d.m_pGitUserNameEdit->IsEnabled() && !d.m_pGitIncludeMountedCheck->IsEnabled() &&
                    d.m_pGitSetAsDiffToolCheck->IsEnabled();
         },
         [](Configuration& d) {
             // These boxes are set from code while Git is off. Their values must still be written:
             // a disabled control is stored like the others and not skipped.
             SetChecked(d.m_pGitIncludeMountedCheck, true);
             SetChecked(d.m_pGitAutomaticallyScanCheck, false);
         },
         [](const vdConfig& c) { return c.GitScanMounted() && !c.GitAutoScanRepositories(); }},
    });
}

// Three attempts build on one another in the same dialog: a folder without git, an empty folder,
// then the right one. The first two end in a message with the dialog still open, and the dialog is
// reopened only after the third to empty the name.
TEST_F(OptionsDialogPages, GitNeedsAFolderWithGitAndSetsTheIdentityThroughIt)
{
    // A git that writes each of its arguments on a line of its own.
    const std::filesystem::path folder = dir_.path() / "git-bin";
    std::filesystem::create_directories(folder);
    const std::string log = (dir_.path() / "git-args.txt").string();
    // The script appends one line for each argument it receives. An argument with spaces in it
    // stays on one line, so the log shows how the command was split, and a later call would make
    // the log longer. It needs a system with /bin/sh.
    Write("git-bin/git", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" + log + "'; done\n");
    // The file is written as plain text and can be run as a program only once its owner has
    // execute permission.
    std::filesystem::permissions(folder / "git", std::filesystem::perms::owner_all);
    const wxString gitFolder = wxString::FromUTF8(folder.string());
    const wxString gone = wxString::FromUTF8((dir_.path() / "gone").string());
    config_->SetGit(false);
    config_->SetGitName("");
    config_->SetGitPath(gitFolder);
    // The list of found folders starts with a single entry, a folder that was never created.
    config_->SetFoundGitPaths(wxArrayString(1, &gone));
    config_->SetGitAutoScanRepositories(true);

    // A folder without git: told, Git stays off and nothing of the page is stored.
    const wxString empty = wxString::FromUTF8(dir_.path().string());
    Configuration& dialog = Open();
    EXPECT_EQ(dialog.m_pGitFullPathCombo->GetCount(), 0u) << "a found folder that has gone is not listed";
    // Git is stored as off, so its fields are disabled until this box is checked; the next two
    // lines confirm that they follow it at once.
    SetChecked(dialog.m_pGitEnableGitCheck, true);
    EXPECT_TRUE(dialog.m_pGitUserNameEdit->IsEnabled());
    EXPECT_TRUE(dialog.m_pGitIncludeMountedCheck->IsEnabled());
    // This is the test's own folder. It exists and contains git-bin, but has no git directly in
    // it, so the refusal is about the missing program and not a missing folder.
    dialog.m_pGitFullPathCombo->SetValue(empty);
    dialog.m_pGitUserNameEdit->SetValue("Jane Doe");
    {
        // The recorder lives only for this one click, so each attempt is compared with its own
        // message.
        RecordingPrompt told(wxID_OK);
        Click(wxID_APPLY);
        EXPECT_EQ(told.message, L"The Git binary does not exist in the path specified. Please check this.\nIf you "
                                L"have not yet installed Git on your system, please do so first using the link "
                                L"provided.");
    }
    // The refusal also clears the box, which is why the next attempt has to check it again before
    // it can test the path.
    EXPECT_FALSE(dialog.m_pGitEnableGitCheck->GetValue());
    EXPECT_FALSE(config_->Git());
    EXPECT_EQ(config_->GitName(), "");

    // An empty folder: told, and the page is stored with Git off.
    SetChecked(dialog.m_pGitEnableGitCheck, true);
    // Two spaces count as an empty path. Unlike the folder without git, this does not hold back
    // the page: it is stored, with Git turned off.
    dialog.m_pGitFullPathCombo->SetValue("  ");
    {
        RecordingPrompt told(wxID_OK);
        Click(wxID_APPLY);
        EXPECT_EQ(told.message, L"The path to the Git binary is empty.\nGit will be disabled.");
    }
    EXPECT_FALSE(config_->Git());
    EXPECT_TRUE(config_->FoundGitPaths().empty()) << "the folder that has gone is dropped";
    EXPECT_FALSE(std::filesystem::exists(log)) << "git was not asked for the name";

    // The folder with git, typed with a trailing slash: listed, chosen, and git sets the name as one argument.
    SetChecked(dialog.m_pGitEnableGitCheck, true);
    // The trailing slash is removed before the path is stored, so the path and its entry in the
    // found list both equal the folder without it.
    dialog.m_pGitFullPathCombo->SetValue(gitFolder + "/");
    // The name contains characters that a shell would act on. It must reach git unchanged, as a
    // single argument.
    dialog.m_pGitUserNameEdit->SetValue("Jane Doe; rm -rf ~");
    RecordingPrompt none(wxID_OK);
    Click(wxID_OK);
    EXPECT_EQ(none.asked, 0);
    EXPECT_TRUE(config_->Git());
    EXPECT_EQ(config_->GitPath(), gitFolder);
    // The count is asserted before the first entry is read, so an empty list ends the test here
    // instead of being indexed.
    ASSERT_EQ(config_->FoundGitPaths().size(), 1u);
    EXPECT_EQ(config_->FoundGitPaths()[0], gitFolder);
    EXPECT_EQ(config_->GitName(), "Jane Doe; rm -rf ~");
    std::ifstream arguments(log);
    const std::string written((std::istreambuf_iterator<char>(arguments)), std::istreambuf_iterator<char>());
    // Four arguments give four lines, with the whole name on the last. If the name had been split
    // at its spaces or its semicolon, there would be more lines or a shorter last one.
    EXPECT_EQ(written, "config\n--global\nuser.name\nJane Doe; rm -rf ~\n");

    // An emptied name is stored empty without asking git.
    Configuration& again = Open();
    EXPECT_EQ(again.m_pGitFullPathCombo->GetValue(), gitFolder);
    // The name is emptied while Git stays on with a valid folder, so only the empty name can be
    // the reason that git is not run.
    again.m_pGitUserNameEdit->SetValue("");
    Click(wxID_OK);
    EXPECT_EQ(config_->GitName(), "");
    std::ifstream after(log);
    // The script only ever appends, so a log equal to the earlier text means git was not run
    // again.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), written);
}

TEST_F(OptionsDialogPages, FileHandlingPageShowsCancelsAndWritesWithTheApplicationsCopy)
{
    RunCases({
        {"file change detection", [this](vdConfig& c) {
             // Store and running copy start out on together, so the check after OK shows that both
             // were turned off.
             c.SetFileChangeDetection(true);
             app_.m_bDetectFileOnChange = 1;
         },
         [](const Configuration& d) { return d.itemCheckFileChangeDetect->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckFileChangeDetect, false); },
         [this](const vdConfig& c) { return !c.FileChangeDetection() && app_.m_bDetectFileOnChange == 0; }},
        {"address bar prompt", [](vdConfig& c) { c.SetAddressBarFileNotExist(false); },
         [](const Configuration& d) { return !d.itemCheckAddressBarFileNotExist->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckAddressBarFileNotExist, true); },
         [](const vdConfig& c) { return c.AddressBarFileNotExist(); }},
        {"history prompt", [](vdConfig& c) { c.SetHistoryDoesNotContain(true); },
         [](const Configuration& d) { return d.m_ChkHistoryDoesNotExist->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_ChkHistoryDoesNotExist, false); },
         [](const vdConfig& c) { return !c.HistoryDoesNotContain(); }},
        {"an unknown default encoding shows UTF-8", [](vdConfig& c) { c.SetDefaultEncoding(5); },
         [](const Configuration& d) {
             // The stored 5 matches none of the three encodings, and the list falls back to UTF-8
             // instead of showing an empty choice. Picking the last item, index 2, stores 2.
             return d.m_encodingControl->GetCount() == 3 && d.m_encodingControl->GetStringSelection() == "UTF-8";
         },
         [](Configuration& d) { Pick(d.m_encodingControl, 2); },
         [](const vdConfig& c) { return c.DefaultEncoding() == 2; }},
        {"the code page is stored by encoding number, listed once", [](vdConfig& c) { c.SetDefaultCodePage(10); },
         [](const Configuration& d) {
             // List position and stored number are not the same. The stored 10 is shown at index
             // 6, and picking index 0 below stores 4, so the page has to translate in both
             // directions.
             return d.m_codePageControl->GetCount() == 163 && d.m_codePageControl->GetSelection() == 6 &&
                    d.m_codePageControl->GetStringSelection().StartsWith("(ISO-8859-1)");
         },
         [](Configuration& d) { Pick(d.m_codePageControl, 0); },
         [](const vdConfig& c) { return c.DefaultCodePage() == 4; }},
    });
    // A code page the list does not hold shows none and is written as 0; every write clears the move prompt.
    config_->SetDefaultCodePage(2);
    // Set to 1 so that the reset to 0 by the write can be seen; nothing on the page is changed for
    // it.
    config_->SetShowMoveToFSConfirm(1);
    Configuration& dialog = Open();
    EXPECT_EQ(dialog.m_codePageControl->GetSelection(), wxNOT_FOUND);
    // The address bar case above left this switch on, so clearing it is a real change that gives
    // OK something to write.
    SetChecked(dialog.itemCheckAddressBarFileNotExist, false);
    Click(wxID_OK);
    // The stored 2 was not in the list, so the dialog had no selection to translate back. The old
    // number is not kept, even though the user never touched the code page.
    EXPECT_EQ(config_->DefaultCodePage(), 0);
    EXPECT_EQ(config_->ShowMoveToFSConfirm(), 0);
}

TEST_F(OptionsDialogPages, BackupPageShowsCancelsAndWritesWithTheApplicationsCopies)
{
    // The marker file is written only to learn the path of an existing folder; its parent serves
    // as the backup folder below.
    const std::string folder = Write("backups-marker", "");
    const wxString backups = wxString::FromUTF8(std::filesystem::path(folder).parent_path().string());
    RunCases({
        {"save result in Unicode", [this](vdConfig& c) {
             // Both the store and the application's copy begin as on, so a write that reached only
             // one of them would fail the case.
             c.SetBackupSaveResultInUnicode(true);
             app_.m_bSaveResInUnicode = 1;
         },
         [](const Configuration& d) { return d.itemCheckSaveResultUnicode->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckSaveResultUnicode, false); },
         [this](const vdConfig& c) { return !c.BackupSaveResultInUnicode() && app_.m_bSaveResInUnicode == 0; }},
        {"backup copy; the folder row follows it", [this](vdConfig& c) {
             c.SetCreateBackupCopy(true);
             app_.m_bBackupCopy = 1;
         },
         [](const Configuration& d) { return d.itemCheckCreateBackupCopy->GetValue() && d.m_pBackupPathTxt->IsEnabled(); },
         [](Configuration& d) {
             // Without a backup copy the path field and its button are disabled at once, while the
             // line about the default directory stays enabled.
             SetChecked(d.itemCheckCreateBackupCopy, false);
             EXPECT_FALSE(d.m_pBackupPathTxt->IsEnabled());
             EXPECT_FALSE(d.m_pBackupPathBtn->IsEnabled());
             EXPECT_TRUE(d.m_pSttcDefaultBackupDirectory->IsEnabled());
         },
         [this](const vdConfig& c) { return !c.CreateBackupCopy() && app_.m_bBackupCopy == 0; }},
        {"backup of zip archives", [](vdConfig& c) { c.SetCreateBackupCopyOfZipArchives(false); },
         [](const Configuration& d) { return !d.itemCheckCreateBackupZipArchive->GetValue(); },
         [](Configuration& d) { SetChecked(d.itemCheckCreateBackupZipArchive, true); },
         [](const vdConfig& c) { return c.CreateBackupCopyOfZipArchives(); }},
        {"all frames sets none of the result flags", [this](vdConfig& c) {
             // One result flag starts at 1, so the check can tell that picking the last format, 3,
             // clears it instead of finding it already clear.
             c.SetOutputFormat(0);
             app_.m_bSBSResult = 1;
         },
         [](const Configuration& d) { return d.itemRadioBoxOutputFormats->GetSelection() == 0; },
         [](Configuration& d) { Choose(d.itemRadioBoxOutputFormats, 3); },
         [this](const vdConfig& c) {
             // The chosen format is stored by its index, and the three flags must all be 0 in the
             // running application.
             return c.OutputFormat() == 3 && app_.m_bSBSResult == 0 && app_.m_bDICResult == 0 &&
                    app_.m_bOFOResult == 0;
         }},
        {"the backup folder loses its trailing separators", [](vdConfig& c) { c.SetBackupPath(""); },
         [](const Configuration& d) { return d.m_pBackupPathTxt->GetValue().empty(); },
         [backups](Configuration& d) { d.m_pBackupPathTxt->SetValue(backups + "//"); },
         [this, backups](const vdConfig& c) {
             // Both separators of the typed "//" are gone, in the store and in the application's
             // wide string copy. The backup copy case has already turned backup copies off, so the
             // path is written even while they are not made.
             return c.BackupPath() == backups && app_.m_sBackupPath == backups.ToStdWstring();
         }},
    });
}

// The folder is checked before any page is written, so one bad path holds back changes made on the
// other pages too. The check concerns a newly typed path: an empty one is accepted, and so is one
// that was already stored.
TEST_F(OptionsDialogPages, AMissingBackupFolderStopsEveryWriteUntilItIsCorrectedOrEmptied)
{
    const wxString missing = wxString::FromUTF8((dir_.path() / "no-such-folder").string());
    config_->SetBackupPath("");
    config_->SetDecimalOffset(false);
    Configuration& dialog = Open();
    // A change on another page, made so that the test can see whether anything was written despite
    // the refusal.
    SetChecked(dialog.itemCheckDecimalOffset, true);
    dialog.m_pBackupPathTxt->SetValue(missing);
    // Both buttons are tried on the same open dialog. The refused path stays in the field after
    // Apply, so OK meets it again without its being retyped.
    for (const int button : {wxID_APPLY, wxID_OK}) {
        SCOPED_TRACE(button);
        RecordingPrompt told(wxID_OK);
        Click(button);
        EXPECT_EQ(told.asked, 1);
        EXPECT_EQ(told.message, L"Warning: The specified folder does not exist:\n\n" + missing.ToStdWstring() +
                                    L"\n\nYou must enter a path for an existing folder.");
        EXPECT_TRUE(dialog.IsShown());
        // Apply stays enabled because the changes are still waiting to be written.
        EXPECT_TRUE(dialog.IsApplyEnabled());
        EXPECT_FALSE(config_->DecimalOffset()) << "no page was written";
        EXPECT_EQ(config_->BackupPath(), "");
    }
    // "/" reduces to nothing, which is accepted as no folder.
    dialog.m_pBackupPathTxt->SetValue("/");
    // This recorder lives to the end of the test, so the second check of its count also covers the
    // reopened dialog.
    RecordingPrompt none(wxID_OK);
    Click(wxID_OK);
    EXPECT_EQ(none.asked, 0);
    // The change made before the two refusals is written now, so the user does not have to make it
    // again.
    EXPECT_TRUE(config_->DecimalOffset());
    EXPECT_EQ(config_->BackupPath(), "");

    // A stored folder that has gone is not questioned while the field still holds it.
    config_->SetBackupPath(missing);
    Configuration& again = Open();
    // An unrelated change, so that OK really writes while the field still holds the missing
    // folder.
    SetChecked(again.itemCheckDecimalOffset, false);
    Click(wxID_OK);
    EXPECT_EQ(none.asked, 0);
    EXPECT_FALSE(config_->DecimalOffset());
    // The missing path is kept as stored; it is neither questioned nor emptied by the write.
    EXPECT_EQ(config_->BackupPath(), missing);
}

// After each OK the dialog tells whether that write changed a default that sessions start with.
// The changes are written one at a time, so every answer belongs to a single setting.
TEST_F(OptionsDialogPages, ASessionDefaultChangeIsToldApartAndOpenSessionsKeepTheirOwnCopies)
{
    // Starting values opposite to the changes below, so that each of those is a real difference
    // when OK writes it.
    config_->SetDecimalOffset(false);
    config_->SetTMSDblclkWord(false);
    config_->SetReloadPreviouslySession(true);
    // The open session's own value is noted before any write, to be compared once the stored
    // default has changed.
    const int sessionDoubleClick = session_->GetSessionDetails()->m_bTMSDblclkWord;
    struct Change {
        const char* name;
        std::function<void(Configuration&)> change;
        bool sessionDefault;
    };
    // Changes whose starting value is not set in this test flip whatever the control shows, so
    // they differ from the store in either state. The tab stop goes to 8 from the 4 set in SetUp.
    // The last two entries follow several session defaults and expect false, so an answer left
    // over from an earlier write would fail there.
    const Change changes[] = {
        {"reload sessions is no session default", [](Configuration& d) { SetChecked(d.m_ChkReloadSessions, false); },
         false},
        {"decimal offset", [](Configuration& d) { SetChecked(d.itemCheckDecimalOffset, true); }, true},
        {"tab stop text", [](Configuration& d) { d.itemTextCtrlTabStopVal->SetValue("8"); }, true},
        {"double click", [](Configuration& d) { SetChecked(d.m_bTMSDblclkWord, true); }, true},
        {"table ignored columns", [](Configuration& d) { d.m_sIgnoreColumnsTxt->SetValue("7"); }, true},
        {"table ignore case", [](Configuration& d) {
             SetChecked(d.m_sIgnoreCaseTableCheck, !d.m_sIgnoreCaseTableCheck->GetValue());
         },
         true},
        {"ignore case", [](Configuration& d) { SetChecked(d.itemCheckIgnoreCase, !d.itemCheckIgnoreCase->GetValue()); },
         true},
        {"root directories", [](Configuration& d) {
             SetChecked(d.itemCheckDisplayRootDir, !d.itemCheckDisplayRootDir->GetValue());
         },
         true},
        {"stripes are none", [](Configuration& d) {
             SetChecked(d.itemCheckEnableStripes, !d.itemCheckEnableStripes->GetValue());
         },
         false},
        {"backup of zip archives is none", [](Configuration& d) {
             SetChecked(d.itemCheckCreateBackupZipArchive, !d.itemCheckCreateBackupZipArchive->GetValue());
         },
         false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Configuration& dialog = Open();
        c.change(dialog);
        Click(wxID_OK);
        // Read after OK has hidden the dialog, so the answer must outlast the closing and be
        // worked out anew by each write.
        EXPECT_EQ(dialog.SessionDefaultsChangedAtLastWrite(), c.sessionDefault);
    }
    // Confirms that the stored default did change; the comparison with the open session below has
    // meaning only then.
    EXPECT_TRUE(config_->TMSDblclkWord());
    EXPECT_EQ(session_->GetSessionDetails()->m_bTMSDblclkWord, sessionDoubleClick)
        << "an open session keeps the default it started with";
}

} // namespace
} // namespace vdtest
