// The user's toolbars as plain data: items (commands and separators) in order, toolbars with a name and an id,
// and the ordered map of toolbars the toolbar file holds and the toolbar manager shows.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include <wx/string.h>

#include "commands/CommandObject.h"

// The position of a command's picture in the command image lists; the window side passes the lists' own lookup.
using CommandImagePosition = std::size_t (*)(int iCommand);

class CToolbarItem {
public:
    wxString m_displayLabel;              // "Separator" for a separator
    int m_commandId = 0;                  // 0 for a separator
    std::size_t m_bitmapImageIndex = 0;   // position in the command image list
    bool m_bitmapImageNone = false;
    bool m_seperator = false;
    CommandObject m_commandObject;

    // Label (first "&" removed), separator flag, command id and picture from m_commandObject; neither flag is
    // ever cleared here.
    void Initialize(CommandImagePosition imagePosition);
    bool operator==(const CToolbarItem&) const = default;
};

class CToolbar {
public:
    bool m_hidden = false;
    wxString m_toolbarName;
    std::vector<CToolbarItem> m_toolbarItems;
    wxString m_toolbarID;
    int m_iLastUpdatedMode = -1;

    // Not hidden, no items, never adjusted to a mode, with a fresh id, or with the given one.
    CToolbar();
    explicit CToolbar(const wxString& id) : m_toolbarID(id) {}

    // Inserts before pos, or appends when pos is past the last item; always true.
    bool AddItem(const CToolbarItem& item, unsigned int pos);
    // True on an empty toolbar (nothing to do), false for pos past the last item.
    bool RemoveItem(unsigned int pos);
    bool MoveItemUp(unsigned int pos);
    bool MoveItemDown(unsigned int pos);
    // The same for the first item of that display label (exact, case-sensitive).
    bool MoveItemUp(const wxString& label);
    bool MoveItemDown(const wxString& label);
    // Index of the first item with item's command id, or -1.
    int FindItem(const CToolbarItem& item) const;
    wxString GetToolbarID() const { return m_toolbarID; }
    void SetToolbarID(const wxString& id) { m_toolbarID = id; }
};

// Toolbars in ascending key order; the toolbar file's reader gives keys 0, 1, 2 ... in file order.
using ToolbarDataMap = std::map<int, CToolbar>;

// The first toolbar of the name (case-sensitive), or the end of the map.
ToolbarDataMap::iterator FindTBDataItem(ToolbarDataMap& map, const wxString& name);
