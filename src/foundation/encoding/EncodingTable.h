// The catalogue of text encodings: the vdFileEncoding ids, their ICU converters, names and groups.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

struct UConverter;

// Every encoding the program knows, by the number stored in settings and session strings.
enum vdFileEncoding : int {
    ENC_NONE = 0,        // no encoding; also the id of the table's closing row and "not found"
    ENC_AUTO_DETECT = 1, // a request to detect; has no row
    ENC_BINARY = 2,
    ENC_UTF8_MARKED = 3,
    ENC_UTF8 = 4,
    ENC_UTF16LE = 5,
    ENC_UTF16BE = 6,
    ENC_UTF32LE = 7,
    ENC_UTF32BE = 8,
    ENC_ASCII = 9,
    ENC_ISO_8859_1 = 10,
    ENC_ISO_8859_2 = 11,
    ENC_ISO_8859_3 = 12,
    ENC_ISO_8859_4 = 13,
    ENC_ISO_8859_5 = 14,
    ENC_ISO_8859_6 = 15,
    ENC_ISO_8859_7 = 16,
    ENC_ISO_8859_8 = 17,
    ENC_ISO_8859_9 = 18,
    ENC_ISO_8859_10 = 19,
    ENC_ISO_8859_11 = 20,
    ENC_ISO_8859_13 = 21,
    ENC_ISO_8859_14 = 22,
    ENC_ISO_8859_15 = 23,
    ENC_GB18030 = 24,
    ENC_CP932 = 25,
    ENC_CP51932 = 26,
    ENC_CP950 = 27,
    ENC_CP936 = 28,
    ENC_GB2312 = 29,
    ENC_CP51949 = 30,
    ENC_CP949 = 31,
    ENC_CP874 = 32,
    ENC_CP37 = 33,
    ENC_CP37_SW = 34,
    ENC_CP273 = 35,
    ENC_CP277 = 36,
    ENC_CP278 = 37,
    ENC_CP280 = 38,
    ENC_CP284 = 39,
    ENC_CP285 = 40,
    ENC_CP290 = 41,
    ENC_CP297 = 42,
    ENC_CP420 = 43,
    ENC_CP424 = 44,
    ENC_CP437 = 45,
    ENC_CP500 = 46,
    ENC_CP720 = 47,
    ENC_CP737 = 48,
    ENC_CP775 = 49,
    ENC_CP850 = 50,
    ENC_CP851 = 51,
    ENC_CP852 = 52,
    ENC_CP855 = 53,
    ENC_CP857 = 54,
    ENC_CP858 = 55,
    ENC_CP860 = 56,
    ENC_CP861 = 57,
    ENC_CP862 = 58,
    ENC_CP863 = 59,
    ENC_CP864 = 60,
    ENC_CP865 = 61,
    ENC_CP866 = 62,
    ENC_CP868 = 63,
    ENC_CP869 = 64,
    ENC_CP870 = 65,
    ENC_CP871 = 66,
    ENC_CP875 = 67,
    ENC_CP878 = 68,
    ENC_CP918 = 69,
    ENC_CP930 = 70,
    ENC_CP933 = 71,
    ENC_CP935 = 72,
    ENC_CP937 = 73,
    ENC_CP939 = 74,
    ENC_CP964 = 75,
    ENC_CP1025 = 76,
    ENC_CP1026 = 77,
    ENC_CP1047 = 78,
    ENC_CP1047_SW = 79,
    ENC_CP1097 = 80,
    ENC_CP1098 = 81,
    ENC_CP1112 = 82,
    ENC_CP1122 = 83,
    ENC_CP1123 = 84,
    ENC_CP1125 = 85,
    ENC_CP1129 = 86,
    ENC_CP1130 = 87,
    ENC_CP1131 = 88,
    ENC_CP1137 = 89,
    ENC_CP1140 = 90,
    ENC_CP1140_SW = 91,
    ENC_CP1141 = 92,
    ENC_CP1142 = 93,
    ENC_CP1142_SW = 94,
    ENC_CP1143 = 95,
    ENC_CP1143_SW = 96,
    ENC_CP1144 = 97,
    ENC_CP1144_SW = 98,
    ENC_CP1145 = 99,
    ENC_CP1145_SW = 100,
    ENC_CP1146 = 101,
    ENC_CP1146_SW = 102,
    ENC_CP1147 = 103,
    ENC_CP1147_SW = 104,
    ENC_CP1148 = 105,
    ENC_CP1148_SW = 106,
    ENC_CP1149 = 107,
    ENC_CP1149_SW = 108,
    ENC_CP1153 = 109,
    ENC_CP1153_SW = 110,
    ENC_CP1154 = 111,
    ENC_CP1155 = 112,
    ENC_CP1156 = 113,
    ENC_CP1157 = 114,
    ENC_CP1158 = 115,
    ENC_CP1164 = 116,
    ENC_WIN_1250 = 117,
    ENC_WIN_1251 = 118,
    ENC_WIN_1252 = 119,
    ENC_WIN_1253 = 120,
    ENC_WIN_1254 = 121,
    ENC_WIN_1255 = 122,
    ENC_WIN_1256 = 123,
    ENC_WIN_1257 = 124,
    ENC_WIN_1258 = 125,
    ENC_CP1363 = 126,
    ENC_CP1364 = 127,
    ENC_CP1383 = 128,
    ENC_CP1386 = 129,
    ENC_CP4517 = 130,
    ENC_CP4899 = 131,
    ENC_CP4909 = 132,
    ENC_CP4971 = 133,
    ENC_CP5123 = 134,
    ENC_CP5346 = 135,
    ENC_CP5347 = 136,
    ENC_CP5348 = 137,
    ENC_CP5349 = 138,
    ENC_CP5350 = 139,
    ENC_CP5351 = 140,
    ENC_CP5352 = 141,
    ENC_CP5353 = 142,
    ENC_CP5354 = 143,
    ENC_CP10000 = 144,
    ENC_CP10029 = 145,
    ENC_CP10081 = 146,
    ENC_CP10006 = 147,
    ENC_CP10007 = 148,
    ENC_ISO_2022_JP = 149,
    ENC_ISO_2022_JP1 = 150,
    ENC_ISO_2022_JP2 = 151,
    ENC_ISO_2022_JP3 = 152,
    ENC_ISO_2022_2004 = 153,
    ENC_ISO_2022_KR = 154,
    ENC_ISO_2022_KR1 = 155,
    ENC_ISO_2022_CN = 156,
    ENC_ISO_2022_CN_EXT = 157,
    ENC_CP57002 = 158,
    ENC_CP57003 = 159,
    ENC_CP57011 = 160,
    ENC_CP57010 = 161,
    ENC_CP57007 = 162,
    ENC_CP57004 = 163,
    ENC_CP57005 = 164,
    ENC_CP57008 = 165,
    ENC_CP57009 = 166,
};

