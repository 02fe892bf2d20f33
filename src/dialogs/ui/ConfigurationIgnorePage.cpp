// The options dialog's Ignore Options page: what text compares ignore by default (switches, lines at the start and
// end, the default ignore rules) and what folder compares leave out.
#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/compare/StoredValueForms.h"
#include "model/IgnoreRuleString.h"
#include "text/ui/IgnoreRulesListCtrl.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/ThemedWindowTree.h"

using vd_options::AddCheckBox;
using vd_options::kPageBorder;

namespace {

// The handlers in CreateIgnoreOptionsPage are bound to the control objects and not to these ids,
// so none of them depends on a value here. The numbers do not run in order, so a new id has to be
// checked against the whole list.
enum {
    kIdIgnorePage = 11037, kIdIgnoreBook = 11038, kIdTextTab = 11039, kIdFolderTab = 11049, kIdTableTab = 10005,
    kIdBlankLines = 11040, kIdCase = 11041, kIdWhiteSpace = 11042, kIdLineTerminators = 11043,
    kIdFirstLines = 11047, kIdLastLines = 11048, kIdRules = 10009, kIdAddRule = 10010, kIdModifyRule = 10028,
    kIdDeleteRule = 10029, kIdFolderTypes = 11050, kIdTimestamps = 11051, kIdIgnoreColumns = 10013,
    kIdIgnoreRows = 10014, kIdIgnoreCells = 10015, kIdIgnoreTableCase = 10016
};

// The four stored rule strings, with the rule type each one holds.
struct StoredRules {
    // Getter and setter are held as member pointers, so that loading and writing can run over the
    // same rows, calling them as (c.*stored.get)() and (c.*stored.set)(text).
    wxString (vdConfig::*get)() const;
    void (vdConfig::*set)(const wxString&);
    // Picks the rule list inside stTMSIgnoreOptions through IgnoreRulesOfType, on load and on
    // write alike. It has to belong to the same setting as the two pointers, or rules of one kind
    // would be stored as another.
    int type;
};
// StoredIgnoreRules and WriteIgnoreOptionsSettings both walk this table, so a row added here is
// loaded and saved by both without further code.
const StoredRules kStoredRules[] = {
    {&vdConfig::IgnoreLinesBeginWith, &vdConfig::SetIgnoreLinesBeginWith, VD_IGNORE_RULE_BEGINS_WITH},
    {&vdConfig::IgnoreLinesContainingString, &vdConfig::SetIgnoreLinesContainingString, VD_IGNORE_RULE_CONTAINS},
    {&vdConfig::IgnoreLinesEndWith, &vdConfig::SetIgnoreLinesEndWith, VD_IGNORE_RULE_ENDS_WITH},
    {&vdConfig::IgnoreBetween, &vdConfig::SetIgnoreBetween, VD_IGNORE_RULE_BETWEEN}};

// A line count as typed: read as the C library reads a long (leading blanks, a sign, digits up to the first
// other character); an empty field keeps the stored count.
void WriteLineCount(const wxTextCtrl* field, vdConfig& c, void (vdConfig::*set)(const int&))
{
    wxString text = field->GetValue();
    // The empty test comes before the trim: an empty field leaves the stored count alone, while a
    // field of blanks passes the test, trims to nothing and is stored as 0.
    if (text.empty())
        return;
    // Only the right end is trimmed, since strtol skips leading blanks itself. It stops at the
    // first character that is no digit, so " 12 " gives 12 and "7x" gives 7.
    text.Trim(true);
    (c.*set)(static_cast<int>(std::strtol(text.utf8_str().data(), nullptr, 10)));
}

} // namespace

// Parses each stored string into the list its type selects, so that all kinds end up in one
// structure the list control can show. It starts from a fresh structure and only reads the
// configuration.
stTMSIgnoreOptions Configuration::StoredIgnoreRules()
{
    const vdConfig& c = *vdConfig::Instance();
    stTMSIgnoreOptions rules;
    for (const StoredRules& stored : kStoredRules)
        korta_util::GetIgnoreRulesFromString(korta_util::IgnoreRulesOfType(rules, stored.type), (c.*stored.get)(),
                                             stored.type, false);
    return rules;
}

