// Which rows of a folder result are shown, as a value to keep beside a count of them (CDirResultNewList).
#pragma once

#include <cstdint>

namespace vd {

// Differs from any stamp taken before a row's shown bit was written or a row was linked in or out, and from
// every other result list's: a count of the shown rows made at one stamp stands while the list's stamp does.
struct ShownRowsStamp {
    std::uint64_t list = 0;
    std::uint64_t changes = 0;
    bool operator==(const ShownRowsStamp&) const = default;
};

} // namespace vd
