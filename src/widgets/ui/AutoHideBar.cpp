// Tabs of auto-hidden panes along a frame edge, and the mouse check that slides them out and back.
#include "widgets/ui/AutoHideBar.h"

#include <algorithm>

#include <wx/aui/framemanager.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "themes/ui/KortaDockArt.h"
#include "widgets/ui/VdxAuiManager.h"

namespace {

// Where the first tab starts along the bar, how much longer a tab is than its caption, and how far the next one
// starts after a caption.
constexpr int kFirstTab = 5;
constexpr int kTabExtra = 12;
// With a caption 50 pixels wide the first tab runs from 5 for 62 pixels, up to 67, and the next
// starts at 5 + 71 = 76. The difference of this step and kTabExtra is thus the gap between two
// tabs, 9 pixels, where the mouse hits no tab.
constexpr int kTabStep = 21;
// The caption's start inside its tab.
constexpr int kCaptionInset = 7;
// Before any caption is measured.
constexpr int kDefaultThickness = 24;
// The bars' caption font.
constexpr int kBarFontPoints = 10;

} // namespace

wxAutoHideBar::wxAutoHideBar(wxWindow* parent, vdxAuiManager* manager, int direction)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_manager(manager),
      m_direction(direction),
      m_timer(this)
{
    // wxAutoBufferedPaintDC needs this style. The system then erases nothing, so OnPaint has to
    // fill the whole client area itself. The timer is not started here: no mouse check comes
    // before ResetTimer.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxFont font = GetFont();
    if (font.IsOk()) {
        font.SetPointSize(kBarFontPoints);
        SetFont(font);
    }
    Bind(wxEVT_PAINT, &wxAutoHideBar::OnPaint, this);
    Bind(wxEVT_TIMER, &wxAutoHideBar::OnTimer, this);
    Bind(wxEVT_LEFT_DOWN, &wxAutoHideBar::OnLeftDown, this);
}

bool wxAutoHideBar::IsVertical() const { return m_direction == wxAUI_DOCK_LEFT || m_direction == wxAUI_DOCK_RIGHT; }

// Zero while the bar has no panes, which Thickness turns into its default. GetTabRect calls this
// before it reads any width, since KeepFor is what ties the kept extents to the bar's present
// font; reading them first could give widths measured in an earlier font.
int wxAutoHideBar::CaptionHeight() const
{
    m_captionExtents.KeepFor(*this);
    int height = 0;
    for (const wxString& name : m_paneNames)
        height = std::max(height, m_captionExtents.Of(*this, CaptionOf(name)).y);
    return height;
}

int wxAutoHideBar::Thickness() const
{
    const int height = CaptionHeight();
    if (height <= 0)
        return kDefaultThickness;
    // Captions 16 pixels high give 23, or 22 on the right. OnPaint draws a left tab's outer line
    // at x = 19 and a right one's at x = 22 - 19 = 3, so in bars of this thickness both leave 3
    // pixels free toward the panes.
    return height + (m_direction == wxAUI_DOCK_RIGHT ? 6 : 7);
}

bool wxAutoHideBar::HasPane(const wxString& name) const
{
    return std::find(m_paneNames.begin(), m_paneNames.end(), name) != m_paneNames.end();
}

void wxAutoHideBar::AddPane(const wxString& name)
{
    // Names stay unique, which GetTabRect relies on: it stops at the first match, so a second tab
    // of the same name could never be found.
    if (!HasPane(name))
        m_paneNames.push_back(name);
}

void wxAutoHideBar::RemovePane(const wxString& name)
{
    m_paneNames.erase(std::remove(m_paneNames.begin(), m_paneNames.end(), name), m_paneNames.end());
}

wxString wxAutoHideBar::CaptionOf(const wxString& name) const
{
    // A name the manager doesn't know, or a pane without a caption, shows the pane's name, so its
    // tab still has a text to measure and click.
    const wxAuiPaneInfo& pane = m_manager->GetPane(name);
    return pane.IsOk() && !pane.caption.empty() ? pane.caption : name;
}

// Tabs have no stored positions: each call walks the names from the start and adds up the widths
// before the one asked for. A changed caption, font or order therefore moves the later tabs
// without any update step, and painting and hit testing agree.
wxRect wxAutoHideBar::GetTabRect(const wxString& name) const
{
    const int depth = CaptionHeight() + 2;
    const wxSize size = GetClientSize();
    int p = kFirstTab;
    for (const wxString& each : m_paneNames) {
        const int width = m_captionExtents.Of(*this, CaptionOf(each)).x; // kept for the font by CaptionHeight
        const int length = width + kTabExtra;
        if (each == name) {
            switch (m_direction) {
            case wxAUI_DOCK_LEFT: return {1, p, depth, length};
            case wxAUI_DOCK_RIGHT: return {size.x - depth - 1, p, depth, length};
            case wxAUI_DOCK_TOP: return {p, 1, length, depth};
            default: return {p, size.y - depth - 1, length, depth};
            }
        }
        p += width + kTabStep;
    }
    return {};
}

