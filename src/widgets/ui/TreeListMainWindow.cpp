// The tree list's item area: building and tearing down the rows, texts, images, colour indexes, fonts,
// traversal, sorting, finding and the tree events these send.
#include "widgets/ui/TreeListMainWindow.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "foundation/services/UiScale.h"
#include "foundation/ui/ExpanderPictures.h"
#include "foundation/ui/BuiltInImages.h"
#include "foundation/ui/ShownName.h"
#include "widgets/ui/TreeListCtrl.h"
#include "widgets/ui/TreeListEditText.h"

using namespace vd::treelist;

// The comparison in SortChildren captures nothing, so it finds its window through this pointer. A
// non-null value also turns away a sort asked for while another one runs.
kortaTreeListMainWindow* s_treeBeingSorted = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(kortaTreeListMainWindow, wxScrolledWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(kortaTreeListMainWindow, wxScrolledWindow)
    EVT_PAINT(kortaTreeListMainWindow::OnPaint)
    EVT_ERASE_BACKGROUND(kortaTreeListMainWindow::OnEraseBackground)
    EVT_MOUSE_EVENTS(kortaTreeListMainWindow::OnMouse)
    EVT_CHAR(kortaTreeListMainWindow::OnChar)
    EVT_KEY_DOWN(kortaTreeListMainWindow::OnKeyDown)
    EVT_KILL_FOCUS(kortaTreeListMainWindow::OnKillFocus)
    EVT_IDLE(kortaTreeListMainWindow::OnIdle)
    EVT_SCROLLWIN(kortaTreeListMainWindow::OnScroll)
    EVT_MOUSE_CAPTURE_LOST(kortaTreeListMainWindow::OnCaptureLost)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

kortaTreeListItem* ItemOf(const wxTreeItemId& id)
{
    // A tree id is the row's address in disguise: an id that is not ok gives null, which the
    // callers test for before they use the row.
    return static_cast<kortaTreeListItem*>(id.GetID());
}

wxFont BoldOf(const wxFont& font)
{
    return wxFont(font.GetPointSize(), font.GetFamily(), font.GetStyle(), wxFONTWEIGHT_BOLD, font.GetUnderlined(),
                  font.GetFaceName(), font.GetEncoding());
}

} // namespace

kortaTreeListMainWindow::kortaTreeListMainWindow(kortaTreeListCtrl* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, const wxValidator& validator,
                                                 const wxString& name)
{
    // The default constructor runs Init alone and leaves Create to its caller, so Init may use
    // neither the owner nor the native window.
    Init();
    Create(parent, id, pos, size, style, validator, name);
}

void kortaTreeListMainWindow::Init()
{
    // The brushes and both timers are held by plain pointers that this window owns; the destructor
    // frees them.
    m_hilightBrush = new wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), wxBRUSHSTYLE_SOLID);
    m_hilightUnfocusedBrush = new wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), wxBRUSHSTYLE_SOLID);
    m_editTimer = new kortaTreeListRenameTimer(this);
    m_findTimer = new wxTimer(this, -1);
    m_normalFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_boldFont = BoldOf(m_normalFont);
    m_bmp_drop_down_sync = korta_util::GetBitmapFromName("drop_down_sync", korta_util::GetScale());
}

bool kortaTreeListMainWindow::Create(kortaTreeListCtrl* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style, const wxValidator& validator,
                                     const wxString& name)
{
    // The paint handler draws the whole background, so the platform must not erase it first, which
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetTargetWindow(this);
    // On failure m_owner is still null, and Header and SendEvent allow for that.
    if (!wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL, name))
        return false;
    SetValidator(validator);
    // The keys move the current row themselves; a key they leave (Alt+Left and Alt+Right are the menus' merges)
    // must reach the menus, not scroll the rows sideways.
    DisableKeyboardScrolling();
    m_dottedPen = wxPen(wxColour("grey"), 0, wxPENSTYLE_SOLID);
    m_owner = parent;
    m_main_column = 0;
    CalculateLineHeight();
    // The kept expander pictures are the toolkit theme's at one resolution.
    Bind(wxEVT_SYS_COLOUR_CHANGED, [](wxSysColourChangedEvent& event) {
        vd::CExpanderPictures::Instance().Clear();
        // Skipped so that the event also reaches the other handlers, the toolkit's own among them.
        event.Skip();
    });
    Bind(wxEVT_DPI_CHANGED, [](wxDPIChangedEvent& event) {
        vd::CExpanderPictures::Instance().Clear();
        event.Skip();
    });
    return true;
}

