// vdTextPaneSizes: giving one text pane the larger share and back, moving the split between two panes by
// dragging the relation pane between them, and what becomes of those fixed sizes when the frame is resized.
#include "sessionframe/ui/text/TextPaneSizes.h"

#include <algorithm>
#include <memory>

#include <wx/gbsizer.h>
#include <wx/utils.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/UiScale.h"
#include "foundation/services/ProgramEvents.h"
#include "session/PaneGeometry.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "textview/ui/RelPane.h"

namespace {

// Room the relation panes take when the shares are worked out, with and without relation lines.
constexpr unsigned kShareRelWidth = 17;
constexpr unsigned kShareRelWidthLines = 34;
// Thickness of the relation panes, side by side with and without relation lines, and one above the other.
constexpr unsigned kRelPaneWide = 30;
constexpr unsigned kRelPaneNarrow = 13;
// The Git pane above the result is a fixed strip, not scaled.
constexpr int kRelPaneGitHeight = 13;

// A relation pane's request to move the split, queued to the frame when the drag ends.
struct MoveRequest {
    wxRect rect; // the relation pane, relative to the frame
    bool bGitPane = false;
    int id = 0;
};

void Fix(wxWindow* w, const wxSize& size)
{
    if (!w)
        return;
    w->SetMinSize(size);
    w->SetMaxSize(size);
    w->SetSize(size);
}

} // namespace

void vdTextPaneSizes::BindPaneGeometry()
{
    m_frame.Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_MOVE_REL_PANE_EVT), &vdTextPaneSizes::OnMoveRelPaneEvent, this);
    m_frame.Bind(wxEVT_SIZE, &vdTextPaneSizes::OnPaneFrameSize, this);
}

void vdTextPaneSizes::MaximizeFrame(int iFrameNum, bool bRestore)
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    if (!d || !m_view.m_pTxtCompareFrm1 || !m_view.m_pTMSViewTextControlsSizer)
        return;
    const int mode = m_frame.GetCompareMode();
    // Only text sessions have panes to share out; Git sessions keep their own layout.
    if (mode != VD_MODE_TEXT && mode != VD_MODE_TEXT_3WAY)
        return;
    vd::stPaneFrame f;
    const wxSize room = PaneGridRoom();
    f.width = room.x;
    f.height = room.y;
    f.vertical = m_frame.GetVerticalMode();
    f.threeWay = mode == VD_MODE_TEXT_3WAY;
    f.relWidth = static_cast<int>(vd::VDScale(d->m_bRelationLinesMode ? kShareRelWidthLines : kShareRelWidth));
    const int big = iFrameNum >= 1 && iFrameNum <= 3 ? iFrameNum : 1;
    wxWindow* bigBar = m_view.TextPane(big) ? m_view.TextPane(big)->GetAddressBar() : nullptr;
    f.barHeight = bigBar && bigBar->IsShown() ? bigBar->GetSize().y : 0;
    const vd::stPaneShares shares = vd::TextPaneShares(f, iFrameNum, bRestore);
    for (int n = 1; n <= 3; ++n) {
        const auto i = static_cast<std::size_t>(vd::ZeroBasedOf(n));
        vdxTextCompareFrm* pane = m_view.TextPane(n);
        if (!pane || !shares.resized[i])
            continue;
        Fix(pane, wxSize(shares.panes[i].width, shares.panes[i].height));
        if (shares.barResized[i])
            Fix(pane->GetAddressBar(), wxSize(shares.bars[i].width, shares.bars[i].height));
        m_bPaneSizesFixed = true;
    }
    m_view.m_pTMSViewAddressBarsSizer->Layout();
    m_view.m_pTMSViewTextControlsSizer->Layout();
    m_view.UpdateTMSCompareMode(f.threeWay, f.vertical);
    SetTextRelPanesSizes(f.vertical);
    m_frame.Layout();
    m_frame.Refresh();
}

