// The session properties dialog: reading the session into its page, writing the page back as a settings string,
// and the OK, Apply, OK and Run and Cancel commands.
#include "sessionframe/ui/SessionProperties.h"

#include <algorithm>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "binary/BinModes.h"
#include "config/Config.h"
#include "config/SettingRanges.h"
#include "session/SessionHost.h"
#include "foundation/compare/CompareIgnoreRanges.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/ui/FittedDialog.h"
#include "foundation/ui/MessageBox.h"
#include "session/MissingInputs.h"
#include "session/SessionDetails.h"
#include "session/SessionProp.h"
#include "session/SessionSettings.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "sessionframe/ui/TextIgnoreOptions.h"
#include "text/ui/IgnoreRulesListCtrl.h"
#include "themes/ui/ThemedWindowTree.h"

namespace {

bool IsFolderMode(int mode)
{
    return korta_util::IsDSModes(mode);
}

// Text is what is left once folder, binary and table modes are ruled out, much as PageOfMode falls
// back to the text page. CheckPage relies on it to decide whether there are numbers to check.
bool IsTextMode(int mode)
{
    return !IsFolderMode(mode) && !korta_util::IsBSModes(mode) && mode != VD_MODE_TABLE;
}

// Blanks are trimmed from a copy, so the field itself keeps what was typed. The whole text must be
// a number: " 8 " gives 8, while "8x" and an empty field give 0. A caller cannot tell a typed 0
// from unreadable text.
long Number(const wxTextCtrl* field)
{
    long value = 0;
    return field->GetValue().Trim().Trim(false).ToLong(&value) ? value : 0;
}

wxString Text(long value)
{
    return wxString::Format("%ld", value);
}

// The hide filter's bits behind the page's hide boxes, in their order (the bit of value 4 has no box).
constexpr int kHideBits[] = {1, 2, 8, 16, 32, 64, 128, 256};
// The table show filter's bits of the two hide-same boxes.
constexpr int kHideSameRows = 1;
constexpr int kHideSameColumns = 2;
// A TAB cannot be typed into the separator field: it is shown, and typed, as these two characters.
constexpr const char* kTabShown = "^t";

// A table side's separator is one character: a longer one (a hand-edited session) counts by its first.
wxString SeparatorShown(const std::wstring& stored)
{
    // The emptiness test must come first, as front() needs at least one character. A stored TAB,
    // alone or followed by more, shows as "^t"; an empty separator goes on to substr and gives an
    // empty field.
    if (!stored.empty() && stored.front() == L'\t')
        return kTabShown;
    return wxString(stored.substr(0, 1));
}

// The inverse of SeparatorShown. Only the exact text "^t" becomes a TAB; anything else is cut to
// its first character, so ";," is stored as ";" and "^x" as "^". An empty field stays empty.
std::wstring SeparatorStored(const wxString& shown)
{
    if (shown == kTabShown)
        return L"\t";
    return shown.ToStdWstring().substr(0, 1);
}

// The positions of the folder column layouts in a stored folder session: after the head, the inputs and 25
// option fields.
int FolderColumnsField(int mode)
{
    // The third input of a three-way session moves what follows by one field: its three layouts
    // are read at 32 to 34, those of a two-way session at 31 to 33.
    return mode == VD_MODE_FOLDER_3WAY ? 32 : 31;
}

} // namespace

