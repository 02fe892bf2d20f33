// The options dialog's Compare page (the text, binary and folder defaults new sessions start with, and how folder
// synchronisation warns) and its Sessions page (reopening at start-up, the active session's properties).
#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/services/AppServices.h"
#include "foundation/text/NumberFormat.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/ThemedWindowTree.h"

using vd_options::AddCheckBox;
using vd_options::kPageBorder;

namespace {

// Border in pixels, wider than the page's usual one, that sets dependent controls in from the
// check box or radio buttons they belong to.
constexpr int kIndent = 20;
// The largest number of lines logical line matching shows; a typed number is kept as typed.
constexpr int kLCSShownMax = 100;
// Used when logical line matching is switched on while no number is known. The label beside the
// field names the same number, so the two have to change together.
constexpr int kLCSDefault = 20;
// Window ids the page's handlers are bound to.
enum {
    // Each id has its own explicit value, so one can be added or removed without shifting the
    // others.
    kIdComparePage = 11002, kIdCompareBook = 11003, kIdTextTab = 11004, kIdBinaryTab = 11016, kIdFolderTab = 11018,
    kIdByChar = 10019, kIdByWord = 10020, kIdByLine = 10022, kIdLCSCheck = 10023, kIdConvertLE = 10024,
    kIdLCSEdit = 10025, kIdLCSScan = 10026, kIdLCSLines = 10027, kIdDblOpenNote = 10030, kIdCharToChar = 11011,
    kIdDblclkWord = 11014, kIdTripleLine = 11015, kIdDecimalOffset = 11017, kIdBasic = 11019, kIdFull = 11020,
    kIdSmart = 11021, kIdTextModeResult = 11022, kIdRecursive = 11167, kIdForceText = 11168,
    kIdRememberMode = 11169, kIdForceUndetected = 11170, kIdSpecifiedMode = 11171, kIdParentsPrompt = 11030,
    kIdResync = 11031, kIdChildrenPrompt = 11032, kIdSyncLog = 11173, kIdSessionsPage = 10000,
    kIdReloadSessions = 10001, kIdSessionProperties = 10003
};
// A stored warning shows its box while bit 0 is set; cleared, it is stored as not shown with this answer.
constexpr int kPromptShown = 1;
// Bit 0 is clear in 8, so on loading 8 & 1 gives 0 and the box shows as cleared, the same as for a
// stored 0.
constexpr int kPromptAnsweredOk = 8;
constexpr int kPromptNoAnswer = 0;
// The undetected-files setting: bit 0 forces one mode, bit 1 makes that mode binary.
constexpr int kForceUndetected = 1;
// The bits are independent. 1 forces text, 3 forces binary, and 2 means nothing is forced but
// binary stays remembered as the chosen mode.
constexpr int kForcedBinary = 2;

// The index of the first selected button; -1 for none.
int SelectedIndex(std::initializer_list<const wxRadioButton*> buttons)
{
    // The position in the list is the value that gets stored, so a caller has to list the buttons
    // in the same order here as it does for Select.
    int index = 0;
    for (const wxRadioButton* button : buttons) {
        if (button->GetValue())
            return index;
        ++index;
    }
    return -1;
}

// Selecting one button clears the others of its group. An index outside the list changes nothing,
// so a damaged setting leaves the group as it was.
void Select(std::initializer_list<wxRadioButton*> buttons, int index)
{
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons.begin()[index]->SetValue(true);
}

} // namespace

// Builds the notebook with its three tabs. The binary tab holds a single box and is made right
// here, while the other two have their own methods. Each tab is created as a child of the
// notebook, which wxNotebook requires of its pages.
wxWindow* Configuration::CreateComparePage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kIdComparePage);
    m_pCompareNotebook = new wxNotebook(page, kIdCompareBook);
    m_pCompareNotebook->AddPage(CreateCompareTextTab(m_pCompareNotebook), _("Text"));

    auto* binary =
        new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pCompareNotebook, kIdBinaryTab);
    auto* binaryColumn = new wxBoxSizer(wxVERTICAL);
    itemCheckDecimalOffset = AddCheckBox(binary, binaryColumn, _("Decimal offset"), kIdDecimalOffset);
    binary->SetSizer(binaryColumn);
    m_pCompareNotebook->AddPage(binary, _("Binary"));

    m_pCompareNotebook->AddPage(CreateCompareFolderTab(m_pCompareNotebook), _("Folder"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pCompareNotebook, 1, wxEXPAND | wxALL, kPageBorder);
    page->SetSizer(sizer);
    return page;
}

