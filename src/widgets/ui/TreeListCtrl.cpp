// The tree list control: creating its two windows, laying them out, the theme, and the operations that
// forward to the header window or the item area.
#include "widgets/ui/TreeListCtrl.h"

#include <wx/renderer.h>

#include "themes/ui/ToolkitThemeValues.h"

// Wraps two child windows, a header above an item area, and passes most calls on to one of them.
// Columns live in the header window, items in the item area, and an item id carries a plain
// kortaTreeListItem pointer. An item's data, bold, selected and expanded states are kept per face,
// and the item area's FaceNumber picks the one that is read or written. Create must have succeeded
// before columns or items are used: calls such as Refresh, SetFocus and GetScrollPos check for the
// windows, but those do not.
wxIMPLEMENT_DYNAMIC_CLASS(kortaTreeListCtrl, kortaThemes::kortaControl);

// clang-format off
wxBEGIN_EVENT_TABLE(kortaTreeListCtrl, kortaThemes::kortaControl)
    EVT_SIZE(kortaTreeListCtrl::OnSize)
wxEND_EVENT_TABLE()
// clang-format on

namespace {
// The control's own scroll bars are off: the item area scrolls.
constexpr long kNoScrollBars = 0x3FFFFFFF;
// The item area has no border of its own and wants every key.
constexpr long kNoBorders = 0xE0FFFFFF;

// An id that is not set gives null, which callers must expect. The cast cannot tell whether the
// item still exists, so an id must not be used after its item is deleted.
kortaTreeListItem* ItemOf(const wxTreeItemId& id)
{
    return static_cast<kortaTreeListItem*>(id.GetID());
}
} // namespace

kortaTreeListCtrl::kortaTreeListCtrl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    // The result of Create is lost here. To learn of a failure, use the default constructor and
    // call Create yourself.
    Create(theme_index, parent, id, pos, size, style);
}

bool kortaTreeListCtrl::Create(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    // Only the control itself loses the scroll bar bits; the item area below gets them from the
    // unmasked style.
    if (!kortaControl::Create(theme_index, parent, id, pos, size, style & kNoScrollBars))
        return false;
    m_main_win = new kortaTreeListMainWindow(this, -1, wxPoint(0, 0), size, (style & kNoBorders) | wxWANTS_CHARS);
    // The header takes the item area as an argument, so the item area has to be created first.
    m_header_win = new kortaTreeListHeaderWindow(this, -1, m_main_win, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL);
    CalculateAndSetHeaderHeight();
    ApplyThemeLocal();
    m_main_win->SetBackgroundColour(kortaThemes::wxCol(theme_.color.background));
    EnableThemedScrollbars();
    return true;
}

void kortaTreeListCtrl::CalculateAndSetHeaderHeight()
{
    if (!m_header_win)
        return;
    const int h = wxRendererNative::Get().GetHeaderButtonHeight(m_header_win);
    // The layout runs only when the native height really changed, so calling this after each font
    // change costs little.
    if (h != m_headerHeight) {
        m_headerHeight = h;
        DoHeaderLayout();
    }
}

void kortaTreeListCtrl::DoHeaderLayout()
{
    int w = 0, h = 0;
    GetClientSize(&w, &h);
    if (m_header_win) {
        m_header_win->SetSize(0, 0, w, m_headerHeight);
        m_header_win->Refresh();
    }
    // The item area gets what the header leaves: in a client area of 400 by 300 with a header of
    // 24 it is 400 by 276, starting at y 24. In a client area only 10 high the height becomes 0
    // instead of -14.
    if (m_main_win)
        m_main_win->SetSize(0, m_headerHeight, w, std::max(0, h - m_headerHeight));
}

// The event is not skipped, so size handlers further along the chain, such as those of the base
// class's event table, do not run.
void kortaTreeListCtrl::OnSize(wxSizeEvent&)
{
    DoHeaderLayout();
}

// The two child windows cover the control, so they are repainted and not the control itself.
void kortaTreeListCtrl::Refresh(bool erase, const wxRect* rect)
{
    if (m_main_win)
        m_main_win->Refresh(erase, rect);
    if (m_header_win)
        m_header_win->Refresh(erase, rect);
}

// The item area is the window created to take the keys, so the focus goes there and not to the
// control.
void kortaTreeListCtrl::SetFocus()
{
    if (m_main_win)
        m_main_win->SetFocus();
}

