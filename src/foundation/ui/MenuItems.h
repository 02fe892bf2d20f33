// Menu items with command images in the normal or disabled state.
#pragma once

#include <wx/menu.h>

namespace korta_util {

// Appends an item (a check item when checkState is given) with the command image of imageId
// (none when below 0, and none on a check item, which this desktop draws without pictures), in the
// disabled state when the item is disabled; nothing for a null menu.
void KORTA_AppendMenuItem(wxMenu* menu, int commandId, const wxString& text, unsigned int scaleFactor,
                          bool enabled, int imageId, bool* checkState);
// Appends an item of the kind with the command image of specialImageId, or of the command id when
// that is below 0; check items get no image. Nothing for a null or empty caption. help is the status-bar text.
void AppendBitmapMenu(wxMenu& menu, unsigned int commandId, const wchar_t* caption, int scaleFactor,
                      wxItemKind kind, int specialImageId, const wxString& help = wxEmptyString);

} // namespace korta_util
