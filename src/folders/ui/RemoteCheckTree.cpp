// The check-box tree: check states kept in the rows' images.
#include "folders/ui/RemoteCheckTree.h"

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>

#include "foundation/display/ImageCatalogue.h"

namespace {

// Draws one check-box picture per state image id and uses a row's image index as the sole store of
// its check state, folder flag and modified mark. Reading a state decodes the image id, and
// changing one encodes a new id with the other two parts kept. A click or SetSelection sets a row,
// pushes the state to the rows below, then walks the whole tree from the root so that folders take
// their state from their leaves. The walk passes states upward as a small bit set.
constexpr int kImageSide = 16;
constexpr int kStateImageCount = 10;
// The bits a walk collects.
constexpr int kBitUnchecked = 1;
// The values are separate bits, so a folder can hold several at once: one unchecked and one
// checked row give 1 | 4 = 5.
constexpr int kBitPartly = 2;
constexpr int kBitChecked = 4;

// One picture per state image id, so that a click can hit a row's image and the state shows.
wxImageList* MakeStateImages(wxWindow* win)
{
    // The images are appended in id order, so an image's index in the list is its state image id.
    // Folder and modified do not alter the drawing, but they still need ids of their own.
    auto* images = new wxImageList(kImageSide, kImageSide, true, kStateImageCount);
    for (int id = 0; id < kStateImageCount; ++id) {
        int check = 0;
        bool folder = false, modified = false;
        korta_util::GetDataByStateImageID(id, check, folder, modified);
        wxBitmap bitmap(kImageSide, kImageSide);
        {
            // The inner block ends the DC's hold on the bitmap before the mask is built from it
            // and the list takes it.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            const int flags = check == 2 ? int(wxCONTROL_CHECKED) : check == 1 ? int(wxCONTROL_UNDETERMINED) : 0;
            wxRendererNative::Get().DrawCheckBox(win, dc, wxRect(1, 1, kImageSide - 2, kImageSide - 2), flags);
        }
        bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
        images->Add(bitmap);
    }
    return images;
}

// Ids 0 to 5 are the folder images; OnCompareItems sorts by this, so it must follow the numbering
// of GetStateImageID.
bool IsFolderImage(int image) { return image >= 0 && image <= 5; }

// The state of a folder from the bits of what is below it.
int FolderStateOf(int bits) { return bits == kBitChecked ? 2 : bits >= kBitChecked + kBitUnchecked ? 1 : 0; }

} // namespace

CVDFTPTreeCtrlEx::CVDFTPTreeCtrlEx(std::function<bool()> hasSessionData, unsigned char btFrameNum,
                                   wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxValidator& validator, const wxString& name)
    : wxTreeCtrl(parent, id, pos, size, style, validator, name), m_hasSessionData(std::move(hasSessionData)),
      m_btFrameNum(btFrameNum)
{
    // AssignImageList hands the list to the tree, which deletes it.
    AssignImageList(MakeStateImages(this));
    Bind(wxEVT_LEFT_DOWN, &CVDFTPTreeCtrlEx::OnLeftMouseDown, this);
}

int CVDFTPTreeCtrlEx::GetCheckedState(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return 0;
    int check = 0;
    bool folder = false, modified = false;
    korta_util::GetDataByStateImageID(GetItemImage(item, wxTreeItemIcon_Normal), check, folder, modified);
    return check;
}

// Both the normal and the selected image are set, or the row would show another state while it is
// selected.
void CVDFTPTreeCtrlEx::SetCheckImage(const wxTreeItemId& item, int check)
{
    int was = 0;
    bool folder = false, modified = false;
    korta_util::GetDataByStateImageID(GetItemImage(item, wxTreeItemIcon_Normal), was, folder, modified);
    const int image = korta_util::GetStateImageID(check, folder, modified);
    SetItemImage(item, image, wxTreeItemIcon_Normal);
    SetItemImage(item, image, wxTreeItemIcon_Selected);
}

// A folder adds the bits of its leaves, not its own state, so one unchecked file deep down reaches
// the root. When setting, no leaf adds a bit and the result is 0, which is why SetSelection
// collects again afterwards.
int CVDFTPTreeCtrlEx::GetChildrenCheckedState(const wxTreeItemId& item, int iCheckedStateToSet)
{
    if (!item.IsOk())
        return 0;
    int bits = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        if (ItemHasChildren(child)) {
            const int below = GetChildrenCheckedState(child, iCheckedStateToSet);
            // Children come before their folder, since its state depends on them: 4 gives 2, 5
            // gives 1, and 1 or 0 gives 0.
            SetCheckImage(child, iCheckedStateToSet >= 0 ? iCheckedStateToSet : FolderStateOf(below));
            bits |= below;
        } else if (iCheckedStateToSet < 0) {
            const int check = GetCheckedState(child);
            bits |= check == 1 ? kBitPartly : check == 2 ? kBitChecked : kBitUnchecked;
        } else {
            SetCheckImage(child, iCheckedStateToSet);
        }
    }
    return bits;
}

void CVDFTPTreeCtrlEx::SetSelection(const wxTreeItemId& item, bool bSelected)
{
    if (!item.IsOk())
        return;
    const int check = bSelected ? 2 : 0;
    SetCheckImage(item, check);
    if (ItemHasChildren(item))
        GetChildrenCheckedState(item, check);
    // The folders above the row may have changed too, so the states are collected anew from the
    // root.
    SetselectedImageState();
}

void CVDFTPTreeCtrlEx::SetselectedImageState()
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return;
    SetCheckImage(root, FolderStateOf(GetChildrenCheckedState(root, -1)));
}

bool CVDFTPTreeCtrlEx::GetItemData(const wxTreeItemId& item, bool& bCheck, wxString& path) const
{
    if (!item.IsOk())
        return false;
    // A partly checked folder counts as checked here. The path is the row's own text, without its
    // parents'.
    bCheck = GetCheckedState(item) > 0;
    path = GetItemText(item);
    return true;
}

int CVDFTPTreeCtrlEx::OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2)
{
    const bool folder1 = IsFolderImage(GetItemImage(item1)), folder2 = IsFolderImage(GetItemImage(item2));
    if (folder1 != folder2)
        return folder1 ? -1 : 1;
    const wxString text1 = GetItemText(item1), text2 = GetItemText(item2);
    // Character codes, not the locale's order.
    return text1.compare(text2) < 0 ? -1 : text1.compare(text2) > 0 ? 1 : 0;
}

void CVDFTPTreeCtrlEx::OnLeftMouseDown(wxMouseEvent& event)
{
    if (m_hasSessionData && m_hasSessionData()) {
        int flags = 0;
        const wxTreeItemId item = HitTest(event.GetPosition(), flags);
        // Codes 1 and 2 both count as on, so a click on a partly checked folder unchecks it and
        // all below.
        if (item.IsOk() && (flags & wxTREE_HITTEST_ONITEMICON))
            SetSelection(item, GetCheckedState(item) < 1);
    }
    // Skipped so that the tree still selects and expands rows on the click.
    event.Skip();
}
