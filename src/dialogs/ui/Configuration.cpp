// The options dialog's frame: the page book, the page asked for, and the OK, Apply and Cancel cycle.
#include "dialogs/ui/Configuration.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbook.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "config/Config.h"
#include "foundation/services/ActivateDisabler.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"

namespace {

// The page titles in book order.
const char* const kPageTitles[Configuration::kPageCount] = {
    "Compare",      "Ignore Options",   "Sessions", "Display", "Application Layout", "Date & Time Format",
    "File Handling", "Backup & Save", "Toolbars / Menus", "Key Mapping", "FTP", "Git Integration",
    "Find Duplicates"};
// The guard lets activation work start again this long after the dialog went.
constexpr int kActivationDelayMs = 500;
constexpr int kBorder = 5;

} // namespace

Configuration::Configuration(wxWindow* parent, vdMDIChildFrame* pParentSession, int nPageIndex, wxWindowID id,
                             const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : vdDialog(parent, id, caption, pos, size, style), m_pParentSession(pParentSession), m_nPageIndex(nPageIndex)
{
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    Bind(wxEVT_CHECKBOX, &Configuration::OnUxidNotify, this);
    Bind(wxEVT_RADIOBOX, &Configuration::OnUxidNotify, this);
    Bind(wxEVT_TEXT, &Configuration::OnUxidNotify, this);
    Bind(wxEVT_BUTTON, &Configuration::OnOkClick, this, wxID_OK);
    Bind(wxEVT_BUTTON, &Configuration::OnApplyClick, this, wxID_APPLY);
    Bind(wxEVT_BUTTON, &Configuration::OnCancelClick, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &Configuration::OnCloseWindow, this);
    ShowPage();
    m_bNotify = true;
}

Configuration::~Configuration() = default;

void Configuration::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The page list stands on the left, where all thirteen titles fit.
    m_cNoteBook = new wxListbook(this, 11110, wxDefaultPosition, wxDefaultSize, wxLB_LEFT);
    for (int page = 0; page < kPageCount; ++page) {
        wxWindow* panel = page == kPageDisplay             ? CreateDisplayPage(m_cNoteBook)
                          : page == kPageApplicationLayout ? CreateApplicationLayoutPage(m_cNoteBook)
                                                           : new wxPanel(m_cNoteBook);
        m_cNoteBook->AddPage(panel, wxGetTranslation(kPageTitles[page]), false);
    }
    top->Add(m_cNoteBook, 1, wxGROW | wxALL, kBorder);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    m_bApply = new wxButton(this, wxID_APPLY, _("&Apply"));
    buttons->AddButton(m_bApply);
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kBorder);
    SetSizer(top);
}

wxWindow* Configuration::CreateDisplayPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent);
    auto* display = new wxNotebook(page, wxID_ANY);
    auto* text = new wxPanel(display);
    auto* inner = new wxNotebook(text, wxID_ANY);
    auto* misc = new wxPanel(inner);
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

    inner->AddPage(misc, _("Miscellaneous"));
    auto fill = [](wxWindow* panel, wxWindow* child) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(child, 1, wxEXPAND | wxALL, kBorder);
        panel->SetSizer(sizer);
    };
    fill(text, inner);
    display->AddPage(text, _("Text"));
    fill(page, display);
    return page;
}

void Configuration::ShowPage()
{
    const int asked = m_nPageIndex >= 0 ? m_nPageIndex : vdConfig::Instance()->nLastActiveCfgPage();
    m_cNoteBook->ChangeSelection(static_cast<size_t>(std::clamp(asked, 0, kPageCount - 1)));
}

void Configuration::LoadConfig()
{
    ShowPage();
    m_bNotify = true;
}

void Configuration::LoadOnInit()
{
    LoadDisplaySettings();
    LoadAppLayoutSettings();
    m_bApply->Disable();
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

void Configuration::InitOnActivateDisabler()
{
    m_pOnActivateDisabler.reset();
    m_pOnActivateDisabler = std::make_unique<korta_util::CVDOnActivateDisabler>(kActivationDelayMs);
}

void Configuration::DeleteOnActivateDisabler() { m_pOnActivateDisabler.reset(); }

int Configuration::GetCurrentPage() const { return m_cNoteBook->GetSelection(); }

bool Configuration::IsApplyEnabled() const { return m_bApply->IsEnabled(); }

void Configuration::RememberPage()
{
    // A page an opener asked for stays theirs; only pages the user came to are remembered.
    if (m_nPageIndex == -1 && GetCurrentPage() >= 0)
        vdConfig::Instance()->SetnLastActiveCfgPage(GetCurrentPage());
}

bool Configuration::ValidateAllPages()
{
    for (size_t page = 0; page < m_cNoteBook->GetPageCount(); ++page)
        if (!m_cNoteBook->GetPage(page)->Validate())
            return false;
    const wxString tabStop = itemTextCtrlTabStopVal->GetValue();
    long value = 0;
    if (!tabStop.empty() && (!tabStop.ToLong(&value) || value < 1)) {
        vd::GetPrompt().MessageBox(_("Tab stop value should be greater than 0.").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        return false;
    }
    return true;
}

void Configuration::WriteSettings()
{
    WriteDisplaySettings();
    WriteAppLayoutSettings();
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

void Configuration::Commit()
{
    if (m_commit)
        m_commit(m_modified, m_bIsMenuModified);
}

void Configuration::OnUxidNotify(wxCommandEvent& event)
{
    if (m_bNotify && m_bApply)
        m_bApply->Enable();
    event.Skip();
}

void Configuration::OnOkClick(wxCommandEvent& event)
{
    if (m_bApply->IsEnabled()) {
        if (!ValidateAllPages())
            return;
        m_modified = true;
        WriteSettings();
    }
    RememberPage();
    Commit();
    DeleteOnActivateDisabler();
    // The dialog base hides a modeless dialog on OK.
    event.Skip();
}

void Configuration::OnApplyClick(wxCommandEvent& event)
{
    if (!ValidateAllPages())
        return;
    if (GetCurrentPage() >= 0) {
        RememberPage();
        WriteSettings();
        m_modified = true;
        m_bApply->Disable();
    }
    Commit();
    event.Skip();
}

void Configuration::LeaveWithoutWriting()
{
    RememberPage();
    DeleteOnActivateDisabler();
}

void Configuration::OnCancelClick(wxCommandEvent& event)
{
    LeaveWithoutWriting();
    event.Skip();
}

void Configuration::OnCloseWindow(wxCloseEvent& event)
{
    LeaveWithoutWriting();
    event.Skip();
}
