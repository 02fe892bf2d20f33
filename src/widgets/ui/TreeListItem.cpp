// The tree list's row record and the shared placeholder column description.
#include "widgets/ui/TreeListItem.h"

#include <cassert>
#include <mutex>
#include <new>
#include <unordered_map>

#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "widgets/TreeListRowPool.h"

// Keeps rows small: each has compact faces, while texts, images, client data and own heights lie
// in two process-wide tables keyed by row address and face. A face's flags say whether a table
// entry exists, and lookups rely on them without checking again, so flag and entry must change
// together. The locks guard the tables, not the contents of an entry, so work on one row needs its
// own ordering. The remaining methods find neighbours through parent and child lists.
kortaTreeListColumnInfo wxInvalidTreeListColumnInfo;

// Null while there is no theme library.
const kortaThemes::Theme* TreeListTheme()
{
    const auto* library = kortaThemes::ThemeLibrary::GetPtr();
    return library ? library->GetCurrent(false) : nullptr;
}

// Fills face 0; further faces keep their defaults until ResetFace sets them.
kortaTreeListItem::kortaTreeListItem(kortaTreeListItem* parent, std::vector<wxString> texts, int nFileFolder,
                                     int image, int selImage, wxTreeItemData* data)
    : m_parent(parent ? HandleOf(parent) : 0)
{
    // The faces are raw pool memory, so each must be constructed in place before a setter reads
    // its flags.
    for (unsigned face = 0, faces = FaceCount(); face < faces; ++face)
        new (&Face(face)) kortaTreeListFace();
    SetKind(0, nFileFolder);
    SetStateImage(0, wxTreeItemIcon_Normal, short(image));
    // A row with neither texts nor data makes no extras here, which saves a heap block and a table
    // entry.
    if (!texts.empty() || data) {
        Extras& extras = EnsureExtras(0);
        extras.texts = std::move(texts);
        extras.data = data;
    }
    SetStateImage(0, wxTreeItemIcon_Selected, short(selImage));
}

void kortaTreeListItem::ResetFace(unsigned face, int nFileFolder, int image)
{
    // Must come first: it frees the old extras and own height, which plain overwriting would leave
    // in the tables.
    ClearFace(face);
    SetKind(face, nFileFolder);
    SetStateImage(face, wxTreeItemIcon_Normal, short(image));
}

void kortaTreeListItem::SetKind(unsigned face, int nFileFolder)
{
    const std::int8_t kind = std::int8_t(nFileFolder);
    Face(face).m_nFileFolder = std::int8_t(kind >= -1 && kind <= 1 ? kind : kortaTreeListFace::kOtherFileFolder);
}

// The fields fill the record to a multiple of 4 bytes with nothing to spare: a field added costs every row 4.
static_assert(sizeof(void*) != 8 || sizeof(kortaTreeListItem) == 20);
static_assert(sizeof(kortaTreeListFace) == 8);
// The product is 500,000,000. 28 bits reach 268,435,456 and 29 bits 536,870,912, so kTopBits has
// to be at least 29.
static_assert((std::uint64_t{1} << kortaTreeListFace::kTopBits) > std::uint64_t{10'000'000} * 50,
              "a face's top must reach the last of ten million rows of 50 pixels");

// Rows of texts each hold extras: a byte more in them costs each such row 16 bytes of heap.
static_assert(sizeof(void*) != 8 || sizeof(kortaTreeListItem::Extras) == 72);

static_assert(sizeof(kortaTreeListItem) <= kortaTreeListChildren::kRowBytes &&
              alignof(kortaTreeListItem) <= kortaTreeListChildren::kRowAlignment);