// m_nSessionModePage is computed from m_nSessionModeType, so the class must declare the mode
// before the page: members are initialised in declaration order, not in the order of this list.
// Without a session object the mode is -1, and the object is then used no further here as long as
// -1 is not a compare mode.
vdxSessionProperties::vdxSessionProperties(wxWindow* parent, wxWindow* pParentTree,
                                           const wxString& strSessionProperties, vdSessionDetails* pSessionDetails,
                                           bool bOpened, wxTreeItemId itemId, bool bIsOtherPagesEnable,
                                           wxWindowID id, const wxString& caption, const wxPoint& pos,
                                           const wxSize& size, long style)
    : m_pParentTree(pParentTree), m_pSessionDetails(pSessionDetails), m_strSessionProperties(strSessionProperties),
      m_itemId(itemId), m_bOtherPageEnable(bIsOtherPagesEnable), m_bOpened(bOpened),
      m_nSessionModeType(pSessionDetails ? pSessionDetails->GetCompareMode() : -1),
      m_nSessionModePage(PageOfMode(m_nSessionModeType))
{
    // The controls are made inside this call, so everything below that touches a field or button
    // has to stay after it. The theme is attached once the controls exist.
    vd::CreateFittedDialog(
        *this, parent, id, caption, pos, size, style,
        [this] {
            CreateControls();
            kortaThemes::ThemedWindowTree::Attach(this);
        },
        true);
    // Only the table page lets its group name be selected and copied.
    for (wxTextCtrl* group : {m_txtGroupNameTMode, m_txtGroupNameBMode, m_txtGroupNameFMode})
        group->Disable();

    // The message does not end construction. The dialog still opens, but its fields are filled
    // from the session only for a compare mode.
    if (m_nSessionModeType == -1)
        korta_util::VDxMessageBox("Can't find a Session Type; seems Settings are not properly saved", _("Veldane"),
                                  wxOK | wxCENTRE);
    if (korta_util::IsCompareMode(m_nSessionModeType)) {
        const std::wstring stored = strSessionProperties.ToStdWstring();
        // The string is read into the caller's session object first, because LoadPage takes its
        // values from that object and not from the string.
        m_pSessionDetails->StringToSession(stored, -1);
        // The column layouts have no control on the page. They are kept here as raw text so that
        // SaveSettings can hand them back when the session is written again.
        for (int slot = 0; slot < 3; ++slot)
            m_sColData[static_cast<size_t>(slot)] =
                SessionStringField(strSessionProperties, FolderColumnsField(m_nSessionModeType) + slot);
        m_strUUID = m_pSessionDetails->GetSessionUUID();
        LoadPage();
        // SetValue sends a text event, unlike the ChangeValue calls in LoadPage. OnEdited is not
        // bound yet at this point, so filling in the name does not count as an edit.
        SetSessionName(m_pSessionDetails->GetSessionName());
    }
    // Apply matters only for a session whose open compare takes the change.
    m_btnApply->Enable(m_bOpened || !korta_util::IsCompareMode(m_nSessionModeType));

    m_nbSessionProperties->Bind(wxEVT_LEFT_DOWN, &vdxSessionProperties::OnLeftClick, this);
    m_btnOk->Bind(wxEVT_BUTTON, &vdxSessionProperties::OnOkButtonClicked, this);
    m_btnApply->Bind(wxEVT_BUTTON, &vdxSessionProperties::OnApplyClicked, this);
    m_btnOkAndRun->Bind(wxEVT_BUTTON, &vdxSessionProperties::OnOkRunButtonClicked, this);
    m_btnCancel->Bind(wxEVT_BUTTON, &vdxSessionProperties::OnCancelClicked, this);
    // No change has been reported yet, so the first state of the Modify and Delete buttons is set
    // by a direct call.
    OnRulesChanged();
    // The list reports a changed rule through this callback, so Apply is enabled here as OnEdited
    // does it for the other controls.
    m_lstIgnoreRules->SetOnChange([this] {
        OnRulesChanged();
        m_btnApply->Enable(m_bOpened);
    });
    // Edits made from now on are the user's.
    Bind(wxEVT_TEXT, &vdxSessionProperties::OnEdited, this);
    // Command events travel up from a control to its dialog, so one handler bound here serves the
    // whole page. A control with a handler of its own must skip the event for it to arrive.
    Bind(wxEVT_CHECKBOX, &vdxSessionProperties::OnEdited, this);
    Bind(wxEVT_RADIOBUTTON, &vdxSessionProperties::OnEdited, this);
    Bind(wxEVT_RADIOBOX, &vdxSessionProperties::OnEdited, this);
}

// The order is binary, folder, table, then text for whatever remains. The page chosen here decides
// which fields SessionNameField and InputField return and which branch LoadPage and StorePage
// take.
int vdxSessionProperties::PageOfMode(int iMode)
{
    if (iMode == VD_MODE_BINARY_FAST || iMode == VD_MODE_BINARY_SMART)
        return kBinaryPage;
    if (IsFolderMode(iMode))
        return kFolderPage;
    return iMode == VD_MODE_TABLE ? kTablePage : kTextPage;
}

// Works from the mode passed in, not from the dialog's own page, and gives null for a mode that is
// no compare mode, so the result must be tested.
wxTextCtrl* vdxSessionProperties::GroupNameField(int iMode) const
{
    if (!korta_util::IsCompareMode(iMode))
        return nullptr;
    switch (PageOfMode(iMode)) {
    case kBinaryPage: return m_txtGroupNameBMode;
    case kFolderPage: return m_txtGroupNameFMode;
    case kTablePage: return m_txtGroupNameTableMode;
    default: return m_txtGroupNameTMode;
    }
}

// Follows the page fixed at construction. The text page is the default, so there is a field to
// return even when the session's mode was not recognised.
wxTextCtrl* vdxSessionProperties::SessionNameField() const
{
    switch (m_nSessionModePage) {
    case kBinaryPage: return m_txtSessionNameBMode;
    case kFolderPage: return m_txtSessionNameFMode;
    case kTablePage: return m_txtSessionNameTableMode;
    default: return m_txtSessionNameTMode;
    }
}

// Slots count from 1 and the arrays from 0. The binary and table pages have two inputs, so slot 3
// gives null there and callers must test for it. The folder and text branches index without a
// check: the slot has to be 1 to 3.
wxTextCtrl* vdxSessionProperties::InputField(int slot) const
{
    const size_t i = static_cast<size_t>(vd::ZeroBasedOf(slot));
    switch (m_nSessionModePage) {
    case kBinaryPage: return i < 2 ? m_txtFileBMode[i] : nullptr;
    case kFolderPage: return m_txtFolderFMode[i];
    case kTablePage: return i < 2 ? m_txtFileTableMode[i] : nullptr;
    default: return m_txtFileTMode[i];
    }
}

// Does nothing without a session host. The name it returns goes through TryToSetFTPNames, which
// leaves the field as it was when the name is empty.
void vdxSessionProperties::OnFTPOpen(int pane, int mode)
{
    if (vdSessionHost* host = GetSessionHost())
        TryToSetFTPNames(pane, host->AskRemoteFileName(GetId(), pane, mode));
}

