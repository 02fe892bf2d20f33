// The installed source of command images, and the command image lists as the default one.
#include "foundation/ui/CommandImages.h"

#include <atomic>

#include <wx/defs.h>

namespace vd {

namespace {

// Answers requests for a command's picture from an installed source function or, while this
// pointer is null, from the command image lists. The lists are reached only for ids that pass the
// id test, both when a picture is fetched and when pictures are kept or checked ahead. The pointer
// is atomic, so a source can be installed while another thread asks for a picture.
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
    // The bound is strict: 30000 is refused, 30001 accepted. The two stock ids lie below it and so
    // have to be named.
    return commandId == wxID_ABOUT || commandId == wxID_PREFERENCES || commandId > 30000;
}

namespace {

// The positions in the command lists of the ids ListedCommandImage gives a picture.
std::vector<int> ListedPositions(const std::vector<int>& commandIds)
{
    // Refused ids are dropped, so the result can be shorter than the input and does not match it
    // index by index.
    std::vector<int> positions;
    for (const int id : commandIds)
        if (IsImageCommandId(id))
            positions.push_back(static_cast<int>(wxCmd2ImgList(id)));
    return positions;
}

} // namespace

void KeepListedCommandImages(const std::vector<int>& commandIds, ImageSizeType sizeType,
                             std::initializer_list<ImageListIconState> states)
{
    const std::vector<int> positions = ListedPositions(commandIds);
    for (const ImageListIconState state : states)
        wxResImgLists::KeepPastBurst(state, sizeType, positions);
}

bool HasListedCommandImages(const std::vector<int>& commandIds, ImageSizeType sizeType, ImageListIconState state)
{
    for (const int position : ListedPositions(commandIds))
        if (!wxResImgLists::HasCommandPicture(state, sizeType, position))
            return false;
    // Also the answer when none of the ids has a listed picture.
    return true;
}

void InstallCommandImageSource(CommandImageSource source) { g_source.store(source); }

wxBitmap GetCommandImage(int commandId, unsigned int scaleFactor, ImageListIconState state)
{
    // Loaded once, so the test and the call use the same pointer even if another source is
    // installed in between.
    CommandImageSource source = g_source.load();
    return source ? source(commandId, scaleFactor, state)
                  : ListedCommandImage(commandId, ScaleFactorToSizeType(scaleFactor), state);
}

} // namespace vd
