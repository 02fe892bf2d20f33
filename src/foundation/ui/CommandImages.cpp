// The installed source of command images, and the command image lists as the default one.
#include "foundation/ui/CommandImages.h"

#include <atomic>

#include <wx/defs.h>

namespace vd {

namespace {

std::atomic<CommandImageSource> g_source{nullptr};

} // namespace

wxBitmap ListedCommandImage(int commandId, ImageSizeType sizeType, ImageListIconState state)
{
    if (!IsImageCommandId(commandId))
        return wxBitmap();
    switch (state) {
    case imagesNormal: return vdGetCmdBitmap(commandId, sizeType);
    case imagesDisabled: return vdGetCmdDisabledBitmap(commandId, sizeType);
    case imagesToggled: return vdGetCmdToggledBitmap(commandId, sizeType);
    }
    return wxBitmap();
}

bool IsImageCommandId(int commandId)
{
    return commandId == wxID_ABOUT || commandId == wxID_PREFERENCES || commandId > 30000;
}

void InstallCommandImageSource(CommandImageSource source) { g_source.store(source); }

wxBitmap GetCommandImage(int commandId, unsigned int scaleFactor, ImageListIconState state)
{
    CommandImageSource source = g_source.load();
    return source ? source(commandId, scaleFactor, state)
                  : ListedCommandImage(commandId, ScaleFactorToSizeType(scaleFactor), state);
}

} // namespace vd
