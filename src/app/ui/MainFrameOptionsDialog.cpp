// MainFrameSettings: opening the options dialog, from the menu and when Git asks for its settings; the dialog's OK
// and Apply hand the settings to the commit. Beside it, the file extension lists window.
#include <memory>

#include <wx/intl.h>
#include <wx/utils.h>

#include "app/CommandLineRun.h"
#include "app/FileExtensionListEdit.h"
#include "app/ui/FileExtensionsDialog.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/UpdateActiveSession.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionTreeCtrl.h"

namespace {

// The options dialog's window id.
constexpr int kPreferencesDialogId = 11000;
constexpr int kApplyDefaultsDialogId = 10413;
// Git's request is posted while its own window is still busy: the dialog opens once that has settled.
constexpr int kGitSettingsDelayMs = 50;

} // namespace

void MainFrameSettings::OnEditPreferences(wxCommandEvent&) { ShowConfigurations(-1); }

void MainFrameSettings::OnSpecifyExtensions(wxCommandEvent&)
{
    if (!m_pFileExtensionsDlg) {
        wxString pattern;
        if (const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
            pattern = korta_util::ActiveFramePattern(session->GetCompareMode(), session->GetFileName(1));
        m_pFileExtensionsDlg = new dlgFileExtensions(&m_frame, m_frame.m_pExtensions, pattern);
    }
    m_pFileExtensionsDlg->Show(true);
    m_pFileExtensionsDlg->Raise();
}

void MainFrameSettings::ShowConfigurations(int iPageToSet)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (iPageToSet >= 0)
        m_nLastActivePage = iPageToSet;
    if (m_preferencesDlg) {
        m_preferencesDlg->m_pParentSession = session;
        m_preferencesDlg->m_nPageIndex = m_nLastActivePage;
        m_preferencesDlg->LoadConfig();
    } else {
        m_preferencesDlg = new Configuration(&m_frame, session, m_nLastActivePage, kPreferencesDialogId,
                                             _("Preferences"), wxDefaultPosition, wxDefaultSize,
                                             wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        Configuration::FrameLinks links;
        links.commit = [this](bool bIsModified, bool bMenuModified) {
            UpdateLAFPreviewColorsAndFonts();
            ComittConfigurationChanges(bIsModified, bMenuModified);
        };
        links.showHelp = [this] { m_frame.ToolCommands().DisplayHelpTopic(); };
        links.showSessionProperties = [this] {
            if (vdOpenSession* active = m_frame.GetActiveSession(); active && m_frame.DockedPanes().GetSessionTree())
                m_frame.DockedPanes().GetSessionTree()->OpenSessionPropertiesDialog(active, true);
        };
        links.repaintActiveSession = [this] {
            if (vdMDIChildFrame* active = m_frame.GetActiveSessionFrame()) {
                active->Refresh();
                active->Update();
            }
        };
        links.askApplyDefaults = [](wxWindow* parent) {
            vdxUpdateActiveSession ask(parent, kApplyDefaultsDialogId, _("VeldaneX-Update Active Session Properties"),
                                       wxDefaultPosition, wxSize(400, 300),
                                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
            ask.ShowModal();
        };
        links.placeSessionTabs = [this] { m_frame.SessionNotebook().PlaceSessionTabs(); };
        links.programVersion = kVdxVersion;
        m_frame.Menus().LinkToolbarCustomization(links.customizeToolbars, links.applyToolbarChanges);
        links.customizeMenus = [this](wxWindow* parent) { return m_frame.Menus().CustomizeMenus(parent); };
        m_preferencesDlg->SetFrameLinks(std::move(links));
    }
    m_preferencesDlg->LoadOnInit();
    m_preferencesDlg->InitOnActivateDisabler();
    m_preferencesDlg->Show(true);
    m_preferencesDlg->Raise();
}

void MainFrameSettings::OnShowGitSettings(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!params)
        return;
    wxMilliSleep(kGitSettingsDelayMs);
    ShowConfigurations(Configuration::kPageGitIntegration);
}
