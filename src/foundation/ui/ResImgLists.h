// The program's picture strips and the image lists built from them: command pictures in five sizes and three
// states, looked up by command id, and the folder-status, merge-button and compare-status lists.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/imaglist.h>
#include <wx/string.h>

// Names one embedded PNG picture by its bytes and length.
struct IMAGELIST_DATA {
    IMAGELIST_DATA(const void* data = nullptr, std::size_t len = 0) : data_(static_cast<const unsigned char*>(data)), len_(len)
    {
    }
    const unsigned char* GetData() const { return data_; }
    std::size_t GetLength() const { return len_; }
    explicit operator bool() const { return data_ != nullptr && len_ != 0; }
    bool operator!() const { return !static_cast<bool>(*this); }

    const unsigned char* const data_;
    const std::size_t len_;
};

enum ImageSizeType { sizeType16 = 0, sizeType24 = 1, sizeType32 = 2, sizeType48 = 3, sizeType64 = 4, sizeTypeMax = 5 };
enum ImageListIconState { imagesNormal = 0, imagesDisabled = 1, imagesToggled = 2 };
enum ImageSizeTypeGit { sizeTypeGit16 = 0, sizeTypeGit32 = 1, sizeTypeGit64 = 2, sizeTypeGitMax = 3 };
enum ImageSizeTypeGitMinusPlus {
    sizeTypeGitMinusPlus09 = 0,
    sizeTypeGitMinusPlus18 = 1,
    sizeTypeGitMinusPlusMax = 2
};
enum ImageSizeTypeNonStandard { sizeType9 = 0, sizeType11 = 1, sizeType18 = 2 };

class wxImage;

// The normal, disabled and toggled list of one size; each made on first use and owned here.
struct ImageListState {
    ImageListState() = default;
    ImageListState(const ImageListState&) = delete;
    ImageListState& operator=(const ImageListState&) = delete;
    ~ImageListState() { Clear(); }
    void Clear();

    wxImageList* normal = nullptr;
    wxImageList* disabled = nullptr;
    wxImageList* toggled = nullptr;
};

class wxResImgLists {
public:
    // Scale factors from this one up get the double-size picture.
    static constexpr unsigned int kDoubleSizeFactor = 150;

    // Decodes the double-size PNG when the scale factor is 150 or more, the normal one otherwise, at
    // its stored size; an undecodable image gives an invalid bitmap. The size hints are kept for the
    // callers' sake: this platform draws every picture at the size it is stored in.
    static wxBitmap CreateBitmap(const IMAGELIST_DATA& normal, const IMAGELIST_DATA& twice, unsigned int widthHint,
                                 unsigned int heightHint, unsigned int scaleFactor);
    // A strip decoded and, unless it already has the height at content scale 1, stretched to the height; a
    // negative width keeps the strip's proportions. Undecodable data gives an invalid bitmap.
    static wxBitmap CreateBitmap(const IMAGELIST_DATA& imageData, int destinationWidth, unsigned int destinationHeight,
                                 double contentScaleFactor);

    static int SizeTypeToSize(ImageSizeType sizeType);
    static int SizeTypeGitToSize(ImageSizeTypeGit sizeType);
    static int SizeTypeGitMinusPlusToSize(ImageSizeTypeGitMinusPlus sizeType);
    static int SizeTypeToSizeNonStandard(ImageSizeTypeNonStandard sizeType);
    static ImageSizeType SizeToSizeType(const wxSize& size);

    // The command list of a state and size, made on first request and kept until the program ends; null for a
    // state or size outside its enumeration.
    static wxImageList* GetImageList(ImageListIconState state, ImageSizeType sizeType);
    // One picture of the command list of a state and size, the same as the list's; a position past the end reads
    // the last picture. Without the list made, only the pictures asked for are kept, not the whole list.
    static wxBitmap GetCommandPicture(ImageListIconState state, ImageSizeType sizeType, int position);
    // Ends the burst of pictures under way, as the event loop's next turn does: the strips kept for it go now,
    // and a picture asked for later decodes its strip again. Pictures handed out stay as they are, and so do
    // those asked to be kept past the burst.
    static void EndPictureBurst();
    // Pictures to be asked for once the burst under way has ended (the tool bars and menu items made when the
    // program first idles): as the burst ends they are cut from the strip it holds, on a worker thread, and
    // handed out later as if cut then, without their strip being decoded again. Pictures of a strip the burst
    // does not hold are decoded when asked for, as any other.
    static void KeepPastBurst(ImageListIconState state, ImageSizeType sizeType, const std::vector<int>& positions);
    // Whether a picture would be handed out without decoding its strip: its list is made, or the picture was
    // handed out or kept before.
    static bool HasCommandPicture(ImageListIconState state, ImageSizeType sizeType, int position);
    // The strips kept for the burst under way.
    static std::size_t HeldPictureStrips();
    // Starts decoding the strips of command lists not made yet on worker threads, for GetImageList or
    // GetCommandPicture to take.
    static void PrefetchCommandLists(std::initializer_list<ImageSizeType> sizeTypes,
                                     std::initializer_list<ImageListIconState> states);
    // The 43 folder-status pictures: 32 pixels for sizeType32, 16 for any other size.
    static wxImageList* GetFMSStatesImageList(ImageSizeType sizeType);
    // The eight merge-button arrows (right, left, down, up, up-right, down-right, up-left, down-left): 18 pixels
    // for sizeType18, else 9; grey for imagesDisabled, coloured for any other state.
    static wxImageList* GetRPMBImageList(ImageListIconState state, ImageSizeTypeNonStandard sizeType);
    // The 24 compare-status pictures: 24 x 16 for sizeType16, 48 x 32 for any other size.
    static wxImageList* GetCompareStatusImageList(ImageSizeType sizeType);

