// A folder tree for picking a folder in a browse dialog: every click and key release tells the dialog the full
// path of the folder picked.
#pragma once

#include <functional>

#include <wx/dirctrl.h>
#include <wx/treectrl.h>

class vdxBrowseFolderCtrl : public wxGenericDirCtrl {
public:
    // onPick receives the picked folder's path (empty when none). With dir given, it shows selected and collapsed.
    vdxBrowseFolderCtrl(wxWindow* parent, wxWindowID id, const wxString& dir, const wxString& filter,
                        int defaultFilter, const wxPoint& pos, const wxSize& size, long style,
                        const wxString& name, std::function<void(const wxString&)> onPick);

    // The path of the row last picked; empty before a pick or when it carries none.
    wxString GetPath() const override;
    using wxGenericDirCtrl::GetPath;
    // Tells the dialog of the row picked: the one last clicked, else the tree's selection.
    void SelectFileFolder();

protected:
    void DoResize() override;

private:
    void OnLMouseDown(wxMouseEvent& event);
    void OnRMouseDown(wxMouseEvent& event);
    void OnKeyUpTree(wxKeyEvent& event);

    wxTreeCtrl* m_pTreeCtrl = nullptr;
    wxTreeItemId m_RClickItemId;
    wxWindow* m_parent = nullptr;
    std::function<void(const wxString&)> m_onPick;
};
