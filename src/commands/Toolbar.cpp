// Items and toolbars of the user's toolbars and their edits.
#include "commands/Toolbar.h"

#include <cwchar>
#include <utility>

#include "foundation/text/HexCodec.h"

namespace {

long LeadingNumber(const wxString& text) { return std::wcstol(text.wc_str(), nullptr, 10); }

} // namespace

void CToolbarItem::Initialize(CommandImagePosition imagePosition)
{
    m_displayLabel = m_commandObject.strLabel;
    m_displayLabel.Replace(wxS("&"), wxEmptyString, false);
    if (m_displayLabel == "Separator")
        m_seperator = true;
    m_commandId = static_cast<int>(LeadingNumber(m_commandObject.strID));
    const long image = LeadingNumber(m_commandObject.strBitmapFile);
    m_bitmapImageIndex = static_cast<std::size_t>(image);
    if (!m_seperator && image != 0 && imagePosition)
        m_bitmapImageIndex = imagePosition(static_cast<int>(image));
    else
        m_bitmapImageNone = true;
}

CToolbar::CToolbar() : m_toolbarID(korta::GenerateUUID()) {}

bool CToolbar::AddItem(const CToolbarItem& item, unsigned int pos)
{
    if (!m_toolbarItems.empty() && pos < m_toolbarItems.size())
        m_toolbarItems.insert(m_toolbarItems.begin() + pos, item);
    else
        m_toolbarItems.push_back(item);
    return true;
}

bool CToolbar::RemoveItem(unsigned int pos)
{
    if (m_toolbarItems.empty())
        return true;
    if (pos >= m_toolbarItems.size())
        return false;
    m_toolbarItems.erase(m_toolbarItems.begin() + pos);
    return true;
}

bool CToolbar::MoveItemUp(unsigned int pos)
{
    if (m_toolbarItems.size() < 2 || pos >= m_toolbarItems.size() || pos == 0)
        return false;
    std::swap(m_toolbarItems[pos - 1], m_toolbarItems[pos]);
    return true;
}

bool CToolbar::MoveItemDown(unsigned int pos)
{
    if (m_toolbarItems.size() < 2 || pos + 1 >= m_toolbarItems.size())
        return false;
    std::swap(m_toolbarItems[pos], m_toolbarItems[pos + 1]);
    return true;
}

bool CToolbar::MoveItemUp(const wxString& label)
{
    for (std::size_t i = 0; m_toolbarItems.size() >= 2 && i < m_toolbarItems.size(); ++i)
        if (m_toolbarItems[i].m_displayLabel == label)
            return MoveItemUp(static_cast<unsigned int>(i));
    return false;
}

bool CToolbar::MoveItemDown(const wxString& label)
{
    for (std::size_t i = 0; m_toolbarItems.size() >= 2 && i < m_toolbarItems.size(); ++i)
        if (m_toolbarItems[i].m_displayLabel == label)
            return MoveItemDown(static_cast<unsigned int>(i));
    return false;
}

int CToolbar::FindItem(const CToolbarItem& item) const
{
    for (std::size_t i = 0; i < m_toolbarItems.size(); ++i)
        if (m_toolbarItems[i].m_commandId == item.m_commandId)
            return static_cast<int>(i);
    return -1;
}

ToolbarDataMap::iterator FindTBDataItem(ToolbarDataMap& map, const wxString& name)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it->second.m_toolbarName == name)
            return it;
    return map.end();
}
