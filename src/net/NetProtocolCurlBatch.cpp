// Batches of remote items: uploads of local files and folders, deletions and downloads of remote trees, with
// their filters, checksum walks and abort between items.

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/files/FetchedFolderMode.h"
#include "foundation/files/ProcessUmask.h"
#include "foundation/paths/NativePath.h"
#include "net/BatchDownloadFlags.h"
#include "net/NetProtocolCurl.h"
#include "net/RemotePathHelpers.h"
#include "net/ServerPath.h"
#include "net/SingleDirTraverser.h"

namespace korta {

namespace {

// A local copy refuses the same case in the same words.
wxString FolderInFilesPlace(const wxString& local, const wxString& remote)
{
    return wxString::Format(_("Cannot copy %s to %s: a folder is in the file's place"), local, remote);
}

constexpr wxUint64 kRecordSubfolders = kBatchRecordSubfolders;
constexpr wxUint64 kMakeRecordedFolders = kBatchMakeFolders;
constexpr wxUint64 kRecordOnly = kBatchRecordOnly;
constexpr wxUint64 kOwnFolders = kBatchOwnFolders;
constexpr wxUint64 kRefineListings = kBatchRefineListings;
constexpr wxUint64 kInclude = kBatchInclude;
constexpr wxUint64 kExclude = kBatchExclude;
constexpr wxUint64 kFilterFiles = kBatchFilterFiles;
constexpr wxUint64 kFilterFolders = kBatchFilterFolders;
constexpr wxUint64 kChecksums = kBatchChecksums;

bool IsFolder(FileItemType type) { return type == FileItemType::Directory || type == FileItemType::LinkDirectory; }
bool IsFile(FileItemType type) { return type == FileItemType::File || type == FileItemType::LinkFile; }

wxString WithSlash(const wxString& path) { return path.EndsWith("/") ? path : path + "/"; }

bool MatchesAny(const wxArrayString& patterns, const wxString& name)
{
    for (const wxString& p : patterns)
        if (wxMatchWild(p, name, false))
            return true;
    return false;
}

// A query's refusal, not a "no such file": a drop folder may deny the query of every file in it with 550.
bool RefusalReply(const wxString& reply)
{
    const wxString text = reply.Lower();
    for (const char* word : {"permission", "denied", "not allowed", "not permitted", "access"})
        if (text.Contains(word))
            return true;
    return false;
}

// A folder made for a listed folder, with the rights that folder's listing gives.
bool MakeFolder(const wxString& path, int listedDigits)
{
    return wxFileName::Mkdir(path, static_cast<int>(vd::FetchedFolderMode(listedDigits)), wxPATH_MKDIR_FULL);
}

int DigitsOfMode(mode_t mode)
{
    mode &= 0777;
    return static_cast<int>((mode >> 6) * 100 + ((mode >> 3) & 7) * 10 + (mode & 7));
}

// A local folder's rights; 0 when the folder cannot be read.
mode_t LocalFolderMode(const wxString& folder)
{
    struct stat st {};
    if (::stat(folder.fn_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 0;
    return st.st_mode & 0777;
}

// The entries of a local folder an upload sends (hidden ones too); false when the folder is not there.
bool LocalFolderEntries(const wxString& folder, FileItemList& entries)
{
    if (!wxDir::Exists(folder))
        return false;
    SingleDirTraverser traverser(entries);
    wxDir(folder).Traverse(traverser, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    return true;
}

// The local names of a listing's items: each item's name as text, but for twins (names that read alike, in
// UTF-8 and in other bytes) the one whose listed bytes are no UTF-8 text takes them as its local name, so that
// neither download writes over the other. A lone name keeps its text, which the local copy's readers look up.
std::vector<wxString> LocalNames(const FileItemList& items)
{
    std::map<wxString, unsigned> readAlike;
    for (const FileItem& item : items)
        ++readAlike[item.name];
    std::vector<wxString> names;
    names.reserve(items.size());
    for (const FileItem& item : items) {
        const std::string own = item.address.empty() ? std::string() : UnescapeBytes(item.address.AfterLast('/'));
        const bool ownBytes = readAlike[item.name] > 1 && !own.empty() && own != std::string(item.name.utf8_str());
        names.push_back(SanitizePathComponent(ownBytes ? korta_util::NativeToPath(own) : item.name));
    }
    return names;
}

// A batch item that a listing gave is named by its own bytes for its turn (FileItem::address); any other by
// what names the batch.
class ItemNaming {
public:
    ItemNaming(NetProtocol& protocol, const FileItem& item)
    {
        if (!item.address.empty())
            naming_.emplace(protocol, item.address);
    }

private:
    std::optional<AddressedNaming> naming_;
};

} // namespace

bool NetProtocolCurl::BatchUploadStart(const wxString& remotePath, const wxString& localPath,
                                       const FileItemList& itemList)
{
    if (!DoConnectionSetup(false))
        return false;
    FileItemList items = itemList;
    // One listing tells every file's upload what it replaces.
    FileItemList there;
    const bool listed =
        std::any_of(items.begin(), items.end(), [](const FileItem& item) { return IsFile(item.type); }) &&
        FolderEntries(remotePath, there);
    // The folders made here, given their rights once their contents are in: rights without the owner's write
    // would have kept them out.
    std::vector<MadeRemoteFolder> madeFolders;
    for (FileItem& item : items) {
        const ItemNaming named(*this, item);
        item.success = false;
        if (IsFolder(item.type)) {
            const wxString localFolder = WithSlash(localPath) + item.name;
            FileItemList entries;
            if (!LocalFolderEntries(localFolder, entries))
                continue;
            const wxString remoteFolder =
                BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(), item.name.ToStdWstring(), true);
            // A folder that is there already takes the contents as well.
            const wxString current = remotePath_;
            const bool made = FolderCreateStart(remoteFolder);
            const bool ready = made || ListStart(remoteFolder, wxString(), false);
            remotePath_ = current;
            item.success = ready && BatchUploadStart(remoteFolder, localFolder, entries);
            // Whether every entry below arrived is told by the folder's own record.
            if (item.success)
                for (const FileItem& entry : fileItemList_)
                    item.success = item.success && entry.success;
            if (const mode_t mode = made ? LocalFolderMode(localFolder) : 0; mode != 0)
                madeFolders.push_back({item.name, remoteFolder, mode});
        } else if (IsFile(item.type)) {
            const wxString remoteFile =
                BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(), item.name.ToStdWstring(), false);
            // A name with folders in it lies below the folder listed.
            const bool inListed = listed && !item.name.Contains("/");
            item.success = UploadReplacing(remoteFile, WithSlash(localPath) + item.name, inListed ? &there : nullptr);
        }
    }
    GiveMadeFoldersRights(remotePath, madeFolders);
    // Each item says whether it reached the server.
    fileItemList_ = items;
    return true;
}

void NetProtocolCurl::GiveMadeFoldersRights(const wxString& remotePath, const std::vector<MadeRemoteFolder>& made)
{
    if (made.empty())
        return;
    // What the server gave each folder it made bounds the rights it takes, as the umask bounds a local copy's: a
    // folder open to all here is no wider there than the server makes its folders. Where the listing does not
    // tell, the local umask stands in.
    FileItemList after;
    FolderEntries(remotePath, after);
    const int code = retCode_;
    for (const MadeRemoteFolder& folder : made) {
        mode_t serverMode = 0;
        for (const FileItem& entry : after)
            if (entry.name == folder.name && IsFolder(entry.type)) {
                serverMode = vd::ModeOfListedRights(entry.permissions);
                break;
            }
        const mode_t given = folder.sourceMode & (serverMode != 0 ? serverMode : 0777 & ~vd::ProcessUmask());
        // A server that refuses leaves its own rights.
        if (given != serverMode)
            KeepPermissions(folder.remotePath, DigitsOfMode(given));
    }
    retCode_ = code;
}

bool NetProtocolCurl::BatchUploadReplacesStart(const wxString& remotePath, const wxString& localPath,
                                               const FileItemList& itemList)
{
    if (!DoConnectionSetup(false))
        return false;
    const wxString remembered = remotePath_;
    FileItemList replaced;
    int probesLeft = kMaxFileProbes;
    FindUploadReplaced(remotePath, localPath, itemList, replaced, false, probesLeft);
    remotePath_ = remembered;
    fileItemList_ = replaced;
    return true;
}

bool NetProtocolCurl::FindUploadReplaced(const wxString& remotePath, const wxString& localPath,
                                         const FileItemList& items, FileItemList& replaced, bool probeUnlisted,
                                         int& probesLeft)
{
    const auto stopped = [this]() -> bool {
        if (abort_)
            canceled_ = true;
        return abort_;
    };
    const auto found = [&replaced](FileItem item, const wxString& path) {
        item.fullRemoteFilePath = path;
        replaced.push_back(item);
        return true;
    };
    if (stopped())
        return true;
    // Not the browser's filter, which would hide files the upload still writes over: the account's LIST filter
    // only, as the upload lists. A listing cut short by an abort says nothing of the folder.
    const bool listed = ListStart(remotePath, wxString(), false);
    if (stopped())
        return true;
    const FileItemList there = fileItemList_;
    const auto folderStandsIn = [&found, &remotePath] {
        FileItem folder;
        folder.name = remotePath;
        folder.type = FileItemType::Directory;
        return found(folder, remotePath);
    };
    if (!listed && !probeUnlisted)
        return folderStandsIn();
    // A server refuses the listing of a folder the user may write but not list by listing nothing: a file
    // missing from such a listing is asked about by its own path, and so are the files of a subfolder, which
    // may be there unlisted too. Within such a folder a subfolder that will not list may just not be there: its
    // files' own answers tell. A large selection is not asked about file by file: past a few, the folder stands in.
    if (!listed || there.empty()) {
        for (const FileItem& item : items) {
            if (IsFolder(item.type)) {
                const wxString localFolder = WithSlash(localPath) + item.name;
                FileItemList entries;
                if (LocalFolderEntries(localFolder, entries) && !entries.empty() &&
                    FindUploadReplaced(BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(),
                                                          item.name.ToStdWstring(), true),
                                       localFolder, entries, replaced, true, probesLeft))
                    return true;
                continue;
            }
            if (!IsFile(item.type))
                continue;
            if (probesLeft <= 0)
                return folderStandsIn();
            --probesLeft;
            const wxString path =
                BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(), item.name.ToStdWstring(), false);
            const FilePresence presence = ProbeFile(path);
            if (stopped())
                return true;
            if (presence == FilePresence::There)
                return found(item, path);
            if (presence == FilePresence::Unknown)
                return folderStandsIn();
        }
        return false;
    }
    for (const FileItem& item : items) {
        // A server that ignores case writes "Readme.txt" over "README.TXT": the server's own name is the one
        // named and walked into.
        const auto onServer = std::find_if(there.begin(), there.end(), [&item](const FileItem& entry) {
            return SameRemoteName(entry.name, item.name);
        });
        if (onServer == there.end())
            continue;
        if (IsFile(item.type) && !IsFolder(onServer->type))
            return found(*onServer, BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(),
                                                       onServer->name.ToStdWstring(), false));
        // Into a folder that is there already, each of the local folder's entries may write over one of its own.
        if (!IsFolder(item.type) || IsFile(onServer->type))
            continue;
        const wxString localFolder = WithSlash(localPath) + item.name;
        FileItemList entries;
        if (!LocalFolderEntries(localFolder, entries))
            continue;
        if (!entries.empty() &&
            FindUploadReplaced(BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(),
                                                  onServer->name.ToStdWstring(), true),
                               localFolder, entries, replaced, false, probesLeft))
            return true;
    }
    return false;
}

