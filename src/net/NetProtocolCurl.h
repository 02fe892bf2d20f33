// The protocols over the transfer library: one session per account connection, opened and logged in on first use,
// its transfer log, and the listing, transfer and batch operations of FTP, FTPS and SFTP.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/file.h>

#include "net/FtpListingParser.h"
#include "net/ListingClock.h"
#include "net/ServerPath.h"
#include "net/NetProtocol.h"
#include "net/TransferModuleApi.h"

namespace korta {

// One command line for the server: its text, for the checks made on it, and the bytes it is sent in.
struct ServerCommand {
    ServerCommand(const char* line) : text(line), bytes(line) {}
    ServerCommand(const wxString& line) : text(line), bytes(line.utf8_str()) {}
    ServerCommand(wxString line, std::string sent) : text(std::move(line)), bytes(std::move(sent)) {}
    wxString text;
    std::string bytes;
};

// The answer to an SSH host key the known-hosts file does not hold: whether to trust it (and add it there).
// Asked on the worker with the host, the port and the key's "SHA256:" fingerprint. Without one, the user is asked
// as for a missing password; where nobody can be asked, unknown keys are refused.
using HostKeyQuestion = std::function<bool(const wxString& host, int port, const wxString& fingerprint)>;
void SetHostKeyQuestion(HostKeyQuestion question);

class NetProtocolCurl : public NetProtocolFileBased {
public:
    NetProtocolCurl(const ConnectionSettings& settings, wxEvtHandler* handler);
    ~NetProtocolCurl() override;

    bool ConnectStart(const wxString& filter) override;
    bool CloseStart() override;
    bool StatusStart() override;
    bool DoConnectionSetup(bool reset) override;
    void ForgetServerFacts() override
    {
        nonUtf8Names_.Clear();
        namingListed_.clear();
    }
    void NameByAddress(const wxString& escapedPath) override;
    wxString NamingAddress() const override { return namingAddress_; }
    wxString ListedFolderAddress() const override;
    bool CheckFeaturesStart() override;
    bool FolderDownloadStart(const wxString& fullRemotePath, wxString fullLocalPath) override;
    bool FolderUploadStart(const wxString& fullRemotePath, wxString fullLocalPath) override;
    bool FileDownloadStart(const wxString& remotePath, const wxString& fileName, wxString fullLocalFilePath,
                           wxDateTime* psDatetimeToSet) override;
    int FileRemoteCRCStart(const wxString& remotePath, const wxString& fileName, int iCRCMode,
                           int iIntegrity) override;
    bool FileUploadStart(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath) override;
    bool FileReplaceStart(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath) override
    {
        return UploadReplacing(fullRemoteFilePath, fullLocalFilePath);
    }
    bool FileDeleteStart(const wxString& fullRemoteFilePath) override;
    bool FileCreateStart(const wxString& name) override;
    bool FolderDeleteStart(const wxString& name) override;
    bool FolderCreateStart(const wxString& name) override;
    bool RenameStart(const wxString& fullOldRemotePath, const wxString& fullNewRemotePath) override;
    bool ChangePermissionsStart(const wxString& fullRemotePath, NET_PERMISSIONS& permissions) override;
    bool ListStart(const wxString& remotePath, const wxString& pathName, const wxString& filter,
                   bool home) override;
    bool ListStart(const wxString& fullPath, const wxString& filter, bool home) override;
    bool ListCRCStart(const wxString& remotePath, int iCRCMode, int& iIntegrity) override;
    bool LinkOpenStart(const wxString& remotePath, const wxString& linkName, wxString fullLocalFilePath,
                       bool dirOnly) override;
    bool BatchUploadStart(const wxString& remotePath, const wxString& localPath,
                          const FileItemList& itemList) override;
    // What BatchUploadStart with the same arguments would write over, sending nothing: the server is asked, by
    // listings into every folder it has already, so a file a browser's filter hid counts too. The listings take
    // no filter of their own: each sends the account's LIST filter, as the upload's own listings do (the "-al"
    // a new account has shows dotfiles; a name pattern set there hides what it does not match, where the rows
    // shown still tell). Names match ignoring case (SameRemoteName). GetFileItemList() then holds the first
    // such file, with its full remote path, or is empty when the upload writes over nothing; a folder the
    // server has but would not list stands in for what it may hold. A listing that names nothing may be a
    // refused one, so each file is then asked about by its own path, a local folder's files too; a file the
    // server would not tell of, or more files than a few such questions cover, also get the folder in its place.
    bool BatchUploadReplacesStart(const wxString& remotePath, const wxString& localPath,
                                  const FileItemList& itemList) override;
    bool BatchDownloadStart(const wxString& remotePath, const wxString& localPath, const FileItemList& itemList,
                            wxUint64 flags, bool recursive, const wxArrayString& matchFileSpec,
                            const wxArrayString& ignoreFileSpec, int crcIntegrity) override;
    bool BatchDeleteStart(const wxString& remotePath, const FileItemList& itemList, bool recursive) override;
    wxString GetErrorBuffer() override;

