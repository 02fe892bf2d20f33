// The tree list's row record and the shared placeholder column description.
#include "widgets/ui/TreeListItem.h"

#include <mutex>
#include <unordered_map>

#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "widgets/TreeListRowPool.h"

kortaTreeListColumnInfo wxInvalidTreeListColumnInfo;

const kortaThemes::Theme* TreeListTheme()
{
    const auto* library = kortaThemes::ThemeLibrary::GetPtr();
    return library ? library->GetCurrent(false) : nullptr;
}

kortaTreeListItem::kortaTreeListItem(kortaTreeListItem* parent, std::vector<wxString> texts, int nFileFolder,
                                     int image, int selImage, wxTreeItemData* data)
    : m_parent(parent ? HandleOf(parent) : 0), m_laidOut(0), m_sized(0), m_hasExtras(0), m_bActionCol(0),
      m_imageCode(1), m_isCollapsed(1), m_hasHilight(0), m_hasPlus(0), m_isBold(0), m_nFileFolder(0),
      m_hasOwnHeight(0)
{
    const std::int8_t kind = std::int8_t(nFileFolder);
    m_nFileFolder = std::int8_t(kind >= -1 && kind <= 1 ? kind : kOtherFileFolder);
    if (!texts.empty() || data) {
        Extras& extras = EnsureExtras();
        extras.texts = std::move(texts);
        extras.data = data;
    }
    SetStateImage(wxTreeItemIcon_Normal, short(image));
    SetStateImage(wxTreeItemIcon_Selected, short(selImage));
}

// The fields fill the record to a multiple of 4 bytes with nothing to spare: a field added costs every row 4.
static_assert(sizeof(void*) != 8 || sizeof(kortaTreeListItem) == 20);

// Rows of texts each hold extras: a byte more in them costs each such row 16 bytes of heap.
static_assert(sizeof(void*) != 8 || sizeof(kortaTreeListItem::Extras) == 72);

static_assert(sizeof(kortaTreeListItem) <= kortaTreeListChildren::kRowBytes &&
              alignof(kortaTreeListItem) <= kortaTreeListChildren::kRowAlignment);

