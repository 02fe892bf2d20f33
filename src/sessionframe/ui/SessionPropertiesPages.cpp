// The controls of the session properties dialog: one notebook page per kind of session, only the session's own
// page kept.
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/SessionProperties.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/UiScale.h"
#include "session/SessionHost.h"
#include "text/ui/IgnoreRulesListCtrl.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/ThemedWindowTree.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// A mode's page of the dialog, named for those who look it up.
wxPanel* NewModePage(wxWindow* book, long style, const char* name)
{
    // The page is a child of the notebook from the start, as wxNotebook expects of the windows
    // handed to AddPage.
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, book, wxID_ANY,
                                             wxDefaultPosition, wxDefaultSize, style);
    // This is the wxWindow name, not a caption: it is a plain untranslated string, so a lookup by
    // name works in every interface language, while the tab captions go through _().
    page->SetName(name);
    return page;
}

// Border in pixels around most items of the pages. Places that indent an item under another use
// their own larger number instead.
constexpr int kGap = 4;

// The window parent and the sizer are separate arguments because they often belong to different
// objects: the folder page passes the static box as parent and a horizontal row inside it as
// sizer.
wxCheckBox* AddCheck(wxWindow* parent, wxSizer* sizer, const wxString& label)
{
    auto* box =
        new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, parent, wxID_ANY, label);
    sizer->Add(box, 0, wxALL, kGap);
    return box;
}

// A label and its field on one row of a two-column grid.
wxTextCtrl* AddGridField(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label)
{
    // A flex grid fills its cells from left to right, so the label must be added before the field:
    // labels land in column 0 and fields in column 1. One call takes exactly one row of a
    // two-column grid.
    grid->Add(
        new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, parent, wxID_ANY, label),
        0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    auto* field = new kortaThemes::kortaTextCtrl(0, parent, wxID_ANY);
    // wxEXPAND stretches the field to its column's width, but the column itself widens with the
    // page only if the caller has made column 1 growable.
    grid->Add(field, 1, wxEXPAND | wxALL, kGap);
    return field;
}

// A check box and the text field it switches, on one row.
wxTextCtrl* AddCheckedField(wxWindow* parent, wxSizer* column, const wxString& label, wxCheckBox** pCheck)
{
    // Two controls come out of one call: the box through pCheck, which must not be null, and the
    // field as the return value. The row is added with wxEXPAND so that the field, with proportion
    // 1, can take the width the box leaves.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    *pCheck =
        new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, parent, wxID_ANY, label);
    row->Add(*pCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    auto* field = new kortaThemes::kortaTextCtrl(0, parent, wxID_ANY);
    row->Add(field, 1, wxALL, kGap);
    column->Add(row, 0, wxEXPAND);
    return field;
}

// A number field with its label after it.
wxTextCtrl* AddNumberBeforeLabel(wxWindow* parent, wxSizer* row, const wxString& label)
{
    // wxFILTER_NUMERIC lets signs, decimal separators and an exponent letter through as well as
    // digits, and it accepts an empty field. Whoever reads the value still has to parse and
    // range-check it.
    auto* field = new kortaThemes::kortaTextCtrl(0, parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(50, -1), 0,
                                                 wxTextValidator(wxFILTER_NUMERIC));
    row->Add(field, 0, wxALL, kGap);
    row->Add(
        new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, parent, wxID_ANY, label),
        0, wxALIGN_CENTER_VERTICAL);
    return field;
}

// The returned sizer has its own static box. Controls placed in it are created with GetStaticBox()
// as their parent, not with the page, so that they sit inside the box in the window tree as well
// as in the layout.
wxStaticBoxSizer* Group(wxWindow* parent, const wxString& title)
{
    return kortaThemes::NewThemedBoxSizer(wxVERTICAL, parent, title);
}

} // namespace

// Returns the editable name field and hands the group field out through pGroup, which must not be
// null. AddHead uses this for three pages, and the table page calls it directly because it lays
// out its inputs differently.
wxTextCtrl* vdxSessionProperties::AddNameRow(wxWindow* page, wxSizer* column, wxTextCtrl** pGroup)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page, wxID_ANY,
                                              _("Session Name:")),
             0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    auto* name = new kortaThemes::kortaTextCtrl(0, page, wxID_ANY);
    row->Add(name, 1, wxALL, kGap);
    row->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page, wxID_ANY,
                                              _("Group Name:")),
             0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    *pGroup =
        new kortaThemes::kortaTextCtrl(0, page, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    // The name and group fields both have proportion 1, so they share the spare width of the row
    // equally. The group field is read-only: the user sees the group here but cannot type another.
    row->Add(*pGroup, 1, wxALL, kGap);
    column->Add(row, 0, wxEXPAND);
    return name;
}