    virtual bool FileDownloadStart(const wxString& fullRemoteFilePath, wxString fullLocalFilePath,
                                   wxDateTime* psDatetimeToSet);
    virtual int FileRemoteCRCStart(const wxString& fullRemoteFilePath, int iCRCMode, int iIntegrity,
                                   const wxString& fileName);
    using NetProtocolFileBased::FileDownloadStart;
    using NetProtocolFileBased::FileRemoteCRCStart;

    // Text that goes out with the next log line.
    void AddToLog(const wxString& log);
    // Lets the set-up ask the user for a password or pass phrase it lacks: only a worker, whose caller can
    // answer, is allowed; elsewhere the set-up goes on without.
    void SetMayAskUser(bool may) { mayAskUser_ = may; }

    // The transfer library's callbacks, as the session calls them.
    void HeaderFunction(const char* bytes, size_t size);
    void LoggingFunction(vd::TransferLogKind kind, const char* bytes, size_t size);
    int ProgressFunction(double dltotal, double dlnow, double ultotal, double ulnow);
    size_t ReadFunction(char* buffer, size_t size);
    size_t WriteFunction(const char* bytes, size_t size);
    vd::HostKeyAnswer HostKeyFunction(const unsigned char* key, size_t size, vd::HostKeyMatch match);

