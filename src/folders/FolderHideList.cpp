// The sorted list of marked and hidden paths of one folder pane.
#include "folders/FolderHideList.h"

#include <algorithm>

#include <wx/tokenzr.h>

namespace {

// Plain character order, case counting, no locale: the stored lists and their tests agree on it.
bool Before(const wxString& a, const wxString& b) { return a.compare(b) < 0; }

} // namespace

// Binary search by plain character order, so it is right only while m_items stays sorted by
// Before. With "a" and "c" listed, "b" gives false and position 1. An empty path is reported as
// not listed, though its position is still written.
bool vdHideList::IsPathInList(const wxString& sPath, std::size_t* pInsertAt) const
{
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), sPath,
                                     [](const stHideFileItem& item, const wxString& p) { return Before(item.ptszPath, p); });
    if (pInsertAt)
        *pInsertAt = static_cast<std::size_t>(at - m_items.begin());
    return !sPath.empty() && at != m_items.end() && at->ptszPath == sPath;
}

// The pointer goes into the vector's own storage, so adding or removing an entry can leave it
// dangling.
const stHideFileItem* vdHideList::Find(const wxString& sPath) const
{
    std::size_t at = 0;
    return IsPathInList(sPath, &at) ? &m_items[at] : nullptr;
}

bool vdHideList::Add(const wxString& sPath, bool bHidden)
{
    std::size_t at = 0;
    // A path already listed keeps its state: bHidden does not turn a marked entry into a hidden
    // one.
    if (sPath.empty() || IsPathInList(sPath, &at))
        return false;
    stHideFileItem item;
    item.ptszPath = sPath;
    item.nPathLength = static_cast<int>(sPath.length());
    item.btState = bHidden ? 1 : 0;
    // Inserting at the position the failed search returned keeps the list sorted and free of
    // duplicates.
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), item);
    return true;
}

bool vdHideList::Remove(const wxString& sPath)
{
    std::size_t at = 0;
    if (!IsPathInList(sPath, &at))
        return false;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

void vdHideList::HideAll()
{
    for (stHideFileItem& item : m_items)
        item.btState |= 1;
}

void vdHideList::RemoveMarkedOnly()
{
    // Erasing keeps the order of the remaining entries, so no new sort is needed.
    std::erase_if(m_items, [](const stHideFileItem& item) { return !(item.btState & 1); });
}

void vdHideList::RemoveHidden()
{
    std::erase_if(m_items, [](const stHideFileItem& item) { return (item.btState & 1) != 0; });
}

std::size_t vdHideList::HiddenCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_items.begin(), m_items.end(), [](const stHideFileItem& item) { return item.btState & 1; }));
}

bool vdHideList::HasMarkedOnly() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const stHideFileItem& item) { return !(item.btState & 1); });
}

// Hidden "a" and "b" with a marked "c" give "a|b|"; the marked state is not stored.
bool vdHideList::GetHidePaths(wxString& sOutPaths) const
{
    sOutPaths.clear();
    for (const stHideFileItem& item : m_items)
        if ((item.btState & 1) && !item.ptszPath.empty())
            sOutPaths << item.ptszPath << "|";
    return !sOutPaths.empty();
}

void vdHideList::LoadHidePaths(const wxString& sPaths)
{
    // The default tokenizer mode yields the empty item between two "|"; loading stops there.
    wxStringTokenizer tokens(sPaths, "|");
    // "a|b||c|" adds "a" and "b" and never reaches "c". Entries listed before the call stay.
    while (tokens.HasMoreTokens()) {
        const wxString token = tokens.GetNextToken();
        if (token.empty())
            break;
        Add(token, true);
    }
}
