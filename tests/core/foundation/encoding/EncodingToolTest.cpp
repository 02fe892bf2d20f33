// The encoding tool of a table side: the family each encoding is shown as, and the family's tip.
#include <gtest/gtest.h>

#include <string>

#include "foundation/encoding/EncodingTool.h"

TEST(EncodingTool, EachEncodingIsShownAsItsFamilyWithTheFamilysTip)
{
    struct Case {
        vdFileEncoding encoding;
        int command;
        std::wstring tip;
    };
    const Case cases[] = {
        {ENC_UTF8, vd::kEncodingToolUtf8, L"UTF-8"},
        {ENC_UTF8_MARKED, vd::kEncodingToolUtf8, L"UTF-8"},
        {ENC_UTF16LE, vd::kEncodingToolUnicode, L"Unicode"},
        {ENC_UTF32BE, vd::kEncodingToolUnicode, L"Unicode"},
        {ENC_CP37, vd::kEncodingToolEbcdic, L"EBCDIC"},
        {ENC_CP1047, vd::kEncodingToolEbcdic, L"EBCDIC"},
        {ENC_CP850, vd::kEncodingToolOem, L"OEM"},
        {ENC_CP950, vd::kEncodingToolOem, L"OEM"},
        {ENC_CP10000, vd::kEncodingToolMac, L"Mac"},
        {ENC_ISO_8859_1, vd::kEncodingToolAnsi, L"ANSI"},
        {ENC_ASCII, vd::kEncodingToolAnsi, L"ANSI"},
        // No encoding (a side read before its encoding is known) shows as ANSI.
        {ENC_NONE, vd::kEncodingToolAnsi, L"ANSI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        const int command = vd::EncodingToolCommand(c.encoding);
        EXPECT_EQ(command, c.command);
        EXPECT_EQ(vd::EncodingToolTip(command), c.tip);
    }
    // The two Mac Unicode families have tips of their own; a command of no family is ANSI.
    EXPECT_EQ(std::wstring(vd::EncodingToolTip(vd::kEncodingToolUtf8Mac)), L"UTF-8 Mac");
    EXPECT_EQ(std::wstring(vd::EncodingToolTip(vd::kEncodingToolUnicodeMac)), L"Unicode Mac");
    EXPECT_EQ(std::wstring(vd::EncodingToolTip(30219)), L"ANSI");
}