// Lays out the text tab and binds the two handlers that keep the line matching box, its number and
// m_iLCSEdit in step. The remaining controls here are only read and written by the load and write
// methods.
wxWindow* Configuration::CreateCompareTextTab(wxWindow* parent)
{
    auto* tab = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kIdTextTab);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_checkLCS = AddCheckBox(tab, column, _("&Logical line matching"), kIdLCSCheck);
    auto* scanRow = new wxBoxSizer(wxHORIZONTAL);
    m_sttcLCS1 = new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, tab, kIdLCSScan,
                                                  _("Scan"));
    m_editLCS = new kortaThemes::kortaTextCtrl(0, tab, kIdLCSEdit, wxEmptyString);
    m_sttcLCS2 = new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, tab,
                                                  kIdLCSLines, _("lines (default: 20)"));
    scanRow->Add(m_sttcLCS1, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kPageBorder);
    scanRow->Add(m_editLCS, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kPageBorder);
    scanRow->Add(m_sttcLCS2, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(scanRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, kPageBorder);
    // The row was added with the normal border. Its sizer item is changed afterwards so that the
    // row sits further in, below the box that switches it on.
    column->GetItem(scanRow)->SetBorder(kIndent);

    itemCheckChToChLineComp = AddCheckBox(tab, column, _("&Use character to character line comparison"), kIdCharToChar);

    auto* highlighting = kortaThemes::NewThemedBoxSizer(wxHORIZONTAL, tab, _("Highlighting"));
    wxWindow* box = highlighting->GetStaticBox();
    // wxRB_GROUP starts a new group, and the radio buttons created after it join in until another
    // one carries the flag. By word and by line therefore have to be created straight after this
    // one, or the three would not exclude each other.
    m_pByCharRadio =
        new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, box, kIdByChar,
                                          _("By &character"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pByWordRadio = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, box,
                                                       kIdByWord, _("&By word"));
    m_pByLineRadio = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, box,
                                                       kIdByLine, _("B&y line"));
    // A spacer before each button and one after the last share the spare width equally, so the
    // buttons stay evenly spread when the dialog is resized.
    for (wxRadioButton* radio : {m_pByCharRadio, m_pByWordRadio, m_pByLineRadio}) {
        highlighting->AddStretchSpacer();
        highlighting->Add(radio, 0, wxALL, kPageBorder);
    }
    highlighting->AddStretchSpacer();
    column->Add(highlighting, 0, wxEXPAND | wxALL, kPageBorder);

    // The bottom border is left out so that the note below sits close to this box.
    m_bTMSDblclkWord = AddCheckBox(tab, column, _("Use double click to select &word"), kIdDblclkWord, wxLEFT | wxRIGHT | wxTOP);
    m_pSttcDblOpenInHVs =
        new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, tab, kIdDblOpenNote,
                                         "\t" + _("(ctrl+double click to open file in HV)"));
    // The text is only a hint to the option above, and disabling it shows it greyed.
    m_pSttcDblOpenInHVs->Disable();
    column->Add(m_pSttcDblOpenInHVs, 0, wxLEFT | wxRIGHT | wxBOTTOM, kPageBorder);
    m_bTMSTripleLine = AddCheckBox(tab, column, _("Use &triple click to select line"), kIdTripleLine);
    m_ConvertLECheck = AddCheckBox(tab, column, _("&On merge convert line endings to destination type (Unix/Mac/DOS)"), kIdConvertLE);
    tab->SetSizer(column);

    // Bound last, because the click handler goes through SetLCSValue, which needs the box, the
    // field and both labels.
    m_checkLCS->Bind(wxEVT_CHECKBOX, &Configuration::OnCLcsCheckClick, this);
    m_editLCS->Bind(wxEVT_TEXT, &Configuration::OnCLcsEditTextUpdated, this);
    return tab;
}