// Everything belonging to one input goes into a single horizontal sizer. DisableInputRow depends
// on that, since it finds the other controls of an input through the sizer that holds its field.
// `pane` counts from 1, unlike the indexes of the field arrays.
wxTextCtrl* vdxSessionProperties::AddInputRow(wxWindow* page, wxSizer* rows, const wxString& label, bool bFolder,
                                              int pane, int remoteMode, bool lockable)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page, wxID_ANY,
                                              label, wxDefaultPosition, wxSize(70, -1)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    // The label above has a fixed width of 70 so that the fields of successive rows start at the
    // same position whatever their label text.
    auto* field = new kortaThemes::kortaTextCtrl(0, page, wxID_ANY);
    field->SetMinSize(wxSize(360, -1));
    row->Add(field, 1, wxALL, kGap);
    auto* browse =
        new kortaThemes::kortaButton(0, page, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // The field pointer is captured by value, since the local variable is gone by the time of a
    // click; the button and the field are children of the same window and go away together.
    browse->Bind(wxEVT_BUTTON, [this, field, bFolder](wxCommandEvent&) {
        // The current path seeds either dialog: as the starting folder for a folder, as the
        // default file name for a file.
        const wxString chosen = bFolder ? wxDirSelector(_("Select Folder"), field->GetValue(), 0, wxDefaultPosition, this)
                                        : wxFileSelector(_("Select File"), wxString(), field->GetValue(), wxString(),
                                                         wxFileSelectorDefaultWildcardStr, wxFD_OPEN, this);
        // Both selectors return an empty string when the user cancels, and the path already in the
        // field must survive that. SetValue sends a text event, so a browsed path reaches the same
        // listeners as a typed one; ChangeValue would not.
        if (!chosen.empty())
            field->SetValue(chosen);
    });
    row->Add(browse, 0, wxALL, kGap);
    auto* remote = new wxBitmapButton(page, wxID_ANY,
                                      vdBmpProvider::GetScaledBmp(KORTA_FTP_OPEN, korta_util::GetScale(),
                                                                  imagesNormal));
    // The pane and the mode are fixed when the row is built, so the remote button of a third input
    // can ask for a three-way file while the first two ask for a two-way one.
    remote->Bind(wxEVT_BUTTON, [this, pane, remoteMode](wxCommandEvent& event) {
        event.Skip();
        OnFTPOpen(pane, remoteMode);
    });
    // The lock is read again at each UI update rather than once at creation, so setting it while
    // the dialog is open takes effect. The handler has no branch calling Enable(true): that would
    // switch the button back on in a row DisableInputRow has greyed out.
    if (lockable)
        remote->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) {
            if (vdConfig::Instance()->LockFTP())
                event.Enable(false);
        });
    row->Add(remote, 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    rows->Add(row, 0, wxEXPAND);
    return field;
}

// Works from the field alone: its containing sizer is the row built by AddInputRow, so the
// remote-open button is disabled along with the label, the field and the browse button. The field
// must not be null.
void vdxSessionProperties::DisableInputRow(wxTextCtrl* field)
{
    wxSizer* row = field->GetContainingSizer();
    // A field that was not placed in a sizer has no row to walk, so the field by itself is
    // disabled.
    if (!row) {
        field->Disable();
        return;
    }
    // GetWindow returns null for spacers and nested sizers, so such items are passed over and the
    // loop keeps working if one is added to the row.
    for (wxSizerItem* item : row->GetChildren())
        if (wxWindow* window = item->GetWindow())
            window->Disable();
}

// Builds the top of the text, binary and folder pages. `inputs` must have room for `count`
// pointers, and `count` may be at most 3, the size of remoteModes. labelFormat needs one integer
// placeholder, which receives the pane number.
void vdxSessionProperties::AddHead(wxWindow* page, wxSizer* column, wxTextCtrl** pName, wxTextCtrl** pGroup,
                                   const wxString& title, const wxString& labelFormat, wxTextCtrl** inputs, int count,
                                   bool bFolder, const std::array<int, 3>& remoteModes, bool lockable)
{
    *pName = AddNameRow(page, column, pGroup);
    auto* box = Group(page, title);
    // Index and pane differ by one. On the text page the last pass has i = 2: it fills inputs[2],
    // formats the label with 3, passes pane 3 and takes remoteModes[2], which is
    // VD_MODE_TEXT_3WAY.
    for (int i = 0; i < count; ++i)
        inputs[i] = AddInputRow(box->GetStaticBox(), box, wxString::Format(labelFormat, i + 1), bFolder, i + 1,
                                remoteModes[static_cast<size_t>(i)], lockable);
    column->Add(box, 0, wxEXPAND | wxALL, kGap);
}

