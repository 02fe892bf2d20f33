// Names convert with the program's own converter once it is taken: bit for bit as the bytewise converter the
// application installs, whatever the toolkit's converter is meanwhile. Taking it lasts for the process: every later
// test of this program converts names the program's way.
#include <gtest/gtest.h>

#include <string>

#include <wx/strconv.h>

#include "foundation/paths/NativePath.h"

namespace {

TEST(NativePath, NamesConvertAsTheBytewiseConverterWhateverTheToolkitsIs)
{
    ASSERT_TRUE(korta_util::TakeBytewiseFileNamesEarly()) << "the test program runs in a UTF-8 or ASCII locale";
    const wxMBConvUTF8 before(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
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
            const wxString expected(name.c_str(), before, name.size());
            EXPECT_EQ(wide, expected) << name;
            EXPECT_EQ(korta_util::PathToNative(wide), name) << "kept byte for byte: " << name;
        }
    }
    wxConvFileName = installed;
}

} // namespace