// Builds the folder tab from three groups: method and options side by side, synchronisation below
// them. Two dependencies are wired up at the end: the smart method governs the text mode box, and
// the box for undetected files governs the choice of mode.
wxWindow* Configuration::CreateCompareFolderTab(wxWindow* parent)
{
    auto* tab = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kIdFolderTab);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* groups = new wxBoxSizer(wxHORIZONTAL);

    auto* method = kortaThemes::NewThemedBoxSizer(wxVERTICAL, tab, _("Compare method"));
    wxWindow* methodBox = method->GetStaticBox();
    // Starts the group for the three methods. Full and smart join it because they follow directly
    // and share the same parent.
    itemRadioBasic = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, methodBox,
                                                       kIdBasic, _("Basic (size and date only)"), wxDefaultPosition,
                                                       wxDefaultSize, wxRB_GROUP);
    itemRadioFull = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, methodBox,
                                                      kIdFull, _("Full (byte-by-byte)"));
    itemRadioSmart =
        new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, methodBox, kIdSmart,
                                          _("Smart (includes text compare with ignore options)"));
    for (wxRadioButton* radio : {itemRadioBasic, itemRadioFull, itemRadioSmart})
        method->Add(radio, 0, wxALL, kPageBorder);
    itemCheckTextModeResult = AddCheckBox(methodBox, method, _("Text mode in result"), kIdTextModeResult);
    // Replaces the flags the box was added with. Without a top border, and with the wider one at
    // the sides, it reads as a sub-option of the smart method above it.
    method->GetItem(itemCheckTextModeResult)->SetFlag(wxLEFT | wxRIGHT | wxBOTTOM);
    method->GetItem(itemCheckTextModeResult)->SetBorder(kIndent);
    groups->Add(method, 1, wxEXPAND | wxALL, kPageBorder);

    auto* options = kortaThemes::NewThemedBoxSizer(wxVERTICAL, tab, _("Compare options"));
    wxWindow* optionsBox = options->GetStaticBox();
    itemCheckRecursiveCompare = AddCheckBox(optionsBox, options, _("Recursive compare"), kIdRecursive);
    itemCheckForceLoadFilesTextMode =
        AddCheckBox(optionsBox, options, _("Force load files in text mode"), kIdForceText);
    itemCheckRemCompModeFileExtensions =
        AddCheckBox(optionsBox, options, _("Remember compare mode for file extensions"), kIdRememberMode);
    itemCheckForceLoadUndetected =
        AddCheckBox(optionsBox, options, _("Force load undetected files in specified mode"), kIdForceUndetected);
    // The index has a meaning on saving: 1 sets the binary bit, 0 leaves it clear, so text has to
    // stay first. With one row specified, the two choices stand side by side.
    const wxString modes[] = {_("&Text mode  "), _("&Binary mode    ")};
    itemRadioSpecifiedMode = new wxRadioBox(optionsBox, kIdSpecifiedMode, wxEmptyString, wxDefaultPosition,
                                            wxDefaultSize, 2, modes, 1, wxRA_SPECIFY_ROWS);
    itemRadioSpecifiedMode->SetSelection(0);
    options->Add(itemRadioSpecifiedMode, 0, wxLEFT | wxRIGHT | wxBOTTOM, kIndent);
    groups->Add(options, 1, wxEXPAND | wxALL, kPageBorder);
    column->Add(groups, 0, wxEXPAND);

    auto* sync = kortaThemes::NewThemedBoxSizer(wxVERTICAL, tab, _("Folder Sync"));
    wxWindow* syncBox = sync->GetStaticBox();
    // Creates the synchronisation boxes and binds each to OnSyncPromptClick on the way, so a box
    // added through this helper enables the Apply button without further wiring.
    const auto syncCheck = [&](int id, const char* name, const wxString& label) {
        auto* check =
            new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, syncBox, id, label,
                                           wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
        sync->Add(check, 0, wxALL, kPageBorder);
        check->Bind(wxEVT_CHECKBOX, &Configuration::OnSyncPromptClick, this);
        return check;
    };
    m_chbxSyncShowLogInOutWnd =
        syncCheck(kIdSyncLog, "IDC_SHOW_SYNC_LOG_CHECK", _("Show Sync Log in Output Window"));
    m_chbxChildrenPrompt =
        syncCheck(kIdChildrenPrompt, "IDC_CHILDREN_PROMPT_CHECK",
                  _("Warn when changing a folder's action will change actions for subfolders and files"));
    m_chbxParentsPrompt = syncCheck(kIdParentsPrompt, "IDC_PARENTS_PROMPT_CHECK",
                                    _("Warn whenever VD automatically changes a parent folder's action"));
    m_chbxResync = syncCheck(kIdResync, "IDC_RESYNC_CHECK", _("Show re-sync confirmation after rules were changed"));
    column->Add(sync, 0, wxEXPAND | wxALL, kPageBorder);
    tab->SetSizer(column);

    for (wxRadioButton* radio : {itemRadioBasic, itemRadioFull, itemRadioSmart})
        radio->Bind(wxEVT_RADIOBUTTON, &Configuration::OnFolderMethodSelected, this);
    itemCheckForceLoadUndetected->Bind(wxEVT_CHECKBOX, &Configuration::OnVdIdCheckForceLoadUnDetectedClick, this);
    return tab;
}

