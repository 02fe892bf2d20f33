#include "foundation/ui/WebPage.h"

#include "foundation/paths/ProgramPaths.h"
#include "foundation/system/RunTimeModule.h"

namespace vd {

namespace {

// Loaded once and kept to the end: its windows and its engine's threads outlive any one caller. A missing module
// or engine library is answered by going without pages.
const WebPageModuleApi* ModuleApi()
{
    static const WebPageModuleApi* api = [] {
        wxString why;
        return LoadModuleApi<WebPageModuleApi>(WebPageModulePath(), kWebPageModuleEntry, kWebPageModuleVersion,
                                               true, why);
    }();
    return api;
}

} // namespace

wxString WebPageModulePath() { return ModulePath("libvd_webpage.so"); }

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