    // Fills a list from the first of the strips that decodes, stretched to the list's height and cut into
    // pictures. When none decodes the list gets that many blank pictures, so that positions keep their meaning.
    static void AddStrip(wxImageList& list, std::initializer_list<IMAGELIST_DATA> candidates, int pictures);
    // The first of the strips that decodes to that many pictures of that size, at their height; an invalid
    // image when none does.
    static wxImage UsableStrip(std::initializer_list<IMAGELIST_DATA> candidates, const wxSize& size, int pictures);
    // The picture at a position of a strip from UsableStrip; a blank one of the size for an invalid strip.
    static wxBitmap StripPicture(const wxImage& strip, const wxSize& size, int position);

    // The strip heights a list of that size is cut from, best first: 16 for 16, 32 for 24 and 32, 64 for 48 and
    // 64; the others follow for when the first does not decode.
    static std::array<unsigned int, 3> StripHeights(ImageSizeType sizeType);

    // Pictures per strip beside the command strips.
    static constexpr int kFMSStatusCount = 43;
    static constexpr int kMergeButtonCount = 8;
    static constexpr int kCompareStatusCount = 24;

private:
    // The command pictures handed out one at a time, and the strip they are cut from while a burst lasts.
    struct PictureCache;
    static PictureCache& CommandPictures(ImageListIconState state, ImageSizeType sizeType);
    // The pictures cut from an ended burst's strips, once their cutting is through.
    static void TakeKeptPictures();
    static int ClampedPosition(int position);
    // Whether the state and size name one of the command lists.
    static bool IsCommandList(ImageListIconState state, ImageSizeType sizeType);
    static ImageListState& CommandRecord(ImageSizeType sizeType);
    // The list of a state and size as kept; the state must be one of the enumeration's.
    static wxImageList*& ListSlot(ImageListIconState state, ImageSizeType sizeType);
};

wxImageList* wxGetImgList(ImageListIconState state, ImageSizeType sizeType);
wxImageList* wxGetFMSStatesImageList(ImageSizeType sizeType);
wxImageList* wxGetRPMBImageList(ImageListIconState state, ImageSizeTypeNonStandard sizeType);
wxImageList* wxGetCompareStatusImageList(ImageSizeType sizeType);

// Number of pictures in the command strips.
std::size_t CommandImageCount();
// The position of a command's picture in the command lists; 0 for an id the lists hold no picture for.
std::size_t wxCmd2ImgList(int iCommand);
// Whether the command lists hold a picture of the id (the id at position 0 included).
bool HasCommandImage(int iCommand);

// A command's picture in the normal, disabled or toggled list of a size; positions past the list's end read the
// last picture, a size or state outside the enumerations gives an invalid bitmap.
wxBitmap vdGetCmdBitmap(int cmdId, ImageSizeType sizeType);
wxBitmap vdGetCmdDisabledBitmap(int cmdId, ImageSizeType sizeType);
wxBitmap vdGetCmdToggledBitmap(int cmdId, ImageSizeType sizeType);
// The same pictures as icons; a position past the list's end gives an invalid icon.
wxIcon vdGetCmdIcon(int cmdId, ImageSizeType sizeType);
wxIcon vdGetCmdDisabledIcon(int cmdId, ImageSizeType sizeType);
wxIcon vdGetCmdToggledIcon(int cmdId, ImageSizeType sizeType);

// The command picture size a UI scale factor in percent asks for: 64 from 250, 32 from 150, else 16.
ImageSizeType ScaleFactorToSizeType(unsigned int uiScaleFactor);

// A plain identifier from a menu label: no "&", nothing from the first tab on (that part, the shortcut, goes to
// *key when key is not null), only letters and digits.
wxString GetRightName(wxString& str, wxString* key);