kortaTreeListMainWindow::~kortaTreeListMainWindow()
{
    // Must come before the teardown below: DeleteRoot sends an event for each row, and SendEvent
    // answers false at once while this is set.
    m_destroying = true;
    delete m_hilightBrush;
    delete m_hilightUnfocusedBrush;
    delete m_editTimer;
    delete m_findTimer;
    if (m_ownsImageListNormal)
        delete m_imageListNormal;
    if (m_ownsImageListState)
        delete m_imageListState;
    if (m_ownsImageListButtons)
        delete m_imageListButtons;
    if (m_editControl) {
        kortaEditTextCtrl* editor = m_editControl;
        editor->EndEdit(true);
    }
    DeleteRoot();
}

kortaTreeListHeaderWindow* kortaTreeListMainWindow::Header() const
{
    // Null while there is no owner, so callers test the result before asking it for columns.
    return m_owner ? m_owner->GetHeaderWindow() : nullptr;
}

std::vector<ColumnSpan> kortaTreeListMainWindow::ColumnSpans() const
{
    return Header() ? Header()->Spans() : std::vector<ColumnSpan>{};
}

bool kortaTreeListMainWindow::SetFont(const wxFont& font)
{
    wxScrolledWindow::SetFont(font);
    // GetItemFont hands out one of these two for a row without a font of its own, so both have to
    // follow the window's font.
    m_normalFont = font;
    m_boldFont = BoldOf(font);
    CalculateLineHeight();
    return true;
}

int kortaTreeListMainWindow::OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2)
{
    // The owner decides the order: a negative answer puts item1 before item2, as SortChildren
    // reads it. Needs a window that Create has given its owner.
    return m_owner->OnCompareItems(item1, item2);
}

void kortaTreeListMainWindow::SetWindowStyleFlag(long style)
{
    // The exclusive or keeps just the bits that differ: an old style of 0110 and a new one of 0101
    // give 0011. It has to be taken before the base class stores the new style, or nothing would
    // differ.
    const long changed = style ^ GetWindowStyleFlag();
    // A selection made in one mode is not carried into the other. It is dropped while the old
    // style is still in force, so code that reads the style meanwhile sees the mode the selection
    // was made in.
    if (changed & kMultiple)
        UnselectAll();
    // Rows of their own heights keep the height their measure found, and rows measured before the style came
    // kept none: every row is measured again.
    if ((changed & kVariableRowHeight) && m_rootItem)
        m_rootItem->ForEachInSubtree([this](kortaTreeListItem* item) {
            item->Face(m_face).m_sized = 0;
            return true;
        });
    wxScrolledWindow::SetWindowStyleFlag(style);
    MarkDirty();
}

void kortaTreeListMainWindow::SetIndent(unsigned indent)
{
    // A smaller value is raised to MININDENT, so GetIndent can answer more than was asked for.
    m_indent = std::max<unsigned>(MININDENT, indent);
    MarkDirty();
}

void kortaTreeListMainWindow::SetLineSpacing(unsigned spacing)
{
    m_linespacing = spacing;
    MarkDirty();
    CalculateLineHeight();
}

void kortaTreeListMainWindow::SetImageList(wxImageList* list, bool owned)
{
    // The old list is freed only when this window owns it and the new one is another list. Handing
    // in the same list again keeps it alive and just changes who owns it.
    if (m_ownsImageListNormal && m_imageListNormal != list)
        delete m_imageListNormal;
    m_imageListNormal = list;
    m_ownsImageListNormal = owned;
    MarkDirty();
    CalculateLineHeight();
}

