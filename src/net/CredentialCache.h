// Passwords and key pass phrases typed at the prompt, remembered in memory for the run so that a second
// connection of the account does not ask again. Nothing of them is ever written anywhere.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace korta {

using FTPCachedMap = std::map<std::wstring, std::wstring>;

// One cache, keyed by account id; every access holds its own lock.
class Cached {
public:
    enum Action { CACHE_SET = 0, CACHE_GET = 1, CACHE_REMOVE = 2, CACHE_CLEAR = 3 };

    Cached() = default;
    ~Cached();
    Cached(const Cached&) = delete;
    Cached& operator=(const Cached&) = delete;

    // SET stores value under key; GET reads it (a missing key reads empty); REMOVE drops key; CLEAR drops all.
    void UpdateMap(const std::wstring& key, std::wstring& value, Action action);

private:
    std::recursive_mutex cs;
    FTPCachedMap cache_map;
};

void SetFTPCachedPassword(const std::wstring& accountId, const std::wstring& password);
std::wstring GetFTPCachedPassword(const std::wstring& accountId);
// A wrong password must not be tried again: the connection clears the account's entries when it fails.
void ClearFTPCachedPassword(const std::wstring& accountId);
void ClearFTPCachedPassword();
// The pass-phrase functions ignore an empty account id.
void SetFTPCachedKeyPhrase(const std::wstring& accountId, const std::wstring& keyphrase);
std::wstring GetFTPCachedKeyPhrase(const std::wstring& accountId);
void ClearFTPCachedKeyPhrase(const std::wstring& accountId);
void ClearFTPCachedKeyPhrase();

// The account's cached password (or pass phrase), else what `ask` returns, which is then cached; empty when
// nothing is cached and `ask` gave nothing (a cancel).
std::wstring CachedOrAskedSecret(const std::wstring& accountId, bool passphrase,
                                 const std::function<std::wstring()>& ask);
// Both cached secrets of the account go: what was typed for it did not log in.
void ForgetFTPCachedSecrets(const std::wstring& accountId);

} // namespace korta