wxWindow* Configuration::CreateSessionsPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kIdSessionsPage);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_ChkReloadSessions = AddCheckBox(page, column, _("Reload sessions previously open on startup"), kIdReloadSessions);
    m_BtnSessionProperties = new kortaThemes::kortaButton(0, page, kIdSessionProperties, _("Session Properties"));
    column->Add(m_BtnSessionProperties, 0, wxALL, kPageBorder);
    page->SetSizer(column);
    m_BtnSessionProperties->Bind(wxEVT_BUTTON, &Configuration::OnVdxSessionPropertiesClick, this);
    return page;
}

// Brings the box, the number and the enabled state of the row into line in one step. 250 ticks the
// box and shows and keeps 100, whereas 35 is kept as it is. Zero or less clears the box and
// disables the row but leaves m_iLCSEdit and the text alone, so that ticking the box again can
// restore the number.
void Configuration::SetLCSValue(int value)
{
    const bool on = value > 0;
    m_checkLCS->SetValue(on);
    if (on) {
        m_iLCSEdit = std::min(value, kLCSShownMax);
        // Setting the text raises wxEVT_TEXT, so OnCLcsEditTextUpdated runs within this call. It
        // reads back the number just assigned to m_iLCSEdit, which is why that assignment comes
        // first.
        m_editLCS->SetValue(korta_util::KORTA_Int2Str(m_iLCSEdit, 10));
    }
    for (wxWindow* row : {static_cast<wxWindow*>(m_sttcLCS1), static_cast<wxWindow*>(m_editLCS),
                          static_cast<wxWindow*>(m_sttcLCS2)})
        row->Enable(on);
}

// One number carries both facts: 0 stands for switched off, anything else is the line count. The
// upper limit is not applied here, so a typed 250 is returned as 250.
int Configuration::GetLCSValue() const { return m_checkLCS->GetValue() ? m_iLCSEdit : 0; }

void Configuration::OnCLcsCheckClick(wxCommandEvent& event)
{
    if (m_checkLCS->GetValue()) {
        // After loading a stored 0 there may be no earlier number to go back to, and SetLCSValue
        // would take 0 as off and clear the box the user has just ticked. With the default put in,
        // the field shows 20 instead.
        if (m_iLCSEdit == 0)
            m_iLCSEdit = kLCSDefault;
        SetLCSValue(m_iLCSEdit);
    } else {
        SetLCSValue(0);
    }
    event.Skip();
}

