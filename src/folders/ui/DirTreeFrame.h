// DirTreeFrame: one folder pane of a folder session: the folder its address bar shows, and the tree list of the
// compare result below it.
#pragma once

#include <wx/panel.h>
#include <wx/string.h>

class CVDTreeCtrlEx;
class vdFolderViewHost;
class vdxDirAddressBar;
class vdxComboBox;

class DirTreeFrame : public wxPanel {
public:
    // pHost is the session window that fills the pane's tree; without one the pane has no tree.
    DirTreeFrame(vdFolderViewHost* pHost, int iCompareMode, vdxDirAddressBar* pAddressBar, wxWindow* parent, int id,
                 int iTreeId, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxBORDER_NONE);

    // A non-empty name shows in the address bar (its update message sent only with bSendUpdateMessage) and
    // becomes the pane's folder; an empty name changes nothing.
    void SetFolderName(const wxString& strFolderName, bool bSendUpdateMessage);
    const wxString& GetFolderName() const { return m_sFolderName; }
    // The pane holds no folder any more: its name and its address bar's text go.
    void ClearFolderName();
    // The path combo of the pane's address bar, or null.
    vdxComboBox* GetCombo() const;
    int GetTreeId() const { return m_iTreeId; }

    vdxDirAddressBar* m_pAddressBar;
    // The pane's result tree.
    CVDTreeCtrlEx* m_pTreeListCtrl = nullptr;

private:
    int m_iTreeId;
    wxString m_sFolderName;
};