NetProtocolCurl::FilePresence NetProtocolCurl::ProbeFile(const wxString& fullRemoteFilePath)
{
    if (!CommandSafe(fullRemoteFilePath))
        return FilePresence::Unknown;
    const wxString told = errorString_;
    FilePresence presence = FilePresence::Unknown;
    if (IsSftp()) {
        // A request without a body opens the file and reads its attributes; a folder the user may not read
        // refuses the open whether the file is there or not.
        SetUrl(BuildURL(settings_.host, settings_.port, fullRemoteFilePath, false));
        SendCommands({}, true);
        presence = retCode_ == vd::kTransferOk                   ? FilePresence::There
                   : retCode_ == vd::kTransferRemoteFileNotFound ? FilePresence::Absent
                                                                 : FilePresence::Unknown;
    } else {
        // The modification time is told of any file the user may reach, listed or not; "no such file" is 550.
        // A drop folder that denies the query answers 550 too, for every file: that one says nothing of the file.
        // The query may not be sent at all, so the last probe's reply must not stand in for this one's.
        queryReply_ = 0;
        queryReplyText_.clear();
        wxDateTime when;
        bool unsupported = false;
        if (GetDateTime(fullRemoteFilePath, when, unsupported))
            presence = FilePresence::There;
        else if (!unsupported && queryReply_ == kReplyFileUnavailable && !RefusalReply(queryReplyText_))
            presence = FilePresence::Absent;
    }
    errorString_ = told;
    retCode_ = vd::kTransferOk;
    return presence;
}

