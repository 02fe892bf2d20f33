// A tree whose rows carry a check state in their image: folders unchecked, partly checked or checked, files
// unchecked or checked, each also marked modified or not. Clicking a row's image toggles it; a folder passes its
// state to everything below it, and the folders above show whether all, some or none below them are checked.
#pragma once

#include <functional>

#include <wx/treectrl.h>

class CVDFTPTreeCtrlEx : public wxTreeCtrl {
public:
    // hasSessionData: whether the session the tree belongs to has its data; clicks toggle nothing before.
    CVDFTPTreeCtrlEx(std::function<bool()> hasSessionData, unsigned char btFrameNum, wxWindow* parent,
                     wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT,
                     const wxValidator& validator = wxDefaultValidator, const wxString& name = "treeCtrl");

    // The check code of the row: 0 unchecked, 1 partly checked (folders only), 2 checked; 0 for no row.
    int GetCheckedState(const wxTreeItemId& item) const;
    // With iCheckedStateToSet 0 or more, gives that state to everything below the row; below 0, collects the
    // states below it and gives each folder the state its own rows show. Returns the bits of what is below:
    // 1 an unchecked row, 2 a partly checked one, 4 a checked one; 0 for no row or a row with none below.
    int GetChildrenCheckedState(const wxTreeItemId& item, int iCheckedStateToSet);
    // Checks or unchecks the row and everything below it, then lets the folders up to the root show it.
    void SetSelection(const wxTreeItemId& item, bool bSelected);
    // Gives the root the state its rows show.
    void SetselectedImageState();
    // False for no row; else whether it is checked (fully or partly) and its text.
    bool GetItemData(const wxTreeItemId& item, bool& bCheck, wxString& path) const;
    using wxTreeCtrl::GetItemData;

    unsigned char FrameNumber() const { return m_btFrameNum; }

protected:
    // Folders before files; within each, by the texts' character codes.
    int OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2) override;

private:
    void OnLeftMouseDown(wxMouseEvent& event);
    // The row's image for a check code, keeping whether it is a folder and its modified mark.
    void SetCheckImage(const wxTreeItemId& item, int check);

    std::function<bool()> m_hasSessionData;
    unsigned char m_btFrameNum;
};
