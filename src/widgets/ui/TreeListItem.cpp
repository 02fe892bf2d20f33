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
    : m_parent(parent), m_image(short(image)), m_nFileFolder(std::int8_t(nFileFolder)), m_isCollapsed(1),
      m_hasHilight(0), m_hasPlus(0), m_isBold(0), m_laidOut(0), m_sized(0), m_hasExtras(0)
{
    if (!texts.empty() || data) {
        Extras& extras = EnsureExtras();
        extras.texts = std::move(texts);
        extras.data = data;
    }
    SetStateImage(wxTreeItemIcon_Selected, short(selImage));
}

// The fields fill the record to a multiple of 8 bytes with nothing to spare: a field added costs every row 8.
static_assert(sizeof(void*) != 8 || sizeof(kortaTreeListItem) == 32);

namespace {

// Never destroyed: a row may be freed after the program's statics are.
kortaRecordPool& RowPool()
{
    static auto* pool = new kortaRecordPool(sizeof(kortaTreeListItem), alignof(kortaTreeListItem));
    return *pool;
}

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

} // namespace

std::uint32_t kortaTreeListItem::HandleOf(const kortaTreeListItem* row) { return RowPool().HandleOf(row); }

kortaTreeListItem* kortaTreeListItem::OfHandle(std::uint32_t handle)
{
    return static_cast<kortaTreeListItem*>(RowPool().RecordOf(handle));
}

kortaTreeListItem::~kortaTreeListItem()
{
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
    return size == sizeof(kortaTreeListItem) ? RowPool().Take() : ::operator new(size);
}

void kortaTreeListItem::operator delete(void* p, std::size_t size) noexcept
{
    if (size == sizeof(kortaTreeListItem))
        RowPool().Give(p);
    else
        ::operator delete(p);
}

short kortaTreeListItem::StateImage(int which) const
{
    if (which == wxTreeItemIcon_Normal)
        return m_image;
    const Extras* extras = FindExtras();
    if (which <= wxTreeItemIcon_Normal || which >= wxTreeItemIcon_Max || !extras)
        return short(NO_IMAGE);
    return extras->stateImages[which - 1];
}

void kortaTreeListItem::SetStateImage(int which, short image)
{
    if (which == wxTreeItemIcon_Normal)
        m_image = image;
    else if (which > wxTreeItemIcon_Normal && which < wxTreeItemIcon_Max && (image != NO_IMAGE || m_hasExtras))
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
        image = m_hasHilight ? StateImage(wxTreeItemIcon_Selected) : m_image;
    else
        image = StateImage(m_hasHilight ? wxTreeItemIcon_SelectedExpanded : wxTreeItemIcon_Expanded);
    return image == NO_IMAGE ? m_image : image;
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
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] == child)
            return i;
    return std::size_t(-1);
}

int kortaTreeListItem::Level(bool hideRoot) const
{
    int level = 0;
    for (const kortaTreeListItem* p = m_parent; p; p = p->m_parent)
        if (p->m_parent || !hideRoot)
            ++level;
    return level;
}

kortaTreeListItem* kortaTreeListItem::NextSibling() const
{
    if (!m_parent)
        return nullptr;
    const std::size_t i = m_parent->IndexOf(this);
    return i + 1 < m_parent->m_children.size() ? m_parent->m_children[i + 1] : nullptr;
}

kortaTreeListItem* kortaTreeListItem::PrevSibling() const
{
    if (!m_parent)
        return nullptr;
    const std::size_t i = m_parent->IndexOf(this);
    return i > 0 && i != std::size_t(-1) ? m_parent->m_children[i - 1] : nullptr;
}

kortaTreeListItem* kortaTreeListItem::PreorderNext(bool expandedOnly) const
{
    if (!m_children.empty() && (!expandedOnly || IsExpanded()))
        return m_children.front();
    for (const kortaTreeListItem* item = this; item->m_parent; item = item->m_parent)
        if (kortaTreeListItem* next = item->NextSibling())
            return next;
    return nullptr;
}

kortaTreeListItem* kortaTreeListItem::PreorderPrev(bool expandedOnly) const
{
    kortaTreeListItem* prev = PrevSibling();
    if (!prev)
        return m_parent;
    while (!prev->m_children.empty() && (!expandedOnly || prev->IsExpanded()))
        prev = prev->m_children.back();
    return prev;
}
