// The options dialog's check whether a default that open sessions carry as their own was changed: sessions copy
// these when they are set up, so a change may also be wanted in the sessions already open.
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "text/ui/IgnoreRulesListCtrl.h"

namespace {

// The selected button's number: 2 for the third, else 1 for the second, else 0.
int ChoiceNumber(const wxRadioButton* second, const wxRadioButton* third)
{
    // The third button is tested first, so it decides before the second is looked at. The first
    // button is not passed in: it stands for the 0 left when neither of the others is on.
    return third->GetValue() ? 2 : second->GetValue() ? 1 : 0;
}

} // namespace

bool Configuration::IgnoreRulesEdited() const
{
    // The list writes its rows into this local set, which is dropped on return. Only the returned
    // answer is used, so asking leaves the stored rules as they were.
    stTMSIgnoreOptions rules = StoredIgnoreRules();
    return m_lstIgnoreRules->SaveRulesToIgnoreOptions(&rules);
}

// Compares controls with stored settings and writes nothing. It has to run before the dialog's
// values are written to the configuration: afterwards both sides agree and no change is found.
bool Configuration::CheckActiveSession() const
{
    const vdConfig& c = *vdConfig::Instance();
    // Number fields are compared as text, so nothing is parsed here: a stored 4 becomes "4" and
    // equals a field that shows 4.
    const auto number = [](int value) { return wxString::Format("%d", value); };
    // The first difference ends the chain, so the ignore rules are gathered only when all the
    // tests before them found none. Controls are brought to the stored form first: the radio box
    // counts as on for a selection other than 0, the line ending check box becomes 1 or 0, and a
    // radio group becomes its number, so "by line" compares as 2 and "by word" as 1. A new default
    // that sessions copy needs its own term here, or its change goes unnoticed.
    return (itemRadioSSM->GetSelection() != 0) != c.ScrollMap() ||
           itemCheckChToChLineComp->GetValue() != c.UseCharToCharLineComparison() ||
           GetLCSValue() != c.DiffBlockSizeInFile() ||
           itemCheckIgnoreBlankLines->GetValue() != c.IgnoreBlankLinesInText() ||
           itemCheckIgnoreWhiteSpace->GetValue() != c.IgnoreWhiteSpacesInText() ||
           itemCheckIgnoreCase->GetValue() != c.IgnoreCaseInTextCompare() ||
           itemCheckIgnoreLineTerminators->GetValue() != c.IgnoreLineTerminatorInTextCompare() ||
           itemCheckDisplayColumnRuler->GetValue() != c.DisplayColumnRuler() ||
           m_sBeginingOfFile->GetValue() != number(c.IgnoreFirstNoOfLines()) ||
           m_sEndOfFile->GetValue() != number(c.IgnoreLastNoOfLines()) || IgnoreRulesEdited() ||
           itemCheckMarkEmptyLines->GetValue() != c.MarkEmptyLines() ||
           itemCheckShowTabs->GetValue() != c.ShowTabs() ||
           itemTextCtrlTabStopVal->GetValue() != number(c.TabStopValue()) ||
           itemCheckShowLineTerminator->GetValue() != c.ShowLineTerminators() ||
           ChoiceNumber(m_pByWordRadio, m_pByLineRadio) != c.HighlightingMode() ||
           (m_ConvertLECheck->GetValue() ? 1 : 0) != c.ConvertMergedLineEndings() ||
           m_bTMSDblclkWord->GetValue() != c.TMSDblclkWord() || m_bTMSTripleLine->GetValue() != c.TMSTripleLine() ||
           itemCheckDecimalOffset->GetValue() != c.DecimalOffset() ||
           ChoiceNumber(itemRadioFull, itemRadioSmart) != c.FolderComparisonMethod() ||
           itemCheckTextModeResult->GetValue() != c.TextModeInResult() ||
           itemCheckRecursiveCompare->GetValue() != c.FolderCompareRecursiveMode() ||
           m_sIgnoreFolderFileTypes->GetValue() != c.IgnoreFoldersFileTypes() ||
           itemCheckIgnoreTimestampDiff->GetValue() != c.IgnoreTimestampDifferences() ||
           itemCheckShowPreviewFile->GetValue() != c.ShowPreviewFile() ||
           itemCheckDisplayRootDir->GetValue() != c.DisplayRootDirectories() ||
           // Table sessions carry their ignore options as their own too.
           m_sIgnoreColumnsTxt->GetValue() != c.IgnoreColumns() || m_sIgnoreRowsTxt->GetValue() != c.IgnoreRows() ||
           m_sIgnoreCellsContainingTxt->GetValue() != c.IgnoreCellsContaining() ||
           m_sIgnoreCaseTableCheck->GetValue() != c.IgnoreCaseInTableCompare();
}
