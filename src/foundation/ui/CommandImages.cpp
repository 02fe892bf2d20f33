// The installed source of command images.
#include "foundation/ui/CommandImages.h"

#include <atomic>

namespace vd {

namespace {
std::atomic<CommandImageSource> g_source{nullptr};
}

void InstallCommandImageSource(CommandImageSource source) { g_source.store(source); }

wxBitmap GetCommandImage(int commandId, unsigned int scaleFactor, ImageListIconState state)
{
    CommandImageSource source = g_source.load();
    return source ? source(commandId, scaleFactor, state) : wxBitmap();
}

} // namespace vd
