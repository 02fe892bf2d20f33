// The file rows of a folder compare result as lines of state letters and relative paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "folders/FolderRecords.h"

namespace vd {

struct stFileRowLine {
    // One letter per pair of neighbouring sides: '=' same, '!' different, '<' only on the first, '>' only on
    // the second, '?' a side with a scan trouble, '-' on neither.
    std::string sState;
    std::string sPath; // UTF-8, relative to the compared folders
};

struct stRowCounts {
    std::uint64_t same = 0, different = 0, first = 0, second = 0, errors = 0;
};

// The state letter of the sides a and b of a row.
char PairStateLetter(const directory_result_file_data* pRow, int a, int b);
// Every file row below the folder row, files of a level before its folders; a folder row with a scan trouble
// on a side gives a line of its own ("?" and its path). The counts take every letter.
std::vector<stFileRowLine> ListFileRows(const directory_result_file_data* pFolder, bool bThreeWay,
                                        stRowCounts& counts);
// The same lines appended to `out` as "STATE<TAB>path" and a line feed each, without a record a line. With a
// drain, `out` is handed to it whenever it holds kRowLinesBlock bytes or more (it may write and empty it), so a
// large listing need not be held whole.
inline constexpr std::size_t kRowLinesBlock = 64 * 1024;
void AppendFileRowLines(const directory_result_file_data* pFolder, bool bThreeWay, stRowCounts& counts,
                        std::string& out, const std::function<void(std::string&)>& drain = {});

} // namespace vd