void kortaTreeListMainWindow::SetStateImageList(wxImageList* list, bool owned)
{
    if (m_ownsImageListState && m_imageListState != list)
        delete m_imageListState;
    m_imageListState = list;
    m_ownsImageListState = owned;
}

void kortaTreeListMainWindow::SetButtonsImageList(wxImageList* list, bool owned)
{
    if (m_ownsImageListButtons && m_imageListButtons != list)
        delete m_imageListButtons;
    m_imageListButtons = list;
    m_ownsImageListButtons = owned;
    MarkDirty();
    CalculateLineHeight();
}

// ---- Items -------------------------------------------------------------------------------------------------

wxTreeItemId kortaTreeListMainWindow::AddRoot(const wxString& text, int image, int selImage, wxTreeItemData* data)
{
    // There is one root at most, and the header's columns must exist before it, since the root
    // gets a text for each of them. Otherwise the answer is an id that is not ok.
    if (m_rootItem || !Header() || Header()->GetColumnCount() == 0)
        return wxTreeItemId();
    MarkDirty();
    // One text per column, all empty but the tree column's: with three columns, tree column 1 and
    // the text "abc", the row starts with "", "abc", "".
    std::vector<wxString> texts(Header()->GetColumnCount());
    if (m_main_column < int(texts.size()))
        texts[m_main_column] = text;
    // With a face for every window that may come to show this one's rows (ShareRows).
    m_rootItem = new (kortaTreeListChildren::kMostFaces) kortaTreeListItem(nullptr, std::move(texts), -1, image,
                                                                           selImage, data);
    // The data learns its row here, so that a handler given only the data can find its way back to
    // the row.
    if (data)
        data->SetId(m_rootItem);
    // Nobody can open a root that is not shown, so it is marked as open with children from the
    // start, or the rows below it would stay out of sight. Nor may it be the current row.
    if (GetWindowStyleFlag() & kHideRoot) {
        m_rootItem->Face(m_face).m_hasPlus = 1;
        m_rootItem->Face(m_face).m_isCollapsed = 0;
        m_curItem = nullptr;
    }
    return m_rootItem;
}

wxTreeItemId kortaTreeListMainWindow::DoInsertItem(const wxTreeItemId& parentId, std::size_t index,
                                                   const wxString& text, int nFileFolder, int image, int selImage,
                                                   wxTreeItemData* data)
{
    // Without a header or columns the texts stay empty, and the row is inserted all the same.
    std::vector<wxString> texts;
    const int columns = Header() ? Header()->GetColumnCount() : 0;
    if (columns > 0) {
        texts.resize(columns);
        if (m_main_column < columns)
            texts[m_main_column] = text;
    }
    return InsertRow(parentId, index, std::move(texts), nFileFolder, image, selImage, data);
}

wxTreeItemId kortaTreeListMainWindow::AppendSourceItem(const wxTreeItemId& parentId, const void* source,
                                                       int nFileFolder, int image)
{
    kortaTreeListItem* parent = ItemOf(parentId);
    // A window showing another's rows makes none (ShowAppendedRow).
    if (!parent || !source || m_maker)
        return wxTreeItemId();
    // A row made from its source has no texts nor data of its own: appended straight, as a fill makes each.
    MarkDirty();
    // The number given to new is how many faces the row has room for: one, unless this window
    // makes rows that others show too.
    auto* item = new (m_faces) kortaTreeListItem(parent, {}, nFileFolder, image, -1, nullptr);
    // The row keeps the bare pointer, so what it points to must live as long as the row may be
    // painted or asked for its text.
    item->SetSource(source);
    parent->m_children.push_back(item);
    NoteAppended(parent);
    return item;
}

// Keeps the count and the announced rows right after one row was appended under the parent. If 100
// rows were announced and 40 are appended, 60 are left.
void kortaTreeListMainWindow::NoteAppended(const kortaTreeListItem* parent)
{
    m_itemCount = kCountUnknown;
    // Stops at zero, so a fill that appends more rows than it announced does not wrap the unsigned
    // count round to a huge one.
    if (m_rowsToCome > 0)
        --m_rowsToCome;
    if (!m_childrenToCome.empty()) {
        const auto coming = m_childrenToCome.find(parent);
        // An entry goes as soon as it reaches zero: 2 becomes 1 and stays, 1 becomes 0 and is
        // erased. Once the fill is done the map is empty, and the lookups end at their first test.
        if (coming != m_childrenToCome.end() && --coming->second == 0)
            m_childrenToCome.erase(coming);
    }
}

