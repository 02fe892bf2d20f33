// Decoding one picture of an embedded normal/double-size PNG pair.
#include "foundation/ui/ResImgLists.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

wxBitmap wxResImgLists::CreateBitmap(const IMAGELIST_DATA& normal, const IMAGELIST_DATA& twice, unsigned int,
                                     unsigned int, unsigned int scaleFactor)
{
    const IMAGELIST_DATA& chosen = scaleFactor >= kDoubleSizeFactor ? twice : normal;
    if (!chosen.pData || chosen.ulSize == 0)
        return wxBitmap();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(chosen.pData, chosen.ulSize);
    wxImage image;
    wxLogNull quiet; // a broken picture is reported by the invalid bitmap, not by a log window
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
        return wxBitmap();
    return wxBitmap(image);
}
