// The options dialog's FTP page: five switches for remote files, shown from the application's running copies and
// written to both those and the settings store; the store's FTP lock disables them all.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/services/AppServices.h"
#include "themes/ui/KortaPanel.h"

using vd_options::AddCheckBox;

namespace {

constexpr int kPageId = 11150;
constexpr int kExplorerId = 11151;
constexpr int kLogId = 11152;
constexpr int kAvoidDownloadId = 10008;
constexpr int kUseCrcId = 11153;
constexpr int kCrcPromptId = 11154;

// The CRC prompt's show-or-answer values as the page writes them: shown, or not shown and answered OK.
constexpr unsigned kPromptShown = 1;
constexpr unsigned kPromptAnsweredOk = 8;

} // namespace

wxWindow* Configuration::CreateFtpPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kPageId);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_chbxShowFTPAccountsInExplorer = AddCheckBox(page, column, _("Display FTP accounts in File View"), kExplorerId);
    m_chbxShowFTPAccountsInExplorer->SetName("IDC_CHECK_FTPEXPLORER");
    m_chbxShowFTPLog = AddCheckBox(page, column, _("Show FTP log in output window"), kLogId);
    m_chbxShowFTPLog->SetName("IDC_CHECK_SHOWFTPLOG");
    m_chkAvoidDownload = AddCheckBox(
        page, column, _("&Use server file listing for basic folder compare   (avoids downloading files)"),
        kAvoidDownloadId);
    m_chbxFTPUseCRC = AddCheckBox(page, column, _("Use CRC compare for FTP files"), kUseCrcId);
    m_chbxFTPUseCRC->SetName("IDC_FTP_CRC_CHECK");
    m_chbxFTPShowCRCPrompt = AddCheckBox(page, column, _("Prompt when FTP server does not support CRC"), kCrcPromptId);
    m_chbxFTPShowCRCPrompt->SetName("IDC_SHOW_CRC_NS_CHECK");
    page->SetSizer(column);

    // These four enable Apply themselves and stop there; the server-listing box goes on to the dialog's handler.
    for (wxCheckBox* box : {m_chbxShowFTPAccountsInExplorer, m_chbxShowFTPLog, m_chbxFTPUseCRC, m_chbxFTPShowCRCPrompt})
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            if (m_bApply)
                m_bApply->Enable();
        });
    for (wxCheckBox* box : {m_chbxShowFTPAccountsInExplorer, m_chbxShowFTPLog, m_chkAvoidDownload, m_chbxFTPUseCRC,
                            m_chbxFTPShowCRCPrompt})
        box->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) {
            // The switches follow the lock while the dialog is up.
            event.Enable(!vdConfig::Instance()->LockFTP());
        });
    return page;
}

void Configuration::InitFTPData()
{
    const vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return;
    m_chbxShowFTPAccountsInExplorer->SetValue(app->m_iFTPExplorer > 0);
    m_chbxShowFTPLog->SetValue(app->m_iShowFTPLog > 0);
    m_chbxFTPUseCRC->SetValue(app->m_iUseCRC > 0);
    m_chkAvoidDownload->SetValue(app->m_bAvoidDownload);
    m_chbxFTPShowCRCPrompt->SetValue((app->m_uiShowCRCNSMsg & kPromptShown) != 0);
}

int Configuration::ApplyFTPChanes()
{
    vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return 0;
    vdConfig& c = *vdConfig::Instance();
    // The file-view switch is kept like the log and CRC switches, so that the next start shows what was chosen.
    app->m_iFTPExplorer = m_chbxShowFTPAccountsInExplorer->GetValue() ? 1 : 0;
    c.SetFTPExplorer(app->m_iFTPExplorer);
    app->m_iShowFTPLog = m_chbxShowFTPLog->GetValue() ? 1 : 0;
    c.SetShowFTPLog(app->m_iShowFTPLog);
    app->m_iUseCRC = m_chbxFTPUseCRC->GetValue() ? 1 : 0;
    c.SetUseCRC(app->m_iUseCRC);
    app->m_uiShowCRCNSMsg = m_chbxFTPShowCRCPrompt->GetValue() ? kPromptShown : kPromptAnsweredOk;
    c.SetShowCRCNSMsg(static_cast<int>(app->m_uiShowCRCNSMsg));
    app->m_bAvoidDownload = m_chkAvoidDownload->GetValue();
    c.SetAvoidDownload(app->m_bAvoidDownload);
    return m_links.changeAccountStore ? m_links.changeAccountStore() : 0;
}
