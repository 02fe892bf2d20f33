#include "foundation/ui/WebPage.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "foundation/paths/ProgramPaths.h"
#include "foundation/system/RunTimeModule.h"

namespace vd {

namespace {

wxString g_moduleForTests;
bool g_moduleTried = false;
const WebPageModuleApi* g_module = nullptr;

// Loaded once and kept to the end: its windows and its engine's threads outlive any one caller. A missing module
// or engine library is answered by going without pages, and told once, with the loader's reason: a blank page
// alone would leave the user guessing. Views are made on the window thread only.
const WebPageModuleApi* ModuleApi()
{
    if (!g_moduleTried) {
        g_moduleTried = true;
        wxString why;
        const wxString path = g_moduleForTests.empty() ? WebPageModulePath() : g_moduleForTests;
        g_module = LoadModuleApi<WebPageModuleApi>(path, kWebPageModuleEntry, kWebPageModuleVersion, true, why);
        if (!g_module)
            wxLogError(_("Pages cannot be shown: the browser module cannot be used (%s)."), why);
    }
    return g_module;
}

} // namespace

wxString WebPageModulePath() { return ModulePath("libvd_webpage.so"); }

void UseWebPageModuleForTests(const wxString& path)
{
    g_moduleForTests = path;
    g_moduleTried = false;
    g_module = nullptr;
}

wxWindow* CreateWebPage(wxWindow* parent, int id, const wxString& url, const WebPageOptions& options)
{
    const WebPageModuleApi* api = ModuleApi();
    return api ? api->create(parent, id, url, options) : nullptr;
}

void LoadWebPage(wxWindow* page, const wxString& url)
{
    const WebPageModuleApi* api = ModuleApi();
    if (api && page)
        api->load(page, url);
}

void SetWebPageText(wxWindow* page, const wxString& html, const wxString& baseUrl)
{
    const WebPageModuleApi* api = ModuleApi();
    if (api && page)
        api->setPage(page, html, baseUrl);
}

} // namespace vd
