// Code-page conversion: the core functions, streaming in pieces, round trips through the table,
// the one-character converters and the string wrappers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include "foundation/services/CPData.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/WideNarrowConversion.h"
#include "foundation/encoding/SymbolConversion.h"
#include "foundation/encoding/UnicodeConverter.h"

using korta_util::ScopedConverter;

namespace {

std::wstring Decode(unsigned cp, const std::string& bytes, UConverter** handle = nullptr)
{
    std::vector<wchar_t> out(bytes.size() + 8);
    int n = vdUnicodeConverter::vdMultiByteToWideCharConv(cp, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                          out.data(), static_cast<int>(out.size()), handle);
    return std::wstring(out.data(), static_cast<std::size_t>(n));
}

std::string Encode(unsigned cp, const std::wstring& text, UConverter** handle = nullptr)
{
    std::vector<char> out(text.size() * 8 + 16);
    int n = vdUnicodeConverter::vdWideCharToMultiByteConv(cp, 0, text.data(), static_cast<int>(text.size()),
                                                          out.data(), static_cast<int>(out.size()), nullptr, nullptr,
                                                          false, handle);
    return std::string(out.data(), static_cast<std::size_t>(n));
}

// Feeds bytes through Convert1Symbol one character size at a time and returns the UTF-8 result.
std::string ToUtf8BySymbols(int type, unsigned cp, const std::string& bytes, int symbolSize)
{
    std::vector<unsigned char> out(bytes.size() * 6 + 16);
    const unsigned char* from = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* end = from + bytes.size();
    unsigned char* to = out.data();
    ScopedConverter source, utf8;
    while (from < end) {
        int size = std::min<int>(symbolSize, static_cast<int>(end - from));
        if (korta_util::Convert1Symbol(from, to, type, size, cp, true, &source, &utf8) < 0)
            return "<failed>";
    }
    return std::string(reinterpret_cast<char*>(out.data()), static_cast<std::size_t>(to - out.data()));
}

std::string FromUtf8BySymbols(int type, unsigned cp, const std::string& utf8)
{
    std::vector<unsigned char> out(utf8.size() * 8 + 16);
    const unsigned char* from = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* end = from + utf8.size();
    unsigned char* to = out.data();
    ScopedConverter conv;
    while (from < end) {
        int size = 4;
        if (korta_util::Convert1SymbolFromUTF8(from, to, type, &size, cp, &conv) < 0)
            return "<failed>";
    }
    korta_util::FlushSymbolConverter(&conv, to, 16);
    return std::string(reinterpret_cast<char*>(out.data()), static_cast<std::size_t>(to - out.data()));
}

const std::string kUtf8Sample = "Grüße, ça va? Ελληνικά Кириллица 日本語テキスト 한국어 中文 😀";

} // namespace


TEST(CodePageConversion, CoreFailuresGiveZero)
{
    wchar_t wide[8];
    char bytes[8];
    const wchar_t e = L'\u00e9';
    EXPECT_EQ(vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, "abc", 3, wide, 0), 0);  // no room
    EXPECT_EQ(vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, "abc", 3, wide, 2), 0);  // too little
    EXPECT_EQ(vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, "abc", -1, wide, 8), 0); // no "up to NUL"
    EXPECT_EQ(vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_UTF8, 0, L"abc", -1, bytes, 8), 0);
    EXPECT_EQ(vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_UTF8, 0, L"abc", 3, bytes, 2), 0);
    for (unsigned id : {0u, 2u, 3u, 167u, 500u})
        EXPECT_EQ(vdUnicodeConverter::vdMultiByteToWideCharConv(id, 0, "abc", 3, wide, 8), 0) << id;
    const wchar_t surrogate = static_cast<wchar_t>(0xD800);
    EXPECT_EQ(vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_UTF8, 0, &surrogate, 1, bytes, 8), 0);
    // Unrepresentable characters are substituted, not a failure.
    EXPECT_EQ(vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_ASCII, 0, &e, 1, bytes, 8), 1);
    EXPECT_EQ(bytes[0], '\x1a');
}

