// The protocol classes' two abstract levels: an account connection's settings, the ids of the running operation,
// its abort and cancel flags and status text; then one operation per remote command, each failing by default,
// the state an operation leaves for its worker, and the progress begin and end events.
#pragma once

#include <atomic>
#include <list>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/event.h>
#include <wx/string.h>

#include "net/ConnectionSettings.h"
#include "net/FileItem.h"
#include "net/NetEvents.h"

namespace korta {

using RegistrantUID = wxString;
using OperationUID = wxString;
using ThreadUID = wxString;

struct NET_PERMISSIONS {};

class NetProtocol {
public:
    NetProtocol(const ConnectionSettings& settings, wxEvtHandler* eventHandler);
    virtual ~NetProtocol() = default;
    NetProtocol(const NetProtocol&) = delete;
    NetProtocol& operator=(const NetProtocol&) = delete;

    virtual bool ConnectStart(const wxString& filter) = 0;
    virtual bool CloseStart() = 0;
    virtual bool StatusStart() = 0;
    virtual wxString BuildURL(const wxString& hostname, int port, const wxString& path, bool isDir) = 0;
    virtual bool DoConnectionSetup(bool reset) = 0;
    // The connection's settings changed: what was learnt of the server they named need not hold for the new one.
    virtual void ForgetServerFacts() {}
    // The escaped path of the address the next command's request came from (empty: none): its paths' names go in
    // the bytes the address gave them. AddressedNaming sets it for a scope.
    virtual void NameByAddress(const wxString& /*escapedPath*/) {}
    virtual wxString NamingAddress() const { return {}; }
    // The escaped path, ending in "/", of the folder the last listing asked for, in the bytes it was asked in: an
    // empty folder has no entry to tell them. Empty where paths are not the folder, "/" and a name.
    virtual wxString ListedFolderAddress() const { return {}; }

    // New settings end the open session first, so the next operation connects with them.
    void SetAccountData(const ConnectionSettings& settings);
    // One account setting changed; the open session ends only when the connection's settings differ after it
    // (a remembered folder list, say, leaves them as they were).
    void SetAccountSetting(const wxString& key, const wxString& value);
    const ConnectionSettings& GetSettings() const { return settings_; }
    void SetOperationIds(const RegistrantUID& registrantId, const ThreadUID& threadId,
                         const OperationUID& operationId);
    // Any thread: asks the running operation to stop at its next step.
    void Abort() { abort_ = true; }
    void ClearAbort() { abort_ = false; }
    // Before the next command, so one aborted transfer does not mark the ones after it.
    void ClearCanceled() { canceled_ = false; }
    bool GetAbort() const { return abort_; }
    bool GetCanceled() const { return canceled_; }
    RegistrantUID GetRegistrantId() const { return registrantId_; }
    ThreadUID GetThreadId() const { return threadId_; }
    OperationUID GetOperationId() const { return operationId_; }
    wxString GetErrorString() const { return errorString_; }
    void SetErrorString(const wxString& text) { errorString_ = text; }
    wxEvtHandler* GetEventHandler() const { return eventHandler_; }

protected:
    bool canceled_ = false;
    ConnectionSettings settings_;
    wxEvtHandler* eventHandler_;
    RegistrantUID registrantId_;
    OperationUID operationId_;
    ThreadUID threadId_;
    std::atomic<bool> abort_{false};
    wxString errorString_;
};

class NetProtocolFileBased : public NetProtocol {
public:
    NetProtocolFileBased(const ConnectionSettings& settings, wxEvtHandler* handler) : NetProtocol(settings, handler)
    {
    }

    bool ConnectStart(const wxString&) override { return false; }
    bool CloseStart() override { return false; }
    bool StatusStart() override { return false; }

