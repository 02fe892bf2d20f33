// The browser module: the only code that links the browser engine (see foundation/ui/WebPage.h).
#include <dlfcn.h>

#include <wx/webview.h>

#include "foundation/ui/WebPageModuleApi.h"

namespace {

// The engine's settings, reached by name in the engine library the toolkit loaded (its headers are not needed
// for four calls).
bool LockDown(wxWebView* view)
{
    using GetSettings = void* (*)(void* webView);
    using SetFlag = void (*)(void* settings, int value);
    auto getSettings = reinterpret_cast<GetSettings>(dlsym(RTLD_DEFAULT, "webkit_web_view_get_settings"));
    const char* const flags[] = {"webkit_settings_set_enable_javascript",
                                 "webkit_settings_set_allow_file_access_from_file_urls",
                                 "webkit_settings_set_allow_universal_access_from_file_urls"};
    SetFlag setters[3] = {};
    for (int i = 0; i < 3; ++i)
        setters[i] = reinterpret_cast<SetFlag>(dlsym(RTLD_DEFAULT, flags[i]));
    void* settings = getSettings && view->GetNativeBackend() ? getSettings(view->GetNativeBackend()) : nullptr;
    if (!settings || !setters[0] || !setters[1] || !setters[2])
        return false;
    for (SetFlag set : setters)
        set(settings, 0);
    return true;
}

wxWindow* Create(wxWindow* parent, int id, const wxString& url, const vd::WebPageOptions& options)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    // Made empty, so that nothing of the page runs before the view is locked down.
    wxWebView* view = wxWebView::New(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxWebViewBackendDefault);
    if (!view)
        return nullptr;
    if (!LockDown(view)) {
        view->Destroy();
        return nullptr;
    }
    if (options.ownPage) {
        view->EnableContextMenu(false);
        view->EnableAccessToDevTools(false);
    }
    if (options.navigating)
        view->Bind(wxEVT_WEBVIEW_NAVIGATING, [navigating = options.navigating](wxWebViewEvent& event) {
            if (!navigating(event.GetURL()))
                event.Veto();
        });
    if (options.newWindow)
        view->Bind(wxEVT_WEBVIEW_NEWWINDOW,
                   [newWindow = options.newWindow](wxWebViewEvent& event) { newWindow(event.GetURL()); });
    if (!url.empty())
        view->LoadURL(url);
    return view;
}

void Load(wxWindow* page, const wxString& url)
{
    if (auto* view = dynamic_cast<wxWebView*>(page))
        view->LoadURL(url);
}

void SetPage(wxWindow* page, const wxString& html, const wxString& baseUrl)
{
    if (auto* view = dynamic_cast<wxWebView*>(page))
        view->SetPage(html, baseUrl);
}

const vd::WebPageModuleApi kApi{vd::kWebPageModuleVersion, &Create, &Load, &SetPage};

} // namespace

extern "C" __attribute__((visibility("default"))) const vd::WebPageModuleApi* vd_webpage_module()
{
    return &kApi;
}