TEST(CodePageConversion, CharacterCutAcrossTwoPiecesIsCompletedWithAHandle)
{
    struct Row { const char* name; unsigned cp; std::string text; std::size_t cut; };
    const Row rows[] = {
        {"UTF-8", ENC_UTF8, "A\xc3\xa9", 2},
        {"UTF-8 four bytes", ENC_UTF8, "A\xf0\x9f\x98\x80", 3},
        {"Shift-JIS", ENC_CP932, "A\x93\xfa", 2},           // 日
        {"GB18030 four bytes", ENC_GB18030, "A\x81\x30\x81\x30", 3},
        {"EUC-JP", ENC_CP51932, "A\xc6\xfc", 2},
    };
    for (const Row& r : rows) {
        std::wstring whole = Decode(r.cp, r.text);
        ASSERT_EQ(whole.size(), 2u) << r.name;
        ScopedConverter conv;
        std::wstring first = Decode(r.cp, r.text.substr(0, r.cut), &conv);
        std::wstring second = Decode(r.cp, r.text.substr(r.cut), &conv);
        EXPECT_EQ(first, L"A") << r.name;
        EXPECT_EQ(first + second, whole) << r.name;
        // Without a handle the piece is the whole text: the cut character ends it as the page's substitute.
        const std::wstring alone = Decode(r.cp, r.text.substr(0, r.cut));
        ASSERT_EQ(alone.size(), 2u) << r.name;
        EXPECT_EQ(alone[0], L'A') << r.name;
        EXPECT_TRUE(alone[1] == 0xFFFD || alone[1] == 0x1A) << r.name;
    }
}

// One rule for a character cut at the end of the text, whole or in pieces: it comes out as the replacement
// character when the text ends, from the whole form at its end and from a stream when its owner flushes.
TEST(CodePageConversion, CharacterCutAtTheEndComesOutTheSameWholeAndInPiecesAtEveryCut)
{
    struct Row { const char* name; unsigned cp; std::string text; std::size_t characters; };
    const Row rows[] = {
        {"Shift-JIS lone lead byte", ENC_CP932, "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\r\n\x81", 8},
        {"GB18030 three of four bytes", ENC_GB18030, "A\x81\x30\x81", 2},
        {"UTF-8 two of three bytes", ENC_UTF8, "ab\xe2\x82", 3},
        {"EUC-JP lone lead byte", ENC_CP51932, "x\xc6", 2},
    };
    for (const Row& r : rows) {
        const std::wstring whole = Decode(r.cp, r.text);
        ASSERT_EQ(whole.size(), r.characters) << r.name;
        EXPECT_TRUE(whole.back() == 0xFFFD || whole.back() == 0x1A) << r.name;
        for (std::size_t cut = 0; cut <= r.text.size(); ++cut) {
            ScopedConverter conv;
            std::wstring pieces = Decode(r.cp, r.text.substr(0, cut), &conv);
            pieces += Decode(r.cp, r.text.substr(cut), &conv);
            wchar_t rest[8];
            const int n = vdUnicodeConverter::FlushToWideChar(&conv, rest, 8);
            ASSERT_GE(n, 0) << r.name << ", cut at " << cut;
            pieces.append(rest, static_cast<std::size_t>(n));
            EXPECT_EQ(pieces, whole) << r.name << ", cut at " << cut;
        }
    }
}

// Every encoding of the table that can hold a sample reads its own bytes back to the same text.
TEST(CodePageConversion, RoundTripThroughEveryEncodingThatCanHoldTheText)
{
    const std::wstring samples[] = {L"Plain ASCII line\r\nsecond line\n", wxString::FromUTF8(kUtf8Sample.c_str()).ToStdWstring()};
    int roundTrips = 0;
    for (const vdFileEncodingTable* row = GetEncodingLookupTable(); row->encoding != ENC_NONE; ++row) {
        if (!*row->converter)
            continue;
        for (const std::wstring& text : samples) {
            std::string bytes = Encode(row->encoding, text);
            ASSERT_FALSE(bytes.empty()) << row->commonName;
            std::wstring back = Decode(row->encoding, bytes);
            if (back != text)
                continue; // the encoding cannot hold every character of this sample
            ++roundTrips;
            EXPECT_EQ(Encode(row->encoding, back), bytes) << row->commonName;
        }
    }
    // ASCII text is held by nearly every row; the EBCDIC and ISCII pages still carry letters.
    EXPECT_GT(roundTrips, 100);
}

