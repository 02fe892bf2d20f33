// Reading and writing the "Remote Settings" the remote Open, Save As and browser windows start from.
#include "app/RemoteDialogSettings.h"

#include "config/Config.h"

// Copies eleven remote dialog settings between the configuration and korta::RemoteDialogDefaults,
// one getter per field on the way in and the matching setter on the way out. The two functions
// share no state and check no value. A field added to the struct needs a line in both, or loading
// leaves it at its default and storing drops it.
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

// Overwrites all eleven settings, changed or not, so d should start from RemoteDialogDefaultsFrom;
// a freshly made struct would replace the configured values with its own defaults.
void StoreRemoteDialogDefaults(vdConfig& config, const korta::RemoteDialogDefaults& d)
{
    config.SetDialogSortType(d.dialogSortType);
    config.SetDialogHideRemoteDirectories(d.dialogHideDirectories);
    config.SetDialogCloseAfterTransfer(d.dialogCloseAfterTransfer);
    config.SetDialogSortRemoteListing(d.dialogSortListing);
    config.SetDialogLastAccount(d.dialogLastAccount);
    config.SetBrowserRemoteSortType(d.browserRemoteSortType);
    config.SetBrowserLocalSortType(d.browserLocalSortType);
    config.SetBrowserHideRemoteDirectories(d.browserHideDirectories);
    config.SetBrowserCollapseTree(d.browserCollapseTree);
    config.SetBrowserSortRemoteListing(d.browserSortListing);
    config.SetBrowserLastAccount(d.browserLastAccount);
}
