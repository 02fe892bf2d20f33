// The encoding table: its integrity, the lookups over it and the lists built from it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <unicode/ucnv.h>

#include "foundation/encoding/EncodingList.h"
#include "foundation/encoding/EncodingTable.h"

// The walk needs no row count: it starts at ENC_BINARY, expects each id to be one above the last
// and stops at ENC_NONE. A row added, removed or moved without renumbering the ids therefore fails
// here at the first gap.
TEST(EncodingTable, RowsAscendFromTwoAndEndWithTheClosingRow)
{
    const vdFileEncodingTable* row = GetEncodingLookupTable();
    int expected = ENC_BINARY;
    std::set<std::wstring> names;
    for (; row->encoding != ENC_NONE; ++row, ++expected) {
        // These stop the test at once, because one shifted id would make every later row fail too
        // and the next lines dereference the name.
        ASSERT_EQ(row->encoding, expected);
        ASSERT_NE(row->converter, nullptr);
        ASSERT_NE(row->commonName, nullptr);
        // Rows may share an empty common name, so empty ones stay out of the duplicate test.
        if (*row->commonName) {
            EXPECT_TRUE(names.insert(row->commonName).second) << "duplicate common name " << row->commonName;
        }
    }
    // The counter has already moved past the last row, so 167 means that the last real id is 166.
    EXPECT_EQ(expected, 167);
    EXPECT_EQ(row->converter, nullptr);
    EXPECT_EQ(row->category, nullptr);
    // The stored texts keep their spelling.
    EXPECT_EQ(GetEncodingDescription(ENC_ISO_8859_4), "Northen European");
    EXPECT_EQ(GetEncodingDescription(ENC_CP860), "OEM Portugese");
    EXPECT_EQ(GetEncodingDescription(ENC_CP1140), "EBDIC U.S./Canada + euro");
}

TEST(EncodingTable, GroupsHoldTheirCounts)
{
    // The counts add up to 165, one for each row with an id from 2 to 166. The empty string
    // selects the two rows that have no category, and a group name found in no row gives an empty
    // list, not an error.
    const std::pair<const wchar_t*, std::size_t> groups[] = {
        {kGroupUnicode, 5}, {kGroupWestern, 59}, {kGroupEastCentral, 31},
        {kGroupEastAsian, 29}, {kGroupSouthAsian, 19}, {kGroupMiddleEastern, 20}, {L"", 2}, {L"Nordic", 0}};
    for (const auto& [group, count] : groups) {
        std::vector<vdFileEncoding> ids;
        GetEncodings(group, ids);
        EXPECT_EQ(ids.size(), count) << group;
    }
    std::vector<vdFileEncoding> unicode{ENC_BINARY};
    GetEncodings(kGroupUnicode, unicode); // appends
    EXPECT_EQ(unicode, (std::vector<vdFileEncoding>{ENC_BINARY, ENC_UTF8, ENC_UTF16LE, ENC_UTF16BE, ENC_UTF32LE,
                                                    ENC_UTF32BE}));
}

// Every converter name must open in the ICU this program runs on: a row that does not open
// would turn every conversion in that encoding into a failure.
TEST(EncodingTable, EveryConverterOpens)
{
    for (const vdFileEncodingTable* row = GetEncodingLookupTable(); row->encoding != ENC_NONE; ++row) {
        if (!*row->converter)
            continue;
        // ICU calls do nothing when handed an error that is already set, so every row starts from
        // its own zero.
        int err = 0;
        UConverter* conv = OpenEncodingConverter(row->encoding, &err);
        EXPECT_NE(conv, nullptr) << row->commonName << " " << u_errorName(static_cast<UErrorCode>(err));
        EXPECT_EQ(err, 0);
        if (conv)
            ucnv_close(conv);
    }
    int err = 0;
    // The binary row has an empty converter name, so there is nothing to open and the caller gets
    // null with an error set. The id 200 lies past the last row and gives null as well.
    EXPECT_EQ(OpenEncodingConverter(ENC_BINARY, &err), nullptr);
    EXPECT_NE(err, 0);
    EXPECT_EQ(OpenEncodingConverter(200, &err), nullptr);
}

