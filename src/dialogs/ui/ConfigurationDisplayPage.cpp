// The options dialog's Display page: how text results are drawn (marks, tabs, line terminators, line numbers, the
// differences indicator, the ruler, the maps) and how folder results are shown, from the settings store and back.
#include <utility>

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/services/AppServices.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"

using vd_options::kPageBorder;

namespace {


// Makes the child take up the whole panel apart from the border, and follow it when it is resized.
// The child must already have been created with this panel as its parent; the sizer only lays it
// out. The panel owns the sizer once it is set.
void Fill(wxWindow* panel, wxWindow* child)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(child, 1, wxEXPAND | wxALL, kPageBorder);
    panel->SetSizer(sizer);
}

// The page's check boxes that hold one setting each, unchanged both ways.
struct DisplayBox {
    // A pointer to a member, not to a check box: the table is static and exists before the dialog
    // has created its boxes. Load and write apply it to their own dialog with this->*.
    wxCheckBox* Configuration::*check;
    bool (vdConfig::*get)() const;
    // The setter takes its value by const reference and the getter above is const. A vdConfig
    // accessor with another signature will not fit into the table.
    void (vdConfig::*set)(const bool&);
};
// One row covers both directions, so a plain on/off setting needs its box created on the page and
// a row here, nothing in the load or write code. Mark merge blocks is left out because writing it
// involves more than the store; the tab stop and the map choice are not check boxes and are
// handled by hand too. A row whose box was never created would make loading dereference an invalid
// pointer.
const DisplayBox kDisplayBoxes[] = {
    {&Configuration::itemCheckShowTabs, &vdConfig::ShowTabs, &vdConfig::SetShowTabs},
    {&Configuration::itemCheckShowLineTerminator, &vdConfig::ShowLineTerminators, &vdConfig::SetShowLineTerminators},
    {&Configuration::itemCheckShowActiveLineWindow, &vdConfig::ShowActiveLineWindow,
     &vdConfig::SetShowActiveLineWindow},
    {&Configuration::itemCheckDiffIndicator, &vdConfig::DifferencesIndicator, &vdConfig::SetDifferencesIndicator},
    {&Configuration::itemCheckMergeButton, &vdConfig::MergeButtonsOnSplitter, &vdConfig::SetMergeButtonsOnSplitter},
    {&Configuration::itemCheckShowLineNum, &vdConfig::ShowLineNumbers, &vdConfig::SetShowLineNumbers},
    {&Configuration::itemCheckDisplayColumnRuler, &vdConfig::DisplayColumnRuler, &vdConfig::SetDisplayColumnRuler},
    {&Configuration::itemCheckMarkEmptyLines, &vdConfig::MarkEmptyLines, &vdConfig::SetMarkEmptyLines},
    {&Configuration::itemCheckHighlightActiveFrames, &vdConfig::HighlightActiveframes,
     &vdConfig::SetHighlightActiveframes},
    {&Configuration::itemCheckSyncColumnWidth, &vdConfig::SyncColumnWidth, &vdConfig::SetSyncColumnWidth},
    {&Configuration::itemCheckAutoResizeColumnWidth, &vdConfig::AutoResizeColumnWidth,
     &vdConfig::SetAutoResizeColumnWidth},
    {&Configuration::itemCheckShowPreviewFile, &vdConfig::ShowPreviewFile, &vdConfig::SetShowPreviewFile},
    {&Configuration::itemCheckEnableStripes, &vdConfig::EnableStripes, &vdConfig::SetEnableStripes},
    {&Configuration::itemCheckShowFileFolderIcons, &vdConfig::ShowFileFolderIcons, &vdConfig::SetShowFileFolderIcons},
    {&Configuration::itemCheckDisplayRootDir, &vdConfig::DisplayRootDirectories,
     &vdConfig::SetDisplayRootDirectories},
};