bool kortaTreeListCtrl::SetFont(const wxFont& font)
{
    // The control's own font too: what measures for it (its columns' sizing, GetTextExtent) asks the control.
    vdDefaultLookCache<kortaThemes::kortaControl>::SetFont(font);
    if (m_header_win) {
        m_header_win->SetFont(font);
        // Measured only after the header has its new font, as the native header height can depend
        // on it.
        CalculateAndSetHeaderHeight();
        m_header_win->Refresh();
    }
    // The result is the item area's alone; without one it is false, even though the control's own
    // font was set.
    return m_main_win ? m_main_win->SetFont(font) : false;
}

void kortaTreeListCtrl::ApplyTheme()
{
    kortaControl::ApplyTheme();
    if (m_main_win)
        m_main_win->SetBackgroundColour(kortaThemes::wxCol(theme_.color.background));
    Refresh(true);
}

// Joins the styles of both windows, so scroll bar flags that Create kept from the control still
// show up through the item area. Until the item area exists, only the control's own style is
// returned.
long kortaTreeListCtrl::GetWindowStyleFlag() const
{
    long style = kortaControl::GetWindowStyleFlag();
    if (m_main_win)
        style |= m_main_win->GetWindowStyleFlag();
    return style;
}

void kortaTreeListCtrl::SetWindowStyleFlag(long style)
{
    if (m_main_win)
        m_main_win->SetWindowStyleFlag(style);
    kortaControl::SetWindowStyleFlag(style);
}

// ---- Columns -----------------------------------------------------------------------------------------------

void kortaTreeListCtrl::AddColumn(const wxString& text, int width, int flag, int image, bool shown, bool edit)
{
    AddColumn(kortaTreeListColumnInfo(text, width, flag, image, shown, edit));
}

void kortaTreeListCtrl::AddColumn(const kortaTreeListColumnInfo& info)
{
    m_header_win->AddColumn(info);
    // The layout also repaints the header, so the new column shows without a separate Refresh.
    DoHeaderLayout();
}

void kortaTreeListCtrl::InsertColumn(int before, const wxString& text, int width, int flag, int image, bool shown,
                                     bool edit)
{
    InsertColumn(before, kortaTreeListColumnInfo(text, width, flag, image, shown, edit));
}

void kortaTreeListCtrl::InsertColumn(int before, const kortaTreeListColumnInfo& info)
{
    m_header_win->InsertColumn(before, info);
    DoHeaderLayout();
}

void kortaTreeListCtrl::RemoveColumn(int column)
{
    m_header_win->RemoveColumn(column);
    m_header_win->Refresh();
}

void kortaTreeListCtrl::SetColumn(int column, const kortaTreeListColumnInfo& info)
{
    m_header_win->SetColumn(column, info);
    m_header_win->Refresh();
}

// Gives direct access to the header's own column record. A change made through the reference
// repaints nothing, unlike SetColumn, so the caller has to refresh.
kortaTreeListColumnInfo& kortaTreeListCtrl::GetColumn(int column)
{
    return m_header_win->GetColumn(column);
}

void kortaTreeListCtrl::SetMainColumn(int column)
{
    // The header knows which columns exist while the item area keeps the main one, so the check
    // and the call go to different windows. An invalid column leaves the main column as it was.
    if (m_header_win->IsValid(column))
        m_main_win->SetMainColumn(column);
}

void kortaTreeListCtrl::SetColumnText(int column, const wxString& text)
{
    // An invalid column is left alone, so no title is written into the header's placeholder.
    if (!m_header_win->IsValid(column))
        return;
    m_header_win->GetColumn(column).SetText(text);
    m_header_win->Refresh();
}

wxString kortaTreeListCtrl::GetColumnText(int column) const
{
    return m_header_win->IsValid(column) ? m_header_win->GetColumn(column).GetText() : wxString();
}

void kortaTreeListCtrl::SetColumnWidth(int column, int width)
{
    m_header_win->SetColumnWidth(column, width);
    m_header_win->Refresh();
}

// The four property setters write into the placeholder for an invalid column, as its getters read it.
void kortaTreeListCtrl::SetColumnAlignment(int column, int flag)
{
    m_header_win->GetColumn(column).SetAlignment(flag);
    m_header_win->Refresh();
}

int kortaTreeListCtrl::GetColumnAlignment(int column)
{
    return m_header_win->GetColumn(column).GetAlignment();
}

