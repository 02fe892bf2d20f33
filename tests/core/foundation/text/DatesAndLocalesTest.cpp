// Timestamps under pinned time zones, archive dates, German day and month names, the language table and locales.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <wx/intl.h>

#include "foundation/text/DatesAndLocales.h"
#include "support/ScopedEnv.h"
#include "support/ScopedLocale.h"

namespace {

using vdtest::ScopedEnv;

TEST(DatesAndLocales, UnixSecondsFloorEveryTimeAndGiveZeroForNone)
{
    struct Case {
        long long millis;
        std::int64_t seconds;
    };
    // The toolkit's own seconds read -1 outside 1970 to 2038.
    for (Case c : {Case{0, 0}, Case{1999, 1}, Case{-1, -1}, Case{-1000, -1}, Case{-1001, -2},
                   Case{-315619200000LL, -315619200}, Case{10000000000500LL, 10000000000LL}}) {
        SCOPED_TRACE(c.millis);
        EXPECT_EQ(korta_util::UnixSeconds(wxDateTime(wxLongLong(c.millis))), c.seconds);
    }
    EXPECT_EQ(korta_util::UnixSeconds(wxDateTime()), 0);
}

TEST(DatesAndLocales, UnixTimestampInPinnedTimeZones)
{
    struct Case {
        const char* tz;
        const wchar_t* stamp;
        const wchar_t* format;
        const wchar_t* shown;
    } cases[] = {
        {"UTC0", L"86400", L"%Y-%m-%d", L"1970-01-02"},
        {"<+03>-3", L"86400", L"%Y-%m-%d %H", L"1970-01-02 03"},   // east of UTC
        {"EST5", L"86400", L"%Y-%m-%d %H", L"1970-01-01 19"},      // west of UTC
        {"UTC0", L"1700000000", L"%Y-%m-%d %H:%M:%S", L"2023-11-14 22:13:20"},
        {"UTC0", L"0", L"%Y", L""},
        {"UTC0", L"-5", L"%Y", L""},
        {"UTC0", L"12x", L"%Y", L""},
        {"UTC0", L" 86400 ", L"%Y", L""},
        {"UTC0", L"", L"%Y", L""},
        {"UTC0", nullptr, L"%Y", L""},
        {"UTC0", L"86400", L"", L""},
        {"UTC0", L"86400", nullptr, L""},
    };
    for (const auto& c : cases) {
        ScopedEnv tz("TZ", std::string(c.tz));
        EXPECT_EQ(korta_util::UnixDateToDate(c.stamp, c.format), c.shown)
            << c.tz << " " << (c.stamp ? wxString(c.stamp) : wxString("null"));
    }
}

TEST(DatesAndLocales, ArchiveDateNeedsDateAndTime)
{
    struct Case {
        const char* text;
        bool parsed;
    } cases[] = {
        {"2019-06-03 10:20", true},
        {"10:20:30 2019-06-03", true},
        {"Monday, 3 June 2019 10:20", true},
        {"2019-06-03", false},
        {"10:20", false},
        {"", false},
        {"not a date", false},
    };
    for (const auto& c : cases) {
        wxDateTime dt(1, wxDateTime::Jan, 2000, 23, 59, 59);
        EXPECT_EQ(korta_util::KORTA_RARStr2Date(c.text, dt), c.parsed) << c.text;
    }
    wxDateTime dt;
    ASSERT_TRUE(korta_util::KORTA_RARStr2Date("2019-06-03 10:20", dt));
    EXPECT_EQ(dt.GetYear(), 2019);
    EXPECT_EQ(dt.GetMonth(), wxDateTime::Jun);
    EXPECT_EQ(dt.GetDay(), 3);
    EXPECT_EQ(dt.GetHour(), 10);
    EXPECT_EQ(dt.GetMinute(), 20);
}

// Runs with the whole C locale set to German, restoring the previous one.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(german_) << "de_DE.UTF-8 missing: run scripts/setup"; }

private:
    vdtest::ScopedLocale german_{LC_ALL, "de_DE.UTF-8"};
};

TEST_F(GermanLocale, DayAndMonthNamesBecomeEnglish)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* afterDays;
        const wchar_t* afterBoth;
    } cases[] = {
        {L"Montag, 3. Juni", L"Monday, 3. Juni", L"Monday, 3. June"},
        {L"Sonntag 1. M\u00e4rz, Sonntag", L"Sunday 1. M\u00e4rz, Sunday", L"Sunday 1. March, Sunday"},
        {L"Mo, 3. Jun", L"Mo, 3. Jun", L"Mo, 3. Jun"},                  // abbreviations stay
        {L"montag, 3. juni", L"montag, 3. juni", L"montag, 3. juni"},    // case-sensitive
        {L"Mittwoch, 31. Dezember 2025 23:59", L"Wednesday, 31. Dezember 2025 23:59",
         L"Wednesday, 31. December 2025 23:59"},
    };
    for (const auto& c : cases) {
        wxString s = c.text;
        korta_util::ReplaceNonEnglishWeekDay(s);
        EXPECT_EQ(s, c.afterDays);
        korta_util::ReplaceNonEnglishMonth(s);
        EXPECT_EQ(s, c.afterBoth);
    }
    // What a listing reader does: replace the names, then parse.
    wxString listing = L"Mittwoch, 31. Dezember 2025 23:59";
    korta_util::ReplaceNonEnglishWeekDay(listing);
    korta_util::ReplaceNonEnglishMonth(listing);
    wxDateTime dt;
    ASSERT_TRUE(korta_util::KORTA_RARStr2Date(listing, dt)) << listing;
    EXPECT_EQ(dt.GetMonth(), wxDateTime::Dec);
    EXPECT_EQ(dt.GetDay(), 31);
}

