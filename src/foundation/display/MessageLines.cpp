// Line counting of message texts for the message box's height.
#include "foundation/display/MessageLines.h"

namespace vd {

namespace {

int LinesOf(const wxString& piece, int usableWidth, const std::function<int(const wxString&)>& textWidth)
{
    const int width = piece == wxS("\n") ? 0 : textWidth(piece);
    return width <= 0 ? 0 : (width + usableWidth - 1) / usableWidth;
}

} // namespace

int MessageLineCount(const wxString& message, int usableWidth, const std::function<int(const wxString&)>& textWidth)
{
    if (usableWidth <= 0)
        return 0;
    if (message.Find('\n') == wxNOT_FOUND || message.StartsWith(wxS("\n")))
        return LinesOf(message, usableWidth, textWidth);
    int lines = 0;
    std::size_t start = 0;
    while (start < message.length()) {
        std::size_t next = message.find('\n', start + (start == 0 ? 0 : 1));
        if (next == wxString::npos)
            next = message.length();
        const wxString piece = message.substr(start, next - start);
        // An empty line between two others takes a row on screen like any other; counting it as nothing cut
        // the last line of the message off.
        const bool emptyLineBetween = piece == wxS("\n") && next < message.length();
        lines += emptyLineBetween ? 1 : LinesOf(piece, usableWidth, textWidth);
        start = next;
    }
    return lines;
}

} // namespace vd