wxSize vdTextPaneSizes::PaneGridRoom() const
{
    // The pane grid has the frame's width; its height is what the bars above it and the line-detail pane
    // below it leave. Sharing out the whole client height would push the last pane's bottom out of sight.
    wxSize room = m_frame.GetClientSize();
    if (!m_view.m_pTMSViewTextControlsSizer)
        return room;
    room.y -= m_view.m_pTMSViewTextControlsSizer->GetPosition().y;
    for (const wxWindow* below :
         {static_cast<const wxWindow*>(m_view.m_pTxtALFrm), static_cast<const wxWindow*>(m_frame.m_pErrorNotice)})
        if (below && below->IsShown())
            room.y -= below->GetSize().y;
    room.y = std::max(room.y, 0);
    return room;
}

void vdTextPaneSizes::SetTextRelPanesSizes(bool bVertical)
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    if (!m_view.m_pRelPane12 || !d || !korta_util::IsTextOrGitMode(m_frame.GetCompareMode()))
        return;
    const int thin = static_cast<int>(vd::VDScale(kRelPaneNarrow));
    const int wide = static_cast<int>(vd::VDScale(d->m_bRelationLinesMode ? kRelPaneWide : kRelPaneNarrow));
    const wxSize size = bVertical ? wxSize(wide, -1) : wxSize(-1, thin);
    Fix(m_view.m_pRelPane12, size);
    if (m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY)
        Fix(m_view.m_pRelPane23, size);
    if (m_view.m_pRelPaneGit && (d->Git().GetGitCreationFlags() & VD_GIT_CREATE_CONFLICTS))
        Fix(m_view.m_pRelPaneGit, wxSize(-1, kRelPaneGitHeight));
}

void vdTextPaneSizes::MoveRelPane(CRelPane* pane, bool bGitPane)
{
    if (!pane || !m_frame.GetSessionDetails())
        return;
    auto* request = new MoveRequest;
    request->rect = wxRect(m_frame.ScreenToClient(pane->GetScreenPosition()), pane->GetSize());
    request->bGitPane = bGitPane;
    request->id = pane->GetId();
    wxCommandEvent move(vdxWM_MOVE_REL_PANE_EVT, -1);
    move.SetClientData(request);
    m_frame.GetEventHandler()->AddPendingEvent(move);
}

void vdTextPaneSizes::OnMoveRelPaneEvent(wxCommandEvent& event)
{
    std::unique_ptr<MoveRequest> request(static_cast<MoveRequest*>(event.GetClientData()));
    const int mode = m_frame.GetCompareMode();
    if (!request || !m_frame.GetSessionDetails() || !korta_util::IsTextOrGitMode(mode) ||
        !m_view.m_pTMSViewTextControlsSizer)
        return;
    // The split goes where the mouse is now: its distance from the relation pane's centre.
    const wxPoint centre = m_frame.ClientToScreen(request->rect.GetPosition()) +
                           wxPoint(request->rect.width / 2, request->rect.height / 2);
    const wxPoint mouse = wxGetMousePosition();
    const int dx = mouse.x - centre.x, dy = mouse.y - centre.y;
    const bool three = mode == VD_MODE_TEXT_3WAY;
    const bool vertical = m_frame.GetVerticalMode();
    const bool git = request->id == kRelPaneGitId;
    int a = 0, b = 0, held = 0;
    if (request->id == kRelPane12Id)
        a = 1, b = 2, held = 3;
    else if (request->id == kRelPane23Id)
        a = 2, b = 3, held = three ? 1 : 0;
    else if (git && !vertical)
        a = 2, b = 3, held = 1;
    else if (git)
        a = 1, b = 2;
    else
        return;
    vdxTextCompareFrm* paneA = m_view.TextPane(a);
    vdxTextCompareFrm* paneB = m_view.TextPane(b);
    if (!paneA || !paneB)
        return;
    const wxSize client = m_frame.GetClientSize();
    // A pane that is not part of the move keeps its size along the drag axis.
    if (vdxTextCompareFrm* keep = held ? m_view.TextPane(held) : nullptr; keep && keep->IsShown()) {
        const wxSize now = keep->GetSize();
        Fix(keep, vertical && !git ? wxSize(now.x, -1) : wxSize(-1, now.y));
    }
    if (vertical && !git) {
        const vd::stSplitMove m = vd::MoveSplit(paneA->GetSize().x, paneB->GetSize().x, dx, client.x, three, false);
        Fix(paneB, wxSize(m.b, -1));
        Fix(paneA, wxSize(m.a, -1));
        wxWindow* barA = paneA->GetAddressBar();
        wxWindow* barB = paneB->GetAddressBar();
        const int half = barB ? barB->GetSize().y / 2 : 0;
        // A pane squeezed to a sliver leaves its bar no room, never a negative width.
        if (barB)
            Fix(barB, wxSize(std::max(0, m.b - half), barB->GetSize().y));
        if (barA)
            Fix(barA, wxSize(std::max(0, m.a - half), barA->GetSize().y));
    } else {
        // Dragging the Git pane side by side moves the result below both upper panes.
        const bool bothGrow = git && vertical;
        const vd::stSplitMove m = vd::MoveSplit(paneA->GetSize().y, paneB->GetSize().y, dy, client.y, three, bothGrow);
        Fix(paneB, wxSize(-1, m.b));
        Fix(paneA, wxSize(-1, m.a));
        if (bothGrow) {
            if (vdxTextCompareFrm* result = m_view.TextPane(3)) {
                const int least = static_cast<int>(vd::MinSplitShare(three) * client.y);
                Fix(result, wxSize(-1, std::clamp(result->GetSize().y - dy, least, std::max(least, client.y / 2))));
            }
        }
    }
    m_bPaneSizesFixed = true;
    m_view.m_pTMSViewAddressBarsSizer->Layout();
    m_view.m_pTMSViewTextControlsSizer->Layout();
    m_view.UpdateTMSCompareMode(three, vertical);
    SetTextRelPanesSizes(vertical);
    m_frame.Layout();
    m_frame.Refresh();
}

