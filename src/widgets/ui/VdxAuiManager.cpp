// Side bars for auto-hidden panes, and the prolonged show that keeps a slid-out pane out.
#include "widgets/ui/VdxAuiManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/wupdlock.h>

#include "foundation/services/ProgramEvents.h"
#include "widgets/AutoHideLayoutText.h"
#include "widgets/ui/AutoHideBar.h"

namespace {

// Side bars lie outside every docked pane.
constexpr int kBarLayer = 9;

bool IsEdge(int direction) { return direction >= wxAUI_DOCK_TOP && direction <= wxAUI_DOCK_LEFT; }

wxString BarPaneName(int direction)
{
    switch (direction) {
    case wxAUI_DOCK_LEFT: return "AUI Left Auto Hide Panel";
    case wxAUI_DOCK_TOP: return "AUI Top Auto Hide Panel";
    case wxAUI_DOCK_RIGHT: return "AUI Right Auto Hide Panel";
    default: return "AUI Bottom Auto Hide Panel";
    }
}

bool IsBarPane(const wxAuiPaneInfo& pane)
{
    for (int direction = wxAUI_DOCK_TOP; direction <= wxAUI_DOCK_LEFT; ++direction)
        if (pane.name == BarPaneName(direction))
            return true;
    return false;
}

} // namespace

vdxAuiManager::vdxAuiManager() : m_prolongTimer(this)
{
    Bind(wxEVT_AUI_PANE_BUTTON, &vdxAuiManager::OnPaneButton, this);
    Bind(wxEVT_TIMER, &vdxAuiManager::OnProlongTimer, this, m_prolongTimer.GetId());
}

vdxAuiManager::~vdxAuiManager()
{
    m_prolongTimer.Stop();
    for (wxWindow* window : m_handedBack)
        if (window)
            window->Unbind(wxEVT_PAINT, &vdxAuiManager::OnHandedBackPaint, this);
    // The bars belong to the managed window, which may outlive the manager: they stop asking it.
    for (wxAutoHideBar* bar : m_bars)
        if (bar)
            bar->Destroy();
    for (auto& [name, panel] : m_panels)
        if (panel) {
            panel->ReleaseWindow();
            panel->Destroy();
        }
}

wxAutoHidePanel* vdxAuiManager::GetAutoHidePanel(const wxString& name) const
{
    const auto it = m_panels.find(name);
    return it == m_panels.end() ? nullptr : it->second.get();
}

wxAutoHidePanel* vdxAuiManager::PanelFor(wxAuiPaneInfo& pane)
{
    wxWeakRef<wxAutoHidePanel>& slot = m_panels[pane.name];
    if (!slot)
        slot = new wxAutoHidePanel(GetManagedWindow(), this, pane);
    return slot.get();
}

void vdxAuiManager::ReleaseDockedPanels()
{
    for (auto it = m_panels.begin(); it != m_panels.end();) {
        const wxAuiPaneInfo& pane = GetPane(it->first);
        if (it->second && pane.IsOk() && IsAutoHide(pane)) {
            ++it;
            continue;
        }
        if (wxAutoHidePanel* panel = it->second.get()) {
            // A window pinned and closed again before it painted is listed, its paint handler bound, already.
            wxWindow* window = panel->GetPaneWindow();
            if (window && std::none_of(m_handedBack.begin(), m_handedBack.end(),
                                       [window](const wxWeakRef<wxWindow>& w) { return w.get() == window; })) {
                window->Bind(wxEVT_PAINT, &vdxAuiManager::OnHandedBackPaint, this);
                m_handedBack.emplace_back(window);
            }
            panel->ReleaseWindow();
            panel->Hide();
            // A press on the panel's own button may be what docked the pane: it goes once that press is through.
            wxTheApp->ScheduleForDestruction(panel);
        }
        it = m_panels.erase(it);
    }
}

