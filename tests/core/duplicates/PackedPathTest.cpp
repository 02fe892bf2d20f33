// Found files' paths kept in few bytes must come back exactly as they went in.
#include <gtest/gtest.h>

#include <string>

#include "duplicates/PackedPath.h"

namespace {

TEST(PackedPath, EveryTextComesBackAsItWasAndOnlyEqualTextsPackAlike)
{
    const std::wstring texts[] = {
        L"",
        L"/data/photos/a.jpg",
        L"/d/caf\u00e9\n\u20ac\U0001F600",
        std::wstring(1, wchar_t(0x7F)) + wchar_t(0x80) + wchar_t(0x3FFF) + wchar_t(0x4000),
        std::wstring{wchar_t(0xD800), wchar_t(0xDFFF), wchar_t(0xF7FF), wchar_t(0x10FFFF)}, // lone surrogates
        std::wstring{wchar_t(0x7FFFFFFF), wchar_t(0), L'a'},
    };
    for (const std::wstring& text : texts) {
        const wxString path(text);
        const PackedPath packed(path);
        EXPECT_EQ(packed.Unpack().ToStdWstring(), text);
        for (const std::wstring& other : texts)
            EXPECT_EQ(PackedPath(wxString(other)).Bytes() == packed.Bytes(), other == text);
    }
    EXPECT_EQ(PackedPath(wxString("/ascii/only")).Bytes(), "/ascii/only"); // one byte a character
}

} // namespace
