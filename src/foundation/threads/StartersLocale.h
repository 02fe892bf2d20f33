// The locale a thread runs in. A thread the program starts sees the process's locale, which the toolkit and the
// language set-up switch while the start-up compare runs: a compare's threads keep the locale of the thread that
// started them instead, so its case folding and name conversions stay what they were when it began.
#pragma once

#include <clocale>
#include <locale.h>

#include <utility>

namespace vd {

// A copy of the process's locale at the first call, which the window thread makes before the toolkit's start or
// the language set-up switch it (the one the program's main settles on); kept for the process's life, since
// threads may run in it until the end.
locale_t StartLocale();

// `work` wrapped to run in the locale of the thread calling this (the process's own, unless that thread took
// one of its own): for std::thread.
template <class Work>
auto InStartersLocale(Work work)
{
    return [locale = uselocale(static_cast<locale_t>(nullptr)), work = std::move(work)]() mutable {
        uselocale(locale);
        work();
    };
}

// `work` wrapped to run in StartLocale(): for the threads of the start-up compares, begun before or beside the
// toolkit's start.
template <class Work>
auto InStartLocale(Work work)
{
    return [locale = StartLocale(), work = std::move(work)]() mutable {
        uselocale(locale);
        work();
    };
}

} // namespace vd
