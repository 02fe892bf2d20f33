// The places panel: a folder tree with files, rooted at the file system.
#include "folders/ui/PlacesPanel.h"

#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>

vdPlacesPanel::vdPlacesPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    m_pDirCtrl = new wxGenericDirCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxDIRCTRL_3D_INTERNAL | wxBORDER_NONE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pDirCtrl, 1, wxEXPAND);
    SetSizer(sizer);
}

void vdPlacesPanel::SetPath(const wxString& sPath)
{
    const bool exists = !sPath.empty() && (wxFileName::DirExists(sPath) || wxFileName::FileExists(sPath));
    m_pDirCtrl->SetPath(exists ? sPath : wxFileName::GetHomeDir());
}

wxString vdPlacesPanel::GetPath() const { return m_pDirCtrl->GetPath(); }

wxString vdPlacesPanel::GetFilter() const { return m_pDirCtrl->GetFilter(); }

int vdPlacesPanel::GetFilterIndex() const { return m_pDirCtrl->GetFilterIndex(); }