// The pane is checked before InputField is called, since that indexes its arrays directly.
// SetValue is used rather than ChangeValue because its text event reaches OnEdited, which enables
// Apply for an open session just as typing would.
void vdxSessionProperties::TryToSetFTPNames(int pane, const wxString& name)
{
    if (name.empty() || pane < 1 || pane > 3 || !korta_util::IsCompareMode(m_nSessionModeType))
        return;
    if (wxTextCtrl* field = InputField(pane))
        field->SetValue(name);
}

wxString vdxSessionProperties::GetSessionName() const
{
    return SessionNameField()->GetValue();
}

void vdxSessionProperties::SetSessionName(const wxString& sName)
{
    SessionNameField()->SetValue(sName);
}

bool vdxSessionProperties::IsApplyEnabled() const
{
    return m_btnApply->IsEnabled();
}

// Gives the mode number as text. A binary session answers from the radio buttons and not from its
// stored mode, so a kind picked in the dialog counts before it is saved. A mode not listed here
// gives "3".
wxString vdxSessionProperties::GetCompareType() const
{
    switch (m_nSessionModeType) {
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: return m_radioFastBinCompare->GetValue() ? "5" : "6";
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
    case VD_MODE_FOLDER_SYNC:
    case VD_MODE_TABLE:
    case VD_MODE_GIT: return Text(m_nSessionModeType);
    default: return "3";
    }
}

