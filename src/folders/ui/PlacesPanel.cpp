// The places panel: a folder tree with files, rooted at the file system.
#include "folders/ui/PlacesPanel.h"

#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>

vdPlacesPanel::vdPlacesPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

void vdPlacesPanel::EnsureTree()
{
    if (m_pDirCtrl)
        return;
    m_pDirCtrl = new wxGenericDirCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      static_cast<long>(wxDIRCTRL_3D_INTERNAL) | wxBORDER_NONE);
    GetSizer()->Add(m_pDirCtrl, 1, wxEXPAND);
    Layout();
    SetPath(m_sPath);
}

bool vdPlacesPanel::HasTree() const { return m_pDirCtrl != nullptr; }

void vdPlacesPanel::SetPath(const wxString& sPath)
{
    const bool exists = !sPath.empty() && (wxFileName::DirExists(sPath) || wxFileName::FileExists(sPath));
    m_sPath = exists ? sPath : wxFileName::GetHomeDir();
    if (m_pDirCtrl)
        m_pDirCtrl->SetPath(m_sPath);
}

wxString vdPlacesPanel::GetPath() const { return m_pDirCtrl ? m_pDirCtrl->GetPath() : m_sPath; }

wxString vdPlacesPanel::GetFilter() const { return m_pDirCtrl ? m_pDirCtrl->GetFilter() : wxString(); }

int vdPlacesPanel::GetFilterIndex() const { return m_pDirCtrl ? m_pDirCtrl->GetFilterIndex() : 0; }
