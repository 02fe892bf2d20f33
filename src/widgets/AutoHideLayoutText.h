// The slide-out sizes of auto-hidden panes in the docking manager's saved layout text: two keys, "autow" and
// "autoh", after a pane's "besth"; the toolkit's own reader knows neither, so they are taken out before it reads.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include <wx/string.h>

namespace vd {

// A pane's slide-out width and height; -1 leaves a dimension to the pane's own size.
using AutoHideSize = std::pair<int, int>;

// The layout with "autow=%d;autoh=%d;" written after every pane's "besth" key, from sizeOf(pane name), and the
// slid-out state bit (visibleBit) cleared in every pane's "state": a restored pane starts slid in.
wxString AddAutoHideSizes(const wxString& perspective, const std::function<AutoHideSize(const wxString&)>& sizeOf,
                          unsigned visibleBit);
// The layout without the two keys; the sizes found go into sizes by pane name (a pane without them gets none).
wxString TakeAutoHideSizes(const wxString& perspective, std::map<wxString, AutoHideSize>& sizes);
// Whether the toolkit's reader can take the layout once the two keys above are out: "layout2", then panes made
// only of the keys it knows and dock sizes with all four numbers. It stops a damaged text with an assertion box,
// or reads a dock size cut short as garbage, so such a text is better not read at all.
bool IsReadableLayout(const wxString& perspective);

} // namespace vd