void kortaTreeListCtrl::SetColumnImage(int column, int image)
{
    m_header_win->GetColumn(column).SetImage(image);
    m_header_win->Refresh();
}

int kortaTreeListCtrl::GetColumnImage(int column)
{
    return m_header_win->GetColumn(column).GetImage();
}

void kortaTreeListCtrl::SetColumnShown(int column, bool shown)
{
    if (column == GetMainColumn())
        shown = true; // the tree column always shows
    m_header_win->GetColumn(column).SetShown(shown);
    // Hiding or showing a column moves the cells of the rows too, so the item area is marked as
    // well; a new alignment or image here repaints only the header.
    m_main_win->MarkDirty();
    m_header_win->Refresh();
}

bool kortaTreeListCtrl::IsColumnShown(int column)
{
    return m_header_win->GetColumn(column).IsShown();
}

void kortaTreeListCtrl::SetColumnEditable(int column, bool edit)
{
    m_header_win->GetColumn(column).SetEditable(edit);
}

bool kortaTreeListCtrl::IsColumnEditable(int column)
{
    return m_header_win->GetColumn(column).IsEditable();
}

// ---- Items -------------------------------------------------------------------------------------------------

wxTreeItemId kortaTreeListCtrl::AppendItem(const wxTreeItemId& parent, const wxString& text, int n_FileFolder,
                                           int image, int selImage, wxTreeItemData* data)
{
    const kortaTreeListItem* p = ItemOf(parent);
    // The number of children is the index after the last one: with three children the new item
    // goes to index 3. An unset parent gives index 0.
    return m_main_win->DoInsertItem(parent, p ? p->m_children.size() : 0, text, n_FileFolder, image, selImage, data);
}

wxTreeItemId kortaTreeListCtrl::PrependItem(const wxTreeItemId& parent, const wxString& text, int image,
                                            int selImage, wxTreeItemData* data)
{
    return m_main_win->DoInsertItem(parent, 0, text, 0, image, selImage, data);
}

wxTreeItemId kortaTreeListCtrl::InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                                           const wxString& text, int n_FileFolder, int image, int selImage,
                                           wxTreeItemData* data)
{
    const kortaTreeListItem* p = ItemOf(parent);
    std::size_t index = 0;
    if (p) {
        const std::size_t at = p->IndexOf(ItemOf(previous));
        // IndexOf reports "not found" as the largest std::size_t. A previous item at index 2 puts
        // the new one at 3; one that is not a child of this parent puts it at the front.
        index = at == std::size_t(-1) ? 0 : at + 1;
    }
    return m_main_win->DoInsertItem(parent, index, text, n_FileFolder, image, selImage, data);
}

wxTreeItemId kortaTreeListCtrl::InsertItem(const wxTreeItemId& parent, std::size_t index, const wxString& text,
                                           int image, int selImage, wxTreeItemData* data)
{
    return m_main_win->DoInsertItem(parent, index, text, 0, image, selImage, data);
}

void kortaTreeListCtrl::CollapseAndReset(const wxTreeItemId& item)
{
    // The item itself stays. Ids of anything below it must not be used after the next call.
    m_main_win->Collapse(item);
    m_main_win->DeleteChildren(item);
}

wxTreeItemData* kortaTreeListCtrl::GetItemData(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    // The data belongs to the current face, so the same item can give another pointer after the
    // face changes.
    return i ? i->Data(m_main_win->FaceNumber()) : nullptr;
}

void kortaTreeListCtrl::SetItemData(const wxTreeItemId& item, wxTreeItemData* data)
{
    // With an unset id nothing is stored, so the data object stays the caller's to delete.
    if (kortaTreeListItem* i = ItemOf(item))
        i->SetData(m_main_win->FaceNumber(), data);
}

bool kortaTreeListCtrl::IsBold(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i && i->Face(m_main_win->FaceNumber()).m_isBold;
}

void kortaTreeListCtrl::SetActionColVDX(const wxTreeItemId& item, bool bActionCol)
{
    // Sets the flag for the current face alone and repaints nothing.
    if (kortaTreeListItem* i = ItemOf(item))
        i->Face(m_main_win->FaceNumber()).m_bActionCol = bActionCol;
}

bool kortaTreeListCtrl::IsExpanded(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i && i->IsExpanded(m_main_win->FaceNumber());
}

