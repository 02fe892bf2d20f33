// The image provider's lists, built once from the embedded strips and pictures, and the lookups into them.
#include "widgets/ui/BmpProvider.h"

#include <memory>
#include <vector>

#include "foundation/ui/BuiltInImages.h"
#include "foundation/ui/PictureStrips.h"

namespace {

// Ids are handed to the image lists unchanged as picture positions, and both totals size the lists
// and tell AddStrip how many pictures to take. Adding an id therefore means extending the strips
// and these numbers together.
static_assert(VDBMP_LAST == 50 && VDBMP_GIT_LAST == 44, "ids are positions in their strips");

constexpr int kPreferencePictures = 15;
// What is left after the options-page pictures: 50 - 15 = 35. Ids 0 to 14 thus fall in the first
// strip, and id 15 is the first picture of the second.
constexpr int kMiscPictures = VDBMP_LAST - kPreferencePictures;
constexpr int kGitOverlayPictures = 11;
constexpr int kGitMinusPlusPictures = 6;
constexpr unsigned int kDoubleSizeFactor = wxResImgLists::kDoubleSizeFactor;

// Every list is decoded on its first lookup: start-up shows only a few of them, and decoding all the strips
// cost more than the rest of the window's construction.
struct ProviderLists {
    // Every list lookup tests this first, so after DeInit nothing is decoded again until the next
    // Init.
    bool initialised = false;
    unsigned int scaleFactor = 100;
    // One record per size, each with a slot per state. The slots are raw pointers, so DeInit
    // empties them through Clear, while the arrays below free their lists by reset.
    ImageListState general[sizeTypeMax];
    std::vector<wxIcon> messages;
    std::unique_ptr<wxImageList> git[sizeTypeGitMax];
    std::unique_ptr<wxImageList> gitOverlay[sizeTypeGitMax];
    std::unique_ptr<wxImageList> gitMinusPlus[sizeTypeGitMinusPlusMax];
};

ProviderLists& Lists()
{
    static ProviderLists lists;
    return lists;
}

// Returns the slot itself by reference, so that GeneralList can store a new list through it. Any
// state other than normal or disabled lands on the toggled slot, which is why the caller must
// check the range first.
wxImageList*& GeneralSlot(ImageListState& record, ImageListIconState state)
{
    return state == imagesNormal ? record.normal : state == imagesDisabled ? record.disabled : record.toggled;
}

// The options-page pictures first, then the others; a strip that does not decode at any height leaves blank
// pictures, so the ids after it keep their pictures.
wxImageList* MakeGeneralList(ImageSizeType sizeType, ImageListIconState state)
{
    const int side = wxResImgLists::SizeTypeToSize(sizeType);
    // The last argument only sets the initial size; the pictures come from the AddStrip calls
    // below. The caller takes over the pointer and keeps it in its slot.
    auto* list = new wxImageList(side, side, false, VDBMP_LAST);
    const auto heights = wxResImgLists::StripHeights(sizeType);
    // The order of these two entries decides which picture an id gets, so it must match the
    // numbering of the ids. Each strip is offered at three heights.
    for (const auto& [stem, count] : {std::pair<const char*, int>{"PREFERENCES", kPreferencePictures},
                                      std::pair<const char*, int>{"MISC", kMiscPictures}})
        wxResImgLists::AddStrip(*list,
                                {vd::StateStrip(stem, heights[0], state), vd::StateStrip(stem, heights[1], state),
                                 vd::StateStrip(stem, heights[2], state)},
                                count);
    return list;
}

std::unique_ptr<wxImageList> MakeStripList(const wxString& strip, int side, int count)
{
    auto list = std::make_unique<wxImageList>(side, side, false, count);
    wxResImgLists::AddStrip(*list, {vd::FindStrip(strip.c_str())}, count);
    return list;
}

// The null test comes first, so a refused list lookup ends as an empty bitmap. In a list of 50
// pictures, positions 0 to 49 are served, and -1 or 50 gives an empty bitmap.
wxBitmap BitmapAt(const wxImageList* list, int index)
{
    return list && index >= 0 && index < list->GetImageCount() ? list->GetBitmap(index) : wxBitmap();
}

wxIcon IconAt(const wxImageList* list, int index)
{
    return list && index >= 0 && index < list->GetImageCount() ? list->GetIcon(index) : wxIcon();
}

const wxImageList* GeneralList(ImageSizeType sizeType, ImageListIconState state)
{
    // The size is used as an array index just below, and GeneralSlot does not reject odd states,
    // so both must be in range before going on.
    if (!Lists().initialised || sizeType < sizeType16 || sizeType >= sizeTypeMax || state < imagesNormal ||
        state > imagesToggled)
        return nullptr;
    wxImageList*& slot = GeneralSlot(Lists().general[sizeType], state);
    // Only the size and state asked for are decoded; later lookups find the slot filled.
    if (!slot)
        slot = MakeGeneralList(sizeType, state);
    return slot;
}

// The list of one strip in the size asked for, decoded on first use; the strip's name comes from the side.
template <typename Size>
const wxImageList* StripListOf(std::unique_ptr<wxImageList>* lists, Size sizeType, int count, const char* format,
                               int side, int pictures)
{
    // The count is the length of the array passed in, so a size equal to it is already outside.
    if (!Lists().initialised || sizeType < 0 || sizeType >= count)
        return nullptr;
    std::unique_ptr<wxImageList>& list = lists[sizeType];
    // The side serves twice: it completes the strip's name and gives the width and height of each
    // picture in the list.
    if (!list)
        list = MakeStripList(wxString::Format(format, side), side, pictures);
    return list.get();
}

const wxImageList* GitList(ImageSizeTypeGit sizeType)
{
    return StripListOf(Lists().git, sizeType, sizeTypeGitMax, "vdKORTAR_GIT_%d",
                       wxResImgLists::SizeTypeGitToSize(sizeType), VDBMP_GIT_LAST);
}

const wxImageList* GitOverlayList(ImageSizeTypeGit sizeType)
{
    return StripListOf(Lists().gitOverlay, sizeType, sizeTypeGitMax, "vdKORTAR_GIT_OVRL_%d",
                       wxResImgLists::SizeTypeGitToSize(sizeType), kGitOverlayPictures);
}

const wxImageList* GitMinusPlusList(ImageSizeTypeGitMinusPlus sizeType)
{
    // The %02d pads a one-digit side with a zero, unlike the two Git formats above: 9 gives
    // vdKORTAR_GIT_MINUS_PLUS_09.
    return StripListOf(Lists().gitMinusPlus, sizeType, sizeTypeGitMinusPlusMax, "vdKORTAR_GIT_MINUS_PLUS_%02d",
                       wxResImgLists::SizeTypeGitMinusPlusToSize(sizeType), kGitMinusPlusPictures);
}

// Picks the doubled size for the merge arrows and compare marks: 9 becomes 18 and 16 becomes 32.
// The other lists take their size from the caller instead.
bool Large() { return Lists().scaleFactor >= kDoubleSizeFactor; }

const wxImageList* MergeButtons(bool enabled)
{
    // This list comes from wxResImgLists and is not among those DeInit empties, so the flag alone
    // makes the lookup empty after DeInit.
    if (!Lists().initialised)
        return nullptr;
    return wxResImgLists::GetRPMBImageList(enabled ? imagesNormal : imagesDisabled, Large() ? sizeType18 : sizeType9);
}

const wxImageList* CompareStatus()
{
    return Lists().initialised ? wxResImgLists::GetCompareStatusImageList(Large() ? sizeType32 : sizeType16) : nullptr;
}

} // namespace