void vdxAuiManager::OnHandedBackPaint(wxPaintEvent& event)
{
    event.Skip();
    if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
        window->Unbind(wxEVT_PAINT, &vdxAuiManager::OnHandedBackPaint, this);
    std::erase_if(m_handedBack, [&](const wxWeakRef<wxWindow>& w) { return !w || w.get() == event.GetEventObject(); });
    // The managed window is repainted once that paint is through, and with it what the controls covered.
    wxWeakRef<wxWindow> managed = GetManagedWindow();
    if (managed)
        managed->CallAfter([managed] {
            if (managed)
                managed->Refresh();
        });
}

bool vdxAuiManager::CloseAutoHidePane(const wxString& name)
{
    wxAuiPaneInfo& pane = GetPane(name);
    if (!pane.IsOk() || !IsAutoHide(pane))
        return false;
    pane.state &= ~(optionAutoHide | autoHideVisible);
    ReleaseDockedPanels();
    ClosePane(pane);
    Update();
    return true;
}

wxAutoHideBar* vdxAuiManager::GetAutoHideBar(int direction) const
{
    return IsEdge(direction) ? m_bars[static_cast<std::size_t>(direction - 1)] : nullptr;
}

wxAutoHideBar* vdxAuiManager::BarFor(int direction)
{
    wxWeakRef<wxAutoHideBar>& slot = m_bars[static_cast<std::size_t>(direction - 1)];
    if (!slot) {
        auto* bar = new wxAutoHideBar(GetManagedWindow(), this, direction);
        slot = bar;
        const wxSize size = bar->IsVertical() ? wxSize(bar->Thickness(), -1) : wxSize(-1, bar->Thickness());
        AddPane(bar, wxAuiPaneInfo()
                         .Name(BarPaneName(direction))
                         .Direction(direction)
                         .Layer(kBarLayer)
                         .CaptionVisible(false)
                         .PaneBorder(false)
                         .Gripper(false)
                         .CloseButton(false)
                         .Floatable(false)
                         .Movable(false)
                         .Resizable(false)
                         .DockFixed()
                         .BestSize(size)
                         .MinSize(size));
    }
    return slot.get();
}

bool vdxAuiManager::SetAutoHide(const wxString& name, bool autoHide)
{
    wxAuiPaneInfo& pane = GetPane(name);
    if (!pane.IsOk() || !pane.window || IsBarPane(pane))
        return false;
    if (autoHide) {
        if (IsAutoHide(pane))
            return true;
        if (pane.IsToolbar() || pane.IsFloating() || !IsEdge(pane.dock_direction))
            return false;
        // It slides out at the size it had docked.
        if (pane.IsShown() && pane.window->GetSize().x > 0 && pane.window->GetSize().y > 0)
            pane.BestSize(pane.window->GetSize());
        pane.state |= optionAutoHide | wxAuiPaneInfo::optionHidden;
        pane.state &= ~autoHideVisible;
    } else {
        if (!IsAutoHide(pane))
            return false;
        pane.state &= ~(optionAutoHide | autoHideVisible | wxAuiPaneInfo::optionHidden);
    }
    Update();
    return true;
}

bool vdxAuiManager::ShowAutoHidePane(const wxString& name)
{
    wxAuiPaneInfo& pane = GetPane(name);
    if (!pane.IsOk() || !pane.window || !IsAutoHide(pane))
        return false;
    // Each shown pane goes back on its own, when the mouse has left its panel and its tab; every bar's check starts
    // a full period from now.
    pane.state |= autoHideVisible;
    for (wxAutoHideBar* bar : m_bars)
        if (bar)
            bar->ResetTimer();
    Update();
    return true;
}

bool vdxAuiManager::HideAutoHidePane(const wxString& name)
{
    wxAuiPaneInfo& pane = GetPane(name);
    if (!pane.IsOk() || !IsAutoHide(pane))
        return false;
    pane.state &= ~autoHideVisible;
    Update();
    return true;
}

