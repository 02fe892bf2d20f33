// A remote account: a map of setting texts under fixed keys, and the classes that read and write it typed.
#pragma once

#include <map>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "net/RemoteValues.h"

namespace korta {

// Setting key to value, in ascending key order; an entry holding the empty text reads as missing. Copies and
// the store carry every entry, those no accessor knows included.
using AccountData = std::map<wxString, wxString>;

// The keys every reader and writer of account settings shares; their texts are the accounts file's keys.
namespace keys {
// An entry is found by its exact text, case and blanks included, so rewording one of these strings
// makes settings already stored under it read as missing, while the old entry still travels along
// in copies.
inline constexpr const wchar_t* kAccountId = L"Account Id";
inline constexpr const wchar_t* kAccountName = L"Account Name";
inline constexpr const wchar_t* kAccountType = L"Account Type";
inline constexpr const wchar_t* kAccountDeleted = L"Account Deleted";
inline constexpr const wchar_t* kAccountNew = L"Account New";
inline constexpr const wchar_t* kServerAddress = L"Server Address";
inline constexpr const wchar_t* kPort = L"Port";
inline constexpr const wchar_t* kServerType = L"Server Type";
inline constexpr const wchar_t* kConnectionLimit = L"Connection Limit";
inline constexpr const wchar_t* kUserName = L"User Name";
inline constexpr const wchar_t* kPassword = L"Password";
inline constexpr const wchar_t* kProtocol = L"Protocol";
inline constexpr const wchar_t* kSavePassword = L"Save Password";
inline constexpr const wchar_t* kCachePassword = L"Cache Password";
inline constexpr const wchar_t* kNoPassword = L"No Password";
inline constexpr const wchar_t* kTransferMode = L"Transfer Mode";
inline constexpr const wchar_t* kExtendedCommands = L"Use Extended FTP Commands";
inline constexpr const wchar_t* kPassiveMode = L"Passive Mode";
inline constexpr const wchar_t* kOverridePassive = L"Override Passive";
inline constexpr const wchar_t* kCwdMethod = L"CWD Method";
inline constexpr const wchar_t* kFilterType = L"Filter Type";
inline constexpr const wchar_t* kListFilter = L"FTP LIST Filter";
inline constexpr const wchar_t* kLeadingCharacter = L"Leading Character";
inline constexpr const wchar_t* kSeparatorCharacter = L"Separator Character";
inline constexpr const wchar_t* kNameIndex = L"Name Index";
inline constexpr const wchar_t* kSizeIndex = L"Size Index";
inline constexpr const wchar_t* kDateIndex = L"Date Index";
inline constexpr const wchar_t* kSshKeyFormat = L"SSH Key Format";
// The SSH and SSL methods are two entries with the same value set, AuthenticationType; writing one
// leaves the other as it was.
inline constexpr const wchar_t* kSshAuthentication = L"SSH Authentication Type";
inline constexpr const wchar_t* kSshKeyNeedsPassphrase = L"SSH Key Requires Passphrase";
inline constexpr const wchar_t* kSshPublicKeyPath = L"SSH Public Key Path";
inline constexpr const wchar_t* kSshPrivateKeyPath = L"SSH Private Key Path";
inline constexpr const wchar_t* kSshCompression = L"Use SSH Compression";
inline constexpr const wchar_t* kSshCompressionLevel = L"SSH Compression Level";
inline constexpr const wchar_t* kSftpFingerprint = L"SFTP Server Fingerprint";
inline constexpr const wchar_t* kSslAuthentication = L"SSL Authentication Type";
inline constexpr const wchar_t* kSslCertNeedsPassphrase = L"SSL Certificate Requires Passphrase";
inline constexpr const wchar_t* kSslCertificatePath = L"SSL Certificate Path";
inline constexpr const wchar_t* kSessionName = L"Session Name";
inline constexpr const wchar_t* kSendAfterLogin = L"Send After Login";
inline constexpr const wchar_t* kUserAccount = L"User Account";
inline constexpr const wchar_t* kInitialDirectory = L"Initial Directory";
inline constexpr const wchar_t* kLocalRoot = L"Local Root";
inline constexpr const wchar_t* kUseProxy = L"Use Proxy";
inline constexpr const wchar_t* kProxyServerAddress = L"Proxy Server Address";
inline constexpr const wchar_t* kProxyPort = L"Proxy Port";
inline constexpr const wchar_t* kProxyUser = L"Proxy User";
inline constexpr const wchar_t* kProxyPassword = L"Proxy Password";
inline constexpr const wchar_t* kProxyType = L"Proxy Type";
inline constexpr const wchar_t* kRemoteLastDirectory = L"Remote Last Directory";
inline constexpr const wchar_t* kLocalLastDirectory = L"Local Last Directory";
// The four history entries each hold a whole list, packed into one text by ToString and unpacked
// by FromString, so a format change in one of the two has to be made in the other.
inline constexpr const wchar_t* kRemotePathHistory = L"Remote Path History";
inline constexpr const wchar_t* kLocalPathHistory = L"Local Path History";
inline constexpr const wchar_t* kRemoteFilterHistory = L"Remote Filter History";
inline constexpr const wchar_t* kLocalFilterHistory = L"Local Filter History";
inline constexpr const wchar_t* kRemoteLastFilter = L"Remote Last Filter";
inline constexpr const wchar_t* kLocalLastFilter = L"Local Last Filter";
inline constexpr const wchar_t* kDisplayType = L"Display Type";
} // namespace keys

// What the int and enum getters give for a missing or unreadable setting where no stored default is fixed.
inline constexpr int kDefaultConnectionLimit = 1;
inline constexpr int kDefaultCwdMethod = 0;        // one CWD per folder level
// -1 lies outside column numbers counted from 0 or from 1, so a caller can tell an unset index
// from a stored one.
inline constexpr int kDefaultListingColumn = -1;   // the listing syntax's own column
// Applies when the level entry is missing even if compression is off; the two settings are read
// independently.
inline constexpr int kDefaultCompressionLevel = 6; // zlib's own default
inline constexpr int kDefaultProxyPort = 0;

// Holds one account's settings map.
class Base {
public:
    Base() = default;
    explicit Base(const AccountData& settings);
    // Virtual because AccountFactory hands out an AccountFTP as Account*; deleting it through that
    // pointer has to run the derived destructor.
    virtual ~Base() = default;

