// Tabs of auto-hidden panes along a frame edge, and the mouse check that slides them out and back.
#include "widgets/ui/AutoHideBar.h"

#include <algorithm>

#include <wx/aui/framemanager.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "themes/ui/KortaDockArt.h"
#include "widgets/ui/VdxAuiManager.h"

namespace {

constexpr int kTabPadding = 8;
constexpr int kTabGap = 4;

} // namespace

wxAutoHideBar::wxAutoHideBar(wxWindow* parent, vdxAuiManager* manager, int direction)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_manager(manager),
      m_direction(direction),
      m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &wxAutoHideBar::OnPaint, this);
    Bind(wxEVT_TIMER, &wxAutoHideBar::OnTimer, this);
    Bind(wxEVT_LEFT_DOWN, &wxAutoHideBar::OnLeftDown, this);
}

bool wxAutoHideBar::IsVertical() const { return m_direction == wxAUI_DOCK_LEFT || m_direction == wxAUI_DOCK_RIGHT; }

int wxAutoHideBar::Thickness() { return 24; }

bool wxAutoHideBar::HasPane(const wxString& name) const
{
    return std::find(m_paneNames.begin(), m_paneNames.end(), name) != m_paneNames.end();
}

void wxAutoHideBar::AddPane(const wxString& name)
{
    if (!HasPane(name))
        m_paneNames.push_back(name);
}

void wxAutoHideBar::RemovePane(const wxString& name)
{
    m_paneNames.erase(std::remove(m_paneNames.begin(), m_paneNames.end(), name), m_paneNames.end());
}

wxString wxAutoHideBar::CaptionOf(const wxString& name) const
{
    const wxAuiPaneInfo& pane = m_manager->GetPane(name);
    return pane.IsOk() && !pane.caption.empty() ? pane.caption : name;
}

int wxAutoHideBar::TabLength(const wxString& name) const
{
    return GetTextExtent(CaptionOf(name)).x + 2 * kTabPadding;
}

wxRect wxAutoHideBar::GetTabRect(const wxString& name) const
{
    int offset = kTabGap;
    for (const wxString& each : m_paneNames) {
        const int length = TabLength(each);
        if (each == name)
            return IsVertical() ? wxRect(0, offset, Thickness(), length) : wxRect(offset, 0, length, Thickness());
        offset += length + kTabGap;
    }
    return {};
}

wxString wxAutoHideBar::PaneAt(const wxPoint& point) const
{
    for (const wxString& name : m_paneNames)
        if (GetTabRect(name).Contains(point))
            return name;
    return {};
}

void wxAutoHideBar::ResetTimer()
{
    m_timer.Stop();
    m_timer.Start(AUTOHIDE_HIDE_DELAY);
}

void wxAutoHideBar::CheckMouse(const wxPoint& screenPoint)
{
    const wxString under = PaneAt(ScreenToClient(screenPoint));
    if (!under.empty()) {
        if (!vdxAuiManager::IsAutoHideVisible(m_manager->GetPane(under)))
            m_manager->ShowAutoHidePane(under);
        return;
    }
    const std::vector<wxString> names = m_paneNames;
    for (const wxString& name : names) {
        const wxAuiPaneInfo& pane = m_manager->GetPane(name);
        if (!vdxAuiManager::IsAutoHideVisible(pane) || !pane.window)
            continue;
        if (!pane.window->GetScreenRect().Contains(screenPoint))
            m_manager->HideAutoHidePane(name);
    }
}

void wxAutoHideBar::OnTimer(wxTimerEvent&)
{
    // A frame that is not shown (minimised, or closing) has no mouse to follow; a prolonged show keeps its pane out
    // whatever the mouse does, even when this check comes late.
    if (IsShownOnScreen() && !m_manager->IsProlongingShow())
        CheckMouse(wxGetMousePosition());
}

void wxAutoHideBar::OnLeftDown(wxMouseEvent& event)
{
    // A click does at once what resting on the tab does at the next check.
    const wxString name = PaneAt(event.GetPosition());
    if (!name.empty())
        m_manager->ShowAutoHidePane(name);
}

wxAutoHideBar::Colours wxAutoHideBar::GetColours() const
{
    auto* art = m_manager ? dynamic_cast<kortaThemes::kortaDockArt*>(m_manager->GetArtProvider()) : nullptr;
    if (art && art->IsThemed())
        return {art->GetThemeColorAutoHideBarBackground1(), art->GetThemeColorAutoHideBarBackground2(),
                art->GetThemeColorAutoHideBarTabBorder(), art->GetThemeColorAutoHideBarTabText()};
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return {face, face.ChangeLightness(85), wxColour(100, 100, 100, 200), wxColour(50, 50, 50)};
}

void wxAutoHideBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const Colours colours = GetColours();
    dc.SetBackground(wxBrush(colours.bar));
    dc.Clear();
    dc.SetFont(GetFont());
    for (const wxString& name : m_paneNames) {
        const wxRect tab = GetTabRect(name);
        const bool out = vdxAuiManager::IsAutoHideVisible(m_manager->GetPane(name));
        dc.SetPen(wxPen(colours.border));
        // The tab of a pane slid out takes the bar's colour, so it reads as joined to its pane.
        dc.SetBrush(wxBrush(out ? colours.bar : colours.tab));
        dc.DrawRectangle(tab.Deflate(IsVertical() ? 2 : 0, IsVertical() ? 0 : 2));
        dc.SetTextForeground(colours.text);
        const wxString caption = CaptionOf(name);
        const int height = dc.GetTextExtent(caption).y;
        const int across = (Thickness() - height) / 2;
        if (m_direction == wxAUI_DOCK_LEFT)
            dc.DrawRotatedText(caption, across, tab.GetBottom() - kTabPadding, 90);
        else if (m_direction == wxAUI_DOCK_RIGHT)
            dc.DrawRotatedText(caption, Thickness() - across, tab.y + kTabPadding, 270);
        else
            dc.DrawText(caption, tab.x + kTabPadding, across);
    }
}
