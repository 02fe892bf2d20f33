// Full case folding of UTF-8 text.
#include "foundation/text/CaseFold.h"

#include <cstdint>

#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace vd {

std::string FoldCaseUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto n = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < n;) {
        const std::uint8_t b = p[i];
        if (b < 0x80) {
            out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b));
            ++i;
            continue;
        }
        const std::int32_t start = i;
        UChar32 cp;
        U8_NEXT(p, i, n, cp);
        if (cp < 0) {
            out.append(text.data() + start, static_cast<std::size_t>(i - start));
            continue;
        }
        // One character folds to at most three.
        UChar in[2], folded[8];
        std::int32_t inLength = 0;
        U16_APPEND_UNSAFE(in, inLength, cp);
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length = u_strFoldCase(folded, 8, in, inLength, U_FOLD_CASE_DEFAULT, &status);
        if (U_FAILURE(status)) {
            out.append(text.data() + start, static_cast<std::size_t>(i - start));
            continue;
        }
        for (std::int32_t k = 0; k < length;) {
            UChar32 c;
            U16_NEXT_UNSAFE(folded, k, c);
            char bytes[4];
            std::int32_t used = 0;
            U8_APPEND_UNSAFE(bytes, used, c);
            out.append(bytes, static_cast<std::size_t>(used));
        }
    }
    return out;
}

void FoldCaseUtf8InPlace(std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80) {
            // An ASCII byte is a whole character: the rest folds the same on its own.
            const std::string rest = FoldCaseUtf8(std::string_view(text).substr(i));
            text.resize(i);
            text += rest;
            return;
        }
        if (b >= 'A' && b <= 'Z')
            text[i] = static_cast<char>(b + ('a' - 'A'));
    }
}

} // namespace vd