// Builds the tabs and their handlers but loads no settings; the Load methods must run before the
// controls mean anything. The windows are made with plain new because each is owned by its parent
// window, and each sizer by the window or sizer it is handed to.
wxWindow* Configuration::CreateIgnoreOptionsPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kIdIgnorePage);
    m_pIgnoreNotebook = new wxNotebook(page, kIdIgnoreBook);

    // The tab panel is a child of the notebook and not of the page, since wxNotebook wants its
    // pages to have it as their parent.
    auto* text =
        new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pIgnoreNotebook, kIdTextTab);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The grid fills row by row in the order of the calls: blank lines and case share the first
    // row, white space and line terminators the second. The gaps are 1 pixel between rows and 80
    // between columns.
    auto* switches = new wxFlexGridSizer(2, 2, 1, 80);
    itemCheckIgnoreBlankLines = AddCheckBox(text, switches, _("Ignore &blank lines"), kIdBlankLines);
    itemCheckIgnoreCase = AddCheckBox(text, switches, _("&Ignore case"), kIdCase);
    itemCheckIgnoreWhiteSpace = AddCheckBox(text, switches, _("Ignore &white space"), kIdWhiteSpace);
    itemCheckIgnoreLineTerminators = AddCheckBox(text, switches, _("Ignore &line terminators"), kIdLineTerminators);
    column->Add(switches, 0, wxALL, kPageBorder);

    auto* lines = kortaThemes::NewThemedBoxSizer(wxVERTICAL, text, _("Ignore a defined number of lines:"));
    // Controls inside a static box sizer belong under its box, so lineField makes them children of
    // the box and not of the tab panel.
    wxWindow* box = lines->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 2, 0, 10);
    grid->AddGrowableCol(1);
    // Each call adds one label and then one field, which fills one row of the two-column grid.
    // Adding only one of them would push all later cells into the wrong column.
    const auto lineField = [&](const wxString& label, int id) {
        grid->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, box, wxID_ANY,
                                                   label),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
        // The validator keeps typing to numeric characters. The "0" stands only until
        // LoadIgnoreOptionsTextSettings puts the stored count in.
        auto* field = new kortaThemes::kortaTextCtrl(0, box, id, "0", wxDefaultPosition, wxSize(170, -1), 0,
                                                     wxTextValidator(wxFILTER_NUMERIC));
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
        return field;
    };
    m_sBeginingOfFile = lineField(_("At the beginning of file:"), kIdFirstLines);
    m_sEndOfFile = lineField(_("At the end of file:"), kIdLastLines);
    lines->Add(grid, 0, wxEXPAND);
    column->Add(lines, 0, wxEXPAND | wxALL, kPageBorder);

    column->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, text, wxID_ANY,
                                                 _("Default ignore rules:")),
                0, wxLEFT | wxRIGHT | wxTOP, kPageBorder);
    auto* rulesRow = new wxBoxSizer(wxHORIZONTAL);
    m_lstIgnoreRules = new CIgnoreRulesListCtrl(text, kIdRules, wxDefaultPosition, wxSize(-1, 150),
                                                wxBORDER_SIMPLE | wxVSCROLL);
    rulesRow->Add(m_lstIgnoreRules, 1, wxEXPAND | wxALL, kPageBorder);
    auto* ruleButtons = new wxBoxSizer(wxVERTICAL);
    // Add is a plain local because nothing on this page switches it off. The other two are
    // members, since LoadIgnoreOptionsTextSettings has to enable or disable them too.
    wxButton* add = new kortaThemes::kortaButton(0, text, kIdAddRule, _("&Add"));
    m_btnModifyRule = new kortaThemes::kortaButton(0, text, kIdModifyRule, _("&Modify"));
    m_btnDeleteRule = new kortaThemes::kortaButton(0, text, kIdDeleteRule, _("&Delete"));
    for (wxButton* button : {add, m_btnModifyRule, m_btnDeleteRule})
        ruleButtons->Add(button, 0, wxEXPAND | wxALL, kPageBorder);
    rulesRow->Add(ruleButtons, 0);
    // This row alone has a proportion above 0 in the column, so extra height of the tab goes to
    // the rules list.
    column->Add(rulesRow, 1, wxEXPAND);
    text->SetSizer(column);
    m_pIgnoreNotebook->AddPage(text, _("Text"));

    auto* folder =
        new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pIgnoreNotebook, kIdFolderTab);
    auto* folderColumn = new wxBoxSizer(wxVERTICAL);
    auto* typesRow = new wxBoxSizer(wxHORIZONTAL);
    typesRow->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, folder,
                                                   wxID_ANY, _("Ignore folders/file types")),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    m_sIgnoreFolderFileTypes = new kortaThemes::kortaTextCtrl(0, folder, kIdFolderTypes, wxEmptyString);
    typesRow->Add(m_sIgnoreFolderFileTypes, 1, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    folderColumn->Add(typesRow, 0, wxEXPAND);
    itemCheckIgnoreTimestampDiff = AddCheckBox(folder, folderColumn, _("Ignore timestamp differences"), kIdTimestamps);
    folder->SetSizer(folderColumn);
    m_pIgnoreNotebook->AddPage(folder, _("Folder"));
    auto* table =
        new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pIgnoreNotebook, kIdTableTab);
    auto* tableColumn = new wxBoxSizer(wxVERTICAL);
    // A single number gives the columns and lets the rows grow as needed, unlike the 2 by 2 grid
    // of the Text tab, so another tableField call needs no change here.
    auto* tableGrid = new wxFlexGridSizer(2);
    tableGrid->AddGrowableCol(1);
    const auto tableField = [&](const wxString& label, int id) {
        tableGrid->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, table,
                                                        wxID_ANY, label),
                       0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
        auto* field = new kortaThemes::kortaTextCtrl(0, table, id, wxEmptyString);
        tableGrid->Add(field, 1, wxEXPAND | wxALL, kPageBorder);
        return field;
    };
    m_sIgnoreColumnsTxt = tableField(_("&Ignore columns:"), kIdIgnoreColumns);
    m_sIgnoreRowsTxt = tableField(_("Ignore &rows:"), kIdIgnoreRows);
    m_sIgnoreCellsContainingTxt = tableField(_("Ignore &cells containing:"), kIdIgnoreCells);
    tableColumn->Add(tableGrid, 0, wxEXPAND);
    // This switch is separate from the Text tab's case switch: each is loaded from and written to
    // a setting of its own.
    m_sIgnoreCaseTableCheck = AddCheckBox(table, tableColumn, _("I&gnore case"), kIdIgnoreTableCase);
    table->SetSizer(tableColumn);
    m_pIgnoreNotebook->AddPage(table, _("Table"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pIgnoreNotebook, 1, wxEXPAND | wxALL, kPageBorder);
    page->SetSizer(sizer);

    // The list tells of every selection and every edit of its own (its menu, double click, Delete key).
    m_lstIgnoreRules->SetOnChange([this] {
        // Modify and Delete work on the selected rule, so both are off while there is none.
        const bool selected = m_lstIgnoreRules->GetSelection() != wxNOT_FOUND;
        m_btnModifyRule->Enable(selected);
        m_btnDeleteRule->Enable(selected);
        // The callback also runs when only the selection moves, which must not enable Apply.
        if (m_lstIgnoreRules->IsChanged())
            EnableApply();
    });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        // Apply is not enabled here: an added rule reaches it through the list's change callback,
        // once IsChanged reports an edit.
        m_lstIgnoreRules->AddItem();
        event.Skip();
    });
    m_btnModifyRule->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        m_lstIgnoreRules->ModifyItem();
        EnableApply();
        event.Skip();
    });
    m_btnDeleteRule->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        m_lstIgnoreRules->DeleteItem();
        EnableApply();
        event.Skip();
    });
    return page;
}

void Configuration::LoadIgnoreOptionsTextSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    itemCheckIgnoreBlankLines->SetValue(c.IgnoreBlankLinesInText());
    itemCheckIgnoreCase->SetValue(c.IgnoreCaseInTextCompare());
    itemCheckIgnoreWhiteSpace->SetValue(c.IgnoreWhiteSpacesInText());
    itemCheckIgnoreLineTerminators->SetValue(c.IgnoreLineTerminatorInTextCompare());
    // Shown as a plain decimal, which WriteLineCount reads back to the same number: 5 becomes "5"
    // and then 5 again.
    m_sBeginingOfFile->SetValue(wxString::Format("%d", c.IgnoreFirstNoOfLines()));
    m_sEndOfFile->SetValue(wxString::Format("%d", c.IgnoreLastNoOfLines()));
    const stTMSIgnoreOptions rules = StoredIgnoreRules();
    m_lstIgnoreRules->ReadRulesFromIgnoreOptions(&rules, false);
    // The same rule as in the change callback, applied here directly so that the buttons fit the
    // list after each load, whether or not filling it reports a change.
    const bool selected = m_lstIgnoreRules->GetSelection() != wxNOT_FOUND;
    m_btnModifyRule->Enable(selected);
    m_btnDeleteRule->Enable(selected);
}