// Builds all four pages whatever the session's kind, then takes out those that are not needed.
// Because of this the control members of every page are set once this returns, and code may touch
// a control of a page the user does not see.
void vdxSessionProperties::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_nbSessionProperties = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "Session Properties");
    // The order of these four calls must match the Page enum, because the loop at the end compares
    // notebook positions with m_nSessionModePage. A page inserted in the middle without a matching
    // enum value would make the dialog keep the wrong one.
    m_nbSessionProperties->AddPage(CreateTextPage(), _("Text Mode"));
    m_nbSessionProperties->AddPage(CreateBinaryPage(), _("Binary Mode"));
    m_nbSessionProperties->AddPage(CreateFolderPage(), _("Folder Mode"));
    m_nbSessionProperties->AddPage(CreateTablePage(), _("Table Mode"));
    column->Add(m_nbSessionProperties, 0, wxEXPAND | wxALL, kGap);
    column->Add(new kortaThemes::kortaStaticText(
                    kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, this, wxID_ANY,
                    _("Note: To change default session properties see the\nConfiguration Settings dialog.")),
                0, wxALL, kGap);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The last argument of each button is its window name. It stays untranslated next to a
    // translated label, so the button can be found by the same name in every language.
    m_btnOkAndRun = new kortaThemes::kortaButton(0, this, kIdOkAndRun, _("OK and Run"), wxDefaultPosition,
                                                 wxDefaultSize, 0, wxDefaultValidator, "OK and Run");
    m_btnOk = new kortaThemes::kortaButton(0, this, kIdOk, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                                           wxDefaultValidator, "OK");
    m_btnCancel = new kortaThemes::kortaButton(0, this, kIdCancel, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                               wxDefaultValidator, "Cancel");
    m_btnApply = new kortaThemes::kortaButton(0, this, kIdApply, _("Apply"), wxDefaultPosition, wxDefaultSize, 0,
                                              wxDefaultValidator, "Apply");
    buttons->Add(m_btnOkAndRun, 0, wxALL, kGap);
    // The stretch spacer takes all the spare width, which leaves OK and Run at the left edge and
    // pushes the other three to the right.
    buttons->AddStretchSpacer();
    for (wxButton* b : {m_btnOk, m_btnCancel, m_btnApply})
        buttons->Add(b, 0, wxALL, kGap);
    column->Add(buttons, 0, wxEXPAND | wxALL, kGap);
    SetSizer(column);

    // A session name never holds the characters the stored forms and file names of reports reserve.
    wxTextValidator names(wxFILTER_EXCLUDE_CHAR_LIST);
    // The validator filters what is typed into the field; text set from code is not checked by it.
    // SetValidator below stores a copy, so this local object may go out of scope.
    names.SetCharExcludes("~!@#$%^&*();:");
    // SessionNameField can return null, so the validator and the default name are applied only
    // when there is a field.
    if (wxTextCtrl* name = SessionNameField()) {
        name->SetValidator(names);
        // ChangeValue sends no text event, so this default name is not mistaken for an edit by the
        // user. A page value other than binary, folder or table falls through to the text compare
        // name.
        name->ChangeValue(m_nSessionModePage == kBinaryPage    ? _("Binary (Fast) Compare")
                          : m_nSessionModePage == kFolderPage ? _("Folder Compare")
                          : m_nSessionModePage == kTablePage  ? _("Table Compare")
                                                              : _("Text Compare"));
    }
    // Only three-way sessions have a third input: the whole row goes grey, label and browse button with it.
    if (m_nSessionModeType != VD_MODE_TEXT_3WAY)
        DisableInputRow(m_txtFileTMode[2]);
    // This test and the one before it run for every session. In a three-way text session, for
    // example, the third file stays enabled while the third folder is disabled on a page that is
    // about to be taken out.
    if (m_nSessionModeType != VD_MODE_FOLDER_3WAY)
        DisableInputRow(m_txtFolderFMode[2]);
    // The other pages go; their controls stay alive, hidden, until the dialog is destroyed.
    for (int page = static_cast<int>(m_nbSessionProperties->GetPageCount()) - 1; page >= 0; --page) {
        // The loop runs from the last page down so that a removal does not shift the positions
        // still to be visited. With the folder page kept (2), it removes 3, skips 2, then removes
        // 1 and 0. The kept page ends up at position 0, so from here on m_nSessionModePage is not
        // a notebook index.
        if (page == m_nSessionModePage)
            continue;
        wxWindow* panel = m_nbSessionProperties->GetPage(static_cast<size_t>(page));
        panel->Disable();
        panel->Hide();
        // RemovePage detaches the page without destroying it. DeletePage would destroy the panel
        // and leave the control members of that page pointing at freed windows.
        m_nbSessionProperties->RemovePage(static_cast<size_t>(page));
    }
}

