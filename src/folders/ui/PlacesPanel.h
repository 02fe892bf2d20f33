// The places panel of the workspace: the folder tree the user picks files and folders from.
#pragma once

#include <wx/panel.h>

class wxGenericDirCtrl;

class vdPlacesPanel : public wxPanel {
public:
    vdPlacesPanel(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    // Selects the folder (or file) when it exists; the home folder otherwise.
    void SetPath(const wxString& sPath);
    wxString GetPath() const;
    wxString GetFilter() const;
    int GetFilterIndex() const;
    // Filling the tree looks up an icon for every file type it lists, about a tenth of a second: the owner makes
    // it when the window thread can spare that, not while a first compare waits to be shown.
    void EnsureTree();
    bool HasTree() const;

private:
    wxGenericDirCtrl* m_pDirCtrl = nullptr;
    wxString m_sPath;
};