void vdxAuiManager::SyncAutoHideBars()
{
    // Making a bar adds a pane, so the panes are read first.
    std::vector<std::pair<wxString, int>> hidden;
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (std::size_t i = 0; i < panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = panes[i];
        if (!IsAutoHide(pane) || IsBarPane(pane))
            continue;
        // A pane docked at no edge (a saved layout, a centre pane) goes to the left bar.
        if (!IsEdge(pane.dock_direction))
            pane.dock_direction = wxAUI_DOCK_LEFT;
        pane.state |= wxAuiPaneInfo::optionHidden;
        hidden.emplace_back(pane.name, pane.dock_direction);
    }
    for (const auto& [name, direction] : hidden)
        BarFor(direction)->AddPane(name);
    for (wxWeakRef<wxAutoHideBar>& slot : m_bars) {
        wxAutoHideBar* bar = slot.get();
        if (!bar)
            continue;
        const std::vector<wxString> names = bar->GetPaneNames();
        for (const wxString& name : names) {
            const wxAuiPaneInfo& pane = GetPane(name);
            if (!pane.IsOk() || !IsAutoHide(pane) || pane.dock_direction != bar->GetDirection())
                bar->RemovePane(name);
        }
        if (bar->GetPaneNames().empty()) {
            // A side without auto-hidden panes has no bar. It may be the bar's own event that got here: it goes
            // once that event is through.
            DetachPane(bar);
            bar->Hide();
            slot = nullptr;
            wxTheApp->ScheduleForDestruction(bar);
            continue;
        }
        // As thick as its captions.
        const wxSize size = bar->IsVertical() ? wxSize(bar->Thickness(), -1) : wxSize(-1, bar->Thickness());
        GetPane(bar).BestSize(size).MinSize(size).Show();
        if (!bar->IsTimerRunning())
            bar->ResetTimer();
        bar->Refresh();
    }
}

wxRect vdxAuiManager::SlideRect(const wxAuiPaneInfo& pane, const wxAutoHideBar& bar) const
{
    const wxRect edge = bar.GetRect();
    const wxSize client = GetManagedWindow()->GetClientSize();
    wxSize size = pane.best_size;
    if (size.x <= 0 || size.y <= 0)
        size = pane.window->GetBestSize();
    const wxSize own = GetAutoHideSize(pane.name);
    if (own.x > 0)
        size.x = own.x;
    if (own.y > 0)
        size.y = own.y;
    switch (bar.GetDirection()) {
    case wxAUI_DOCK_LEFT: {
        const int width = std::min(size.x, std::max(0, client.x - edge.GetRight() - 1));
        return {edge.GetRight() + 1, edge.y, width, edge.height};
    }
    case wxAUI_DOCK_RIGHT: {
        const int width = std::min(size.x, edge.x);
        return {edge.x - width, edge.y, width, edge.height};
    }
    case wxAUI_DOCK_TOP: {
        const int height = std::min(size.y, std::max(0, client.y - edge.GetBottom() - 1));
        return {edge.x, edge.GetBottom() + 1, edge.width, height};
    }
    default: {
        const int height = std::min(size.y, edge.y);
        return {edge.x, edge.y - height, edge.width, height};
    }
    }
}

void vdxAuiManager::PlaceSlidOutPanes()
{
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (std::size_t i = 0; i < panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = panes[i];
        if (!IsAutoHide(pane) || !pane.window)
            continue;
        wxAutoHideBar* bar = GetAutoHideBar(pane.dock_direction);
        wxAutoHidePanel* panel = GetAutoHidePanel(pane.name);
        if (!IsAutoHideVisible(pane) || !bar) {
            if (panel)
                panel->Hide();
            pane.window->Hide();
            continue;
        }
        // Over the frame's other panes, next to the bar, as wide (or high) as it was docked.
        panel = PanelFor(pane);
        panel->SetSize(SlideRect(pane, *bar));
        pane.window->Show();
        panel->SetBackgroundColour(pane.window->GetBackgroundColour());
        panel->Show();
        panel->Layout();
        panel->Raise();
        panel->Refresh();
    }
}

void vdxAuiManager::Update()
{
    if (!GetManagedWindow())
        return;
    ReleaseDockedPanels();
    SyncAutoHideBars();
    wxAuiManager::Update();
    PlaceSlidOutPanes();
}