void vdTextPaneSizes::OnPaneFrameSize(wxSizeEvent& event)
{
    event.Skip();
    // The new size is worked out once the resize is through.
    if (!m_bPaneSizesFixed || m_bRefitPending)
        return;
    m_bRefitPending = true;
    m_frame.CallAfter([this] { RefitPaneSizes(); });
}

void vdTextPaneSizes::RefitPaneSizes()
{
    m_bRefitPending = false;
    if (!m_frame.GetSessionDetails())
        return;
    // A maximised pane keeps its share of the new size; other fixed sizes give way to the grids again.
    if (m_view.m_bPane2 || m_view.m_bPane3 || m_view.m_bPane1) {
        MaximizeFrame(m_view.m_bPane2 ? 2 : m_view.m_bPane3 ? 3 : 1, false);
        return;
    }
    ReleasePaneSizes();
}

void vdTextPaneSizes::ReleasePaneSizes()
{
    if (!m_view.m_pTMSViewTextControlsSizer)
        return;
    m_bPaneSizesFixed = false;
    LimitPaneSizes(m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY, false);
    m_view.m_pTMSViewAddressBarsSizer->Layout();
    m_view.m_pTMSViewTextControlsSizer->Layout();
    m_frame.Layout();
    m_frame.Refresh();
}

void vdTextPaneSizes::LimitPaneSizes(bool b3Mode, bool bWithMost)
{
    const wxSize client = m_frame.GetClientSize();
    const vd::stPaneLimits limits = vd::SidePaneLimits(client.x, client.y, b3Mode);
    const wxSize most = bWithMost ? wxSize(limits.most.width, limits.most.height) : wxDefaultSize;
    for (int n = 1; n <= 3; ++n) {
        vdxTextCompareFrm* pane = m_view.TextPane(n);
        if (!pane)
            continue;
        pane->SetMinSize(wxSize(limits.least.width, limits.least.height));
        pane->SetMaxSize(most);
        // A bar's height stays its own; its width follows the pane's share, not the length of its path.
        if (wxWindow* bar = pane->GetAddressBar()) {
            bar->SetMinSize(wxSize(limits.least.width, -1));
            bar->SetMaxSize(bWithMost ? wxSize(limits.most.width, -1) : wxDefaultSize);
        }
    }
}
