// One-character converters used by the readers that build UTF-8 working copies, and code-page tests.
#pragma once

struct UConverter;

namespace korta_util {

// Converts one character at buf_from (in the encoding codepage_by_font, read as the conversion type
// says) to UTF-8 at buf_to and advances both. The converter handles keep their state across calls,
// so multi-byte and stateful encodings convert correctly when fed one character after another; the
// caller closes them at the end. Bytes that complete no character yet (a lead byte, a shift
// sequence) are taken into the converter's state and give 0, as does a byte order mark; a
// piece that completes several characters writes them all. -1 on failure.
int Convert1Symbol(const unsigned char*& buf_from, unsigned char*& buf_to, int ConversionType,
                   int& src_symbol_size, unsigned codepage_by_font, bool bTestBOM,
                   UConverter** ppICUNonUTF8converter, UConverter** ppICUUTF8Converter);
// The reverse: one UTF-8 character to the target encoding. A stream written character by character
// passes a converter handle so a stateful encoding keeps its shift state, and ends with
// FlushSymbolConverter; the target needs room for GetMaxCharSize of the encoding.
int Convert1SymbolFromUTF8(const unsigned char*& buf_from, unsigned char*& buf_to, int ConversionType,
                           int* pSrcSymbolSize, unsigned codepage_by_font, UConverter** ppICUConverter = nullptr);
// Writes what a stateful encoding needs at the end of the text (the shift back to its initial
// state) and returns the byte count; 0 for other encodings or a null handle.
int FlushSymbolConverter(UConverter** ppICUConverter, unsigned char*& buf_to, int iRoom);

// 1, 2 or 3 for a valid UTF-8 sequence of that length at the pointer, else 0.
int Detect1UTF8SymbolSize(const unsigned char* p);
unsigned short ReverseByteOrderWORD(unsigned short w);
// True when characters of the encoding may take more than one byte (double-byte, multi-byte and
// stateful code pages), so a reader must keep one converter across the characters of a text.
bool IsDBCSCodePage(unsigned codePage);

// The font encoding of the compare font of the current theme; sets *pbSpecialCase for the
// Japanese, Chinese and Johab font encodings.
int GetCodePageByFont(unsigned default_cp, bool* pbSpecialCase);
// The window side tells the core which font encoding the current theme's compare font has.
using FontEncodingProvider = int (*)();
void InstallFontEncodingProvider(FontEncodingProvider provider);

} // namespace korta_util