bool NetProtocolCurl::FolderEntries(const wxString& folder, FileItemList& entries)
{
    // The listing is the upload's own question: what the caller listed last and where it stands stay as they were.
    const wxString remembered = remotePath_;
    const FileItemList listed = fileItemList_;
    const wxString told = errorString_;
    const bool ok = ListStart(folder, wxString(), false);
    if (ok)
        entries = fileItemList_;
    remotePath_ = remembered;
    fileItemList_ = listed;
    errorString_ = told;
    retCode_ = vd::kTransferOk;
    return ok;
}

bool NetProtocolCurl::KeepPermissions(const wxString& fullRemoteFilePath, int permissions)
{
    const wxString mode = wxString::Format("%03d", permissions);
    const ServerCommand command =
        Named(IsSftp() ? "chmod " + mode + " " : "SITE CHMOD " + mode + " ", fullRemoteFilePath);
    const wxString told = errorString_;
    const bool kept = RunCommands({command}, told, false);
    errorString_ = told;
    retCode_ = vd::kTransferOk;
    return kept;
}

bool NetProtocolCurl::UploadReplacing(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                                      const FileItemList* folderEntries)
{
    // Only full paths in the slash syntax have a place beside them that every step names the same way.
    if (!fullRemoteFilePath.StartsWith("/"))
        return FileUploadStart(fullRemoteFilePath, fullLocalFilePath);
    const int slash = fullRemoteFilePath.Find('/', true);
    const wxString name = fullRemoteFilePath.Mid(static_cast<size_t>(slash) + 1);
    FileItemList ownListing;
    if (!folderEntries && FolderEntries(fullRemoteFilePath.Left(static_cast<size_t>(slash) + 1), ownListing))
        folderEntries = &ownListing;
    FileItem entry;
    bool listed = false;
    if (folderEntries) {
        // The entry in the bytes the upload goes to: a twin that only reads alike has rights and a kind of its own.
        const wxString target =
            EscapedRemotePath(settings_.serverType, fullRemoteFilePath, &nonUtf8Names_, &addressNames_);
        const auto found =
            std::find_if(folderEntries->begin(), folderEntries->end(), [&name, &target](const FileItem& item) {
                return item.address.empty() ? item.name == name : item.address == target;
            });
        listed = found != folderEntries->end();
        if (listed)
            entry = *found;
    }
    // A folder in the file's place stays where it is, as a local copy leaves it: moving it aside to make room
    // would put the user's folder out of sight under a name of ours.
    if (listed && entry.type == FileItemType::Directory) {
        errorString_ = FolderInFilesPlace(fullLocalFilePath, fullRemoteFilePath);
        return false;
    }
    // A link is written through, so that the file it leads to takes the bytes and the link stays a link.
    if (listed && (entry.type == FileItemType::Link || entry.type == FileItemType::LinkFile ||
                   entry.type == FileItemType::LinkDirectory))
        return UploadInPlace(fullRemoteFilePath, fullLocalFilePath, true);
    bool began = false;
    bool ok = SendReplacing(fullRemoteFilePath, fullLocalFilePath, began, listed);
    // The steps named the temporary file; the result names the file the upload was for.
    fullRemoteFilePath_ = fullRemoteFilePath;
    name_ = RemoteFileName(settings_.serverType, fullRemoteFilePath);
    fullLocalFilePath_ = fullLocalFilePath;
    url_ = BuildURL(settings_.host, settings_.port, fullRemoteFilePath, false);
    if (ok)
        errorString_ = _("File uploaded successfully.");
    // The new file was made with the server's default rights: the old file's are put back.
    if (ok && listed && entry.permissions > 0 && !KeepPermissions(fullRemoteFilePath, entry.permissions))
        errorString_ = _("File uploaded successfully, but its permissions could not be kept.");
    if (began) {
        const CommandSwitch ending(command_, FileUploadCmd);
        PostProgressEndEvent(ok);
    }
    return ok;
}

