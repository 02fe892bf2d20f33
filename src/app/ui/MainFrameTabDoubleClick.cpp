// MainFrameSessionNotebook: a double click on a session's tab closes that session, after its save questions.
#include <wx/aui/auibook.h>

#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"
#include "foundation/compare/CompareMode.h"
#include "session/OpenSession.h"

void MainFrameSessionNotebook::BindTabDoubleClick()
{
    wxAuiNotebook* sessions = m_frame.GetNotebook();
    sessions->Bind(wxEVT_AUINOTEBOOK_BG_DCLICK, &MainFrameSessionNotebook::OnNotebookBackgroundDblClick, this);
    // Tab controls come and go as tabs are split off and joined again; each one is watched once it is there.
    for (const auto& type : {wxEVT_AUINOTEBOOK_PAGE_CHANGED, wxEVT_AUINOTEBOOK_DRAG_DONE})
        sessions->Bind(type, [this](wxAuiNotebookEvent& event) {
            event.Skip();
            WatchTabControls();
        });
    WatchTabControls();
}

void MainFrameSessionNotebook::WatchTabControls()
{
    wxAuiNotebook* sessions = m_frame.GetNotebook();
    if (!sessions)
        return;
    for (wxWindow* child : sessions->GetChildren())
        if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child)) {
            // Bound at most once, however often the tabs are looked at.
            tabs->Unbind(wxEVT_LEFT_DCLICK, &MainFrameSessionNotebook::OnTabControlDoubleClick, this);
            tabs->Bind(wxEVT_LEFT_DCLICK, &MainFrameSessionNotebook::OnTabControlDoubleClick, this);
        }
}

void MainFrameSessionNotebook::OnTabControlDoubleClick(wxMouseEvent& event)
{
    // The toolkit's tab control tells only of double clicks beside its tabs; one on a tab is found here.
    auto* tabs = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    wxWindow* page = nullptr;
    if (!tabs || !tabs->TabHitTest(event.GetX(), event.GetY(), &page) || !page) {
        event.Skip();
        return;
    }
    const int index = m_frame.GetNotebook()->GetPageIndex(page);
    // The close may take this tab control with it, so it runs once the click has been handled.
    m_frame.CallAfter([this, index] {
        wxAuiNotebookEvent tabClick(wxEVT_AUINOTEBOOK_BG_DCLICK, m_frame.GetNotebook()->GetId());
        tabClick.SetSelection(index);
        OnNotebookBackgroundDblClick(tabClick);
    });
}

void MainFrameSessionNotebook::OnNotebookBackgroundDblClick(wxAuiNotebookEvent& event)
{
    // Beside the tabs there is no tab to close.
    vdOpenSession* session = m_frame.GetActiveSession();
    if (!session || event.GetSelection() == wxNOT_FOUND)
        return;
    if (!CloseOneSession(session))
        return;
    CompleteSessionClosing(session);
}