// Fills only the page of the session's mode, from an object that must already hold the session.
// StorePage is the counterpart: a setting added to one needs its line in the other. Text fields
// are filled with ChangeValue, which sends no text event.
void vdxSessionProperties::LoadPage()
{
    const vdSessionDetails& d = *m_pSessionDetails;
    const int mode = m_nSessionModeType;
    // A Git session's inputs are the repository's: they are shown, not edited.
    const bool git = mode == VD_MODE_GIT || d.Git().GetGitReviewMode();
    for (int slot = 1; slot <= 3; ++slot) {
        wxTextCtrl* field = InputField(slot);
        if (!field)
            continue;
        if (git)
            field->ChangeValue(slot == 3 ? d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine)
                                         : d.SelectFileName(static_cast<unsigned char>(slot), 0));
        else
            field->ChangeValue(slot == 1 ? d.GetFirstObject() : slot == 2 ? d.GetSecondObject() : d.GetThirdObject());
        // Apply_BinaryMode compares the fields with these names to find out which input the user
        // has changed.
        if (m_nSessionModePage == kBinaryPage && slot <= 2)
            m_binaryNamesShown[vd::ZeroBasedOf(slot)] = field->GetValue().ToStdWstring();
        if (git) {
            field->Disable();
            // Nor can another file be browsed for, here or on a server.
            if (wxSizer* row = field->GetContainingSizer())
                for (wxSizerItem* item : row->GetChildren())
                    if (auto* button = wxDynamicCast(item->GetWindow(), wxAnyButton))
                        button->Disable();
        }
    }
    if (m_nSessionModePage == kTextPage) {
        m_chkRelationalLineMode->SetValue(d.m_bRelationLinesMode);
        // One stored number carries both the box and the size, with 0 meaning off. A stored 0
        // leaves the box clear and offers 20; a stored 35 ticks it and shows 35, or the range's
        // maximum if that is lower. StorePage writes 0 again when the box is clear.
        m_checkLCS->SetValue(d.m_iDiffBlockSizeInFile > 0);
        m_editLCS->ChangeValue(d.m_iDiffBlockSizeInFile > 0 ? Text(std::min(d.m_iDiffBlockSizeInFile,
                                                                             vdconfig::kLogicalLineScanRange.max))
                                                            : wxString("20"));
        // Setting a check box from code sends no event, so the row is updated by hand, and only
        // after the box has its value, which this call reads.
        EnableLogicalLineMatchingRow();
        m_chkUseCharacter->SetValue(d.m_bUseByteToByteForHighlighting);
        m_chkLineModeMerge->SetValue(d.m_bMergeLineMode);
        m_chkMarkEmptyLines->SetValue(d.m_bShowEmptyLines);
        m_chkShowTabs->SetValue(d.m_bShowTabs == 1);
        // A stored form that ends before its tab width (older strings) reads 0, which OK refuses: the page
        // offers the default width instead, as the session itself draws with a default then.
        m_txtTabStopValue->ChangeValue(Text(d.m_nTabLength > 0 ? d.m_nTabLength : vdCfg()->TabStopValue()));
        m_chkShowLineTerminators->SetValue(d.m_bShowLT == 1);
        m_chkWordWrap->SetValue(d.m_bWrapLongLines);
        // A radio box takes only an index it has, so a stored number outside 0 to 2 selects the
        // first choice. The next OK then stores that 0.
        m_pHighlightingRadio->SetSelection(d.m_iHighlightingMode >= 0 && d.m_iHighlightingMode <= 2
                                               ? d.m_iHighlightingMode
                                               : 0);
        m_chkShowScaledMap->SetValue(d.m_bShowScaledMap);
        // Both column switches share one number and are tested as separate bits. The range texts
        // are shown even when their switch is off, so turning one on again does not need the
        // ranges typed anew.
        const int ranges = d.m_CompareIgnoreData.nSwitchTextCompareIgnore;
        m_CompareCheck->SetValue((ranges & kCompareOnlyListedColumns) != 0);
        m_CompareRangesEdit->ChangeValue(d.m_sCompareRange);
        m_IgnoreCheck->SetValue((ranges & kIgnoreListedColumns) != 0);
        m_IgnoreRangesEdit->ChangeValue(d.m_sIgnoreRange);
        const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
        m_chkIgnoreBlankLInes->SetValue(o.m_bIgnoreBlankLines != 0);
        m_chkIgnoreWhiteSpaces->SetValue(o.m_bIgnoreWSpace != 0);
        m_chkIgnoreCase->SetValue(o.m_bIgnoreCase != 0);
        m_chkIgnoreLineTerminators->SetValue(o.m_bIgnoreLineTermDiffs != 0);
        m_IgnoreFromBegin->ChangeValue(Text(o.m_nIgnoreFromBegin));
        m_IgnoreTillEnd->ChangeValue(Text(o.m_nIgnoreTillEnd));
        m_lstIgnoreRules->ReadRulesFromIgnoreOptions(&o, false);
        if (git)
            for (wxWindow* w : std::initializer_list<wxWindow*>{m_CompareCheck, m_CompareRangesEdit, m_IgnoreFromBegin,
                                                                m_IgnoreTillEnd, m_IgnoreCheck, m_IgnoreRangesEdit,
                                                                m_txtSessionNameTMode})
                w->Disable();
    } else if (m_nSessionModePage == kBinaryPage) {
        // This page is reached only with one of the two binary modes, so exactly one of these
        // calls sets a button.
        m_radioFastBinCompare->SetValue(mode == VD_MODE_BINARY_FAST);
        m_radioSmartBinCompare->SetValue(mode == VD_MODE_BINARY_SMART);
        m_chkDisplayOffsetasDecimal->SetValue(d.m_bDecimalOffset);
        // An open binary session keeps its kind: its comparator is already made.
        m_radioFastBinCompare->Enable(!m_bOpened);
        m_radioSmartBinCompare->Enable(!m_bOpened);
    } else if (m_nSessionModePage == kFolderPage) {
        // The stored method is 0, 1 or 2 for basic, full and smart. StorePage tests full and smart
        // and stores 0 when neither is set.
        const int method = d.GetFMSCompareMethod();
        m_radioBasic->SetValue(method == 0);
        m_radioFull->SetValue(method == 1);
        m_radioSmart->SetValue(method == 2);
        m_chkTextModeInResult->SetValue(d.GetTextModeCompareResultInDirMode(-1) == 1);
        // Has to follow the radio buttons above, as it reads the smart one.
        EnableSmartMethodControls();
        m_chkRecursiveCompare->SetValue(d.GetRecursy(-1) != 0);
        m_pCmbbxUseCRC->SetValue(d.GetUseCRC(-1) != 0);
        m_txtIgnoreTypes->ChangeValue(d.GetDirCompIgnoreFilter(-1));
        m_chkIgnoreTSDiff->SetValue(d.GetIgnoreTimestampDifferences(-1) == 1);
        // The filter is a sum of bits: 18 is 2 + 16 and ticks the boxes at index 1 and 3. The
        // boxes and kHideBits are matched by index alone, so neither may be reordered or
        // lengthened without the other.
        const int hide = d.GetFilterDirHide(-1);
        for (size_t i = 0; i < m_chkHide.size(); ++i)
            m_chkHide[i]->SetValue((hide & kHideBits[i]) != 0);
        // The boxes at index 4 and 5 stand for the bits 32 and 64 and can be used only with a
        // recursive compare. Disabling leaves their ticks in place, and StorePage still stores
        // them.
        m_chkHide[4]->Enable(m_chkRecursiveCompare->GetValue());
        m_chkHide[5]->Enable(m_chkRecursiveCompare->GetValue());
        m_chkDisplayRootDirs->SetValue(d.GetUseShortRoot(-1));
        // The text options of a folder session are edited on this copy by their own dialog. The
        // session gets them back from StorePage, and only if that dialog was confirmed.
        m_stFolderTextIgnore = d.m_stTMSIgnoreOptions;
    } else {
        for (unsigned char side = 1; side <= 2; ++side) {
            const size_t i = side - 1u;
            m_sActiveSheet[i] = d.GetSheetName(side);
            LoadSheetList(side);
            // The separator the table is read with stands in the field, so that what is shown is what OK
            // stores; the session's own only when none is found.
            const wxString found = FoundSeparator(side);
            const std::wstring& separator = side == 1 ? d.m_wcTableDelimiterSymbol1 : d.m_wcTableDelimiterSymbol2;
            m_pDelimiterTxt[i]->ChangeValue(SeparatorShown(found.empty() ? separator : found.ToStdWstring()));
            m_pUseRow1AsHeaderCheck[i]->SetValue(d.GetFirstRowMode(side) != 0);
        }
        const stTableIgnoreOptions& o = d.m_stTableIgnoreOptions;
        m_pIgnoreColumnsTxt->ChangeValue(o.m_sIgnoreColumns);
        m_pIgnoreRowsTxt->ChangeValue(o.m_sIgnoreRows);
        m_pIgnoreCellsContainingTxt->ChangeValue(o.m_sIgnoreCellsContaining);
        m_pIgnoreCaseTableCheck->SetValue(o.m_bIgnoreCase);
        m_pHideSameColumnsCheck->SetValue(d.TestTableShowMode(kHideSameColumns));
        m_pHideSameRowsCheck->SetValue(d.TestTableShowMode(kHideSameRows));
    }
}