bool NetProtocolCurl::SendReplacing(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                                    bool& began, bool bListed)
{
    const wxString temporary = TemporaryUploadPath(fullRemoteFilePath);
    if (!SendFile(temporary, fullRemoteFilePath, fullLocalFilePath, began)) {
        if (!began)
            return false;
        RemoveRemoteFile(temporary); // the server may hold an empty or cut-short file under the temporary name
        // A folder the user may not write still holds files the user may: the temporary file could not be made
        // there, and nothing was sent, so the file itself takes the bytes. A local file that could not be read
        // would fail the same way over the server's file, which is not opened for it.
        if (bytesSent_ > 0 || abort_ || canceled_ || readFailed_)
            return false;
        return SendFile(fullRemoteFilePath, fullRemoteFilePath, fullLocalFilePath, began, bListed);
    }
    if (RenameOnto(temporary, fullRemoteFilePath))
        return true;
    // A server that will not rename over a file has the old one moved aside first, so that there is a file
    // under the name at every step: the new one takes the name, then the old one goes. A folder is never moved:
    // what stands unlisted under the name (a folder the user may write but not list) is a folder if it lists.
    const wxString refused = errorString_;
    if (FileItemList inside; !bListed && FolderEntries(fullRemoteFilePath + "/", inside)) {
        RemoveRemoteFile(temporary);
        errorString_ = FolderInFilesPlace(fullLocalFilePath, fullRemoteFilePath);
        return false;
    }
    const wxString aside = TemporaryUploadPath(fullRemoteFilePath);
    if (!RenameOnto(fullRemoteFilePath, aside)) {
        RemoveRemoteFile(temporary);
        errorString_ = refused;
        return false;
    }
    if (RenameOnto(temporary, fullRemoteFilePath)) {
        RemoveRemoteFile(aside);
        return true;
    }
    const wxString failed = errorString_;
    if (RenameOnto(aside, fullRemoteFilePath)) {
        RemoveRemoteFile(temporary);
        errorString_ = failed;
        return false;
    }
    // Neither file has the name back: both stay under their temporary names rather than lost.
    errorString_ = failed + "\n" + wxString::Format(_("The new file was kept as %s."), temporary) + "\n" +
                   wxString::Format(_("The old file was kept as %s."), aside);
    return false;
}

