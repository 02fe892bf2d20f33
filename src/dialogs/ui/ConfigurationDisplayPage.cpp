// The options dialog's Display page: how text results are drawn (tabs, line terminators, line numbers, the
// differences indicator, the maps), from the settings store and back.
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
#include "foundation/services/AppServices.h"

namespace {

constexpr int kBorder = 5;

void Fill(wxWindow* panel, wxWindow* child)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(child, 1, wxEXPAND | wxALL, kBorder);
    panel->SetSizer(sizer);
}

} // namespace

wxWindow* Configuration::CreateDisplayPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent);
    m_pDisplayNotebook = new wxNotebook(page, wxID_ANY);
    auto* text = new wxPanel(m_pDisplayNotebook);
    m_pDisplayTextNotebook = new wxNotebook(text, wxID_ANY);
    auto* misc = new wxPanel(m_pDisplayTextNotebook);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto check = [misc](const wxString& label) { return new wxCheckBox(misc, wxID_ANY, label); };

    auto* tabsRow = new wxBoxSizer(wxHORIZONTAL);
    itemCheckShowTabs = check(_("Show &tabs/spaces"));
    tabsRow->Add(itemCheckShowTabs, 0, wxALIGN_CENTER_VERTICAL);
    tabsRow->AddSpacer(100);
    tabsRow->Add(new wxStaticText(misc, wxID_ANY, _("Tab stop &value:")), 0, wxALIGN_CENTER_VERTICAL);
    tabsRow->AddSpacer(2);
    itemTextCtrlTabStopVal = new wxTextCtrl(misc, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                            wxTextValidator(wxFILTER_NUMERIC));
    tabsRow->Add(itemTextCtrlTabStopVal, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(tabsRow, 0, wxLEFT | wxRIGHT, kBorder);
    itemCheckShowLineTerminator = check(_("Show &line terminators"));
    itemCheckShowActiveLineWindow = check(_("Show act&ive line window"));
    itemCheckDiffIndicator = check(_("&Differences indicator"));
    itemCheckMergeButton = check(_("Merge &buttons on splitter"));
    itemCheckShowLineNum = check(_("Show line &numbers"));
    for (wxCheckBox* box : {itemCheckShowLineTerminator, itemCheckShowActiveLineWindow, itemCheckDiffIndicator,
                            itemCheckMergeButton, itemCheckShowLineNum})
        column->Add(box, 0, wxALL, kBorder);
    const wxString maps[] = {_("&Scaled map"), _("S&crollable map")};
    itemRadioSSM = new wxRadioBox(misc, wxID_ANY, _("Scaled/Scrollable Map"), wxDefaultPosition, wxDefaultSize, 2,
                                  maps, 1);
    column->Add(itemRadioSSM, 0, wxGROW | wxALL, 4);
    misc->SetSizer(column);
    m_pDisplayTextNotebook->AddPage(misc, _("Miscellaneous"));
    Fill(text, m_pDisplayTextNotebook);
    m_pDisplayNotebook->AddPage(text, _("Text"));

    // The folder and table display tabs hold no controls yet.
    auto* folder = new wxPanel(m_pDisplayNotebook);
    m_pDisplayFolderNotebook = new wxNotebook(folder, wxID_ANY);
    m_pDisplayFolderNotebook->AddPage(new wxPanel(m_pDisplayFolderNotebook), _("Columns"));
    m_pDisplayFolderNotebook->AddPage(new wxPanel(m_pDisplayFolderNotebook), _("Miscellaneous"));
    Fill(folder, m_pDisplayFolderNotebook);
    m_pDisplayNotebook->AddPage(folder, _("Folder"));
    m_pDisplayNotebook->AddPage(new wxPanel(m_pDisplayNotebook), _("Table"));
    Fill(page, m_pDisplayNotebook);
    return page;
}

void Configuration::LoadDisplaySettings()
{
    const vdConfig* c = vdConfig::Instance();
    itemCheckShowTabs->SetValue(c->ShowTabs());
    itemTextCtrlTabStopVal->ChangeValue(wxString::Format("%d", c->TabStopValue()));
    itemCheckShowLineTerminator->SetValue(c->ShowLineTerminators());
    itemCheckShowActiveLineWindow->SetValue(c->ShowActiveLineWindow());
    itemCheckDiffIndicator->SetValue(c->DifferencesIndicator());
    itemCheckMergeButton->SetValue(c->MergeButtonsOnSplitter());
    itemCheckShowLineNum->SetValue(c->ShowLineNumbers());
    itemRadioSSM->SetSelection(c->ScrollMap() ? 1 : 0);
}

void Configuration::WriteDisplaySettings()
{
    vdConfig* c = vdConfig::Instance();
    c->SetScrollMap(itemRadioSSM->GetSelection() != 0);
    c->SetShowActiveLineWindow(itemCheckShowActiveLineWindow->GetValue());
    c->SetDifferencesIndicator(itemCheckDiffIndicator->GetValue());
    c->SetShowTabs(itemCheckShowTabs->GetValue());
    c->SetShowLineTerminators(itemCheckShowLineTerminator->GetValue());
    long tabStop = 0;
    if (itemTextCtrlTabStopVal->GetValue().ToLong(&tabStop))
        c->SetTabStopValue(static_cast<int>(tabStop));
    c->SetMergeButtonsOnSplitter(itemCheckMergeButton->GetValue());
    c->SetShowLineNumbers(itemCheckShowLineNum->GetValue());
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bShowAdditionalFrame = c->ShowActiveLineWindow();
}