// A panel of check boxes one under the other, each kept in its member.
wxWindow* CheckList(wxWindow* parent, std::initializer_list<std::pair<wxCheckBox**, wxString>> boxes)
{
    // The parent is the notebook that will show the panel, as AddPage requires. The boxes are in
    // turn children of the panel and are destroyed with it.
    auto* panel = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Each entry pairs the address of a dialog member with a label. Writing through that address
    // is what makes the box reachable later from kDisplayBoxes. Boxes appear in list order.
    for (const auto& [member, label] : boxes) {
        *member =
            new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, panel, wxID_ANY, label);
        column->Add(*member, 0, wxALL, kPageBorder);
    }
    panel->SetSizer(column);
    return panel;
}

} // namespace

// Builds two levels of tabs: the outer notebook has Text, Folder and Table, and the first two hold
// a notebook of their own. Each panel is created as a child of the notebook it is added to. The
// page must exist before LoadDisplaySettings or WriteDisplaySettings runs, as both use its
// controls unchecked.
wxWindow* Configuration::CreateDisplayPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent);
    m_pDisplayNotebook = new wxNotebook(page, wxID_ANY);
    auto* text = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pDisplayNotebook);
    m_pDisplayTextNotebook = new wxNotebook(text, wxID_ANY);
    auto* misc = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pDisplayTextNotebook);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Captures the misc pointer, so boxes made with it are children of the text tab's
    // Miscellaneous panel. It only creates them; each one must still be added to a sizer to get
    // its place.
    auto check = [misc](const wxString& label) {
        return new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, misc, wxID_ANY,
                                              label);
    };

    // Boxes are created in the order they are shown, because keyboard navigation follows creation
    // order while the sizer decides only the position. Keep the two in step when adding one.
    itemCheckMarkEmptyLines = check(_("&Mark empty lines"));
    itemCheckHighlightActiveFrames = check(_("Hi&ghlight active frames only"));
    itemCheckMarkMergeBlocks = check(_("&Mark merge blocks"));
    for (wxCheckBox* box : {itemCheckMarkEmptyLines, itemCheckHighlightActiveFrames, itemCheckMarkMergeBlocks})
        column->Add(box, 0, wxALL, kPageBorder);

    auto* tabsRow = new wxBoxSizer(wxHORIZONTAL);
    itemCheckShowTabs = check(_("Show &tabs/spaces"));
    tabsRow->Add(itemCheckShowTabs, 0, wxALIGN_CENTER_VERTICAL);
    tabsRow->AddSpacer(100);
    // The label is created directly before the field it describes; on Windows its mnemonic moves
    // the focus to the next control that can take it.
    tabsRow->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, misc, wxID_ANY,
                                                  _("Tab stop &value:")),
                 0, wxALIGN_CENTER_VERTICAL);
    tabsRow->AddSpacer(2);
    // The validator filters what is typed but does not guarantee a number, since the field can be
    // left empty. WriteDisplaySettings therefore checks the conversion itself.
    itemTextCtrlTabStopVal = new kortaThemes::kortaTextCtrl(0, misc, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                            wxDefaultSize, 0, wxTextValidator(wxFILTER_NUMERIC));
    tabsRow->Add(itemTextCtrlTabStopVal, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(tabsRow, 0, wxLEFT | wxRIGHT, kPageBorder);
    itemCheckShowLineTerminator = check(_("Show &line terminators"));
    itemCheckShowActiveLineWindow = check(_("Show act&ive line window"));
    itemCheckDiffIndicator = check(_("&Differences indicator"));
    itemCheckMergeButton = check(_("Merge &buttons on splitter"));
    itemCheckShowLineNum = check(_("Show line &numbers"));
    itemCheckDisplayColumnRuler = check(_("Display column &ruler"));
    for (wxCheckBox* box : {itemCheckShowLineTerminator, itemCheckShowActiveLineWindow, itemCheckDiffIndicator,
                            itemCheckMergeButton, itemCheckShowLineNum, itemCheckDisplayColumnRuler})
        column->Add(box, 0, wxALL, kPageBorder);
    const wxString maps[] = {_("&Scaled map"), _("S&crollable map")};
    // Two choices laid out in a single column. Their order carries meaning: index 0 is the scaled
    // map and 1 the scrollable map, and load and write translate ScrollMap by that index.
    itemRadioSSM = new wxRadioBox(misc, wxID_ANY, _("Scaled/Scrollable Map"), wxDefaultPosition, wxDefaultSize, 2,
                                  maps, 1);
    column->Add(itemRadioSSM, 0, wxGROW | wxALL, 4);
    misc->SetSizer(column);
    m_pDisplayTextNotebook->AddPage(misc, _("Miscellaneous"));
    Fill(text, m_pDisplayTextNotebook);
    m_pDisplayNotebook->AddPage(text, _("Text"));

    auto* folder = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pDisplayNotebook);
    m_pDisplayFolderNotebook = new wxNotebook(folder, wxID_ANY);
    m_pDisplayFolderNotebook->AddPage(CheckList(m_pDisplayFolderNotebook,
                                                {{&itemCheckSyncColumnWidth, _("Synced width changing")},
                                                 {&itemCheckAutoResizeColumnWidth,
                                                  _("Automatically resize columns to fit the contents")}}),
                                      _("Columns"));
    m_pDisplayFolderNotebook->AddPage(CheckList(m_pDisplayFolderNotebook,
                                                {{&itemCheckShowPreviewFile, _("&Show preview file")},
                                                 {&itemCheckEnableStripes, _("Enable stripes")},
                                                 {&itemCheckShowFileFolderIcons, _("Show file/folder icons")},
                                                 {&itemCheckDisplayRootDir, _("Display root directories")}}),
                                      _("Miscellaneous"));
    Fill(folder, m_pDisplayFolderNotebook);
    m_pDisplayNotebook->AddPage(folder, _("Folder"));
    // No table view reads a display setting of its own yet, so the table tab holds nothing.
    m_pDisplayNotebook->AddPage(
        new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pDisplayNotebook), _("Table"));
    Fill(page, m_pDisplayNotebook);
    return page;
}