bool kortaTreeListCtrl::IsSelected(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i && i->Face(m_main_win->FaceNumber()).m_hasHilight;
}

bool kortaTreeListCtrl::HasChildren(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i && i->HasChildren(m_main_win->FaceNumber());
}

// Counts the children in the item's one list, whatever the face, whereas HasChildren asks for the
// current face; the two need not agree.
std::size_t kortaTreeListCtrl::GetChildrenCount(const wxTreeItemId& item, bool recursively) const
{
    const kortaTreeListItem* i = ItemOf(item);
    if (!i)
        return 0;
    if (!recursively)
        return i->m_children.size();
    std::size_t count = 0;
    // Each visited item adds the number of its direct children, so a descendant is counted through
    // its parent: an item with two children, one of which has three of its own, gives 2 + 3 = 5.
    // The const_cast is needed to start the walk from a const item; the lambda only reads.
    const_cast<kortaTreeListItem*>(i)->ForEachInSubtree([&count](kortaTreeListItem* next) {
        count += next->m_children.size();
        return true;
    });
    return count;
}

// ---- Traversal ---------------------------------------------------------------------------------------------

wxTreeItemId kortaTreeListCtrl::GetItemParent(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i ? wxTreeItemId(i->Parent()) : wxTreeItemId();
}

// The cookie holds the index of the child returned last, stored as a pointer-sized value, and the
// other child calls continue from it. Adding or removing children during a walk shifts the
// indexes, so a child may be skipped or returned twice.
wxTreeItemId kortaTreeListCtrl::GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    const kortaTreeListItem* i = ItemOf(item);
    cookie = 0;
    return i && !i->m_children.empty() ? wxTreeItemId(i->m_children.front()) : wxTreeItemId();
}

wxTreeItemId kortaTreeListCtrl::GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    const kortaTreeListItem* i = ItemOf(item);
    const std::size_t next = reinterpret_cast<std::size_t>(cookie) + 1;
    // At the end the cookie is not moved. With three children it goes 0, 1, 2; the next call
    // returns an unset id and leaves 2, so GetPrevChild would then return child 1.
    if (!i || next >= i->m_children.size())
        return wxTreeItemId();
    cookie = reinterpret_cast<wxTreeItemIdValue>(next);
    return i->m_children[next];
}

wxTreeItemId kortaTreeListCtrl::GetPrevChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    const kortaTreeListItem* i = ItemOf(item);
    const std::size_t at = reinterpret_cast<std::size_t>(cookie);
    // At 0 there is nothing before the child. A cookie equal to the number of children is accepted
    // and gives the last child; a larger one, as can remain after children were removed, ends the
    // walk.
    if (!i || at == 0 || at > i->m_children.size())
        return wxTreeItemId();
    cookie = reinterpret_cast<wxTreeItemIdValue>(at - 1);
    return i->m_children[at - 1];
}

wxTreeItemId kortaTreeListCtrl::GetLastChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    const kortaTreeListItem* i = ItemOf(item);
    if (!i || i->m_children.empty())
        return wxTreeItemId();
    // Set to the last index so that GetPrevChild can walk back: with four children the cookie goes
    // 3, 2, 1, 0. The test for no children has to come first, as size() - 1 would wrap around at
    // 0.
    cookie = reinterpret_cast<wxTreeItemIdValue>(i->m_children.size() - 1);
    return i->m_children.back();
}

wxTreeItemId kortaTreeListCtrl::GetNextSibling(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i ? wxTreeItemId(i->NextSibling()) : wxTreeItemId();
}

wxTreeItemId kortaTreeListCtrl::GetPrevSibling(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i ? wxTreeItemId(i->PrevSibling()) : wxTreeItemId();
}

// ---- Scrolling and hit testing -----------------------------------------------------------------------------

wxTreeItemId kortaTreeListCtrl::HitTest(const wxPoint& point)
{
    // The item area always reports flags and a column; this overload drops both, the next one only
    // the column.
    int flags = 0, column = 0;
    return m_main_win->HitTest(point, flags, column);
}

wxTreeItemId kortaTreeListCtrl::HitTest(const wxPoint& point, int& flags)
{
    int column = 0;
    return m_main_win->HitTest(point, flags, column);
}

// The unnamed bool is accepted but has no effect on the rectangle.
bool kortaTreeListCtrl::GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool) const
{
    return m_main_win->GetBoundingRect(item, rect);
}

