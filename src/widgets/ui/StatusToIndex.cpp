// Composing and remembering the folder rows' status pictures.
#include "widgets/ui/StatusToIndex.h"

#include <algorithm>

#include "foundation/services/UiScale.h"
#include "foundation/ui/ResImgLists.h"
#include "widgets/FolderStatusPictures.h"

namespace {
// The pictures' side before scaling.
constexpr unsigned kPictureSize = 16;

// The source pictures come in 16 or 32 pixels; the own list's pictures are the scaled size.
wxImage Fitted(const wxBitmap& bitmap, int side)
{
    wxImage image = bitmap.ConvertToImage();
    // CreateStatusImage reads the alpha of single pixels, which needs an alpha channel. InitAlpha
    // makes one from the image's mask, or fully opaque without a mask.
    if (!image.HasAlpha())
        image.InitAlpha();
    if (image.GetHeight() != side)
        image.Rescale(side, side, wxIMAGE_QUALITY_HIGH);
    return image;
}
} // namespace

CStatusToIndex::~CStatusToIndex()
{
    std::lock_guard<std::recursive_mutex> lock(m_pLocker);
    m_mpStatusToIndex.clear();
    m_pImagesList.reset();
}

wxImageList* CStatusToIndex::SourceList()
{
    // Chosen anew at each call, so the source size follows the current scale. Fitted then brings a
    // picture to the own list's size.
    return wxResImgLists::GetFMSStatesImageList(korta_util::GetScale() < wxResImgLists::kDoubleSizeFactor
                                                    ? sizeType16
                                                    : sizeType32);
}

void CStatusToIndex::InitSrcList(int iIconsCount)
{
    if (iIconsCount <= 0)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_pLocker);
    m_iIconsCount = iIconsCount;
    const int side = int(vd::VDScale(kPictureSize));
    // One list entry holds a whole row's pictures: with a side of 16 and two pictures it is 32 by
    // 16. The height is read back later as the side to fit source pictures to.
    m_pImagesList = std::make_unique<wxImageList>(iIconsCount * side, side, true);
    SourceList();
    m_bInited = true;
}

int CStatusToIndex::GetSrcIndex(int iStatus, int bRootItem, bool bContainsHidden, bool bNoCompareOnLoad)
{
    return vd::FolderStatusPicture(iStatus, bRootItem != 0, bContainsHidden, bNoCompareOnLoad);
}

// Looks the combination up by its key and composes the picture only on a miss. The lock covers
// lookup, composing and storing, so two threads asking for the same key cannot both add a picture.
int CStatusToIndex::GetStatusIndex(int iStatus1, int iStatus2, int bRootItem, bool bContainsHidden,
                                   bool bNoCompareOnLoad)
{
    wxImageList* source = SourceList();
    std::lock_guard<std::recursive_mutex> lock(m_pLocker);
    if (!m_pImagesList || !source)
        return -1;
    const int key = vd::FolderStatusKey(iStatus1, iStatus2, bRootItem != 0, bContainsHidden, bNoCompareOnLoad);
    if (key < 0)
        return -1;
    // operator[] adds a 0 for a new key, so list index 0 has to be stored as something else. The
    // first picture gets index 0 and is stored as 1; the next request finds 1 and returns 0.
    int& entry = m_mpStatusToIndex[key];
    if (entry > 0)
        return entry - 1;
    int index = -1;
    // A list with one picture a row uses the first status alone, even when a second one is given.
    if (iStatus2 < 0 || m_iIconsCount == 1) {
        const int p = GetSrcIndex(iStatus1, bRootItem, bContainsHidden, bNoCompareOnLoad);
        if (p >= 0 && p < source->GetImageCount())
            index = m_pImagesList->Add(wxBitmap(Fitted(source->GetBitmap(p), m_pImagesList->GetSize().y)));
    } else {
        const int p1 = GetSrcIndex(iStatus1, bRootItem, bContainsHidden, bNoCompareOnLoad);
        const int p2 = GetSrcIndex(iStatus2, bRootItem, bContainsHidden, bNoCompareOnLoad);
        index = CreateStatusImage(source, m_pImagesList.get(), p1, p2);
    }
    // A failure leaves the entry at 0, so the next request for this key tries again.
    if (index >= 0)
        entry = index + 1;
    return index;
}

int CStatusToIndex::CreateStatusImage(wxImageList* pImgStatusSrc, wxImageList* pImgStatusList, int iStatus1,
                                      int iStatus2)
{
    if (!pImgStatusSrc || !pImgStatusList || iStatus1 < 0 || iStatus2 < 0 ||
        iStatus1 >= pImgStatusSrc->GetImageCount() || iStatus2 >= pImgStatusSrc->GetImageCount())
        return -1;
    const wxBitmap first = pImgStatusSrc->GetBitmap(iStatus1);
    const wxBitmap second = pImgStatusSrc->GetBitmap(iStatus2);
    if (!first.IsOk() || !second.IsOk())
        return -1;
    // A list without a usable height falls back to the first picture's own height.
    const int side = pImgStatusList->GetSize().y > 0 ? pImgStatusList->GetSize().y : first.GetHeight();
    const wxImage a = Fitted(first, side), b = Fitted(second, side);
    const int w = std::max(a.GetWidth(), b.GetWidth());
    const int h = std::max(a.GetHeight(), b.GetHeight());
    wxImage both(2 * w, h);
    both.InitAlpha();
    // Everything starts transparent, so a part of the double picture that neither copy covers
    // stays see-through.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 2 * w; ++x)
            both.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
    auto copy = [&both, h](const wxImage& from, int left) {
        for (int y = 0; y < std::min(h, from.GetHeight()); ++y)
            for (int x = 0; x < from.GetWidth(); ++x) {
                both.SetRGB(left + x, y, from.GetRed(x, y), from.GetGreen(x, y), from.GetBlue(x, y));
                both.SetAlpha(left + x, y, from.GetAlpha(x, y));
            }
    };
    copy(a, 0);
    // The second picture starts where the wider of the two would end: with two 16-pixel pictures
    // it fills columns 16 to 31.
    copy(b, w);
    return pImgStatusList->Add(wxBitmap(both));
}

CStatusToIndex& FolderStatusPictures(bool bTwoPictures)
{
    // Both caches live until the program ends. Each is readied once with its own count, so
    // pictures already made keep their indexes.
    static CStatusToIndex one, two;
    CStatusToIndex& list = bTwoPictures ? two : one;
    if (!list.IsInited())
        list.InitSrcList(bTwoPictures ? 2 : 1);
    return list;
}

void GetDirStatusBitMapID(int nStatus1, int nStatus2, int& nBitmapID, int& nSelBitmapID, int bRootItem, int iMode,
                          bool bContainsHidden, bool bNoCompareOnLoad)
{
    // Three-way folder compares show the row's two codes side by side.
    constexpr int kThreeWayFolderMode = 2;
    // In mode 2 a second status of 0 still counts and gives two pictures, while -1 gives one. In
    // other modes the second status is replaced by -1 below, so it has no part in the lookup.
    const bool two = iMode == kThreeWayFolderMode && nStatus2 >= 0;
    nBitmapID = FolderStatusPictures(two).GetStatusIndex(nStatus1, two ? nStatus2 : -1, bRootItem, bContainsHidden,
                                                         bNoCompareOnLoad);
    nSelBitmapID = nBitmapID;
}