    // Gathers one chunk of listing text into items.
    void ListEnd(const char* ptr, size_t dataSize);
    FileItem FTPDirEntryToFileItem(const FTPDirEntry& entry) const;
    bool GetSize(const wxString& remotePath, wxInt64& size, bool& unSupported);
    // One SIZE or MDTM query; false when it failed or was refused, unSupported set when the server does not
    // know the command.
    bool SendQuery(const ServerCommand& command, bool& unSupported);
    bool GetDateTime(const wxString& remotePath, wxDateTime& dateTime, bool& unSupported);
    FileItemType GetLinkType(const wxString& remotePath, const wxString& linkName);

protected:
    bool IsSftp() const { return settings_.protocol == ProtocolTypeSFTP; }
    bool IsFtps() const;
    // Runs the commands (before the request's transfer, or after it) with no transfer at all; the result code.
    int SendCommands(const std::vector<ServerCommand>& commands, bool noBody = true);
    // One request with the given lists around it, which are cleared again afterwards.
    int Perform(const std::vector<ServerCommand>& quote, const std::vector<ServerCommand>& postQuote);
    void SetUrl(const wxString& url);
    void SetOption(vd::TransferOption option, const wxString& text);
    void SetOption(vd::TransferOption option, long long value);
    wxString CodeText(int code) const;
    // The command's words, a remote path, then the rest: the path in the bytes the server listed it in, and on
    // SFTP quoted as one argument, with quotes and backslashes escaped.
    ServerCommand Named(const wxString& words, const wxString& path, const wxString& rest = wxString(),
                        bool typedName = false) const;
    // Named, the path's own name in UTF-8 (RemotePathBytes' typedName).
    ServerCommand NamedAsTyped(const wxString& words, const wxString& path) const
    {
        return Named(words, path, wxString(), true);
    }
    // Refuses a name holding a line break, which would end the command and start another, or a character that has
    // no bytes, which would name another file: false, with the reason.
    bool CommandSafe(const wxString& text);
    // The commands that take the server session to a folder of a "/" path from the top, one folder each, the
    // way the library goes; false, with none, for a path of another form.
    bool FoldersFromTop(const wxString& folder, std::vector<ServerCommand>& commands) const;
    void ResetProgress();
    // The library's text for the failure, with the server's refusal when it gave one.
    wxString TransferFailure() const;
    void PostConnectEvent(bool success);
    void PostLog(const wxString& text, int logType);
    // The password (or pass phrase) the user gives; empty when cancelled or when nobody can be asked.
    wxString AskUser(bool passphrase, bool& asked);
    // Whether the user trusts an unknown host key, asked the way a password is; false when nobody can be asked.
    bool AskToTrustHostKey(const wxString& fingerprint);
    // Hands the request to the window thread and waits for its answer in place; false when it was not answered.
    bool AskOnWindowThread(PasswordEventData& request);
    bool SetCredentials(bool& asked);
    // The current-folder query that every transfer carries (over SFTP, a listing only).
    void CurrentFolderQuery(std::vector<ServerCommand>& quote, std::vector<ServerCommand>& postQuote) const;
    // Fills the reply value of PWD, SIZE and MDTM.
    void StoreReply(const wxString& line);
    // Adds the host's key to the known-hosts file under its host and port.
    void RememberHostKey(const unsigned char* key, size_t size) const;
    // Removes a file by its full path, posting no progress, even after an abort; the error state stays as it was.
    bool RemoveRemoteFile(const wxString& fullRemoteFilePath);
    // A folder's entries, listed without disturbing the current folder or the last listing; false when it will
    // not list.
    bool FolderEntries(const wxString& folder, FileItemList& entries);
    // Puts rights (octal digits as a decimal number) on a file or folder; false when the server refuses.
    bool KeepPermissions(const wxString& fullRemoteFilePath, int permissions);
    // A folder an upload made below the folder it sends to, and the rights of the local folder it copies.
    struct MadeRemoteFolder {
        wxString name;
        wxString remotePath;
        mode_t sourceMode = 0;
    };
    // Gives the folders an upload made in `remotePath` their sources' rights, no wider than the server made them.
    void GiveMadeFoldersRights(const wxString& remotePath, const std::vector<MadeRemoteFolder>& made);
    // An upload that may overwrite: sent under a temporary name beside the target, which it takes once whole, so
    // a failed transfer leaves the file that stood there as it was. Its progress names the target throughout and
    // ends once the target has its name.
    // folderEntries: the target folder's listing when the caller has it; else the upload lists the folder itself.
    bool UploadReplacing(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                         const FileItemList* folderEntries = nullptr);
    // UploadReplacing's steps after the progress has begun; began tells whether it did. bListed: the target was
    // listed, so an upload in place goes over a file of the user's.
    bool SendReplacing(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath, bool& began,
                       bool bListed);
    // The local file sent to sentAs, its progress begun (began, false on the first try) under target's name but
    // not ended. False, with nothing begun, when the connection or the local file cannot be had; bytes a failed
    // send left at sentAs are removed, unless bOverFile (sent in place over a file that was there, or through a
    // link): then the file keeps its name, and its place, with the part that arrived, and the error says so.
    bool SendFile(const wxString& sentAs, const wxString& target, const wxString& fullLocalFilePath, bool& began,
                  bool bOverFile = false);
    // An upload straight to its place (bOverFile: over a file that stood there, as SendFile takes it); its progress
    // begun and ended.
    bool UploadInPlace(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath, bool bOverFile);
    // BatchUploadReplacesStart's walk of one folder; true once it can stop (something found, or an abort).
    // probeUnlisted: a folder that will not list has its files asked about by path rather than standing in;
    // probesLeft bounds those questions over the whole walk.
    bool FindUploadReplaced(const wxString& remotePath, const wxString& localPath, const FileItemList& items,
                            FileItemList& replaced, bool probeUnlisted, int& probesLeft);
    static constexpr int kMaxFileProbes = 20;
    // Whether a file is on the server, asked of the file itself, for a folder whose listing named nothing: a
    // folder the user may write but not list answers its listing with nothing at all.
    enum class FilePresence { There, Absent, Unknown };
    FilePresence ProbeFile(const wxString& fullRemoteFilePath);
    // A name in the current folder, joined with the account's separator (FTP: in the server's own path syntax); a
    // full path unchanged.
    wxString InCurrentFolder(const wxString& name) const;
    // RenameStart without asking first whether the new name is taken: an upload's file takes the place of the one
    // it replaces that way.
    bool RenameOnto(const wxString& fullOldRemotePath, const wxString& fullNewRemotePath);
    // Whether the server has an entry, other than the one renamed (none for a new entry), under the new name, which
    // is given in name; asked by a listing of its folder, and of the file itself where a listing may leave it out.
    bool NameTaken(const wxString& fullOldRemotePath, const wxString& fullNewRemotePath, wxString& name);
    // Sends commands that transfer nothing, each refused when it holds a line break; the success text is set.
    bool RunCommands(const std::vector<ServerCommand>& commands, const wxString& success, bool progress);
    static constexpr long kReplyFileStatus = 213;
    static constexpr long kReplyUnknownCommand = 500;
    static constexpr long kReplyNotImplemented = 502;
    static constexpr long kReplyFileUnavailable = 550;
    static constexpr int kCrcDetect = 2;
    static constexpr int kCrcGet = 3;