    // The non-empty value under key; false, with an empty value, when missing or empty. Never adds an entry.
    bool GetConfigValue(const wxString& key, wxString& value) const;
    // Adds or replaces the entry; an empty value stays as an entry that reads as missing.
    void SetConfigValue(const wxString& key, const wxString& value);
    // Replaces out with a full copy, empty-valued entries included. The pair is not symmetric:
    // SetConfig merges, so taking a copy and laying it back later does not remove an entry added
    // in between.
    void GetConfig(AccountData& out) const;
    // Lays settings over the map: their entries replace or join, the map's other entries stay.
    void SetConfig(const AccountData& settings);

protected:
    // Missing and empty both give the empty text, so the getters built on it cannot tell the two
    // apart.
    wxString Text(const wchar_t* key) const;
    // The conversion starts from true, so true is the answer whenever FromString leaves its target
    // alone. There is no default parameter as in Int: the flag getters share this one starting
    // value.
    bool Bool(const wchar_t* key) const;
    // missing also comes back for text that gives no number. The result has no range check; a
    // getter that needs one adds it itself, as GetTreeDisplayType does.
    int Int(const wchar_t* key, int missing) const;
    // Returns a list of its own, so changing it leaves the account as it was until the list is
    // written back through its setter.
    wxArrayString List(const wchar_t* key) const;
    // An enumeration's getter: the default unless the text is one of the enumeration's.
    template <typename Enum>
    Enum EnumValue(const wchar_t* key, Enum missing) const
    {
        // missing has to be in place before the conversion, since FromString leaves value alone
        // for text it does not know; a server type stored as "Bogus" thus reads as ServerTypeAuto.
        Enum value = missing;
        FromString(value, Text(key));
        return value;
    }
    // An enumeration value outside its range stores the empty value ("Auto" for the server type).
    template <typename Value>
    void Store(const wchar_t* key, const Value& value)
    {
        // ToString is picked by overload on Value, so a new setting type needs a ToString and
        // FromString pair before Store and the getters can take it. The result replaces the old
        // entry even when it is empty.
        wxString text;
        ToString(value, text);
        SetConfigValue(key, text);
    }

