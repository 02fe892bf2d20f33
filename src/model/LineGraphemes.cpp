// Decoding the characters around a position of a UTF-8 line for the grapheme rules.
#include "model/LineGraphemes.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "foundation/text/Graphemes.h"
#include "model/WrappedBlocks.h"

namespace vd {

namespace {

const unsigned char* Bytes(std::string_view utf8) { return reinterpret_cast<const unsigned char*>(utf8.data()); }

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The start of the character that ends at `end` (a character start). A byte that continues no sequence starts a
// character, so the one ending here starts at the last such byte within reach, when that byte's sequence ends
// here; otherwise the byte before `end` stands alone.
std::size_t PreviousCharStart(std::string_view utf8, std::size_t end)
{
    const unsigned char* p = Bytes(utf8);
    for (std::size_t q = end; q > 0 && end - q < 4;) {
        --q;
        if (!IsContinuation(p[q]))
            return q + static_cast<std::size_t>(Utf8SequenceBytes(utf8.data() + q, static_cast<int>(end - q))) == end
                       ? q
                       : end - 1;
    }
    return end - 1;
}

// The characters from byte `from` to `ahead` characters past byte `at`, and where each starts.
struct stWindow {
    std::u32string chars;
    std::vector<std::size_t> byteOf; // one more than chars: where the window ends
    int pos = 0;                     // the character at `at`
};

stWindow Decode(std::string_view utf8, std::size_t from, std::size_t at, int ahead)
{
    stWindow w;
    const int size = static_cast<int>(utf8.size());
    int i = static_cast<int>(from);
    for (int past = 0; i < size && past < ahead;) {
        if (static_cast<std::size_t>(i) == at)
            w.pos = static_cast<int>(w.chars.size());
        past += static_cast<std::size_t>(i) >= at;
        int used = 1;
        w.byteOf.push_back(static_cast<std::size_t>(i));
        w.chars.push_back(DecodeUtf8Char(Bytes(utf8) + i, size - i, used));
        i += used;
    }
    if (static_cast<std::size_t>(i) <= at)
        w.pos = static_cast<int>(w.chars.size());
    w.byteOf.push_back(static_cast<std::size_t>(i));
    return w;
}

// The grapheme position from `at` by `step`: its byte, and how many characters it lies from `at`.
struct stNear {
    std::size_t byte = 0;
    int chars = 0;
};

stNear GraphemeNear(std::string_view utf8, std::size_t at, int step)
{
    std::size_t from = at;
    for (int k = 0; k < kGraphemeReach && from > 0; ++k)
        from = PreviousCharStart(utf8, from);
    stWindow w = Decode(utf8, from, at, kGraphemeReach);
    auto pos = GraphemePosInWindow(w.chars, w.pos, step, from == 0, w.byteOf.back() == utf8.size());
    if (!pos) {
        // A grapheme longer than the reach (marks stacked by the hundred): the whole line decides.
        w = Decode(utf8, 0, at, INT_MAX);
        pos = GraphemePosInWindow(w.chars, w.pos, step, true, true);
    }
    return {w.byteOf[static_cast<std::size_t>(*pos)], *pos - w.pos};
}

} // namespace

int GraphemePos(std::string_view utf8, int pos, int step)
{
    // The byte of character pos, held within the line.
    const int size = static_cast<int>(utf8.size());
    int byte = 0, chars = 0;
    const int want = std::max(pos, 0);
    while (chars < want && byte < size) {
        // The walk to pos is all a step reads of the line outside the characters around it.
        if (want - chars >= 8 && size - byte >= 8 && EightAsciiBytes(utf8.data() + byte)) {
            byte += 8;
            chars += 8;
        } else {
            byte += Utf8SequenceBytes(utf8.data() + byte, size - byte);
            ++chars;
        }
    }
    return chars + GraphemeNear(utf8, static_cast<std::size_t>(byte), step).chars;
}

std::size_t GraphemeByte(std::string_view utf8, std::size_t at, int step)
{
    return GraphemeNear(utf8, std::min(at, utf8.size()), step).byte;
}

} // namespace vd
