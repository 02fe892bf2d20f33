// The encoding table and the lookups over it.
#include "foundation/encoding/EncodingTable.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <cwchar>

#include <unicode/ucnv.h>

// Each row holds the id, the ICU converter name, the common name, the description and the group.
// The ENC_NONE row at the end stops every scan and has null texts, so new rows go before it. Order
// matters where a text occurs twice, because lookups take the first match: "ibm-1383_P110-1999"
// stands in the rows of ENC_GB2312 and ENC_CP1383, and a search by converter finds ENC_GB2312.
// Converter names must be spelled as ICU reports them, since they are compared exactly, and may
// carry options after a comma, such as "swaplfnl".
const vdFileEncodingTable encodingLookupTable[] = {
    {ENC_BINARY, L"", L"", L"", L""},
    {ENC_UTF8_MARKED, L"", L"", L"", L""},
    {ENC_UTF8, L"UTF-8", L"UTF-8", L"", kGroupUnicode},
    {ENC_UTF16LE, L"UTF-16LE", L"UTF-16LE", L"", kGroupUnicode},
    {ENC_UTF16BE, L"UTF-16BE", L"UTF-16BE", L"", kGroupUnicode},
    {ENC_UTF32LE, L"UTF-32LE", L"UTF-32LE", L"", kGroupUnicode},
    {ENC_UTF32BE, L"UTF-32BE", L"UTF-32BE", L"", kGroupUnicode},
    {ENC_ASCII, L"US-ASCII", L"ASCII", L"U.S. ASCII", kGroupWestern},
    {ENC_ISO_8859_1, L"ISO-8859-1", L"ISO-8859-1", L"Western European", kGroupWestern},
    {ENC_ISO_8859_2, L"ibm-912_P100-1995", L"ISO-8859-2", L"Central European", kGroupEastCentral},
    {ENC_ISO_8859_3, L"ibm-913_P100-2000", L"ISO-8859-3", L"Southern European", kGroupWestern},
    {ENC_ISO_8859_4, L"ibm-914_P100-1995", L"ISO-8859-4", L"Northen European", kGroupWestern},
    {ENC_ISO_8859_5, L"ibm-915_P100-1995", L"ISO-8859-5", L"Cyrillic", kGroupEastCentral},
    {ENC_ISO_8859_6, L"ibm-1089_P100-1995", L"ISO-8859-6", L"Arabic", kGroupMiddleEastern},
    {ENC_ISO_8859_7, L"ibm-9005_X110-2007", L"ISO-8859-7", L"Greek", kGroupWestern},
    {ENC_ISO_8859_8, L"ibm-5012_P100-1999", L"ISO-8859-8", L"Hebrew", kGroupMiddleEastern},
    {ENC_ISO_8859_9, L"ibm-920_P100-1995", L"ISO-8859-9", L"Turkish", kGroupMiddleEastern},
    {ENC_ISO_8859_10, L"iso-8859_10-1998", L"ISO-8859-10", L"Nordic", kGroupWestern},
    {ENC_ISO_8859_11, L"iso-8859_11-2001", L"ISO-8859-11", L"Thai", kGroupSouthAsian},
    {ENC_ISO_8859_13, L"ibm-921_P100-1995", L"ISO-8859-13", L"Baltic Rim", kGroupEastCentral},
    {ENC_ISO_8859_14, L"iso-8859_14-1998", L"ISO-8859-14", L"Celtic", kGroupWestern},
    {ENC_ISO_8859_15, L"ibm-923_P100-1998", L"ISO-8859-15", L"Latin 9", kGroupWestern},
    {ENC_GB18030, L"gb18030", L"GB18030", L"Simplified Chinese", kGroupEastAsian},
    {ENC_CP932, L"ibm-943_P15A-2003", L"CP932", L"Japanese Shift_JIS", kGroupEastAsian},
    {ENC_CP51932, L"ibm-33722_P12A_P12A-2004_U2", L"CP51932", L"EUC Japanese", kGroupEastAsian},
    {ENC_CP950, L"windows-950-2000", L"CP950", L"OEM Traditional Chinese Big5", kGroupEastAsian},
    {ENC_CP936, L"windows-936-2000", L"CP936", L"OEM Simplified Chinese GBK", kGroupEastAsian},
    {ENC_GB2312, L"ibm-1383_P110-1999", L"GB2312", L"Simplified Chinese", kGroupEastAsian},
    {ENC_CP51949, L"ibm-970_P110_P110-2006_U2", L"CP51949", L"EUC Korean", kGroupEastAsian},
    {ENC_CP949, L"windows-949-2000", L"CP949", L"OEM Korean", kGroupEastAsian},
    {ENC_CP874, L"windows-874-2000", L"CP874", L"OEM Thai", kGroupSouthAsian},
    {ENC_CP37, L"ibm-37_P100-1995", L"CP37", L"EBCDIC U.S./Canada", kGroupWestern},
    {ENC_CP37_SW, L"ibm-37_P100-1995,swaplfnl", L"CP37-SW", L"EBCDIC U.S./Canada - Swapped LF/NL", kGroupWestern},
    {ENC_CP273, L"ibm-273_P100-1995", L"CP273", L"EBCDIC German", kGroupWestern},
    {ENC_CP277, L"ibm-277_P100-1995", L"CP277", L"EBCDIC Denmark/Norway", kGroupWestern},
    {ENC_CP278, L"ibm-278_P100-1995", L"CP278", L"EBCDIC Finland/Sweden", kGroupWestern},
    {ENC_CP280, L"ibm-280_P100-1995", L"CP280", L"EBCDIC Italian", kGroupWestern},
    {ENC_CP284, L"ibm-284_P100-1995", L"CP284", L"EBCDIC Spanish", kGroupWestern},
    {ENC_CP285, L"ibm-285_P100-1995", L"CP285", L"EBCDIC United Kingdom", kGroupWestern},
    {ENC_CP290, L"ibm-290_P100-1995", L"CP290", L"EBCDIC Japanese", kGroupEastAsian},
    {ENC_CP297, L"ibm-297_P100-1995", L"CP297", L"EBCDIC French", kGroupWestern},
    {ENC_CP420, L"ibm-420_X120-1999", L"CP420", L"EBCDIC Arabic", kGroupMiddleEastern},
    {ENC_CP424, L"ibm-424_P100-1995", L"CP424", L"EBCDIC Hebrew", kGroupMiddleEastern},
    {ENC_CP437, L"ibm-437_P100-1995", L"CP437", L"OEM United States", kGroupWestern},
    {ENC_CP500, L"ibm-500_P100-1995", L"CP500", L"EBCDIC International", kGroupWestern},
    {ENC_CP720, L"ibm-720_P100-1997", L"CP720", L"MSDOS Arabic", kGroupMiddleEastern},
    {ENC_CP737, L"ibm-737_P100-1997", L"CP737", L"MSDOS Greek", kGroupWestern},
    {ENC_CP775, L"ibm-775_P100-1996", L"CP775", L"MSDOS Baltic", kGroupEastCentral},
    {ENC_CP850, L"ibm-850_P100-1995", L"CP850", L"OEM Latin 1", kGroupWestern},
    {ENC_CP851, L"ibm-851_P100-1995", L"CP851", L"OEM Greek", kGroupWestern},
    {ENC_CP852, L"ibm-852_P100-1995", L"CP852", L"OEM Latin 2", kGroupEastCentral},
    {ENC_CP855, L"ibm-855_P100-1995", L"CP855", L"OEM Cyrillic", kGroupEastCentral},
    {ENC_CP857, L"ibm-857_P100-1995", L"CP857", L"OEM Turkish", kGroupMiddleEastern},
    {ENC_CP858, L"ibm-858_P100-1997", L"CP858", L"OEM Latin 1 + euro", kGroupWestern},
    {ENC_CP860, L"ibm-860_P100-1995", L"CP860", L"OEM Portugese", kGroupWestern},
    {ENC_CP861, L"ibm-861_P100-1995", L"CP861", L"OEM Icelandic", kGroupWestern},
    {ENC_CP862, L"ibm-862_P100-1995", L"CP862", L"OEM Hebrew", kGroupMiddleEastern},
    {ENC_CP863, L"ibm-863_P100-1995", L"CP863", L"OEM Canadian French", kGroupWestern},
    {ENC_CP864, L"ibm-864_X110-1999", L"CP864", L"OEM Arabic", kGroupMiddleEastern},
    {ENC_CP865, L"ibm-865_P100-1995", L"CP865", L"OEM Nordic", kGroupWestern},
    {ENC_CP866, L"ibm-866_P100-1995", L"CP866", L"OEM Russian", kGroupEastCentral},
    {ENC_CP868, L"ibm-868_P100-1995", L"CP868", L"OEM Urdu", kGroupSouthAsian},
    {ENC_CP869, L"ibm-869_P100-1995", L"CP869", L"OEM Modern Greek", kGroupWestern},
    {ENC_CP870, L"ibm-870_P100-1995", L"CP870", L"EBCDIC Latin 2", kGroupEastCentral},
    {ENC_CP871, L"ibm-871_P100-1995", L"CP871", L"EBCDIC Icelandic", kGroupWestern},
    {ENC_CP875, L"ibm-875_P100-1995", L"CP875", L"EBCDIC Greek", kGroupWestern},
    {ENC_CP878, L"ibm-878_P100-1996", L"CP878", L"KOI8 Cyrillic", kGroupEastCentral},
    {ENC_CP918, L"ibm-918_P100-1995", L"CP918", L"EBCDIC Urdu", kGroupSouthAsian},
    {ENC_CP930, L"ibm-930_P120-1999", L"CP930", L"EBCDIC Japanese Katakana-Kanji", kGroupEastAsian},
    {ENC_CP933, L"ibm-933_P110-1995", L"CP933", L"EBCDIC Korean", kGroupEastAsian},
    {ENC_CP935, L"ibm-935_P110-1999", L"CP935", L"EBCDIC Simplified Chinese", kGroupEastAsian},
    {ENC_CP937, L"ibm-937_P110-1999", L"CP937", L"EBCDIC Traditional Chinese", kGroupEastAsian},
    {ENC_CP939, L"ibm-939_P120-1999", L"CP939", L"EBCDIC Japanese Latin-Kanji", kGroupEastAsian},
    {ENC_CP964, L"ibm-964_P110-1999", L"CP964", L"EUC Traditional Chinese", kGroupEastAsian},
    {ENC_CP1025, L"ibm-1025_P100-1995", L"CP1025", L"EBCDIC Cyrillic", kGroupEastCentral},
    {ENC_CP1026, L"ibm-1026_P100-1995", L"CP1026", L"EBCDIC Latin 5", kGroupEastCentral},
    {ENC_CP1047, L"ibm-1047_P100-1995", L"CP1047", L"EBCDIC Latin 1", kGroupWestern},
    {ENC_CP1047_SW, L"ibm-1047_P100-1995,swaplfnl", L"CP1047-SW", L"EBCDIC Latin 1 - Swapped LF/NL", kGroupWestern},
    {ENC_CP1097, L"ibm-1097_P100-1995", L"CP1097", L"EBCDIC Farsi", kGroupMiddleEastern},
    {ENC_CP1098, L"ibm-1098_P100-1995", L"CP1098", L"OEM Farsi", kGroupMiddleEastern},
    {ENC_CP1112, L"ibm-1112_P100-1995", L"CP1112", L"EBCDIC Baltic", kGroupEastCentral},
    {ENC_CP1122, L"ibm-1122_P100-1999", L"CP1122", L"EBCDIC Estonia", kGroupEastCentral},
    {ENC_CP1123, L"ibm-1123_P100-1995", L"CP1123", L"EBCDIC Ukraine", kGroupEastCentral},
    {ENC_CP1125, L"ibm-1125_P100-1997", L"CP1125", L"OEM Ukraine", kGroupEastCentral},
    {ENC_CP1129, L"ibm-1129_P100-1997", L"CP1129", L"ISO-8 Vietnamese", kGroupSouthAsian},
    {ENC_CP1130, L"ibm-1130_P100-1997", L"CP1130", L"EBCDIC Vietnamese", kGroupSouthAsian},
    {ENC_CP1131, L"ibm-1131_P100-1997", L"CP1131", L"OEM Belarus", kGroupEastCentral},
    {ENC_CP1137, L"ibm-1137_P100-1999", L"CP1137", L"EBCDIC Devanagari", kGroupSouthAsian},
    {ENC_CP1140, L"ibm-1140_P100-1997", L"CP1140", L"EBDIC U.S./Canada + euro", kGroupWestern},
    {ENC_CP1140_SW, L"ibm-1140_P100-1997,swaplfnl", L"CP1140-SW", L"EBCDIC U.S./Canada + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1141, L"ibm-1141_P100-1997", L"CP1141", L"EBCDIC German + euro", kGroupWestern},
    {ENC_CP1142, L"ibm-1142_P100-1997", L"CP1142", L"EBCDIC Denmark/Norway + euro", kGroupWestern},
    {ENC_CP1142_SW, L"ibm-1142_P100-1997,swaplfnl", L"CP1142-SW", L"EBCDIC Denmark/Norway + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1143, L"ibm-1143_P100-1997", L"CP1143", L"EBCDIC Finland/Sweden + euro", kGroupWestern},
    {ENC_CP1143_SW, L"ibm-1143_P100-1997,swaplfnl", L"CP1143-SW", L"EBCDIC Finland/Sweden + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1144, L"ibm-1144_P100-1997", L"CP1144", L"EBCDIC Italian + euro", kGroupWestern},
    {ENC_CP1144_SW, L"ibm-1144_P100-1997,swaplfnl", L"CP1144-SW", L"EBCDIC Italian + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1145, L"ibm-1145_P100-1997", L"CP1145", L"EBCDIC Spanish + euro", kGroupWestern},
    {ENC_CP1145_SW, L"ibm-1145_P100-1997,swaplfnl", L"CP1145-SW", L"EBCDIC Spanish + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1146, L"ibm-1146_P100-1997", L"CP1146", L"EBCDIC United Kingdom + euro", kGroupWestern},
    {ENC_CP1146_SW, L"ibm-1146_P100-1997,swaplfnl", L"CP1146-SW", L"EBCDIC United Kingdom + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1147, L"ibm-1147_P100-1997", L"CP1147", L"EBCDIC French + euro", kGroupWestern},
    {ENC_CP1147_SW, L"ibm-1147_P100-1997,swaplfnl", L"CP1147-SW", L"EBCDIC French + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1148, L"ibm-1148_P100-1997", L"CP1148", L"EBCDIC International + euro", kGroupWestern},
    {ENC_CP1148_SW, L"ibm-1148_P100-1997,swaplfnl", L"CP1148-SW", L"EBCDIC International + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1149, L"ibm-1149_P100-1997", L"CP1149", L"EBCDIC Icelandic + euro", kGroupWestern},
    {ENC_CP1149_SW, L"ibm-1149_P100-1997,swaplfnl", L"CP1149-SW", L"EBCDIC Icelandic + euro - Swapped LF/NL", kGroupWestern},
    {ENC_CP1153, L"ibm-1153_P100-1999", L"CP1153", L"EBCDIC Latin 2", kGroupEastCentral},
    {ENC_CP1153_SW, L"ibm-1153_P100-1999,swaplfnl", L"CP1153-SW", L"EBCDIC Latin 2 - Swapped LF/NL", kGroupEastCentral},
    {ENC_CP1154, L"ibm-1154_P100-1999", L"CP1154", L"EBCDIC Cyrillic", kGroupEastCentral},
    {ENC_CP1155, L"ibm-1155_P100-1999", L"CP1155", L"EBCDIC Latin 5", kGroupEastCentral},
    {ENC_CP1156, L"ibm-1156_P100-1999", L"CP1156", L"EBCDIC Baltic", kGroupEastCentral},
    {ENC_CP1157, L"ibm-1157_P100-1999", L"CP1157", L"EBCDIC Estonia", kGroupEastCentral},
    {ENC_CP1158, L"ibm-1158_P100-1999", L"CP1158", L"EBCDIC Ukraine", kGroupEastCentral},
    {ENC_CP1164, L"ibm-1164_P100-1999", L"CP1164", L"EBCDIC Vietnamese", kGroupSouthAsian},
    {ENC_WIN_1250, L"ibm-1250_P100-1995", L"WIN-1250", L"Windows Latin 2", kGroupEastCentral},
    {ENC_WIN_1251, L"ibm-1251_P100-1995", L"WIN-1251", L"Windows Cyrillic", kGroupEastCentral},
    {ENC_WIN_1252, L"ibm-1252_P100-2000", L"WIN-1252", L"Windows Latin 1", kGroupWestern},
    {ENC_WIN_1253, L"ibm-1253_P100-1995", L"WIN-1253", L"Windows Greek", kGroupWestern},
    {ENC_WIN_1254, L"ibm-1254_P100-1995", L"WIN-1254", L"Windows Turkish", kGroupMiddleEastern},
    {ENC_WIN_1255, L"ibm-1255_P100-1995", L"WIN-1255", L"Windows Hebrew", kGroupMiddleEastern},
    {ENC_WIN_1256, L"ibm-1256_P110-1997", L"WIN-1256", L"Windows Arabic", kGroupMiddleEastern},
    {ENC_WIN_1257, L"ibm-1257_P100-1995", L"WIN-1257", L"Windows Baltic", kGroupEastCentral},
    {ENC_WIN_1258, L"ibm-1258_P100-1997", L"WIN-1258", L"Windows Vietnamese", kGroupSouthAsian},
    {ENC_CP1363, L"ibm-1363_P11B-1998", L"CP1363", L"Windows Korean", kGroupEastAsian},
    {ENC_CP1364, L"ibm-1364_P110-2007", L"CP1364", L"EBCDIC Korean", kGroupEastAsian},
    {ENC_CP1383, L"ibm-1383_P110-1999", L"CP1383", L"EUC Simplified Chinese", kGroupEastAsian},
    {ENC_CP1386, L"ibm-1386_P100-2001", L"CP1386", L"OEM Simplified Chinese GBK", kGroupEastAsian},
    {ENC_CP4517, L"ibm-4517_P100-2005", L"CP4517", L"EBCDIC Maghreb/French", kGroupMiddleEastern},
    {ENC_CP4899, L"ibm-4899_P100-1998", L"CP4899", L"EBCDIC Hebrew", kGroupMiddleEastern},
    {ENC_CP4909, L"ibm-4909_P100-1999", L"CP4909", L"ISO-8 Greek/Latin + euro", kGroupWestern},
    {ENC_CP4971, L"ibm-4971_P100-1999", L"CP4971", L"EBCDIC Greek + euro", kGroupWestern},
    {ENC_CP5123, L"ibm-5123_P100-1999", L"CP5123", L"EBCDIC Japanese/Latin + euro", kGroupEastAsian},
    {ENC_CP5346, L"ibm-5346_P100-1998", L"CP5346", L"Windows Latin 2 + euro", kGroupEastCentral},
    {ENC_CP5347, L"ibm-5347_P100-1998", L"CP5347", L"Windows Cyrillic + euro", kGroupEastCentral},
    {ENC_CP5348, L"ibm-5348_P100-1997", L"CP5348", L"Windows Latin 1 + euro", kGroupWestern},
    {ENC_CP5349, L"ibm-5349_P100-1998", L"CP5349", L"Windows Greek + euro", kGroupWestern},
    {ENC_CP5350, L"ibm-5350_P100-1998", L"CP5350", L"Windows Turkish + euro", kGroupMiddleEastern},
    {ENC_CP5351, L"ibm-5351_P100-1998", L"CP5351", L"Windows Hebrew + euro", kGroupMiddleEastern},
    {ENC_CP5352, L"ibm-5352_P100-1998", L"CP5352", L"Windows Arabic + euro", kGroupMiddleEastern},
    {ENC_CP5353, L"ibm-5353_P100-1998", L"CP5353", L"Windows Baltic + euro", kGroupEastCentral},
    {ENC_CP5354, L"ibm-5354_P100-1998", L"CP5354", L"Windows Vietnam + euro", kGroupSouthAsian},
    {ENC_CP10000, L"macos-0_2-10.2", L"CP10000", L"MAC Western European", kGroupWestern},
    {ENC_CP10029, L"macos-29-10.2", L"CP10029", L"MAC Central European", kGroupEastCentral},
    {ENC_CP10081, L"macos-35-10.2", L"CP10081", L"MAC Turkish", kGroupMiddleEastern},
    {ENC_CP10006, L"macos-6_2-10.4", L"CP10006", L"MAC Greek", kGroupWestern},
    {ENC_CP10007, L"macos-7_3-10.2", L"CP10007", L"MAC Cyrillic", kGroupEastCentral},
    {ENC_ISO_2022_JP, L"ISO_2022,locale=ja,version=0", L"ISO-2022-JP", L"Japanese", kGroupEastAsian},
    {ENC_ISO_2022_JP1, L"ISO_2022,locale=ja,version=1", L"ISO-2022-JP1", L"Japanese", kGroupEastAsian},
    {ENC_ISO_2022_JP2, L"ISO_2022,locale=ja,version=2", L"ISO-2022-JP2", L"Japanese", kGroupEastAsian},
    {ENC_ISO_2022_JP3, L"ISO_2022,locale=ja,version=3", L"ISO-2022-JP3", L"Japanese", kGroupEastAsian},
    {ENC_ISO_2022_2004, L"ISO_2022,locale=ja,version=4", L"ISO-2022-2004", L"Japanese", kGroupEastAsian},
    {ENC_ISO_2022_KR, L"ISO_2022,locale=ko,version=0", L"ISO-2022-KR", L"Korean", kGroupEastAsian},
    {ENC_ISO_2022_KR1, L"ISO_2022,locale=ko,version=1", L"ISO-2022-KR1", L"Korean (IBM-25546)", kGroupEastAsian},
    {ENC_ISO_2022_CN, L"ISO_2022,locale=zh,version=0", L"ISO-2022-CN", L"Chinese", kGroupEastAsian},
    {ENC_ISO_2022_CN_EXT, L"ISO_2022,locale=zh,version=1", L"ISO-2022-CN-EXT", L"Chinese", kGroupEastAsian},
    {ENC_CP57002, L"ISCII,version=0", L"CP57002", L"ISCII Devanagari", kGroupSouthAsian},
    {ENC_CP57003, L"ISCII,version=1", L"CP57003", L"ISCII Bengali", kGroupSouthAsian},
    {ENC_CP57011, L"ISCII,version=2", L"CP57011", L"ISCII Punjabi(Gurmukhi)", kGroupSouthAsian},
    {ENC_CP57010, L"ISCII,version=3", L"CP57010", L"ISCII Gujarati", kGroupSouthAsian},
    {ENC_CP57007, L"ISCII,version=4", L"CP57007", L"ISCII Oriya", kGroupSouthAsian},
    {ENC_CP57004, L"ISCII,version=5", L"CP57004", L"ISCII Tamil", kGroupSouthAsian},
    {ENC_CP57005, L"ISCII,version=6", L"CP57005", L"ISCII Telugu", kGroupSouthAsian},
    {ENC_CP57008, L"ISCII,version=7", L"CP57008", L"ISCII Kannada", kGroupSouthAsian},
    {ENC_CP57009, L"ISCII,version=8", L"CP57009", L"ISCII Malayalam", kGroupSouthAsian},
    {ENC_NONE, nullptr, nullptr, nullptr, nullptr},
};

namespace {

// The comparison is exact and case-sensitive, so "utf-8" does not find the "UTF-8" row. A null
// table text equals nothing, not even an empty string.
bool Equals(const wchar_t* a, const wxString& b)
{
    return a && b.IsSameAs(wxString(a));
}

// Takes a plain unsigned so that numbers which are no valid id can be looked up too; they give
// null. ENC_NONE also gives null, because the loop ends before its row is compared. The result
// points into the static table and is never to be freed.
const vdFileEncodingTable* FindRow(unsigned encoding)
{
    for (const vdFileEncodingTable* row = encodingLookupTable; row->encoding != ENC_NONE; ++row)
        if (static_cast<unsigned>(row->encoding) == encoding)
            return row;
    return nullptr;
}

// The member pointer selects which text of the row is returned, so the three getters below share
// one lookup. An unknown id gives an empty string. The null texts of the closing row cannot reach
// wxString here, because FindRow does not return that row.
wxString Column(unsigned encoding, const wchar_t* vdFileEncodingTable::*column)
{
    const vdFileEncodingTable* row = FindRow(encoding);
    return row ? wxString(row->*column) : wxString();
}

// Reverse lookup shared by the searches by name. The first row that satisfies the predicate wins,
// and ENC_NONE means that none did, so callers can pass the result on to the getters, which answer
// it with an empty string.
template <typename Match> vdFileEncoding FindId(Match match)
{
    for (const vdFileEncodingTable* row = encodingLookupTable; row->encoding != ENC_NONE; ++row)
        if (match(*row))
            return row->encoding;
    return ENC_NONE;
}

// Converter sizes are answered by ICU; an id that does not open counts as single-byte.
template <typename Size> int ConverterSize(vdFileEncoding encoding, Size size)
{
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = OpenEncodingConverter(encoding, reinterpret_cast<int*>(&err));
    // Null covers both an id without a converter name and a converter that ICU cannot open. The
    // fallback of 1 keeps the result usable as a factor or divisor in size calculations.
    if (!conv)
        return 1;
    // The size is taken while the converter is open. Each call opens and closes one, so a caller
    // that needs the value in a loop should fetch it once beforehand.
    int result = size(conv);
    ucnv_close(conv);
    return result;
}

} // namespace

// Hands out the first row without a count. Callers walk on until they meet the ENC_NONE row.
const vdFileEncodingTable* GetEncodingLookupTable() { return encodingLookupTable; }

// Expects ICU's canonical name including its options. "ibm-37_P100-1995" gives ENC_CP37, and the
// same name with ",swaplfnl" gives ENC_CP37_SW. Aliases are not resolved: "ISO-8859-2" gives
// ENC_NONE, since that row's converter is "ibm-912_P100-1995".
vdFileEncoding GetEncodingIdFromConverter(wxString converter)
{
    return FindId([&](const vdFileEncodingTable& row) { return Equals(row.converter, converter); });
}

// Searches by the short name shown to users, such as "CP932" or "WIN-1252". Surrounding brackets
// or a description prevent a match; GetEncodingIdFromFullName removes them first.
vdFileEncoding GetEncodingIdFromCommonName(wxString commonName)
{
    return FindId([&](const vdFileEncodingTable& row) { return Equals(row.commonName, commonName); });
}

// Reverses the form "(common name) - description". The description is ignored, so a changed or
// translated one does not disturb the lookup, whereas a changed common name does.
vdFileEncoding GetEncodingIdFromFullName(const wxString& fullName)
{
    int close = fullName.Find(wxT(')'));
    // For "(UTF-8)" the bracket is at index 6, so five characters from index 1 are taken: "UTF-8".
    // The first closing bracket is the right one even for "(CP57011) - ISCII Punjabi(Gurmukhi)",
    // as no common name contains a bracket. Without a closing bracket only the first character is
    // dropped. A bracket at index 0 would make the length -1, hence the 0.
    wxString common = close == wxNOT_FOUND ? fullName.Mid(1) : fullName.Mid(1, close > 0 ? close - 1 : 0);
    return GetEncodingIdFromCommonName(common);
}

// These three return copies as wxString. An empty result can mean an unknown id as well as an
// empty column, so it does not prove that the row is missing.
wxString GetCommonEncodingName(vdFileEncoding encoding) { return Column(encoding, &vdFileEncodingTable::commonName); }
wxString GetEncodingDescription(vdFileEncoding encoding) { return Column(encoding, &vdFileEncodingTable::description); }
wxString GetICUConverterName(vdFileEncoding encoding) { return Column(encoding, &vdFileEncodingTable::converter); }

// Narrow form of the converter name for ICU's C interface, which takes char strings. Unknown ids
// and rows without a converter both give an empty string, and OpenEncodingConverter and
// IsConvertibleCodePage rely on that to recognise them.
std::string GetICUConverterNameA(vdFileEncoding encoding)
{
    const vdFileEncodingTable* row = FindRow(encoding);
    if (!row || !row->converter || !*row->converter)
        return {};
    // The names are ASCII, so a plain narrowing is the multibyte conversion in every locale.
    std::string narrow;
    // Copies the options after the comma along with the name. ICU needs them: without "version=1"
    // the ISO-2022 rows of one locale could not be told apart.
    for (const wchar_t* p = row->converter; *p; ++p)
        narrow.push_back(static_cast<char>(*p));
    return narrow;
}

// The number is looked up as an id of the table. The sign is tested first because the lookup works
// on unsigned values, where a negative number would turn into a large one. True means only that a
// converter name is listed; ICU may still fail to open it.
bool IsConvertibleCodePage(int codePage)
{
    return codePage > 0 && !GetICUConverterNameA(static_cast<vdFileEncoding>(codePage)).empty();
}

// Goes from the common name to the id and from there to the converter: "CP932" gives
// "ibm-943_P15A-2003". An unknown name becomes ENC_NONE and then an empty string.
wxString GetICUConverterName(wxString commonName)
{
    return GetICUConverterName(GetEncodingIdFromCommonName(commonName));
}

// The opposite direction, with the first-match rule of the table: "ibm-1383_P110-1999" gives
// "GB2312", not "CP1383".
wxString GetCommonEncodingName(wxString converter)
{
    return GetCommonEncodingName(GetEncodingIdFromConverter(converter));
}

// Appends in table order and leaves existing entries in place, so a caller reusing a vector clears
// it first. The category must be the table's own group text; a translated label that differs from
// it adds nothing.
void GetEncodings(const wxString& category, std::vector<vdFileEncoding>& encodings)
{
    for (const vdFileEncodingTable* row = encodingLookupTable; row->encoding != ENC_NONE; ++row)
        if (Equals(row->category, category))
            encodings.push_back(row->encoding);
}

// ICU counts bytes per UTF-16 unit, not per character. UTF-8 gives 3 although some characters take
// 4 bytes, because those consist of two units. A buffer for n UTF-16 units is therefore sized with
// n times this value.
int GetMaxCharSize(vdFileEncoding encoding)
{
    return ConverterSize(encoding, [](UConverter* c) { return static_cast<int>(ucnv_getMaxCharSize(c)); });
}

// The smallest number of bytes for one character: 1 for UTF-8, 2 for UTF-16LE and 4 for UTF-32LE.
int GetMinCharSize(vdFileEncoding encoding)
{
    return ConverterSize(encoding, [](UConverter* c) { return static_cast<int>(ucnv_getMinCharSize(c)); });
}

// A fixed answer with no check at run time. It describes wchar_t text on little-endian platforms
// where wchar_t has 32 bits.
vdFileEncoding GetSystemUnicodeEncoding() { return ENC_UTF32LE; }

// ICU's default converter name is matched exactly against the converter column, so "UTF-8" gives
// ENC_UTF8. A default converter without a row gives ENC_NONE, which callers have to expect.
vdFileEncoding GetSystemEncoding()
{
    const char* name = ucnv_getDefaultName();
    if (!name)
        return ENC_NONE;
    return GetEncodingIdFromConverter(wxString::FromAscii(name));
}

// The caller owns the returned converter and releases it with ucnv_close. On failure the result is
// null and err, which may itself be null, receives the ICU error code.
UConverter* OpenEncodingConverter(unsigned encoding, int* err)
{
    UErrorCode code = U_ZERO_ERROR;
    std::string name = GetICUConverterNameA(static_cast<vdFileEncoding>(encoding));
    UConverter* conv = nullptr;
    // An id without a converter name is rejected here and does not reach ICU, so the caller gets a
    // definite error for it.
    if (name.empty())
        code = U_ILLEGAL_ARGUMENT_ERROR;
    else
        conv = ucnv_open(name.c_str(), &code);
    // An ambiguous-alias warning still opens the named converter; only failures count.
    if (U_FAILURE(code) && conv) {
        ucnv_close(conv);
        conv = nullptr;
    }
    // ICU warnings are negative codes and are reported as 0, so a caller can treat any value other
    // than 0 as a failure.
    if (err)
        *err = U_FAILURE(code) ? static_cast<int>(code) : 0;
    return conv;
}

namespace korta_util {

namespace {

// Font encodings of the ids 4 to 149; ids outside that range give the default (0).
constexpr unsigned kFirstFontMappedId = 4;
// Both limits are included. An entry that BuildFontTable sets for an id above this one has no
// effect until the limit is raised.
constexpr unsigned kLastFontMappedId = 149;

// Builds an array indexed by encoding id. The braces fill it with zeros first, so an id without an
// assignment below keeps the default. Several ids may share a value, as ENC_CP51949 and ENC_CP949
// do with 29. Values have to fit into an unsigned char.
std::array<unsigned char, kEncodingIdCount> BuildFontTable()
{
    std::array<unsigned char, kEncodingIdCount> t{};
    t[ENC_UTF8] = 43; t[ENC_UTF16LE] = 46; t[ENC_UTF16BE] = 45; t[ENC_UTF32LE] = 48; t[ENC_UTF32BE] = 47;
    // Relies on the ids from ENC_ISO_8859_1 to ENC_ISO_8859_11 being consecutive and in the order
    // of the font encodings. The first gets 1 and the next 2. An id inserted between them would
    // shift all that follow.
    for (int id = ENC_ISO_8859_1; id <= ENC_ISO_8859_11; ++id)
        t[id] = static_cast<unsigned char>(id - ENC_ISO_8859_1 + 1);
    t[ENC_ISO_8859_13] = 13; t[ENC_ISO_8859_14] = 14; t[ENC_ISO_8859_15] = 15;
    t[ENC_CP932] = 27; t[ENC_CP950] = 30; t[ENC_CP936] = 28; t[ENC_CP51949] = 29; t[ENC_CP949] = 29;
    t[ENC_CP874] = 26; t[ENC_CP437] = 21; t[ENC_CP850] = 22; t[ENC_CP852] = 23; t[ENC_CP855] = 24;
    t[ENC_CP866] = 25; t[ENC_CP878] = 17;
    // Works in the same way from 31 upwards: ENC_WIN_1250 gets 31 and ENC_WIN_1252, two ids
    // further, gets 33.
    for (int id = ENC_WIN_1250; id <= ENC_WIN_1258; ++id)
        t[id] = static_cast<unsigned char>(id - ENC_WIN_1250 + 31);
    // These share the values of ENC_WIN_1250 and ENC_WIN_1252.
    t[ENC_CP5346] = 31; t[ENC_CP5348] = 33;
    t[ENC_CP10000] = 49; t[ENC_CP10029] = 77; t[ENC_CP10081] = 82; t[ENC_CP10006] = 55; t[ENC_CP10007] = 56;
    t[ENC_ISO_2022_JP] = 89;
    return t;
}

} // namespace

// Decides in three steps whose order counts: the range check, then the optional special cases,
// then the table. The result 0 stands both for an id outside the range and for one without an
// entry, so callers cannot tell these apart.
int FontEncodingOfId(unsigned encoding, bool withChineseAndEucJapanese)
{
    // Built once, on the first call, and only read afterwards. The language makes this
    // initialisation thread-safe.
    static const std::array<unsigned char, kEncodingIdCount> table = BuildFontTable();
    // Must stay ahead of the indexing, as the array access does no check of its own. An arbitrary
    // number such as 1252 ends here with 0.
    if (encoding < kFirstFontMappedId || encoding > kLastFontMappedId)
        return 0;
    // These ids have no entry in the table, so without the flag they give 0. With it, the two
    // Chinese ones share 28 with ENC_CP936, and ENC_CP51932 shares 27 with ENC_CP932.
    if (withChineseAndEucJapanese) {
        if (encoding == ENC_GB18030 || encoding == ENC_GB2312)
            return 28;
        if (encoding == ENC_CP51932)
            return 27;
    }
    return table[encoding];
}

// Variant with the special cases switched on: ENC_GB18030 gives 28 here, while FontEncodingOfId
// with false gives 0.
int VDEncodingToFontCP(unsigned encoding) { return FontEncodingOfId(encoding, true); }

} // namespace korta_util
