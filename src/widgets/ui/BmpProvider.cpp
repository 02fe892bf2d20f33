// The image provider's lists, built once from the embedded strips and pictures, and the lookups into them.
#include "widgets/ui/BmpProvider.h"

#include <memory>
#include <vector>

#include "foundation/ui/BuiltInImages.h"
#include "foundation/ui/PictureStrips.h"

namespace {

static_assert(VDBMP_LAST == 50 && VDBMP_GIT_LAST == 44, "ids are positions in their strips");

constexpr int kPreferencePictures = 15;
constexpr int kMiscPictures = VDBMP_LAST - kPreferencePictures;
constexpr int kGitOverlayPictures = 11;
constexpr int kGitMinusPlusPictures = 6;
constexpr unsigned int kDoubleSizeFactor = wxResImgLists::kDoubleSizeFactor;

struct ProviderLists {
    ImageListState general[sizeTypeMax];
    std::vector<wxIcon> messages;
    std::unique_ptr<wxImageList> git[sizeTypeGitMax];
    std::unique_ptr<wxImageList> gitOverlay[sizeTypeGitMax];
    std::unique_ptr<wxImageList> gitMinusPlus[sizeTypeGitMinusPlusMax];
    // Owned by the image-list store.
    wxImageList* mergeButtons = nullptr;
    wxImageList* mergeButtonsDisabled = nullptr;
    wxImageList* compareStatus = nullptr;
};

ProviderLists& Lists()
{
    static ProviderLists lists;
    return lists;
}

wxImageList*& GeneralSlot(ImageListState& record, ImageListIconState state)
{
    return state == imagesNormal ? record.normal : state == imagesDisabled ? record.disabled : record.toggled;
}

// The options-page pictures first, then the others; a strip that does not decode at any height leaves blank
// pictures, so the ids after it keep their pictures.
wxImageList* MakeGeneralList(ImageSizeType sizeType, ImageListIconState state)
{
    const int side = wxResImgLists::SizeTypeToSize(sizeType);
    auto* list = new wxImageList(side, side, false, VDBMP_LAST);
    const auto heights = wxResImgLists::StripHeights(sizeType);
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
    if (sizeType < sizeType16 || sizeType >= sizeTypeMax || state < imagesNormal || state > imagesToggled)
        return nullptr;
    return GeneralSlot(Lists().general[sizeType], state);
}

template <typename Size>
const wxImageList* ListOf(const std::unique_ptr<wxImageList>* lists, Size sizeType, int count)
{
    return sizeType >= 0 && sizeType < count ? lists[sizeType].get() : nullptr;
}

} // namespace

void vdBmpProvider::Init(unsigned int scaleFactor)
{
    DeInit();
    ProviderLists& lists = Lists();
    for (int size = sizeType16; size < sizeTypeMax; ++size)
        for (int state = imagesNormal; state <= imagesToggled; ++state) {
            const auto s = static_cast<ImageListIconState>(state);
            GeneralSlot(lists.general[size], s) = MakeGeneralList(static_cast<ImageSizeType>(size), s);
        }

    static const char* const names[] = {"ICON_ERROR",    "ICON_HAND",        "ICON_EXCLAMATION",
                                        "ICON_QUESTION", "ICON_INFORMATION", "ICON_INFORMATION"};
    for (const char* name : names) {
        wxIcon icon;
        icon.CopyFromBitmap(korta_util::GetBitmapFromName(name, scaleFactor));
        lists.messages.push_back(icon);
    }

    const bool large = scaleFactor >= kDoubleSizeFactor;
    lists.mergeButtons = wxResImgLists::GetRPMBImageList(imagesNormal, large ? sizeType18 : sizeType9);
    lists.mergeButtonsDisabled = wxResImgLists::GetRPMBImageList(imagesDisabled, large ? sizeType18 : sizeType9);
    lists.compareStatus = wxResImgLists::GetCompareStatusImageList(large ? sizeType32 : sizeType16);

    for (int size = sizeTypeGit16; size < sizeTypeGitMax; ++size) {
        const int side = wxResImgLists::SizeTypeGitToSize(static_cast<ImageSizeTypeGit>(size));
        lists.git[size] = MakeStripList(wxString::Format("vdKORTAR_GIT_%d", side), side, VDBMP_GIT_LAST);
        lists.gitOverlay[size] =
            MakeStripList(wxString::Format("vdKORTAR_GIT_OVRL_%d", side), side, kGitOverlayPictures);
    }
    for (int size = sizeTypeGitMinusPlus09; size < sizeTypeGitMinusPlusMax; ++size) {
        const int side = wxResImgLists::SizeTypeGitMinusPlusToSize(static_cast<ImageSizeTypeGitMinusPlus>(size));
        lists.gitMinusPlus[size] =
            MakeStripList(wxString::Format("vdKORTAR_GIT_MINUS_PLUS_%02d", side), side, kGitMinusPlusPictures);
    }
}

