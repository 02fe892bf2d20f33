// Result rows kept in chunks of their own, each given back to the system once every row in it is freed.
#pragma once

#include <cstdint>

struct directory_result_file_data;

namespace vd {

// A new row, as value-initialized, or null when no chunk can be mapped. A large compare makes one per file on
// its single thread: from the heap, each new page of rows was a fault of its own and often a step of the heap's
// writable end; a chunk's pages are made ready several at once, and a freed row's room serves the next row.
directory_result_file_data* NewResultRow();
// Ends the row's life (its texts are the caller's to free first) and gives its room back.
void FreeResultRow(directory_result_file_data* row);
// Chunks mapped now, for tests that check freed rows give their memory back.
std::uint64_t ResultRowChunks();

} // namespace vd
