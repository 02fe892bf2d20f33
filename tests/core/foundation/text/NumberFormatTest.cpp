// Integer formatting into strings and buffers, number parsing (also under a comma-decimal locale), hex of strings.
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <string>

#include "foundation/text/NumberFormat.h"
#include "support/ScopedLocale.h"

namespace {

// Covers numbers in both directions: integers into strings and caller-owned buffers, and text back
// into integers, doubles, floats and bytes. Most tests run a table of inputs through one or two
// functions, so that differences between sibling functions stand side by side. The fixture with
// the comma-decimal locale separates the parser that follows LC_NUMERIC from the one that does
// not. DoubleCase serves the double parser with and without that locale.
TEST(NumberFormat, RadixForms)
{
    // Radix 16 shows the 64-bit two's complement pattern, so -1 becomes sixteen f's, while radix
    // 10, 8 and 2 keep a minus sign.
    struct Case {
        long long value;
        int radix;
        const char* text;
    } cases[] = {
        {-1, 16, "ffffffffffffffff"}, {-1, 10, "-1"}, {-1, 8, "-1"}, {-1, 2, "-1"},
        {255, 16, "ff"}, {5000000000LL, 10, "5000000000"}, {LLONG_MIN, 10, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korta_util::KORTA_Int2Str(c.value, c.radix), c.text) << c.value << " r" << c.radix;
        EXPECT_EQ(korta_util::KORTA_Int2StrA(c.value, c.radix), c.text);
    }
    wxString s;
    // The int form is 32 bits wide, so -1 gives eight f's here and not sixteen.
    korta_util::KORTA_itot_S(-1, s, 16);
    EXPECT_EQ(s, "ffffffff");
    korta_util::KORTA_itot_S(255, s, 16);
    EXPECT_EQ(s, "ff");
    // Radix 7 is not honoured: the result is decimal, where base 7 would read -513.
    korta_util::KORTA_itot_S(-255, s, 7);
    EXPECT_EQ(s, "-255");
    EXPECT_EQ(korta_util::ToString_S(INT_MIN), "-2147483648");
}

TEST(NumberFormat, BufferFormsNeverWritePastTheirLength)
{
    wxChar buf[16];
    // The # marks show afterwards which characters were written.
    std::fill(std::begin(buf), std::end(buf), L'#');
    EXPECT_EQ(korta_util::KORTA_i64tot_s(5000000000LL, buf, 11, 10), 0);
    EXPECT_EQ(std::wstring(buf), L"5000000000");

    std::fill(std::begin(buf), std::end(buf), L'#');
    // Ten digits need eleven characters with the terminator: refused, nothing past the fourth.
    EXPECT_EQ(korta_util::KORTA_i64tot_s(5000000000LL, buf, 4, 10), -1);
    // A refused call still leaves an empty, terminated string.
    EXPECT_EQ(buf[0], 0);
    for (int i = 4; i < 16; ++i)
        EXPECT_EQ(buf[i], L'#') << i;

    std::fill(std::begin(buf), std::end(buf), L'#');
    EXPECT_EQ(korta_util::KORTA_itot_s(123456789, buf, 10, 10), 0);   // nine digits fit a buffer of 10
    EXPECT_EQ(std::wstring(buf), L"123456789");
    EXPECT_EQ(korta_util::KORTA_itot_s(-1, buf, 8, 16), -1);            // eight f's do not fit 8
    EXPECT_EQ(korta_util::KORTA_itot_s(1, nullptr, 8, 10), -1);
    EXPECT_EQ(korta_util::KORTA_itot_s(1, buf, 0, 10), -1);
}

TEST(NumberFormat, NumCharWidthFitsEveryNumberUpToTheValue)
{
    // The width counts the minus sign: -5 needs 2, and LLONG_MIN needs 19 digits plus the sign,
    // 20.
    struct Case {
        long long value;
        int width;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99999, 5}, {100000, 6}, {-5, 2}, {LLONG_MAX, 19}, {LLONG_MIN, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(korta_util::GetNumCharWidth(c.value), c.width) << c.value;
}

TEST(NumberFormat, IntegerParsing)
{
    // The 64-bit form wants the whole text to be a number, so "42abc" and even "42 " give 0,
    // though a leading blank passes. The int form takes the number in front and ignores the rest.
    // On overflow it keeps the low 32 bits of the largest long, all ones, hence -1 where long has
    // 64 bits.
    struct Case {
        const char* text;
        int asInt;
        long long asInt64;
    } cases[] = {
        {"42", 42, 42}, {"-7", -7, -7}, {"42abc", 42, 0}, {"42 ", 42, 0}, {" 42", 42, 42},
        {"", 0, 0}, {"abc", 0, 0}, {"99999999999999999999", -1, 0}, {"9223372036854775807", -1, LLONG_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korta_util::KORTA_Str2Int64(c.text), c.asInt64) << c.text;
        EXPECT_EQ(korta_util::KORTA_Str2Int(c.text), c.asInt) << c.text;   // saturated long, narrowed
    }
}

// The whole flag follows the spelling as well as the value: "2.0" is whole, but "1e3" is not. Text
// after the number is ignored, so "2,5" reads as a whole 2.
struct DoubleCase {
    const char* text;
    double value;
    bool whole;
};

TEST(NumberFormat, DoubleParsingAlwaysUsesPoint)
{
    const DoubleCase cases[] = {
        {"1.5", 1.5, false}, {"3", 3, true}, {"2,5", 2, true}, {"2.0", 2, true},
        {"abc", 0, true}, {"1e3", 1000, false}, {"-0.25x", -0.25, false}, {"1e999", 0, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a call that leaves the flag unset
        // fails.
        bool whole = !c.whole;
        EXPECT_DOUBLE_EQ(korta_util::KORTA_Str2Dbl(c.text, &whole), c.value) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
    }
}

// Runs the body with LC_NUMERIC set to a comma-decimal locale, restoring the previous one.
class CommaDecimalLocale : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing is compared under the
    // wrong locale.
    void SetUp() override { ASSERT_TRUE(german_) << "de_DE.UTF-8 missing: run scripts/setup"; }

private:
    // Being a member, it is set before SetUp and undone when the fixture is destroyed, even after
    // a failure.
    vdtest::ScopedLocale german_{LC_NUMERIC, "de_DE.UTF-8"};
};

TEST_F(CommaDecimalLocale, FloatFollowsTheLocaleAndDoubleDoesNot)
{
    bool whole = true;
    EXPECT_FLOAT_EQ(korta_util::KORTA_Str2Float("2,5", &whole), 2.5f);
    EXPECT_FALSE(whole);
    // The point is no decimal sign in this locale, so reading stops there and a whole 2 remains.
    EXPECT_FLOAT_EQ(korta_util::KORTA_Str2Float("2.5", &whole), 2.0f);
    EXPECT_TRUE(whole);

    const DoubleCase cases[] = {{"2,5", 2, true}, {"2.5", 2.5, false}, {"1.234,5", 1.234, false}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(korta_util::KORTA_Str2Dbl(c.text, &whole), c.value) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
    }
    // Formatting never groups digits, whatever the locale.
    EXPECT_EQ(korta_util::KORTA_Int2Str(1234567, 10), "1234567");
}

TEST(NumberFormat, HexTextToInt64)
{
    // A 0x prefix or a stray character makes the result 0; no partial value is given, so "1g" is
    // not 1.
    struct Case {
        const wchar_t* text;
        long long value;
    } cases[] = {
        {L"ff", 255}, {L"FF", 255}, {L"0x10", 0}, {L"", 0}, {nullptr, 0}, {L"1g", 0},
        {L"fffffffffffff", 0xfffffffffffffLL}, {L"7fffffffffffffff", LLONG_MIN}, {L"ffffffffffffffff", LLONG_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(korta_util::HextStrToInt64(c.text), c.value) << (c.text ? "" : "null");
}

TEST(NumberFormat, HexFormsOfStrings)
{
    // The length is given because the text starts with a zero byte and would otherwise be empty.
    EXPECT_EQ(korta_util::StrToHex(std::string("\0\xff", 2)), "00FF");
    EXPECT_EQ(korta_util::HexToStr("00ff"), std::string("\0\xff", 2));
    EXPECT_EQ(korta_util::HexToStr("4"), "");
    // The z counts as 0, giving the byte 0x40, and the last 1 has no partner and is dropped.
    EXPECT_EQ(korta_util::HexToStr("4z1"), "@");
    // Only the low byte of each wide character survives: U+0141 becomes 41, the same as A, so this
    // form cannot be reversed beyond Latin-1.
    EXPECT_EQ(korta_util::StrToHex_T(L"\u0141"), L"41");
    EXPECT_EQ(korta_util::StrToHex_T(L"A"), L"41");
    EXPECT_EQ(korta_util::HexToStr_T(L"41e9"), L"A\u00e9");
}

} // namespace