namespace {

// What ICU alone makes of the bytes, fed whole to a fresh converter without a flush.
std::wstring IcuReference(unsigned cp, const std::string& bytes)
{
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(GetICUConverterNameA(static_cast<vdFileEncoding>(cp)).c_str(), &err);
    std::vector<UChar> units(bytes.size() * 2 + 16);
    UChar* target = units.data();
    const char* source = bytes.data();
    ucnv_toUnicode(conv, &target, units.data() + units.size(), &source, source + bytes.size(), nullptr, true, &err);
    ucnv_close(conv);
    EXPECT_TRUE(U_SUCCESS(err)) << cp;
    std::wstring out;
    for (const UChar* u = units.data(); u < target; ++u) {
        char32_t c = *u;
        if (U16_IS_LEAD(c) && u + 1 < target && U16_IS_TRAIL(u[1]))
            c = U16_GET_SUPPLEMENTARY(c, *++u);
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

// Decoded in pieces of changing sizes with one kept converter.
std::wstring DecodeInPieces(unsigned cp, const std::string& bytes, unsigned seed)
{
    ScopedConverter conv;
    std::wstring out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        seed = seed * 1103515245u + 12345u;
        std::size_t piece = std::min<std::size_t>(1 + (seed >> 16) % 61, bytes.size() - pos);
        out += Decode(cp, bytes.substr(pos, piece), &conv);
        pos += piece;
    }
    // The end of the text: what the converter still holds comes out.
    wchar_t rest[8];
    const int n = vdUnicodeConverter::FlushToWideChar(&conv, rest, 8);
    EXPECT_GE(n, 0) << cp;
    return out + std::wstring(rest, static_cast<std::size_t>(std::max(n, 0)));
}

// Bytes that exercise every path: each byte alone, every lead byte with every trail byte, and
// runs of text with malformed and unmapped bytes among them.
std::string EveryByteAndPair(unsigned seed)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b), bytes += 'x';
    for (int lead = 0x80; lead < 0x100; ++lead)
        for (int trail = 0; trail < 0x100; ++trail)
            bytes += static_cast<char>(lead), bytes += static_cast<char>(trail);
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += (seed >> 20) % 3 == 0 ? static_cast<char>(seed >> 8) : static_cast<char>('a' + (seed >> 8) % 26);
    }
    return bytes;
}

std::string Utf8Mix(unsigned seed)
{
    const char* pieces[] = {"plain words ", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xc0\x80",
                            "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf5", "\xff", "\x80",
                            "\xe2\x82", "\xc3", "\xf0\x9f\x98", "12345678abcdefgh", "\r\n"};
    std::string bytes;
    for (int i = 0; i < 6000; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += pieces[(seed >> 16) % (sizeof(pieces) / sizeof(pieces[0]))];
    }
    return bytes + "\xe2\x82"; // a character cut at the very end
}

} // namespace

// The decoders that skip ICU for certain characters give exactly what ICU gives, whole and in pieces.
TEST(CodePageConversion, DecodingMatchesIcuForEveryEncoding)
{
    for (const vdFileEncodingTable* row = GetEncodingLookupTable(); row->encoding != ENC_NONE; ++row) {
        if (!*row->converter)
            continue;
        const std::string bytes = row->encoding == ENC_UTF8 ? Utf8Mix(row->encoding) : EveryByteAndPair(row->encoding);
        const std::wstring expected = IcuReference(row->encoding, bytes);
        ASSERT_FALSE(expected.empty()) << row->commonName;
        std::vector<wchar_t> out(bytes.size() + 8);
        int n = vdUnicodeConverter::vdMultiByteToWideCharConv(row->encoding, 0, bytes.data(),
                                                              static_cast<int>(bytes.size()), out.data(),
                                                              static_cast<int>(out.size()));
        EXPECT_TRUE(std::wstring(out.data(), static_cast<std::size_t>(n)) == expected) << row->commonName;
        EXPECT_TRUE(DecodeInPieces(row->encoding, bytes, row->encoding) == expected) << row->commonName;
        // One character too little room is a failure, not a partial count.
        EXPECT_EQ(vdUnicodeConverter::vdMultiByteToWideCharConv(row->encoding, 0, bytes.data(),
                                                                static_cast<int>(bytes.size()), out.data(),
                                                                static_cast<int>(expected.size()) - 1),
                  0)
            << row->commonName;
    }
}

