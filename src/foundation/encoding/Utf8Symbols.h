// Small helpers over UTF-8 working copies: sequence lengths by lead byte, character counts, one-character lower-casing and HTML entities.
#pragma once

#include <map>
#include <string>

struct UConverter;

namespace korta_util {

// One UTF-8 character being worked on.
struct stUTF8Symbol {
    char cSymbol[9] = {}; // the character's bytes, zero after them
    int iLength = 0;      // bytes used
    int iCurrentPos = 0;  // position of the character in its text; left alone here
};

// What the HTML writer puts out for one character.
struct stUTF8ToHTML {
    std::string _sHTMLSymbol;     // text written for the character, such as an entity
    int _iLength = 0;             // length reported for that text
    std::string _sHTMLShowSymbol; // text written when white space or terminators are shown
    int _iShowLength = 0;
    bool _bLT = false; // the entry is a line terminator
};

// Keyed by the byte value of a single-byte character; kUTF8ToHTMLLineEndKey for the line-end entry.
using UTF8ToHTMLMap = std::map<int, stUTF8ToHTML>;
inline constexpr int kUTF8ToHTMLLineEndKey = 256;

// These classify by the lead byte alone, accept the old five- and six-byte forms and do not check
// that the continuation bytes are there.

// Bytes of the sequence a byte starts: 1 for ASCII and for a continuation byte, up to 6. Inline: the
// diff engine's hashing loop calls it per character.
inline int GetUTF8CharCount(unsigned char btFirst)
{
    if (btFirst < 0xC0)
        return 1; // ASCII or a continuation byte
    if (btFirst < 0xE0)
        return 2;
    if (btFirst < 0xF0)
        return 3;
    if (btFirst < 0xF8)
        return 4;
    if (btFirst < 0xFC)
        return 5;
    return 6; // 1111110x, 0xFE and 0xFF
}
// Bytes that follow the lead byte (0 for a continuation byte); for anything but ASCII bExt is set to 1.
int GetSizeCharUTF8(unsigned char btFirst, int& bExt);
// A two- or three-byte sequence whose continuation bytes are present (-1 where the text has ended).
bool IsUTF8Symbol(unsigned char btFirst, int nSecond, int nThird, int nForth);
// Bytes of the text that do not start a character: byte length minus this is the character count.
int GetUTF8StringLength(const char* psLine, int nLineLength);
int GetUTFLength(const char* psLine, int nLineLength);
// Characters whose first byte lies within the first iDetectLength bytes; iDetectLength itself when
// the arguments do not describe a text.
int GetUTF8CharUnicodeLength(const char* psUTF8String, int iWholeLength, int iDetectLength);
// Bytes of the character in UTF-8; 1 when it cannot be encoded.
int GetUnicodeCharUTF8Length(wchar_t wcChar);

// Lower-cases one character in place; a symbol that does not decode is left as it is.
void VD_UTF8ToLower(stUTF8Symbol& CurrentUTF8Symbol, UConverter** ppICUConverter);

// The text to write for one character and its reported length: the map's entry (its show form when
// asked for and present), else the character's own bytes appended to psOut. Callers clear psOut first.
int GetUTF8ToHTMLSymbol(const UTF8ToHTMLMap& mapUTF8ToHTML, std::string* psOut, const char* psSymbol,
                        unsigned* puiSymbolCount, bool bGetShow, bool bGetShowLT, bool bCRNLCase);

} // namespace korta_util