void kortaTreeListMainWindow::NoteChildToCome(const wxTreeItemId& item)
{
    const kortaTreeListItem* parent = item.IsOk() ? ItemOf(item) : m_rootItem;
    // A parent not yet in the map starts at zero and gets one more with each call. With neither an
    // item nor a root there is nothing to note.
    if (parent)
        ++m_childrenToCome[parent];
}

void kortaTreeListMainWindow::ForgetRowsToCome()
{
    // The scroll range counted these rows, so dropping them calls for a new layout. With none left
    // to come the layout still holds.
    if (m_rowsToCome > 0)
        MarkDirty();
    m_rowsToCome = 0;
    m_childrenToCome.clear();
}

std::size_t kortaTreeListMainWindow::ChildrenToCome(const kortaTreeListItem* item) const
{
    if (m_childrenToCome.empty())
        return 0;
    // Looked up with find, not with the index operator, which would add an entry of zero for each
    // row asked about.
    const auto coming = m_childrenToCome.find(item);
    return coming == m_childrenToCome.end() ? 0 : coming->second;
}

void kortaTreeListMainWindow::ReserveChildren(const wxTreeItemId& item, std::size_t count)
{
    if (kortaTreeListItem* row = ItemOf(item))
        row->m_children.reserve(count);
}

// Owns the data from the call on, whether the row is made or refused, so a caller must not touch
// or free it after getting an id that is not ok. Unlike AppendSourceItem it takes nothing off the
// rows announced as still to come.
wxTreeItemId kortaTreeListMainWindow::InsertRow(const wxTreeItemId& parentId, std::size_t index,
                                                std::vector<wxString> texts, int nFileFolder, int image,
                                                int selImage, wxTreeItemData* data)
{
    kortaTreeListItem* parent = ItemOf(parentId);
    if (!parent || m_maker) {
        // The row would have owned its data: refused, nobody else does.
        delete data;
        return wxTreeItemId();
    }
    MarkDirty();
    auto* item = new (m_faces) kortaTreeListItem(parent, std::move(texts), nFileFolder, image, selImage, data);
    m_itemCount = kCountUnknown;
    if (data)
        data->SetId(item);
    auto& children = parent->m_children;
    // An index past the end appends: index 7 among three children becomes 3, the end of the list.
    // Without the limit the iterator would point outside the list.
    children.insert(children.begin() + std::min(index, children.size()), item);
    return item;
}

void kortaTreeListMainWindow::DestroyItem(kortaTreeListItem* item)
{
    // The count is not lowered by one but forgotten, and GetCount counts anew when next asked.
    m_itemCount = kCountUnknown;
    delete item;
}

// Frees the row and everything below it, but leaves its pointer in the parent's list: the caller
// must take it out right afterwards. What the window remembers of the row is let go first, while
// its siblings can still be reached.
void kortaTreeListMainWindow::DoDeleteItem(kortaTreeListItem* item)
{
    MarkDirty();
    m_rows.Clear(); // it may hold the item: the next layout builds it anew
    if (m_editControl)
        m_editControl->EndEdit(true);
    if (item == m_dragItem) {
        // A drag whose row goes is over, and the mouse it captured has to be given back, or other
        // windows would get no clicks.
        m_isDragStarted = m_isDragging = false;
        m_dragItem = nullptr;
        if (HasCapture())
            ReleaseMouse();
    }
    // The current row moves on to the next sibling, or to none after the last one. This must come
    // before the selection is settled, which follows the current row: if B of A, B, C is both
    // current and selected, C becomes current and is then selected.
    if (item == m_curItem)
        m_curItem = item->NextSibling();
    if (item == m_shiftItem)
        m_shiftItem = nullptr;
    if (item == m_selectItem)
        SelectItem(m_curItem, wxTreeItemId(), true);
    // From the last child to the first, so that taking one out shifts no others. Each child leaves
    // the list only after its own subtree has gone.
    while (!item->m_children.empty()) {
        kortaTreeListItem* child = item->m_children.back();
        DoDeleteItem(child);
        item->m_children.pop_back();
    }
    // Sent when the children are gone but the row itself still stands, so a handler can read its
    // text and data. The events thus come from the deepest rows upwards.
    SendEvent(wxEVT_TREE_DELETE_ITEM, item);
    DestroyItem(item);
}