    // The one home of the settings: accessors convert on each call and cache nothing, so a
    // SetConfigValue under a raw key shows at once in the typed getter. The account id is the
    // exception, held beside the map in Account.
    AccountData config_;
};

// Copies the whole map, discarding what the target held.
void CopyOptions(const AccountData& from, AccountData& to);
void CopyConfig(const AccountData& from, AccountData& to);

// An account: its id and the settings every account has.
class Account : public Base {
public:
    // Takes the id from "Account Id", or makes a new one and stores it there (in the object's copy only).
    explicit Account(const AccountData& settings);
    // Takes id as the id; the map's "Account Id" is neither read nor changed.
    Account(const wxString& id, const AccountData& settings);

    // Gives the member, not the map's "Account Id"; the two can differ after SetAccountId or the
    // constructor that takes an id.
    wxString GetAccountId() const { return account_id_; }
    // Leaves the map alone. An account built from settings with id "a" and then given "b" answers
    // "b" from GetAccountId, while GetConfig still hands out "a"; to store the new id, write it
    // with SetConfigValue as well.
    void SetAccountId(const wxString& id) { account_id_ = id; }
    // Any value but the empty text and "0".
    bool IsDeleted() const;

    // Decides the fallback protocol in GetPort. There is no typed setter beside it; the type is
    // written through the raw key.
    AccountType GetAccountType() const;
    wxString GetHostName() const { return Text(keys::kServerAddress); }
    void SetHostName(const wxString& host) { SetConfigValue(keys::kServerAddress, host); }
    // Missing: the standard port of the account's protocol (SFTP for an SFTP account without one).
    int GetPort() const;
    // Stores the number as given, without a range check; GetPort then prefers it to the protocol's
    // standard port.
    void SetPort(int port) { Store(keys::kPort, port); }
    // The text overloads here and below store what the caller has, unconverted and unchecked; a
    // text that is no number surfaces later as the getter's fallback. SetPort(wxString()) thus
    // goes back to the standard port.
    void SetPort(const wxString& port) { SetConfigValue(keys::kPort, port); }
    ServerType GetServerType() const { return EnumValue(keys::kServerType, ServerTypeAuto); }
    void SetServerType(ServerType type) { Store(keys::kServerType, type); }
    void SetServerType(const wxString& type) { SetConfigValue(keys::kServerType, type); }
    int GetConnectionLimit() const { return Int(keys::kConnectionLimit, kDefaultConnectionLimit); }
    void SetConnectionLimit(int limit) { Store(keys::kConnectionLimit, limit); }
    void SetConnectionLimit(const wxString& limit) { SetConfigValue(keys::kConnectionLimit, limit); }

protected:
    wxString account_id_;
};

// FTP, FTPS and SFTP accounts: the typed connection and browsing settings.
class AccountFTP : public Account {
public:
    using Account::Account;

