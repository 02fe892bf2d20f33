#include "foundation/files/FetchedFolderMode.h"

#include <sys/stat.h>

namespace vd {

mode_t ModeOfListedRights(int digits)
{
    if (digits <= 0 || digits > 7777)
        return 0;
    // A leading set-id or sticky digit (2755, 1777) is a server's own matter: never given to a copy made here.
    const int special = digits / 1000, owner = digits / 100 % 10, group = digits / 10 % 10, others = digits % 10;
    if (special > 7 || owner > 7 || group > 7 || others > 7 || digits % 1000 == 0)
        return 0;
    return static_cast<mode_t>(owner << 6 | group << 3 | others);
}

mode_t FetchedFolderMode(int listedDigits)
{
    const mode_t listed = ModeOfListedRights(listedDigits);
    return listed ? (listed | S_IRWXU) : (S_IRWXU | S_IRWXG);
}

} // namespace vd