void kortaTreeListMainWindow::Delete(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    // The root is not deleted here: that is DeleteRoot's work, as the root has no parent whose
    // list it could leave.
    if (!item || item == m_rootItem)
        return;
    // The shape is the maker's: a row goes from every window that shows it.
    if (m_maker) {
        m_maker->Delete(itemId);
        return;
    }
    // The other windows may hold this row or rows below it as current or selected, so they are
    // told while the rows still exist.
    BeforeSharedRowsGo(item);
    // Read now, since the row cannot be asked for its parent once it is freed.
    kortaTreeListItem* parent = item->Parent();
    // Found by its name once it is freed: its block may have gone with it, and the name no longer reads back.
    const std::uint32_t name = kortaTreeListItem::HandleOf(item);
    DoDeleteItem(item);
    auto& siblings = parent->m_children;
    siblings.erase(siblings.begin() + std::ptrdiff_t(siblings.Find(name)));
}

void kortaTreeListMainWindow::DeleteChildren(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return;
    // A window showing another's rows lets go of them all when its own are cleared, and the others keep
    // showing them; below a row, the shape is the maker's to change.
    if (m_maker) {
        if (item == m_rootItem)
            StopShowingShared();
        else
            m_maker->DeleteChildren(itemId);
        return;
    }
    BeforeSharedRowsGo(item);
    // What was still to come went with the rows it was to come under.
    ForgetRowsToCome();
    // The row itself stays. As in DoDeleteItem, the caller of each deletion takes the freed
    // pointer off the list.
    while (!item->m_children.empty()) {
        DoDeleteItem(item->m_children.back());
        item->m_children.pop_back();
    }
}

void kortaTreeListMainWindow::DeleteRoot()
{
    // Comes first: while this window shows another's rows, m_rootItem is the other window's root,
    // and neither it nor its rows are ours to free.
    EndSharing();
    if (!m_rootItem)
        return;
    MarkDirty();
    m_rows.Clear();
    // Cleared ahead of the rows, or DoDeleteItem would carry the current row and the selection
    // from one doomed row to the next, selecting along the way.
    m_curItem = m_selectItem = m_shiftItem = nullptr;
    DeleteChildren(m_rootItem);
    SendEvent(wxEVT_TREE_DELETE_ITEM, m_rootItem);
    DestroyItem(m_rootItem);
    m_rootItem = nullptr;
}

// The text comes from one of three places, tried in this order: the owner by the row's data in a
// virtual tree, the owner by the row's source, and last the texts the row keeps itself.
wxString kortaTreeListMainWindow::GetItemText(const wxTreeItemId& itemId, int column) const
{
    const kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return wxString();
    if (GetWindowStyleFlag() & kVirtual)
        return m_owner->OnGetItemText(item->Data(m_face), column);
    if (item->Source())
        return m_owner->OnGetSourceText(*item, column);
    // A negative column is stopped here, since as an unsigned number it would become a huge index.
    return column >= 0 ? item->GetText(m_face, std::size_t(column)) : wxString();
}

wxString kortaTreeListMainWindow::ShownItemText(const wxTreeItemId& item, int column) const
{
    return vd::ShownName(GetItemText(item, column));
}

wxString kortaTreeListMainWindow::GetItemText(wxTreeItemData* data, int column) const
{
    return m_owner->OnGetItemText(data, column);
}

void kortaTreeListMainWindow::SetItemText(const wxTreeItemId& itemId, int column, const wxString& text)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return;
    const int columns = Header() ? Header()->GetColumnCount() : 0;
    item->SetText(m_face, column, columns, text);
    // Measured when next shown: a fill of many rows measures none of them, and only the tree column's text
    // enters the measure at all.
    if (column == m_main_column)
        item->Face(m_face).m_sized = 0;
    RefreshLine(item);
}

