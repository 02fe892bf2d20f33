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
    // The tree is made once start-up's queued events are handled, or now.
    void EnsureTree();
    bool HasTree() const;

private:
    wxGenericDirCtrl* m_pDirCtrl = nullptr;
    wxString m_sPath;
};