// The page holds a notebook of its own with two tabs, Settings and Ignore Options. The controls
// therefore belong to the tab panels or the static boxes on them, not directly to the returned
// page.
wxPanel* vdxSessionProperties::CreateTextPage()
{
    wxPanel* page = NewModePage(m_nbSessionProperties, wxTAB_TRAVERSAL | wxBORDER_SUNKEN, "Text Mode Panel");
    auto* pageColumn = new wxBoxSizer(wxVERTICAL);
    auto* tabs = new wxNotebook(page, wxID_ANY);
    pageColumn->Add(tabs, 1, wxEXPAND);
    page->SetSizer(pageColumn);

    auto* settings = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, tabs, wxID_ANY);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The first two files are opened remotely as for a two-way text compare and the third as for a
    // three-way one. The last argument makes the remote buttons follow the remote access lock.
    AddHead(settings, column, &m_txtSessionNameTMode, &m_txtGroupNameTMode, _("Files:"), _("File &%d:"),
            m_txtFileTMode.data(), 3, false, {VD_MODE_TEXT, VD_MODE_TEXT, VD_MODE_TEXT_3WAY}, true);

    auto* options = new wxBoxSizer(wxHORIZONTAL);
    auto* compare = Group(settings, _("Compare Options:"));
    wxWindow* cbox = compare->GetStaticBox();
    m_chkRelationalLineMode = AddCheck(cbox, compare, _("&Relational lines mode"));
    m_checkLCS = AddCheck(cbox, compare, _("Lo&gical line matching"));
    // The scan row is indented by 20 to show that its number belongs to the logical line matching
    // box above it.
    auto* scan = new wxBoxSizer(wxHORIZONTAL);
    scan->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, cbox, wxID_ANY,
                                               _("Scan")),
              0, wxALIGN_CENTER_VERTICAL | wxLEFT, 20);
    m_editLCS = new kortaThemes::kortaTextCtrl(0, cbox, wxID_ANY, wxString(), wxDefaultPosition, wxSize(60, -1), 0,
                                               wxTextValidator(wxFILTER_NUMERIC));
    scan->Add(m_editLCS, 0, wxALL, kGap);
    scan->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, cbox, wxID_ANY,
                                               _("lines (default: 20)")),
              0, wxALIGN_CENTER_VERTICAL);
    compare->Add(scan);
    // Skip lets the click travel on to handlers further up, such as one on the dialog; a command
    // event handled without it stops here. The row's state is worked out in
    // EnableLogicalLineMatchingRow, so other code can call the same method after setting the box
    // itself, which sends no event.
    m_checkLCS->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        event.Skip();
        EnableLogicalLineMatchingRow();
    });
    m_chkUseCharacter = AddCheck(cbox, compare, _("&Use character to character line comparison"));
    m_chkLineModeMerge = AddCheck(cbox, compare, _("&Line mode merge"));
    options->Add(compare, 1, wxEXPAND | wxALL, kGap);

    auto* misc = Group(settings, _("Miscellaneous:"));
    wxWindow* mbox = misc->GetStaticBox();
    m_chkMarkEmptyLines = AddCheck(mbox, misc, _("Mark empt&y lines"));
    auto* tabsRow = new wxBoxSizer(wxHORIZONTAL);
    // Built by hand rather than with AddCheck, because it shares its row with a label and a taller
    // text field and has to be centred vertically against them.
    m_chkShowTabs = new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, mbox, wxID_ANY,
                                                   _("S&how tabs/spaces"));
    tabsRow->Add(m_chkShowTabs, 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    tabsRow->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, mbox, wxID_ANY,
                                                  _("Tab stop value:")),
                 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 20);
    m_txtTabStopValue = new kortaThemes::kortaTextCtrl(0, mbox, wxID_ANY, wxString(), wxDefaultPosition, wxSize(50, -1),
                                                       0, wxTextValidator(wxFILTER_NUMERIC));
    tabsRow->Add(m_txtTabStopValue, 0, wxALL, kGap);
    misc->Add(tabsRow);
    m_chkShowLineTerminators = AddCheck(mbox, misc, _("Show line &terminators"));
    m_chkWordWrap = AddCheck(mbox, misc, _("W&ord wrap"));
    // The position in this array is the radio box's selection number: 0 for character, 1 for word,
    // 2 for line. Reordering the labels would change the meaning of every selection that is read
    // or set.
    const wxString kinds[] = {_("By &character"), _("By &word"), _("By l&ine")};
    // With wxRA_SPECIFY_ROWS the 1 is a number of rows, so the three choices stand side by side.
    m_pHighlightingRadio = new wxRadioBox(mbox, wxID_ANY, _("Highlighting"), wxDefaultPosition, wxDefaultSize, 3,
                                          kinds, 1, wxRA_SPECIFY_ROWS);
    misc->Add(m_pHighlightingRadio, 0, wxALL, kGap);
    m_chkShowScaledMap = AddCheck(mbox, misc, _("Show scaled &map"));
    options->Add(misc, 1, wxEXPAND | wxALL, kGap);
    column->Add(options, 0, wxEXPAND);

    m_CompareRangesEdit = AddCheckedField(settings, column, _("Com&pare column ranges:"), &m_CompareCheck);
    settings->SetSizer(column);
    tabs->AddPage(settings, _("Settings"));

    auto* ignore = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, tabs, wxID_ANY);
    auto* icolumn = new wxBoxSizer(wxVERTICAL);
    m_chkIgnoreBlankLInes = AddCheck(ignore, icolumn, _("Ignore b&lank lines"));
    m_chkIgnoreWhiteSpaces = AddCheck(ignore, icolumn, _("Ignore &whitespace"));
    m_chkIgnoreCase = AddCheck(ignore, icolumn, _("Ignore &case"));
    m_chkIgnoreLineTerminators = AddCheck(ignore, icolumn, _("&Ignore line terminators"));
    icolumn->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, ignore,
                                                  wxID_ANY, _("Ignore a defined number of lines:")),
                 0, wxALL, kGap);
    auto* lines = new wxBoxSizer(wxHORIZONTAL);
    // Here the field comes before its text, so each number box is followed by the place in the
    // file it applies to.
    m_IgnoreFromBegin = AddNumberBeforeLabel(ignore, lines, _("at the &beginning of the file:"));
    m_IgnoreTillEnd = AddNumberBeforeLabel(ignore, lines, _("at the &end of file:"));
    icolumn->Add(lines);
    m_IgnoreRangesEdit = AddCheckedField(ignore, icolumn, _("Ig&nore column ranges:"), &m_IgnoreCheck);
    auto* rules = new wxBoxSizer(wxHORIZONTAL);
    // The list has a minimum height of 90 and no fixed width; it takes the width its three buttons
    // leave and grows with the tab, as its row is added with proportion 1.
    m_lstIgnoreRules = new CIgnoreRulesListCtrl(ignore, wxID_ANY, wxDefaultPosition, wxSize(-1, 90));
    rules->Add(m_lstIgnoreRules, 1, wxEXPAND | wxALL, 5);
    auto* ruleButtons = new wxBoxSizer(wxVERTICAL);
    m_btnAddRule = new kortaThemes::kortaButton(0, ignore, wxID_ANY, _("&Add"));
    m_btnModifyRule = new kortaThemes::kortaButton(0, ignore, wxID_ANY, _("&Modify"));
    m_btnDeleteRule = new kortaThemes::kortaButton(0, ignore, wxID_ANY, _("&Delete"));
    for (wxButton* b : {m_btnAddRule, m_btnModifyRule, m_btnDeleteRule})
        ruleButtons->Add(b, 0, wxEXPAND | wxALL, kGap);
    rules->Add(ruleButtons);
    icolumn->Add(rules, 1, wxEXPAND);
    // The three buttons just forward to the list control, which holds the rules and does the
    // editing. These handlers do not call Skip, so the clicks are not passed on to the dialog.
    m_btnAddRule->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_lstIgnoreRules->AddItem(); });
    m_btnModifyRule->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_lstIgnoreRules->ModifyItem(); });
    m_btnDeleteRule->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_lstIgnoreRules->DeleteItem(); });
    ignore->SetSizer(icolumn);
    tabs->AddPage(ignore, _("Ignore Options"));
    return page;
}

