// Remote folder listings: the LIST transfer, its text cut into lines and parsed into items, the SIZE and MDTM pass
// that refines them, and what a link points to.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include "foundation/encoding/Utf8Codec.h"
#include "net/NetProtocolCurl.h"
#include "net/RemotePathHelpers.h"
#include "net/ServerPath.h"

namespace korta {

namespace {

constexpr size_t kMdtmDigits = 14;
const char kHomeFolder[] = "/~/";

// The parent of a folder path, "/" at the top.
wxString ParentFolder(const wxString& path)
{
    const wxString folder = FolderHolding(path);
    return folder.empty() ? wxString("/") : folder;
}

} // namespace

bool NetProtocolCurl::FoldersFromTop(const wxString& folder, std::vector<ServerCommand>& commands) const
{
    static constexpr ServerType kSlashPaths[] = {ServerTypeAuto,  ServerTypeUNIX,    ServerTypeMLSD,  ServerTypeAIX,
                                                 ServerTypeOS9000, ServerTypeTandemOSS, ServerTypeVShell};
    if (std::find(std::begin(kSlashPaths), std::end(kSlashPaths), settings_.serverType) == std::end(kSlashPaths) ||
        !folder.StartsWith("/"))
        return false;
    // The names in the bytes the request itself gives them; no byte of a name is a "/".
    const std::string bytes =
        RemotePathBytes(settings_.serverType, folder, &nonUtf8Names_, remotePath_, &addressNames_);
    if (settings_.cwdMethod == 1) {
        commands.emplace_back("CWD " + folder, "CWD " + bytes);
        return true;
    }
    commands.emplace_back("CWD /");
    const wxArrayString names = wxSplit(folder, '/', '\0');
    size_t at = 0;
    for (const wxString& name : names) {
        const size_t end = std::min(bytes.find('/', at), bytes.size());
        if (!name.empty())
            commands.emplace_back("CWD " + name, "CWD " + bytes.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

bool NetProtocolCurl::ListStart(const wxString& fullPath, const wxString& filter, bool home)
{
    const CommandSwitch running(command_, ListCmd);
    if (!DoConnectionSetup(false))
        return false;
    wxString folder;
    if (home)
        folder = !settings_.initialDirectory.empty() ? settings_.initialDirectory
                 : IsSftp()                          ? wxString(kHomeFolder)
                                                     : wxString();
    else
        folder = !fullPath.empty() ? fullPath : IsSftp() ? wxString(kHomeFolder) : remotePath_;
    const wxString listFilter = filter.empty() ? settings_.defaultListFilter : filter;
    if (!CommandSafe(folder) || !CommandSafe(listFilter))
        return false;
    url_ = BuildURL(settings_.host, settings_.port, folder, true);
    SetUrl(url_);
    AddToLog(url_);
    // The bytes the folder is asked for in: its entries lie in those bytes, whatever their names read as.
    listingFolder_ = folder;
    listingFolderAddress_ = EscapedRemotePath(settings_.serverType, folder, &nonUtf8Names_, &addressNames_);

    listFirstPass_ = true;
    listClock_.Start();
    listRemnant_.clear();
    savedLine_.clear();
    pending_ = false;
    fileItemList_.clear();
    listedNonUtf8_.clear();
    listingState_ = FTPListingState();

    // The library lists a folder the server session is still in as the session has it: removed and made again
    // since, the removed one, with nothing in it. The session is taken there anew, one folder at a time from the
    // top as the library itself goes, or else by a new connection.
    std::vector<ServerCommand> quote, postQuote;
    const bool again = !IsSftp() && !sessionFolderUrl_.empty() && url_.BeforeLast('/') == sessionFolderUrl_;
    const bool fresh = again && !FoldersFromTop(folder, quote);
    if (fresh)
        SetOption(vd::TransferOption::FreshConnect, 1);
    CurrentFolderQuery(quote, postQuote);
    if (!IsSftp() && !listFilter.empty())
        api_->setText(session_, vd::TransferOption::CustomRequest, ("LIST " + listFilter).mb_str());
    else
        SetOption(vd::TransferOption::CustomRequest, wxString());
    Perform(quote, postQuote);
    SetOption(vd::TransferOption::CustomRequest, wxString());
    if (fresh)
        SetOption(vd::TransferOption::FreshConnect, 0LL);

    errorString_ = retCode_ == vd::kTransferOk ? _("Directory listing completed successfully.") : CodeText(retCode_);
    if (retCode_ == vd::kTransferPartialFile && settings_.serverType == ServerTypeOpenVMS &&
        api_->responseCode(session_) == kReplyUnavailable) {
        SendCommands({"PWD"});
        retCode_ = vd::kTransferOk;
        errorString_ = _("Directory listing completed successfully.");
    }
    if (retCode_ != vd::kTransferOk)
        return false;
    if (IsSftp()) {
        // The listing's "pwd" reply names the path the request named, an address under the login folder ("/~/")
        // already resolved to the full path: that is the current folder, the address's own folders not added
        // again. Any other folder is the current folder as it was asked for.
        const wxString replied = FixTrailingCharacter("/", remotePath_);
        const bool resolved = folder.StartsWith(kHomeFolder) && replied.StartsWith("/") &&
                              !replied.StartsWith(kHomeFolder) &&
                              replied.EndsWith(FixTrailingCharacter("/", folder).Mid(wxStrlen(kHomeFolder)));
        remotePath_ = resolved ? replied : folder;
    }
    // Under the folder as asked for and as the server names it, which differ when the path asked for was relative
    // to the login folder: later requests may use either. A name listed in UTF-8 now is sent so from now on.
    std::vector<wxString> places{folder};
    if (remotePath_ != folder)
        places.push_back(remotePath_);
    for (const wxString& where : places) {
        if (where.empty())
            continue;
        const std::wstring within = where.ToStdWstring();
        const auto pathOf = [&](const wxString& name, bool isDir) {
            return BuildPathFromParts(settings_.serverType, within, name.ToStdWstring(), isDir);
        };
        // Most servers list every name in UTF-8: then there is nothing to forget.
        if (!nonUtf8Names_.Empty())
            for (const FileItem& item : fileItemList_)
                nonUtf8Names_.Remove(pathOf(item.name, item.type == FileItemType::Directory));
        for (const auto& [name, isDir] : listedNonUtf8_)
            nonUtf8Names_.Add(pathOf(name, isDir));
    }
    listedNonUtf8_.clear();

    if (!listNamesOnly_ && (settings_.useMdtmAndSize || forceMDTMandSIZE_)) {
        // A query the server refuses may cost the connection, whose new login starts in another folder: the
        // listing stays the folder's, and a refused query is no failure of it.
        const wxString listed = remotePath_;
        const wxString listedText = errorString_;
        bool sizeUnsupported = false, dateUnsupported = false;
        for (FileItem& item : fileItemList_) {
            if (item.type != FileItemType::File && item.type != FileItemType::Directory)
                continue;
            // By full path: after a lost connection the relative name would be another folder's file.
            const wxString path =
                BuildPathFromParts(settings_.serverType, listed.ToStdWstring(), item.name.ToStdWstring(), false);
            // Each entry is asked about in the bytes this listing gave it, not in those of a name that reads alike.
            const AddressedNaming named(*this, item.address);
            wxInt64 size = 0;
            if (item.type == FileItemType::File && !sizeUnsupported && GetSize(path, size, sizeUnsupported))
                item.size = size;
            wxDateTime when;
            if (!dateUnsupported && GetDateTime(path, when, dateUnsupported)) {
                item.dateTime = when;
                item.dateOnly = false;
                item.date = when.Format("%x");
            }
        }
        remotePath_ = listed;
        errorString_ = listedText;
    }
    retCode_ = vd::kTransferOk;
    return true;
}

bool NetProtocolCurl::ListStart(const wxString& remotePath, const wxString& pathName, const wxString& filter,
                                bool home)
{
    if (!DoConnectionSetup(false))
        return false;
    wxString target;
    if (remotePath.empty() && pathName.empty() && !remotePath_.empty())
        target = remotePath_;
    else if (pathName != "..")
        target = BuildPathFromParts(settings_.serverType, remotePath.ToStdWstring(), pathName.ToStdWstring(), true);
    else if (IsSftp())
        target = remotePath.empty() || remotePath == "/" || remotePath == "//" ? wxString("/")
                                                                                : ParentFolder(remotePath);
    else {
        // Up from the folder given, reached first: commands sent ahead of a request go from wherever the server
        // session stands, which on a new connection is the login folder. The server names the parent, in a
        // syntax of its own too.
        const CommandSwitch running(command_, ListCmd);
        const wxString from = remotePath.empty() ? remotePath_ : remotePath;
        if (!CommandSafe(from))
            return false;
        SetUrl(BuildURL(settings_.host, settings_.port, from, true));
        SetOption(vd::TransferOption::NoBody, 1);
        Perform({}, {"CWD ..", "PWD"});
        SetOption(vd::TransferOption::NoBody, 0LL);
        if (retCode_ != vd::kTransferOk) {
            errorString_ = _("Unable to change directory. ") + CodeText(retCode_);
            return false;
        }
        target = remotePath_;
    }
    return ListStart(target, filter, home);
}

void NetProtocolCurl::ListEnd(const char* ptr, size_t dataSize)
{
    // Byte for byte, so a line's bytes can be read back as the server sent them.
    wxString text = listRemnant_ + wxString(ptr, wxConvISO8859_1, dataSize);
    const size_t lastFeed = text.find_last_of('\n');
    if (lastFeed == wxString::npos || lastFeed + 1 == text.length())
        listRemnant_.clear();
    else {
        listRemnant_ = text.Mid(lastFeed + 1);
        text = text.Left(lastFeed + 1);
    }
    wxArrayString lines = wxStringTokenize(text, "\r\n", wxTOKEN_STRTOK);
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString line = lines[i];
        if (settings_.serverType == ServerTypeOpenVMS) {
            if (pending_) {
                line = savedLine_ + line;
                pending_ = false;
                savedLine_.clear();
            } else {
                const int semicolon = line.Find(';');
                if (semicolon != wxNOT_FOUND && line.find(' ', semicolon) == wxString::npos) {
                    if (i + 1 < lines.size())
                        line += lines[++i];
                    else {
                        savedLine_ = line;
                        pending_ = true;
                        return;
                    }
                }
            }
        }
        const wxScopedCharBuffer raw = line.mb_str(wxConvISO8859_1);
        std::string bytes(raw.data(), raw.length());
        // Names in UTF-8 stay as they are; any other bytes are read as ISO-8859-1.
        const bool latin1 = !vd::IsStrictUtf8(bytes);
        if (latin1)
            bytes = std::string(line.utf8_str());
        FTPDirEntry entry;
        const bool accepted =
            ParseLine(listingState_, !settings_.defaultListFilter.empty(), listFirstPass_, settings_.serverType,
                      settings_.nameIndex, settings_.sizeIndex, settings_.dateIndex, true, &entry, bytes.c_str());
        listFirstPass_ = false;
        if (!accepted)
            continue;
        if (!IsSafeMirrorName(entry.fileName)) {
            // ".", "..", names holding "/" would reach outside the folder they are mirrored into.
            if (std::string_view(entry.fileName) != "." && std::string_view(entry.fileName) != "..")
                AddToLog(wxString::Format(_("Skipped a listed name that cannot be a file name here: %s"),
                                          wxString::FromUTF8(entry.fileName)));
            continue;
        }
        fileItemList_.push_back(FTPDirEntryToFileItem(entry));
        fileItemList_.back().address = ListedAddress(fileItemList_.back().name, latin1);
        if (latin1)
            listedNonUtf8_.emplace_back(fileItemList_.back().name, fileItemList_.back().type == FileItemType::Directory);
    }
}

wxString NetProtocolCurl::ListedAddress(const wxString& name, bool latin1) const
{
    // Only where a path is its folder, "/" and the name: other syntaxes keep naming entries by their text.
    const wxString within = FixTrailingCharacter("/", listingFolder_);
    if (listingFolderAddress_.empty() ||
        wxString(BuildPathFromParts(settings_.serverType, listingFolder_.ToStdWstring(), name.ToStdWstring(),
                                    false)) != within + name)
        return {};
    const wxScopedCharBuffer bytes = latin1 ? name.mb_str(wxConvISO8859_1) : name.utf8_str();
    return FixTrailingCharacter("/", listingFolderAddress_) +
           EscapedBytes(std::string(bytes.data(), bytes.length()), false);
}

wxString NetProtocolCurl::ListedFolderAddress() const
{
    const wxString plain = "a";
    const wxString entry = ListedAddress(plain, false);
    return entry.empty() ? wxString() : entry.Left(entry.length() - plain.length());
}

void NetProtocolCurl::NameByAddress(const wxString& escapedPath)
{
    namingAddress_ = escapedPath;
    addressNames_ = escapedPath.empty() ? AddressNames() : AddressNamesOf(settings_.serverType, escapedPath);
}

class NetProtocolCurl::NestedListing {
public:
    explicit NestedListing(NetProtocolCurl& protocol)
        : protocol_(protocol), command_(protocol.command_), items_(std::move(protocol.fileItemList_)),
          folder_(protocol.remotePath_), url_(protocol.url_), error_(protocol.errorString_), code_(protocol.retCode_)
    {
        protocol.listNamesOnly_ = true;
    }
    ~NestedListing()
    {
        protocol_.listNamesOnly_ = false;
        protocol_.command_ = command_;
        protocol_.fileItemList_ = std::move(items_);
        protocol_.remotePath_ = folder_;
        protocol_.url_ = url_;
        protocol_.errorString_ = error_;
        protocol_.retCode_ = code_;
    }
    NestedListing(const NestedListing&) = delete;
    NestedListing& operator=(const NestedListing&) = delete;

private:
    NetProtocolCurl& protocol_;
    const NetCommand command_;
    FileItemList items_;
    const wxString folder_, url_, error_;
    const int code_;
};

bool NetProtocolCurl::ListFoldersNaming(const wxString& fullPath)
{
    std::vector<wxString> folders;
    for (const wxString& folder : FoldersNamingUnlisted(settings_.serverType, fullPath, nonUtf8Names_))
        if (namingListed_.insert(folder).second)
            folders.push_back(folder);
    const std::string before = RemotePathBytes(settings_.serverType, fullPath, &nonUtf8Names_, {}, &addressNames_);
    {
        // The folders are reached as the address names them.
        const NestedListing nested(*this);
        for (const wxString& listed : folders)
            if (abort_ || !ListStart(listed, wxString(), false))
                break;
    }
    NameByAddress(wxString());
    return RemotePathBytes(settings_.serverType, fullPath, &nonUtf8Names_) != before;
}

FileItem NetProtocolCurl::FTPDirEntryToFileItem(const FTPDirEntry& entry) const
{
    FileItem item;
    item.accountId = settings_.accountId;
    const int month = entry.month >= 1 && entry.month <= 12 ? entry.month : 1;
    item.dateTime = listClock_.At(entry.year, month, entry.day, entry.hour, entry.minute, entry.second);
    item.dateOnly = entry.dateOnly && item.dateTime.IsValid();
    if (item.dateTime.IsValid())
        item.date = item.dateTime.Format("%x");
    item.name = wxString::FromUTF8(entry.fileName);
    item.permissions = entry.permissions;
    item.size = entry.fileSize;
    item.type = FileItemType::File;
    item.typeDescription = _("File");
    if (entry.isDir) {
        item.type = FileItemType::Directory;
        item.typeDescription = _("Folder");
        item.dir = true;
    }
    if (entry.isLink) {
        item.type = FileItemType::Link;
        item.typeDescription = _("Link");
    }
    return item;
}

bool NetProtocolCurl::SendQuery(const ServerCommand& command, bool& unSupported)
{
    // Marked to go on when refused: a failing command would otherwise cost the connection, and a listing asks
    // once per entry (a server refuses SIZE for every file while in ASCII mode).
    queryReply_ = 0;
    queryReplyText_.clear();
    SendCommands({ServerCommand("*" + command.text, "*" + command.bytes)});
    if (retCode_ == vd::kTransferOk && queryReply_ != kReplyFileStatus) {
        retCode_ = vd::kTransferQuoteError;
        unSupported = unSupported || queryReply_ == kReplyUnknownCommand || queryReply_ == kReplyNotImplemented;
    }
    if (retCode_ != vd::kTransferOk) {
        errorString_ = CodeText(retCode_);
        return false;
    }
    return true;
}

bool NetProtocolCurl::GetSize(const wxString& remotePath, wxInt64& size, bool& unSupported)
{
    if (IsSftp() || !DoConnectionSetup(false) || !CommandSafe(remotePath))
        return false;
    name_ = remotePath;
    fileSize_.clear();
    if (!SendQuery(Named("SIZE ", remotePath), unSupported))
        return false;
    errorString_ = _("Queried size successfully.");
    long long value = 0;
    size = fileSize_.ToLongLong(&value) ? value : 0;
    return true;
}

bool NetProtocolCurl::GetDateTime(const wxString& remotePath, wxDateTime& dateTime, bool& unSupported)
{
    if (IsSftp() || !DoConnectionSetup(false) || !CommandSafe(remotePath))
        return false;
    fileTime_.clear();
    if (!SendQuery(Named("MDTM ", remotePath), unSupported))
        return false;
    if (fileTime_.length() < kMdtmDigits) {
        retCode_ = vd::kTransferQuoteError;
        errorString_ = _("Server returned invalid date and time: ") + fileTime_;
        return false;
    }
    const auto number = [this](size_t from, size_t count) {
        long value = 0;
        fileTime_.Mid(from, count).ToLong(&value);
        return int(value);
    };
    const int month = number(4, 2) - 1;
    dateTime.Set(wxDateTime::wxDateTime_t(number(6, 2)), wxDateTime::Month(month >= 0 && month < 12 ? month : 0),
                 number(0, 4), wxDateTime::wxDateTime_t(number(8, 2)), wxDateTime::wxDateTime_t(number(10, 2)),
                 wxDateTime::wxDateTime_t(number(12, 2)));
    errorString_ = _("Queried modification time successfully.");
    return retCode_ == vd::kTransferOk;
}

FileItemType NetProtocolCurl::GetLinkType(const wxString& remotePath, const wxString& linkName)
{
    if (!DoConnectionSetup(false))
        return FileItemType::Link;
    return ListStart(remotePath, linkName, wxString(), false) ? FileItemType::LinkDirectory : FileItemType::LinkFile;
}

} // namespace korta
