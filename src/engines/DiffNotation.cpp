// Difference blocks written in the classic normal notation of line diffs.
#include "engines/DiffNotation.h"

#include "model/ChangeInfo.h"
#include "model/RowKinds.h"

namespace {

std::string Range(long long from, long long to)
{
    // An empty or inverted range shrinks to its end number: Range(7, 7) gives "7", Range(3, 5)
    // gives "3,5".
    if (from >= to)
        return std::to_string(to);
    return std::to_string(from) + "," + std::to_string(to);
}

} // namespace

std::string FormatNormalBlock(const ChangeInfoInterface* b)
{
    if (!b)
        return {};
    switch (b->Chr()) {
    case VD_KIND_ADDED: return std::to_string(b->To0()) + "a" + Range(b->From1(), b->To1());
    case VD_KIND_DELETED: return Range(b->From0(), b->To0()) + "d" + std::to_string(b->To1());
    case VD_KIND_CHANGED: return Range(b->From0(), b->To0()) + "c" + Range(b->From1(), b->To1());
    default: return {};
    }
}
