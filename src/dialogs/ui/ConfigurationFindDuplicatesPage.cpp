// The options dialog's Find Duplicates page: its two tabs, which hold no controls yet, so that the page tree lists
// them.
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "dialogs/ui/Configuration.h"

wxWindow* Configuration::CreateFindDuplicatesPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent);
    m_pFindDupNotebook = new wxNotebook(page, wxID_ANY);
    m_pFindDupNotebook->AddPage(new wxPanel(m_pFindDupNotebook), _("Columns"));
    m_pFindDupNotebook->AddPage(new wxPanel(m_pFindDupNotebook), _("Miscellaneous"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pFindDupNotebook, 1, wxEXPAND | wxALL, 5);
    page->SetSizer(sizer);
    return page;
}
