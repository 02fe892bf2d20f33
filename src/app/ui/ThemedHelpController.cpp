// The help controller whose window shows the help pages in the current theme's colours.
#include "app/ui/ThemedHelpController.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "app/ui/HelpModuleApi.h"
#include "foundation/display/PageColours.h"
#include "foundation/system/ModuleOnFirstUse.h"
#include "themes/ThemePageColours.h"
#include "themes/ui/ThemeSwitchWatch.h"

namespace {

ModuleOnFirstUse<vd::HelpModuleApi>& HelpModule()
{
    static ModuleOnFirstUse<vd::HelpModuleApi> module("libvd_help.so", vd::kHelpModuleEntry, vd::kHelpModuleVersion,
                                                       ModuleParts::Toolkit);
    return module;
}

// Gives every page the view shows, as it is shown, the colours of the theme current then. The view reads no
// style sheets but a body tag's colours.
wxString PageInThemeColours(const wxString& text)
{
    const std::optional<vd::PageColours> colours = kortaThemes::ThemePageColours();
    return colours ? vd::PageBodyInColours(text, *colours) : text;
}

} // namespace

std::unique_ptr<ThemedHelpController> ThemedHelpController::Make(int style)
{
    wxString why;
    const vd::HelpModuleApi* api = HelpModule().Get(why);
    if (!api) {
        wxLogError(_("Help cannot be shown: the help module cannot be used (%s)."), why);
        return nullptr;
    }
    return std::unique_ptr<ThemedHelpController>(new ThemedHelpController(*api, style));
}

ThemedHelpController::ThemedHelpController(const vd::HelpModuleApi& api, int style)
    : m_api(api),
      m_help(api.create(style, &PageInThemeColours)),
      m_themeWatch(std::make_unique<kortaThemes::ThemeSwitchWatch>([this] { ReshowPage(); }))
{
}

ThemedHelpController::~ThemedHelpController()
{
    m_themeWatch.reset(); // no switch reaches a controller on its way out
    m_api.destroy(m_help);
}

bool ThemedHelpController::AddBook(const wxFileName& book) { return m_api.addBook(m_help, book); }

bool ThemedHelpController::Display(const wxString& page) { return m_api.display(m_help, page); }

wxWindow* ThemedHelpController::GetFrame() const { return m_api.frame(m_help); }

wxWindow* ThemedHelpController::PageView() const { return m_api.pageView(m_help); }

wxString ThemedHelpController::OpenedPage() const { return m_api.openedPage(m_help); }

wxString ThemedHelpController::OpenedPageTitle() const { return m_api.openedPageTitle(m_help); }

void ThemedHelpController::ReshowPage() { m_api.reshowPage(m_help); }

wxString HelpModulePath() { return HelpModule().Path(); }

void UseHelpModuleForTests(const wxString& path) { HelpModule().UseForTests(path); }