void Configuration::OnCLcsEditTextUpdated(wxCommandEvent& event)
{
    // An emptied field is ignored and the last number stays in force. Deleting 35 without typing
    // anything new still stores 35.
    if (!m_editLCS->GetValue().empty())
        m_iLCSEdit = korta_util::KORTA_Str2Int(m_editLCS->GetValue());
    event.Skip();
}

// The text mode box is only disabled, not cleared. Its tick comes back into play when smart is
// chosen again, and WriteCompareSettings saves it whichever method is selected.
void Configuration::OnFolderMethodSelected(wxCommandEvent& event)
{
    // Only the smart method compares the text of files, so only it can show its result in text mode.
    itemCheckTextModeResult->Enable(event.GetEventObject() == itemRadioSmart);
    event.Skip();
}

// The chosen mode stays selected while the radio box is disabled, and it is saved along with the
// cleared force bit.
void Configuration::OnVdIdCheckForceLoadUnDetectedClick(wxCommandEvent& event)
{
    itemRadioSpecifiedMode->Enable(itemCheckForceLoadUndetected->GetValue());
    event.Skip();
}

void Configuration::OnSyncPromptClick(wxCommandEvent&)
{
    // The button pointer is tested first, so a click is harmless when the dialog has no Apply
    // button.
    if (m_bApply)
        m_bApply->Enable();
}

void Configuration::OnVdxSessionPropertiesClick(wxCommandEvent& event)
{
    // The link is optional. When nobody has set it, the click has no effect here beyond being
    // passed on.
    if (m_links.showSessionProperties)
        m_links.showSessionProperties();
    event.Skip();
}

void Configuration::LoadCompareTextSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    itemCheckChToChLineComp->SetValue(c.UseCharToCharLineComparison());
    // Any non-zero stored value counts as on. Writing brings it down to 1 or 0.
    m_ConvertLECheck->SetValue(c.ConvertMergedLineEndings() != 0);
    m_bTMSDblclkWord->SetValue(c.TMSDblclkWord());
    m_bTMSTripleLine->SetValue(c.TMSTripleLine());
    // Goes through SetLCSValue rather than setting the box directly, so the number and the enabled
    // state of the row follow along.
    SetLCSValue(c.DiffBlockSizeInFile());
    Select({m_pByCharRadio, m_pByWordRadio, m_pByLineRadio}, c.HighlightingMode());
}

void Configuration::LoadCompareBinarySettings() { itemCheckDecimalOffset->SetValue(vdConfig::Instance()->DecimalOffset()); }

// Selecting buttons and boxes from code does not raise their click events. This method therefore
// has to set the enabled state of the text mode box and of the mode choice itself, by the same
// rules as the two click handlers.
void Configuration::LoadCompareFolderSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    const int method = c.FolderComparisonMethod();
    // With a stored method outside 0 to 2, neither the buttons nor the enabled state of the text
    // mode box are touched.
    if (method >= 0 && method <= 2) {
        Select({itemRadioBasic, itemRadioFull, itemRadioSmart}, method);
        itemCheckTextModeResult->Enable(method == 2);
    }
    itemCheckTextModeResult->SetValue(c.TextModeInResult());
    itemCheckRecursiveCompare->SetValue(c.FolderCompareRecursiveMode());
    itemCheckForceLoadFilesTextMode->SetValue(c.ForceLoadFilesinTextMode());
    itemCheckRemCompModeFileExtensions->SetValue(c.RememberCompareModeForFileExtensions());
    // A stored 3 selects binary, ticks the box and enables the choice. A stored 2 also selects
    // binary, but leaves the box cleared and the choice disabled.
    const int undetected = c.ForceLoadUndetectedFilesInSpecifiedMode();
    itemRadioSpecifiedMode->SetSelection((undetected & kForcedBinary) ? 1 : 0);
    itemCheckForceLoadUndetected->SetValue((undetected & kForceUndetected) != 0);
    itemRadioSpecifiedMode->Enable((undetected & kForceUndetected) != 0);
}

