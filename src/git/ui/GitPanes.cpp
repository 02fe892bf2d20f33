// The docked Git panes: each a tree under a root the pane's scans fill.
#include "git/ui/GitPanes.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitListItem.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "foundation/threads/Thread.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPaneRequests.h"
#include "themes/ui/KortaTreeCtrl.h"

// Gives a pane an empty vertical sizer and puts the themed tree in it at the first need: either a
// Tree() call or the first show event of a pane that uses the plain tree. Later calls return the
// same tree, which stays a child of the pane.
CVD_GitPane::CVD_GitPane(wxWindow* parent, int id, const wxString& sRootLabel, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style | wxTAB_TRAVERSAL), m_sRootLabel(sRootLabel)
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        // Skipped so that other handlers of the show event still run.
        event.Skip();
        if (event.IsShown() && UsesPlainTree())
            Tree();
    });
}

wxTreeCtrl* CVD_GitPane::Tree()
{
    if (!m_pTree) {
        // Themed: a plain tree stays white in a dark theme.
        m_pTree = new kortaThemes::kortaTreeCtrl(0, this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                 wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxBORDER_NONE);
        m_pTree->AddRoot(m_sRootLabel);
        GetSizer()->Add(m_pTree, 1, wxEXPAND);
        // A control added to a sizer gets no size until the next layout, so the tree is laid out
        // at once.
        Layout();
    }
    return m_pTree;
}
