// The locale of the program's start, for threads that must not follow the process's locale switches.
#include "foundation/threads/StartersLocale.h"

namespace vd {

locale_t StartLocale()
{
    static const locale_t kept = duplocale(LC_GLOBAL_LOCALE);
    return kept;
}

} // namespace vd
