// Secrets typed at the prompt live in memory for the run, per account, and go when the connection fails.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "net/CredentialCache.h"

namespace vdtest {
namespace {

using namespace korta;

// These functions share one store for the whole process, so the test empties both caches before
// its first check and again at its end; entries left by another test would otherwise decide the
// results.
TEST(CredentialCache, KeepsEachAccountsSecretsApart)
{
    ClearFTPCachedPassword();
    ClearFTPCachedKeyPhrase();
    EXPECT_EQ(GetFTPCachedPassword(L"a"), L"");
    SetFTPCachedPassword(L"a", L"pw-a");
    SetFTPCachedPassword(L"b", L"pw-b");
    SetFTPCachedKeyPhrase(L"a", L"phrase-a");
    // Account "a" holds a password and a pass phrase at this point, so one call shows that neither
    // "b" nor the other cache is touched.
    ClearFTPCachedPassword(L"a");
    EXPECT_EQ(GetFTPCachedPassword(L"a"), L"") << "a failed connection clears its account";
    EXPECT_EQ(GetFTPCachedPassword(L"b"), L"pw-b");
    EXPECT_EQ(GetFTPCachedKeyPhrase(L"a"), L"phrase-a") << "the two caches are separate";

    ClearFTPCachedPassword();
    EXPECT_EQ(GetFTPCachedPassword(L"b"), L"");
    EXPECT_EQ(GetFTPCachedKeyPhrase(L"a"), L"phrase-a");
    ClearFTPCachedKeyPhrase(L"a");
    EXPECT_EQ(GetFTPCachedKeyPhrase(L"a"), L"");

    // An empty id is an ordinary key for passwords, and ignored for pass phrases.
    SetFTPCachedPassword(L"", L"anonymous");
    EXPECT_EQ(GetFTPCachedPassword(L""), L"anonymous");
    ClearFTPCachedPassword(L"");
    EXPECT_EQ(GetFTPCachedPassword(L""), L"anonymous") << "clearing by an empty id does nothing";
    SetFTPCachedKeyPhrase(L"", L"x");
    // This phrase gives the clear by an empty id something to lose: if that call meant "clear
    // everything", "c" would be gone.
    SetFTPCachedKeyPhrase(L"c", L"y");
    ClearFTPCachedKeyPhrase(L"");
    EXPECT_EQ(GetFTPCachedKeyPhrase(L""), L"");
    EXPECT_EQ(GetFTPCachedKeyPhrase(L"c"), L"y");
    ClearFTPCachedPassword();
    ClearFTPCachedKeyPhrase();
}

TEST(CredentialCache, WorkersOfManyAccountsUseItAtOnce)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    std::vector<std::thread> workers;
    // Sized before any thread starts, and each worker writes only its own element, so the counters
    // need no lock.
    std::vector<int> wrong(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t, &wrong] {
            const std::wstring id = L"acct-" + std::to_wstring(t);
            for (int i = 0; i < kRounds; ++i) {
                // The secret changes every round, so a value surviving from the round before
                // counts as wrong.
                const std::wstring secret = id + L"-" + std::to_wstring(i);
                SetFTPCachedPassword(id, secret);
                if (GetFTPCachedPassword(id) != secret)
                    ++wrong[t];
                ClearFTPCachedPassword(id);
            }
        });
    // The workers hold a reference to the counters, so all must end before these are read or
    // destroyed.
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
}

} // namespace
} // namespace vdtest
