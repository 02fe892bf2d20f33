// The environment's locale for threads that must not follow the process's locale switches.
#include "foundation/threads/StartersLocale.h"

namespace vd {

locale_t EnvironmentLocale()
{
    static const locale_t kept = [] {
        if (const locale_t named = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr)))
            return named;
        return duplocale(LC_GLOBAL_LOCALE);
    }();
    return kept;
}

} // namespace vd
