// The docked Git panes: each a tree under a root the pane's scans fill.
#include "git/ui/GitPanes.h"

#include <algorithm>
#include <memory>

#include <wx/sizer.h>
#include <wx/treectrl.h>

#include "foundation/services/ProgramEvents.h"
#include "git/ResolvedGitFile.h"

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
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_DELETE_FROM_LIST),
         &CVD_WS_GitConflictsPane::OnGitCFileDeleteFromList, this);
}

void CVD_WS_GitConflictsPane::AddConflictFile(const wxString& sPath)
{
    if (sPath.empty() || std::find(m_conflictFiles.begin(), m_conflictFiles.end(), sPath) != m_conflictFiles.end())
        return;
    m_conflictFiles.push_back(sPath);
    m_pTree->AppendItem(m_pTree->GetRootItem(), sPath);
}

void CVD_WS_GitConflictsPane::OnGitCFileSelected(const wxString& sPath, int iGitSpecialCompareMode)
{
    if (m_fileRequest && !sPath.empty())
        m_fileRequest(sPath, iGitSpecialCompareMode);
}

void CVD_WS_GitConflictsPane::OnGitCFileDeleteFromList(wxCommandEvent& event)
{
    const std::unique_ptr<stResolvedGitFile> record(static_cast<stResolvedGitFile*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    const auto found = std::find(m_conflictFiles.begin(), m_conflictFiles.end(), record->sPath);
    if (found == m_conflictFiles.end())
        return;
    m_conflictFiles.erase(found);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = m_pTree->GetFirstChild(m_pTree->GetRootItem(), cookie); item.IsOk();
         item = m_pTree->GetNextChild(m_pTree->GetRootItem(), cookie))
        if (m_pTree->GetItemText(item) == record->sPath) {
            m_pTree->Delete(item);
            break;
        }
}