void vdBmpProvider::Init(unsigned int scaleFactor)
{
    // Must come first: it drops message icons made at the previous scale, and it clears the flag
    // that the next line sets.
    DeInit();
    Lists().initialised = true;
    Lists().scaleFactor = scaleFactor;
}

void vdBmpProvider::DeInit()
{
    // Harmless before the first Init or when called twice, since the slots are then already empty.
    // The scale factor stays as it was, because Init overwrites it.
    ProviderLists& lists = Lists();
    lists.initialised = false;
    for (ImageListState& record : lists.general)
        record.Clear();
    lists.messages.clear();
    // These two arrays have the same length and can share a loop; the minus-plus array is sized by
    // another enumeration and needs its own.
    for (auto* group : {lists.git, lists.gitOverlay})
        for (int size = 0; size < sizeTypeGitMax; ++size)
            group[size].reset();
    for (auto& list : lists.gitMinusPlus)
        list.reset();
}

wxIcon vdBmpProvider::GetMessagesIcon(int index)
{
    ProviderLists& lists = Lists();
    // Filled in one go on the first request. Without Init the vector stays empty, and the range
    // check at the end then returns an invalid icon.
    if (lists.initialised && lists.messages.empty()) {
        // The position in this array is the index callers pass. The information icon is listed
        // twice, so 4 and 5 give the same picture and 6 is past the end.
        static const char* const names[] = {"ICON_ERROR",    "ICON_HAND",        "ICON_EXCLAMATION",
                                            "ICON_QUESTION", "ICON_INFORMATION", "ICON_INFORMATION"};
        for (const char* name : names) {
            wxIcon icon;
            icon.CopyFromBitmap(korta_util::GetBitmapFromName(name, lists.scaleFactor));
            lists.messages.push_back(icon);
        }
    }
    const std::vector<wxIcon>& icons = lists.messages;
    return index >= 0 && static_cast<std::size_t>(index) < icons.size() ? icons[index] : wxIcon();
}

