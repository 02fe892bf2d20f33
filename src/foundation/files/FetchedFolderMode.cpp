#include "foundation/files/FetchedFolderMode.h"

#include <sys/stat.h>

namespace vd {

mode_t ModeOfListedRights(int digits)
{
    const int owner = digits / 100, group = digits / 10 % 10, others = digits % 10;
    if (digits <= 0 || digits > 777 || owner > 7 || group > 7 || others > 7)
        return 0;
    return static_cast<mode_t>(owner << 6 | group << 3 | others);
}

mode_t FetchedFolderMode(int listedDigits)
{
    const mode_t listed = ModeOfListedRights(listedDigits);
    return listed ? (listed | S_IRWXU) : (S_IRWXU | S_IRWXG);
}

} // namespace vd