namespace {

// A face's entry in the tables beside the rows: rows are at least 4-byte aligned and have fewer faces than that.
using FaceKey = std::uintptr_t;
// A row at 0x1000 has keys 0x1000 and 0x1001 for faces 0 and 1, and the next row starts no earlier
// than 0x1004, so keys cannot meet. As the address is the key, a row must not be moved in memory.
FaceKey KeyOf(const kortaTreeListItem* row, unsigned face)
{
    return reinterpret_cast<std::uintptr_t>(row) + face;
}

struct ExtrasTable {
    std::mutex lock;
    // Held by pointer so that an Extras stays put when the map rehashes: FindExtras hands out its
    // address after the lock is released.
    std::unordered_map<FaceKey, std::unique_ptr<kortaTreeListItem::Extras>> rows;
};

// Never destroyed, as the pool.
ExtrasTable& RowExtras()
{
    // Rows destroyed while the program exits still find a live table and mutex.
    static auto* table = new ExtrasTable;
    return *table;
}

struct OwnHeightTable {
    std::mutex lock;
    // One byte limits an own height to 255.
    std::unordered_map<FaceKey, std::uint8_t> rows;
};

// Never destroyed, as the extras' table; kept apart from the extras, which stay at their size.
OwnHeightTable& RowOwnHeights()
{
    static auto* table = new OwnHeightTable;
    return *table;
}

} // namespace

kortaTreeListItem::~kortaTreeListItem()
{
    // Pool slots are reused, so an entry left behind would be met by the next row at this address.
    for (unsigned face = 0, faces = FaceCount(); face < faces; ++face)
        ClearFace(face);
}

void kortaTreeListItem::ClearFace(unsigned face)
{
    kortaTreeListFace& look = Face(face);
    if (look.m_hasOwnHeight) {
        OwnHeightTable& heights = RowOwnHeights();
        std::lock_guard<std::mutex> lock(heights.lock);
        heights.rows.erase(KeyOf(this, face));
    }
    // Declared outside the locked block so that it is destroyed after the unlock. Freed inside, a
    // destructor that reached another row's extras would lock the same mutex twice.
    std::unique_ptr<Extras> gone;
    if (look.m_hasExtras) {
        ExtrasTable& table = RowExtras();
        std::lock_guard<std::mutex> lock(table.lock);
        const auto at = table.rows.find(KeyOf(this, face));
        gone = std::move(at->second);
        table.rows.erase(at);
    }
    // Resets the flags last, since both branches above read them.
    look = kortaTreeListFace();
    // The face's data is freed outside the lock: its destructor is the owner's code.
}

const kortaTreeListItem::Extras* kortaTreeListItem::FindExtras(unsigned face) const
{
    // The flag spares rows without extras the lock; when it is set the entry exists, so the result
    // of find is used unchecked.
    if (!Face(face).m_hasExtras)
        return nullptr;
    ExtrasTable& table = RowExtras();
    std::lock_guard<std::mutex> lock(table.lock);
    return table.rows.find(KeyOf(this, face))->second.get();
}

void* kortaTreeListItem::operator new(std::size_t size, unsigned faces)
{
    // A derived type of another size does not fit the pool's slots and comes from the heap;
    // operator delete makes the same test.
    if (size != sizeof(kortaTreeListItem))
        return ::operator new(size);
    assert(faces >= 1 && faces <= kortaTreeListChildren::kMostFaces);
    // The pool's kind is the face count less one: two faces are taken as kind 1, and FaceCount
    // adds the one back.
    return kortaTreeListChildren::Rows().Take(faces - 1);
}

void kortaTreeListItem::operator delete(void* p, std::size_t size) noexcept
{
    if (size == sizeof(kortaTreeListItem))
        kortaTreeListChildren::Rows().Give(p);
    else
        ::operator delete(p);
}

// Called by the language when the constructor throws after the matching operator new, to give the
// slot back.
void kortaTreeListItem::operator delete(void* p, unsigned) noexcept
{
    kortaTreeListChildren::Rows().Give(p);
}

unsigned kortaTreeListItem::FaceCount() const
{
    return kortaTreeListChildren::Rows().KindOf(this) + 1;
}

std::uint8_t kortaTreeListItem::OwnHeight(unsigned face) const
{
    // 0 stands for no own height.
    if (!Face(face).m_hasOwnHeight)
        return 0;
    OwnHeightTable& heights = RowOwnHeights();
    std::lock_guard<std::mutex> lock(heights.lock);
    return heights.rows.find(KeyOf(this, face))->second;
}

