// Single remote items: download and upload, create, delete, rename, server checksums, links, and the data
// callbacks that carry file contents and listing text.
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utime.h>

#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/files/ProcessUmask.h"
#include "foundation/files/TempFiles.h"
#include "foundation/text/DatesAndLocales.h"
#include "foundation/paths/NativePath.h"
#include "net/NetManager.h"
#include "net/NetProtocolCurl.h"
#include "net/RemotePathHelpers.h"
#include "net/ServerPath.h"

namespace korta {

namespace {

constexpr int kFileMode = 0666;

const char* ChecksumCommand(int integrity)
{
    switch (integrity) {
    case 1: return "XCRC";
    case 2: return "XMD5";
    case 4: return "XSHA1";
    case 8: return "XSHA256";
    default: return "";
    }
}

// The library's temporary folder, or the system's while the library has none.
wxString TemporaryFolder()
{
    const wxString folder = NetManager::GetTempPath(false);
    return (folder.empty() ? wxFileName::GetTempDir() : folder) + "/";
}

// Why a local write failed, as " (reason)": a full disk is told as such.
wxString WriteReason(int error)
{
    return error == 0 ? wxString() : " (" + wxString(std::strerror(error)) + ")";
}

} // namespace

void NetProtocolCurl::ResetProgress()
{
    hasSentTotal_ = false;
    lastTransferAmount_ = 0;
    totalTransfered_ = 0;
    writeFailed_ = false;
    writeError_ = 0;
    lastRefusal_.clear();
}

wxString NetProtocolCurl::TransferFailure() const
{
    const wxString text = CodeText(retCode_);
    return lastRefusal_.empty() ? text : text + " (" + lastRefusal_ + ")";
}

void NetProtocolCurl::CurrentFolderQuery(std::vector<ServerCommand>& quote, std::vector<ServerCommand>& postQuote) const
{
    // The SFTP "pwd" reply names the path the request names: a listing's tells the folder's full path, a file's
    // request would make the file the current folder.
    if (IsSftp()) {
        if (command_ == ListCmd)
            quote.push_back("pwd");
    } else
        postQuote.push_back("PWD");
}

size_t NetProtocolCurl::WriteFunction(const char* bytes, size_t size)
{
    if (command_ == FileDownloadCmd) {
        // Written to the end or to the error: a short write alone would not say why the disk took no more.
        size_t written = 0;
        while (written < size) {
            const ssize_t n = ::write(localFile_.fd(), bytes + written, size - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (!writeFailed_)
                    writeError_ = n < 0 ? errno : 0;
                writeFailed_ = true;
                break;
            }
            written += static_cast<size_t>(n);
        }
        return written;
    }
    if (command_ == ListCmd)
        ListEnd(bytes, size);
    return size;
}

size_t NetProtocolCurl::ReadFunction(char* buffer, size_t size)
{
    const ssize_t got = localFile_.Read(buffer, size);
    if (got > 0)
        bytesSent_ += got;
    readFailed_ = readFailed_ || got < 0;
    return got < 0 ? size + 1 : size_t(got); // more than asked: the module fails the upload
}

bool NetProtocolCurl::FinishDownload(bool transferred, const wxString& partial, const wxString& target)
{
    const std::string from = korta_util::PathToNative(partial), to = korta_util::PathToNative(target);
    if (!transferred) {
        ::unlink(from.c_str());
        return false;
    }
    // A file written over keeps its read, write and run permissions, as one truncated in place would; it loses
    // set-user and set-group ids, as a write by anyone but root clears them.
    struct stat existing {};
    const bool replaces = ::stat(to.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    ::chmod(from.c_str(), replaces ? existing.st_mode & 0777 : kFileMode & ~vd::ProcessUmask());
    if (::rename(from.c_str(), to.c_str()) != 0) {
        ::unlink(from.c_str());
        errorString_ = _("Unable to open local file: ") + target;
        return false;
    }
    return true;
}

bool NetProtocolCurl::FileDownloadStart(const wxString& fullRemoteFilePath, wxString fullLocalFilePath,
                                        wxDateTime* psDatetimeToSet)
{
    return DownloadFile(fullRemoteFilePath, fullLocalFilePath, psDatetimeToSet);
}

bool NetProtocolCurl::NamedNothing() const
{
    if (retCode_ == vd::kTransferRemoteFileNotFound)
        return true;
    // A folder the server lacks refuses its CWD: the library calls that access denied, the reply says 550.
    return !IsSftp() && retCode_ == vd::kTransferRemoteAccessDenied && session_ &&
           api_->responseCode(session_) == kReplyUnavailable;
}

void NetProtocolCurl::StampTimes(const wxString& path, const wxDateTime& when)
{
    if (!when.IsValid())
        return;
    struct utimbuf times {};
    times.actime = times.modtime = static_cast<time_t>(korta_util::UnixSeconds(when));
    ::utime(korta_util::PathToNative(path).c_str(), &times);
}

bool NetProtocolCurl::DownloadFile(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                                   wxDateTime* psDatetimeToSet)
{
    const CommandSwitch running(command_, FileDownloadCmd);
    if (!DoConnectionSetup(false) || !CommandSafe(fullRemoteFilePath))
        return false;
    ResetProgress();
    fullRemoteFilePath_ = fullRemoteFilePath;
    fullLocalFilePath_ = fullLocalFilePath;
    fetchedAddress_.clear();
    url_ = BuildURL(settings_.host, settings_.port, fullRemoteFilePath, false);
    const wxString fileName = RemoteFileName(settings_.serverType, fullRemoteFilePath);
    if (fileName.empty() || fileName == ".") {
        errorString_ = _("A filename was not specified.");
        retCode_ = vd::kTransferUrlMalformat;
        PostProgressEndEvent(false);
        return false;
    }
    // The bytes go to a file of their own beside the target, which takes the target's name only once whole.
    const wxString partial = wxFileName::CreateTempFileName(fullLocalFilePath + ".part", &localFile_);
    if (partial.empty()) {
        errorString_ = _("Unable to open local file: ") + fullLocalFilePath;
        PostProgressEndEvent(false);
        return false;
    }
    SetUrl(url_);
    std::vector<ServerCommand> quote, postQuote;
    // A batch sets the current folder itself before every item and puts it back at its end: asking the server
    // after each file would only cost a round trip per file.
    if (batchRecursionLevel_ == 0)
        CurrentFolderQuery(quote, postQuote);
    PostProgressBeginEvent();
    Perform(quote, postQuote);
    // The library takes every transfer of no bytes on a reused connection for a dead connection and tries it
    // again on a new one; after a few of those on one handle it gives up with a send error, however sound the
    // connection: an empty file then fails. It counts afresh from there, so the one more try fetches the file.
    if (retCode_ == vd::kTransferSendError && !writeFailed_ && !abort_ && localFile_.Length() == 0)
        Perform(quote, postQuote);
    // A path asked for before its folders were listed here (a saved session, a typed address) went in UTF-8; when
    // the server said it names nothing and lists a component of it in other bytes, it is asked for once more in
    // those. Any other failure (no connection, a refused login, a timeout) would only fail again, and cost another
    // login per folder.
    bool byListing = false;
    if (NamedNothing() && !writeFailed_ && !abort_ && localFile_.Length() == 0 && batchRecursionLevel_ == 0 &&
        ListFoldersNaming(fullRemoteFilePath) && !abort_) {
        url_ = BuildURL(settings_.host, settings_.port, fullRemoteFilePath, false);
        SetUrl(url_);
        Perform(quote, postQuote);
        byListing = true;
    }
    localFile_.Close();
    bool ok = retCode_ == vd::kTransferOk && !writeFailed_;
    // The file fetched is the one these bytes name: the caller's later saves and fetches must name it so, not
    // by the address's bytes, which name another file or none.
    if (ok && byListing)
        fetchedAddress_ = EscapedRemotePath(settings_.serverType, fullRemoteFilePath, &nonUtf8Names_);
    errorString_ = ok ? _("File downloaded successfully.")
                   : writeFailed_ ? _("Unable to write local file: ") + fullLocalFilePath + WriteReason(writeError_)
                                  : TransferFailure();
    ok = FinishDownload(ok, partial, fullLocalFilePath) && ok;
    if (ok && psDatetimeToSet && psDatetimeToSet->IsValid())
        StampTimes(fullLocalFilePath, *psDatetimeToSet);
    PostProgressEndEvent(ok);
    return ok;
}

bool NetProtocolCurl::FileDownloadStart(const wxString& remotePath, const wxString& fileName,
                                        wxString fullLocalFilePath, wxDateTime* psDatetimeToSet)
{
    const wxString fullPath =
        BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(), fileName.ToStdWstring(), false);
    name_ = fileName;
    if (!fullLocalFilePath.empty())
        return DownloadFile(fullPath, fullLocalFilePath, psDatetimeToSet);
    // The copy keeps the remote file's extension, which tells how it opens, under a name reserved for it alone;
    // a download that fails takes the reservation away with it.
    const wxString extension = wxFileName(fileName).GetExt();
    const wxString base = TemporaryFolder() + SanitizePathComponent(fileName);
    std::wstring reserved;
    if (!korta_util::CreateEmptyTempFileWithExtension(
            reserved, extension.empty() ? std::wstring() : L"." + extension.ToStdWstring(), base.wc_str())) {
        errorString_ = _("Unable to open local file: ") + base;
        PostProgressEndEvent(false);
        return false;
    }
    const bool ok = DownloadFile(fullPath, reserved, psDatetimeToSet);
    if (!ok)
        ::unlink(korta_util::PathToNative(reserved).c_str());
    return ok;
}

bool NetProtocolCurl::FileUploadStart(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath)
{
    return UploadInPlace(fullRemoteFilePath, fullLocalFilePath, false);
}

bool NetProtocolCurl::UploadInPlace(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                                    bool bOverFile)
{
    bool began = false;
    const bool ok = SendFile(fullRemoteFilePath, fullRemoteFilePath, fullLocalFilePath, began, bOverFile);
    if (began)
        PostProgressEndEvent(ok);
    return ok;
}

bool NetProtocolCurl::SendFile(const wxString& sentAs, const wxString& target, const wxString& fullLocalFilePath,
                               bool& began, bool bOverFile)
{
    const CommandSwitch running(command_, FileUploadCmd);
    fullLocalFilePath_ = fullLocalFilePath;
    // The steps after the transfer (the rename into place, the removal of what a failed one left) are commands
    // naming the file: a name they cannot send must stop the upload before anything is written.
    if (!DoConnectionSetup(false) || !CommandSafe(target) || !CommandSafe(sentAs))
        return false;
    ResetProgress();
    name_ = RemoteFileName(settings_.serverType, target);
    fullRemoteFilePath_ = target;
    if (!localFile_.Open(fullLocalFilePath, wxFile::read)) {
        errorString_ = _("Unable to open local file: ") + fullLocalFilePath;
        return false;
    }
    url_ = BuildURL(settings_.host, settings_.port, sentAs, false);
    SetUrl(url_);
    SetOption(vd::TransferOption::Upload, 1);
    SetOption(vd::TransferOption::InFileSize, static_cast<long long>(localFile_.Length()));
    std::vector<ServerCommand> quote, postQuote;
    CurrentFolderQuery(quote, postQuote);
    // A second try for the same upload goes on under the progress already begun.
    if (!began)
        PostProgressBeginEvent();
    began = true;
    bytesSent_ = 0;
    readFailed_ = false;
    Perform(quote, postQuote);
    localFile_.Close();
    SetOption(vd::TransferOption::Upload, 0LL);
    const bool ok = retCode_ == vd::kTransferOk;
    errorString_ = ok ? _("File uploaded successfully.") : TransferFailure();
    // Bytes went out, so whatever stood there before is gone already; what arrived is not kept half-written.
    // An upload that sent nothing leaves the server's file alone. Over a file of the user's the part stays: the
    // removal would take the name too, and through a link the link itself.
    if (!ok && bytesSent_ > 0 && !bOverFile)
        RemoveRemoteFile(sentAs);
    else if (!ok && bytesSent_ > 0)
        errorString_ += "\n" + wxString::Format(_("The file %s on the server holds only part of the upload."),
                                                target);
    return ok;
}

bool NetProtocolCurl::RemoveRemoteFile(const wxString& fullRemoteFilePath)
{
    // An abort that ended the transfer must not stop the clean-up it calls for, and the transfer's own outcome
    // is what the caller reports.
    const wxString told = errorString_;
    const int code = retCode_;
    const bool wasAborted = abort_;
    abort_ = false;
    const ServerCommand command = Named(IsSftp() ? "rm " : "DELE ", fullRemoteFilePath);
    bool removed = false;
    if (CommandSafe(command.text)) {
        SetUrl(BuildURL(settings_.host, settings_.port, IsSftp() ? wxString("/~/") : remotePath_, true));
        removed = SendCommands({command}) == vd::kTransferOk;
    }
    abort_ = wasAborted;
    errorString_ = told;
    retCode_ = code;
    return removed;
}

bool NetProtocolCurl::FileCreateStart(const wxString& name)
{
    const CommandSwitch running(command_, FileCreateCmd);
    if (!DoConnectionSetup(false))
        return false;
    ResetProgress();
    name_ = name;
    // A full path names the file wherever the last listing was, as for a new folder.
    const bool full = IsSftp() ? name.StartsWith("/") : IsFullFTPPath(settings_.serverType, name);
    fullRemoteFilePath_ =
        full ? name
             : wxString(BuildPathFromParts(settings_.serverType, remotePath_.ToStdWstring(), name.ToStdWstring(), false));
    if (!CommandSafe(fullRemoteFilePath_))
        return false;
    // The empty file would replace one of that name, which the rows shown may have left out.
    if (wxString taken; NameTaken(wxString(), name, taken)) {
        errorString_ = wxString::Format(_("%s already exists on server."), taken);
        retCode_ = vd::kTransferQuoteError;
        return false;
    }
    wxString prefix = name;
    for (const char c : {'/', '\\'})
        prefix.Replace(wxString(c), "_");
    fullLocalFilePath_ = wxFileName::CreateTempFileName(TemporaryFolder() + prefix);
    if (fullLocalFilePath_.empty() || !localFile_.Open(fullLocalFilePath_, wxFile::read)) {
        errorString_ = _("Unable to open local file: ") + fullLocalFilePath_;
        return false;
    }
    url_ = BuildURL(settings_.host, settings_.port, fullRemoteFilePath_, false);
    SetUrl(url_);
    SetOption(vd::TransferOption::Upload, 1);
    SetOption(vd::TransferOption::InFileSize, 0LL);
    std::vector<ServerCommand> quote, postQuote;
    CurrentFolderQuery(quote, postQuote);
    Perform(quote, postQuote);
    localFile_.Close();
    wxRemoveFile(fullLocalFilePath_);
    SetOption(vd::TransferOption::Upload, 0LL);
    const bool ok = retCode_ == vd::kTransferOk;
    errorString_ = ok ? _("File created successfully.") : CodeText(retCode_);
    return ok;
}

wxString NetProtocolCurl::InCurrentFolder(const wxString& name) const
{
    // A bare FTP name would go to wherever the server session was left, which a listing made for a check of
    // its own (a rename's clash check) moves.
    if (!IsSftp())
        return IsFullFTPPath(settings_.serverType, name) || remotePath_.empty()
                   ? name
                   : wxString(BuildPathFromParts(settings_.serverType, remotePath_.ToStdWstring(),
                                                 name.ToStdWstring(), false));
    if (name.StartsWith("/"))
        return name;
    const wxString separator = settings_.separator.empty() ? wxString("/") : settings_.separator;
    return remotePath_.EndsWith(separator) ? remotePath_ + name : remotePath_ + separator + name;
}

bool NetProtocolCurl::RunCommands(const std::vector<ServerCommand>& commands, const wxString& success, bool progress)
{
    for (const ServerCommand& c : commands)
        if (!CommandSafe(c.text))
            return false;
    // Commands go without a transfer, from the current folder.
    SetUrl(BuildURL(settings_.host, settings_.port, IsSftp() ? wxString("/~/") : remotePath_, true));
    if (progress)
        PostProgressBeginEvent();
    SendCommands(commands);
    const bool ok = retCode_ == vd::kTransferOk;
    errorString_ = ok ? success : CodeText(retCode_);
    if (progress)
        PostProgressEndEvent(ok);
    return ok;
}

bool NetProtocolCurl::FileDeleteStart(const wxString& path)
{
    const CommandSwitch running(command_, FileDeleteCmd);
    if (!DoConnectionSetup(false))
        return false;
    name_ = path;
    // A full path (in the server's own syntax, or "//" and a slash path as an address writes it) names the file
    // wherever the last listing was; joined to the current folder it would name another file.
    const wxString full = path.StartsWith("//") ? path.Mid(1) : path;
    const ServerCommand command = Named(IsSftp() ? "rm " : "DELE ", InCurrentFolder(full));
    return RunCommands({command}, _("File deleted successfully."), true);
}

bool NetProtocolCurl::FolderDeleteStart(const wxString& name)
{
    const CommandSwitch running(command_, FolderDeleteCmd);
    if (!DoConnectionSetup(false))
        return false;
    name_ = name;
    const ServerCommand command = Named(IsSftp() ? "rmdir " : "RMD ", InCurrentFolder(name));
    return RunCommands({command}, _("Folder deleted successfully."), true);
}

bool NetProtocolCurl::FolderCreateStart(const wxString& name)
{
    const CommandSwitch running(command_, FolderCreateCmd);
    if (!DoConnectionSetup(false))
        return false;
    wxString folder = name;
    if (!IsSftp())
        while (folder.EndsWith("/"))
            folder.RemoveLast();
    name_ = folder;
    const ServerCommand command = Named(IsSftp() ? "mkdir " : "MKD ", InCurrentFolder(folder));
    return RunCommands({command}, _("Folder created successfully."), false);
}

bool NetProtocolCurl::RenameStart(const wxString& fullOldRemotePath, const wxString& fullNewRemotePath)
{
    const CommandSwitch running(command_, RenameCmd);
    if (!DoConnectionSetup(false))
        return false;
    // A name that cannot go into a command is refused before anything is sent.
    if (!CommandSafe(fullOldRemotePath) || !CommandSafe(fullNewRemotePath))
        return false;
    // An FTP server renames over what has the new name, and an SFTP server refuses without saying why. The server
    // itself is asked, not a list shown earlier, which a filter or a change made since may leave without it.
    wxString taken;
    if (NameTaken(fullOldRemotePath, fullNewRemotePath, taken)) {
        oldName_ = fullOldRemotePath;
        name_ = fullNewRemotePath;
        errorString_ = wxString::Format(_("%s already exists on server."), taken);
        retCode_ = vd::kTransferQuoteError;
        return false;
    }
    return RenameOnto(fullOldRemotePath, fullNewRemotePath);
}

bool NetProtocolCurl::NameTaken(const wxString& fullOldRemotePath, const wxString& fullNewRemotePath,
                                wxString& name)
{
    const wxString from = IsSftp() ? InCurrentFolder(fullOldRemotePath) : fullOldRemotePath;
    wxString to = IsSftp() ? InCurrentFolder(fullNewRemotePath) : fullNewRemotePath;
    while (to.length() > 1 && to.EndsWith("/"))
        to.RemoveLast();
    // A bare name lies in the folder listed last, where the server session stands.
    const int slash = to.Find('/', true);
    const wxString folder = slash == wxNOT_FOUND ? remotePath_ : to.Left(static_cast<size_t>(slash) + 1);
    name = to.Mid(static_cast<size_t>(slash + 1));
    if (name.empty())
        return false;
    // A new name that reads as the old one is listed once already, as the entry being renamed.
    const bool retyped = RemotePathKey(from) == RemotePathKey(to);
    FileItemList entries;
    listNamesOnly_ = true; // the names tell; the time and size of each entry would cost a query apiece
    FolderEntries(folder, entries);
    listNamesOnly_ = false;
    const auto named = std::count_if(entries.begin(), entries.end(),
                                     [&name](const FileItem& entry) { return entry.name == name; });
    if (named > (retyped ? 1 : 0))
        return true;
    // The listing leaves out what the account's LIST filter hides (a plain LIST shows no dotfiles), so the file
    // itself is asked about; not where the answer may be the old entry's, as for a name that differs from the old
    // one in case only on a server that ignores case.
    if (retyped || SameRemoteName(from.AfterLast('/'), name))
        return false;
    return ProbeFile(to) == FilePresence::There;
}

bool NetProtocolCurl::RenameOnto(const wxString& fullOldRemotePath, const wxString& fullNewRemotePath)
{
    const CommandSwitch running(command_, RenameCmd);
    if (!DoConnectionSetup(false))
        return false;
    oldName_ = fullOldRemotePath;
    name_ = fullNewRemotePath;
    const wxString from = IsSftp() ? InCurrentFolder(fullOldRemotePath) : fullOldRemotePath;
    const wxString to = IsSftp() ? InCurrentFolder(fullNewRemotePath) : fullNewRemotePath;
    // A new name that reads as the old one is meant to change its bytes: it goes as typed, not in the bytes the
    // address or a listing gave the old name, which would rename the file onto itself.
    const bool retyped = RemotePathKey(from) == RemotePathKey(to);
    const auto target = [&](const wxString& path) {
        return retyped ? NamedAsTyped(wxString(), path) : Named(wxString(), path);
    };
    const ServerCommand source = Named(wxString(), from);
    const ServerCommand destination = target(to);
    if (source.bytes == destination.bytes) {
        errorString_ = _("The new name is the file's own name: nothing was renamed.");
        retCode_ = vd::kTransferUrlMalformat;
        return false;
    }
    // The command words are ASCII: the same in the text and in the bytes.
    std::vector<ServerCommand> commands;
    if (IsSftp()) {
        commands.emplace_back("rename " + source.text + " " + destination.text,
                              "rename " + source.bytes + " " + destination.bytes);
    } else {
        // This server takes the new name without its folders.
        const ServerCommand renamed =
            settings_.serverType == ServerTypeStratusVOS ? target(to.AfterLast('>')) : destination;
        commands.emplace_back("RNFR " + source.text, "RNFR " + source.bytes);
        commands.emplace_back("RNTO " + renamed.text, "RNTO " + renamed.bytes);
    }
    return RunCommands(commands, _("Rename successful."), false);
}

bool NetProtocolCurl::ChangePermissionsStart(const wxString&, NET_PERMISSIONS&)
{
    const CommandSwitch running(command_, ChangePermissionsCmd);
    if (!DoConnectionSetup(false))
        return false;
    // Nothing says which permissions to set, so nothing is sent: that is no success.
    errorString_ = _("Changing permissions is not supported.");
    return false;
}

bool NetProtocolCurl::FolderDownloadStart(const wxString&, wxString)
{
    const CommandSwitch running(command_, FolderDownloadCmd);
    return DoConnectionSetup(false);
}

bool NetProtocolCurl::FolderUploadStart(const wxString&, wxString)
{
    const CommandSwitch running(command_, FolderUploadCmd);
    return DoConnectionSetup(false);
}

int NetProtocolCurl::FileRemoteCRCStart(const wxString& fullRemoteFilePath, int, int iIntegrity,
                                        const wxString& fileName)
{
    const CommandSwitch running(command_, RemoteCRCCmd);
    if (!DoConnectionSetup(false) || IsSftp())
        return 0;
    const ServerCommand command = Named(wxString(ChecksumCommand(iIntegrity)) + " \"", fileName, "\"");
    if (!CommandSafe(command.text))
        return 0;
    ResetProgress();
    fullRemoteFilePath_ = fullRemoteFilePath;
    url_ = BuildURL(settings_.host, settings_.port, fullRemoteFilePath, false);
    SetUrl(url_);
    PostProgressBeginEvent();
    getCRC_ = false;
    sCRC_.clear();
    Perform({}, {command});
    getCRC_ = false;
    const bool ok = retCode_ == vd::kTransferOk;
    if (ok) {
        const int blank = sCRC_.Find(' ');
        if (blank > 0)
            sCRC_ = sCRC_.Mid(blank + 1).Strip(wxString::both);
        errorString_ = _("CRC calculated sucessfully.");
    } else
        errorString_ = CodeText(retCode_);
    PostProgressEndEvent(ok);
    return ok ? iIntegrity : 0;
}

int NetProtocolCurl::FileRemoteCRCStart(const wxString& remotePath, const wxString& fileName, int iCRCMode,
                                        int iIntegrity)
{
    const wxString fullPath =
        BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(), fileName.ToStdWstring(), false);
    name_ = fileName;
    return FileRemoteCRCStart(fullPath, iCRCMode, iIntegrity, fileName);
}

