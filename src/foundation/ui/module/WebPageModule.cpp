// The browser module: the only code that links the browser engine (see foundation/ui/WebPage.h).
#include <wx/webview.h>

#include "foundation/ui/WebPageModuleApi.h"

namespace {

wxWindow* Create(wxWindow* parent, int id, const wxString& url, const vd::WebPageOptions& options)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    wxWebView* view = wxWebView::New(parent, id, url, wxDefaultPosition, wxDefaultSize, wxWebViewBackendDefault);
    if (!view)
        return nullptr;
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
    return view;
}

void Load(wxWindow* page, const wxString& url)
{
    if (auto* view = dynamic_cast<wxWebView*>(page))
        view->LoadURL(url);
}

const vd::WebPageModuleApi kApi{vd::kWebPageModuleVersion, &Create, &Load};

} // namespace

extern "C" __attribute__((visibility("default"))) const vd::WebPageModuleApi* vd_webpage_module()
{
    return &kApi;
}
