// A remote account's settings map and its typed accessors.
#include "net/accounts/Account.h"

#include "foundation/text/HexCodec.h"

namespace korta {

Base::Base(const AccountData& settings) : config_(settings) {}

bool Base::GetConfigValue(const wxString& key, wxString& value) const
{
    const auto it = config_.find(key);
    if (it == config_.end() || it->second.empty()) {
        // Clearing keeps a caller's earlier text from passing for the setting.
        value.clear();
        return false;
    }
    value = it->second;
    return true;
}

void Base::SetConfigValue(const wxString& key, const wxString& value) { config_[key] = value; }

void Base::GetConfig(AccountData& out) const { CopyConfig(config_, out); }

// An empty text in settings also lands in the map and hides the value that was there, so a merge
// can unset an entry but not erase it.
void Base::SetConfig(const AccountData& settings)
{
    for (const auto& [key, value] : settings)
        config_[key] = value;
}

wxString Base::Text(const wchar_t* key) const
{
    wxString value;
    GetConfigValue(key, value);
    return value;
}

bool Base::Bool(const wchar_t* key) const
{
    bool value = true;
    FromString(value, Text(key));
    return value;
}

int Base::Int(const wchar_t* key, int missing) const
{
    int value = missing;
    ReadLeadingInt(Text(key), value);
    return value;
}

wxArrayString Base::List(const wchar_t* key) const
{
    wxArrayString value;
    FromString(value, Text(key));
    return value;
}

void CopyOptions(const AccountData& from, AccountData& to) { to = from; }
void CopyConfig(const AccountData& from, AccountData& to) { to = from; }

// Without a stored id each construction makes a new one: two objects built from the same settings
// get different ids unless the first one's GetConfig result is kept and used.
Account::Account(const AccountData& settings) : Base(settings)
{
    if (!GetConfigValue(keys::kAccountId, account_id_)) {
        account_id_ = GenerateUUID();
        SetConfigValue(keys::kAccountId, account_id_);
    }
}

Account::Account(const wxString& id, const AccountData& settings) : Base(settings), account_id_(id) {}

bool Account::IsDeleted() const
{
    // Text such as "false" or "00" counts as deleted too.
    const wxString value = Text(keys::kAccountDeleted);
    return !value.empty() && value != "0";
}

// The korta:: is needed, as the member's own name hides the free function inside the class.
AccountType Account::GetAccountType() const { return korta::GetAccountType(Text(keys::kAccountType)); }

int Account::GetPort() const
{
    // Without a protocol an SFTP account still speaks SFTP.
    const ProtocolType fallback = GetAccountType() == AccountTypeSFTP ? ProtocolTypeSFTP : ProtocolTypeFTP;
    // The number read here matters only if "Port" gives none: with "2222" stored, the last line
    // returns 2222 whatever the protocol. A stored protocol goes before the fallback.
    int port = 0;
    ReadLeadingInt(GetProtocolPort(EnumValue(keys::kProtocol, fallback)), port);
    return Int(keys::kPort, port);
}

int AccountFTP::GetTreeDisplayType() const
{
    const int type = Int(keys::kDisplayType, 0);
    return type == 1 ? 1 : 0;
}

Account* AccountFactory(const AccountData& settings) { return new AccountFTP(settings); }

AccountType GetAccountType(const wxString& text)
{
    AccountType type = AccountTypeFTP;
    FromString(type, text);
    return type;
}

} // namespace korta
