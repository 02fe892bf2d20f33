// Drawing the Git legend in the theme's panel colour with fixed box colours, dimmed in light themes.
#include "panes/ui/GitLegendStatic.h"

#include <algorithm>

#include <wx/dcbuffer.h>

#include "foundation/services/UiScale.h"
#include "foundation/ui/ToolkitColours.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// The Windows colour index of button text.
constexpr unsigned int kButtonTextColour = 18;
const wxColour kFrame(55, 55, 55);
const wxColour kText(33, 33, 33);

void Fill(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

// A box with its one-pixel frame; the inside is dimmed in light themes.
void Box(wxDC& dc, const wxRect& rect, int frame, wxColour inside, bool lightTheme, double dim)
{
    Fill(dc, rect, kFrame);
    if (lightTheme)
        korta_util::VD_DimColor(inside, true, dim);
    Fill(dc, wxRect(rect).Deflate(frame), inside);
}

} // namespace

CVDGitLegendStatic::CVDGitLegendStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                       const wxSize& size, long style)
    : wxControl(parent, id, pos, size, style, wxDefaultValidator, wxControlNameStr)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_Font = GetFont();
    SetStaticText(label, false);
    Bind(wxEVT_ERASE_BACKGROUND, &CVDGitLegendStatic::OnEraseBackGround, this);
    Bind(wxEVT_PAINT, &CVDGitLegendStatic::OnPaint, this);
}

void CVDGitLegendStatic::SetStaticText(const wxString& text, bool bInvalidate)
{
    if (text == m_stText)
        return;
    m_stText = text;
    if (bInvalidate)
        Refresh();
}

void CVDGitLegendStatic::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientRect());
}

void CVDGitLegendStatic::Draw(wxDC& dc, const wxRect& r) const
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    const kortaThemes::Theme* theme = library ? library->GetCurrent(false) : nullptr;
    wxColour background = GetBackgroundColour();
    bool lightTheme = false;
    if (theme) {
        background = kortaThemes::wxCol(theme->windowLayout_.dockablePanelBackground.color_);
        lightTheme = korta_util::IsLightTheme(
            kortaThemes::wxCol(kortaThemes::GetCompare(theme).textCompare.matchText.fg_));
    }
    // Inclusive right and bottom, as the boxes are measured.
    const int right = r.GetRight(), bottom = r.GetBottom();
    Fill(dc, r, background);

    wxFont titleFont = m_Font;
    titleFont.SetFractionalPointSize(m_Font.GetFractionalPointSize() * 1.5);
    const wxString title = m_bDrawBottom ? _("Merge Tools") : _("Diff Tools");
    dc.SetFont(titleFont);
    const int H = dc.GetTextExtent(title).y;
    const int S = korta_util::GetScale() >= 150 ? 64 : 32;
    const int header = std::max(H, S);
    const wxIcon icon =
        vdBmpProvider::GetGitIcon(VDBMP_KORTA_NEW_GITMODE_C, S == 64 ? sizeTypeGit64 : sizeTypeGit32);
    if (icon.IsOk())
        dc.DrawIcon(icon, r.x, H > S ? r.y + H - S : r.y);
    const int titleX = r.x + S + korta_util::Scale(8);
    const wxRect titleRect(titleX, r.y + header / 2 - H / 2, std::max(0, right - titleX), H);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(korta_util::GetSysColor(kButtonTextColour));
    dc.DrawLabel(title, titleRect, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);

    const int T = titleRect.GetBottom() + 1 + korta_util::Scale(10);
    const int U = static_cast<int>((bottom - T) * (m_bDrawBottom ? 0.6 : 1.0));
    const int W = (right - r.x) / 2;
    const int P = korta_util::Scale(1);
    Box(dc, wxRect(wxPoint(r.x, T), wxPoint(right, T + U)), P, wxColour(84, 84, 84), lightTheme, 0.6);
    dc.SetPen(wxPen(kFrame, 1));
    dc.DrawLine(r.x + W, T, r.x + W, T + U);
    if (m_bDrawBottom)
        Box(dc, wxRect(wxPoint(r.x, T + U), wxPoint(right, bottom)), P, wxColour(86, 94, 81), lightTheme, 0.4);

    dc.SetFont(m_Font);
    dc.SetTextForeground(kText);
    const int centred = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
    dc.DrawLabel(_("Local file"), wxRect(wxPoint(r.x + 1, T), wxPoint(r.x + W - 1, T + U)), centred);
    dc.DrawLabel(_("Remote file"), wxRect(wxPoint(r.x + W + 1, T), wxPoint(right - 1, T + U)), centred);
    if (!m_bDrawBottom)
        return;
    const int L = static_cast<int>((bottom - T - U) / 2.5);
    dc.SetTextForeground(wxColour(174, 242, 213));
    dc.DrawLabel(_("Merged result"), wxRect(wxPoint(r.x + 1, T + U), wxPoint(right - 1, T + U + L)), centred);
    dc.SetTextForeground(kText);
    dc.DrawLabel(_("This is the file that will be saved\nback to the repository"),
                 wxRect(wxPoint(r.x + 1, T + U + L), wxPoint(right - 1, bottom)), centred);
}
