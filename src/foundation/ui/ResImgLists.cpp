// Decoding the embedded pictures and the command image lists built from the strips.
#include "foundation/ui/ResImgLists.h"

#include <algorithm>
#include <cwctype>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "foundation/system/HeapThresholds.h"
#include "foundation/ui/PictureStrips.h"
#include "foundation/ui/StripDecoding.h"

namespace {

const int kCommandOrder[] = {
#include "foundation/ui/CommandImageOrder.def"
};

wxBitmap Blank(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), static_cast<std::size_t>(width) * height, 0);
    return wxBitmap(image);
}

} // namespace

void ImageListState::Clear()
{
    for (wxImageList** list : {&normal, &disabled, &toggled}) {
        delete *list;
        *list = nullptr;
    }
}

wxBitmap wxResImgLists::CreateBitmap(const IMAGELIST_DATA& normal, const IMAGELIST_DATA& twice, unsigned int,
                                     unsigned int, unsigned int scaleFactor)
{
    const wxImage image = vd::DecodeStrip(scaleFactor >= kDoubleSizeFactor ? twice : normal);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

namespace {

// A strip decoded and, unless it already has the height, stretched to it; a negative width keeps the strip's
// proportions. An invalid image for undecodable data or a size that leaves nothing.
wxImage StripImage(const IMAGELIST_DATA& imageData, int destinationWidth, int height, bool keepHeight)
{
    wxImage image = vd::DecodeStrip(imageData);
    if (!image.IsOk() || (keepHeight && height == image.GetHeight()))
        return image;
    if (destinationWidth < 0 && image.GetHeight() > 0)
        destinationWidth = height * image.GetWidth() / image.GetHeight();
    if (destinationWidth <= 0 || height <= 0)
        return wxImage();
    // Stretched on the picture itself so that its transparency carries over.
    image.Rescale(destinationWidth, height, wxIMAGE_QUALITY_HIGH);
    return image;
}

} // namespace

wxBitmap wxResImgLists::CreateBitmap(const IMAGELIST_DATA& imageData, int destinationWidth,
                                     unsigned int destinationHeight, double contentScaleFactor)
{
    const wxImage image = StripImage(imageData, destinationWidth, static_cast<int>(destinationHeight),
                                     contentScaleFactor == 1.0);
    if (!image.IsOk())
        return wxBitmap();
    wxBitmap bitmap(image);
    if (contentScaleFactor != 1.0)
        bitmap.SetScaleFactor(contentScaleFactor);
    return bitmap;
}

int wxResImgLists::SizeTypeToSize(ImageSizeType sizeType)
{
    static const int sizes[] = {16, 24, 32, 48, 64};
    return sizeType >= sizeType16 && sizeType < sizeTypeMax ? sizes[sizeType] : 64;
}

int wxResImgLists::SizeTypeGitToSize(ImageSizeTypeGit sizeType)
{
    static const int sizes[] = {16, 32, 64};
    return sizeType >= sizeTypeGit16 && sizeType < sizeTypeGitMax ? sizes[sizeType] : 64;
}

int wxResImgLists::SizeTypeGitMinusPlusToSize(ImageSizeTypeGitMinusPlus sizeType)
{
    return sizeType == sizeTypeGitMinusPlus09 ? 9 : 18;
}

int wxResImgLists::SizeTypeToSizeNonStandard(ImageSizeTypeNonStandard sizeType)
{
    return sizeType == sizeType11 ? 11 : sizeType == sizeType18 ? 18 : 9;
}

ImageSizeType wxResImgLists::SizeToSizeType(const wxSize& size)
{
    const int w = size.GetWidth();
    return w <= 16 ? sizeType16 : w <= 24 ? sizeType24 : w <= 32 ? sizeType32 : w <= 48 ? sizeType48 : sizeType64;
}

wxImage wxResImgLists::UsableStrip(std::initializer_list<IMAGELIST_DATA> candidates, const wxSize& size, int pictures)
{
    for (const IMAGELIST_DATA& data : candidates) {
        wxImage image = StripImage(data, -1, size.GetHeight(), true);
        if (image.IsOk() && image.GetWidth() == pictures * size.GetWidth())
            return image;
    }
    return wxImage();
}

namespace {

// The picture at a position of a usable strip, as an image: what a bitmap of the picture is made from.
wxImage StripPictureImage(const wxImage& strip, const wxSize& size, int position)
{
    return strip.GetSubImage(wxRect(position * size.GetWidth(), 0, size.GetWidth(), strip.GetHeight()));
}

} // namespace

wxBitmap wxResImgLists::StripPicture(const wxImage& strip, const wxSize& size, int position)
{
    if (!strip.IsOk())
        return Blank(size.GetWidth(), size.GetHeight());
    return wxBitmap(StripPictureImage(strip, size, position));
}

void wxResImgLists::AddStrip(wxImageList& list, std::initializer_list<IMAGELIST_DATA> candidates, int pictures)
{
    const wxSize size = list.GetSize();
    const wxImage image = UsableStrip(candidates, size, pictures);
    if (!image.IsOk()) {
        const wxBitmap blank = Blank(size.GetWidth(), size.GetHeight());
        for (int i = 0; i < pictures; ++i)
            list.Add(blank);
        return;
    }
    // Cut here, one picture at a time: the toolkit's own cut keeps every picture in a copy as wide as the whole
    // strip, hundreds of megabytes over the program's lists.
    for (int i = 0; i < pictures; ++i)
        list.Add(StripPicture(image, size, i));
}

std::array<unsigned int, 3> wxResImgLists::StripHeights(ImageSizeType sizeType)
{
    switch (sizeType) {
    case sizeType16: return {16, 32, 64};
    case sizeType24:
    case sizeType32: return {32, 64, 16};
    default: return {64, 32, 16};
    }
}

ImageListState& wxResImgLists::CommandRecord(ImageSizeType sizeType)
{
    // Lives until the program ends, as the lists handed out must.
    static ImageListState records[sizeTypeMax];
    return records[sizeType];
}

wxImageList*& wxResImgLists::ListSlot(ImageListIconState state, ImageSizeType sizeType)
{
    ImageListState& record = CommandRecord(sizeType);
    return state == imagesNormal ? record.normal : state == imagesDisabled ? record.disabled : record.toggled;
}

struct wxResImgLists::PictureCache {
    std::map<int, wxBitmap> pictures;
    std::unique_ptr<wxImage> strip;
    // The positions to cut from the strip when the burst ends, and the pictures cut so, not handed out yet.
    std::set<int> keep;
    std::map<int, wxImage> kept;
};

wxImageList* wxResImgLists::GetImageList(ImageListIconState state, ImageSizeType sizeType)
{
    if (!IsCommandList(state, sizeType))
        return nullptr;
    wxImageList*& slot = ListSlot(state, sizeType);
    if (slot)
        return slot;
    // The list hands out its own pictures from now on: none is to be kept past a burst, nor cut.
    TakeKeptPictures();
    PictureCache& cache = CommandPictures(state, sizeType);
    cache.kept.clear();
    cache.keep.clear();
    const int side = SizeTypeToSize(sizeType);
    slot = new wxImageList(side, side, false, static_cast<int>(CommandImageCount()));
    const std::array<unsigned int, 3> heights = StripHeights(sizeType);
    AddStrip(*slot,
             {vd::CommandStrip(heights[0], state), vd::CommandStrip(heights[1], state),
              vd::CommandStrip(heights[2], state)},
             static_cast<int>(CommandImageCount()));
    return slot;
}

namespace {

// One strip of an ended burst and the pictures to cut from it; the worker fills pictures and lets the strip go.
struct StripCut {
    ImageListIconState state;
    ImageSizeType sizeType;
    std::unique_ptr<wxImage> strip;
    std::vector<int> positions;
    std::map<int, wxImage> pictures;
};

// The strips are the worker's alone: nothing else refers to their data, so their counts are not shared.
std::vector<StripCut> CutStrips(std::vector<StripCut> cuts)
{
    for (StripCut& cut : cuts) {
        const int side = wxResImgLists::SizeTypeToSize(cut.sizeType);
        for (const int position : cut.positions)
            cut.pictures.emplace(position, StripPictureImage(*cut.strip, wxSize(side, side), position));
        cut.strip.reset();
    }
    vd::ReleaseEndingThreadHeap();
    return cuts;
}

std::future<std::vector<StripCut>>& PendingCuts()
{
    static std::future<std::vector<StripCut>> pending;
    return pending;
}

} // namespace

bool wxResImgLists::IsCommandList(ImageListIconState state, ImageSizeType sizeType)
{
    return sizeType >= sizeType16 && sizeType < sizeTypeMax && state >= imagesNormal && state <= imagesToggled;
}

int wxResImgLists::ClampedPosition(int position)
{
    return std::clamp(position, 0, static_cast<int>(CommandImageCount()) - 1);
}

wxBitmap wxResImgLists::GetCommandPicture(ImageListIconState state, ImageSizeType sizeType, int position)
{
    if (!IsCommandList(state, sizeType))
        return wxBitmap();
    const int count = static_cast<int>(CommandImageCount());
    position = ClampedPosition(position);
    if (wxImageList* list = ListSlot(state, sizeType))
        return list->GetBitmap(position);
    PictureCache& cache = CommandPictures(state, sizeType);
    if (const auto it = cache.pictures.find(position); it != cache.pictures.end())
        return it->second;
    TakeKeptPictures();
    if (const auto kept = cache.kept.find(position); kept != cache.kept.end()) {
        const wxBitmap picture(kept->second);
        cache.kept.erase(kept);
        return cache.pictures.emplace(position, picture).first->second;
    }
    const int side = SizeTypeToSize(sizeType);
    if (!cache.strip) {
        const std::array<unsigned int, 3> heights = StripHeights(sizeType);
        cache.strip = std::make_unique<wxImage>(UsableStrip({vd::CommandStrip(heights[0], state),
                                                             vd::CommandStrip(heights[1], state),
                                                             vd::CommandStrip(heights[2], state)},
                                                            wxSize(side, side), count));
        // Pictures are asked for in bursts (a tool bar, a menu, a session's buttons): the decoded strip serves
        // the burst and goes when the event loop next turns; a later picture decodes it again.
        if (wxTheApp)
            wxTheApp->CallAfter([] { EndPictureBurst(); });
    }
    const wxBitmap picture = StripPicture(*cache.strip, wxSize(side, side), position);
    if (!wxTheApp)
        cache.strip.reset();
    return cache.pictures.emplace(position, picture).first->second;
}

wxResImgLists::PictureCache& wxResImgLists::CommandPictures(ImageListIconState state, ImageSizeType sizeType)
{
    static PictureCache caches[sizeTypeMax][imagesToggled + 1];
    return caches[sizeType][state];
}

void wxResImgLists::EndPictureBurst()
{
    std::vector<StripCut> cuts;
    for (int size = sizeType16; size < sizeTypeMax; ++size)
        for (int state = imagesNormal; state <= imagesToggled; ++state) {
            const auto s = static_cast<ImageListIconState>(state);
            const auto z = static_cast<ImageSizeType>(size);
            PictureCache& cache = CommandPictures(s, z);
            std::vector<int> positions;
            for (const int position : cache.keep)
                if (!cache.pictures.count(position) && !cache.kept.count(position))
                    positions.push_back(position);
            if (cache.strip && cache.strip->IsOk() && !positions.empty())
                cuts.push_back({s, z, std::move(cache.strip), std::move(positions), {}});
            cache.strip.reset();
            cache.keep.clear();
        }
    if (cuts.empty())
        return;
    // One cutting at a time: pictures kept from an earlier burst are taken before the next begins.
    TakeKeptPictures();
    try {
        PendingCuts() = std::async(std::launch::async, CutStrips, std::move(cuts));
    } catch (const std::system_error&) {
        // No thread to be had: the pictures are decoded when they are asked for.
    }
}

void wxResImgLists::KeepPastBurst(ImageListIconState state, ImageSizeType sizeType, const std::vector<int>& positions)
{
    if (!IsCommandList(state, sizeType) || ListSlot(state, sizeType))
        return;
    PictureCache& cache = CommandPictures(state, sizeType);
    for (const int position : positions)
        cache.keep.insert(ClampedPosition(position));
}

void wxResImgLists::TakeKeptPictures()
{
    std::future<std::vector<StripCut>>& pending = PendingCuts();
    if (!pending.valid())
        return;
    for (StripCut& cut : pending.get()) {
        std::map<int, wxImage>& kept = CommandPictures(cut.state, cut.sizeType).kept;
        kept.merge(cut.pictures);
    }
}

bool wxResImgLists::HasCommandPicture(ImageListIconState state, ImageSizeType sizeType, int position)
{
    if (!IsCommandList(state, sizeType))
        return false;
    if (ListSlot(state, sizeType))
        return true;
    TakeKeptPictures();
    position = ClampedPosition(position);
    const PictureCache& cache = CommandPictures(state, sizeType);
    return cache.pictures.count(position) != 0 || cache.kept.count(position) != 0;
}

std::size_t wxResImgLists::HeldPictureStrips()
{
    std::size_t held = 0;
    for (int size = sizeType16; size < sizeTypeMax; ++size)
        for (int state = imagesNormal; state <= imagesToggled; ++state)
            if (CommandPictures(static_cast<ImageListIconState>(state), static_cast<ImageSizeType>(size)).strip)
                ++held;
    return held;
}

void wxResImgLists::PrefetchCommandLists(std::initializer_list<ImageSizeType> sizeTypes,
                                         std::initializer_list<ImageListIconState> states)
{
    for (ImageSizeType sizeType : sizeTypes) {
        if (sizeType < sizeType16 || sizeType >= sizeTypeMax)
            continue;
        for (ImageListIconState state : states)
            if (!ListSlot(state, sizeType))
                vd::PrefetchStrip(vd::CommandStrip(StripHeights(sizeType)[0], state));
    }
}

namespace {

// A list of one strip, built on first request and kept until the program ends. The strip is taken at the list's
// height; a strip that cannot be decoded leaves as many blank pictures, so positions keep their meaning.
wxImageList* StripList(wxImageList*& slot, const char* strip, int width, int height, int pictures)
{
    if (!slot) {
        slot = new wxImageList(width, height, false, pictures);
        wxResImgLists::AddStrip(*slot, {vd::FindStrip(strip)}, pictures);
    }
    return slot;
}

} // namespace

wxImageList* wxResImgLists::GetFMSStatesImageList(ImageSizeType sizeType)
{
    static ImageListState records[2];
    if (sizeType == sizeType32)
        return StripList(records[1].normal, "vdKORTAR_FMSSTATUS_32", 32, 32, kFMSStatusCount);
    return StripList(records[0].normal, "vdKORTAR_FMSSTATUS_16", 16, 16, kFMSStatusCount);
}

wxImageList* wxResImgLists::GetRPMBImageList(ImageListIconState state, ImageSizeTypeNonStandard sizeType)
{
    static ImageListState records[2];
    const bool large = sizeType == sizeType18;
    ImageListState& record = records[large ? 1 : 0];
    const int side = large ? 18 : 9;
    if (state == imagesDisabled)
        return StripList(record.disabled, large ? "vdRELPANE_MERGE_BUTTONS_BW_2x" : "vdRELPANE_MERGE_BUTTONS_BW", side,
                         side, kMergeButtonCount);
    return StripList(record.normal, large ? "vdRELPANE_MERGE_BUTTONS_2x" : "vdRELPANE_MERGE_BUTTONS", side, side,
                     kMergeButtonCount);
}

wxImageList* wxResImgLists::GetCompareStatusImageList(ImageSizeType sizeType)
{
    static ImageListState records[2];
    if (sizeType == sizeType16)
        return StripList(records[0].normal, "vdKORTAR_COMPARE_STATUS_16", 24, 16, kCompareStatusCount);
    return StripList(records[1].normal, "vdKORTAR_COMPARE_STATUS_32", 48, 32, kCompareStatusCount);
}

wxImageList* wxGetImgList(ImageListIconState state, ImageSizeType sizeType)
{
    return wxResImgLists::GetImageList(state, sizeType);
}
wxImageList* wxGetFMSStatesImageList(ImageSizeType sizeType) { return wxResImgLists::GetFMSStatesImageList(sizeType); }
wxImageList* wxGetRPMBImageList(ImageListIconState state, ImageSizeTypeNonStandard sizeType)
{
    return wxResImgLists::GetRPMBImageList(state, sizeType);
}
wxImageList* wxGetCompareStatusImageList(ImageSizeType sizeType)
{
    return wxResImgLists::GetCompareStatusImageList(sizeType);
}

std::size_t CommandImageCount() { return std::size(kCommandOrder); }

namespace {

const std::map<int, std::size_t>& CommandPositions()
{
    static const std::map<int, std::size_t> positions = [] {
        std::map<int, std::size_t> map;
        for (std::size_t i = 0; i < std::size(kCommandOrder); ++i)
            map.emplace(kCommandOrder[i], i); // a repeated id keeps its first position
        return map;
    }();
    return positions;
}

wxBitmap CommandBitmap(int cmdId, ImageSizeType sizeType, ImageListIconState state)
{
    return wxResImgLists::GetCommandPicture(state, sizeType, static_cast<int>(wxCmd2ImgList(cmdId)));
}

wxIcon CommandIcon(int cmdId, ImageSizeType sizeType, ImageListIconState state)
{
    const std::size_t position = wxCmd2ImgList(cmdId);
    wxIcon icon;
    if (position >= CommandImageCount())
        return icon;
    const wxBitmap picture = wxResImgLists::GetCommandPicture(state, sizeType, static_cast<int>(position));
    if (picture.IsOk())
        icon.CopyFromBitmap(picture);
    return icon;
}

} // namespace

std::size_t wxCmd2ImgList(int iCommand)
{
    const auto& positions = CommandPositions();
    const auto it = positions.find(iCommand);
    return it == positions.end() ? 0 : it->second;
}

bool HasCommandImage(int iCommand) { return CommandPositions().count(iCommand) != 0; }

wxBitmap vdGetCmdBitmap(int cmdId, ImageSizeType sizeType) { return CommandBitmap(cmdId, sizeType, imagesNormal); }
wxBitmap vdGetCmdDisabledBitmap(int cmdId, ImageSizeType sizeType)
{
    return CommandBitmap(cmdId, sizeType, imagesDisabled);
}
wxBitmap vdGetCmdToggledBitmap(int cmdId, ImageSizeType sizeType)
{
    return CommandBitmap(cmdId, sizeType, imagesToggled);
}
wxIcon vdGetCmdIcon(int cmdId, ImageSizeType sizeType) { return CommandIcon(cmdId, sizeType, imagesNormal); }
wxIcon vdGetCmdDisabledIcon(int cmdId, ImageSizeType sizeType) { return CommandIcon(cmdId, sizeType, imagesDisabled); }
wxIcon vdGetCmdToggledIcon(int cmdId, ImageSizeType sizeType) { return CommandIcon(cmdId, sizeType, imagesToggled); }

ImageSizeType ScaleFactorToSizeType(unsigned int uiScaleFactor)
{
    return uiScaleFactor >= 250 ? sizeType64 : uiScaleFactor >= 150 ? sizeType32 : sizeType16;
}

wxString GetRightName(wxString& str, wxString* key)
{
    wxString copy = str;
    copy.Replace("&", "");
    const int tab = copy.Find('\t');
    if (tab != wxNOT_FOUND) {
        if (key)
            *key = copy.Mid(static_cast<std::size_t>(tab) + 1);
        copy.Truncate(static_cast<std::size_t>(tab));
    }
    wxString name;
    for (wxUniChar c : copy)
        if (std::iswalnum(static_cast<wint_t>(c.GetValue())))
            name << c;
    return name;
}
