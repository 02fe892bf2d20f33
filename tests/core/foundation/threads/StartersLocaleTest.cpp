// A compare's threads run in the locale of the thread that started them, whatever the process's locale is.
#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <string>
#include <thread>

#include "foundation/threads/StartersLocale.h"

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
    const std::string before = setlocale(LC_ALL, nullptr);
    setlocale(LC_ALL, "C");
    const std::string plain = nl_langinfo(CODESET);
    struct Case {
        const char* starter;
        std::string codeset;
    };
    for (const Case& c : {Case{"C.UTF-8", "UTF-8"}, Case{"C", plain}, Case{nullptr, plain}})
        EXPECT_EQ(CodesetSeenByAStartedThread(c.starter), c.codeset) << (c.starter ? c.starter : "process's");
    setlocale(LC_ALL, before.c_str());
}

} // namespace