TEST(DatesAndLocales, EnglishLocaleLeavesTextAlone)
{
    const vdtest::ScopedLocale plain(LC_ALL, "C");
    wxString s = L"Montag, 3. Juni; Monday, 3 June";
    korta_util::ReplaceNonEnglishWeekDay(s);
    korta_util::ReplaceNonEnglishMonth(s);
    EXPECT_EQ(s, L"Montag, 3. Juni; Monday, 3 June");
}

TEST(DatesAndLocales, LocaleTableGroupsByLanguage)
{
    ASSERT_EQ(korta_util::kAvailableLocalesCount, 348u);
    EXPECT_EQ(wxString(korta_util::pvsAvailableLocales[0]), "aa_DJ");
    EXPECT_EQ(wxString(korta_util::pvsAvailableLocales[347]), "zu_ZA");

    const vdxStringList german = {"de_AT", "de_AT@euro", "de_BE", "de_BE@euro", "de_CH", "de_DE",
                                  "de_DE@euro", "de_IT", "de_LI", "de_LU", "de_LU@euro"};
    struct Case {
        const char* key;
        vdxStringList result;
    } cases[] = {
        {"de", german},
        {"DE_AT", german},
        {"gn", {"gn_PY@Latin"}},
        {"eo", {"keep"}},     // entries without "_" belong to no group
        {"i18n", {"keep"}},
        {"xx", {"keep"}},
        {"", {"keep"}},
        {"_de", {"keep"}},
        {"yue", {"yue_HK"}},
    };
    for (const auto& c : cases) {
        vdxStringList out{"keep"};
        korta_util::VD_GetSystemLocales(c.key, &out);
        EXPECT_EQ(out, c.result) << c.key;
    }
    korta_util::VD_GetSystemLocales("de", nullptr);
}

TEST(DatesAndLocales, LanguageTable)
{
    struct Case {
        const char* code;
        int mode;
        const char* text;
        int id;
    } cases[] = {
        {"de", 1, "?ln=de", 1031}, {"en", 1, "?ln=en", 1033}, {"sv", 1, "?ln=en", -1},
        {"zh", 1, "?ln=ch", 2052}, {"zh", 0, "ch_CN", 2052}, {"ja", 2, "japanese", 1041},
        {"ja", 1, "?ln=jp", 1041}, {"ja", 3, "ja", 1041}, {"ch", 1, "?ln=cht", 1028},
        {"pt", 1, "?ln=en", -1}, {"", 2, "english", -1}, {"DE", 1, "?ln=en", -1},
    };
    for (const auto& c : cases) {
        wxString text;
        int id = 0;
        korta_util::GetAppLanguageStringFor(c.code, c.mode, text, &id, nullptr);
        EXPECT_EQ(text, c.text) << c.code << " mode " << c.mode;
        EXPECT_EQ(id, c.id) << c.code;
    }
}

TEST(DatesAndLocales, CLocaleNames)
{
    for (const char* name : {"C", "C.UTF-8", "c.UTF-8", "POSIX", "posix.ISO-8859-1"})
        EXPECT_TRUE(korta_util::IsCLocaleName(name)) << name;
    for (const char* name : {"", "Catalan", "de_DE.UTF-8", "C@euro", "en_US", "CC"})
        EXPECT_FALSE(korta_util::IsCLocaleName(name)) << name;
}

TEST(DatesAndLocales, SystemLanguageComesFromTheEnvironment)
{
    for (const char* c : {"C", "C.UTF-8", "POSIX"}) {
        // Told without the toolkit's table: the same as the table's language for the C locale.
        ScopedEnv all("LC_ALL", std::nullopt), characters("LC_CTYPE", std::nullopt), lang("LANG", std::string(c));
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(wxLocale::GetSystemLanguage());
        ASSERT_NE(info, nullptr) << c;
        for (int mode : {1, 2, 3}) {
            wxString text, expected;
            int id = 0, expectedId = 0;
            vdxStringList locales, expectedLocales;
            korta_util::GetAppLanguageString(mode, text, &id, &locales);
            korta_util::GetAppLanguageStringFor(info->CanonicalName.Left(2), mode, expected, &expectedId,
                                                &expectedLocales);
            EXPECT_EQ(text, expected) << c << " mode " << mode;
            EXPECT_EQ(id, expectedId) << c;
            EXPECT_EQ(locales, expectedLocales) << c;
        }
    }
    {
        ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt), lang("LANG", "de_DE.UTF-8");
        wxString text;
        int id = 0;
        vdxStringList locales;
        korta_util::GetAppLanguageString(1, text, &id, &locales);
        EXPECT_EQ(text, "?ln=de");
        EXPECT_EQ(id, 1031);
        EXPECT_EQ(locales.size(), 11u);
    }
    {
        // Swedish has no row, whether or not its locale is installed here.
        ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt), lang("LANG", "sv_SE.UTF-8");
        wxString text;
        int id = 0;
        korta_util::GetAppLanguageString(2, text, &id, nullptr);
        EXPECT_EQ(text, "english");
        EXPECT_EQ(id, -1);
    }
}

} // namespace