bool vdxAuiManager::ProcessEvent(wxEvent& event)
{
    wxWindow* managed = GetManagedWindow();
    if (event.GetEventType() != wxEVT_SIZE || !managed || event.GetEventObject() != managed)
        return wxAuiManager::ProcessEvent(event);
    bool processed = false;
    {
        // The toolkit's manager answers a size change with a layout and a repaint of the whole window at once, and
        // so does every notebook and tool bar the layout resizes; the toolkit sends a settling window several size
        // events. Laid out frozen, the window paints once, on the next frame, instead of many times per event.
        wxWindowUpdateLocker paintOnce(managed);
        processed = wxAuiManager::ProcessEvent(event);
    }
    PlaceSlidOutPanes();
    return processed;
}

bool vdxAuiManager::ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPos)
{
    if (wxWindow* managed = GetManagedWindow()) {
        const wxPoint point = managed->ScreenToClient(wxGetMousePosition());
        const wxAuiDockUIPart* part = HitTest(point.x, point.y);
        if (part && part->pane && IsBarPane(*part->pane))
            return false;
    }
    return wxAuiManager::ProcessDockResult(target, newPos);
}

void vdxAuiManager::ProlongShowAutoHidePane(bool)
{
    for (wxAutoHideBar* bar : m_bars)
        if (bar)
            bar->ResetTimer();
    Update();
}

bool vdxAuiManager::StartProlongedShow(const wxString& sPaneName, int iMilliSec)
{
    const wxAuiPaneInfo& pane = GetPane(sPaneName);
    if (!pane.IsOk() || !pane.window || !IsAutoHide(pane))
        return false;
    ShowAutoHidePane(sPaneName);
    // The periods start again from now, so a show still under way ends no earlier than it would have.
    m_prolongCyclesLeft = std::max(m_prolongCyclesLeft, ProlongCycleCount(iMilliSec));
    if (m_prolongCyclesLeft > 0)
        m_prolongTimer.Start(kProlongCycleMs);
    SendProlongEvent();
    return true;
}

int vdxAuiManager::ProlongCycleCount(int iMilliSec)
{
    if (iMilliSec <= 0)
        return 0;
    return std::min(kMaxProlongCycles, (iMilliSec + kProlongCycleMs - 1) / kProlongCycleMs);
}

void vdxAuiManager::SendProlongEvent()
{
    // The managed window answers it (the main frame by restarting the side bars' checks).
    if (wxWindow* managed = GetManagedWindow()) {
        wxCommandEvent event(vdEVT_PROLONG_AUTO_HIDE, wxID_ANY);
        managed->HandleWindowEvent(event);
    }
}

void vdxAuiManager::OnProlongTimer(wxTimerEvent&)
{
    // Stopped before the last event, so the bars' next check comes a full period after it.
    if (--m_prolongCyclesLeft <= 0 || !GetManagedWindow()) {
        m_prolongTimer.Stop();
        m_prolongCyclesLeft = 0;
    }
    SendProlongEvent();
}

void vdxAuiManager::OnPaneButton(wxAuiManagerEvent& event)
{
    // The pin of a docked pane hides it into the side bar of its edge; other buttons work as the toolkit has them.
    wxAuiPaneInfo* pane = event.GetPane();
    if (event.GetButton() == wxAUI_BUTTON_PIN && pane && !pane->IsFloating() && SetAutoHide(pane->name, true))
        return;
    event.Skip();
}

wxSize vdxAuiManager::GetAutoHideSize(const wxString& name) const
{
    const auto it = m_autoHideSizes.find(name);
    return it == m_autoHideSizes.end() ? wxSize(-1, -1) : it->second;
}

wxString vdxAuiManager::SavePerspective()
{
    return vd::AddAutoHideSizes(
        wxAuiManager::SavePerspective(),
        [this](const wxString& name) {
            const wxSize size = GetAutoHideSize(name);
            return vd::AutoHideSize{size.x, size.y};
        },
        autoHideVisible);
}

