// The help module: the only code that links the toolkit's HTML library (see app/ui/ThemedHelpController.h).
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlproc.h>
#include <wx/html/htmlwin.h>

#include "app/ui/HelpModuleApi.h"

namespace {

// Hands every page the view shows, as it is shown, to the program's filter.
class FilterProcessor : public wxHtmlProcessor {
public:
    explicit FilterProcessor(vd::HelpPageFilter filter) : m_filter(std::move(filter)) {}
    wxString Process(const wxString& text) const override { return m_filter(text); }

private:
    vd::HelpPageFilter m_filter;
};

// Puts the filter on the page view when the help window is made, since the view does not exist
// before then.
class FilteredHelpController : public wxHtmlHelpController {
public:
    FilteredHelpController(int style, vd::HelpPageFilter filter)
        : wxHtmlHelpController(style, nullptr), m_filter(std::move(filter))
    {
    }

    // Null until the help window has been created, so callers test the result.
    wxHtmlWindow* PageView()
    {
        wxHtmlHelpWindow* help = GetHelpWindow();
        return help ? help->GetHtmlWindow() : nullptr;
    }

protected:
    wxWindow* CreateHelpWindow() override
    {
        // The base call comes first: it makes the help window that PageView() looks in.
        wxWindow* window = wxHtmlHelpController::CreateHelpWindow();
        // With an empty filter no processor is added and pages show unchanged.
        if (wxHtmlWindow* view = PageView(); view && m_filter)
            view->AddProcessor(new FilterProcessor(m_filter)); // the view owns it
        return window;
    }

private:
    vd::HelpPageFilter m_filter;
};

// The cast is unchecked, so the pointer must be one that Create() returned.
FilteredHelpController* Own(wxHtmlHelpController* help) { return static_cast<FilteredHelpController*>(help); }

wxHtmlHelpController* Create(int style, const vd::HelpPageFilter& filter)
{
    return new FilteredHelpController(style, filter);
}

void Destroy(wxHtmlHelpController* help) { delete Own(help); }

bool AddBook(wxHtmlHelpController* help, const wxFileName& bookFile) { return help->AddBook(bookFile, false); }

bool Display(wxHtmlHelpController* help, const wxString& page) { return help->Display(page); }

// Loads the open page again so that it passes through the filter anew; does nothing when no page
// is open.
void ReshowPage(wxHtmlHelpController* help)
{
    wxHtmlWindow* view = Own(help)->PageView();
    if (!view || view->GetOpenedPage().empty())
        return;
    int x = 0;
    int y = 0;
    // Read before the load, which puts the view back at the top: a view at 0, 40 scroll units
    // returns there afterwards.
    view->GetViewStart(&x, &y);
    view->LoadPage(view->GetOpenedPage());
    view->Scroll(x, y);
}

wxWindow* Frame(wxHtmlHelpController* help) { return help->GetFrame(); }

wxWindow* PageView(wxHtmlHelpController* help) { return Own(help)->PageView(); }

// Empty both without a help window and before a page is opened.
wxString OpenedPage(wxHtmlHelpController* help)
{
    const wxHtmlWindow* view = Own(help)->PageView();
    return view ? view->GetOpenedPage() : wxString();
}

wxString OpenedPageTitle(wxHtmlHelpController* help)
{
    const wxHtmlWindow* view = Own(help)->PageView();
    return view ? view->GetOpenedPageTitle() : wxString();
}

// The entries are matched by position, so their order must follow the struct's members.
const vd::HelpModuleApi kApi{vd::kHelpModuleVersion, &Create,     &Destroy,  &AddBook,    &Display,
                             &ReshowPage,            &Frame,      &PageView, &OpenedPage, &OpenedPageTitle};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up as plain text; the table is static
// and the caller must not free it.
extern "C" __attribute__((visibility("default"))) const vd::HelpModuleApi* vd_help_module() { return &kApi; }