TEST(CodePageConversion, AsciiTextRoundTripsInTheAsciiFamilies)
{
    const std::wstring text = L"Plain ASCII line\r\nsecond line\n";
    for (unsigned id : {unsigned(ENC_UTF8), unsigned(ENC_UTF16BE), unsigned(ENC_ASCII), unsigned(ENC_WIN_1252),
                        unsigned(ENC_CP932), unsigned(ENC_ISO_2022_JP), unsigned(ENC_CP10000)})
        EXPECT_EQ(Decode(id, Encode(id, text)), text) << id;
}

// A stateful page written in pieces with one converter ends in its initial state once flushed,
// and a converter of one call flushes by itself.
TEST(CodePageConversion, StatefulEncodingEndsInItsInitialState)
{
    const std::wstring text = wxString::FromUTF8("日本a").ToStdWstring();
    std::string whole = Encode(ENC_ISO_2022_JP, text);
    EXPECT_EQ(whole.substr(whole.size() - 4), "\x1b(Ba");
    EXPECT_EQ(whole.substr(0, 3), "\x1b$B");
    EXPECT_EQ(Decode(ENC_ISO_2022_JP, whole), text);
    const std::wstring kanjiLast = wxString::FromUTF8("a日").ToStdWstring();
    std::string closed = Encode(ENC_ISO_2022_JP, kanjiLast);
    EXPECT_EQ(closed.substr(closed.size() - 3), "\x1b(B");
}

TEST(CodePageConversion, MultiByteAndStatefulPagesConvertWholeTextsOneCharacterAtATime)
{
    // Half-width katakana are single bytes of 0xA1 and above in Shift-JIS, between double-byte kanji.
    const std::wstring withKana = wxString::FromUTF8("abc 日本語テキスト ｶﾅ 漢字 xyz\n").ToStdWstring();
    const std::wstring noKana = wxString::FromUTF8("abc 日本語テキスト 漢字 xyz\n").ToStdWstring();
    struct Row { const char* name; unsigned cp; const std::wstring& text; };
    const Row rows[] = {{"Shift-JIS", ENC_CP932, withKana}, {"EUC-JP", ENC_CP51932, withKana},
                        {"GB18030", ENC_GB18030, withKana}, {"GBK", ENC_CP936, noKana},
                        {"ISO-2022-JP", ENC_ISO_2022_JP, noKana}, {"EBCDIC Japanese", ENC_CP930, withKana},
                        {"EBCDIC Latin-Kanji", ENC_CP939, withKana}};
    for (const Row& r : rows) {
        const std::wstring& text = r.text;
        std::string utf8 = wxString(text).ToStdString(wxConvUTF8);
        std::string bytes = Encode(r.cp, text);
        ASSERT_EQ(Decode(r.cp, bytes), text) << r.name;
        EXPECT_TRUE(korta_util::IsDBCSCodePage(r.cp)) << r.name;
        // A reader that does not know where characters start feeds one byte or two at a time.
        EXPECT_EQ(ToUtf8BySymbols(1, r.cp, bytes, 1), utf8) << r.name;
        EXPECT_EQ(ToUtf8BySymbols(1, r.cp, bytes, 2), utf8) << r.name;
        EXPECT_EQ(FromUtf8BySymbols(1, r.cp, utf8), bytes) << r.name;
    }
    const std::wstring big5Text = wxString::FromUTF8("abc 中文 xyz").ToStdWstring();
    std::string big5 = Encode(ENC_CP950, big5Text);
    EXPECT_EQ(ToUtf8BySymbols(1, ENC_CP950, big5, 1), wxString(big5Text).ToStdString(wxConvUTF8));
    for (unsigned single : {unsigned(ENC_ASCII), unsigned(ENC_WIN_1252), unsigned(ENC_CP37), unsigned(ENC_UTF8)})
        EXPECT_FALSE(korta_util::IsDBCSCodePage(single)) << single;
}

