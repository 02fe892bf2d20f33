// The code-page descriptor: defaults from the settings, the type/code-page rules and the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/AppServices.h"
#include "foundation/services/CPData.h"
#include "foundation/encoding/CodePageSettings.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

using korta_util::CodePageSettings;
using korta_util::CVD_CPData;

namespace {

CodePageSettings g_settings;
CodePageSettings TestSettings() { return g_settings; }

// Installs settings for one test and puts the store's defaults back afterwards.
struct SettingsScope {
    explicit SettingsScope(int encoding, int codePage)
    {
        g_settings = {codePage, encoding};
        korta_util::InstallCodePageSettingsProvider(&TestSettings);
    }
    ~SettingsScope() { korta_util::InstallCodePageSettingsProvider(nullptr); }
};

struct AppScope {
    vd::AppServices app;
    AppScope() { vd::InstallAppServices(&app); }
    ~AppScope() { vd::InstallAppServices(nullptr); }
};

} // namespace

TEST(CPData, DefaultsFollowTheSettings)
{
    struct Row { int encoding; int codePage; unsigned cp; int type; };
    const Row rows[] = {{1, 4, ENC_UTF8, 2},  {3, 0, ENC_UTF8, 2},       {2, 4, ENC_UTF16LE, 3},
                        {4, 0, ENC_UTF16LE, 3}, {0, 119, ENC_WIN_1252, 1}, {7, 0, ENC_ASCII, 1}};
    for (const Row& r : rows) {
        SettingsScope s(r.encoding, r.codePage);
        CVD_CPData d;
        EXPECT_EQ(d.uiCodePage_, r.cp) << r.encoding << "/" << r.codePage;
        EXPECT_EQ(d.iConversionType_, r.type);
        EXPECT_EQ(d.iAutodetectEnabled_, 1);
        EXPECT_EQ(d.iLTType_, 0);
    }
    CVD_CPData plain; // the store's own defaults
    EXPECT_EQ(plain.GetAsString(), L"4|2|1|0");
    CVD_CPData given(false, 33, 6, 0, L"name", L"group");
    EXPECT_EQ(given.iLTType_, 3);
    EXPECT_EQ(CVD_CPData(given).wsCodePageName_, L"name");
}

TEST(CPData, TextForm)
{
    CVD_CPData d;
    d.wsCodePageName_ = L"kept";
    d.GetFromString(L"119|1|0|3");
    EXPECT_EQ(d.uiCodePage_, 119u);
    EXPECT_EQ(d.iConversionType_, 1);
    EXPECT_EQ(d.iAutodetectEnabled_, 0);
    EXPECT_EQ(d.iLTType_, 3);
    EXPECT_EQ(d.wsCodePageName_, L"kept");
    EXPECT_EQ(d.GetAsString(), L"119|1|0|3");

    struct Row { const wchar_t* text; const wchar_t* result; };
    const Row rows[] = {
        {L"5", L"5|2|1|0"},          // only the code page
        {L"5|x", L"5|0|1|0"},        // a token that is no number gives 0
        {L"4|2|1|0|99", L"4|2|1|0"}, // a fifth token is ignored
        {L"7||-2", L"7|0|-2|0"},     // an empty token between delimiters gives 0
        {L" 9| +1", L"9|1|1|0"},     // leading blanks and a sign
        {L"", L"4|2|1|0"},
        {L"166|1|0|3", L"166|1|0|3"}, // the table's last encoding
        // A code page no converter reads (a hand-edited session's) would fail the file's loading as if it were
        // locked: the record is not taken, and the text is detected as a new one is. Outside the table, and the
        // ids inside it that name no encoding: none, detect, binary, marked UTF-8.
        {L"167|1|0|3", L"4|2|1|0"},
        {L"0|1|0|3", L"4|2|1|0"},
        {L"1|1|0|3", L"4|2|1|0"},
        {L"2|1|0|3", L"4|2|1|0"},
        {L"3|1|0|3", L"4|2|1|0"},
        {L"4|1|0|3", L"4|1|0|3"}, // UTF-8, the first that converts
        {L"99999|1|0|3", L"4|2|1|0"},
        {L"-1|1|0|3", L"4|2|1|0"},
    };
    for (const Row& r : rows) {
        CVD_CPData e;
        e.GetFromString(r.text);
        EXPECT_EQ(e.GetAsString(), r.result) << r.text;
    }
    CVD_CPData e;
    e.GetFromString(nullptr);
    EXPECT_EQ(e.GetAsString(), L"4|2|1|0");
}

