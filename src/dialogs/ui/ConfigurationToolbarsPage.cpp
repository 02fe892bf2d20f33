// The options dialog's Toolbars / Menus page: the entries to the toolbar customisation, whose confirmed result the
// dialog hands to the frame at its next write, and to the menu customisation, which writes at its own OK.
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaPanel.h"

using vd_options::kPageBorder;

wxWindow* Configuration::CreateToolbarsMenusPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, 11133);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    itemButtonCustomizeToolbars =
        new kortaThemes::kortaButton(0, page, 11134, _("&Customize Toolbars"), wxDefaultPosition, wxSize(300, -1));
    row->Add(itemButtonCustomizeToolbars, 1, wxALL, kPageBorder);
    itemButtonCustomizeMenus =
        new kortaThemes::kortaButton(0, page, 11135, _("Customize &Menus"), wxDefaultPosition, wxSize(300, -1));
    row->Add(itemButtonCustomizeMenus, 1, wxALL, kPageBorder);
    page->SetSizer(row);
    Bind(wxEVT_BUTTON, &Configuration::OnCustomizeToolbarClick, this, itemButtonCustomizeToolbars->GetId());
    Bind(wxEVT_BUTTON, &Configuration::OnCustomizeMenusClick, this, itemButtonCustomizeMenus->GetId());
    return page;
}

void Configuration::OnCustomizeToolbarClick(wxCommandEvent&)
{
    // Without the frame's toolbars there is nothing to customise.
    if (!m_links.customizeToolbars)
        return;
    // The frame works on a fresh copy of the toolbars in use, so an earlier confirmed edit not yet applied is
    // dropped here; only a confirmed change counts.
    if (m_links.customizeToolbars(this)) {
        m_bIsTBModified = true;
        m_modified = true;
        if (m_bApply)
            m_bApply->Enable();
    }
    Raise();
}

void Configuration::OnCustomizeMenusClick(wxCommandEvent&)
{
    if (m_links.customizeMenus)
        m_links.customizeMenus(this);
    Raise();
}

void Configuration::ApplyToolbarChanges()
{
    // The flag stays set: every later write hands the working copy over again.
    if (m_bIsTBModified && m_links.applyToolbarChanges)
        m_links.applyToolbarChanges();
}
