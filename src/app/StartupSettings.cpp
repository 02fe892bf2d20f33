// The application's copies of settings, taken once at start-up.
#include "app/StartupSettings.h"

#include "config/Config.h"
#include "foundation/services/AppServices.h"

namespace vd {

// Copies values from the settings store into the application object by plain assignment, so both
// objects must already exist and a later change in the store does not reach these copies by
// itself. The two functions share the application's text-view record: this one sets its split
// buttons and manual file compare, and InitViewSettings sets the frame and scroll switches, so the
// record is filled only after both have run. Neither relies on the other having run first.
void InitGlobalSettings(vdConfig& config, AppServices& app)
{
    app.m_bFMSNoCompareOnLoad = config.LoadFileBeforeCompare();
    app.m_bBackupCopy = config.CreateBackupCopy() ? 1 : 0;
    app.m_sBackupPath = config.BackupPath().ToStdWstring();
    app.m_bNavigateAfterStart = config.MoveToFirstDiffAfterCompare() ? 1 : 0;
    app.m_bNavigateAfterMerge = config.MoveToNextDiffAfterMerge() ? 1 : 0;
    app.m_uiShowCRCNSMsg = static_cast<unsigned>(config.ShowCRCNSMsg());
    app.m_uiShowPromptBeforeEncrypt = static_cast<unsigned>(config.ShowPromptBeforeEncrypt());
    app.m_iFTPExplorer = config.FTPExplorer();
    app.m_iShowFTPLog = config.ShowFTPLog();
    app.m_iUseCRC = config.UseCRC();
    app.m_strFindHistory = config.FindHistory().ToStdWstring();
    app.m_bAvoidDownload = config.AvoidDownload();
    app.m_bSaveResInUnicode = config.BackupSaveResultInUnicode() ? 1 : 0;
    app.m_textView.m_bShowSplitButtons = config.MergeButtonsOnSplitter();
    app.m_bMarkMergedBlocks = config.MarkMergedBlocks();
    app.SetShowProgressCtrl(config.ShowProgress() ? 1 : 0);
    app.m_bDetectFileOnChange = config.FileChangeDetection() ? 1 : 0;
    app.m_textView.m_bManualFileCompare = config.ManualFileCompare();
    app.m_bManualFolderCompare = config.ManualFolderCompare();
    // The one write to the store in this function, and the reason it takes the store as non-const.
    config.SetDoNotShowAgain(false);
    // One layout flag for the formats 0 to 2, none for 3; an unknown format leaves them as they were.
    const int format = config.OutputFormat();
    // Format 1 sets the flags to 0, 1, 0 and format 3 sets them to 0, 0, 0. Without the range
    // check, a value such as 7 would also clear all three and act like format 3.
    if (format >= 0 && format <= 3) {
        app.m_bSBSResult = format == 0 ? 1 : 0;
        app.m_bDICResult = format == 1 ? 1 : 0;
        app.m_bOFOResult = format == 2 ? 1 : 0;
    }
}

void InitViewSettings(const vdConfig& config, AppServices& app)
{
    app.m_textView.m_bShowAdditionalFrame = config.ShowActiveLineWindow();
    app.m_textView.m_bUseVSyncScroll = config.VerticalScrollSync();
    app.m_textView.m_bUseHSyncScroll = config.HorizontalScrollSync();
    app.m_textView.m_bUseBSyncScroll = config.BottomScrollSync();
}

} // namespace vd
