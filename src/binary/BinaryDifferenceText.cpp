// The status bar's words for the binary difference walked to.
#include "binary/BinaryDifferenceText.h"

#include <wx/intl.h>
#include <wx/string.h>

namespace {

// Any negative start counts as absent; 255 is shown as FF, without a prefix.
wxString Offset(long long pos) { return pos < 0 ? wxString("NA") : wxString::Format("%llX", pos); }

wxString Length(long long pos, long long end)
{
    // The start alone decides on NA, whatever end holds; bytes 16 to 19 give 19 - 16 + 1 = 4.
    return pos < 0 ? wxString("NA") : wxString::Format("%lld", end - pos + 1);
}

} // namespace

std::wstring BinaryDifferenceText(long long pos1, long long end1, long long pos2, long long end2)
{
    // Only the two labels are translated.
    const wxString text = _("Offset: ") + Offset(pos1) + "/" + Offset(pos2) + "  " + _("Length: ") +
                          Length(pos1, end1) + "/" + Length(pos2, end2);
    return text.ToStdWstring();
}