int kortaTreeListMainWindow::GetItemImage(const wxTreeItemId& itemId, int column, wxTreeItemIcon which) const
{
    const kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return -1;
    // Only the tree column has a picture for each state of the row; the other columns have one,
    // and `which` is not looked at for them.
    if (column == m_main_column)
        return item->StateImage(m_face, which);
    return item->GetImage(m_face, column);
}

void kortaTreeListMainWindow::SetItemImage(const wxTreeItemId& itemId, int column, int image, wxTreeItemIcon which)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return;
    const int columns = Header() ? Header()->GetColumnCount() : 0;
    if (column == m_main_column) {
        // Picture indexes are kept as short, so they must fit one: 32767 is the largest. The usual
        // -1 for no picture survives the narrowing.
        item->SetStateImage(m_face, which, short(image));
    } else {
        item->SetImage(m_face, column, columns, short(image));
    }
    item->Face(m_face).m_sized = 0; // measured when next shown
    RefreshLine(item);
}

void kortaTreeListMainWindow::SetItemHasChildren(const wxTreeItemId& itemId, bool has)
{
    if (kortaTreeListItem* item = ItemOf(itemId)) {
        // Set whether or not the row has children now, so a row can show that it may be opened
        // before its children are made.
        item->Face(m_face).m_hasPlus = has;
        RefreshLine(item);
    }
}

void kortaTreeListMainWindow::SetItemBold(const wxTreeItemId& itemId, bool bold)
{
    kortaTreeListItem* item = ItemOf(itemId);
    // Setting the mark a row already has costs neither a new measure nor a repaint.
    if (!item || bool(item->Face(m_face).m_isBold) == bold)
        return;
    item->Face(m_face).m_isBold = bold;
    // Bold letters take another width, so the size found before no longer holds.
    item->Face(m_face).m_sized = 0;
    RefreshLine(item);
}

void kortaTreeListMainWindow::SetItemFont(const wxTreeItemId& itemId, const wxFont& font)
{
    if (kortaTreeListItem* item = ItemOf(itemId)) {
        // The first font set for a row creates its font in this face; later ones are assigned to
        // that same object.
        auto& own = item->EnsureExtras(m_face).font;
        if (!own)
            own = std::make_unique<wxFont>(font);
        else
            *own = font;
        item->Face(m_face).m_sized = 0;
        RefreshLine(item);
    }
}

wxFont kortaTreeListMainWindow::GetItemFont(const kortaTreeListItem* item) const
{
    // A row's own font wins over its bold mark, so SetItemBold does not change the font of such a
    // row. A font that is not ok counts as none.
    if (const wxFont* own = item->Font(m_face); own && own->IsOk())
        return *own;
    return item->Face(m_face).m_isBold ? m_boldFont : m_normalFont;
}

std::size_t kortaTreeListMainWindow::GetItemTextColorIndex(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return 0;
    item->EnsureColours(m_face);
    return item->Face(m_face).m_textColour;
}

void kortaTreeListMainWindow::SetItemTextColorIndex(const wxTreeItemId& itemId, std::size_t index)
{
    if (kortaTreeListItem* item = ItemOf(itemId)) {
        item->Face(m_face).m_textColour = kortaTreeListItem::ColourIndex(index);
        RefreshLine(item);
    }
}

std::size_t kortaTreeListMainWindow::GetItemBackgroundColorIndex(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return 0;
    item->EnsureColours(m_face);
    // A row without a background colour answers 0, the same as an id that is not ok, so callers
    // never see the internal mark.
    return item->Face(m_face).m_backColour == kortaTreeListItem::kNoColour ? 0 : item->Face(m_face).m_backColour;
}

void kortaTreeListMainWindow::SetItemBackgroundColorIndex(const wxTreeItemId& itemId, std::size_t index)
{
    if (kortaTreeListItem* item = ItemOf(itemId)) {
        item->EnsureColours(m_face);
        item->Face(m_face).m_backColour = kortaTreeListItem::ColourIndex(index);
        RefreshLine(item);
    }
}