bool NetProtocolCurl::BatchDeleteStart(const wxString& remotePath, const FileItemList& itemList, bool recursive)
{
    if (!DoConnectionSetup(false))
        return false;
    const wxString remembered = remotePath_;
    const wxString target = remotePath.empty() ? remotePath_ : remotePath;
    FileItemList items = itemList;
    for (FileItem& item : items) {
        const ItemNaming named(*this, item);
        item.success = false;
        remotePath_ = target;
        if (abort_) {
            canceled_ = true;
            break;
        }
        if (item.type == FileItemType::Link)
            item.type = GetLinkType(target, item.name);
        if (IsFolder(item.type)) {
            const wxString folder =
                BuildPathFromParts(settings_.serverType, target.ToStdWstring(), item.name.ToStdWstring(), true);
            const bool listed = ListStart(folder, wxString(), false);
            const FileItemList listedItems = fileItemList_;
            remotePath_ = target;
            if (listed && item.type == FileItemType::Directory && !listedItems.empty() && recursive)
                BatchDeleteStart(folder, listedItems, true);
            remotePath_ = target;
            item.success = FolderDeleteStart(item.name);
        } else if (IsFile(item.type))
            item.success = FileDeleteStart(item.name);
    }
    fileItemList_ = items;
    remotePath_ = remembered;
    return true;
}

