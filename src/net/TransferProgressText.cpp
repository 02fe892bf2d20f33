// The byte counts and share of a transfer as its queue row writes them.
#include "net/TransferProgressText.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace korta {

wxString TransferByteText(wxULongLong bytes)
{
    if (bytes > 1023)
        return wxFileName::GetHumanReadableSize(bytes, _("Not available"), 1, wxSIZE_CONV_TRADITIONAL);
    return wxString::Format("%lld bytes", static_cast<long long>(bytes.GetValue()));
}

int TransferPercent(double current, double total)
{
    return static_cast<int>(current * 100.0 / total);
}

} // namespace korta