void Configuration::LoadReloadSessionsPreviouslyOpenOnStartUpSetting()
{
    m_ChkReloadSessions->SetValue(vdConfig::Instance()->ReloadPreviouslySession());
}

void Configuration::InitSyncData()
{
    // ApplySyncChanges leaves under the same condition. The two tests belong together: if only
    // this one applied, boxes that were never filled would be written over the stored settings.
    if (!vd::GetAppServices())
        return;
    const vdConfig& c = *vdConfig::Instance();
    m_chbxSyncShowLogInOutWnd->SetValue(c.SyncShowLogInOutWnd());
    m_chbxChildrenPrompt->SetValue((c.SyncChildrenPrompt() & kPromptShown) != 0);
    m_chbxParentsPrompt->SetValue((c.SyncParentsPrompt() & kPromptShown) != 0);
    m_chbxResync->SetValue((c.SyncReSyncPrompt() & kPromptShown) != 0);
}

// Saves all three tabs of the notebook at once. The synchronisation group is not included, as
// ApplySyncChanges handles it separately.
void Configuration::WriteCompareSettings()
{
    vdConfig& c = *vdConfig::Instance();
    c.SetDiffBlockSizeInFile(GetLCSValue());
    c.SetUseCharToCharLineComparison(itemCheckChToChLineComp->GetValue());
    // SelectedIndex gives -1 when no button is selected, and the stored mode then stays as it is.
    // The comparison method below is treated the same way.
    if (const int highlighting = SelectedIndex({m_pByCharRadio, m_pByWordRadio, m_pByLineRadio}); highlighting >= 0)
        c.SetHighlightingMode(highlighting);
    c.SetConvertMergedLineEndings(m_ConvertLECheck->GetValue() ? 1 : 0);
    c.SetTMSDblclkWord(m_bTMSDblclkWord->GetValue());
    c.SetTMSTripleLine(m_bTMSTripleLine->GetValue());
    c.SetDecimalOffset(itemCheckDecimalOffset->GetValue());
    if (const int method = SelectedIndex({itemRadioBasic, itemRadioFull, itemRadioSmart}); method >= 0)
        c.SetFolderComparisonMethod(method);
    c.SetTextModeInResult(itemCheckTextModeResult->GetValue());
    c.SetFolderCompareRecursiveMode(itemCheckRecursiveCompare->GetValue());
    c.SetForceLoadFilesinTextMode(itemCheckForceLoadFilesTextMode->GetValue());
    c.SetRememberCompareModeForFileExtensions(itemCheckRemCompModeFileExtensions->GetValue());
    // Puts the two controls back into one number. Ticked with binary gives 1 | 2 = 3, ticked with
    // text gives 1, and cleared with binary gives 2, so the mode is still there after the next
    // load.
    c.SetForceLoadUndetectedFilesInSpecifiedMode((itemCheckForceLoadUndetected->GetValue() ? kForceUndetected : 0) |
                                                 (itemRadioSpecifiedMode->GetSelection() == 1 ? kForcedBinary : 0));
}

void Configuration::WriteReloadSessionsSetting()
{
    vdConfig::Instance()->SetReloadPreviouslySession(m_ChkReloadSessions->GetValue());
}

void Configuration::ApplySyncChanges()
{
    if (!vd::GetAppServices())
        return;
    vdConfig& c = *vdConfig::Instance();
    c.SetSyncShowLogInOutWnd(m_chbxSyncShowLogInOutWnd->GetValue());
    // The whole value is replaced, not just bit 0: ticked stores 1, cleared stores 8. InitSyncData
    // looks at bit 0 alone, so both come back as the state they were saved in.
    c.SetSyncChildrenPrompt(m_chbxChildrenPrompt->GetValue() ? kPromptShown : kPromptAnsweredOk);
    c.SetSyncParentsPrompt(m_chbxParentsPrompt->GetValue() ? kPromptShown : kPromptAnsweredOk);
    // Unlike the two warnings above, a cleared re-sync box stores 0, so no answer is recorded for
    // it.
    c.SetSyncReSyncPrompt(m_chbxResync->GetValue() ? kPromptShown : kPromptNoAnswer);
}
