// The local times of a listing's entries, with the time zone looked up once per listing rather than once per
// entry: the C library's local-time conversion (mktime) checks the zone file again at every call, which in a
// listing of ten thousand entries costs more than reading the listing.
#pragma once

#include <wx/datetime.h>

namespace korta {

class ListingClock {
public:
    // Looks the zone up again, so that a listing started after the zone changed uses the new one. Until the
    // first call the zone is the one the process found first.
    void Start();
    // The moment a local date and time name (month 1 to 12); invalid where a part is out of its range or the
    // day is not in the month. A time a clock change repeats is its first moment; one it skips is read with the
    // offset before the change.
    wxDateTime At(int year, int month, int day, int hour, int minute, int second) const;
};

} // namespace korta
