// The file preview pane: one page with the auto-show switch and the Hide button above a read-only text view.
#include "panes/ui/FilePreviewNB.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/sizer.h>

#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {
constexpr int kBorder = 5;
// Colour context of the themed text view.
constexpr int kTextContext = 2;
// The most of a file the pane shows.
constexpr long kMaxPreviewBytes = 1L << 20;
} // namespace

FilePreviewNB::FilePreviewNB(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : kortaThemes::kortaAuiNotebook(kortaThemes::ThemePropertyTabArt::LEGENDS_AND_FILTERS, parent, id, pos, size, style)
{
    Bind(wxEVT_SHOW, &FilePreviewNB::OnShowPane, this);
    Bind(wxEVT_IDLE, &FilePreviewNB::OnIdle, this);
}

wxTextCtrl* FilePreviewNB::GetTextCtrl()
{
    if (!m_textPreview)
        CreateControls();
    return m_textPreview;
}

void FilePreviewNB::CreateControls()
{
    Unbind(wxEVT_IDLE, &FilePreviewNB::OnIdle, this);
    auto* page = new kortaThemes::kortaPanel(this, ID_PAGE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);

    auto* row = new wxFlexGridSizer(1, 3, 0, 0);
    row->AddGrowableRow(0);
    row->AddGrowableCol(2);
    sizer->Add(row, 0, wxGROW);
    m_chekShowAuto = new kortaThemes::kortaCheckBox(page, ID_SHOW_AUTO, _("Show Automatically"));
    m_chekShowAuto->SetValue(m_bAutoShow);
    row->Add(m_chekShowAuto, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    row->Add(0, 5, 0, wxALL, kBorder);
    m_btnHide = new kortaThemes::kortaButton(page, ID_HIDE, _("Hide"));
    row->Add(m_btnHide, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_chekShowAuto->Bind(wxEVT_CHECKBOX, &FilePreviewNB::OnShowAutoClick, this);
    m_btnHide->Bind(wxEVT_BUTTON, &FilePreviewNB::OnHideClick, this);

    m_textPreviewPanel = new wxPanel(page, ID_TEXT_PANEL);
    auto* textSizer = new wxBoxSizer(wxVERTICAL);
    m_textPreviewPanel->SetSizer(textSizer);
    m_textPreview = new kortaThemes::kortaTextCtrl(kTextContext, m_textPreviewPanel, wxID_ANY, wxEmptyString,
                                                   wxDefaultPosition, wxDefaultSize,
                                                   wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxBORDER_NONE);
    textSizer->Add(m_textPreview, 1, wxGROW);
    sizer->Add(m_textPreviewPanel, 1, wxGROW);

    // Narrower, the switch and the button would not both fit.
    m_iMinWidth = 20 + m_chekShowAuto->GetBestSize().x + m_btnHide->GetBestSize().x;
    if (page->GetSize().x > m_iMinWidth)
        m_iMinWidth = page->GetSize().x;
    page->SetMinSize(wxSize(m_iMinWidth, -1));
    SetMinSize(wxSize(m_iMinWidth, -1));
    AddPage(page, _("Tab"), true);
    UpdateTextFont();
    // Made while the frame lays its panes out: the frame takes the width once that is through.
    if (m_host)
        CallAfter([this] { m_host->SetFilePreviewMinWidth(m_iMinWidth); });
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
    // A pane docked in view from the start is shown without being told: it gets its controls once on screen.
    if (IsShownOnScreen())
        GetTextCtrl();
}

void FilePreviewNB::SetAutoHideState(bool bCheck)
{
    m_bAutoShow = bCheck;
    if (m_chekShowAuto)
        m_chekShowAuto->SetValue(bCheck);
}

void FilePreviewNB::OnShowAutoClick(wxCommandEvent& event)
{
    event.Skip();
    m_bAutoShow = event.IsChecked();
    if (m_host)
        m_host->SetFilePreviewAutoHide(m_bAutoShow);
}

void FilePreviewNB::OnHideClick(wxCommandEvent& event)
{
    event.Skip();
    if (m_host && m_chekShowAuto)
        m_host->HideFilePreviewPane();
}

void FilePreviewNB::UpdateTextFont()
{
    if (!m_textPreview)
        return;
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    const kortaThemes::Compare& compare = kortaThemes::GetCompare(library ? library->GetCurrent(false) : nullptr);
    m_textPreview->SetForegroundColour(*wxBLACK);
    if (wxTheApp)
        m_textPreview->SetForegroundColour(kortaThemes::wxCol(compare.textCompare.relationalLines));
    m_textPreview->SetFont(kortaThemes::GetWxFont(compare.textCompare.font));
}

void FilePreviewNB::SetPreviewFileText(const wchar_t* pwszFilePath)
{
    if (!GetTextCtrl())
        return;
    if (!pwszFilePath) {
        m_textPreview->Clear();
        m_sLastPath.clear();
        return;
    }
    const wxString path(pwszFilePath);
    // A folder is no file to show.
    if (!wxFileName::FileExists(path) || path == m_sLastPath)
        return;
    wxString text;
    if (FILE* file = std::fopen(path.fn_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        const long length = std::ftell(file);
        std::fseek(file, 0, SEEK_SET);
        if (length > 0) {
            // A click must not hold the window while a large file is read: the head the pane can show is enough.
            // Cut at the last line end so that no character is split.
            const bool cut = length > kMaxPreviewBytes;
            const std::size_t want = static_cast<std::size_t>(cut ? kMaxPreviewBytes : length);
            std::vector<char> buffer(want + 1, '\0');
            std::size_t read = std::fread(buffer.data(), 1, want, file);
            if (cut)
                if (const void* nl = memrchr(buffer.data(), '\n', read))
                    read = static_cast<std::size_t>(static_cast<const char*>(nl) - buffer.data()) + 1;
            buffer[read] = '\0';
            // In the locale's own encoding, up to the first zero byte; bytes it cannot decode give no text.
            if (read > 0)
                text = wxString(buffer.data(), wxConvLibc);
        }
        std::fclose(file);
    }
    m_textPreview->ChangeValue(text);
    m_sLastPath = path;
}

wxString FilePreviewNB::GetPreviewText() const { return m_textPreview ? m_textPreview->GetValue() : wxString(); }