wxBitmap vdBmpProvider::GetCompareStatusBmp(int index) { return BitmapAt(CompareStatus(), index); }

wxBitmap vdBmpProvider::GetRLMBBmp(int iRLMBIconID, bool bEnabled)
{
    return BitmapAt(MergeButtons(bEnabled), iRLMBIconID);
}

wxBitmap vdBmpProvider::GetBmp(VDBMP_ID id, ImageSizeType sizeType, ImageListIconState state)
{
    return BitmapAt(GeneralList(sizeType, state), id);
}

wxBitmap vdBmpProvider::GetScaledBmp(VDBMP_ID id, unsigned int uiScaleFactor, ImageListIconState state)
{
    return GetBmp(id, ScaleFactorToSizeType(uiScaleFactor), state);
}

wxIcon vdBmpProvider::GetIcon(VDBMP_ID id, ImageSizeType sizeType, ImageListIconState state)
{
    return IconAt(GeneralList(sizeType, state), id);
}

wxBitmap vdBmpProvider::GetGitBmp(VDBMP_GIT_ID id, ImageSizeTypeGit sizeType)
{
    // The cast selects the int overload; without it this method would call itself without end.
    return GetGitBmp(static_cast<int>(id), sizeType);
}

wxBitmap vdBmpProvider::GetGitBmp(int index, ImageSizeTypeGit sizeType)
{
    return BitmapAt(GitList(sizeType), index);
}

wxBitmap vdBmpProvider::GetGitOvrlBmp(int index, ImageSizeTypeGit sizeType)
{
    return BitmapAt(GitOverlayList(sizeType), index);
}

wxBitmap vdBmpProvider::GetGitMinusPlusBmp(int index, ImageSizeTypeGitMinusPlus sizeType)
{
    return BitmapAt(GitMinusPlusList(sizeType), index);
}

wxIcon vdBmpProvider::GetGitIcon(VDBMP_GIT_ID id, ImageSizeTypeGit sizeType)
{
    return GetGitIcon(static_cast<int>(id), sizeType);
}

// Takes the same list as GetGitBmp, so a strip decoded for bitmaps serves icons too.
wxIcon vdBmpProvider::GetGitIcon(int index, ImageSizeTypeGit sizeType)
{
    return IconAt(GitList(sizeType), index);
}

wxIcon vdBmpProvider::GetGitOvrlIcon(int index, ImageSizeTypeGit sizeType)
{
    return IconAt(GitOverlayList(sizeType), index);
}

wxIcon vdBmpProvider::GetGitMinusPlusIcon(int index, ImageSizeTypeGitMinusPlus sizeType)
{
    return IconAt(GitMinusPlusList(sizeType), index);
}

wxBitmap vdArtProvider::CreateBitmap(const wxArtID&, const wxArtClient&, const wxSize&) { return wxNullBitmap; }

vdArtProvider* vdInitNativeProvider()
{
    auto* provider = new vdArtProvider;
    wxArtProvider::Push(provider);
    // The toolkit deletes the providers on its stack when it shuts down, so the pointer must not
    // be used after that.
    return provider;
}
