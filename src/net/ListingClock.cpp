// Local times of listing entries from the zone's offsets alone.
#include "net/ListingClock.h"

#include <ctime>

namespace korta {

namespace {

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar (month 1 to 12).
long long DaysFromCivil(long long year, int month, int day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The zone's offset east of UTC at a moment; localtime_r does not check the zone file again.
long OffsetAt(std::time_t moment)
{
    std::tm local{};
    return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
}

} // namespace

void ListingClock::Start() { tzset(); }

wxDateTime ListingClock::At(int year, int month, int day, int hour, int minute, int second) const
{
    if (month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(wxDateTime::Month(month - 1), year) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 61)
        return wxDateTime();
    const long long asUtc = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // The offsets a day before and a day after: where they differ, a clock change lies between, and the wall
    // time belongs to the offset it is consistent with. A time the change repeats takes the first of its
    // moments, one it skips the offset before the change, as mktime does.
    const long before = OffsetAt(static_cast<std::time_t>(asUtc - 86400));
    const long after = OffsetAt(static_cast<std::time_t>(asUtc + 86400));
    std::time_t moment = static_cast<std::time_t>(asUtc - before);
    if (before != after && OffsetAt(moment) != before && OffsetAt(static_cast<std::time_t>(asUtc - after)) == after)
        moment = static_cast<std::time_t>(asUtc - after);
    return wxDateTime(moment);
}

} // namespace korta
