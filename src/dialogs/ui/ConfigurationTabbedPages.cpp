// The options dialog's Ignore Options and Find Duplicates pages: their tabs, which hold no controls yet, so that
// the page tree lists them.
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "dialogs/ui/Configuration.h"

namespace {

constexpr int kBorder = 5;

wxWindow* TabbedPage(wxWindow* parent, wxNotebook*& book, std::initializer_list<wxString> tabs)
{
    auto* page = new wxPanel(parent);
    book = new wxNotebook(page, wxID_ANY);
    for (const wxString& tab : tabs)
        book->AddPage(new wxPanel(book), tab);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book, 1, wxEXPAND | wxALL, kBorder);
    page->SetSizer(sizer);
    return page;
}

} // namespace

wxWindow* Configuration::CreateIgnoreOptionsPage(wxWindow* parent)
{
    return TabbedPage(parent, m_pIgnoreNotebook, {_("Text"), _("Folder"), _("Table")});
}

wxWindow* Configuration::CreateFindDuplicatesPage(wxWindow* parent)
{
    return TabbedPage(parent, m_pFindDupNotebook, {_("Columns"), _("Miscellaneous")});
}
