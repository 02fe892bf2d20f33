// The remote library's event types, made once at start-up.
#include "net/NetEvents.h"

#include <utility>

namespace korta {

int NetCmdToNetId(NetCommand command)
{
    switch (command) {
    case ConnectCmd: return kortaID_NET_PROTOCOL_CONNECT;
    case CloseCmd: return kortaID_NET_PROTOCOL_CLOSE;
    case FolderDownloadCmd: return kortaID_NET_PROTOCOL_FOLDER_DOWNLOAD;
    case FolderUploadCmd: return kortaID_NET_PROTOCOL_FOLDER_UPLOAD;
    case FileDownloadCmd: return kortaID_NET_PROTOCOL_FILE_DOWNLOAD;
    case FileUploadCmd: return kortaID_NET_PROTOCOL_FILE_UPLOAD;
    case FileDeleteCmd: return kortaID_NET_PROTOCOL_FILE_DELETE;
    case FileCreateCmd: return kortaID_NET_PROTOCOL_FILE_CREATE;
    case FolderCreateCmd: return kortaID_NET_PROTOCOL_FOLDER_CREATE;
    case FolderDeleteCmd: return kortaID_NET_PROTOCOL_FOLDER_DELETE;
    case ChangePermissionsCmd: return kortaID_NET_PROTOCOL_CHANGE_PERMISSIONS;
    case RenameCmd: return kortaID_NET_PROTOCOL_RENAME;
    case ListCmd: return kortaID_NET_PROTOCOL_LIST;
    case LinkOpenCmd: return kortaID_NET_PROTOCOL_LINK_OPEN;
    case BatchDownloadCmd: return kortaID_NET_PROTOCOL_BATCH_DOWNLOAD;
    case BatchUploadCmd: return kortaID_NET_PROTOCOL_BATCH_UPLOAD;
    case BatchDeleteCmd: return kortaID_NET_PROTOCOL_BATCH_DELETE;
    case RemoteCRCCmd: return kortaID_NET_PROTOCOL_REMOTE_CRC;
    case FeatureCmd: return kortaID_NET_PROTOCOL_CHECK_FEATURES;
    default: return kortaID_NET_PROTOCOL_STATUS;
    }
}

void NetEventData::Swap(NetEventData& other) noexcept
{
    using std::swap;
    swap(accountId_, other.accountId_);
    swap(registrantId_, other.registrantId_);
    swap(operationId_, other.operationId_);
    swap(threadId_, other.threadId_);
    swap(command_, other.command_);
    swap(fileItemList_, other.fileItemList_);
    swap(remotePath_, other.remotePath_);
    swap(remoteFilePath_, other.remoteFilePath_);
    swap(localPath_, other.localPath_);
    swap(localFilePath_, other.localFilePath_);
    swap(name_, other.name_);
    swap(url_, other.url_);
    swap(fetchedAddress_, other.fetchedAddress_);
    swap(listedFolderAddress_, other.listedFolderAddress_);
    swap(error_, other.error_);
    swap(errorBuffer_, other.errorBuffer_);
    swap(fileItemType_, other.fileItemType_);
    swap(success_, other.success_);
    swap(canceled_, other.canceled_);
    swap(saveAs_, other.saveAs_);
    swap(totalBytes_, other.totalBytes_);
    swap(currentBytes_, other.currentBytes_);
    swap(mask_, other.mask_);
    swap(iIntegrity_, other.iIntegrity_);
    swap(features_, other.features_);
    swap(oldName_, other.oldName_);
    swap(sVDXDirLocalPath_, other.sVDXDirLocalPath_);
    swap(sVDXDirRemotePath_, other.sVDXDirRemotePath_);
    swap(userData_, other.userData_);
}

} // namespace korta

const wxEventType kortaEVT_NET_ACCOUNT_EVENT = wxNewEventType();
const wxEventType kortaEVT_NET_PROTOCOL_EVENT = wxNewEventType();
const wxEventType kortaEVT_NET_LOGGING_EVENT = wxNewEventType();
const wxEventType kortaEVT_NET_PASSWORD_EVENT = wxNewEventType();
