// Shortening a path in place so that it fits a combo box, measured on the box's device context.
#pragma once

#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace korta_util {

// Puts "(...)/" in place of middle folders until the path fits the box's width less its square
// drop-down button. When it changes, *fullPath (when given) first receives a new heap copy of the
// path as it was, replacing the buffer it held.
void GetShortenPath(wxString& path, const wxRect* rect, wxClientDC* dc, wchar_t** fullPath);

} // namespace korta_util
