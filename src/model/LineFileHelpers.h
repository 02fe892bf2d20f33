// A text buffer written out as a file (with a byte-order mark, or narrowed from UTF-16), and a copied
// byte line read back as wide text.
#pragma once

#include <wx/string.h>

namespace korta_util {

class CZeroLine;

// Writes bom (a zero-terminated byte string, may be null or empty) and then the data to a new or emptied
// file. With bNoUnicode the data is UTF-16LE narrowed to one byte per unit: zero and 0xFF high bytes are
// dropped, everything else kept, and no mark is written. False for an empty name, or when the file cannot
// be opened or not every byte reaches it.
bool CreateFileWithContent(const wchar_t* lpszFileName, const void* data, unsigned long data_size, const char* bom,
                           bool bNoUnicode);
// The line's UTF-8 bytes up to the first zero byte as wide text; empty for a null or empty line.
wxString ConvertCopyBuffer(CZeroLine* psBuffer);

} // namespace korta_util
