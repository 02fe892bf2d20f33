// Decoding of UTF-8 and of single- and double-byte table code pages without a call into ICU, for the characters whose result is certain.
#pragma once

#include <cstddef>

struct UConverter;

namespace vd::conv {

// Decodes the longest run at the start of [src, src + n) that consists of complete, well-formed
// characters that map without substitution, into out (UTF-32) while there is room. The result is
// exactly what ICU gives for that run; the first byte it cannot vouch for (malformed, unmapped, a
// character cut at the end) is left for ICU, which then starts from its initial state just as it
// would after the run. Returns the bytes consumed; `written` receives the characters stored.
// Encodings without a direct form consume nothing.
class DirectDecoder {
public:
    // The decoder for an encoding id; `conv` is an open converter of that encoding (its type decides).
    static const DirectDecoder* For(unsigned encoding, UConverter* conv);

    virtual ~DirectDecoder() = default;
    virtual std::size_t Decode(const unsigned char* src, std::size_t n, wchar_t* out, std::size_t room,
                               std::size_t& written) const = 0;
    // Whether every byte from 0x01 to 0x7F is a character of its own with that code point, whatever
    // stands before it once no character is begun.
    virtual bool KeepsAscii() const = 0;
};

} // namespace vd::conv
