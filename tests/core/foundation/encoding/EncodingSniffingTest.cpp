// Encoding guesses from a sample, the binary test, item kind names and the line-terminator tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unicode/uvernum.h>

#include "foundation/encoding/EncodingSniffing.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/LineTerminators.h"
#include "foundation/encoding/UnicodeConverter.h"
#include "support/InChildProcess.h"
#include "support/LibraryMapped.h"

using namespace korta_util;

namespace {

// The text written in an encoding of the table, repeated so the detector has enough to go on.
std::string Sample(const char* utf8, unsigned encoding, int times = 8)
{
    const std::wstring text = wxString::FromUTF8(utf8).ToStdWstring();
    // Eight bytes for each wide character plus 16 spare leave room for multi-byte forms and escape
    // sequences. Too small a buffer makes the conversion return 0, and the sample would then come
    // out empty.
    std::vector<char> bytes(text.size() * 8 + 16);
    int n = vdUnicodeConverter::vdWideCharToMultiByteConv(encoding, 0, text.data(), static_cast<int>(text.size()),
                                                          bytes.data(), static_cast<int>(bytes.size()));
    std::string one(bytes.data(), static_cast<std::size_t>(n));
    std::string all;
    for (int i = 0; i < times; ++i)
        all += one;
    // Without a converter handle each call encodes a complete text, so the copies are finished
    // byte strings that can simply be joined.
    return all;
}

// The pointer borrows the string's storage. A temporary passed here lives until the end of the
// full expression, which covers the call it is an argument of; keeping the pointer longer would
// leave it dangling.
const unsigned char* U(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

} // namespace

TEST(EncodingSniffing, DetectorAnswersMapOntoTheTable)
{
    struct Row { const char* name; std::string bytes; int expected; };
    const Row rows[] = {
        {"UTF-8", Sample("Grüße aus Köln, schöne Straßen und Bäume überall.\n", ENC_UTF8), ENC_UTF8},
        {"Shift-JIS", Sample("日本語のテキストです。これはテストの文章です。\r\n", ENC_CP932), ENC_CP932},
        // ICU's canonical name for EUC-JP names no row; the EUC Japanese row reads the same text.
        {"EUC-JP", Sample("日本語のテキストです。これはテストの文章です。\n", ENC_CP51932), ENC_CP51932},
        {"Greek", Sample("Αυτό είναι ένα ελληνικό κείμενο για τη δοκιμή της ανίχνευσης.\n", ENC_ISO_8859_7),
         ENC_ISO_8859_7},
        // Too short for the detector: the Latin-1 fallback.
        {"four bytes", "\xe6\x97\xa5\x0a", ENC_ISO_8859_1},
        {"no bytes", "", ENC_ISO_8859_1},
    };
    // Both entry points must agree on each sample. The code page starts at 12345, a value no row
    // expects, so a call that left it unwritten would fail the check.
    for (const Row& r : rows) {
        const int length = static_cast<int>(r.bytes.size());
        EXPECT_EQ(DetectEncodingType(U(r.bytes), length), r.expected) << r.name;
        int type = 0;
        unsigned codePage = 12345;
        EXPECT_EQ(GetEncodingAndCP(U(r.bytes), length, type, codePage, 0), 1) << r.name;
        EXPECT_EQ(codePage, static_cast<unsigned>(r.expected)) << r.name;
    }
    // Null input shows the difference between the two layers: the ICU step reports that it found
    // nothing, while the outer function turns that into the Latin-1 fallback.
    EXPECT_EQ(DetectICU(nullptr, 10), ENC_NONE);
    EXPECT_EQ(DetectEncodingType(nullptr, 10), ENC_ISO_8859_1);
    EXPECT_EQ(DetectUTF16(U(Sample("text", ENC_UTF16LE)), 8), 0);
}

// The detector's library is loaded at its first call, not with the program.
TEST(EncodingSniffing, TheDetectorsLibraryComesWithItsFirstCall)
{
    // The version macro is a string literal from the ICU headers, so the name looked for is that
    // of the library version this test was compiled against.
    const auto loaded = [] { return vdtest::LibraryMapped("libicui18n.so." U_ICU_VERSION_SHORT); };
    // The order of the checks matters: the library must be absent at the start, still absent after
    // the short input, and mapped only once the Greek sample reaches the detector.
    EXPECT_IN_CHILD_PROCESS({
        EXPECT_FALSE(loaded());
        EXPECT_EQ(DetectEncodingType(U("\xe6\x97\xa5\x0a"), 4), ENC_ISO_8859_1) << "too short to ask the detector";
        EXPECT_FALSE(loaded());
        const std::string greek = Sample("Αυτό είναι ένα ελληνικό κείμενο για τη δοκιμή της ανίχνευσης.\n", ENC_ISO_8859_7);
        EXPECT_EQ(DetectICU(U(greek), static_cast<int>(greek.size())), ENC_ISO_8859_7);
        EXPECT_TRUE(loaded());
    });
}

TEST(EncodingSniffing, BinaryNeedsFourZeroBytes)
{
    // Explicit lengths keep the embedded zero bytes, which a plain literal would lose from the
    // first one on. The zeros need not be the whole sample, but four bytes are too few even when
    // all are zero, while "a" plus four zeros is enough.
    const std::string three("a\0b\0c\0", 6), four("a\0\0\0\0", 5), shortFour("\0\0\0\0", 4);
    EXPECT_EQ(DetectBinary(U(std::string("ab\0\0\0", 5)), 5), 0);
    EXPECT_EQ(DetectBinary(U(three), 6), 0);
    EXPECT_EQ(DetectBinary(U(four), 5), ENC_BINARY);
    EXPECT_EQ(DetectBinary(U(shortFour), 4), 0);
    EXPECT_EQ(DetectBinary(nullptr, 10), 0);
}

TEST(EncodingSniffing, ItemKindNames)
{
    EXPECT_EQ(GetAutodetectTypeDesc(1), "Text");
    EXPECT_EQ(GetAutodetectTypeDesc(2), "Binary");
    EXPECT_EQ(GetAutodetectTypeDesc(3), "Unknown");
    EXPECT_EQ(GetAutodetectTypeDesc(4), "Directory");
    EXPECT_EQ(GetAutodetectTypeDesc(5), "Archive");
    EXPECT_EQ(GetAutodetectTypeDesc(0), "Unknown");
}

TEST(EncodingSniffing, LineTerminatorTests)
{
    struct Seq { const char* name; std::string bytes; unsigned long length; int type; bool expected; };
    // The length is passed apart from the bytes, so a row can hold the full sequence and still be
    // refused. Big-endian text read from its first low byte is 0D 00 0D 00 0A followed by the next
    // character's high byte, which is why type 4 expects the same six bytes as type 3.
    const Seq seqs[] = {
        {"narrow", "\r\r\n", 3, 1, true},
        {"narrow, too short", "\r\r\n", 2, 1, false},
        {"narrow, CR LF only", "\r\n\n", 3, 1, false},
        {"UTF-16LE", std::string("\r\0\r\0\n\0", 6), 6, 3, true},
        {"UTF-16LE, five bytes", std::string("\r\0\r\0\n\0", 6), 5, 3, false},
        {"UTF-16BE, from the low byte", std::string("\r\0\r\0\n\0", 6), 6, 4, true},
        {"UTF-16LE as narrow", std::string("\r\0\r\0\n\0", 6), 6, 1, false},
        {"empty", "", 0, 1, false},
    };
    for (const Seq& s : seqs)
        EXPECT_EQ(IsCRCRLFSequence(s.bytes.data(), s.length, s.type), s.expected) << s.name;
    EXPECT_FALSE(IsCRCRLFSequence(nullptr, 3, 1));

    struct Line { std::string text; unsigned char flags; bool crOnly; };
    // Only the end of the line counts: "a\nb" gives no flag and "\n\r\n" gives CR LF alone.
    // Trailing zero bytes are passed over, so "a\r\0" still ends in CR.
    const Line lines[] = {{"a\r\n", kLineTermCRLF, false},
                          {"a\n", kLineTermLF, false},
                          {"a\r", kLineTermCR, true},
                          {"a", 0, false},
                          {std::string("a\r\0", 3), kLineTermCR, true},
                          {std::string("a\n\0\0", 4), kLineTermLF, false},
                          {"\n\r\n", kLineTermCRLF, false},
                          {"a\nb", 0, false}};
    for (const Line& l : lines) {
        const unsigned char flags = GetLEType(l.text.data(), static_cast<unsigned>(l.text.size()));
        EXPECT_EQ(flags, l.flags) << l.text;
        EXPECT_EQ(IsCROnly(flags), l.crOnly) << l.text;
    }
    // A length of 0 wins over the content, so the newline in the buffer is not looked at.
    EXPECT_EQ(GetLEType(nullptr, 3), 0);
    EXPECT_EQ(GetLEType("\n", 0), 0);
}

TEST(EncodingSniffing, LineCounts)
{
    const char text[] = "a\r\nb\r";
    const wchar_t wide[] = L"a\r\nb\r";
    // The range is half open and cut to the text length. The terminators sit at CR 1, LF 2 and CR
    // 4: without the mac flag only the LF counts, giving 1, and with it every CR counts too,
    // giving 3, so a CR LF pair counts twice. Reversed, empty or past-the-end ranges give 0.
    struct Row { long from; long to; bool mac; long count; };
    const Row rows[] = {{0, 5, false, 1}, {0, 5, true, 3}, {0, 99, true, 3}, {3, 5, true, 1},
                        {2, 3, false, 1}, {3, 2, true, 0},  {5, 9, true, 0},  {0, 0, true, 0}};
    // Offsets are in characters, not bytes, so the same rows serve the narrow and the wide
    // version.
    for (const Row& r : rows) {
        EXPECT_EQ(VD_GetLinesCountA(text, 5, r.from, r.to, r.mac), r.count) << r.from << "-" << r.to;
        EXPECT_EQ(VD_GetLinesCountW(wide, 5, r.from, r.to, r.mac), r.count) << r.from << "-" << r.to;
    }
    EXPECT_EQ(VD_GetLinesCountA(nullptr, 5, 0, 5, true), 0);
}
