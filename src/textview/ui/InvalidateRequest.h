// A posted invalidate request as the owner-drawn windows read it: the flag word of its record, and the layout,
// repaint and update it asks of a window unless their bits (1, 4, 2) are set.
#pragma once

#include <cstdint>
#include <optional>

#include <wx/event.h>
#include <wx/window.h>

namespace vd {

// The record's flag word, the record freed; none when the event carries no record.
std::optional<std::uint64_t> TakeInvalidateFlags(wxCommandEvent& event);
// Lays out, repaints with erase and updates the window, each unless its bit is set.
void ApplyInvalidateFlags(wxWindow& window, std::uint64_t flags);
// As above, with bit 16 hiding the window (and nothing more) and bit 8 showing it first.
void ApplyInvalidateAndShowFlags(wxWindow& window, std::uint64_t flags);

} // namespace vd
