// The INI accounts file: reading what it can of it, writing it whole beside itself and renaming it into place.
#include "net/accounts/AccountStore.h"

#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/WholeFile.h"
#include "foundation/text/HexCodec.h"
#include "net/accounts/CredentialStore.h"

namespace korta {

namespace {

// The accounts file holds the user's server names and logins: no one else reads it.
constexpr int kAccountsFileMode = 0600;
constexpr int kAccountsFolderMode = 0755;

const wchar_t* const kSecretKeys[] = {keys::kPassword, keys::kProxyPassword};

bool IsSecretKey(const wxString& key) { return key == keys::kPassword || key == keys::kProxyPassword; }

bool HasBom(const std::string& bytes, const char* bom, std::size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, bom, length) == 0;
}

// A line the INI reader takes as a group header: "[" first and a "]" after it.
bool IsGroupHeader(const wxString& line)
{
    const wxString text = line.Strip(wxString::leading);
    return text.StartsWith("[") && text.find(']') != wxString::npos;
}

bool StartsGroup(const wxString& line) { return line.Strip(wxString::leading).StartsWith("["); }

// A header the store takes as an account: whole, and naming a group of its own rather than a nested one.
bool IsAccountHeader(const wxString& line)
{
    return IsGroupHeader(line) && line.AfterFirst('[').BeforeFirst(']').find('/') == wxString::npos;
}

// The file's decoded lines in two parts: those the reader takes, and the sections under a header that is damaged
// or names a nested group, each up to the next account header. The reader never sees the second part, so its
// lines join no account before them; a save keeps them, so that a damaged account is the user's to mend.
struct AccountsText {
    wxString readable;
    wxString unreadable;
};

AccountsText SplitAccountsText(const wxString& text)
{
    AccountsText parts;
    bool dropping = false;
    wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        if (line.empty() && !lines.HasMoreTokens())
            break; // the end of the last line, not a line of its own
        if (StartsGroup(line))
            dropping = !IsAccountHeader(line);
        (dropping ? parts.unreadable : parts.readable) << line << '\n';
    }
    return parts;
}

// A text the INI reader cannot turn back into one group or key: it would name a nested path.
bool StorableName(const wxString& name) { return !name.empty() && name.find('/') == wxString::npos; }

// Settings the account keeps without saving its password: they are asked for again instead.
bool SavesPassword(const AccountData& settings)
{
    const auto it = settings.find(keys::kSavePassword);
    return it == settings.end() || !it->second.IsSameAs("false", false);
}

} // namespace

wxString DecodeAccountsText(const std::string& bytes)
{
    if (HasBom(bytes, "\xFF\xFE", 2) || HasBom(bytes, "\xFE\xFF", 2) || HasBom(bytes, "\0\0\xFE\xFF", 4)) {
        wxConvAuto conv;
        wxString text(bytes.data(), conv, bytes.size());
        text.Replace(wxString(wxUniChar(0)), "");
        return text;
    }
    const std::size_t start = HasBom(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0;
    wxString text;
    std::size_t pos = start;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        std::erase(line, '\0');
        wxString decoded = wxString::FromUTF8(line.data(), line.size());
        if (decoded.empty() && !line.empty())
            decoded = wxString(line.data(), wxConvISO8859_1, line.size());
        text += decoded;
        text += '\n';
        pos = end + 1;
    }
    return text;
}

AccountStoreConfig::AccountStoreConfig(const wxString& file, bool shared, CredentialStore* credentials)
    : AccountStore(shared), file_(file), credentials_(credentials)
{
}

CredentialStore& AccountStoreConfig::Credentials() const
{
    return credentials_ ? *credentials_ : SystemCredentialStore();
}

void AccountStoreConfig::GetAccounts(AccountMap& accounts, wxFileConfig* document)
{
    document->SetExpandEnvVars(false);
    document->SetPath("/");
    wxArrayString groups;
    wxString group;
    long cookie = 0;
    for (bool more = document->GetFirstGroup(group, cookie); more; more = document->GetNextGroup(group, cookie))
        groups.Add(group);
    for (const wxString& id : groups) {
        document->SetPath("/" + id);
        wxString key;
        long entryCookie = 0;
        for (bool more = document->GetFirstEntry(key, entryCookie); more;
             more = document->GetNextEntry(key, entryCookie)) {
            wxString value;
            document->Read(key, &value);
            // Files written before kept the password as hex; a credential store entry wins over it later.
            if (key == keys::kPassword)
                value = korta_util::FromHexString(value);
            accounts[id][key] = value;
        }
        document->SetPath("/");
    }
}