wxString wxAutoHideBar::PaneAt(const wxPoint& point) const
{
    for (const wxString& name : m_paneNames)
        if (GetTabRect(name).Contains(point))
            return name;
    // An empty name means no tab, and both callers test for it before they ask the manager for
    // anything.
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
        // A pane already out is not shown again, as this runs at every timer tick while the mouse
        // rests on the tab. Returning here also means that a check with the mouse on a tab hides
        // no pane itself.
        if (!vdxAuiManager::IsAutoHideVisible(m_manager->GetPane(under)))
            m_manager->ShowAutoHidePane(under);
        return;
    }
    // The loop runs over a copy, so a pane added to or removed from the bar during a call to the
    // manager can't invalidate the iteration.
    const std::vector<wxString> names = m_paneNames;
    for (const wxString& name : names) {
        const wxAuiPaneInfo& pane = m_manager->GetPane(name);
        if (!vdxAuiManager::IsAutoHideVisible(pane) || !pane.window)
            continue;
        // The panel holds the pane with its caption; the mouse on either keeps it out.
        const wxAutoHidePanel* panel = m_manager->GetAutoHidePanel(name);
        const wxRect out = panel && panel->IsShown() ? panel->GetScreenRect() : pane.window->GetScreenRect();
        if (!out.Contains(screenPoint))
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
    // The cast gives null for a missing art provider as well as for one of another class, so both
    // end at the system colours below, as does a themed art that reports no theme.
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
    if (m_paneNames.empty())
        return;
    dc.SetFont(GetFont());
    const int height = CaptionHeight();
    const int depth = height + 2;
    const wxSize size = GetClientSize();
    const int w = size.x, h = size.y;
    dc.SetPen(wxPen(colours.border, 1, wxPENSTYLE_SOLID));
    dc.SetTextForeground(colours.text);
    // GetTabRect supplies the position and length along the bar; the lines across it are computed
    // from the window's edges. On the left, with captions 16 high, p = 5 and length 62, the sides
    // lie at y = 5 and y = 67, the outer line at x = 19, and the fill covers x 0 to 18 and y 6 to
    // 66. DrawLine leaves out its end point, so the two outer corners stay undrawn.
    for (const wxString& name : m_paneNames) {
        const wxRect tab = GetTabRect(name);
        const int p = IsVertical() ? tab.y : tab.x;
        const int length = IsVertical() ? tab.height : tab.width;
        const wxString caption = CaptionOf(name);
        // Three sides drawn: the one toward the window's edge stays open.
        wxRect fill;
        switch (m_direction) {
        case wxAUI_DOCK_LEFT:
            dc.DrawLine(0, p, depth + 1, p);
            dc.DrawLine(depth + 1, p + 1, depth + 1, p + length);
            dc.DrawLine(0, p + length, depth + 1, p + length);
            fill = wxRect(0, p + 1, depth + 1, length - 1);
            break;
        case wxAUI_DOCK_RIGHT:
            dc.DrawLine(w, p, w - depth - 1, p);
            dc.DrawLine(w - depth - 1, p + 1, w - depth - 1, p + length);
            dc.DrawLine(w, p + length, w - depth - 1, p + length);
            fill = wxRect(w - depth, p + 1, depth, length - 1);
            break;
        case wxAUI_DOCK_TOP:
            dc.DrawLine(p, 0, p, depth + 1);
            dc.DrawLine(p + 1, depth + 1, p + length, depth + 1);
            dc.DrawLine(p + length, 0, p + length, depth + 1);
            fill = wxRect(p + 1, 0, length - 1, depth + 1);
            break;
        default:
            dc.DrawLine(p, h - depth, p, h);
            dc.DrawLine(p + 1, h - depth - 1, p + length, h - depth - 1);
            dc.DrawLine(p + length, h - depth, p + length, h);
            fill = wxRect(p + 1, h - depth, length - 1, depth - 1);
            break;
        }
        // Both ends have the same colour, so the fill is flat. It has to come before the caption,
        // which it would otherwise paint over.
        dc.GradientFillLinear(fill, colours.tab, colours.tab, IsVertical() ? wxRIGHT : wxDOWN);
        switch (m_direction) {
        // Text turned by 270 degrees reads downward and extends to the left of the given x, so x
        // is the caption's right edge: height + 2 puts it 2 pixels from the left edge of the
        // window. On the right, height + 6 equals Thickness, which places the caption against the
        // window's right edge.
        case wxAUI_DOCK_LEFT: dc.DrawRotatedText(caption, height + 2, p + kCaptionInset, 270); break;
        case wxAUI_DOCK_RIGHT: dc.DrawRotatedText(caption, height + 6, p + kCaptionInset, 270); break;
        case wxAUI_DOCK_TOP: dc.DrawText(caption, p + kCaptionInset, 2); break;
        default: dc.DrawText(caption, p + kCaptionInset, 6); break;
        }
    }
}
