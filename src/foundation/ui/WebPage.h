// Browser views. The browser engine and its libraries take a noticeable part of a second to load and most runs
// show no page, so they live in a module of their own that is loaded when the first view is made.
#pragma once

#include "foundation/ui/WebPageModuleApi.h"

namespace vd {

// A browser view on url, or nullptr when the module or the engine is missing: the caller goes without the page.
wxWindow* CreateWebPage(wxWindow* parent, int id, const wxString& url, const WebPageOptions& options);
// Loads url into a view made by CreateWebPage.
void LoadWebPage(wxWindow* page, const wxString& url);
// Shows html in a view made by CreateWebPage; baseUrl (a file:// address) is where its relative links lead.
void SetWebPageText(wxWindow* page, const wxString& html, const wxString& baseUrl);

// Where the module is looked for: beside the program, in ../lib/vdx (as installed, and as a build lays it out).
wxString WebPageModulePath();
// The module the next view loads instead (empty: the program's own), for tests of a missing or broken one.
void UseWebPageModuleForTests(const wxString& path);

} // namespace vd
