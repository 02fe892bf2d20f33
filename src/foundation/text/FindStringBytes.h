// The bytes a binary find looks for: the find text itself or the hexadecimal byte values it spells.
#pragma once

#include <wx/string.h>

namespace korta_util {

// With bAsASCII each character gives its low byte (with bUnicodeFile its low two bytes, low first);
// otherwise the text is read as pairs of hexadecimal digits, anything else skipped and a last lone
// digit dropped. 1 with a new array (delete[], length plus 2 bytes, zero after the data), else 0 with
// null and 0. A buffer passed in is freed first.
int ConvertFindStringToBytes(wxString sSrcString, unsigned char*& pbtBuffer, int& nBufferLength, int bAsASCII,
                             int bUnicodeFile);

// The byte two hexadecimal digits spell, first digit high; false (byte untouched) unless both are digits.
bool TcharsToHex(wchar_t ctCurrentSymbolHex1, wchar_t ctCurrentSymbolHex2, unsigned char& btConvertedSymbol);
// 0 to 15 for a hexadecimal digit, -1 for any other character.
int TcharToHex(wchar_t ctSymbol);
bool IsValidTcharToHex(wchar_t ctSymbol);

} // namespace korta_util