std::size_t kortaTreeListMainWindow::GetCount() const
{
    if (!m_rootItem)
        return 0;
    // Kept between inserts and deletes: every scroll clamps its position by the count.
    if (m_itemCount == kCountUnknown) {
        std::size_t count = 0;
        m_rootItem->ForEachInSubtree([&count](kortaTreeListItem* item) {
            // Each row adds its children and not itself, which leaves the root out: a root with
            // two children, one of which has three, gives 2 + 3 = 5.
            count += item->m_children.size();
            return true;
        });
        m_itemCount = count;
    }
    return m_itemCount;
}

// ---- Sorting and finding -----------------------------------------------------------------------------------

void kortaTreeListMainWindow::SortChildren(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    // One child or none is in order already. The last test keeps a comparison that asks for a sort
    // from replacing the pointer the running sort depends on.
    if (!item || item->m_children.size() < 2 || s_treeBeingSorted)
        return;
    MarkDirty();
    s_treeBeingSorted = this;
    // Sorts the direct children only, not the levels below. The comparing is done by the window
    // that was asked, even where the rows are made by another, and the order then holds for all
    // that share them.
    item->m_children.Sort(
        [](kortaTreeListItem* a, kortaTreeListItem* b) { return s_treeBeingSorted->OnCompareItems(a, b) < 0; });
    s_treeBeingSorted = nullptr;
    // The order is the rows' shape: every window that shows them lays them out anew.
    kortaTreeListMainWindow* maker = m_maker ? m_maker : this;
    maker->MarkDirty();
    for (kortaTreeListMainWindow* sharer : maker->m_sharers)
        sharer->MarkDirty();
}

kortaTreeListItem* kortaTreeListMainWindow::FirstItem() const
{
    if (!m_rootItem)
        return nullptr;
    // A hidden root is no answer, so the search begins at its first child, or nowhere when it has
    // none.
    if (GetWindowStyleFlag() & kHideRoot)
        return m_rootItem->m_children.empty() ? nullptr : m_rootItem->m_children.front();
    return m_rootItem;
}

wxTreeItemId kortaTreeListMainWindow::FindItem(const wxTreeItemId& itemId, const wxString& str, int mode)
{
    kortaTreeListItem* start = ItemOf(itemId);
    // One step of the search in the way the mode asks for. The tests run in order, so level wins
    // over visible and visible over expanded; with none of them every row is visited, those in
    // collapsed branches too.
    auto step = [&](kortaTreeListItem* item) -> kortaTreeListItem* {
        if (mode & wxTL_MODE_NAV_LEVEL)
            return item->NextSibling();
        if (mode & wxTL_MODE_NAV_VISIBLE)
            return ItemOf(GetNextVisible(item, false));
        if (mode & wxTL_MODE_NAV_EXPANDED)
            return ItemOf(GetNextExpanded(item));
        return ItemOf(GetNext(item));
    };
    bool wrapped = false;
    kortaTreeListItem* candidate = start ? step(start) : nullptr;
    // Without a start, or with nothing after it, the search begins at the top. That already counts
    // as the wrap, so the rows are gone through once.
    if (!candidate) {
        candidate = FirstItem();
        wrapped = true;
    }
    while (candidate) {
        // Back at the start the search has been all the way round. From B in A, B, C it tries C,
        // then A, then stops; B itself is never an answer, even when its text matches.
        if (candidate == start)
            return wxTreeItemId();
        // The text as the row shows it: a name with a byte that is no UTF-8 is found by what the user reads.
        wxString text = ShownItemText(candidate, m_main_column);
        // Partial means from the beginning: "rep" finds "report" but not "my report". An empty
        // string matches the first row tried.
        if (mode & wxTL_MODE_FIND_PARTIAL)
            text = text.Left(str.length());
        const bool equal = (mode & wxTL_MODE_FIND_NOCASE) ? text.CmpNoCase(str) == 0 : text == str;
        if (equal)
            return candidate;
        candidate = step(candidate);
        // Wraps once at most. A search along one level may start in another branch and never meet
        // its start again, and this is what ends it.
        if (!candidate && start && !wrapped) {
            candidate = FirstItem();
            wrapped = true;
        }
    }
    return wxTreeItemId();
}