void AccountStoreConfig::SetAccounts(const AccountMap& accounts, wxFileConfig* document)
{
    document->SetExpandEnvVars(false);
    for (const auto& [id, settings] : accounts) {
        if (!StorableName(id))
            continue;
        document->SetPath("/" + id);
        for (const auto& [key, value] : settings)
            if (!IsSecretKey(key) && StorableName(key))
                document->Write(key, value);
        document->SetPath("/");
    }
}

bool AccountStoreConfig::Load(AccountList& list)
{
    if (!wxFileName::Exists(file_))
        return true;
    std::string bytes;
    if (!korta_util::ReadFileBytes(file_, bytes, 0))
        return false;

    const AccountsText text = SplitAccountsText(DecodeAccountsText(bytes));
    AccountMap accounts;
    {
        // The store tells no one about damaged lines: it loads the others, and a save keeps them.
        const wxLogNull quiet;
        wxStringInputStream input(text.readable);
        wxFileConfig document(input, wxConvUTF8);
        GetAccounts(accounts, &document);
    }
    for (auto& [id, settings] : accounts)
        for (const wchar_t* key : kSecretKeys) {
            wxString secret;
            if (Credentials().Lookup(id, key, secret))
                settings[key] = secret;
        }
    AccountList loaded(accounts);
    list.Swap(loaded);
    return true;
}

bool AccountStoreConfig::Save(AccountList& list)
{
    AccountMap accounts;
    list.GetAccountMap(accounts);

    const wxFileName target(file_);
    {
        const wxLogNull quiet;
        if (!target.DirExists() && !wxFileName::Mkdir(target.GetPath(), kAccountsFolderMode, wxPATH_MKDIR_FULL))
            return false;
    }

    // The sections the list could not take stay in the file as they were: one damaged header must not cost the
    // user that account. A file that is there but cannot be read is not written over.
    wxString unreadable;
    if (wxFileName::Exists(file_)) {
        std::string before;
        if (!korta_util::ReadFileBytes(file_, before, 0))
            return false;
        unreadable = SplitAccountsText(DecodeAccountsText(before)).unreadable;
    }

    wxString text;
    {
        const wxLogNull quiet;
        wxFileConfig document(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0);
        SetAccounts(accounts, &document);
        wxStringOutputStream output(&text, wxConvUTF8);
        if (!document.Save(output, wxConvUTF8))
            return false;
    }
    if (!unreadable.empty()) {
        if (!text.empty() && !text.EndsWith("\n"))
            text << '\n';
        text << unreadable;
    }
    const wxScopedCharBuffer bytes = text.utf8_str();
    // A planted link in a shared folder must not redirect the write; the user's own file may be a link.
    korta_util::AtomicFile file(file_, !Shared());
    if (!file.Open() || !file.Write(bytes.data(), bytes.length()) || !file.Commit(kAccountsFileMode, false))
        return false;

    unkeptSecret_.clear();
    unkeptReason_.clear();
    for (const auto& [id, settings] : accounts)
        for (const wchar_t* key : kSecretKeys) {
            const auto it = settings.find(key);
            const bool keep = it != settings.end() && !it->second.empty() &&
                              (key != keys::kPassword || SavesPassword(settings));
            wxString whyNot;
            if (keep && !Credentials().Store(id, key, it->second, whyNot) && unkeptSecret_.empty()) {
                unkeptSecret_ = key;
                unkeptReason_ = whyNot;
            } else if (!keep)
                Credentials().Remove(id, key);
        }
    for (const wxString& id : list.GetErasedList())
        if (accounts.count(id) == 0)
            for (const wchar_t* key : kSecretKeys)
                Credentials().Remove(id, key);
    return true;
}

wxString AccountStoreFile(const wxString& descriptor)
{
    const std::size_t at = descriptor.find(DESC_FILE);
    return at == wxString::npos ? wxString() : descriptor.substr(at + wxStrlen(DESC_FILE));
}

AccountStore* AccountStoreFactory(const wxString& descriptor)
{
    const wxString file = AccountStoreFile(descriptor);
    if (file.empty())
        return nullptr;
    return new AccountStoreConfig(file, descriptor.StartsWith(DESC_SHARED));
}

} // namespace korta
