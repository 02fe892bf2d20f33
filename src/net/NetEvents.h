// The remote library's commands, event types and ids, and the records its protocol and log events carry.
#pragma once

#include <list>

#include <wx/clntdata.h>
#include <wx/event.h>
#include <wx/string.h>

#include "net/FileItem.h"
#include "net/NetEventIds.h"
#include "net/NetUserData.h"

namespace korta {

enum NetCommand {
    IdleCmd = 0,
    FeatureCmd,
    ConnectCmd,
    CloseCmd,
    StatusCmd,
    SetAccountCmd,
    SetAccountSettingCmd,
    FolderDownloadCmd,
    FolderUploadCmd,
    FileDownloadCmd,
    FileUploadCmd,
    FileDeleteCmd,
    FileCreateCmd,
    RenameCmd,
    FolderDeleteCmd,
    FolderCreateCmd,
    ChangePermissionsCmd,
    ListCmd,
    LinkOpenCmd,
    BatchDownloadCmd,
    BatchUploadCmd,
    BatchDeleteCmd,
    ExitCmd,
    RemoteCRCCmd,
};

constexpr int kortaID_NET_LOGGING_INFO = 12000;
constexpr int kortaID_NET_LOGGING_HEADER_IN = 12001;
constexpr int kortaID_NET_LOGGING_HEADER_OUT = 12002;
constexpr int kortaID_NET_LOGGING_DATA_IN = 12003;
constexpr int kortaID_NET_LOGGING_DATA_OUT = 12004;
constexpr int kortaID_NET_LOGGING_DEBUG = 12005;
constexpr int kortaID_NET_PROTOCOL_CONNECT = 13000;
constexpr int kortaID_NET_PROTOCOL_CLOSE = 13001;
constexpr int kortaID_NET_PROTOCOL_STATUS = 13002;
constexpr int kortaID_NET_PROTOCOL_FOLDER_DOWNLOAD = 13003;
constexpr int kortaID_NET_PROTOCOL_FOLDER_UPLOAD = 13004;
constexpr int kortaID_NET_PROTOCOL_FILE_DOWNLOAD = 13005;
constexpr int kortaID_NET_PROTOCOL_FILE_UPLOAD = 13006;
constexpr int kortaID_NET_PROTOCOL_FILE_DELETE = 13007;
constexpr int kortaID_NET_PROTOCOL_FILE_CREATE = 13008;
constexpr int kortaID_NET_PROTOCOL_FOLDER_CREATE = 13009;
constexpr int kortaID_NET_PROTOCOL_FOLDER_DELETE = 13010;
constexpr int kortaID_NET_PROTOCOL_CHANGE_PERMISSIONS = 13011;
constexpr int kortaID_NET_PROTOCOL_RENAME = 13012;
constexpr int kortaID_NET_PROTOCOL_LIST = 13013;
constexpr int kortaID_NET_PROTOCOL_LINK_OPEN = 13018;
constexpr int kortaID_NET_PROTOCOL_BATCH_DOWNLOAD = 13019;
constexpr int kortaID_NET_PROTOCOL_BATCH_UPLOAD = 13020;
constexpr int kortaID_NET_PROTOCOL_BATCH_DELETE = 13021;
constexpr int kortaID_NET_PROTOCOL_REMOTE_CRC = 13025;
constexpr int kortaID_NET_PROTOCOL_CHECK_FEATURES = 13027;
constexpr int kortaID_NET_PROTOCOL_PROGRESS = 13016;
constexpr int kortaID_NET_PROTOCOL_PROGRESS_BEGIN = 13022;
constexpr int kortaID_NET_PROTOCOL_PROGRESS_END = 13023;
constexpr int kortaID_NET_PASSWORD_PROMPT = 15000;

// The id of a command's result event; values outside the commands give the status id.
int NetCmdToNetId(NetCommand command);

// The payload of protocol events; a plain value whose copies are deep.
class NetEventData : public wxClientData {
public:
    NetEventData() = default;
    NetEventData(const NetEventData& other) = default;
    // Copies first, so a copy that throws leaves this one as it was.
    NetEventData& operator=(const NetEventData& other)
    {
        NetEventData copy(other);
        Swap(copy);
        return *this;
    }
    void Swap(NetEventData& other) noexcept;

    wxString accountId_;
    wxString registrantId_;
    wxString operationId_;
    wxString threadId_;
    NetCommand command_ = IdleCmd;
    FileItemList fileItemList_;
    wxString remotePath_;
    wxString remoteFilePath_;
    wxString localPath_;
    wxString localFilePath_;
    wxString name_;
    wxString url_;
    // A fetch's file as named by the bytes a listing told (NetProtocol::GetFetchedAddress); empty otherwise.
    wxString fetchedAddress_;
    // A listing's folder as named by the bytes it was asked in (NetProtocol::ListedFolderAddress).
    wxString listedFolderAddress_;
    wxString error_;
    wxString errorBuffer_;
    FileItemType fileItemType_ = FileItemType::File;
    bool success_ = false;
    bool canceled_ = false;
    bool saveAs_ = false;
    double totalBytes_ = 0;
    double currentBytes_ = 0;
    int mask_ = 0;
    int iIntegrity_ = 0;
    std::list<wxString> features_;
    wxString oldName_;
    // The single item of a one-item batch: its local path and its remote path.
    wxString sVDXDirLocalPath_;
    wxString sVDXDirRemotePath_;
    NET_USER_DATA userData_;
};

// The payload of one transfer-log event; its type is also the event's id.
class LoggingEventData : public wxClientData {
public:
    LoggingEventData(const wxString& logText, int logType, const wxString& uuid)
        : logText_(logText), logType_(logType), uuid_(uuid)
    {
    }
    wxString GetLogText() const { return logText_; }
    int GetLogType() const { return logType_; }
    wxString GetUUID() const { return uuid_; }

private:
    wxString logText_;
    int logType_;
    wxString uuid_;
};

// A password or pass phrase asked of the user: the request, and the answer the main thread writes into it
// (empty when the user cancelled).
struct PasswordEventData {
    wxString threadId;
    wxString operationId;
    wxString accountId;
    wxString registrantId;
    wxString password;
    bool success = false;
    bool passphrase = false;
    // Set for the question whether to trust an SSH host key that the known-hosts file lacks, instead of a secret:
    // the server and the key's "SHA256:" fingerprint. The answer is that fingerprint, given back when the user
    // trusts it; anything else refuses.
    wxString host;
    int port = 0;
    wxString hostKeyFingerprint;
};

} // namespace korta

extern const wxEventType kortaEVT_NET_PROTOCOL_EVENT;
extern const wxEventType kortaEVT_NET_LOGGING_EVENT;
// Its record is a korta::PasswordEventData the handler answers in place; the worker waits for its ticket.
extern const wxEventType kortaEVT_NET_PASSWORD_EVENT;
