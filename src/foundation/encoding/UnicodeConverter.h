// Conversion between encoded bytes and wide characters by encoding id, done with ICU converters.
#pragma once

#include <string>

#include <wx/string.h>

struct UConverter;

// Converts bytes of a table encoding to UTF-32 wide characters and back. A caller that converts a
// stream in pieces passes the address of a converter handle that starts null: the first call opens
// the converter there, later calls keep its state (a character cut between two pieces, the shift
// state of a stateful encoding), and the caller closes it with CloseConverter when the stream ends.
// Without a handle the converter lives for one call.
class vdUnicodeConverter {
public:
    vdUnicodeConverter() = default;
    vdUnicodeConverter(const vdUnicodeConverter&) = delete;
    vdUnicodeConverter& operator=(const vdUnicodeConverter&) = delete;

    int GetError() const { return err_; }

    // Returns the number of wide characters stored, 0 on any failure (never a partial count).
    static int vdMultiByteToWideCharConv(unsigned CodePage, unsigned long dwFlags, const char* lpMultiByteStr,
                                         int cbMultiByte, wchar_t* lpWideCharStr, int cchWideChar,
                                         UConverter** ppICUConverter = nullptr, bool bOEM_EBCDIC_Mode = false);
    // Returns the number of bytes stored, 0 on any failure. Characters the encoding cannot hold
    // become the converter's substitution character; lpUsedDefaultChar is never written.
    static int vdWideCharToMultiByteConv(unsigned CodePage, unsigned long dwFlags, const wchar_t* lpWideCharStr,
                                         int cchWideChar, char* lpMultiByteStr, int cbMultiByte,
                                         const char* lpDefaultChar = nullptr, int* lpUsedDefaultChar = nullptr,
                                         bool bUseOSFunctions = false, UConverter** ppICUConverter = nullptr,
                                         bool bOEM_EBCDIC_Mode = false);

    // Ends a stream decoded through a kept converter: stores the characters it still holds (a
    // character held back to see what follows; a cut one becomes the replacement character) and
    // returns their number, -1 when they do not fit or cannot be decoded.
    static int FlushToWideChar(UConverter** ppICUConverter, wchar_t* lpWideCharStr, int cchWideChar);
    // Closes a converter kept in a handle and nulls the handle.
    static void CloseConverter(UConverter** ppICUConverter);

    // The toolkit font encoding for an id (GB18030, GB2312 and CP51932 give the default here).
    static int VDEncodingToFontCP(unsigned encoding);

private:
    int err_ = 0;
};

namespace korta_util {

int vdMultiByteToWideChar(unsigned CodePage, unsigned long dwFlags, const char* lpMultiByteStr, int cbMultiByte,
                          wchar_t* lpWideCharStr, int cchWideChar, UConverter** ppICUConverter = nullptr,
                          bool bOEM_EBCDIC_Mode = false);
int vdWideCharToMultiByte(unsigned CodePage, unsigned long dwFlags, const wchar_t* lpWideCharStr, int cchWideChar,
                          char* lpMultiByteStr, int cbMultiByte, const char* lpDefaultChar = nullptr,
                          int* lpUsedDefaultChar = nullptr, bool bUseOSFunctions = false,
                          UConverter** ppICUConverter = nullptr, bool bOEM_EBCDIC_Mode = false);

// Owns a converter handle for a stream converted in pieces and closes it at the end.
class ScopedConverter {
public:
    ScopedConverter() = default;
    ~ScopedConverter() { vdUnicodeConverter::CloseConverter(&conv_); }
    ScopedConverter(const ScopedConverter&) = delete;
    ScopedConverter& operator=(const ScopedConverter&) = delete;
    // Opens the converter of an encoding id in place of any held one; false when it cannot be opened.
    bool Open(unsigned encoding);
    UConverter** operator&() { return &conv_; }
    UConverter* get() const { return conv_; }

private:
    UConverter* conv_ = nullptr;
};

} // namespace korta_util