    // What a protocol does not implement fails at once, sending nothing and changing nothing.
    virtual bool CheckFeaturesStart() { return false; }
    virtual bool FolderDownloadStart(const wxString&, wxString) { return false; }
    virtual bool FolderUploadStart(const wxString&, wxString) { return false; }
    virtual bool FileDownloadStart(const wxString&, const wxString&, wxString, wxDateTime*) { return false; }
    virtual bool FileDownloadStart(const wxString&, const wxString&, wxDateTime*) { return false; }
    virtual int FileRemoteCRCStart(const wxString&, const wxString&, int, int) { return 0; }
    virtual int FileRemoteCRCStart(const wxString&, int, int) { return 0; }
    virtual bool FileUploadStart(const wxString&, const wxString&) { return false; }
    // An upload over a file that may be there: a transfer that fails must leave that file as it was.
    virtual bool FileReplaceStart(const wxString& remote, const wxString& local)
    {
        return FileUploadStart(remote, local);
    }
    virtual bool FileDeleteStart(const wxString&) { return false; }
    virtual bool FileCreateStart(const wxString&) { return false; }
    virtual bool FolderDeleteStart(const wxString&) { return false; }
    virtual bool FolderCreateStart(const wxString&) { return false; }
    virtual bool RenameStart(const wxString&, const wxString&) { return false; }
    virtual bool ChangePermissionsStart(const wxString&, NET_PERMISSIONS&) { return false; }
    virtual bool ListStart(const wxString&, const wxString&, const wxString&, bool) { return false; }
    virtual bool ListStart(const wxString&, const wxString&, bool) { return false; }
    virtual bool ListCRCStart(const wxString&, int, int&) { return false; }
    virtual bool LinkOpenStart(const wxString&, const wxString&, wxString, bool) { return false; }
    virtual bool BatchUploadStart(const wxString&, const wxString&, const FileItemList&) { return false; }
    virtual bool BatchUploadReplacesStart(const wxString&, const wxString&, const FileItemList&) { return false; }
    virtual bool BatchDownloadStart(const wxString&, const wxString&, const FileItemList&, wxUint64, bool,
                                    const wxArrayString&, const wxArrayString&, int)
    {
        return false;
    }
    virtual bool BatchDeleteStart(const wxString&, const FileItemList&, bool) { return false; }
    virtual wxString GetErrorBuffer() { return {}; }

    wxString GetRemotePath() const { return remotePath_; }
    wxString GetLocalPath() const { return localPath_; }
    wxString GetRemoteFilePath() const { return fullRemoteFilePath_; }
    wxString GetLocalFilePath() const { return fullLocalFilePath_; }
    FileItemList GetFileItemList() const { return fileItemList_; }
    wxString GetUrl() const { return url_; }
    // After a fetch that reached its file only by the bytes a listing told, the escaped path that names those
    // bytes (EscapedRemotePath); empty when the request's own bytes named the file.
    wxString GetFetchedAddress() const { return fetchedAddress_; }
    wxString GetName() const { return name_; }
    wxString GetOldName() const { return oldName_; }
    FileItemType GetLinkType() const { return linkType_; }
    std::list<wxString> GetFeatures() const { return features_; }

    void PostProgressBeginEvent();
    void PostProgressEndEvent(bool success);

protected:
    // A payload with the account and the running operation's ids filled in.
    NetEventData* NewEventData() const;
    void PostProgressEvent(int id, bool success);

    FileItemList fileItemList_;
    wxString remotePath_;
    wxString fullRemoteFilePath_;
    wxString localPath_;
    wxString fullLocalFilePath_;
    wxString url_;
    wxString fetchedAddress_;
    wxString name_;
    wxString oldName_;
    NetCommand command_ = IdleCmd;
    FileItemType linkType_ = FileItemType::Link;
    wxString sCRC_;
    wxString fileSize_;
    wxString fileTime_;
    std::list<wxString> features_;
};

// Names the protocol's paths by an address (NameByAddress) for one scope and puts back what named them before on
// every exit: a command's address holds for it alone, and an inner request may set it aside.
class AddressedNaming {
public:
    AddressedNaming(NetProtocol& protocol, const wxString& escapedPath)
        : protocol_(protocol), before_(protocol.NamingAddress())
    {
        protocol_.NameByAddress(escapedPath);
    }
    ~AddressedNaming() { protocol_.NameByAddress(before_); }
    AddressedNaming(const AddressedNaming&) = delete;
    AddressedNaming& operator=(const AddressedNaming&) = delete;

private:
    NetProtocol& protocol_;
    const wxString before_;
};

// Sets the running command for one scope and puts the idle command back on every exit.
class CommandSwitch {
public:
    CommandSwitch(NetCommand& command, NetCommand now) : command_(command) { command_ = now; }
    ~CommandSwitch() { command_ = IdleCmd; }
    CommandSwitch(const CommandSwitch&) = delete;
    CommandSwitch& operator=(const CommandSwitch&) = delete;

private:
    NetCommand& command_;
};

// The protocol for an account's kind: FTP, FTPS (every mode) or SFTP; null for the kinds no protocol serves.
// Owned by the caller.
NetProtocolFileBased* ProtocolFactory(const ConnectionSettings& settings, wxEvtHandler* eventHandler);

} // namespace korta