// Has two inputs and no third row, as there is no three-way binary mode among those this dialog
// tests for. Its controls sit directly on the page and its option box, without inner tabs.
wxPanel* vdxSessionProperties::CreateBinaryPage()
{
    wxPanel* page = NewModePage(m_nbSessionProperties, wxTAB_TRAVERSAL, "Binary Mode Panel");
    auto* column = new wxBoxSizer(wxVERTICAL);
    // AddHead takes three remote modes, but a count of 2 means the last one is not read; it is
    // there to fill the array. The remote buttons of this page do not follow the remote access
    // lock.
    AddHead(page, column, &m_txtSessionNameBMode, &m_txtGroupNameBMode, _("Files:"), _("File %d:"),
            m_txtFileBMode.data(), 2, false, {VD_MODE_BINARY_FAST, VD_MODE_BINARY_FAST, VD_MODE_BINARY_FAST}, false);
    auto* options = Group(page, _("Compare options:"));
    wxWindow* box = options->GetStaticBox();
    // wxRB_GROUP starts a new group, and the smart button created next joins it because it lacks
    // that style. Creating another radio button between the two, or swapping them without moving
    // the style, would break the exclusive choice.
    m_radioFastBinCompare =
        new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, box, wxID_ANY,
                                          _("Fast binary compare"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radioSmartBinCompare = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE,
                                                               box, wxID_ANY, _("Smart binary compare"));
    options->Add(m_radioFastBinCompare, 0, wxALL, kGap);
    options->Add(m_radioSmartBinCompare, 0, wxALL, kGap);
    m_chkDisplayOffsetasDecimal = AddCheck(box, options, _("Display offset as decimal"));
    column->Add(options, 0, wxEXPAND | wxALL, kGap);
    page->SetSizer(column);
    return page;
}

