// Names convert with the program's own converter once it is taken: bit for bit as the bytewise converter the
// application installs, whatever the toolkit's converter is meanwhile. Taking it lasts for the process: every later
// test of this program converts names the program's way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/strconv.h>

#include "foundation/encoding/Utf8Codec.h"
#include "foundation/paths/NativePath.h"

namespace {

TEST(NativePath, NamesConvertAsTheBytewiseConverterWhateverTheToolkitsIs)
{
    ASSERT_TRUE(korta_util::TakeBytewiseFileNamesEarly()) << "the test program runs in a UTF-8 or ASCII locale";
    // What the toolkit's start installs where the environment's locale is of an 8-bit encoding: every byte a
    // character of it, which would change every name that is not ASCII.
    wxConvBrokenFileNames toolkits("ISO-8859-1");
    wxMBConv* const installed = wxConvFileName;
    const char* const names[] = {"plain.txt", "caf\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac/\xf0\x9f\x98\x80",
                                 "bad-\xff\xfe.txt", "lone-\x80", "cut-\xe6\x97", "over-\xc0\xaf", "latin1-\xe9t\xe9"};
    for (wxMBConv* toolkit : {installed, static_cast<wxMBConv*>(&toolkits)}) {
        wxConvFileName = toolkit;
        for (const std::string name : names) {
            const wxString wide = korta_util::NativeToPath(name);
            // The form the folder scan gives the same bytes.
            const wxString expected(vd::DecodeUtf8EscapingBadBytes(name.data(), name.size()));
            EXPECT_EQ(wide, expected) << name;
            EXPECT_EQ(korta_util::PathToNative(wide), name) << "kept byte for byte: " << name;
        }
    }
    wxConvFileName = installed;
}

} // namespace

// The folder scan keeps each byte of a name that is no UTF-8 as U+DC00 + byte: such a name goes back to its own
// bytes through the program's conversion and through the file-name converter every file call uses, the characters
// around those bytes as any name's.
TEST(NativePath, BytesTheFolderScanKeptGoBackAsThemselves)
{
    korta_util::UseBytewiseFileNames();
    const struct {
        std::wstring name;
        std::string bytes;
    } rows[] = {{L"bad\xDCFF\xDCFE.txt", "bad\xff\xfe.txt"},
                {L"caf\u00e9 \xDCE9t\xDCE9.txt", "caf\xc3\xa9 \xe9t\xe9.txt"},
                {L"\xDC80", "\x80"}};
    for (const auto& row : rows) {
        const wxString name(row.name);
        EXPECT_EQ(korta_util::PathToNative(name), row.bytes);
        const wxCharBuffer viaFileCalls = name.fn_str();
        EXPECT_EQ(std::string(viaFileCalls.data(), viaFileCalls.length()), row.bytes);
    }
}

// A real name may hold an encoded surrogate (ED B2 80), which a loose reading takes for the byte 0x80 the scan kept:
// both names must read apart and each go back to its own bytes, through the program's conversion and file calls.
TEST(NativePath, EncodedSurrogatesAndBadBytesStayDistinctNames)
{
    korta_util::UseBytewiseFileNames();
    const std::string names[] = {"a\xED\xB2\x80", "a\x80", "a\xED\xA0\x80\xED\xBF\xBF", "\xED\xB2", "ok-\xC3\xA9\xED\xB3\xBF"};
    std::vector<wxString> wides;
    for (const std::string& name : names) {
        const wxString wide = korta_util::NativeToPath(name);
        EXPECT_EQ(korta_util::PathToNative(wide), name) << "kept byte for byte: " << name;
        const wxCharBuffer viaFileCalls = wide.fn_str();
        EXPECT_EQ(std::string(viaFileCalls.data(), viaFileCalls.length()), name) << name;
        const wxString viaToolkit(name.c_str(), *wxConvFileName, name.size());
        EXPECT_EQ(viaToolkit, wide) << "the toolkit's file calls read it alike: " << name;
        for (wxUniChar c : wide)
            EXPECT_FALSE(c.GetValue() >= 0xD800 && c.GetValue() < 0xDC80) << "no real surrogate in " << name;
        for (const wxString& other : wides)
            EXPECT_NE(wide, other) << name;
        wides.push_back(wide);
    }
}