TEST(CodePageConversion, SymbolConverterEdgeCases)
{
    // UTF-16LE with a byte order mark: the mark gives 0 and the next call writes "A".
    const unsigned char le[] = {0xFF, 0xFE, 0x41, 0x00};
    const unsigned char* from = le;
    unsigned char out[16] = {};
    unsigned char* to = out;
    int size = 2;
    EXPECT_EQ(korta_util::Convert1Symbol(from, to, 3, size, ENC_UTF16LE, true, nullptr, nullptr), 0);
    EXPECT_EQ(from, le + 2);
    EXPECT_EQ(korta_util::Convert1Symbol(from, to, 3, size, ENC_UTF16LE, true, nullptr, nullptr), 1);
    EXPECT_EQ(out[0], 'A');
    // UTF-16BE surrogate pair is one character.
    const unsigned char be[] = {0xD8, 0x3D, 0xDE, 0x00};
    from = be;
    to = out;
    EXPECT_EQ(korta_util::Convert1Symbol(from, to, 4, size, ENC_UTF16BE, false, nullptr, nullptr), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "\xf0\x9f\x98\x80");
    // A lone trailing half is malformed.
    const unsigned char lone[] = {0x00, 0xDC, 0x41, 0x00};
    from = lone;
    EXPECT_EQ(korta_util::Convert1Symbol(from, to, 3, size, ENC_UTF16LE, false, nullptr, nullptr), -1);
    // Encoding 0 with type 1 reads UTF-8.
    const unsigned char a[] = {'z'};
    from = a;
    to = out;
    size = 1;
    EXPECT_EQ(korta_util::Convert1Symbol(from, to, 1, size, 0, false, nullptr, nullptr), 1);
    EXPECT_EQ(out[0], 'z');
    // Out of UTF-8: a four-byte lead needs the caller's size.
    const unsigned char emoji[] = {0xF0, 0x9F, 0x98, 0x80};
    EXPECT_EQ(korta_util::Detect1UTF8SymbolSize(emoji), 0);
    from = emoji;
    int none = 0;
    EXPECT_EQ(korta_util::Convert1SymbolFromUTF8(from, to, 1, &none, ENC_UTF8), -1);
    int four = 4;
    to = out;
    EXPECT_EQ(korta_util::Convert1SymbolFromUTF8(from, to, 3, &four, ENC_UTF16LE), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), std::string("\x3d\xd8\x00\xde", 4));
    EXPECT_EQ(korta_util::ReverseByteOrderWORD(0x1234), 0x3412);
}