wxPanel* vdxSessionProperties::CreateFolderPage()
{
    wxPanel* page = NewModePage(m_nbSessionProperties, wxTAB_TRAVERSAL | wxBORDER_SUNKEN, "Folder Mode Panel");
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The `true` for bFolder makes the browse buttons open a folder chooser instead of a file
    // chooser. As on the text page, the third row asks for its remote item in the three-way mode.
    AddHead(page, column, &m_txtSessionNameFMode, &m_txtGroupNameFMode, _("Folders:"), _("Folder %d:"),
            m_txtFolderFMode.data(), 3, true, {VD_MODE_FOLDER, VD_MODE_FOLDER, VD_MODE_FOLDER_3WAY}, false);

    auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
    auto* compare = Group(page, _("Compare options:"));
    wxWindow* cbox = compare->GetStaticBox();
    compare->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, cbox, wxID_ANY,
                                                  _("Folder compare method:")),
                 0, wxALL, kGap);
    // The group starts here and takes in the two radio buttons created after it, so exactly these
    // three methods exclude one another.
    m_radioBasic = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, cbox,
                                                     wxID_ANY, _("Basic (size and date only)"), wxDefaultPosition,
                                                     wxDefaultSize, wxRB_GROUP);
    m_radioFull = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, cbox,
                                                    wxID_ANY, _("Full (byte-by-byte)"));
    m_radioSmart = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, cbox,
                                                     wxID_ANY, _("Smart (includes text compare with ignore options)"));
    for (wxRadioButton* r : {m_radioBasic, m_radioFull, m_radioSmart})
        compare->Add(r, 0, wxLEFT | wxTOP, 12);
    // Indented by 30 against 12 for the radio buttons, which shows it as a sub-option of the smart
    // method just above.
    m_chkTextModeInResult = new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, cbox,
                                                           wxID_ANY, _("Text mode in result"));
    compare->Add(m_chkTextModeInResult, 0, wxLEFT | wxTOP, 30);
    auto* recursion = new wxBoxSizer(wxHORIZONTAL);
    // Both boxes are children of the static box, while the horizontal sizer only places them next
    // to each other.
    m_chkRecursiveCompare = AddCheck(cbox, recursion, _("Recursive compare"));
    m_pCmbbxUseCRC = AddCheck(cbox, recursion, _("Use CRC co&mpare"));
    compare->Add(recursion);
    optionsRow->Add(compare, 1, wxEXPAND | wxALL, kGap);
    auto* ignore = Group(page, _("Ignore options:"));
    wxWindow* ibox = ignore->GetStaticBox();
    ignore->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, ibox, wxID_ANY,
                                                 _("Ignore folders/file types:")),
                0, wxALL, kGap);
    m_txtIgnoreTypes = new kortaThemes::kortaTextCtrl(0, ibox, wxID_ANY);
    ignore->Add(m_txtIgnoreTypes, 0, wxEXPAND | wxALL, kGap);
    m_chkIgnoreTSDiff = AddCheck(ibox, ignore, _("Ignore timestamp differences"));
    m_btnTextIgnoreOptions = new kortaThemes::kortaButton(0, ibox, wxID_ANY, _("Text Ignore Options"));
    ignore->Add(m_btnTextIgnoreOptions, 0, wxALL, kGap);
    m_btnTextIgnoreOptions->Bind(wxEVT_BUTTON, &vdxSessionProperties::OnTextIgnoreOptionsClicked, this);
    optionsRow->Add(ignore, 1, wxEXPAND | wxALL, kGap);
    column->Add(optionsRow, 0, wxEXPAND);

    auto* filterRow = new wxBoxSizer(wxHORIZONTAL);
    auto* filter = Group(page, _("Filter options:"));
    // The arguments are rows, columns, vertical gap and horizontal gap: 4 rows of 2 with 12 pixels
    // between the file and the folder column.
    auto* grid = new wxFlexGridSizer(4, 2, 0, 12);
    // The labels follow the index order of m_chkHide: 0 to 3 are the file filters and 4 to 7 the
    // folder filters. Code that loads and stores the boxes goes by index, so a label may not be
    // moved on its own.
    const wxString hides[] = {_("Hide same files"),         _("Hide different files"),
                              _("Hide common files"),       _("Hide unique files"),
                              _("Hide same folders (Recursive)"), _("Hide different folders (Recursive)"),
                              _("Hide common folders"),     _("Hide unique folders")};
    for (size_t i = 0; i < m_chkHide.size(); ++i)
        m_chkHide[i] = new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE,
                                                      filter->GetStaticBox(), wxID_ANY, hides[i]);
    // Files in the first column, folders in the second.
    for (size_t row = 0; row < 4; ++row) {
        // The grid fills row by row, so the two columns have to be added in alternation. Row 1,
        // for instance, takes box 1, "Hide different files", and then box 5, "Hide different
        // folders (Recursive)".
        grid->Add(m_chkHide[row], 0, wxALL, 2);
        grid->Add(m_chkHide[row + 4], 0, wxALL, 2);
    }
    filter->Add(grid);
    filterRow->Add(filter, 1, wxEXPAND | wxALL, kGap);
    auto* display = Group(page, _("Display options:"));
    m_chkDisplayRootDirs = AddCheck(display->GetStaticBox(), display, _("Display root directories"));
    filterRow->Add(display, 1, wxEXPAND | wxALL, kGap);
    column->Add(filterRow, 0, wxEXPAND);
    page->SetSizer(column);
    // A box keeps its state while another method disables it.
    for (wxRadioButton* r : {m_radioBasic, m_radioFull, m_radioSmart})
        r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
            // The same handler is bound to all three buttons, so both choosing and leaving the
            // smart method update the dependent controls. Setting a radio button from code sends
            // no event; code that does so has to call this method itself.
            EnableSmartMethodControls();
            event.Skip();
        });
    // The two folder-level hides only mean something in a recursive compare.
    m_chkRecursiveCompare->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        // Indexes 4 and 5 are the hides for same and different folders, the two labelled
        // "(Recursive)". Boxes 6 and 7, common and unique folders, stay available without
        // recursion. A disabled box keeps its tick, and a value set from code does not run this
        // handler.
        m_chkHide[4]->Enable(m_chkRecursiveCompare->GetValue());
        m_chkHide[5]->Enable(m_chkRecursiveCompare->GetValue());
        event.Skip();
    });
    return page;
}