bool NetProtocolCurl::ListCRCStart(const wxString& remotePath, int iCRCMode, int& iIntegrity)
{
    if (remotePath.empty() || fileItemList_.empty())
        return false;
    if (iCRCMode != kCrcDetect && !(iCRCMode == kCrcGet && iIntegrity >= 1))
        return false;
    bool any = false;
    for (FileItem& item : fileItemList_) {
        if (item.dir || item.type != FileItemType::File || item.size < 1)
            continue;
        if (iCRCMode == kCrcDetect) {
            iIntegrity = 0;
            for (const int bit : {1, 2, 4, 8})
                iIntegrity |= FileRemoteCRCStart(remotePath, item.name, kCrcDetect, bit);
            return true;
        }
        sCRC_.clear();
        if (FileRemoteCRCStart(remotePath, item.name, kCrcGet, iIntegrity)) {
            item.sCRC = sCRC_;
            any = true;
        }
    }
    return any;
}

bool NetProtocolCurl::LinkOpenStart(const wxString& remotePath, const wxString& linkName,
                                    wxString fullLocalFilePath, bool dirOnly)
{
    const CommandSwitch running(command_, LinkOpenCmd);
    linkType_ = GetLinkType(remotePath, linkName);
    if (linkType_ != FileItemType::LinkFile || dirOnly)
        return true;
    return FileDownloadStart(remotePath, linkName, fullLocalFilePath, nullptr);
}

} // namespace korta
