// The file preview pane: a read-only text view of the start of one file.
#include "panes/ui/FilePreviewNB.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/textctrl.h>

#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {
// A preview shows the beginning of a file only; large files are not read whole for it.
constexpr size_t kPreviewBytes = 64 * 1024;
} // namespace

FilePreviewNB::FilePreviewNB(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : kortaThemes::kortaAuiNotebook(kortaThemes::ThemePropertyTabArt::LEGENDS_AND_FILTERS, parent, id, pos, size, style)
{
    Bind(wxEVT_SHOW, &FilePreviewNB::OnShowPane, this);
    Bind(wxEVT_IDLE, &FilePreviewNB::OnIdle, this);
}

wxTextCtrl* FilePreviewNB::GetTextCtrl()
{
    if (m_pText)
        return m_pText;
    m_pText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxBORDER_NONE);
    AddPage(m_pText, _("Preview"), true);
    UpdateTextFont();
    Unbind(wxEVT_IDLE, &FilePreviewNB::OnIdle, this);
    return m_pText;
}

void FilePreviewNB::OnShowPane(wxShowEvent& event)
{
    event.Skip();
    // Made before the pane is first drawn.
    if (event.GetEventObject() == this && event.IsShown())
        GetTextCtrl();
}

void FilePreviewNB::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // A pane docked in view from the start is shown without being told: it gets its text view once on screen.
    if (IsShownOnScreen())
        GetTextCtrl();
}

void FilePreviewNB::UpdateTextFont()
{
    if (!m_pText)
        return;
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    const kortaThemes::Compare& compare = kortaThemes::GetCompare(library ? library->GetCurrent(false) : nullptr);
    m_pText->SetForegroundColour(*wxBLACK);
    if (wxTheApp)
        m_pText->SetForegroundColour(kortaThemes::wxCol(compare.textCompare.relationalLines));
    m_pText->SetFont(kortaThemes::GetWxFont(compare.textCompare.font));
}

void FilePreviewNB::SetPreviewFileText(const wchar_t* path)
{
    GetTextCtrl()->Clear();
    if (!path || !*path)
        return;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return;
    std::string bytes(kPreviewBytes, '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    // Shown as text only when it reads as UTF-8; other bytes are not guessed at here.
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    m_pText->ChangeValue(text);
}

wxString FilePreviewNB::GetPreviewText() const { return m_pText ? m_pText->GetValue() : wxString(); }