// ---- Traversal ---------------------------------------------------------------------------------------------

std::size_t kortaTreeListMainWindow::GetSelections(wxArrayTreeItemIds& ids) const
{
    ids.Empty();
    if (!m_rootItem)
        return 0;
    // Not by GetNext, which would look each item up among its siblings.
    m_rootItem->ForEachInSubtree([this, &ids](kortaTreeListItem* item) {
        if (item->Face(m_face).m_hasHilight)
            ids.Add(item);
        return true;
    });
    return ids.size();
}

wxTreeItemId kortaTreeListMainWindow::GetNext(const wxTreeItemId& itemId) const
{
    const kortaTreeListItem* item = ItemOf(itemId);
    // False asks for rows of collapsed branches too, where GetNextExpanded passes true. Windows
    // sharing rows may have different ones open, hence the face.
    return item ? wxTreeItemId(item->PreorderNext(false, m_face)) : wxTreeItemId();
}

wxTreeItemId kortaTreeListMainWindow::GetPrev(const wxTreeItemId& itemId) const
{
    const kortaTreeListItem* item = ItemOf(itemId);
    return item ? wxTreeItemId(item->PreorderPrev(false, m_face)) : wxTreeItemId();
}

wxTreeItemId kortaTreeListMainWindow::GetFirstExpandedItem() const
{
    // The walk starts behind the root, so the root is not returned, even when it is shown.
    return GetNextExpanded(m_rootItem);
}

wxTreeItemId kortaTreeListMainWindow::GetNextExpanded(const wxTreeItemId& itemId) const
{
    const kortaTreeListItem* item = ItemOf(itemId);
    return item ? wxTreeItemId(item->PreorderNext(true, m_face)) : wxTreeItemId();
}

wxTreeItemId kortaTreeListMainWindow::GetPrevExpanded(const wxTreeItemId& itemId) const
{
    const kortaTreeListItem* item = ItemOf(itemId);
    return item ? wxTreeItemId(item->PreorderPrev(true, m_face)) : wxTreeItemId();
}

wxTreeItemId kortaTreeListMainWindow::GetFirstVisibleItem(bool fullRow)
{
    return GetNextVisible(m_rootItem, fullRow);
}

wxTreeItemId kortaTreeListMainWindow::GetNextVisible(const wxTreeItemId& itemId, bool fullRow)
{
    // Tries the rows one by one until one is in view, so from a row far above the view, or past
    // it, this can take as long as the tree is big.
    for (wxTreeItemId id = GetNextExpanded(itemId); id.IsOk(); id = GetNextExpanded(id))
        if (IsVisible(id, fullRow))
            return id;
    return wxTreeItemId();
}

wxTreeItemId kortaTreeListMainWindow::GetPrevVisible(const wxTreeItemId& itemId, bool fullRow)
{
    for (wxTreeItemId id = GetPrev(itemId); id.IsOk(); id = GetPrev(id))
        if (IsVisible(id, fullRow))
            return id;
    return wxTreeItemId();
}

// Sends the caller's event, or one made here when none is given, in the owner's name. The handlers
// have run by the time it returns, so a caller that passed its event can then read from it whether
// it was vetoed.
bool kortaTreeListMainWindow::SendEvent(wxEventType type, kortaTreeListItem* item, wxTreeEvent* event)
{
    if (m_destroying || !m_owner)
        return false;
    wxTreeEvent own(type, 0);
    wxTreeEvent* e = event;
    if (!e) {
        e = &own;
        // Only an event made here gets the current column; a caller's event keeps the number the
        // caller put in.
        e->SetInt(m_curColumn);
    }
    e->SetEventType(type);
    // Handlers are bound to the tree list control and know its id, not this inner window's.
    e->SetEventObject(m_owner);
    e->SetId(m_owner->GetId());
    if (item)
        e->SetItem(item);
    return m_owner->GetEventHandler()->ProcessEvent(*e);
}