// Checks only the numbers of the text page; other pages pass at once. StoreSettings calls it
// before anything is written, so a refusal leaves the session and the tree as they were.
bool vdxSessionProperties::CheckPage()
{
    if (!IsTextMode(m_nSessionModeType))
        return true;
    // Number turns an empty or unreadable field into 0, so those cases get this message too, along
    // with a typed 0 or negative width. The range check that follows then deals with what is left,
    // such as a width that is too large.
    if (Number(m_txtTabStopValue) <= 0) {
        korta_util::VDxMessageBox("Tab stop value should be greater than 0.", _("Veldane"), wxOK | wxICON_INFORMATION);
        return false;
    }
    // A wider tab stop leaves the panes no room to draw the text: the options refuse it too.
    if (!vdconfig::ReadWholeNumber(m_txtTabStopValue->GetValue(), vdconfig::kTabStopRange)) {
        korta_util::VDxMessageBox(vdconfig::WholeNumberRefusal(_("Tab stop value"), vdconfig::kTabStopRange),
                                  _("Veldane"), wxOK | wxICON_INFORMATION);
        // The whole number is selected so that the next keystroke replaces it.
        m_txtTabStopValue->SetFocus();
        m_txtTabStopValue->SelectAll();
        return false;
    }
    // The numeric filter lets a sign through; a negative count of lines would be taken as no lines at the start
    // and as a suffix below zero at the end. An empty field means none.
    const std::pair<wxTextCtrl*, wxString> counts[] = {{m_IgnoreFromBegin, _("Lines ignored at the beginning")},
                                                       {m_IgnoreTillEnd, _("Lines ignored at the end")}};
    // A disabled field is passed over because the user could not correct it: LoadPage disables
    // both for a Git session. An empty field passes as well, and Number later stores it as 0.
    for (const auto& [field, name] : counts) {
        if (!field->IsEnabled() || field->GetValue().Strip(wxString::both).empty() ||
            vdconfig::ReadWholeNumber(field->GetValue(), vdconfig::kIgnoredLinesRange))
            continue;
        korta_util::VDxMessageBox(vdconfig::WholeNumberRefusal(name, vdconfig::kIgnoredLinesRange), _("Veldane"),
                                  wxOK | wxICON_INFORMATION);
        field->SetFocus();
        field->SelectAll();
        return false;
    }
    return true;
}