void kortaTreeListCtrl::SetScrollPosition(int& pos, int orientation, int CurrPos)
{
    if (orientation == wxVERTICAL) {
        // Stored before the call so that code running during the scroll reads the requested
        // position, and again afterwards because the item area may have changed pos. The caller
        // sees such a change as well, since pos is a reference.
        m_VScrollBarPosition = pos;
        m_main_win->SetScrollPosition(pos, orientation, CurrPos);
        m_VScrollBarPosition = pos;
    } else if (orientation == wxHORIZONTAL) {
        m_HScrollBarPosition = pos;
        m_main_win->SetScrollPosition(pos, orientation, CurrPos);
        m_HScrollBarPosition = pos;
    } else {
        m_main_win->SetScrollPosition(pos, orientation, CurrPos);
    }
}

void kortaTreeListCtrl::SetVerticalScrollPosition(int pos)
{
    m_VScrollBarPosition = pos;
    m_main_win->SetScrollPosition(m_VScrollBarPosition, wxVERTICAL, m_HScrollBarPosition);
}

void kortaTreeListCtrl::SetHorizontalScrollPosition(int pos)
{
    m_HScrollBarPosition = pos;
    // The call gets a copy of the vertical position, so scrolling sideways cannot alter the stored
    // one.
    int v = m_VScrollBarPosition;
    m_main_win->SetScrollPosition(v, wxHORIZONTAL, pos);
    // Scrolling by hand sends no scroll event: the titles are moved here.
    m_header_win->SetScrollOffset(std::max(0, pos));
    m_header_win->Refresh();
}

int kortaTreeListCtrl::GetScrollPos(int orientation) const
{
    return m_main_win ? m_main_win->GetScrollPos(orientation) : 0;
}

void kortaTreeListCtrl::KeyScroll(int keyCode)
{
    if (!m_main_win || (keyCode != WXK_PAGEUP && keyCode != WXK_PAGEDOWN))
        return;
    int xUnit = 0, yUnit = 0, y = 0;
    m_main_win->GetScrollPixelsPerUnit(&xUnit, &yUnit);
    m_main_win->GetViewStart(nullptr, &y);
    // A page is counted in scroll units: a client height of 300 with units of 20 pixels gives 15.
    // It is at least 1, so a very low window still moves. A unit of 0 means no vertical scrolling
    // and gives a page of 0 without dividing.
    const int page = yUnit > 0 ? std::max(1, m_main_win->GetClientSize().y / yUnit) : 0;
    // The -1 leaves the horizontal position alone. Page Up from unit 10 with a page of 15 would
    // reach -5 and is held at 0; wxWidgets itself limits the lower end.
    m_main_win->Scroll(-1, std::max(0, keyCode == WXK_PAGEUP ? y - page : y + page));
}

int kortaTreeListCtrl::GetLineHeightNew(const wxTreeItemId& item) const
{
    return m_main_win ? m_main_win->GetLineHeight(ItemOf(item)) : 0;
}

int kortaTreeListCtrl::VDx_GetVScroolPos() const
{
    if (!m_main_win)
        return 0;
    int y = 0;
    // The value is in scroll units, not pixels; multiply it by the vertical pixels per unit to get
    // pixels.
    m_main_win->GetViewStart(nullptr, &y);
    return y;
}

// ---- Hooks -------------------------------------------------------------------------------------------------

wxString kortaTreeListCtrl::OnGetItemText(wxTreeItemData*, long) const
{
    // No text here; the arguments are not looked at.
    return wxString();
}

wxString kortaTreeListCtrl::OnGetSourceText(const kortaTreeListItem& item, int column) const
{
    // A negative column has to be stopped before the cast, which would turn -1 into the largest
    // std::size_t. Otherwise the text comes from the current face.
    return column >= 0 ? item.GetText(m_main_win->FaceNumber(), std::size_t(column)) : wxString();
}

const void* kortaTreeListCtrl::GetItemSource(const wxTreeItemId& item) const
{
    const kortaTreeListItem* i = ItemOf(item);
    return i ? i->Source() : nullptr;
}

// Orders by the items' text: below 0 puts item1 first, 0 means equal texts. The comparison is
// case-sensitive and knows no language rules, so "B" comes before "a".
int kortaTreeListCtrl::OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2)
{
    return GetItemText(item1).compare(GetItemText(item2));
}
