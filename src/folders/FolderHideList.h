// The paths a user marked or hid on one side of a folder session, kept sorted, with their stored text form.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

struct stHideFileItem {
    wxString ptszPath;
    int nPathLength = 0;
    unsigned char btState = 0; // bit 0: hidden; clear: marked only
};

class vdHideList {
public:
    // Whether the path is listed; *pInsertAt receives where it stands or would stand.
    bool IsPathInList(const wxString& sPath, std::size_t* pInsertAt = nullptr) const;
    // Adds a path (hidden at once with bHidden) unless it is listed; false when it was already there.
    // The listed entry of the path, or null.
    const stHideFileItem* Find(const wxString& sPath) const;
    bool Add(const wxString& sPath, bool bHidden);
    bool Remove(const wxString& sPath);
    void HideAll();
    void RemoveMarkedOnly();
    void RemoveHidden();
    void Clear() { m_items.clear(); }
    std::size_t HiddenCount() const;
    bool HasMarkedOnly() const;
    bool HasHidden() const { return HiddenCount() > 0; }
    bool Empty() const { return m_items.empty(); }
    const std::vector<stHideFileItem>& Items() const { return m_items; }
    void Swap(vdHideList& other) { m_items.swap(other.m_items); }
    // Each hidden path followed by "|"; false when none was written.
    bool GetHidePaths(wxString& sOutPaths) const;
    // Hides each path of the text up to the first empty item.
    void LoadHidePaths(const wxString& sPaths);

private:
    std::vector<stHideFileItem> m_items;
};
