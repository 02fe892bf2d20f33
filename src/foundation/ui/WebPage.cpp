#include "foundation/ui/WebPage.h"

#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "foundation/paths/ProgramPaths.h"

namespace vd {

namespace {

// Loaded once and kept to the end: its windows and its engine's threads outlive any one caller.
const WebPageModuleApi* ModuleApi()
{
    static const WebPageModuleApi* api = [] () -> const WebPageModuleApi* {
        const wxString path = WebPageModulePath();
        if (!wxFileName::FileExists(path))
            return nullptr;
        wxLogNull quiet; // a missing engine library is answered by going without pages
        wxDynamicLibrary module(path, wxDL_NOW | wxDL_GLOBAL);
        if (!module.IsLoaded())
            return nullptr;
        using Entry = const WebPageModuleApi* (*)();
        auto entry = reinterpret_cast<Entry>(module.GetSymbol(kWebPageModuleEntry));
        const WebPageModuleApi* found = entry ? entry() : nullptr;
        if (!found || found->version != kWebPageModuleVersion)
            return nullptr;
        module.Detach();
        return found;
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
