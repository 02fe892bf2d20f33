// Hex text form (encode, lenient decode) and UUID generation, including the fallback source.
#include <gtest/gtest.h>

#include <cwctype>
#include <set>

#include "foundation/text/HexCodec.h"
#include "support/TempDir.h"

namespace {

// Pins the decoder with a table of damaged and borderline inputs, the encoder with fixed strings,
// and then both together by round trips. The UUID tests put their results through one shape check.
// Tests that pass their own source file can go further and check the version digit or the exact
// text. Temporary directories keep those source files apart from the system.
struct DecodeCase {
    const char* name;
    std::wstring hex;
    std::wstring text;
};

TEST(HexCodec, DecodeQuirks)
{
    // Digits pair up into bytes, and the bytes are then read as UTF-8. In "6G" the G counts as 0,
    // so the byte is 0x60, the backtick. In "61C3" the valid 61 is lost as well, because one bad
    // sequence empties the whole result.
    const DecodeCase cases[] = {
        {"empty", L"", L""},
        {"upper", L"616263", L"abc"},
        {"lower digits", L"c3a9", L"\u00e9"},
        {"upper two-byte", L"C3A9", L"\u00e9"},
        {"zero byte ends the text", L"610062", L"a"},
        {"odd length drops last digit", L"616", L"a"},
        {"lone digit", L"6", L""},
        {"non-digit counts as zero", L"6G", L"`"},
        {"non-ASCII counts as zero", L"6\u00e9", L"`"},
        {"invalid lead byte", L"FF", L""},
        {"truncated sequence", L"C3", L""},
        {"valid then invalid gives nothing", L"61C3", L""},
        {"overlong slash", L"C0AF", L""},
        {"encoded surrogate", L"EDA080", L""},
        {"four-byte", L"F09F9880", L"\U0001F600"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(korta::FromHexString(c.hex), c.text) << c.name;
}

TEST(HexCodec, EncodeIsUpperCaseUtf8StoppingAtNul)
{
    EXPECT_EQ(korta::ToHexString(L""), L"");
    EXPECT_EQ(korta::ToHexString(L"abc"), L"616263");
    EXPECT_EQ(korta::ToHexString(L"\u00e9"), L"C3A9");
    // The explicit length keeps the zero and the b in the string; without it the literal would end
    // at the zero by itself.
    EXPECT_EQ(korta::ToHexString(std::wstring(L"a\0b", 3)), L"61");
    // A lone surrogate is not encodable: the whole form is empty.
    EXPECT_EQ(korta::ToHexString(std::wstring(L"a") + static_cast<wchar_t>(0xD800)), L"");
}

TEST(HexCodec, EveryTextRoundTrips)
{
    // None of these holds a zero character, since encoding stops there and the rest could not come
    // back.
    const std::wstring texts[] = {L"x|y", L"line\nbreak\r\n", L"\u4e2d\u6587 \U0001F600", L"\t\x7f", L"C:\\path with spaces"};
    for (const auto& t : texts) {
        const std::wstring hex = korta::ToHexString(t);
        EXPECT_EQ(hex.size() % 2, 0u);
        for (wchar_t c : hex)
            EXPECT_TRUE((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F')) << static_cast<int>(c);
        EXPECT_EQ(korta::FromHexString(hex), t);
        EXPECT_EQ(korta_util::FromHexString(korta_util::ToHexString(wxString(t))), wxString(t));
    }
}

void ExpectUuidShape(const std::wstring& id)
{
    // A fatal failure leaves only this helper, and the calling test goes on.
    ASSERT_EQ(id.size(), 36u) << id;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(id[i], L'-') << id;
            continue;
        }
        // iswxdigit also accepts a to f, so lower case has to be refused separately.
        EXPECT_TRUE(std::iswxdigit(id[i]) && !std::iswlower(id[i])) << id;
    }
}

TEST(HexCodec, UuidsAreFreshAndUpperCase)
{
    const std::wstring a = korta::GenerateUUID();
    const std::wstring b = korta::GenerateUUID();
    ExpectUuidShape(a);
    ExpectUuidShape(b);
    EXPECT_NE(a, b);
}

TEST(HexCodec, UuidFallsBackWhenSourceIsMissingOrEmpty)
{
    vdtest::TempDir dir;
    const std::string missing = (dir / "no-such-source").string();
    const std::string empty = dir.write("empty-source", "").string();
    std::set<std::wstring> seen;
    // The missing source comes twice, so a fallback that gave a fixed value per source would leave
    // fewer than three ids in the set.
    for (const std::string& source : {missing, empty, missing}) {
        const std::wstring id = korta::detail::GenerateUUIDFrom(source.c_str());
        ExpectUuidShape(id);
        EXPECT_EQ(id[14], L'4') << "version 4";
        EXPECT_NE(std::wstring(L"89AB").find(id[19]), std::wstring::npos) << "RFC variant";
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(HexCodec, UuidFromSourceIsUpperCased)
{
    vdtest::TempDir dir;
    const auto source = dir.write("uuid", "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0ff\nsecond line\n");
    EXPECT_EQ(korta::detail::GenerateUUIDFrom(source.string().c_str()), L"0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0FF");
}

} // namespace
