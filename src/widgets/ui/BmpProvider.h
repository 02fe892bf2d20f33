// The image provider: the program's built-in pictures as the windows ask for them (command pictures, the general
// pictures of dialogs and panes, Git pictures, message icons, merge-button arrows, compare-state pictures).
#pragma once

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/icon.h>

#include "foundation/ui/ResImgLists.h"
#include "widgets/ui/BmpIds.h"

class vdBmpProvider {
public:
    // Readies the lists at the user-interface scale factor in percent; 150 and more takes the double-size pictures.
    // Each list is decoded when it is first looked up. Again later, the lists are made anew.
    static void Init(unsigned int scaleFactor);
    // Frees the provider's own lists: its lookups give empty pictures until the next Init, command pictures
    // excepted.
    static void DeInit();
    // The icon at that entry of the message icon list (error, hand, exclamation, question, information,
    // information); an invalid icon before Init or past the list's end.
    static wxIcon GetMessagesIcon(int index);
    // The status-bar picture of a compare state: 0 none, 1 cannot open, 2 different, 3 matching, 4 nothing
    // compared, 5 and 23 in progress, 7 to 22 the two parts of a three-way text result side by side; 24 x 16, or
    // 48 x 32 from scale 150. Empty past 23 or before Init.
    static wxBitmap GetCompareStatusBmp(int index);
    // A merge-button arrow (0 right, 1 left, 2 down, 3 up, 4 up-right, 5 down-right, 6 up-left, 7 down-left),
    // coloured or grey; 9 pixels, or 18 from scale 150. Empty past 7 or before Init.
    static wxBitmap GetRLMBBmp(int iRLMBIconID, bool bEnabled);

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

    // General pictures by id, in the same sizes and states; empty for a size, state or id outside the lists, and
    // before Init.
    static wxBitmap GetBmp(VDBMP_ID id, ImageSizeType sizeType, ImageListIconState state);
    static wxBitmap GetBmp16(VDBMP_ID id, ImageListIconState state) { return GetBmp(id, sizeType16, state); }
    static wxBitmap GetBmp24(VDBMP_ID id, ImageListIconState state) { return GetBmp(id, sizeType24, state); }
    static wxBitmap GetBmp32(VDBMP_ID id, ImageListIconState state) { return GetBmp(id, sizeType32, state); }
    static wxBitmap GetBmp48(VDBMP_ID id, ImageListIconState state) { return GetBmp(id, sizeType48, state); }
    static wxBitmap GetBmp64(VDBMP_ID id, ImageListIconState state) { return GetBmp(id, sizeType64, state); }
    static wxBitmap GetScaledBmp(VDBMP_ID id, unsigned int uiScaleFactor, ImageListIconState state);
    static wxIcon GetIcon(VDBMP_ID id, ImageSizeType sizeType, ImageListIconState state);
    static wxIcon GetIcon16(VDBMP_ID id, ImageListIconState state) { return GetIcon(id, sizeType16, state); }
    static wxIcon GetIcon24(VDBMP_ID id, ImageListIconState state) { return GetIcon(id, sizeType24, state); }
    static wxIcon GetIcon32(VDBMP_ID id, ImageListIconState state) { return GetIcon(id, sizeType32, state); }
    static wxIcon GetIcon48(VDBMP_ID id, ImageListIconState state) { return GetIcon(id, sizeType48, state); }
    static wxIcon GetIcon64(VDBMP_ID id, ImageListIconState state) { return GetIcon(id, sizeType64, state); }

    // Git pictures (by id or position), the Git panes' overlays and their expand and collapse boxes; empty for a
    // size or position outside the lists, and before Init.
    static wxBitmap GetGitBmp(VDBMP_GIT_ID id, ImageSizeTypeGit sizeType);
    static wxBitmap GetGitBmp(int index, ImageSizeTypeGit sizeType);
    static wxBitmap GetGitOvrlBmp(int index, ImageSizeTypeGit sizeType);
    static wxBitmap GetGitMinusPlusBmp(int index, ImageSizeTypeGitMinusPlus sizeType);
    static wxIcon GetGitIcon(VDBMP_GIT_ID id, ImageSizeTypeGit sizeType);
    static wxIcon GetGitIcon(int index, ImageSizeTypeGit sizeType);
    static wxIcon GetGitOvrlIcon(int index, ImageSizeTypeGit sizeType);
    static wxIcon GetGitMinusPlusIcon(int index, ImageSizeTypeGitMinusPlus sizeType);
};

// The program's art provider, on top of the toolkit's stack: it has no art of its own yet, so every request falls
// through to the toolkit's providers beneath it; it is where the program's own art would take precedence.
class vdArtProvider : public wxArtProvider {
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};

// Pushes one vdArtProvider on the toolkit's provider stack, which owns it from then on; returns it.
vdArtProvider* vdInitNativeProvider();