// Number of ids, 0 to 166.
inline constexpr int kEncodingIdCount = 167;

// One row of the table.
struct vdFileEncodingTable {
    vdFileEncoding encoding;
    const wchar_t* converter;   // ICU converter name
    const wchar_t* commonName;  // short name shown in lists; a key
    const wchar_t* description; // shown after the common name
    const wchar_t* category;    // group the encoding is listed under
};

// The six group texts, in menu order.
inline constexpr const wchar_t kGroupUnicode[] = L"Unicode";
inline constexpr const wchar_t kGroupWestern[] = L"Western";
inline constexpr const wchar_t kGroupEastCentral[] = L"East/Central European";
inline constexpr const wchar_t kGroupEastAsian[] = L"East Asian";
inline constexpr const wchar_t kGroupSouthAsian[] = L"South Asian";
inline constexpr const wchar_t kGroupMiddleEastern[] = L"Middle Eastern";

// The rows 2 to 166 then a closing row of id 0 with null strings; walks stop at the closing row.
extern const vdFileEncodingTable encodingLookupTable[];

const vdFileEncodingTable* GetEncodingLookupTable();

vdFileEncoding GetEncodingIdFromConverter(wxString converter);
vdFileEncoding GetEncodingIdFromCommonName(wxString commonName);
// Reads "(common name) - description" back to its id.
vdFileEncoding GetEncodingIdFromFullName(const wxString& fullName);

wxString GetCommonEncodingName(vdFileEncoding encoding);
wxString GetEncodingDescription(vdFileEncoding encoding);
wxString GetICUConverterName(vdFileEncoding encoding);
std::string GetICUConverterNameA(vdFileEncoding encoding);
// Whether a stored number names an encoding that text can be read and written with: 0 (none), the request
// to detect, binary and marked UTF-8 have no converter, nor has a number outside the table.
bool IsConvertibleCodePage(int codePage);
wxString GetICUConverterName(wxString commonName);
wxString GetCommonEncodingName(wxString converter);

// Appends the ids of the group, in table order; the vector is not cleared.
void GetEncodings(const wxString& category, std::vector<vdFileEncoding>& encodings);

int GetMaxCharSize(vdFileEncoding encoding);
int GetMinCharSize(vdFileEncoding encoding);

// The encoding of the program's wide characters (UTF-32LE).
vdFileEncoding GetSystemUnicodeEncoding();
// The system's default encoding as an id, 0 when it is not a converter of the table.
vdFileEncoding GetSystemEncoding();

// Opens the ICU converter of an encoding. Null (and an error in err) when the id has no
// converter name or ICU cannot open it; every opener of a converter goes through here.
UConverter* OpenEncodingConverter(unsigned encoding, int* err = nullptr);

namespace korta_util {
// The toolkit font encoding (wxFontEncoding number) that suits an encoding id.
int VDEncodingToFontCP(unsigned encoding);
// The shared mapping; the korta_util form also maps GB18030, GB2312 and CP51932.
int FontEncodingOfId(unsigned encoding, bool withChineseAndEucJapanese);
} // namespace korta_util