// Writes to the session passed in, which SaveSettings has already filled from the stored string,
// so that settings without a control survive. The text page's column ranges are missing here on
// purpose of order: they can be refused, and SaveSettings parses them afterwards.
void vdxSessionProperties::StorePage(vdSessionDetails& d) const
{
    const int mode = m_nSessionModeType;
    d.SetSessionUUID(m_strUUID.ToStdWstring());
    d.SetSessionName(GetSessionName().ToStdWstring());
    // The name is the user's now, not one made of the inputs' aliases.
    for (int slot = 1; slot <= 3; ++slot)
        d.ResetAliasData(slot);
    const bool git = mode == VD_MODE_GIT || d.Git().GetGitReviewMode();
    // The fields of a Git session show names worked out from the repository. Writing them back
    // would replace the stored inputs with those names.
    if (!git) {
        // On a page without a third field this gives an empty string, so the third input is
        // cleared rather than left over.
        const auto typed = [this](int slot) {
            const wxTextCtrl* field = InputField(slot);
            return field ? field->GetValue().ToStdWstring() : std::wstring();
        };
        d.SetFirstObject(typed(1));
        d.SetSecondObject(typed(2));
        d.SetThirdObject(typed(3));
    }
    if (m_nSessionModePage == kTextPage) {
        d.m_bRelationLinesMode = m_chkRelationalLineMode->GetValue();
        d.m_iDiffBlockSizeInFile = m_checkLCS->GetValue() ? static_cast<int>(Number(m_editLCS)) : 0;
        d.m_bUseByteToByteForHighlighting = m_chkUseCharacter->GetValue();
        d.m_bMergeLineMode = m_chkLineModeMerge->GetValue();
        d.m_bShowEmptyLines = m_chkMarkEmptyLines->GetValue();
        d.m_bShowTabs = m_chkShowTabs->GetValue() ? 1 : 0;
        d.m_nTabLength = static_cast<int>(Number(m_txtTabStopValue));
        d.m_bShowLT = m_chkShowLineTerminators->GetValue() ? 1 : 0;
        d.m_bWrapLongLines = m_chkWordWrap->GetValue();
        d.m_iHighlightingMode = m_pHighlightingRadio->GetSelection();
        d.m_bShowScaledMap = m_chkShowScaledMap->GetValue();
        stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
        o.m_bIgnoreBlankLines = m_chkIgnoreBlankLInes->GetValue() ? 1 : 0;
        o.m_bIgnoreWSpace = m_chkIgnoreWhiteSpaces->GetValue() ? 1 : 0;
        o.m_bIgnoreCase = m_chkIgnoreCase->GetValue() ? 1 : 0;
        o.m_bIgnoreLineTermDiffs = m_chkIgnoreLineTerminators->GetValue() ? 1 : 0;
        o.m_nIgnoreFromBegin = static_cast<int>(Number(m_IgnoreFromBegin));
        o.m_nIgnoreTillEnd = static_cast<int>(Number(m_IgnoreTillEnd));
        m_lstIgnoreRules->SaveRulesToIgnoreOptions(&o);
        d.m_CompareIgnoreData.nSwitchTextCompareIgnore = (m_CompareCheck->GetValue() ? kCompareOnlyListedColumns : 0) |
                                                         (m_IgnoreCheck->GetValue() ? kIgnoreListedColumns : 0);
    } else if (m_nSessionModePage == kBinaryPage) {
        // This is the one page that can change the session's mode. For an open session both
        // buttons are disabled, so the mode it was loaded with is written again.
        d.SetCompareMode(m_radioSmartBinCompare->GetValue() ? VD_MODE_BINARY_SMART : VD_MODE_BINARY_FAST);
        d.m_bDecimalOffset = m_chkDisplayOffsetasDecimal->GetValue();
    } else if (m_nSessionModePage == kFolderPage) {
        d.SetFMSCompareMethod(m_radioFull->GetValue() ? 1 : m_radioSmart->GetValue() ? 2 : 0);
        d.SetTextModeCompareResultInDirMode(m_chkTextModeInResult->GetValue() ? 1 : 0, -1);
        d.SetRecursy(m_chkRecursiveCompare->GetValue() ? 1 : 0, -1);
        d.SetUseCRC(m_pCmbbxUseCRC->GetValue() ? 1 : 0, -1);
        d.SetDirCompIgnoreFilter(m_txtIgnoreTypes->GetValue().ToStdWstring(), -1);
        d.SetIgnoreTimestampDifferences(m_chkIgnoreTSDiff->GetValue() ? 1 : 0, -1);
        // The bits are passed one by one and not as a new whole filter, because the bit of value 4
        // has no box from which it could be read.
        for (size_t i = 0; i < m_chkHide.size(); ++i)
            d.SetFilterDirHideEx(kHideBits[i], m_chkHide[i]->GetValue(), -1);
        d.SetUseShortRoot(m_chkDisplayRootDirs->GetValue(), -1);
        // Without a confirmed options dialog the text options stay as they were read from the
        // stored string.
        if (m_bFolderTextIgnoreChanged)
            d.m_stTMSIgnoreOptions = m_stFolderTextIgnore;
    } else {
        for (unsigned char side = 1; side <= 2; ++side) {
            const size_t i = side - 1u;
            // An empty name means no sheet is known for this side, and the stored sheet name is
            // then kept.
            if (!m_sActiveSheet[i].empty())
                d.SetSheetName(side, m_sActiveSheet[i].ToStdWstring());
            (side == 1 ? d.m_wcTableDelimiterSymbol1 : d.m_wcTableDelimiterSymbol2) =
                SeparatorStored(m_pDelimiterTxt[i]->GetValue());
            // The box knows only on and off, while the stored mode is a number. It is written only
            // when the two disagree: a stored 2 with the box still ticked stays 2 and does not
            // become 1.
            const bool header = m_pUseRow1AsHeaderCheck[i]->GetValue();
            if (header != (d.GetFirstRowMode(side) != 0))
                d.SetFirstRowMode(side, header ? 1 : 0);
        }
        stTableIgnoreOptions& o = d.m_stTableIgnoreOptions;
        o.m_sIgnoreColumns = m_pIgnoreColumnsTxt->GetValue();
        o.m_sIgnoreRows = m_pIgnoreRowsTxt->GetValue();
        o.m_sIgnoreCellsContaining = m_pIgnoreCellsContainingTxt->GetValue();
        o.m_bIgnoreCase = m_pIgnoreCaseTableCheck->GetValue();
        // Clicked boxes give an open session its whole filter: a matching-only filter left behind them,
        // which no box shows, could hide every difference on screen. A saved session keeps the matching-only
        // filters no ticked box contradicts.
        if (m_bShowModeChanged && m_bOpened) {
            d.SetTableShowMode(HideSameFilter(), true, true);
        } else if (m_bShowModeChanged) {
            d.SetTableShowMode(kHideSameColumns, m_pHideSameColumnsCheck->GetValue(), false);
            d.SetTableShowMode(kHideSameRows, m_pHideSameRowsCheck->GetValue(), false);
        }
    }
}

// Each box gives its own bit: both ticked make 2 | 1 = 3, none makes 0. StorePage and
// StoreSettings both use it, so the copy that is saved and the open session get the same filter.
int vdxSessionProperties::HideSameFilter() const
{
    return (m_pHideSameColumnsCheck->GetValue() ? kHideSameColumns : 0) |
           (m_pHideSameRowsCheck->GetValue() ? kHideSameRows : 0);
}

