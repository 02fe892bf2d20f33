// The slid-out panel of an auto-hidden pane: caption and buttons drawn by the manager's dock art, the pane's window
// inset by the pane border below the caption.
#include "widgets/ui/AutoHidePanel.h"

#include <wx/aui/dockart.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "widgets/ui/VdxAuiManager.h"

wxAutoHidePanel::wxAutoHidePanel(wxWindow* parent, vdxAuiManager* mgr, const wxAuiPaneInfo& pane)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxTAB_TRAVERSAL),
      m_mgr(mgr),
      m_window(pane.window),
      m_paneName(pane.name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const int caption = Metric(wxAUI_DOCKART_CAPTION_SIZE);
    const int border = Metric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // This spacer reserves the strip in which OnPaint draws the caption and buttons. The width is
    // held at zero because a panel not yet sized can be narrower than its two borders.
    sizer->Add(std::max(0, GetClientSize().x - 2 * border), caption, 0, wxGROW);
    if (m_window) {
        // The window must be this panel's child before it joins the sizer, which positions windows
        // within the panel. A pane without a window gets the caption strip alone.
        m_window->Reparent(this);
        sizer->Add(m_window, 1, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, border);
    }
    SetSizer(sizer);
    Layout();
    Bind(wxEVT_PAINT, &wxAutoHidePanel::OnPaint, this);
    Bind(wxEVT_SIZE, &wxAutoHidePanel::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &wxAutoHidePanel::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &wxAutoHidePanel::OnRightDown, this);
}

int wxAutoHidePanel::Metric(int id) const
{
    wxAuiDockArt* art = m_mgr ? m_mgr->GetArtProvider() : nullptr;
    // Without a manager or art provider each metric is 0, so the pane's window simply fills the
    // panel.
    return art ? art->GetMetric(id) : 0;
}

void wxAutoHidePanel::ReleaseWindow()
{
    if (!m_window)
        return;
    // Detached first, or the sizer would go on laying out a window that belongs to another parent.
    // Hiding it before the move keeps it from showing up in the managed window, and clearing the
    // pointer makes a second call do nothing.
    if (GetSizer())
        GetSizer()->Detach(m_window);
    m_window->Hide();
    if (m_mgr && m_mgr->GetManagedWindow())
        m_window->Reparent(m_mgr->GetManagedWindow());
    m_window = nullptr;
}

void wxAutoHidePanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    wxAuiDockArt* art = m_mgr ? m_mgr->GetArtProvider() : nullptr;
    wxAuiPaneInfo& pane = m_mgr ? m_mgr->GetPane(m_paneName) : wxAuiNullPaneInfo;
    // A pane the manager no longer knows leaves a plain background and the button rectangles of
    // the previous paint.
    if (!art || !pane.IsOk())
        return;
    const int caption = Metric(wxAUI_DOCKART_CAPTION_SIZE);
    const int button = Metric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize size = GetClientSize();
    m_captionRect = wxRect(origin.x, origin.y, size.x, caption);
    art->DrawCaption(dc, this, pane.caption, m_captionRect, pane);
    art->DrawBorder(dc, this, m_captionRect, pane);
    art->DrawBorder(dc, this, wxRect(origin.x, origin.y + caption, size.x, size.y - caption), pane);
    // The buttons are placed from the right: with a width of 200 and buttons of 14, close starts
    // at 186 and pin at 172. OnLeftDown tests clicks against these stored rectangles, so drawing
    // and clicking can't drift apart.
    m_closeButtonRect = wxRect(size.x - button, origin.y, button, caption);
    m_pinButtonRect = wxRect(size.x - 2 * button, origin.y, button, caption);
    art->DrawPaneButton(dc, this, wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_NORMAL, m_closeButtonRect, pane);
    art->DrawPaneButton(dc, this, wxAUI_BUTTON_PIN, wxAUI_BUTTON_STATE_NORMAL, m_pinButtonRect, pane);
}

void wxAutoHidePanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    const int caption = Metric(wxAUI_DOCKART_CAPTION_SIZE);
    const int border = Metric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    const wxSize size = GetClientSize();
    // Same placement as the sizer's: a client area of 200 by 300 with a caption of 17 and a border
    // of 1 gives the window 198 by 282. The limits at zero matter while the panel is smaller than
    // its caption and borders.
    if (m_window)
        m_window->SetSize(border, caption, std::max(0, size.x - 2 * border), std::max(0, size.y - caption - border));
    // The whole panel is redrawn because the buttons move with its right edge; no erasing is
    // needed, as OnPaint clears its buffer first.
    Refresh(false);
}

void wxAutoHidePanel::OnLeftDown(wxMouseEvent& event)
{
    // The manager hands the window back and destroys this panel: nothing of it is used afterwards.
    if (!m_mgr)
        return;
    if (m_closeButtonRect.Contains(event.GetPosition()))
        m_mgr->CloseAutoHidePane(m_paneName);
    else if (m_pinButtonRect.Contains(event.GetPosition()))
        m_mgr->SetAutoHide(m_paneName, false);
}

void wxAutoHidePanel::OnRightDown(wxMouseEvent&)
{
    // Consumed: the panel has no menu, and the frame below it offers none for it either.
}
