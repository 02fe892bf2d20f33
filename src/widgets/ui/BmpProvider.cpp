// The image provider's lists, built once from the embedded pictures.
#include "widgets/ui/BmpProvider.h"

#include "foundation/ui/BuiltInImages.h"

std::vector<wxIcon>& vdBmpProvider::MessageIcons()
{
    static std::vector<wxIcon> icons;
    return icons;
}

void vdBmpProvider::Init(unsigned int scaleFactor)
{
    static const char* const names[] = {"ICON_ERROR",    "ICON_HAND",        "ICON_EXCLAMATION",
                                        "ICON_QUESTION", "ICON_INFORMATION", "ICON_INFORMATION"};
    std::vector<wxIcon>& icons = MessageIcons();
    icons.clear();
    for (const char* name : names) {
        wxIcon icon;
        icon.CopyFromBitmap(korta_util::GetBitmapFromName(name, scaleFactor));
        icons.push_back(icon);
    }
}

void vdBmpProvider::DeInit() { MessageIcons().clear(); }

wxIcon vdBmpProvider::GetMessagesIcon(int index)
{
    const std::vector<wxIcon>& icons = MessageIcons();
    return index >= 0 && static_cast<std::size_t>(index) < icons.size() ? icons[index] : wxIcon();
}
