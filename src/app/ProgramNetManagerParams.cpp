// The main window's remote-file manager parameters.
#include "app/ProgramNetManagerParams.h"

#include "app/RemoteAccountsLocation.h"
#include "app/RemoteDialogSettings.h"
#include "net/NetEventIds.h"

korta::NET_MANAGER_PARAMS ProgramNetManagerParams(const vdConfig& config, wxEvtHandler* handler, wxWindow* window)
{
    korta::NET_MANAGER_PARAMS params;
    params.accountsStoreDescriptor = CreateAccountStoreDescriptor(config);
    params.idList = {korta::kortaID_NET_PROTOCOL_FILE_OPEN,      korta::kortaID_NET_PROTOCOL_FILE_SAVE,
                     korta::kortaID_NET_LOGGING_ALL,             korta::kortaID_NET_PROTOCOL_RETRIEVE_URL,
                     korta::kortaID_NET_PROTOCOL_BATCH_DOWNLOAD, korta::kortaID_NET_PROTOCOL_BATCH_UPLOAD,
                     korta::kortaID_NET_PROTOCOL_BATCH_DELETE,   korta::kortaID_NET_PROTOCOL_LIST,
                     korta::kortaID_NET_PROTOCOL_REMOTE_CRC_OPEN, korta::kortaID_NET_PROTOCOL_CHECK_FEATURES,
                     korta::kortaID_NET_ACCOUNTS_ALL};
    params.eventHandler = handler;
    params.mainWindow = window;
    params.dialogs = RemoteDialogDefaultsFrom(config);
    params.flags = korta::kNetNoQueueDialog;
    return params;
}