    wxString GetUserName() const { return Text(keys::kUserName); }
    void SetUserName(const wxString& v) { SetConfigValue(keys::kUserName, v); }
    // The password is an entry like the others, so GetConfig and the map copies carry it along.
    Password GetPassword() const { return Text(keys::kPassword); }
    void SetPassword(const Password& v) { SetConfigValue(keys::kPassword, v); }
    // Falls back to FTP without a look at the account type, whereas GetPort takes SFTP as its
    // fallback for an SFTP account; storing the protocol makes the two agree.
    ProtocolType GetProtocol() const { return EnumValue(keys::kProtocol, ProtocolTypeFTP); }
    void SetProtocol(ProtocolType v) { Store(keys::kProtocol, v); }
    void SetProtocol(const wxString& v) { SetConfigValue(keys::kProtocol, v); }
    // A flag and no more: SetPassword and GetConfig do not consult it, so false here leaves the
    // password in the map.
    bool GetSavePassword() const { return Bool(keys::kSavePassword); }
    void SetSavePassword(bool v) { Store(keys::kSavePassword, v); }
    // Text has to come as a wxString. A bare literal such as "0" converts to bool ahead of
    // wxString, so the bool overload would take it, as true; the same holds for the other pairs of
    // bool and text setters.
    void SetSavePassword(const wxString& v) { SetConfigValue(keys::kSavePassword, v); }
    bool GetCachePassword() const { return Bool(keys::kCachePassword); }
    void SetCachePassword(bool v) { Store(keys::kCachePassword, v); }
    void SetCachePassword(const wxString& v) { SetConfigValue(keys::kCachePassword, v); }
    bool GetNoPassword() const { return Bool(keys::kNoPassword); }
    void SetNoPassword(bool v) { Store(keys::kNoPassword, v); }
    void SetNoPassword(const wxString& v) { SetConfigValue(keys::kNoPassword, v); }
    // Binary, the fallback, moves bytes unchanged, while FTP's ASCII type converts line ends and
    // can damage archives or images.
    TransferType GetTransferType() const { return EnumValue(keys::kTransferMode, TransferTypeBinary); }
    void SetTransferType(TransferType v) { Store(keys::kTransferMode, v); }
    void SetTransferType(const wxString& v) { SetConfigValue(keys::kTransferMode, v); }
    // The getter ends in SIZE and the setter in Size, so a case-sensitive search for one spelling
    // misses the other.
    bool GetUsingMDTMAndSIZE() const { return Bool(keys::kExtendedCommands); }
    void SetUsingMDTMAndSize(bool v) { Store(keys::kExtendedCommands, v); }
    void SetUsingMDTMAndSize(const wxString& v) { SetConfigValue(keys::kExtendedCommands, v); }
    bool GetUsingPassiveTransfer() const { return Bool(keys::kPassiveMode); }
    void SetUsingPassiveTransfer(bool v) { Store(keys::kPassiveMode, v); }
    void SetUsingPassiveTransfer(const wxString& v) { SetConfigValue(keys::kPassiveMode, v); }
    bool GetIgnoreServerIPResponse() const { return Bool(keys::kOverridePassive); }
    void SetIgnoreServerIPResponse(bool v) { Store(keys::kOverridePassive, v); }
    void SetIgnoreServerIPResponse(const wxString& v) { SetConfigValue(keys::kOverridePassive, v); }
    int GetCWDMethod() const { return Int(keys::kCwdMethod, kDefaultCwdMethod); }
    void SetCWDMethod(int v) { Store(keys::kCwdMethod, v); }
    void SetCWDMethod(const wxString& v) { SetConfigValue(keys::kCwdMethod, v); }
    // Local filtering keeps the user's filter text out of the commands sent to the server.
    FilterType GetFilterType() const { return EnumValue(keys::kFilterType, FilterTypeLocal); }
    void SetFilterType(FilterType v) { Store(keys::kFilterType, v); }
    void SetFilterType(const wxString& v) { SetConfigValue(keys::kFilterType, v); }
    wxString GetDefaultLISTFilter() const { return Text(keys::kListFilter); }
    void SetDefaultLISTFilter(const wxString& v) { SetConfigValue(keys::kListFilter, v); }
    // A text, not a single character: empty and longer texts come back as stored, so a caller that
    // takes the first character has to test for empty first.
    wxString GetLeadingCharacter() const { return Text(keys::kLeadingCharacter); }
    void SetLeadingCharacter(const wxString& v) { SetConfigValue(keys::kLeadingCharacter, v); }
    wxString GetSeparatorCharacter() const { return Text(keys::kSeparatorCharacter); }
    void SetSeparatorCharacter(const wxString& v) { SetConfigValue(keys::kSeparatorCharacter, v); }
    // Zero is not the unset value for the three index getters: a missing entry gives -1, so test
    // for a negative number.
    int GetNameIndex() const { return Int(keys::kNameIndex, kDefaultListingColumn); }
    void SetNameIndex(int v) { Store(keys::kNameIndex, v); }
    void SetNameIndex(const wxString& v) { SetConfigValue(keys::kNameIndex, v); }
    int GetSizeIndex() const { return Int(keys::kSizeIndex, kDefaultListingColumn); }
    void SetSizeIndex(int v) { Store(keys::kSizeIndex, v); }
    void SetSizeIndex(const wxString& v) { SetConfigValue(keys::kSizeIndex, v); }
    int GetDateIndex() const { return Int(keys::kDateIndex, kDefaultListingColumn); }
    void SetDateIndex(int v) { Store(keys::kDateIndex, v); }
    void SetDateIndex(const wxString& v) { SetConfigValue(keys::kDateIndex, v); }
    KeyFormat GetSSHKeyFormat() const { return EnumValue(keys::kSshKeyFormat, KeyFormatOpenSSH); }
    void SetSSHKeyFormat(KeyFormat v) { Store(keys::kSshKeyFormat, v); }
    void SetSSHKeyFormat(const wxString& v) { SetConfigValue(keys::kSshKeyFormat, v); }
    // Password is the answer for a missing or unknown text, so storing a key path alone does not
    // switch the account to key login; the type has to be stored too.
    AuthenticationType GetSSHAuthenticationType() const
    {
        return EnumValue(keys::kSshAuthentication, AuthenticationTypePassword);
    }
    void SetSSHAuthenticationType(AuthenticationType v) { Store(keys::kSshAuthentication, v); }
    void SetSSHAuthenticationType(const wxString& v) { SetConfigValue(keys::kSshAuthentication, v); }
    bool GetSSHKeyRequiresPassword() const { return Bool(keys::kSshKeyNeedsPassphrase); }
    void SetSSHKeyRequiresPassword(bool v) { Store(keys::kSshKeyNeedsPassphrase, v); }
    void SetSSHKeyRequiresPassword(const wxString& v) { SetConfigValue(keys::kSshKeyNeedsPassphrase, v); }
    wxString GetSSHPublicKeyPath() const { return Text(keys::kSshPublicKeyPath); }
    void SetSSHPublicKeyPath(const wxString& v) { SetConfigValue(keys::kSshPublicKeyPath, v); }
    wxString GetSSHPrivateKeyPath() const { return Text(keys::kSshPrivateKeyPath); }
    void SetSSHPrivateKeyPath(const wxString& v) { SetConfigValue(keys::kSshPrivateKeyPath, v); }
    bool GetEnableCompression() const { return Bool(keys::kSshCompression); }
    void SetEnableCompression(bool v) { Store(keys::kSshCompression, v); }
    void SetEnableCompression(const wxString& v) { SetConfigValue(keys::kSshCompression, v); }
    // Read on its own, even with compression off, and not clamped: zlib takes 0 to 9, and -1 for
    // its default, so a stored 12 has to be caught before it gets there.
    int GetCompressionLevel() const { return Int(keys::kSshCompressionLevel, kDefaultCompressionLevel); }
    void SetCompressionLevel(int v) { Store(keys::kSshCompressionLevel, v); }
    void SetCompressionLevel(const wxString& v) { SetConfigValue(keys::kSshCompressionLevel, v); }
    // Empty when none has been stored; a comparison with a server's fingerprint has to treat that
    // as unknown, not as a match.
    wxString GetSSHFingerPrint() const { return Text(keys::kSftpFingerprint); }
    void SetSSHFingerPrint(const wxString& v) { SetConfigValue(keys::kSftpFingerprint, v); }
    AuthenticationType GetSSLAuthenticationType() const
    {
        return EnumValue(keys::kSslAuthentication, AuthenticationTypePassword);
    }
    void SetSSLAuthenticationType(AuthenticationType v) { Store(keys::kSslAuthentication, v); }
    void SetSSLAuthenticationType(const wxString& v) { SetConfigValue(keys::kSslAuthentication, v); }
    bool GetSSLKeyRequiresPassword() const { return Bool(keys::kSslCertNeedsPassphrase); }
    void SetSSLKeyRequiresPassword(bool v) { Store(keys::kSslCertNeedsPassphrase, v); }
    void SetSSLKeyRequiresPassword(const wxString& v) { SetConfigValue(keys::kSslCertNeedsPassphrase, v); }
    wxString GetSSLCertificatePath() const { return Text(keys::kSslCertificatePath); }
    void SetSSLCertificatePath(const wxString& v) { SetConfigValue(keys::kSslCertificatePath, v); }
    wxString GetSessionName() const { return Text(keys::kSessionName); }
    void SetSessionName(const wxString& v) { SetConfigValue(keys::kSessionName, v); }
    wxString GetSendAfterLogin() const { return Text(keys::kSendAfterLogin); }
    void SetSendAfterLogin(const wxString& v) { SetConfigValue(keys::kSendAfterLogin, v); }
    wxString GetUserAccount() const { return Text(keys::kUserAccount); }
    void SetUserAccount(const wxString& v) { SetConfigValue(keys::kUserAccount, v); }
    wxString GetInitialDirectory() const { return Text(keys::kInitialDirectory); }
    void SetInitialDirectory(const wxString& v) { SetConfigValue(keys::kInitialDirectory, v); }
    wxString GetInitialLocalDirectory() const { return Text(keys::kLocalRoot); }
    void SetInitialLocalDirectory(const wxString& v) { SetConfigValue(keys::kLocalRoot, v); }
    // Looks at its own entry alone: true does not mean that a proxy host, port or type is set.
    bool GetUseProxy() const { return Bool(keys::kUseProxy); }
    void SetUseProxy(bool v) { Store(keys::kUseProxy, v); }
    void SetUseProxy(const wxString& v) { SetConfigValue(keys::kUseProxy, v); }
    wxString GetProxyHostName() const { return Text(keys::kProxyServerAddress); }
    void SetProxyHostName(const wxString& v) { SetConfigValue(keys::kProxyServerAddress, v); }
    int GetProxyPort() const { return Int(keys::kProxyPort, kDefaultProxyPort); }
    void SetProxyPort(int v) { Store(keys::kProxyPort, v); }
    void SetProxyPort(const wxString& v) { SetConfigValue(keys::kProxyPort, v); }
    wxString GetProxyUserName() const { return Text(keys::kProxyUser); }
    void SetProxyUserName(const wxString& v) { SetConfigValue(keys::kProxyUser, v); }
    // Separate from the account's own password, so setting one leaves the other unchanged.
    Password GetProxyPassword() const { return Text(keys::kProxyPassword); }
    void SetProxyPassword(const Password& v) { SetConfigValue(keys::kProxyPassword, v); }
    // Missing: no proxy, which is also what writing ProxyTypeNone (the empty value) reads back as.
    ProxyType GetProxyType() const { return EnumValue(keys::kProxyType, ProxyTypeNone); }
    void SetProxyType(ProxyType v) { Store(keys::kProxyType, v); }
    void SetProxyType(const wxString& v) { SetConfigValue(keys::kProxyType, v); }
    wxString GetRemoteLastDirectory() const { return Text(keys::kRemoteLastDirectory); }
    void SetRemoteLastDirectory(const wxString& v) { SetConfigValue(keys::kRemoteLastDirectory, v); }
    wxString GetLocalLastDirectory() const { return Text(keys::kLocalLastDirectory); }
    void SetLocalLastDirectory(const wxString& v) { SetConfigValue(keys::kLocalLastDirectory, v); }
    // Unpacked anew on each call. Adding a path means read, change, write back:
    // SetRemotePathHistory replaces the whole entry, and this class neither limits the length nor
    // drops duplicates.
    wxArrayString GetRemotePathHistory() const { return List(keys::kRemotePathHistory); }
    void SetRemotePathHistory(const wxArrayString& v) { Store(keys::kRemotePathHistory, v); }
    wxArrayString GetLocalPathHistory() const { return List(keys::kLocalPathHistory); }
    void SetLocalPathHistory(const wxArrayString& v) { Store(keys::kLocalPathHistory, v); }
    wxArrayString GetRemoteFilterHistory() const { return List(keys::kRemoteFilterHistory); }
    void SetRemoteFilterHistory(const wxArrayString& v) { Store(keys::kRemoteFilterHistory, v); }
    wxArrayString GetLocalFilterHistory() const { return List(keys::kLocalFilterHistory); }
    void SetLocalFilterHistory(const wxArrayString& v) { Store(keys::kLocalFilterHistory, v); }
    // Held apart from the filter history: setting the last filter adds nothing to that list.
    wxString GetRemoteLastFilter() const { return Text(keys::kRemoteLastFilter); }
    void SetRemoteLastFilter(const wxString& v) { SetConfigValue(keys::kRemoteLastFilter, v); }
    wxString GetLocalLastFilter() const { return Text(keys::kLocalLastFilter); }
    void SetLocalLastFilter(const wxString& v) { SetConfigValue(keys::kLocalLastFilter, v); }
    // 0 or 1; anything else reads as 0.
    int GetTreeDisplayType() const;
    // Stores v unchecked: after SetTreeDisplayType(5) the map holds that number, while
    // GetTreeDisplayType gives 0.
    void SetTreeDisplayType(int v) { Store(keys::kDisplayType, v); }
    void SetTreeDisplayType(const wxString& v) { SetConfigValue(keys::kDisplayType, v); }
};

// A new account object for the settings, owned by the caller; one class serves every account type.
Account* AccountFactory(const AccountData& settings);
// The account type of an exact stored text; anything else is AccountTypeFTP.
AccountType GetAccountType(const wxString& text);

} // namespace korta
