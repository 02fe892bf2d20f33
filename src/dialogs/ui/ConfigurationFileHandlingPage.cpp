// The options dialog's File Handling page: the prompts about changed and missing files, and the encoding used
// when none can be detected with the code page that stands for ANSI.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/services/AppServices.h"
#include "themes/ui/KortaChoice.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"

using vd_options::AddCheckBox;
using vd_options::kPageBorder;

namespace {

// The default encoding's choice items, by stored number: 0 ANSI, 1 UTF-8, 2 UTF-16.
constexpr int kEncodingAnsi = 0;
constexpr int kEncodingUtf8 = 1;
constexpr int kEncodingUtf16 = 2;

// A choice that stretches over the page's width, with a small gap at its right.
wxChoice* AddStretchedChoice(wxWindow* page, wxSizer* column)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* choice = new kortaThemes::kortaChoice(0, page, wxID_ANY);
    row->Add(choice, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(5, 5);
    column->Add(row, 0, wxEXPAND | wxALL, kPageBorder);
    return choice;
}

} // namespace

wxWindow* Configuration::CreateFileHandlingPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent);
    auto* book = new wxNotebook(page, wxID_ANY);

    auto* misc = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, book);
    auto* miscColumn = new wxBoxSizer(wxVERTICAL);
    const auto check = [&](const wxString& label) { return AddCheckBox(misc, miscColumn, label); };
    itemCheckFileChangeDetect = check(_("File change detection"));
    itemCheckAddressBarFileNotExist = check(_("Prompt when file/folder path typed in address bar does not exist"));
    m_ChkHistoryDoesNotExist = check(_("Prompt when file/folder in file history does not exist"));
    misc->SetSizer(miscColumn);
    book->AddPage(misc, _("Misc."));

    auto* encoding = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, book);
    auto* encodingColumn = new wxBoxSizer(wxVERTICAL);
    encodingColumn->Add(
        new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, encoding, wxID_ANY,
                                         _("Default encoding (for comparing pasted text and when auto-detect fails):")),
        0, wxALL, kPageBorder);
    m_encodingControl = AddStretchedChoice(encoding, encodingColumn);
    encodingColumn->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, encoding,
                                                         wxID_ANY, _("Default code page (for ANSI encoding):")),
                        0, wxALL, kPageBorder);
    m_codePageControl = AddStretchedChoice(encoding, encodingColumn);
    encoding->SetSizer(encodingColumn);
    book->AddPage(encoding, _("Encoding"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book, 1, wxEXPAND | wxALL, kPageBorder);
    page->SetSizer(sizer);
    return page;
}

void Configuration::SetDefaultEncodingValue(int iEncoding)
{
    if (m_encodingControl)
        m_encodingControl->SetSelection(iEncoding == kEncodingAnsi || iEncoding == kEncodingUtf16 ? iEncoding
                                                                                                 : kEncodingUtf8);
}

int Configuration::GetDefaultEncodingValue() const
{
    if (!m_encodingControl)
        return kEncodingUtf8;
    const int selected = m_encodingControl->GetSelection();
    return selected == kEncodingAnsi || selected == kEncodingUtf16 ? selected : kEncodingUtf8;
}

void Configuration::SetDefaultCodePage(int iEncoding)
{
    if (!m_codePageControl)
        return;
    for (const auto& [position, entry] : m_wsAvailableEncodings)
        if (static_cast<int>(entry.encoding_) == iEncoding) {
            m_codePageControl->SetSelection(position);
            return;
        }
}

int Configuration::GetDefaultCodePage() const
{
    if (!m_codePageControl)
        return 0;
    const auto entry = m_wsAvailableEncodings.find(m_codePageControl->GetSelection());
    return entry == m_wsAvailableEncodings.end() ? 0 : static_cast<int>(entry->second.encoding_);
}

void Configuration::LoadFileHandlingSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    itemCheckFileChangeDetect->SetValue(c.FileChangeDetection());
    itemCheckAddressBarFileNotExist->SetValue(c.AddressBarFileNotExist());
    m_ChkHistoryDoesNotExist->SetValue(c.HistoryDoesNotContain());
    if (m_encodingControl) {
        m_encodingControl->Clear();
        for (const char* name : {"ANSI", "UTF-8", "UTF-16"})
            m_encodingControl->Append(name);
        SetDefaultEncodingValue(c.DefaultEncoding());
    }
    if (m_codePageControl) {
        m_codePageControl->Clear();
        GetAvailableEncodingNamesAndEncodings(m_wsAvailableEncodings);
        for (const auto& [position, entry] : m_wsAvailableEncodings)
            m_codePageControl->Append(entry.wsName_);
        SetDefaultCodePage(c.DefaultCodePage());
    }
}

void Configuration::ApplyFileHandlingChanges()
{
    vdConfig& c = *vdConfig::Instance();
    c.SetShowMoveToFSConfirm(0);
    c.SetFileChangeDetection(itemCheckFileChangeDetect->GetValue());
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_bDetectFileOnChange = itemCheckFileChangeDetect->GetValue() ? 1 : 0;
    c.SetAddressBarFileNotExist(itemCheckAddressBarFileNotExist->GetValue());
    c.SetHistoryDoesNotContain(m_ChkHistoryDoesNotExist->GetValue());
    c.SetDefaultEncoding(GetDefaultEncodingValue());
    c.SetDefaultCodePage(GetDefaultCodePage());
}
