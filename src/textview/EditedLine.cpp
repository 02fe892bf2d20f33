// The editor's form of a line and the stored form of an edited line.
#include "textview/EditedLine.h"

#include <algorithm>
#include <vector>

#include "foundation/encoding/Utf8Codec.h"
#include "textview/DisplayLine.h"

namespace vd {

namespace {

// The line's bytes without their terminator, and the terminator.
std::pair<std::string, std::string> SplitTerminator(const std::string& line)
{
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r'))
        --end;
    return {line.substr(0, end), line.substr(end)};
}

// Byte offset of every source character (as the display line counts them: one code point, or one byte that
// starts no valid sequence), plus the end.
std::vector<std::size_t> CharacterOffsets(const std::string& bytes)
{
    std::vector<std::size_t> offsets;
    std::size_t i = 0;
    while (i < bytes.size()) {
        offsets.push_back(i);
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > bytes.size())
            n = 1;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                n = 1;
        i += n;
    }
    offsets.push_back(bytes.size());
    return offsets;
}

CDisplayLine Shown(const std::string& body, int tabLength)
{
    CDisplayLine line;
    stDisplayOptions options;
    options.tabLength = tabLength;
    line.Format(body.data(), static_cast<int>(body.size()), options);
    return line;
}

} // namespace

std::wstring EditableLine(const std::string& storedUtf8, int tabLength)
{
    return Shown(SplitTerminator(storedUtf8).first, tabLength).Text();
}

std::string StoredEditedLine(const std::string& storedUtf8, const std::wstring& edited, int tabLength)
{
    const auto [body, terminator] = SplitTerminator(storedUtf8);
    const CDisplayLine line = Shown(body, tabLength);
    const std::wstring& shown = line.Text();
    const std::vector<std::size_t> offsets = CharacterOffsets(body);
    const int sources = std::min(line.SourceCount(), static_cast<int>(offsets.size()) - 1);

    // The unchanged head and tail, in shown characters, not overlapping in either text.
    const std::size_t limit = std::min(shown.size(), edited.size());
    std::size_t head = 0;
    while (head < limit && shown[head] == edited[head])
        ++head;
    std::size_t tail = 0;
    while (tail < limit - head && shown[shown.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;

    // Whole source characters only: a tab partly inside the head or tail counts as changed.
    int headSource = std::min(line.SourceAt(static_cast<int>(head)), sources);
    const int headShown = line.DisplayStart(headSource);
    int tailSource = line.SourceAt(static_cast<int>(shown.size() - tail));
    if (tailSource < sources && line.DisplayStart(tailSource) < static_cast<int>(shown.size() - tail))
        ++tailSource;
    tailSource = std::max(std::min(tailSource, sources), headSource);
    const int tailShown = line.DisplayStart(tailSource);

    const std::size_t middleFrom = static_cast<std::size_t>(headShown);
    const std::size_t middleTo = edited.size() - (shown.size() - static_cast<std::size_t>(tailShown));
    std::string middle;
    EncodeUtf8Strict(edited.substr(middleFrom, middleTo - middleFrom), middle);
    return body.substr(0, offsets[static_cast<std::size_t>(headSource)]) + middle +
           body.substr(offsets[static_cast<std::size_t>(tailSource)]) + terminator;
}

} // namespace vd