// Copies the store into the controls and changes nothing in the store. The table handles the plain
// boxes; the three controls that need a conversion or special writing follow.
void Configuration::LoadDisplaySettings()
{
    const vdConfig* c = vdConfig::Instance();
    for (const DisplayBox& box : kDisplayBoxes)
        (this->*box.check)->SetValue((c->*box.get)());
    // ChangeValue sets the text without raising a text event, so filling the field does not look
    // like an edit.
    itemTextCtrlTabStopVal->ChangeValue(wxString::Format("%d", c->TabStopValue()));
    itemRadioSSM->SetSelection(c->ScrollMap() ? 1 : 0);
    itemCheckMarkMergeBlocks->SetValue(c->MarkMergedBlocks());
}

// Copies the controls into the store, then passes on the two values the application keeps for
// itself. The order matters: the store is updated first, the application's copy next, and the
// repaint comes last.
void Configuration::WriteDisplaySettings()
{
    vdConfig* c = vdConfig::Instance();
    for (const DisplayBox& box : kDisplayBoxes)
        (c->*box.set)((this->*box.check)->GetValue());
    c->SetScrollMap(itemRadioSSM->GetSelection() != 0);
    long tabStop = 0;
    // ToLong fails on an empty field or on text such as "4x", and the stored tab stop then stays
    // as it was.
    if (itemTextCtrlTabStopVal->GetValue().ToLong(&tabStop))
        c->SetTabStopValue(static_cast<int>(tabStop));
    // Merged blocks are drawn from the application's copy: the session on top shows the change at once.
    const bool markMerged = itemCheckMarkMergeBlocks->GetValue();
    // Has to be computed before the setter below runs. Afterwards the store already holds the new
    // value, the comparison would come out equal, and the repaint would never happen.
    const bool markChanged = markMerged != c->MarkMergedBlocks();
    c->SetMarkMergedBlocks(markMerged);
    // With no application services the settings are still stored; only the live copies are
    // skipped.
    if (vd::AppServices* app = vd::GetAppServices()) {
        // Reads back the value the table loop has just stored, so this line must stay after that
        // loop.
        app->m_textView.m_bShowAdditionalFrame = c->ShowActiveLineWindow();
        app->m_bMarkMergedBlocks = markMerged;
    }
    // Repaints only when the mark setting really changed, and only if a callback was supplied.
    // Called before the assignment above, it would draw with the old value.
    if (markChanged && m_links.repaintActiveSession)
        m_links.repaintActiveSession();
}
