// Listing entries' local times: the same moments the C library's mktime gives, in zones with and without clock
// changes, and no moment for parts out of their ranges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "net/ListingClock.h"
#include "support/ScopedEnv.h"

namespace vdtest {
namespace {

std::time_t LibraryMoment(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

// Every day of a leap year and one far from now, at every hour: the days of the clock changes included, with
// the hours they skip and repeat.
TEST(ListingClock, GivesTheMomentsOfTheLibrarysConversion)
{
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata"}) {
        const ScopedEnv tz("TZ", std::string(zone));
        korta::ListingClock clock;
        clock.Start();
        int differing = 0;
        for (const int year : {2024, 1987}) {
            for (int month = 1; month <= 12; ++month) {
                const int days = wxDateTime::GetNumberOfDays(wxDateTime::Month(month - 1), year);
                for (int day = 1; day <= days; ++day)
                    for (int hour = 0; hour < 24; ++hour)
                        for (const int minute : {0, 30, 59}) {
                            const wxDateTime at = clock.At(year, month, day, hour, minute, 7);
                            const std::time_t wanted = LibraryMoment(year, month, day, hour, minute, 7);
                            if (!at.IsValid() || at.GetTicks() != wanted) {
                                if (++differing <= 3)
                                    ADD_FAILURE() << zone << " " << year << "-" << month << "-" << day << " "
                                                  << hour << ":" << minute << ": "
                                                  << (at.IsValid() ? at.GetTicks() : -1) << ", not " << wanted;
                            }
                        }
            }
        }
        EXPECT_EQ(differing, 0) << zone;
    }
}

TEST(ListingClock, AListingStartedAfterTheZoneChangedUsesTheNewZone)
{
    const ScopedEnv tz("TZ", std::string("Europe/Berlin"));
    korta::ListingClock clock;
    clock.Start();
    EXPECT_EQ(clock.At(2024, 6, 1, 12, 0, 0).GetTicks(), 1717236000); // 10:00 UTC
    setenv("TZ", "America/New_York", 1);
    clock.Start();
    EXPECT_EQ(clock.At(2024, 6, 1, 12, 0, 0).GetTicks(), 1717257600); // 16:00 UTC
}

TEST(ListingClock, PartsOutOfTheirRangesNameNoMoment)
{
    const struct {
        int year, month, day, hour, minute, second;
    } cases[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 62}, {2024, 1, 1, -1, 0, 0},
    };
    korta::ListingClock clock;
    for (const auto& c : cases)
        EXPECT_FALSE(clock.At(c.year, c.month, c.day, c.hour, c.minute, c.second).IsValid())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_TRUE(clock.At(2024, 2, 29, 23, 59, 59).IsValid());
}

} // namespace
} // namespace vdtest
