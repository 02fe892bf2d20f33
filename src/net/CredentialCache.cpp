// The two in-memory secret caches: passwords and key pass phrases by account id.
#include "net/CredentialCache.h"

#include <algorithm>

namespace korta {

namespace {

// Overwrites a secret before its memory goes back to the allocator.
void Wipe(std::wstring& secret)
{
    std::fill(secret.begin(), secret.end(), L'\0');
    secret.clear();
}

Cached& Passwords()
{
    static Cached cachedPasswords;
    return cachedPasswords;
}

Cached& Keyphrases()
{
    static Cached cachedKeyphrases;
    return cachedKeyphrases;
}

// action 2 with an empty account id clears the whole cache: the parameterless Clear functions.
void Update(Cached& cache, const std::wstring& accountId, std::wstring& secret, Cached::Action action)
{
    if (action == Cached::CACHE_REMOVE && accountId.empty())
        action = Cached::CACHE_CLEAR;
    cache.UpdateMap(accountId, secret, action);
}

} // namespace

Cached::~Cached()
{
    for (auto& entry : cache_map)
        Wipe(entry.second);
}

void Cached::UpdateMap(const std::wstring& key, std::wstring& value, Action action)
{
    const std::lock_guard<std::recursive_mutex> lock(cs);
    switch (action) {
    case CACHE_SET: {
        std::wstring& entry = cache_map[key];
        Wipe(entry);
        entry = value;
        break;
    }
    case CACHE_GET: value = cache_map[key]; break;
    case CACHE_REMOVE: {
        const auto it = cache_map.find(key);
        if (it != cache_map.end()) {
            Wipe(it->second);
            cache_map.erase(it);
        }
        break;
    }
    case CACHE_CLEAR:
        for (auto& entry : cache_map)
            Wipe(entry.second);
        cache_map.clear();
        break;
    }
}

void SetFTPCachedPassword(const std::wstring& accountId, const std::wstring& password)
{
    std::wstring secret = password;
    Update(Passwords(), accountId, secret, Cached::CACHE_SET);
    Wipe(secret);
}

std::wstring GetFTPCachedPassword(const std::wstring& accountId)
{
    std::wstring secret;
    Update(Passwords(), accountId, secret, Cached::CACHE_GET);
    return secret;
}

void ClearFTPCachedPassword(const std::wstring& accountId)
{
    if (accountId.empty())
        return;
    std::wstring none;
    Update(Passwords(), accountId, none, Cached::CACHE_REMOVE);
}

void ClearFTPCachedPassword()
{
    std::wstring none;
    Update(Passwords(), {}, none, Cached::CACHE_REMOVE);
}

void SetFTPCachedKeyPhrase(const std::wstring& accountId, const std::wstring& keyphrase)
{
    if (accountId.empty())
        return;
    std::wstring secret = keyphrase;
    Update(Keyphrases(), accountId, secret, Cached::CACHE_SET);
    Wipe(secret);
}

std::wstring GetFTPCachedKeyPhrase(const std::wstring& accountId)
{
    if (accountId.empty())
        return {};
    std::wstring secret;
    Update(Keyphrases(), accountId, secret, Cached::CACHE_GET);
    return secret;
}

void ClearFTPCachedKeyPhrase(const std::wstring& accountId)
{
    if (accountId.empty())
        return;
    std::wstring none;
    Update(Keyphrases(), accountId, none, Cached::CACHE_REMOVE);
}

void ClearFTPCachedKeyPhrase()
{
    std::wstring none;
    Update(Keyphrases(), {}, none, Cached::CACHE_REMOVE);
}

std::wstring CachedOrAskedSecret(const std::wstring& accountId, bool passphrase,
                                 const std::function<std::wstring()>& ask)
{
    const std::wstring known = passphrase ? GetFTPCachedKeyPhrase(accountId) : GetFTPCachedPassword(accountId);
    if (!known.empty())
        return known;
    const std::wstring typed = ask ? ask() : std::wstring();
    if (!typed.empty()) {
        if (passphrase)
            SetFTPCachedKeyPhrase(accountId, typed);
        else
            SetFTPCachedPassword(accountId, typed);
    }
    return typed;
}

void ForgetFTPCachedSecrets(const std::wstring& accountId)
{
    ClearFTPCachedPassword(accountId);
    ClearFTPCachedKeyPhrase(accountId);
}

} // namespace korta
