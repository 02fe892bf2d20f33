// Where menu helpers get the picture of a command: the image provider installs itself here.
#pragma once

#include <wx/bitmap.h>

enum ImageListIconState {
    imagesNormal = 0,
    imagesDisabled = 1,
};

namespace vd {

// The command image of an id at the size a scale factor selects, in a state. Until the image
// provider installs its own source there are no command images (an invalid bitmap for every id).
using CommandImageSource = wxBitmap (*)(int commandId, unsigned int scaleFactor, ImageListIconState state);
void InstallCommandImageSource(CommandImageSource source);
wxBitmap GetCommandImage(int commandId, unsigned int scaleFactor, ImageListIconState state);

} // namespace vd
