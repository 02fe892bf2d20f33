// The HTML page's body of a binary result: a row per 16-byte hex row, each side's address, hex and character
// texts with the differing bytes in spans.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class vdCompareSession;
class vdReportFile;
class vdxBinaryResultWrapper;

// What the body reads: the rows' texts, each side's row count (0 for a side without a file), how bytes are
// told apart (fast: by the two files' bytes; smart: by the compare's marks) and the address base.
struct stBinaryReport {
    const vdCompareSession* session = nullptr;
    vdxBinaryResultWrapper* wrapper = nullptr;
    std::array<std::int64_t, 2> rows{};
    bool smart = false;
    bool decimal = false;
    bool bothLoaded = false;    // both sides named and open: bytes past a side's end differ
    bool alwaysMatching = false; // the result marks nothing
    std::array<std::string, 2> names; // the files' names as UTF-8, empty for none
};
// The body of a binary session; its wrapper is null without a result.
stBinaryReport BinaryReportOf(const vdCompareSession& session);

// Writes the table; false, writing nothing, without the wrapper. A long table shows its progress for the
// session and ends early, setting *stopped, when the user stops it.
bool CreateBinResult(const stBinaryReport& r, vdReportFile& file, bool* stopped = nullptr);
