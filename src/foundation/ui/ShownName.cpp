// The shown form of a name: escaped only where it needs to be.
#include "foundation/ui/ShownName.h"

#include "foundation/encoding/Utf8Codec.h"

namespace vd {

wxString ShownName(const wxString& name)
{
    if (!ShowsEscaped(name.wc_str(), name.length()))
        return name;
    return EscapeNameForDisplay(name.ToStdWstring());
}

} // namespace vd