// The folder types are shown as the stored string without parsing, and WriteIgnoreOptionsSettings
// hands the field's text back the same way.
void Configuration::LoadIgnoreOptionsFolderSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    m_sIgnoreFolderFileTypes->SetValue(c.IgnoreFoldersFileTypes());
    itemCheckIgnoreTimestampDiff->SetValue(c.IgnoreTimestampDifferences());
}

// Table sessions take these as their ignore defaults when they are set up.
void Configuration::LoadIgnoreOptionsTableSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    m_sIgnoreColumnsTxt->SetValue(c.IgnoreColumns());
    m_sIgnoreRowsTxt->SetValue(c.IgnoreRows());
    m_sIgnoreCellsContainingTxt->SetValue(c.IgnoreCellsContaining());
    m_sIgnoreCaseTableCheck->SetValue(c.IgnoreCaseInTableCompare());
}

// Writes the settings of all tabs at once, including tabs the user did not open. The three Load
// methods must therefore have run first, or the controls' initial values, such as "0" for the line
// counts, would replace the stored settings.
void Configuration::WriteIgnoreOptionsSettings()
{
    vdConfig& c = *vdConfig::Instance();
    c.SetIgnoreBlankLinesInText(itemCheckIgnoreBlankLines->GetValue());
    c.SetIgnoreCaseInTextCompare(itemCheckIgnoreCase->GetValue());
    c.SetIgnoreWhiteSpacesInText(itemCheckIgnoreWhiteSpace->GetValue());
    c.SetIgnoreLineTerminatorInTextCompare(itemCheckIgnoreLineTerminators->GetValue());
    // Starts from an empty set and not from StoredIgnoreRules, so that the list control is the
    // only source of what gets stored.
    stTMSIgnoreOptions rules;
    m_lstIgnoreRules->SaveRulesToIgnoreOptions(&rules);
    for (const StoredRules& stored : kStoredRules) {
        // A new string for each kind, so no text carries over from the one before. The setter runs
        // for a kind without rules too, which is how deleting its last rule reaches the
        // configuration.
        wxString text;
        korta_util::GetIgnoreRulesAsString(korta_util::IgnoreRulesOfType(rules, stored.type), text);
        (c.*stored.set)(text);
    }
    // A cleared count field changes nothing: with 3 stored and the field empty, 3 stays.
    WriteLineCount(m_sBeginingOfFile, c, &vdConfig::SetIgnoreFirstNoOfLines);
    WriteLineCount(m_sEndOfFile, c, &vdConfig::SetIgnoreLastNoOfLines);
    c.SetIgnoreFoldersFileTypes(m_sIgnoreFolderFileTypes->GetValue());
    c.SetIgnoreTimestampDifferences(itemCheckIgnoreTimestampDiff->GetValue());
    // Unlike the line counts, these texts are stored even when empty, so clearing a field clears
    // its setting.
    c.SetIgnoreColumns(m_sIgnoreColumnsTxt->GetValue());
    c.SetIgnoreRows(m_sIgnoreRowsTxt->GetValue());
    c.SetIgnoreCellsContaining(m_sIgnoreCellsContainingTxt->GetValue());
    c.SetIgnoreCaseInTableCompare(m_sIgnoreCaseTableCheck->GetValue());
}
