// Path shortening with the widths of the combo box's own font.
#include "foundation/ui/ComboPathShortening.h"

#include "foundation/text/HeapWideString.h"
#include "foundation/display/PathShortening.h"

namespace korta_util {

void GetShortenPath(wxString& path, const wxRect* rect, wxClientDC* dc, wchar_t** fullPath)
{
    if (!dc || !rect || path.empty())
        return;
    const int room = rect->width - rect->height; // the drop-down button is taken as square
    const int averageWidth = dc->GetCharWidth();
    const int markerWidth = dc->GetTextExtent(vd::kShortenMarker).x;
    wxString shortened;
    if (!vd::ShortenPathForRoom(path, room, averageWidth, markerWidth, shortened))
        return;
    if (fullPath)
        RewriteStringT(*fullPath, path);
    path = shortened;
}

} // namespace korta_util
