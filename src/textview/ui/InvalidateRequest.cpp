// A posted invalidate request applied to a window.
#include "textview/ui/InvalidateRequest.h"

#include "foundation/services/MessageParams.h"

namespace vd {

std::optional<std::uint64_t> TakeInvalidateFlags(wxCommandEvent& event)
{
    auto* params = static_cast<stPostMessageParams*>(event.GetClientData());
    // Clearing the pointer before the record is freed means a second read of the same event yields
    // none instead of a dangling pointer.
    event.SetClientData(nullptr);
    if (!params)
        return std::nullopt;
    const std::uint64_t flags = params->wParam;
    delete params;
    return flags;
}

void ApplyInvalidateFlags(wxWindow& window, std::uint64_t flags)
{
    // Set bits suppress: 0 does all three steps, 7 none. Update comes last because it paints at
    // once what Refresh has marked.
    if (!(flags & 1))
        window.Layout();
    if (!(flags & 4))
        window.Refresh(true);
    if (!(flags & 2))
        window.Update();
}

void ApplyInvalidateAndShowFlags(wxWindow& window, std::uint64_t flags)
{
    // Hiding wins over showing, so 24 hides.
    if (flags & 16) {
        window.Show(false);
        return;
    }
    if (flags & 8)
        window.Show(true);
    ApplyInvalidateFlags(window, flags);
}

} // namespace vd