void kortaTreeListItem::SetOwnHeight(unsigned face, std::uint8_t height)
{
    kortaTreeListFace& look = Face(face);
    // Zero for a row without an entry adds none. Zero for a row that has one is stored and the
    // entry stays; OwnHeight gives 0 either way.
    if (!height && !look.m_hasOwnHeight)
        return;
    OwnHeightTable& heights = RowOwnHeights();
    std::lock_guard<std::mutex> lock(heights.lock);
    heights.rows[KeyOf(this, face)] = height;
    look.m_hasOwnHeight = 1;
}

short kortaTreeListItem::NormalImage(unsigned face) const
{
    const std::uint8_t code = Face(face).m_imageCode;
    // The byte holds the image number plus one, so image 4 is stored as 5. The one reserved code
    // says that the number lies in the extras, which SetStateImage creates before setting it.
    if (code != kortaTreeListFace::kImageHeldAside)
        return short(code - 1);
    return FindExtras(face)->normalImage;
}

short kortaTreeListItem::StateImage(unsigned face, int which) const
{
    if (which == wxTreeItemIcon_Normal)
        return NormalImage(face);
    const Extras* extras = FindExtras(face);
    if (which <= wxTreeItemIcon_Normal || which >= wxTreeItemIcon_Max || !extras)
        return short(NO_IMAGE);
    // The normal image lives in the face, so the array starts with the state after it: hence the
    // minus one.
    return extras->stateImages[which - 1];
}

void kortaTreeListItem::SetStateImage(unsigned face, int which, short image)
{
    kortaTreeListFace& look = Face(face);
    // The normal image takes extras just when its number does not fit the byte. For the other
    // states, NO_IMAGE on a row without extras is dropped, since StateImage answers the same
    // without them.
    if (which == wxTreeItemIcon_Normal) {
        if (image >= NO_IMAGE && image < kortaTreeListFace::kImageHeldAside - 1) {
            look.m_imageCode = std::uint8_t(image + 1);
        } else {
            EnsureExtras(face).normalImage = image;
            look.m_imageCode = kortaTreeListFace::kImageHeldAside;
        }
    } else if (which > wxTreeItemIcon_Normal && which < wxTreeItemIcon_Max && (image != NO_IMAGE || look.m_hasExtras))
        EnsureExtras(face).stateImages[which - 1] = image;
}

kortaTreeListItem::Extras& kortaTreeListItem::EnsureExtras(unsigned face)
{
    if (Extras* extras = FindExtras(face))
        return *extras;
    auto made = std::make_unique<Extras>();
    Extras& extras = *made;
    {
        ExtrasTable& table = RowExtras();
        std::lock_guard<std::mutex> lock(table.lock);
        table.rows.emplace(KeyOf(this, face), std::move(made));
    }
    // Set after the entry is in the table, because FindExtras trusts the flag.
    Face(face).m_hasExtras = 1;
    return extras;
}

void kortaTreeListItem::SetData(unsigned face, wxTreeItemData* data)
{
    // Clearing the data of a row without extras creates none.
    if (data || Face(face).m_hasExtras)
        EnsureExtras(face).data = data;
}

void kortaTreeListItem::SetText(unsigned face, int column, int columns, const wxString& text)
{
    const Extras* extras = FindExtras(face);
    const std::size_t held = extras ? extras->texts.size() : 0;
    // A column is accepted if it is already stored or below the present count. With 2 texts held
    // and 5 columns, column 3 grows the list to 5, while column 6 is refused.
    if (column < 0 || (std::size_t(column) >= held && column >= columns))
        return;
    std::vector<wxString>& texts = EnsureExtras(face).texts;
    if (std::size_t(column) >= texts.size())
        texts.resize(std::size_t(columns));
    texts[std::size_t(column)] = text;
}

void kortaTreeListItem::SetImage(unsigned face, int column, int columns, short image)
{
    const Extras* extras = FindExtras(face);
    const std::size_t held = extras ? extras->images.size() : 0;
    if (column < 0 || (std::size_t(column) >= held && column >= columns))
        return;
    std::vector<short>& images = EnsureExtras(face).images;
    // New places are filled with NO_IMAGE, because 0 would be a real image number.
    if (std::size_t(column) >= images.size())
        images.resize(std::size_t(columns), short(NO_IMAGE));
    images[std::size_t(column)] = image;
}