void vdBmpProvider::DeInit()
{
    ProviderLists& lists = Lists();
    for (ImageListState& record : lists.general)
        record.Clear();
    lists.messages.clear();
    for (auto* group : {lists.git, lists.gitOverlay})
        for (int size = 0; size < sizeTypeGitMax; ++size)
            group[size].reset();
    for (auto& list : lists.gitMinusPlus)
        list.reset();
    lists.mergeButtons = lists.mergeButtonsDisabled = lists.compareStatus = nullptr;
}

wxIcon vdBmpProvider::GetMessagesIcon(int index)
{
    const std::vector<wxIcon>& icons = Lists().messages;
    return index >= 0 && static_cast<std::size_t>(index) < icons.size() ? icons[index] : wxIcon();
}

wxBitmap vdBmpProvider::GetCompareStatusBmp(int index) { return BitmapAt(Lists().compareStatus, index); }

wxBitmap vdBmpProvider::GetRLMBBmp(int iRLMBIconID, bool bEnabled)
{
    return BitmapAt(bEnabled ? Lists().mergeButtons : Lists().mergeButtonsDisabled, iRLMBIconID);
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
    return GetGitBmp(static_cast<int>(id), sizeType);
}

wxBitmap vdBmpProvider::GetGitBmp(int index, ImageSizeTypeGit sizeType)
{
    return BitmapAt(ListOf(Lists().git, sizeType, sizeTypeGitMax), index);
}

wxBitmap vdBmpProvider::GetGitOvrlBmp(int index, ImageSizeTypeGit sizeType)
{
    return BitmapAt(ListOf(Lists().gitOverlay, sizeType, sizeTypeGitMax), index);
}

wxBitmap vdBmpProvider::GetGitMinusPlusBmp(int index, ImageSizeTypeGitMinusPlus sizeType)
{
    return BitmapAt(ListOf(Lists().gitMinusPlus, sizeType, sizeTypeGitMinusPlusMax), index);
}

wxIcon vdBmpProvider::GetGitIcon(VDBMP_GIT_ID id, ImageSizeTypeGit sizeType)
{
    return GetGitIcon(static_cast<int>(id), sizeType);
}

wxIcon vdBmpProvider::GetGitIcon(int index, ImageSizeTypeGit sizeType)
{
    return IconAt(ListOf(Lists().git, sizeType, sizeTypeGitMax), index);
}

wxIcon vdBmpProvider::GetGitOvrlIcon(int index, ImageSizeTypeGit sizeType)
{
    return IconAt(ListOf(Lists().gitOverlay, sizeType, sizeTypeGitMax), index);
}

wxIcon vdBmpProvider::GetGitMinusPlusIcon(int index, ImageSizeTypeGitMinusPlus sizeType)
{
    return IconAt(ListOf(Lists().gitMinusPlus, sizeType, sizeTypeGitMinusPlusMax), index);
}

wxBitmap vdArtProvider::CreateBitmap(const wxArtID&, const wxArtClient&, const wxSize&) { return wxNullBitmap; }

vdArtProvider* vdInitNativeProvider()
{
    auto* provider = new vdArtProvider;
    wxArtProvider::Push(provider);
    return provider;
}
