// Parsing, building and converting the legacy, library and URL forms of remote paths.
#include "net/RemotePathFormats.h"

#include <memory>

#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/uri.h>

#include "foundation/text/HexCodec.h"
#include "foundation/paths/RemotePath.h"
#include "net/NetAccounts.h"
#include "net/RemotePathHelpers.h"

namespace korta {

namespace {

// Tells which of three text forms a remote path is written in, takes it apart into one set of
// components and writes it again in another form. Detection picks a parser, the parser fills the
// components, and the target is built from them or from the text itself, with the account store
// supplying ids, names and URLs. The library form is first decoded from hex, then its URL goes
// through the URL parser. Parsers write as they go, so components count only after a true result.
// The last two methods split server paths by the account's server type.
constexpr const wchar_t* kLegacyPrefix = L"FTP::";
constexpr const wchar_t* kLibraryPrefix = L"RIZOREVO::";

// Takes off one separator at most: "//dir" becomes "/dir", and an empty text stays empty.
void RemoveOneLeadingSeparator(wxString& text)
{
    if (text.StartsWith("\\") || text.StartsWith("/"))
        text.erase(0, 1);
}

// The library form's fields: "::" separates them, hex never holds ":".
wxArrayString LibraryFields(const wxString& text)
{
    wxString copy = text;
    copy.Replace("::", "|");
    wxArrayString fields;
    // The tokenizer keeps empty fields between separators, so positions hold: "RIZOREVO::::ab"
    // gives "RIZOREVO", "" and "ab", and the callers can refuse the empty id.
    wxStringTokenizer tokens(copy, "|");
    while (tokens.HasMoreTokens())
        fields.Add(tokens.GetNextToken());
    return fields;
}

} // namespace

bool RemotePathFormats::DetectPathFormat(const wxString& text, RemotePathFormat& format)
{
    if (text.Contains(kLegacyPrefix))
        format = PathFormatKORTALegacy;
    else if (text.Contains(kLibraryPrefix))
        format = PathFormatNetLibrary;
    else if (text.Contains("ftp://") || text.Contains("sftp://"))
        format = PathFormatURL;
    else
        return false;
    return true;
}

bool RemotePathFormats::ParseRemotePathFormat(const wxString& text, RemotePathComponents& components) const
{
    RemotePathFormat format = PathFormatURL;
    if (!DetectPathFormat(text, format))
        return false;
    components.formatType_ = format;
    switch (format) {
    case PathFormatKORTALegacy: return ParseKORTAFTPPath(text, components);
    case PathFormatNetLibrary: return ParseNetLibaryFormat(text, components);
    default: return ParseURLFormat(text, components);
    }
}

bool RemotePathFormats::ParseKORTAFTPPath(const wxString& text, RemotePathComponents& components)
{
    // The prefix is 5 characters long, so a text of that length names no account.
    if (!text.Contains(kLegacyPrefix) || text.length() <= 5)
        return false;
    const wxString body = text.substr(5);
    const std::size_t backslash = body.find('\\');
    const wxString name = backslash == wxString::npos ? body : body.substr(0, backslash);
    if (name.empty())
        return false;
    components.accountName_ = name;
    // Without a backslash the same text serves as account name and as rest: "FTP::Site" gives the
    // account "Site" with no path and no file.
    const wxString rest = backslash == wxString::npos ? body : body.substr(backslash + 1);
    if (rest.empty())
        return false;
    // A file in the top folder, as BuildKORTAFTPPath writes it for an empty folder:
    // "FTP::Site\/|a.txt". Here a bar with no name after it is refused.
    if (rest.StartsWith("/|")) {
        const wxString file = rest.substr(2);
        if (file.empty())
            return false;
        components.fileName_ = file;
        RemoveOneLeadingSeparator(components.fileName_);
        return true;
    }
    const std::size_t slash = rest.find('/');
    // The last bar starts the file name, so an earlier one stays in the folder.
    // "FTP::Site\/dir/sub|a.txt" leaves "/dir/sub|a.txt", with the slash at 0 and the bar at 8:
    // folder "/dir/sub", file "a.txt". The folder's leading slash comes off below.
    const std::size_t bar = rest.rfind('|');
    if (slash != wxString::npos)
        components.serverPath_ =
            bar == wxString::npos || bar < slash ? rest.substr(slash) : rest.substr(slash, bar - slash);
    if (bar != wxString::npos)
        components.fileName_ = rest.substr(bar + 1);
    RemoveOneLeadingSeparator(components.serverPath_);
    RemoveOneLeadingSeparator(components.fileName_);
    return true;
}

bool RemotePathFormats::ParseURLFormat(const wxString& url, RemotePathComponents& components) const
{
    const wxURI uri(korta_util::WithUserInfoSlashesEscaped(url));
    if (uri.HasScheme())
        components.scheme_ = uri.GetScheme();
    // Cut at the colon before unescaping, so that an escaped ":" inside the user name does not end
    // it; a password after the colon is dropped.
    if (uri.HasUserInfo())
        components.userName_ = UnescapeURL(uri.GetUserInfo().BeforeFirst(':'));
    if (uri.HasServer())
        components.serveraddress_ = uri.GetServer();
    if (uri.HasPort())
        components.port_ = uri.GetPort();
    // The whole path goes here, file name included; fileName_ is not filled from a URL.
    if (uri.HasPath())
        components.serverPath_ = uri.GetPath();
    // The lookup gets the URL as given, not the copy escaped for wxURI. A URL that matches no
    // account fails, even if it parsed well.
    components.accountID_ = accounts_.GetAccountIdFromURL(url);
    if (components.accountID_.empty())
        return false;
    components.accountName_ = accounts_.GetAccountName(components.accountID_);
    RemoveOneLeadingSeparator(components.serverPath_);
    RemoveOneLeadingSeparator(components.fileName_);
    return true;
}

bool RemotePathFormats::ParseNetLibaryFormat(const wxString& text, RemotePathComponents& components) const
{
    wxString decoded;
    if (!HexDecodeRIZOREvoPath(text, decoded))
        return false;
    // Tests the decoded values; HexDecodeRIZOREvoPath has tested only their hex.
    const wxArrayString fields = LibraryFields(decoded);
    if (fields.size() < 3 || fields[0].empty() || fields[1].empty() || fields[2].empty())
        return false;
    components.accountID_ = fields[1];
    const bool parsed = ParseURLFormat(fields[2], components);
    if (parsed)
        components.localPath_ = fields.size() > 3 ? fields[3] : wxString();
    return parsed;
}

void RemotePathFormats::BuildKORTAFTPPath(const wxString& accountName, const wxString& folder,
                                          const wxString& fileName, wxString& out)
{
    // The slash before the folder is written here, so folder comes without one, as the parsers
    // leave it: "Site", "dir" and "a.txt" give "FTP::Site\/dir|a.txt".
    out = kLegacyPrefix + accountName + "\\/" + folder;
    if (!fileName.empty())
        out += "|" + fileName;
}

bool RemotePathFormats::HexEncodeRIZOREvoPath(const wxString& accountId, const wxString& url,
                                              const wxString& localPath, wxString& out)
{
    // Each value is encoded by itself, so a colon in the URL or local path cannot be taken for a
    // separator.
    out = kLibraryPrefix + korta_util::ToHexString(accountId) + "::" + korta_util::ToHexString(url);
    if (!localPath.empty())
        out += "::" + korta_util::ToHexString(localPath);
    return true;
}

bool RemotePathFormats::HexDecodeRIZOREvoPath(const wxString& text, wxString& out)
{
    const wxArrayString fields = LibraryFields(text);
    if (fields.size() < 3 || fields[0].empty() || fields[1].empty() || fields[2].empty())
        return false;
    const wxString local = fields.size() > 3 ? korta_util::FromHexString(fields[3]) : wxString();
    // The result keeps the prefix and the "::" separators, so LibraryFields can split it again
    // with the fields in the same places.
    out = kLibraryPrefix + korta_util::FromHexString(fields[1]) + "::" + korta_util::FromHexString(fields[2]);
    if (!local.empty())
        out += "::" + local;
    return true;
}

// Gives the plain library form, not the hex one, with the account's user name put into the URL;
// empty for an unknown account.
wxString RemotePathFormats::BuildRIZOREvoPath(const wxString& accountId, const wxString& url) const
{
    const std::unique_ptr<AccountFTP> account(accounts_.GetFTPAccount(accountId));
    if (!account)
        return {};
    wxString withUser = url;
    // Escaped, so that a user name holding "@", ":" or "/" cannot move the host.
    const wxString user = EscapeURL(account->GetUserName());
    if (!user.empty()) {
        if (withUser.StartsWith("ftp://"))
            withUser = "ftp://" + user + "@" + withUser.substr(6);
        if (withUser.StartsWith("sftp://"))
            withUser = "sftp://" + user + "@" + withUser.substr(7);
    }
    return kLibraryPrefix + accountId + "::" + withUser;
}

bool RemotePathFormats::ConvertFTPPathFormat(const wxString& text, RemotePathFormat target,
                                             const wxString& localPath, wxString& out) const
{
    RemotePathComponents c;
    // Set before parsing: the legacy and URL parsers leave it alone, so it reaches the hex encoder
    // below.
    c.localPath_ = localPath;
    if (!ParseRemotePathFormat(text, c))
        return false;
    // Text already in the target form succeeds with out untouched, so the cases below need only
    // tell the two other targets apart.
    if (c.formatType_ == target)
        return true;
    switch (c.formatType_) {
    case PathFormatKORTALegacy: {
        wxString url;
        // A legacy path holds only the account's name, so the store has to supply the URL, and for
        // the library form the id as well.
        if (!accounts_.BuildURLForAccountName(c.accountName_, c.serverPath_, c.fileName_, url))
            return false;
        if (target == PathFormatURL) {
            out = url;
            return true;
        }
        wxString id;
        if (!accounts_.GetMatchingAccountID(c.accountName_, id))
            return false;
        c.accountID_ = TrimCurlyBraces(id);
        return HexEncodeRIZOREvoPath(c.accountID_, url, c.localPath_, out);
    }
    case PathFormatURL:
        if (target == PathFormatKORTALegacy) {
            BuildKORTAFTPPath(c.accountName_, c.serverPath_, c.fileName_, out);
            return true;
        }
        // Only braces come off: the ids the store makes have none, and must stay whole.
        return HexEncodeRIZOREvoPath(TrimCurlyBraces(c.accountID_), text, c.localPath_, out);
    default:
        // The legacy form needs the account's name, which is looked up by id.
        if (target == PathFormatKORTALegacy)
            BuildKORTAFTPPath(accounts_.GetAccountName(c.accountID_), c.serverPath_, c.fileName_, out);
        else
            out = accounts_.BuildURL(c.accountID_, c.serverPath_, true);
        return true;
    }
}

void RemotePathFormats::SplitFTPPath(const wxString& accountId, const wxString& fullPath, wxString& folder,
                                     wxString& name) const
{
    const std::unique_ptr<AccountFTP> account(accounts_.GetFTPAccount(accountId));
    if (!account)
        return;
    bool whole = false;
    // Qualified because the plain name would find this method instead of the free function. An
    // unknown account has returned by now, with folder and name unchanged.
    korta::SplitFTPPath(fullPath, account->GetServerType(), folder, name, whole);
}

bool RemotePathFormats::ParsePathToDirs(const wxString& accountId, const wxString& remotePath,
                                        wxArrayString& dirs) const
{
    const std::unique_ptr<AccountFTP> account(accounts_.GetFTPAccount(accountId));
    if (!account)
        return false;
    switch (account->GetServerType()) {
    case ServerTypeOpenVMS: dirs = wxFileName(remotePath, wxPATH_VMS).GetDirs(); return true;
    case ServerTypeStratusVOS: {
        wxStringTokenizer fields(remotePath, ">");
        wxArrayString all;
        while (fields.HasMoreTokens())
            all.Add(fields.GetNextToken());
        // The last field is the file and is left out: "a>b>c" adds "a" and "b". Writing i + 1
        // keeps an empty list from wrapping below zero. This adds to dirs, where the VMS and Unix
        // cases replace it.
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            dirs.Add(all[i]);
        return true;
    }
    case ServerTypeTandemGuardian: {
        wxString node, volume, subvolume, file;
        ParseTandemGuardianPath(remotePath, node, volume, subvolume, file);
        for (const wxString& part : {node, volume, subvolume})
            if (!part.empty())
                dirs.Add(part);
        return false;
    }
    case ServerTypeAS400:
    case ServerTypeBS2000:
    case ServerTypeHP3000MPE:
    case ServerTypeHP3000VeSoft:
    case ServerTypeMVS:
    case ServerTypeOS9000: return false;
    // What follows the last slash counts as the file name: "/dir/sub/a.txt" gives "dir" and "sub",
    // and so does "/dir/sub/".
    default: dirs = wxFileName(remotePath, wxPATH_UNIX).GetDirs(); return true;
    }
}

} // namespace korta
