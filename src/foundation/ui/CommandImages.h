// Where menu helpers get the picture of a command: the command image lists, or a source installed in their place.
#pragma once

#include <initializer_list>
#include <vector>

#include <wx/bitmap.h>

#include "foundation/ui/ResImgLists.h"

namespace vd {

// The command image of an id at the size a scale factor selects, in a state. Without an installed source the
// pictures come from the command image lists: the two stock commands (about, preferences) and ids above 30000
// have one, every other id an invalid bitmap.
using CommandImageSource = wxBitmap (*)(int commandId, unsigned int scaleFactor, ImageListIconState state);
void InstallCommandImageSource(CommandImageSource source);
wxBitmap GetCommandImage(int commandId, unsigned int scaleFactor, ImageListIconState state);

// The picture of an id in the command image list of a size and state; invalid for an id IsImageCommandId refuses
// and for a size or state outside the enumerations.
wxBitmap ListedCommandImage(int commandId, ImageSizeType sizeType, ImageListIconState state);
// Whether an id may show a command picture at all: the two stock commands and the program's own commands.
bool IsImageCommandId(int commandId);

// The listed pictures of these ids in each of the states, to be asked for once the picture burst under way has
// ended: kept past it (wxResImgLists::KeepPastBurst). Ids without a listed picture are passed over.
void KeepListedCommandImages(const std::vector<int>& commandIds, ImageSizeType sizeType,
                             std::initializer_list<ImageListIconState> states);
// Whether the listed pictures of all these ids in the state are there without decoding their strip.
bool HasListedCommandImages(const std::vector<int>& commandIds, ImageSizeType sizeType, ImageListIconState state);

} // namespace vd