// Builds the settings string and changes neither the caller's session nor the tree. An empty
// result has two meanings, told apart by bSaved: true when the name is blank or there is no UUID,
// false when a column range was refused.
wxString vdxSessionProperties::SaveSettings(bool& bSaved)
{
    bSaved = true;
    // The trimmed copy serves only for the blank test. StorePage reads the field again and stores
    // the name with its blanks as typed.
    wxString name = GetSessionName();
    if (m_strUUID.empty() || name.Trim().Trim(false).empty())
        return wxString();
    const int mode = korta_util::IsCompareMode(m_nSessionModeType) ? m_nSessionModeType : VD_MODE_TEXT;
    // The page is written over a copy of the session as it was given, so that what the page does not show
    // (ignore rules, encodings, Git state...) is kept as it stands.
    vdSessionDetails d(mode, nullptr);
    d.StringToSession(m_strSessionProperties.ToStdWstring(), mode);
    StorePage(d);
    if (m_nSessionModePage == kTextPage) {
        // The && stops at the first refused text, so the ignored ranges are not parsed once the
        // compared ones fail. The session written to is a local copy, and a half-finished one is
        // simply dropped.
        const bool rangesOk =
            d.SetStructurDataFromTextCompIgnor(m_CompareRangesEdit->GetValue().ToStdWstring(), 1, 1, true) != 0 &&
            d.SetStructurDataFromTextCompIgnor(m_IgnoreRangesEdit->GetValue().ToStdWstring(), 0, 1, true) != 0;
        if (!rangesOk) {
            bSaved = false;
            return wxString();
        }
    }
    // The inputs, the column layouts and the show mode are handed over beside the session itself.
    // The layouts are those kept in m_sColData, while the inputs come from the copy that StorePage
    // has just updated.
    stSessionSettingsSource source;
    for (int slot = 1; slot <= 3; ++slot) {
        const size_t i = static_cast<size_t>(vd::ZeroBasedOf(slot));
        source.paneFiles[i] = slot == 1 ? d.GetFirstObject() : slot == 2 ? d.GetSecondObject() : d.GetThirdObject();
        source.columnsData[i] = m_sColData[i].ToStdWstring();
    }
    source.iShowMode = d.GetTextShowMode();
    return GetSessionSettings(&d, source);
}

// The common path of OK, OK and Run and Apply: check the page, build the string, give it to the
// tree, then read it back into the caller's session. Nothing outside the dialog is touched before
// the string is complete, so false means that the session still stands as it was.
bool vdxSessionProperties::StoreSettings()
{
    if (!CheckPage())
        return false;
    bool bSaved = false;
    const wxString stored = SaveSettings(bSaved);
    // Must be tested before the string is: a refused range also returns an empty string and would
    // otherwise be reported as a blank name.
    if (!bSaved)
        return false;
    if (stored.empty()) {
        korta_util::VDxMessageBox("Session name must not be blank.", _("Veldane"), wxOK | wxICON_INFORMATION);
        return false;
    }
    // The parent window need not be a session tree. When it is not, this step is left out and the
    // session object is still updated.
    if (auto* tree = dynamic_cast<vdxSessionTreeCtrl*>(m_pParentTree)) {
        tree->SetNewNodeProp(stSessionProp_Instances{stored, wxString(), wxString()});
        tree->SetSessionUpdateFlg(1);
    }
    const bool binary = m_nSessionModePage == kBinaryPage;
    // Taken before StringToSession overwrites the setting; afterwards the old offset format could
    // no longer be compared with the new one.
    const bool decimal = binary && m_pSessionDetails->m_bDecimalOffset;
    m_pSessionDetails->StringToSession(stored.ToStdWstring(), -1);
    // Without these the ranges just typed would be lost at the next saving of the session.
    if (m_nSessionModePage == kTextPage)
        m_pSessionDetails->ReadStoredColumnRanges();
    // Reading a record adds its show bits to the filter in force, which the clicked boxes replace.
    if (m_nSessionModePage == kTablePage && m_bShowModeChanged && m_bOpened)
        m_pSessionDetails->SetTableShowMode(HideSameFilter(), true, true);
    // The next save starts from this string, so edits made after an Apply build on what that Apply
    // stored.
    m_strSessionProperties = stored;
    if (binary)
        Apply_BinaryMode(decimal);
    return true;
}

// Carries the stored changes over to a binary compare that is already open; otherwise there is
// nothing to update. The parameter is the offset format from before the save, since the session
// already holds the new one.
void vdxSessionProperties::Apply_BinaryMode(bool decimal)
{
    vdSessionDetails& d = *m_pSessionDetails;
    CBinModes* modes = d.GetBinModes();
    if (!m_bOpened || !modes)
        return;
    bool changed = false;
    for (unsigned char pane = 1; pane <= 2; ++pane) {
        const wxTextCtrl* field = InputField(pane);
        const std::wstring typed = field ? field->GetValue().ToStdWstring() : std::wstring();
        // Letter case is ignored here: "Data.bin" retyped as "data.bin" is not a change of input
        // and does not by itself cause the call at the end.
        if (!wxString(typed).IsSameAs(m_binaryNamesShown[vd::ZeroBasedOf(pane)], false)) {
            modes->SetWindowTextC(pane, typed.c_str());
            modes->InsertStringC(pane, 0, typed.c_str());
            changed = true;
        }
        // A name that differs only in case is still the one stored.
        d.CopyStringToFileName(pane, typed);
        d.SetFileNameSet(pane, !typed.empty());
    }
    const bool decimalNow = m_chkDisplayOffsetasDecimal->GetValue();
    d.m_bDecimalOffset = decimalNow;
    if (decimalNow != decimal)
        changed = true;
    // One call covers all changes together, and it is left out when neither an input nor the
    // offset format changed.
    if (changed)
        modes->SessionPropertiesApplied();
}

