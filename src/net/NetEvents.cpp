// The remote library's event types, made once at start-up.
#include "net/NetEvents.h"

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

} // namespace korta

const wxEventType kortaEVT_NET_PROTOCOL_EVENT = wxNewEventType();
const wxEventType kortaEVT_NET_LOGGING_EVENT = wxNewEventType();
const wxEventType kortaEVT_NET_PASSWORD_EVENT = wxNewEventType();
