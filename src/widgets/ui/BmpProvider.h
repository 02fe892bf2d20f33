// The image provider: the program's built-in pictures as the windows ask for them (command pictures, message
// icons, compare-state pictures).
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "foundation/ui/ResImgLists.h"

class vdBmpProvider {
public:
    // Builds the lists at the user-interface scale factor in percent; 150 and more takes the double-size pictures.
    static void Init(unsigned int scaleFactor);
    static void DeInit();
    // The icon at that entry of the message icon list (error, hand, exclamation, question, information,
    // information); an invalid icon before Init or past the list's end.
    static wxIcon GetMessagesIcon(int index);
    // The status-bar picture of a compare state: 0 none, 1 cannot open, 2 different, 3 matching, 4 nothing
    // compared, 5 and 23 in progress, 7 to 22 the two parts of a three-way text result side by side.
    static wxBitmap GetCompareStatusBmp(int index);

    // Command pictures by command id: only the about and preferences commands and ids above 30000 have one, in
    // the normal, disabled or toggled state; anything else gives an invalid bitmap.
    static wxBitmap GetBmp(int id, ImageSizeType sizeType, ImageListIconState state);
    static wxBitmap GetBmp16(int id, ImageListIconState state) { return GetBmp(id, sizeType16, state); }
    static wxBitmap GetBmp24(int id, ImageListIconState state) { return GetBmp(id, sizeType24, state); }
    static wxBitmap GetBmp32(int id, ImageListIconState state) { return GetBmp(id, sizeType32, state); }
    static wxBitmap GetBmp48(int id, ImageListIconState state) { return GetBmp(id, sizeType48, state); }
    static wxBitmap GetBmp64(int id, ImageListIconState state) { return GetBmp(id, sizeType64, state); }
    // The command picture at the size a UI scale factor in percent asks for: 64 from 250, 32 from 150, else 16.
    static wxBitmap GetScaledBmp(int id, unsigned int uiScaleFactor, ImageListIconState state);
    // The same pictures as icons, for ids above 30000 only.
    static wxIcon GetIcon(int id, ImageSizeType sizeType, ImageListIconState state);
    static wxIcon GetIcon16(int id, ImageListIconState state) { return GetIcon(id, sizeType16, state); }
    static wxIcon GetIcon24(int id, ImageListIconState state) { return GetIcon(id, sizeType24, state); }
    static wxIcon GetIcon32(int id, ImageListIconState state) { return GetIcon(id, sizeType32, state); }
    static wxIcon GetIcon48(int id, ImageListIconState state) { return GetIcon(id, sizeType48, state); }
    static wxIcon GetIcon64(int id, ImageListIconState state) { return GetIcon(id, sizeType64, state); }

private:
    static std::vector<wxIcon>& MessageIcons();
};
