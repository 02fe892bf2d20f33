// The docked Git panes: each a tree under a root the pane's scans fill.
#include "git/ui/GitPanes.h"

#include <wx/sizer.h>
#include <wx/treectrl.h>

CVD_GitPane::CVD_GitPane(wxWindow* parent, int id, const wxString& sRootLabel, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style | wxTAB_TRAVERSAL)
{
    m_pTree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxBORDER_NONE);
    m_pTree->AddRoot(sRootLabel);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pTree, 1, wxEXPAND);
    SetSizer(sizer);
}

CVD_WS_GitRepositoriesPane::CVD_WS_GitRepositoriesPane(wxWindow* parent, int id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : CVD_GitPane(parent, id, _("Repositories"), pos, size, style)
{
}

CVD_BranchBrowserPane::CVD_BranchBrowserPane(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                             long style)
    : CVD_GitPane(parent, id, _("Branches"), pos, size, style)
{
}

CVD_WS_GitConflictsPane::CVD_WS_GitConflictsPane(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                                 long style)
    : CVD_GitPane(parent, id, _("Conflicts"), pos, size, style)
{
}