TEST(CPData, ConversionTypeFixesTheCodePageOnlyWhileDetectionIsOn)
{
    SettingsScope s(1, 4);
    CVD_CPData d;
    d.iAutodetectEnabled_ = 0;
    d.SetConversionType(3, true);
    EXPECT_EQ(d.iConversionType_, 2);
    d.iAutodetectEnabled_ = 1;
    d.SetConversionType(1, true); // a Unicode default code page gives US-ASCII
    EXPECT_EQ(d.uiCodePage_, unsigned(ENC_ASCII));
    d.SetConversionType(2, true);
    EXPECT_EQ(d.uiCodePage_, unsigned(ENC_UTF8));
    d.SetConversionType(4, true);
    EXPECT_EQ(d.uiCodePage_, unsigned(ENC_UTF8));
    EXPECT_EQ(d.iConversionType_, 4);
    SettingsScope cp(1, 119);
    d.SetConversionType(1, true);
    EXPECT_EQ(d.uiCodePage_, unsigned(ENC_WIN_1252));
}

TEST(CPData, CodePageSetsTypeAndNamesFromTheApplicationList)
{
    AppScope app;
    CVD_CPData d;
    d.SetCodePage(ENC_WIN_1252, true); // UTF-8 type becomes ANSI
    EXPECT_EQ(d.iConversionType_, 1);
    EXPECT_EQ(d.wsCodePageName_, L"WIN-1252 - Windows Latin 1");
    EXPECT_EQ(d.wsCategory_, L"Western");
    EXPECT_EQ(d.uiCommandId_, 19853u); // the 52nd Western entry; the group starts at 19802

    struct Row { unsigned from; int fromType; unsigned cp; int type; };
    const Row rows[] = {
        {ENC_UTF16LE, 3, ENC_WIN_1252, 3}, // a UTF-16 type stays
        {ENC_UTF8, 2, ENC_CP37, 6},        // EBCDIC label
        {ENC_UTF8, 2, ENC_CP1140, 6},      // the misspelled EBDIC label
        {ENC_UTF8, 2, ENC_CP437, 5},       // OEM label
        {ENC_ASCII, 1, ENC_UTF16BE, 4},
        {ENC_ASCII, 1, ENC_UTF8, 2},
    };
    for (const Row& r : rows) {
        CVD_CPData e(false, r.from, r.fromType, 1);
        e.SetCodePage(r.cp, true);
        EXPECT_EQ(e.iConversionType_, r.type) << r.cp;
    }
    CVD_CPData f;
    f.SetCodePage(ENC_CP37, false);
    EXPECT_EQ(f.iConversionType_, 2);
    EXPECT_TRUE(f.wsCodePageName_.empty());
}

TEST(CPData, WithoutApplicationTheLabelRuleIsSkipped)
{
    CVD_CPData d;
    d.SetCodePage(ENC_CP37, true);
    EXPECT_EQ(d.iConversionType_, 1);
    EXPECT_TRUE(d.wsCodePageName_.empty());
    EXPECT_EQ(d.uiCommandId_, 0u);
}

TEST(CPData, LineTerminatorNames)
{
    CVD_CPData d;
    const std::pair<int, const wchar_t*> rows[] = {
        {0, L"DOS (CR/LF)"}, {1, L"DOS (CR/LF)"}, {2, L"Mac (CR)"}, {3, L"Unix(LF)"}, {9, L"DOS (CR/LF)"}};
    for (const auto& [type, text] : rows) {
        d.iLTType_ = type;
        EXPECT_EQ(d.GetLTType(), text);
    }
}

// Bytes that tell code pages apart may come late in a file; whatever page is chosen reads them back unchanged.
TEST(CPData, PageForTextWithLateHighBytesKeepsEveryByte)
{
    std::string head;
    while (head.size() < 70'000)
        head += "2026-12-17 01:00:00 INFO request served in 12 ms\n";
    struct Row {
        const char* name;
        std::string tail;
        int type;
    } rows[] = {
        {"CP1252 name", "user Jos\xE9 Mar\xED" "a\n", korta_util::kCTAnsi},
        {"UTF-8 name", "user Jos\xC3\xA9 Mar\xC3\xAD" "a\n", korta_util::kCTUtf8},
        {"Greek windows-1253 with a byte ISO-8859-7 lacks", "\xE1\xE2\xE3 \xAE \xF3\xF4\xF5\n", korta_util::kCTAnsi},
        {"UTF-8 cut short at the end", "user Jos\xC3", korta_util::kCTAnsi},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = head + row.tail;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        int type = 0;
        unsigned page = 0;
        korta_util::ChooseEncodingForWholeText(bytes, text.size(), type, page);
        EXPECT_EQ(type, row.type);
        if (type == korta_util::kCTUtf8) {
            EXPECT_EQ(page, unsigned(ENC_UTF8));
            continue;
        }
        ASSERT_NE(page, unsigned(ENC_ASCII));
        std::vector<wchar_t> wide(text.size() + 1);
        const int chars = vdUnicodeConverter::vdMultiByteToWideCharConv(page, 0, text.data(), int(text.size()),
                                                                        wide.data(), int(wide.size()));
        std::string back(text.size() + 8, '\0');
        const int written = vdUnicodeConverter::vdWideCharToMultiByteConv(page, 0, wide.data(), chars, back.data(),
                                                                          int(back.size()));
        EXPECT_EQ(back.substr(0, std::size_t(written)), text) << "page " << page;
    }
}
