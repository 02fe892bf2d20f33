// Strips by stem, height and state.
#include "foundation/ui/PictureStrips.h"

#include <string>

namespace vd {

IMAGELIST_DATA StateStrip(const char* stem, unsigned int height, ImageListIconState state)
{
    // Indexed by the state's value, so the letters must stay in the enum's order.
    static const char letters[] = {'N', 'D', 'T'};
    if (state < imagesNormal || state > imagesToggled)
        return IMAGELIST_DATA();
    // Stem MISC, height 32 and state value 1 give vdKORTAR_MISC32D. The built name lives only
    // until FindStrip returns.
    return FindStrip((std::string("vdKORTAR_") + stem + std::to_string(height) + letters[state]).c_str());
}

IMAGELIST_DATA CommandStrip(unsigned int height, ImageListIconState state)
{
    if (height != 16 && height != 32 && height != 64)
        return IMAGELIST_DATA();
    return StateStrip("CMDBAR", height, state);
}

} // namespace vd
