// The system's own words for an error number.
#include "foundation/text/SystemError.h"

#include <cstring>

namespace korta_util {

wxString SystemErrorText(int error)
{
    // The text comes in the locale's encoding.
    return wxString(std::strerror(error), *wxConvCurrent);
}

} // namespace korta_util