    bool DownloadFile(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                      wxDateTime* psDatetimeToSet);
    // For a path whose bytes named nothing: lists the folders that tell the bytes of the path's components a
    // listing could have read from ISO-8859-1 and has not listed yet, leaving the running command's state as it
    // was, and from then on sends the path as listed rather than as its address gave it; whether the path is now
    // sent otherwise.
    bool ListFoldersNaming(const wxString& fullPath);
    // A listed entry's address (FileItem::address): the running listing's folder in the bytes it was asked for,
    // then the name in the bytes it was listed in, ISO-8859-1 or UTF-8; empty where the syntax joins otherwise.
    wxString ListedAddress(const wxString& name, bool latin1) const;
    // What a listing made inside another command (ListFoldersNaming's) changes of that command's state, put back
    // however the listing ends; the listing meanwhile asks for names alone.
    class NestedListing;
    // Whether the running transfer failed on the server's answer that the path names nothing (a file or, asked for
    // folder by folder, a folder), after a login that went through.
    bool NamedNothing() const;
    // The reply of a server that has no such file or folder, or will not give it.
    static constexpr long kReplyUnavailable = 550;
    // Access and modification times; an invalid date changes nothing.
    static void StampTimes(const wxString& path, const wxDateTime& when);
    // Writes a finished download under its name; a failed one leaves nothing under it.
    bool FinishDownload(bool transferred, const wxString& partial, const wxString& target);

