// A compare's threads run in the locale of the thread that started them, whatever the process's locale is.
#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/threads/RunOnThreads.h"
#include "foundation/threads/StartersLocale.h"
#include "support/ScopedLocale.h"

namespace {

// The codeset a thread started through InStartersLocale reads, from a starter in `starterLocale` (none: the
// starter keeps the process's), while the process runs in plain "C".
std::string CodesetSeenByAStartedThread(const char* starterLocale)
{
    const locale_t own = starterLocale ? newlocale(LC_ALL_MASK, starterLocale, static_cast<locale_t>(nullptr))
                                       : static_cast<locale_t>(nullptr);
    if (starterLocale && !own)
        return "no such locale";
    std::string seen;
    std::thread starter([&] {
        if (own)
            uselocale(own);
        std::thread started(vd::InStartersLocale([&seen] { seen = nl_langinfo(CODESET); }));
        started.join();
    });
    starter.join();
    if (own)
        freelocale(own);
    return seen;
}

TEST(StartersLocale, AStartedThreadTakesItsStartersLocaleNotTheProcesss)
{
    const vdtest::ScopedLocale inC(LC_ALL, "C");
    const std::string plain = nl_langinfo(CODESET);
    struct Case {
        const char* starter;
        std::string codeset;
    };
    for (const Case& c : {Case{"C.UTF-8", "UTF-8"}, Case{"C", plain}, Case{nullptr, plain}})
        EXPECT_EQ(CodesetSeenByAStartedThread(c.starter), c.codeset) << (c.starter ? c.starter : "process's");
}

// The codesets the pieces of one run read, and on how many threads they ran: each piece waits for the others to
// be running, so that every parked thread takes one.
struct CodesetsOfARun {
    std::vector<std::string> codesets;
    std::size_t threads = 0;
};

CodesetsOfARun CodesetsOfPieces(unsigned workers)
{
    std::mutex lock;
    std::condition_variable all;
    unsigned running = 0;
    CodesetsOfARun seen;
    std::set<std::thread::id> ids;
    vd::RunPiecesOnThreads(workers, workers, [&](std::size_t) {
        std::unique_lock<std::mutex> held(lock);
        seen.codesets.push_back(nl_langinfo(CODESET));
        ids.insert(std::this_thread::get_id());
        ++running;
        all.notify_all();
        // Bounded, should the system give fewer threads than asked.
        all.wait_for(held, std::chrono::seconds(10), [&] { return running == workers; });
    });
    seen.threads = ids.size();
    return seen;
}

TEST(StartersLocale, PiecesOnParkedThreadsRunInTheCallersLocaleRunByRun)
{
    const vdtest::ScopedLocale inC(LC_ALL, "C");
    const std::string plain = nl_langinfo(CODESET);
    const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(utf8, static_cast<locale_t>(nullptr));
    constexpr unsigned kWorkers = 4;
    CodesetsOfARun own;
    std::thread caller([&] {
        uselocale(utf8);
        own = CodesetsOfPieces(kWorkers);
        uselocale(LC_GLOBAL_LOCALE);
    });
    caller.join();
    // The same parked threads, for a caller in the process's locale.
    const CodesetsOfARun process = CodesetsOfPieces(kWorkers);
    freelocale(utf8);
    EXPECT_EQ(own.threads, kWorkers);
    EXPECT_EQ(own.codesets, std::vector<std::string>(kWorkers, "UTF-8"));
    EXPECT_EQ(process.threads, kWorkers);
    EXPECT_EQ(process.codesets, std::vector<std::string>(kWorkers, plain));
}

} // namespace