// 8-bit "ANSI" text keeps every byte through detection, reading and writing.
TEST(CodePageConversion, AnsiTextWithHighBytesSurvivesReadAndWrite)
{
    struct Row { const char* name; std::string bytes; };
    const Row rows[] = {
        {"accents", "caf\xe9 na\xefve r\xe9sum\xe9 \xc0 la carte\r\n"},
        {"every high byte", [] { std::string s; for (int b = 0x80; b < 0x100; ++b) s += char(b); return s + "\n"; }()},
    };
    for (const Row& r : rows) {
        korta_util::CVD_CPData cp; // default settings: UTF-8
        cp.SetConversionType(1, true, reinterpret_cast<const unsigned char*>(r.bytes.data()), r.bytes.size());
        ASSERT_NE(cp.uiCodePage_, unsigned(ENC_ASCII)) << r.name;
        std::string utf8 = ToUtf8BySymbols(cp.iConversionType_, cp.uiCodePage_, r.bytes, 1);
        EXPECT_EQ(FromUtf8BySymbols(cp.iConversionType_, cp.uiCodePage_, utf8), r.bytes) << r.name;
        EXPECT_EQ(Encode(cp.uiCodePage_, Decode(cp.uiCodePage_, r.bytes)), r.bytes) << r.name;
        // The "ANSI" wrappers keep the bytes as well.
        wxString wide = korta_util::cstr_to_uni_s_to_s(r.bytes);
        EXPECT_EQ(wide.length(), r.bytes.size());
        std::vector<char> u8(r.bytes.size() * 4), back(r.bytes.size() + 1);
        int u8Length = static_cast<int>(u8.size()), backLength = 0;
        ASSERT_EQ(korta_util::AnsiToUtf8(r.bytes.data(), static_cast<int>(r.bytes.size()), u8.data(), u8Length), 1);
        ASSERT_EQ(korta_util::Utf8ToAnsi(u8.data(), u8Length, back.data(), backLength), 1);
        EXPECT_EQ(std::string(back.data(), static_cast<std::size_t>(backLength)), r.bytes) << r.name;
    }
    // Pure ASCII keeps US-ASCII.
    korta_util::CVD_CPData ascii;
    const std::string plain = "plain text\n";
    ascii.SetConversionType(1, true, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    EXPECT_EQ(ascii.uiCodePage_, unsigned(ENC_ASCII));
}

TEST(CodePageConversion, StringWrappers)
{
    wxString s = "old";
    EXPECT_FALSE(korta_util::vdUTF8ToUnicode(nullptr, s));
    EXPECT_TRUE(korta_util::vdUTF8ToUnicode("gr\xc3\xbc\xc3\x9f", s));
    EXPECT_EQ(s, wxString::FromUTF8("grüß"));
    EXPECT_EQ(korta_util::uni_to_cstr_New_STL_W(L"gr\u00fc\u00df", true), "gr\xc3\xbc\xc3\x9f");
    EXPECT_EQ(korta_util::uni_to_cstr_New_STL_W(L"\u65e5", false), ""); // the C locale cannot hold it
    EXPECT_EQ(korta_util::uni_to_cstr_New_STL_W(nullptr, true), "");
    EXPECT_EQ(korta_util::uni_to_cstr_New_STL_S(wxString(L"a\0b", 3), true), "a");
    EXPECT_EQ(korta_util::cstr_to_uni_s_to_s("abc", -1, false), "abc");
    EXPECT_EQ(korta_util::cstr_to_uni_s_to_s("abcdef", 2, true), "ab");
    EXPECT_EQ(korta_util::cstr_to_uni_s_to_s(nullptr, 3, true), "");
    EXPECT_EQ(korta_util::cstr_to_uni_s_to_S(std::string("ab\0cd", 5), 0, true), "ab"); // ends at the first NUL
    EXPECT_EQ(korta_util::cstr_to_uni_s_to_S("abcd", 9, true), "abcd");
    EXPECT_EQ(korta_util::cstr_to_uni_s_to_S("abcd", 3, true), "abc");
    wchar_t buffer[4];
    EXPECT_EQ(korta_util::cstr_to_uni(nullptr, buffer, 4, true), -1);
    EXPECT_EQ(korta_util::VD_WstringToWchar("abcdef", buffer, 4), buffer);
    EXPECT_EQ(std::wstring(buffer), L"abc");
    EXPECT_EQ(korta_util::VD_WstringToWchar("abc", buffer, 0), nullptr);
    int n = 0;
    wchar_t wide[8];
    EXPECT_TRUE(korta_util::Utf8ToUnicode("\xc3\xa9x", 3, wide, n));
    EXPECT_EQ(n, 2);
    char narrow[8];
    n = 1; // too little room: a failure, still "true" with count 0
    EXPECT_TRUE(korta_util::UnicodeToUtf8(L"\u00e9", 1, narrow, n));
    EXPECT_EQ(n, 0);
    // A reusable intermediate buffer grows and is kept.
    wchar_t* reuse = nullptr;
    int capacity = 0, out = 0;
    EXPECT_EQ(korta_util::Utf8ToAnsi("abc", 3, narrow, out, &reuse, &capacity), 1);
    EXPECT_EQ(capacity, 5);
    EXPECT_EQ(korta_util::Utf8ToAnsi("abcdef", 6, narrow, out, &reuse, &capacity), 1);
    EXPECT_EQ(capacity, 8);
    EXPECT_EQ(std::string(narrow, static_cast<std::size_t>(out)), "abcdef");
    std::free(reuse);
}