namespace {

struct ExtrasTable {
    std::mutex lock;
    std::unordered_map<const kortaTreeListItem*, std::unique_ptr<kortaTreeListItem::Extras>> rows;
};

// Never destroyed, as the pool.
ExtrasTable& RowExtras()
{
    static auto* table = new ExtrasTable;
    return *table;
}

struct OwnHeightTable {
    std::mutex lock;
    std::unordered_map<const kortaTreeListItem*, std::uint8_t> rows;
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
    if (m_hasOwnHeight) {
        OwnHeightTable& heights = RowOwnHeights();
        std::lock_guard<std::mutex> lock(heights.lock);
        heights.rows.erase(this);
    }
    if (!m_hasExtras)
        return;
    std::unique_ptr<Extras> gone;
    {
        ExtrasTable& table = RowExtras();
        std::lock_guard<std::mutex> lock(table.lock);
        const auto at = table.rows.find(this);
        gone = std::move(at->second);
        table.rows.erase(at);
    }
    // The row's data is freed outside the lock: its destructor is the owner's code.
}

const kortaTreeListItem::Extras* kortaTreeListItem::FindExtras() const
{
    if (!m_hasExtras)
        return nullptr;
    ExtrasTable& table = RowExtras();
    std::lock_guard<std::mutex> lock(table.lock);
    return table.rows.find(this)->second.get();
}

void* kortaTreeListItem::operator new(std::size_t size)
{
    return size == sizeof(kortaTreeListItem) ? kortaTreeListChildren::Rows().Take() : ::operator new(size);
}

void kortaTreeListItem::operator delete(void* p, std::size_t size) noexcept
{
    if (size == sizeof(kortaTreeListItem))
        kortaTreeListChildren::Rows().Give(p);
    else
        ::operator delete(p);
}

std::uint8_t kortaTreeListItem::OwnHeight() const
{
    if (!m_hasOwnHeight)
        return 0;
    OwnHeightTable& heights = RowOwnHeights();
    std::lock_guard<std::mutex> lock(heights.lock);
    return heights.rows.find(this)->second;
}

void kortaTreeListItem::SetOwnHeight(std::uint8_t height)
{
    if (!height && !m_hasOwnHeight)
        return;
    OwnHeightTable& heights = RowOwnHeights();
    std::lock_guard<std::mutex> lock(heights.lock);
    heights.rows[this] = height;
    m_hasOwnHeight = 1;
}

short kortaTreeListItem::NormalImage() const
{
    if (m_imageCode != kImageHeldAside)
        return short(m_imageCode - 1);
    return FindExtras()->normalImage;
}

short kortaTreeListItem::StateImage(int which) const
{
    if (which == wxTreeItemIcon_Normal)
        return NormalImage();
    const Extras* extras = FindExtras();
    if (which <= wxTreeItemIcon_Normal || which >= wxTreeItemIcon_Max || !extras)
        return short(NO_IMAGE);
    return extras->stateImages[which - 1];
}

void kortaTreeListItem::SetStateImage(int which, short image)
{
    if (which == wxTreeItemIcon_Normal) {
        if (image >= NO_IMAGE && image < kImageHeldAside - 1) {
            m_imageCode = std::uint8_t(image + 1);
        } else {
            EnsureExtras().normalImage = image;
            m_imageCode = kImageHeldAside;
        }
    } else if (which > wxTreeItemIcon_Normal && which < wxTreeItemIcon_Max && (image != NO_IMAGE || m_hasExtras))
        EnsureExtras().stateImages[which - 1] = image;
}

kortaTreeListItem::Extras& kortaTreeListItem::EnsureExtras()
{
    if (Extras* extras = FindExtras())
        return *extras;
    auto made = std::make_unique<Extras>();
    Extras& extras = *made;
    {
        ExtrasTable& table = RowExtras();
        std::lock_guard<std::mutex> lock(table.lock);
        table.rows.emplace(this, std::move(made));
    }
    m_hasExtras = 1;
    return extras;
}

void kortaTreeListItem::SetData(wxTreeItemData* data)
{
    if (data || m_hasExtras)
        EnsureExtras().data = data;
}

void kortaTreeListItem::SetText(int column, int columns, const wxString& text)
{
    const Extras* extras = FindExtras();
    const std::size_t held = extras ? extras->texts.size() : 0;
    if (column < 0 || (std::size_t(column) >= held && column >= columns))
        return;
    std::vector<wxString>& texts = EnsureExtras().texts;
    if (std::size_t(column) >= texts.size())
        texts.resize(std::size_t(columns));
    texts[std::size_t(column)] = text;
}

void kortaTreeListItem::SetImage(int column, int columns, short image)
{
    const Extras* extras = FindExtras();
    const std::size_t held = extras ? extras->images.size() : 0;
    if (column < 0 || (std::size_t(column) >= held && column >= columns))
        return;
    std::vector<short>& images = EnsureExtras().images;
    if (std::size_t(column) >= images.size())
        images.resize(std::size_t(columns), short(NO_IMAGE));
    images[std::size_t(column)] = image;
}

int kortaTreeListItem::GetCurrentImage() const
{
    int image;
    if (m_isCollapsed)
        image = m_hasHilight ? StateImage(wxTreeItemIcon_Selected) : NormalImage();
    else
        image = StateImage(m_hasHilight ? wxTreeItemIcon_SelectedExpanded : wxTreeItemIcon_Expanded);
    return image == NO_IMAGE ? NormalImage() : image;
}

const wxString& kortaTreeListItem::GetText(std::size_t column) const
{
    static const wxString empty;
    const Extras* extras = FindExtras();
    return extras && column < extras->texts.size() ? extras->texts[column] : empty;
}

short kortaTreeListItem::GetImage(int column) const
{
    const Extras* extras = FindExtras();
    return extras && column >= 0 && std::size_t(column) < extras->images.size() ? extras->images[column]
                                                                                : short(NO_IMAGE);
}

void kortaTreeListItem::EnsureColours()
{
    if (m_textColour == kNoColour)
        m_textColour = ColourIndex(kortaThemes::GetCompare(TreeListTheme()).folderCompare.matchText.fg_.dataIndex_);
}

std::size_t kortaTreeListItem::IndexOf(const kortaTreeListItem* child) const
{
    const std::size_t at = m_children.IndexOf(child);
    return at < m_children.size() ? at : std::size_t(-1);
}

int kortaTreeListItem::Level(bool hideRoot) const
{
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
    return i > 0 && i != std::size_t(-1) ? parent->m_children[i - 1] : nullptr;
}

kortaTreeListItem* kortaTreeListItem::PreorderNext(bool expandedOnly) const
{
    if (!m_children.empty() && (!expandedOnly || IsExpanded()))
        return m_children.front();
    for (const kortaTreeListItem* item = this; item->Parent(); item = item->Parent())
        if (kortaTreeListItem* next = item->NextSibling())
            return next;
    return nullptr;
}

kortaTreeListItem* kortaTreeListItem::PreorderPrev(bool expandedOnly) const
{
    kortaTreeListItem* prev = PrevSibling();
    if (!prev)
        return Parent();
    while (!prev->m_children.empty() && (!expandedOnly || prev->IsExpanded()))
        prev = prev->m_children.back();
    return prev;
}