    const vd::TransferModuleApi* api_ = nullptr;
    vd::TransferSession* session_ = nullptr;
    int retCode_ = vd::kTransferOk;
    bool listFirstPass_ = true;
    bool getPWD_ = false;
    // A PWD reply is taken as the current folder only while a request that asks for it runs, or the login. The
    // library's own PWD on a connection it opened again (naming the login folder) comes before the program's, and
    // over SFTP the reply names the path asked for before it is found: so the current folder is the last reply of
    // a request that succeeded, and one that failed leaves it as it was (Perform).
    bool pwdAsked_ = false;
    bool getFEAT_ = false;
    bool useFEAT_ = false;
    bool getCRC_ = false;
    bool getSIZE_ = false;
    bool getMDTM_ = false;
    // The reply code to the last SIZE or MDTM query: it is sent so that a refusal keeps the connection, and
    // this tells the refusal.
    long queryReply_ = 0;
    wxString queryReplyText_; // that reply's line
    wxString listRemnant_;
    // The entries' local times; the zone is looked up at each listing's start.
    ListingClock listClock_;
    wxString logRemnant_;
    wxString logExtra_;
    wxFile localFile_;
    double lastTransferAmount_ = 0;
    double totalTransfered_ = 0;
    bool hasSentTotal_ = false;
    // When this transfer last told its progress, by the clock below (a test steps its own): notices closer
    // than a short gap wait, so a fast transfer does not wake the window thread at every thousandth.
    std::function<std::chrono::steady_clock::time_point()> progressClock_ = std::chrono::steady_clock::now;
    std::chrono::steady_clock::time_point lastProgressTime_;
    int batchRecursionLevel_ = 0;
    wxString rootLocalPath_;
    FileItemList batchItemList_;
    bool forceMDTMandSIZE_ = false;
    wxString featuresResponse_;
    wxString savedLine_; // an OpenVMS entry whose attributes come on the next line
    bool pending_ = false;
    bool mayAskUser_ = false;
    wxString keyPhrase_; // as the user typed it, for this session's later logins
    bool writeFailed_ = false;
    int writeError_ = 0; // errno of the failed local write
    // The server's last refusal (a 4xx or 5xx reply) during the running transfer: the library's own text for a
    // failed transfer ("partial file") does not say that the server's disk was full.
    wxString lastRefusal_;
    long long bytesSent_ = 0; // of the running upload
    bool readFailed_ = false; // the running upload's local file could not be read
    FTPListingState listingState_;
    // The listed entries whose names were not UTF-8: this connection's requests for them send the bytes listed.
    NonUtf8Names nonUtf8Names_;
    // The running request's address, and the bytes it gives, which go ahead of the listed ones (NameByAddress).
    wxString namingAddress_;
    AddressNames addressNames_;
    // The running listing's entries read so, by name and whether a folder: the folder they are in is known once
    // the listing ends.
    std::vector<std::pair<wxString, bool>> listedNonUtf8_;
    // The running listing's folder, and the same as an address in the bytes it was asked for.
    wxString listingFolder_, listingFolderAddress_;
    // The URL of the folder the last request left the server session in, which the library goes on from without
    // asking for it again when the next request names it too; empty after a failure, when none is trusted.
    wxString sessionFolderUrl_;
    wxString requestUrl_;
    // The folders listed only to learn the bytes of a path's names: each once until the settings change, so a
    // name the server lacks costs no listing per request.
    std::set<wxString> namingListed_;
    // The running listing wants the names alone, without the time and size asked of each entry.
    bool listNamesOnly_ = false;
    // Why the last set-up failed when the transfer library's code does not say it: the host key's verdict.
    wxString hostKeyProblem_;
};

class NetProtocolFTP : public NetProtocolCurl {
public:
    NetProtocolFTP(const ConnectionSettings& settings, wxEvtHandler* handler) : NetProtocolCurl(settings, handler) {}
    wxString BuildURL(const wxString& hostname, int port, const wxString& path, bool isDir) override;
};

class NetProtocolFTPS : public NetProtocolCurl {
public:
    NetProtocolFTPS(const ConnectionSettings& settings, wxEvtHandler* handler) : NetProtocolCurl(settings, handler)
    {
    }
    wxString BuildURL(const wxString& hostname, int port, const wxString& path, bool isDir) override;
};

class NetProtocolSFTP : public NetProtocolCurl {
public:
    NetProtocolSFTP(const ConnectionSettings& settings, wxEvtHandler* handler)
        : NetProtocolCurl(settings, handler)
    {
    }
    wxString BuildURL(const wxString& hostname, int port, const wxString& path, bool isDir) override;
};

} // namespace korta
