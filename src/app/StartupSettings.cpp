// The application's copies of settings, taken once at start-up.
#include "app/StartupSettings.h"

#include "config/Config.h"
#include "foundation/services/AppServices.h"

namespace vd {

void InitGlobalSettings(vdConfig& config, AppServices& app)
{
    app.m_bBackupCopy = config.CreateBackupCopy() ? 1 : 0;
    app.m_bSaveResInUnicode = config.BackupSaveResultInUnicode() ? 1 : 0;
    app.SetShowProgressCtrl(config.ShowProgress() ? 1 : 0);
    app.m_textView.m_bManualFileCompare = config.ManualFileCompare();
    app.m_bAvoidDownload = config.AvoidDownload();
    config.SetDoNotShowAgain(false);
}

void InitViewSettings(const vdConfig& config, AppServices& app)
{
    app.m_textView.m_bShowAdditionalFrame = config.ShowActiveLineWindow();
    app.m_textView.m_bUseVSyncScroll = config.VerticalScrollSync();
    app.m_textView.m_bUseHSyncScroll = config.HorizontalScrollSync();
    app.m_textView.m_bUseBSyncScroll = config.BottomScrollSync();
}

} // namespace vd
