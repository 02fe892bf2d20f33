// The options dialog's Find Duplicates page: which columns the duplicates list shows, and whether deleting files
// warns first; seven stored switches copied into check boxes and back.
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "themes/ui/KortaPanel.h"

using vd_options::AddCheckBox;
using vd_options::kPageBorder;

namespace {

// One switch of the page: the stored setting behind a check box.
struct FindDuplicatesSwitch {
    wxCheckBox* Configuration::*box;
    bool (vdConfig::*get)() const;
    void (vdConfig::*set)(const bool&);
};
const FindDuplicatesSwitch kSwitches[] = {
    {&Configuration::m_chkBxPath, &vdConfig::FDHeaderPath, &vdConfig::SetFDHeaderPath},
    {&Configuration::m_chkBxSize, &vdConfig::FDHeaderSize, &vdConfig::SetFDHeaderSize},
    {&Configuration::m_chkBxDateCreation, &vdConfig::FDHeaderDateCreated, &vdConfig::SetFDHeaderDateCreated},
    {&Configuration::m_chkBxDateModification, &vdConfig::FDHeaderDateModified, &vdConfig::SetFDHeaderDateModified},
    {&Configuration::m_chkBxPermission, &vdConfig::FDHeaderPermission, &vdConfig::SetFDHeaderPermission},
    {&Configuration::m_chkBxVersion, &vdConfig::FDHeaderVersion, &vdConfig::SetFDHeaderVersion},
    {&Configuration::m_chkBxShowPopup, &vdConfig::ShowFDRemoveFilesMsg, &vdConfig::SetShowFDRemoveFilesMsg},
};

} // namespace

wxWindow* Configuration::CreateFindDuplicatesPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, 11155);
    m_pFindDupNotebook = new wxNotebook(page, 11156);
    auto* columnsTab =
        new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pFindDupNotebook, 11157);
    auto* columns = new wxBoxSizer(wxVERTICAL);
    const auto column = [&](const wxString& label, int id) {
        wxCheckBox* box = AddCheckBox(columnsTab, columns, label, id);
        box->SetValue(true);
        return box;
    };
    m_chkBxPath = column(_("Path"), 11158);
    m_chkBxSize = column(_("Size"), 11159);
    m_chkBxDateCreation = column(_("Date Created"), 11160);
    m_chkBxDateModification = column(_("Date Modified"), 11161);
    m_chkBxPermission = column(_("Attributes"), 11162);
    m_chkBxVersion = column(_("Version"), 12008);
    columnsTab->SetSizer(columns);
    m_pFindDupNotebook->AddPage(columnsTab, _("Columns"));

    auto* miscTab =
        new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, m_pFindDupNotebook, 11163);
    auto* misc = new wxBoxSizer(wxVERTICAL);
    m_chkBxShowPopup = AddCheckBox(miscTab, misc, _("Show warning prompt when deleting files"), 11164);
    m_chkBxShowPopup->SetValue(true);
    miscTab->SetSizer(misc);
    m_pFindDupNotebook->AddPage(miscTab, _("Miscellaneous"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pFindDupNotebook, 1, wxEXPAND | wxALL, kPageBorder);
    page->SetSizer(sizer);
    return page;
}

void Configuration::LoadFindDuplicateSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    for (const FindDuplicatesSwitch& s : kSwitches)
        (this->*s.box)->SetValue((c.*s.get)());
}

void Configuration::WriteFindDuplicateSettings()
{
    vdConfig& c = *vdConfig::Instance();
    for (const FindDuplicatesSwitch& s : kSwitches)
        (c.*s.set)((this->*s.box)->GetValue());
}