TEST(EncodingTable, Lookups)
{
    EXPECT_EQ(GetEncodingIdFromConverter("ibm-1383_P110-1999"), ENC_GB2312); // first of two rows
    EXPECT_EQ(GetEncodingIdFromConverter("no-such"), ENC_NONE);
    EXPECT_EQ(GetEncodingIdFromConverter(""), ENC_BINARY);
    EXPECT_EQ(GetEncodingIdFromCommonName(""), ENC_BINARY);
    EXPECT_EQ(GetEncodingIdFromCommonName("CP1383"), ENC_CP1383);
    // Common names are compared with their case, so the lower-case spelling finds nothing.
    EXPECT_EQ(GetEncodingIdFromCommonName("cp1383"), ENC_NONE);
    EXPECT_EQ(GetEncodingIdFromFullName("(ISO-8859-1) - Western European"), ENC_ISO_8859_1);
    EXPECT_EQ(GetEncodingIdFromFullName("(UTF-8)"), ENC_UTF8);
    // The closing parenthesis is not needed for the name to be found.
    EXPECT_EQ(GetEncodingIdFromFullName("(UTF-8"), ENC_UTF8);
    // 0 and 1 lie below the first row, 167 is one past the last and 1000 is far outside. Each must
    // give empty texts and not read beyond the table.
    for (int id : {0, 1, 167, 1000}) {
        auto e = static_cast<vdFileEncoding>(id);
        EXPECT_EQ(GetCommonEncodingName(e), "");
        EXPECT_EQ(GetEncodingDescription(e), "");
        EXPECT_EQ(GetICUConverterName(e), "");
        EXPECT_EQ(GetICUConverterNameA(e), "");
    }
    // The part after the comma is an ICU option that swaps line feed and new line in EBCDIC, so it
    // has to stay attached to the name.
    EXPECT_EQ(GetICUConverterNameA(ENC_CP37_SW), "ibm-37_P100-1995,swaplfnl");
    EXPECT_EQ(GetICUConverterName(wxString("WIN-1252")), "ibm-1252_P100-2000");
    EXPECT_EQ(GetCommonEncodingName(wxString("windows-949-2000")), "CP949");
    EXPECT_EQ(GetMaxCharSize(ENC_CP932), 2);
    EXPECT_EQ(GetMinCharSize(ENC_UTF16LE), 2);
    EXPECT_EQ(GetMaxCharSize(ENC_BINARY), 1);
    EXPECT_EQ(GetSystemUnicodeEncoding(), ENC_UTF32LE);
}

TEST(EncodingTable, FontEncodings)
{
    struct Row { vdFileEncoding id; int util; int conv; };
    // The two functions differ on purpose here: GB18030, CP51932 and GB2312 get a number from the
    // first and 0 from the second. Ids without a font encoding get 0 from both.
    const Row rows[] = {{ENC_UTF8, 43, 43},       {ENC_ISO_8859_11, 11, 11}, {ENC_WIN_1258, 39, 39},
                        {ENC_GB18030, 28, 0},     {ENC_CP51932, 27, 0},      {ENC_GB2312, 28, 0},
                        {ENC_ISO_2022_JP, 89, 89}, {ENC_ISO_2022_JP1, 0, 0},  {ENC_ASCII, 0, 0},
                        {ENC_UTF8_MARKED, 0, 0},  {ENC_CP37, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(korta_util::VDEncodingToFontCP(r.id), r.util) << r.id;
        EXPECT_EQ(korta_util::FontEncodingOfId(r.id, false), r.conv) << r.id;
    }
}

TEST(EncodingList, ArrayCarriesCommandIdsGroupByGroup)
{
    std::vector<stEncodingData> few;
    CreateEncodingsArray(few, 100, 104);
    // The range includes both ends, so 100 to 104 leaves room for five entries and the list stops
    // there.
    ASSERT_EQ(few.size(), 5u);
    EXPECT_EQ(few.front().uiCodePage_, ENC_UTF8);
    EXPECT_EQ(few.back().uiCmdId_, 104u);

    std::vector<stEncodingData> all;
    CreateEncodingsArray(all, 19797, 19999);
    // This range has 203 ids, more than are needed. The 163 entries are the 165 rows less the two
    // without a category, and the last one gets 19797 + 162 = 19959.
    ASSERT_EQ(all.size(), 163u);
    // Index 5 is the first entry after the five Unicode ones. Index 64 is 5 + 59, the first after
    // the Western group, with the command id 19797 + 64 = 19861.
    EXPECT_EQ(all[5].wsEncoding_, L"ASCII - U.S. ASCII");
    EXPECT_EQ(all[5].uiCmdId_, 19802u);
    EXPECT_EQ(all[64].wsCategory_, L"East/Central European");
    EXPECT_EQ(all[64].uiCmdId_, 19861u);
    EXPECT_EQ(all.back().wsCommonName_, L"CP10081");
    EXPECT_EQ(all.back().uiCmdId_, 19959u);
    EXPECT_EQ(all.front().wsEncoding_, L"UTF-8");
}

TEST(EncodingList, NameListsReadBackToTheirIds)
{
    std::map<int, stEncodingAndName> map;
    GetAvailableEncodingNamesAndEncodings(map);
    ASSERT_EQ(map.size(), 163u);
    EXPECT_EQ(map[0].encoding_, ENC_UTF8);
    EXPECT_EQ(map[0].wsName_, L"(UTF-8)");
    // This list ends with a different encoding than the command array does, so an index into one
    // must not be used for the other.
    EXPECT_EQ(map[162].encoding_, ENC_CP57009);
    EXPECT_EQ(map[162].wsName_, L"(CP57009) - ISCII Malayalam");
    wxArrayString names;
    GetAvailableEncodingNames(names);
    ASSERT_EQ(names.size(), 163u);
    // The map key is also the index into the name array, so both lists must keep the same order.
    // Each name must also lead back to its id, as a name picked from the list is otherwise of no
    // use.
    for (const auto& [key, entry] : map)
        EXPECT_EQ(GetEncodingIdFromFullName(names[static_cast<std::size_t>(key)]), entry.encoding_);
}
