// The Git panes' label: painted by the program in the panel's background and the theme's (or its own) text
// colour, one line or centred rows cut to the pane's width.
#include "widgets/ui/VDStatic.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "foundation/ui/WrappedLabel.h"
#include "themes/DisabledColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemedPaintHook.h"
#include "themes/ui/ToolkitThemeValues.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVDStatic, kortaThemes::kortaStaticText);
wxBEGIN_EVENT_TABLE(CVDStatic, kortaThemes::kortaStaticText)
    EVT_WINDOW_DESTROY(CVDStatic::OnWindowDestroy)
    EVT_PAINT(CVDStatic::OnPaint)
wxEND_EVENT_TABLE()

namespace {

bool IsGitCaptionId(wxWindowID id)
{
    using namespace vdgit::ui;
    return id == kConflictsFolderLabelId || id == kRepositoriesCountLabelId || id == kConflictsCountLabelId ||
           id == kConflictsResolvedLabelId;
}

} // namespace

CVDStatic::CVDStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                     long style)
    : kortaThemes::kortaStaticText(parent, id, label, pos, size, style), m_WndId(id)
{
    // The native label sends no paint events: its drawing is replaced by the label's own.
    kortaThemes::HookThemedPaint(this, kortaThemes::PaintStage::replace, [this](wxDC& dc) { PaintBuffered(dc); });
    ApplyThemeLocal();
    // Measured in the font it is painted in, so that a short label is not cut.
    SetFont(PaintFont());
    SetInitialSize(size);
}

int CVDStatic::SetLabelTextEx(const wxString& wsText, bool /*bWrapWords*/, int iParentLength)
{
    m_iParentLength = iParentLength;
    const wxSize size = GetSize();
    SetFont(PaintFont());
    const int textWidth = GetTextExtent(wsText).x;
    m_vBorders.clear();
    if (textWidth >= size.x) {
        // A sixth of the pane is left free around the rows. The rows are drawn centred in the label, so none may
        // be wider than the label, or than the six sevenths while the label is narrower (not laid out yet).
        const int wrapWidth = iParentLength - iParentLength / 7;
        const int height =
            korta_util::GetWrappedSections(this, wsText, m_vBorders, wrapWidth, std::max(size.x, wrapWidth));
        SetMinSize(wxSize(-1, std::max(size.y - 1, height)));
    }
    SetLabelText(wsText);
    Refresh(false);
    return 0;
}

wxSize CVDStatic::DoGetBestSize() const
{
    if (m_vBorders.empty()) {
        // The native label measures in its own font; the label is painted in the paint font.
        wxSize size = kortaThemes::kortaStaticText::DoGetBestSize();
        wxClientDC dc(const_cast<CVDStatic*>(this));
        dc.SetFont(PaintFont());
        const wxSize text = dc.GetMultiLineTextExtent(GetLabelText());
        return wxSize(std::max(size.x, text.x), std::max(size.y, text.y));
    }
    int width = 0;
    const std::vector<wxString> rows = GetRowTexts();
    for (const wxString& row : rows)
        width = std::max(width, GetTextExtent(row).x);
    return wxSize(width, static_cast<int>(rows.size()) * m_vBorders.front().iItemHeight_);
}

void CVDStatic::ApplyTheme()
{
    // The size the pane's layout gave the label. A new font resizes the native label to its rows as the new
    // font measures them; the rows are cut again for the laid-out width, not for that one, and the pane then
    // lays the label out again for the height the new rows need.
    const wxSize laidOut = GetSize();
    kortaThemes::kortaStaticText::ApplyTheme();
    SetFont(PaintFont());
    if (m_iParentLength == 0 && m_vBorders.empty())
        SetInitialSize(wxDefaultSize);
    if (m_iParentLength > 0) {
        SetSize(laidOut);
        SetLabelTextEx(GetLabelText(), true, m_iParentLength);
        if (GetContainingSizer() && GetParent())
            GetParent()->Layout();
    }
}

void CVDStatic::SetOwnTextColor(const wxColour& clrText)
{
    if (!m_pClrText)
        m_pClrText = std::make_unique<wxColour>();
    *m_pClrText = clrText;
}

void CVDStatic::SetFrGrndColor(const wxColour& clrRef, bool bInvalidate)
{
    m_clrrefFrGrnd = clrRef;
    if (bInvalidate)
        Refresh(false);
}

void CVDStatic::SetBkGrndColor(const wxColour& clrRef, bool /*bInvalidate*/)
{
    m_clrrefBkGrndStart = clrRef;
    m_clrrefBkGrndFinish = clrRef;
    Refresh(false);
}

void CVDStatic::SetBkGrndColorFinish(const wxColour& clrRef, bool bInvalidate)
{
    m_clrrefBkGrndFinish = clrRef;
    if (bInvalidate)
        Refresh(false);
}

std::vector<wxString> CVDStatic::GetRowTexts() const
{
    std::vector<wxString> rows;
    if (m_vBorders.empty()) {
        rows.push_back(GetLabelText());
        return rows;
    }
    int row = -1;
    for (const stWrappedLabelItem& section : m_vBorders) {
        if (section.iRow_ != row || rows.empty()) {
            rows.emplace_back();
            row = section.iRow_;
        }
        rows.back() += section.wsText_;
    }
    return rows;
}

wxFont CVDStatic::PaintFont() const
{
    const auto* library = kortaThemes::ThemeLibrary::GetPtr();
    const kortaThemes::Theme* theme = library ? library->GetCurrent(false) : nullptr;
    if (theme && IsGitCaptionId(m_WndId))
        return kortaThemes::GetWxFont(theme->windowLayout_.dockableWindowsFont_);
    return GetFont();
}

wxColour CVDStatic::TextColour() const
{
    if (m_pClrText)
        return *m_pClrText;
    const kortaThemes::Color& text = theme_.color.text;
    if (IsEnabled())
        return kortaThemes::wxCol(text);
    auto* self = const_cast<CVDStatic*>(this);
    return kortaThemes::wxCol(kortaThemes::GetDisabledColor(kortaThemes::GetParentPanelBgColor(self), text));
}

void CVDStatic::Draw(wxDC& dc)
{
    const wxSize client = GetClientSize();
    wxRect rect(GetClientAreaOrigin(), client);
    const wxColour background = kortaThemes::wxGetParentPanelBgColor(this);
    dc.SetFont(PaintFont());
    // Cleared rather than drawn as a rectangle: an outline may be smoothed into the edge pixels.
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetTextBackground(background);
    dc.SetTextForeground(TextColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_vBorders.empty()) {
        dc.DrawText(GetLabelText(), 0, 0);
        return;
    }
    const std::vector<wxString> rows = GetRowTexts();
    std::size_t section = 0;
    for (const wxString& row : rows) {
        // Each "&" of the text is drawn, none taken for a mnemonic.
        dc.DrawLabel(wxControl::EscapeMnemonics(row), rect, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
        const int rowOfLine = m_vBorders[section].iRow_;
        while (section < m_vBorders.size() && m_vBorders[section].iRow_ == rowOfLine)
            ++section;
        if (section < m_vBorders.size())
            rect.y += m_vBorders[section].iItemHeight_;
    }
}

void CVDStatic::PaintBuffered(wxDC& target)
{
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    wxBitmap bitmap(client.x, client.y);
    {
        wxMemoryDC memory(bitmap);
        Draw(memory);
    }
    target.DrawBitmap(bitmap, 0, 0);
}

void CVDStatic::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintBuffered(dc);
}

void CVDStatic::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    if (event.GetEventObject() == this)
        m_pClrText.reset();
    NotifyDestroyOf(this, event);
}
