// vdxComboBox: the kept path, its shortened form for the box's width, and the full form while editing.
#include "widgets/ui/VdxComboBox.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "foundation/display/UiScale.h"
#include "foundation/ui/ComboPathShortening.h"

namespace {

// The width a path box asks for before scaling; its pane gives it more.
constexpr unsigned kLeastWidth = 100;
// The marker of a shortened path, as it appears inside a shown text.
constexpr const wchar_t* kShownMarker = L"(...)";

} // namespace

vdxComboBox::vdxComboBox(wxWindow* parent, wxWindowID id, long style)
    : wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, style)
{
    Bind(wxEVT_SIZE, &vdxComboBox::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &vdxComboBox::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &vdxComboBox::OnKillFocus, this);
}

void vdxComboBox::SetWindowText(const wxString& fullPath, const wxString& shortPath, bool shorten)
{
    if (!fullPath.Contains(kShownMarker))
        m_sFullWindowText = fullPath;
    m_bShorten = shorten;
    wxString shown = shortPath.empty() ? m_sFullWindowText : shortPath;
    // Being edited, the box goes on showing the whole path.
    if (shorten && !m_bEditing)
        GetShortPath(shown);
    m_sShortWindowText = shown;
    if (GetValue() != shown)
        ShowText(shown);
}

wxString vdxComboBox::GetWindowText() const
{
    const wxString shown = GetValue();
    return !m_sFullWindowText.empty() && shown == m_sShortWindowText ? m_sFullWindowText : shown;
}

void vdxComboBox::GetShortPath(wxString& path) const
{
    const wxSize size = GetSize();
    // Before its first layout the box has no room to measure against.
    if (path.empty() || size.x <= size.y)
        return;
    wxClientDC dc(const_cast<vdxComboBox*>(this));
    dc.SetFont(GetFont());
    const wxRect rect(GetPosition(), size);
    korta_util::GetShortenPath(path, &rect, &dc, nullptr);
}

void vdxComboBox::UpdateTextWidth()
{
    // A text typed over the path is the user's: it is not shortened under their hands.
    if (!m_bShorten || m_sFullWindowText.empty() || GetValue() != m_sShortWindowText)
        return;
    SetWindowText(m_sFullWindowText, m_sFullWindowText, true);
}

wxSize vdxComboBox::DoGetBestSize() const
{
    wxSize best = wxComboBox::DoGetBestSize();
    best.x = std::min(best.x, static_cast<int>(vd::VDScale(kLeastWidth)));
    return best;
}

void vdxComboBox::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_bWidthUpdatePending)
        return;
    // The text changes once the resize is through: setting it inside the size handling would not be shown.
    m_bWidthUpdatePending = true;
    CallAfter([this] {
        m_bWidthUpdatePending = false;
        UpdateTextWidth();
    });
}

void vdxComboBox::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    m_bEditing = true;
    if (!m_sFullWindowText.empty() && GetValue() == m_sShortWindowText && m_sShortWindowText != m_sFullWindowText) {
        m_sShortWindowText = m_sFullWindowText;
        ShowText(m_sFullWindowText);
    }
}

void vdxComboBox::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    m_bEditing = false;
    const wxString text = GetWindowText();
    // A typed path becomes the kept one; either way the box shows its short form again.
    if (text != m_sFullWindowText && !text.empty())
        SetWindowText(text, text, true);
    else if (m_bShorten && !m_sFullWindowText.empty())
        SetWindowText(m_sFullWindowText, m_sFullWindowText, true);
}

void vdxComboBox::ShowText(const wxString& text)
{
    ChangeValue(text);
    SetInsertionPointEnd();
}
