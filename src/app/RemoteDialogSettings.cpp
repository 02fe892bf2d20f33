// Reading the "Remote Settings" the remote Open, Save As and browser windows start from.
#include "app/RemoteDialogSettings.h"

#include "config/Config.h"

korta::RemoteDialogDefaults RemoteDialogDefaultsFrom(const vdConfig& config)
{
    korta::RemoteDialogDefaults d;
    d.dialogSortType = config.DialogSortType();
    d.dialogHideDirectories = config.DialogHideRemoteDirectories();
    d.dialogCloseAfterTransfer = config.DialogCloseAfterTransfer();
    d.dialogSortListing = config.DialogSortRemoteListing();
    d.dialogLastAccount = config.DialogLastAccount();
    d.browserRemoteSortType = config.BrowserRemoteSortType();
    d.browserLocalSortType = config.BrowserLocalSortType();
    d.browserHideDirectories = config.BrowserHideRemoteDirectories();
    d.browserCollapseTree = config.BrowserCollapseTree();
    d.browserSortListing = config.BrowserSortRemoteListing();
    d.browserLastAccount = config.BrowserLastAccount();
    return d;
}
