// The image provider's command pictures, taken from the command image lists.
#include "widgets/ui/BmpProvider.h"

#include "foundation/ui/CommandImages.h"

// The int overloads mean command ids. A VDBMP_ID argument selects the general pictures instead, so
// casting such an id to int changes which picture is asked for.
wxBitmap vdBmpProvider::GetBmp(int id, ImageSizeType sizeType, ImageListIconState state)
{
    return vd::ListedCommandImage(id, sizeType, state);
}

wxBitmap vdBmpProvider::GetScaledBmp(int id, unsigned int uiScaleFactor, ImageListIconState state)
{
    return GetBmp(id, ScaleFactorToSizeType(uiScaleFactor), state);
}

wxIcon vdBmpProvider::GetIcon(int id, ImageSizeType sizeType, ImageListIconState state)
{
    if (id <= 30000)
        return wxIcon();
    switch (state) {
    case imagesNormal: return vdGetCmdIcon(id, sizeType);
    case imagesDisabled: return vdGetCmdDisabledIcon(id, sizeType);
    case imagesToggled: return vdGetCmdToggledIcon(id, sizeType);
    }
    // Reached only when the state is none of the three enumerators.
    return wxIcon();
}
