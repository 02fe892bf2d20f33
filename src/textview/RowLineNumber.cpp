#include "textview/RowLineNumber.h"

namespace vd {

int RowLineNumber(const stRowLineSource& source, int row)
{
    const int line = source.lineOfRow ? source.lineOfRow(row) : row;
    int number = line + 1;
    if (source.wrappedLine) {
        const int wrapped = source.wrappedLine(line);
        // A row wrapping gives no line keeps the row's own index.
        number = wrapped >= 0 ? wrapped + 1 : line;
    }
    while (number > 1 && source.lineState && source.lineState(number) > 1)
        --number;
    return number;
}

} // namespace vd