bool NetProtocolCurl::BatchDownloadStart(const wxString& remotePath, const wxString& localPath,
                                         const FileItemList& itemList, wxUint64 flags, bool recursive,
                                         const wxArrayString& matchFileSpec, const wxArrayString& ignoreFileSpec,
                                         int crcIntegrity)
{
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(batchRecursionLevel_);
    const bool top = batchRecursionLevel_ == 1;
    if (top) {
        rootLocalPath_ = localPath;
        batchItemList_.clear();
    }
    const bool halt = top ? false : !recursive;
    if (!DoConnectionSetup(false))
        return false;
    const wxString remembered = remotePath_;
    const wxString target = remotePath.empty() ? remotePath_ : remotePath;
    FileItemList items = itemList;
    const std::vector<wxString> localNames = LocalNames(items);
    for (std::size_t at = 0; at < items.size(); ++at) {
        FileItem& item = items[at];
        const ItemNaming named(*this, item);
        item.success = false;
        remotePath_ = target;
        if (abort_) {
            canceled_ = true;
            break;
        }
        const bool folder = IsFolder(item.type), file = IsFile(item.type);
        if (!folder && !file)
            continue;
        const wxString remoteItem =
            BuildPathFromParts(settings_.serverType, target.ToStdWstring(), item.name.ToStdWstring(), folder);
        const wxString& safeName = localNames[at];
        const wxString localItem = WithSlash(localPath) + safeName;
        if ((file && (flags & kFilterFiles)) || (folder && (flags & kFilterFolders))) {
            if ((flags & kInclude) && !MatchesAny(matchFileSpec, item.name))
                continue;
            if ((flags & kExclude) && MatchesAny(ignoreFileSpec, item.name))
                continue;
        }
        // A name that would reach outside the local folder is recorded as failed, never written.
        if (!IsSafeMirrorName(korta_util::PathToNative(safeName))) {
            item.fullRemoteFilePath = remoteItem;
            batchItemList_.push_back(item);
            continue;
        }
        if (folder) {
            item.localPath = localPath;
            item.fullLocalFilePath = localItem;
            item.remotePath = target;
            item.fullRemoteFilePath = remoteItem;
            item.type = FileItemType::Directory;
            if (halt) {
                if (flags & kRecordSubfolders) {
                    batchItemList_.push_back(item);
                    if ((flags & kMakeRecordedFolders) && MakeFolder(localItem, item.permissions))
                        StampTimes(localItem, item.dateTime);
                }
                continue;
            }
            const bool makeLocal = !(flags & (kOwnFolders | kRecordOnly));
            if (makeLocal) {
                // As a local copy's folders do, a folder made here takes its source's rights; one that was there
                // keeps its own.
                if (!MakeFolder(localItem, item.permissions)) {
                    batchItemList_.push_back(item);
                    continue;
                }
                StampTimes(localItem, item.dateTime);
            }
            batchItemList_.push_back(item);
            const std::size_t recorded = batchItemList_.size() - 1;
            forceMDTMandSIZE_ = (flags & kRefineListings) != 0;
            const bool listed = ListStart(remoteItem, wxString(), false);
            forceMDTMandSIZE_ = false;
            // A folder's record says whether its entries are all there: one that could not be listed is not
            // an empty folder.
            batchItemList_[recorded].success = listed;
            if (listed) {
                const FileItemList listedItems = fileItemList_;
                if (BatchDownloadStart(remoteItem, localItem, listedItems, flags, recursive, matchFileSpec,
                                       ignoreFileSpec, crcIntegrity) &&
                    makeLocal)
                    StampTimes(localItem, item.dateTime);
            }
            continue;
        }
        item.fullRemoteFilePath = remoteItem;
        if ((flags & kChecksums) && item.size >= 1) {
            sCRC_.clear();
            if (FileRemoteCRCStart(target, item.name, kCrcGet, crcIntegrity))
                item.sCRC = sCRC_;
        }
        if (flags & kRecordOnly) {
            item.success = true;
            item.remotePath = target;
            batchItemList_.push_back(item);
            continue;
        }
        wxDateTime when = item.dateTime;
        if (FileDownloadStart(target, item.name, localItem, &when)) {
            item.success = true;
            item.localPath = localPath;
            item.fullLocalFilePath = localItem;
            item.remotePath = target;
            item.type = FileItemType::File;
        }
        batchItemList_.push_back(item);
    }
    fileItemList_ = items;
    remotePath_ = remembered;
    if (top) {
        fileItemList_ = std::move(batchItemList_);
        batchItemList_.clear();
    }
    return true;
}

} // namespace korta