// LoadPage calls this after setting the radio buttons, because the state of both controls follows
// from the smart button alone.
void vdxSessionProperties::EnableSmartMethodControls()
{
    const bool smart = m_radioSmart->GetValue();
    m_chkTextModeInResult->Enable(smart);
    m_btnTextIgnoreOptions->Enable(smart);
}

// OK stores what the dialog shows, also after an Apply: edits made since would be lost otherwise.
void vdxSessionProperties::OnOkButtonClicked(wxCommandEvent&)
{
    // When storing is refused the dialog stays open with everything still typed in, ready to be
    // corrected.
    if (StoreSettings())
        EndModal(kOk);
}

void vdxSessionProperties::OnOkRunButtonClicked(wxCommandEvent&)
{
    if (!StoreSettings())
        return;
    // Stored either way; run only with every input there, else the compare would end on a missing file.
    const wxString missing = MissingInputsText();
    if (!missing.empty()) {
        korta_util::VDxMessageBox(missing, _("Veldane"), wxOK | wxICON_WARNING);
        // Ends as a plain OK: the caller learns that the session was stored but gets no request to
        // run it.
        EndModal(kOk);
        return;
    }
    EndModal(kOkAndRun);
}

// Looks at the session object and not at the fields, so it must be called after StoreSettings has
// read the new inputs into it. An empty result means that no input is missing.
wxString vdxSessionProperties::MissingInputsText() const
{
    const vdSessionDetails& d = *m_pSessionDetails;
    // A session in Git review mode is checked as a Git session whatever mode the dialog was opened
    // with.
    const int mode = d.Git().GetGitReviewMode() ? VD_MODE_GIT : m_nSessionModeType;
    const std::vector<int> missing =
        vd::MissingInputs(mode, {d.GetFirstObject(), d.GetSecondObject(), d.GetThirdObject()});
    if (missing.empty())
        return wxString();
    const wxString kind = m_nSessionModePage == kFolderPage ? _("Folder %d: %s") : _("File %d: %s");
    wxString text = _("The session was saved but not run: these inputs cannot be found.") + "\n";
    for (const int slot : missing) {
        const wxTextCtrl* field = InputField(slot);
        const wxString name = field ? field->GetValue() : wxString();
        // A blank field still gets its line, so the user sees which slot to fill: an empty second
        // input of a text session reads "File 2: (none)".
        text += "\n" + wxString::Format(kind, slot, name.empty() ? _("(none)") : name);
    }
    return text;
}

void vdxSessionProperties::OnApplyClicked(wxCommandEvent&)
{
    if (!StoreSettings())
        return;
    // Remembered for a later Cancel, which must then leave the tree's update flag set. Apply stays
    // disabled until the next edit enables it again.
    m_bApply = true;
    m_btnApply->Disable();
}

// Cancel drops only what was not yet stored. After an Apply the flag that StoreSettings set in the
// tree is left alone, as that change stands; without one it is put back to 0.
void vdxSessionProperties::OnCancelClicked(wxCommandEvent&)
{
    if (!m_bApply)
        if (auto* tree = dynamic_cast<vdxSessionTreeCtrl*>(m_pParentTree))
            tree->SetSessionUpdateFlg(0);
    EndModal(kCancel);
}

// Switches every window placed directly in the number's sizer row, so a control added there later
// follows along. The check box itself has to stay out of that row: once disabled with the rest, it
// could not be ticked again.
void vdxSessionProperties::EnableLogicalLineMatchingRow()
{
    // The number and its labels count only while the matching is on.
    if (wxSizer* row = m_editLCS->GetContainingSizer())
        for (wxSizerItem* item : row->GetChildren())
            if (wxWindow* w = item->GetWindow())
                w->Enable(m_checkLCS->GetValue());
}

void vdxSessionProperties::OnEdited(wxCommandEvent& event)
{
    event.Skip();
    // Apply is offered only while the session is open in a compare; for one that is merely saved,
    // an edit leaves it disabled.
    m_btnApply->Enable(m_bOpened);
}

// Modify and Delete need a rule to act on. The list's callback runs this after each reported
// change, so the buttons follow when the selection is gone.
void vdxSessionProperties::OnRulesChanged()
{
    const bool selected = m_lstIgnoreRules->GetSelection() != wxNOT_FOUND;
    m_btnModifyRule->Enable(selected);
    m_btnDeleteRule->Enable(selected);
}

// The options dialog starts from the current copy, so opening it twice shows the choices made the
// first time. Leaving it without OK changes neither the copy nor the flag that StorePage looks at.
void vdxSessionProperties::OnTextIgnoreOptionsClicked(wxCommandEvent&)
{
    TextIgnoreOptions dlg(this, m_stFolderTextIgnore);
    if (dlg.ShowModal() != wxID_OK)
        return;
    dlg.GetTextIgnoreOptions(m_stFolderTextIgnore);
    m_bFolderTextIgnoreChanged = true;
    // Command events stop at the dialog they arise in, so edits made in the options dialog never
    // reach OnEdited and Apply has to be enabled here.
    m_btnApply->Enable(m_bOpened);
}

// A mouse event that is not skipped ends here, so the notebook does not get the click and its page
// does not change.
void vdxSessionProperties::OnLeftClick(wxMouseEvent& event)
{
    // Only a new session may look at another kind's page.
    if (m_bOtherPageEnable)
        event.Skip();
}