std::map<wxString, wxAuiPaneInfo> vdxAuiManager::SavedPanes(const wxString& perspective)
{
    std::map<wxString, wxAuiPaneInfo> panes;
    if (!vd::IsReadableLayout(perspective))
        return panes;
    std::map<wxString, vd::AutoHideSize> sizes;
    wxString input = vd::TakeAutoHideSizes(perspective, sizes);
    wxString version = input.BeforeFirst('|');
    input = input.AfterFirst('|');
    if (version.Trim(true).Trim(false) != "layout2")
        return panes;
    // Split as the toolkit splits it: escaped delimiters stand in for themselves inside a pane's part.
    input.Replace("\\|", "\a");
    input.Replace("\\;", "\b");
    while (true) {
        wxString part = input.BeforeFirst('|');
        input = input.AfterFirst('|');
        part.Trim(true);
        if (part.empty())
            break;
        if (part.Left(9) == "dock_size")
            continue;
        // Kept escaped: the pane's reader splits at every plain ";" and takes the escapes off itself.
        part.Replace("\a", "\\|");
        part.Replace("\b", "\\;");
        wxAuiPaneInfo pane;
        LoadPaneInfo(part, pane);
        panes[pane.name] = pane;
    }
    return panes;
}

namespace {

bool AlongTheWidth(int direction) { return direction == wxAUI_DOCK_TOP || direction == wxAUI_DOCK_BOTTOM; }

} // namespace

void vdxAuiManager::KeepFittedSizes(const std::map<wxString, wxAuiPaneInfo>& made)
{
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes.Item(i);
        const auto before = made.find(pane.name);
        if (before == made.end() || !pane.IsToolbar())
            continue;
        const wxAuiPaneInfo& asMade = before->second;
        // Floating, it is as large as its tools ask for now, as a bar floated afresh is: the stored floating
        // size is that of tools at another scale.
        if (pane.IsFloating()) {
            pane.best_size = asMade.best_size;
            pane.min_size = asMade.min_size;
            pane.floating_size = wxDefaultSize;
            continue;
        }
        if (AlongTheWidth(pane.dock_direction) == AlongTheWidth(asMade.dock_direction)) {
            pane.best_size = asMade.best_size;
            pane.min_size = asMade.min_size;
            continue;
        }
        // Moved to the other kind of edge: its tools laid out along that edge, the least length it was made with.
        auto* toolbar = dynamic_cast<wxAuiToolBar*>(pane.window);
        if (!toolbar)
            continue;
        pane.best_size = toolbar->GetHintSize(pane.dock_direction);
        pane.min_size = wxDefaultSize;
        if (asMade.min_size != wxDefaultSize)
            pane.min_size = AlongTheWidth(pane.dock_direction) ? wxSize(asMade.min_size.y, pane.best_size.y)
                                                               : wxSize(pane.best_size.x, asMade.min_size.x);
    }
}

void vdxAuiManager::MovePaneAfter(wxWindow* window, wxWindow* after)
{
    const auto indexOf = [this](wxWindow* w) {
        for (size_t i = 0; i < m_panes.GetCount(); ++i)
            if (m_panes.Item(i).window == w)
                return static_cast<int>(i);
        return -1;
    };
    const int from = indexOf(window);
    if (from < 0 || window == after)
        return;
    const wxAuiPaneInfo pane = m_panes.Item(static_cast<size_t>(from));
    m_panes.RemoveAt(static_cast<size_t>(from));
    const int at = after ? indexOf(after) + 1 : 0;
    m_panes.Insert(pane, static_cast<size_t>(std::max(at, 0)));
}

bool vdxAuiManager::LoadPerspective(const wxString& perspective, bool update)
{
    if (!vd::IsReadableLayout(perspective))
        return false;
    std::map<wxString, vd::AutoHideSize> sizes;
    wxString plain = vd::TakeAutoHideSizes(perspective, sizes);
    // The toolkit's reader takes one escape off a pane's text before its pane reader splits it at ";", so a
    // name or caption holding ";" or "|" (a user's toolbar "a;b") would break there: each escape goes in twice.
    plain.Replace("\\|", "\\\\|");
    plain.Replace("\\;", "\\\\;");
    std::map<wxString, wxAuiPaneInfo> fitted;
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i)
        if (m_panes.Item(i).IsToolbar())
            fitted.emplace(m_panes.Item(i).name, m_panes.Item(i));
    if (!wxAuiManager::LoadPerspective(plain, false))
        return false;
    KeepFittedSizes(fitted);
    for (const auto& [name, size] : sizes)
        m_autoHideSizes[name] = wxSize(size.first, size.second);
    if (update)
        Update();
    return true;
}