// Does not use AddHead, because each file here is followed by a second row with its sheet,
// separator and header settings, and AddHead would put the input rows directly under one another.
wxPanel* vdxSessionProperties::CreateTablePage()
{
    wxPanel* page = NewModePage(m_nbSessionProperties, wxTAB_TRAVERSAL, "Table Mode Panel");
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_txtSessionNameTableMode = AddNameRow(page, column, &m_txtGroupNameTableMode);
    auto* files = Group(page, _("Files:"));
    wxWindow* fbox = files->GetStaticBox();
    for (size_t i = 0; i < 2; ++i) {
        // Side i = 0 is pane 1 and i = 1 is pane 2, in the label as well as for remote opening.
        // Both sides follow the remote access lock.
        m_txtFileTableMode[i] = AddInputRow(fbox, files, wxString::Format(_("File %d:"), static_cast<int>(i) + 1),
                                            false, static_cast<int>(i) + 1, VD_MODE_TABLE, true);
        auto* sideRow = new wxBoxSizer(wxHORIZONTAL);
        sideRow->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, fbox,
                                                      wxID_ANY, _("Sheet (Excel only)")),
                     0, wxALIGN_CENTER_VERTICAL | wxLEFT, 30);
        // The combo box is read-only, so the user can pick a listed sheet but not type one. It is
        // created empty.
        m_cmbSheet[i] = new kortaThemes::kortaComboBox(fbox, wxID_ANY, wxString(), wxDefaultPosition,
                                                       wxSize(140, -1), 0, nullptr, wxCB_READONLY);
        // The index is captured by value so that each combo box keeps its own side after the loop
        // has ended. m_btnApply does not exist yet at this point, as CreateControls makes the
        // buttons after the pages; it is used only when the user picks a sheet.
        m_cmbSheet[i]->Bind(wxEVT_COMBOBOX, [this, i](wxCommandEvent& event) {
            event.Skip();
            // The choice is kept apart from the combo box, so the remembered sheet changes on a
            // user's pick and not when the list is filled or cleared by code.
            m_sActiveSheet[i] = m_cmbSheet[i]->GetValue();
            // Apply becomes available only for an open session; for a session that is merely
            // saved, picking a sheet leaves it disabled.
            m_btnApply->Enable(m_bOpened);
        });
        sideRow->Add(m_cmbSheet[i], 0, wxALL, kGap);
        sideRow->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, fbox,
                                                      wxID_ANY, _("Field separator character")),
                     0, wxALIGN_CENTER_VERTICAL);
        m_pDelimiterTxt[i] =
            new kortaThemes::kortaTextCtrl(0, fbox, wxID_ANY, wxString(), wxDefaultPosition, wxSize(40, -1));
        // One character, or "^t" for a TAB.
        m_pDelimiterTxt[i]->SetMaxLength(2);
        sideRow->Add(m_pDelimiterTxt[i], 0, wxALL, kGap);
        m_pUseRow1AsHeaderCheck[i] = AddCheck(fbox, sideRow, _("Use row 1 for column headers"));
        // Added after AddInputRow has put its own row into the same sizer, so the settings of a
        // file stand directly below its path.
        files->Add(sideRow);
    }
    column->Add(files, 0, wxEXPAND | wxALL, kGap);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    auto* display = Group(page, _("Display options:"));
    m_pHideSameColumnsCheck = AddCheck(display->GetStaticBox(), display, _("Hide same &columns"));
    m_pHideSameRowsCheck = AddCheck(display->GetStaticBox(), display, _("Hide same &rows"));
    // The event comes from a user's click and not from SetValue, so loading the page does not set
    // the flag. Once set it stays set here, even if a second click puts the box back as it was.
    for (wxCheckBox* hide : {m_pHideSameColumnsCheck, m_pHideSameRowsCheck})
        hide->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
            event.Skip();
            m_bShowModeChanged = true;
        });
    bottom->Add(display, 1, wxEXPAND | wxRIGHT, kGap);
    auto* ignore = Group(page, _("Ignore options:"));
    wxWindow* ibox = ignore->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 2, 0, 0);
    // Column 1 holds the fields. Making it growable is what lets the wxEXPAND given in
    // AddGridField widen them, while the labels in column 0 keep their natural width.
    grid->AddGrowableCol(1);
    m_pIgnoreColumnsTxt = AddGridField(ibox, grid, _("Ignore c&olumns:"));
    m_pIgnoreRowsTxt = AddGridField(ibox, grid, _("Ignore &rows:"));
    m_pIgnoreCellsContainingTxt = AddGridField(ibox, grid, _("I&gnore cells containing:"));
    ignore->Add(grid, 0, wxEXPAND);
    // Separate from the ignore-case box of the text page: both exist in every dialog, because all
    // pages are built, so code has to take the one that belongs to the session's page.
    m_pIgnoreCaseTableCheck = AddCheck(ibox, ignore, _("Ignore &case"));
    bottom->Add(ignore, 1, wxEXPAND);
    column->Add(bottom, 0, wxEXPAND | wxALL, kGap);
    page->SetSizer(column);
    return page;
}