int kortaTreeListItem::GetCurrentImage(unsigned face) const
{
    const kortaTreeListFace& look = Face(face);
    int image;
    if (look.m_isCollapsed)
        image = look.m_hasHilight ? StateImage(face, wxTreeItemIcon_Selected) : NormalImage(face);
    else
        image = StateImage(face, look.m_hasHilight ? wxTreeItemIcon_SelectedExpanded : wxTreeItemIcon_Expanded);
    // A state without an image of its own shows the normal one.
    return image == NO_IMAGE ? NormalImage(face) : image;
}

const wxString& kortaTreeListItem::GetText(unsigned face, std::size_t column) const
{
    // Static because a reference is returned; a local string would be gone by then.
    static const wxString empty;
    const Extras* extras = FindExtras(face);
    return extras && column < extras->texts.size() ? extras->texts[column] : empty;
}

short kortaTreeListItem::GetImage(unsigned face, int column) const
{
    const Extras* extras = FindExtras(face);
    return extras && column >= 0 && std::size_t(column) < extras->images.size() ? extras->images[column]
                                                                                : short(NO_IMAGE);
}

void kortaTreeListItem::EnsureColours(unsigned face)
{
    kortaTreeListFace& look = Face(face);
    // Fills in the theme's colour just where none is set, so a colour given earlier stays.
    if (look.m_textColour == kNoColour)
        look.m_textColour =
            ColourIndex(kortaThemes::GetCompare(TreeListTheme()).folderCompare.matchText.fg_.dataIndex_);
}

std::size_t kortaTreeListItem::IndexOf(const kortaTreeListItem* child) const
{
    const std::size_t at = m_children.IndexOf(child);
    return at < m_children.size() ? at : std::size_t(-1);
}

int kortaTreeListItem::Level(bool hideRoot) const
{
    // Counts ancestors, leaving out a hidden root: a top-level row is at 0 with the root hidden
    // and at 1 with it shown.
    int level = 0;
    for (const kortaTreeListItem* p = Parent(); p;) {
        const kortaTreeListItem* above = p->Parent();
        if (above || !hideRoot)
            ++level;
        p = above;
    }
    return level;
}

kortaTreeListItem* kortaTreeListItem::NextSibling() const
{
    const kortaTreeListItem* parent = Parent();
    if (!parent)
        return nullptr;
    const std::size_t i = parent->IndexOf(this);
    return i + 1 < parent->m_children.size() ? parent->m_children[i + 1] : nullptr;
}

kortaTreeListItem* kortaTreeListItem::PrevSibling() const
{
    const kortaTreeListItem* parent = Parent();
    if (!parent)
        return nullptr;
    const std::size_t i = parent->IndexOf(this);
    // Position 0 and the not-found value both give null; without the second test the latter would
    // index far outside the list.
    return i > 0 && i != std::size_t(-1) ? parent->m_children[i - 1] : nullptr;
}

// The next row downwards: the first child, else the next sibling, else that of the nearest
// ancestor having one. With P over X and Y, and Q after P, Y is followed by Q. Null after the last
// row.
kortaTreeListItem* kortaTreeListItem::PreorderNext(bool expandedOnly, unsigned face) const
{
    if (!m_children.empty() && (!expandedOnly || IsExpanded(face)))
        return m_children.front();
    for (const kortaTreeListItem* item = this; item->Parent(); item = item->Parent())
        if (kortaTreeListItem* next = item->NextSibling())
            return next;
    return nullptr;
}

// The reverse walk: the previous sibling's last descendant, else the parent. With P over X and Y,
// and Q after P, Q leads back to Y if P is open, or to P if expandedOnly is set and P is closed.
kortaTreeListItem* kortaTreeListItem::PreorderPrev(bool expandedOnly, unsigned face) const
{
    kortaTreeListItem* prev = PrevSibling();
    if (!prev)
        return Parent();
    while (!prev->m_children.empty() && (!expandedOnly || prev->IsExpanded(face)))
        prev = prev->m_children.back();
    return prev;
}
