// The help controller whose window shows the help pages in the current theme's colours.
#include "app/ui/ThemedHelpController.h"

#include <wx/html/helpwnd.h>
#include <wx/html/htmlproc.h>
#include <wx/html/htmlwin.h>

#include "foundation/display/PageColours.h"
#include "themes/ThemePageColours.h"
#include "themes/ui/ThemeSwitchWatch.h"

namespace {

// Gives every page the view shows, as it is shown, the colours of the theme current then. The view reads no
// style sheets but a body tag's colours.
class ThemeColoursProcessor : public wxHtmlProcessor {
public:
    wxString Process(const wxString& text) const override
    {
        const std::optional<vd::PageColours> colours = kortaThemes::ThemePageColours();
        return colours ? vd::PageBodyInColours(text, *colours) : text;
    }
};

} // namespace

ThemedHelpController::ThemedHelpController(int style)
    : wxHtmlHelpController(style, nullptr),
      m_themeWatch(std::make_unique<kortaThemes::ThemeSwitchWatch>([this] { ReshowPage(); }))
{
}

ThemedHelpController::~ThemedHelpController() = default;

wxWindow* ThemedHelpController::CreateHelpWindow()
{
    wxWindow* window = wxHtmlHelpController::CreateHelpWindow();
    if (wxHtmlHelpWindow* help = GetHelpWindow(); help && help->GetHtmlWindow())
        help->GetHtmlWindow()->AddProcessor(new ThemeColoursProcessor); // the view owns it
    return window;
}

void ThemedHelpController::ReshowPage()
{
    wxHtmlHelpWindow* help = GetHelpWindow();
    wxHtmlWindow* view = help ? help->GetHtmlWindow() : nullptr;
    if (!view || view->GetOpenedPage().empty())
        return;
    int x = 0;
    int y = 0;
    view->GetViewStart(&x, &y);
    view->LoadPage(view->GetOpenedPage());
    view->Scroll(x, y);
}
