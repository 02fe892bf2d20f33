// The choice, before a text compare, between in-memory tables and the disk-backed large-file mode.
#pragma once

#include <cstdint>

class CTextFile;

namespace vd {

class SessionContext;

// What the estimate needs of the compared files: which sides take part, their line counts and sizes.
struct stLargeModeCounts {
    bool set1 = false, set2 = false, set3 = false; // the side takes part and its file is open
    std::uint64_t lines1 = 0, lines2 = 0, lines3 = 0;
    std::uint64_t bytes = 0;             // sizes of the taking part files (file 2 twice in a folder compare's text compare)
    bool fmsSmart = false;               // a text compare inside a folder compare
    std::uint64_t alreadyConverted = 0;  // lines already held elsewhere
};

struct stLargeModeChoice {
    bool large = false;            // run in large-file mode
    bool noMemoryForLarge = false; // even the large-file tables do not fit: the file-backed engine
};

// The estimate itself, for the available memory given in bytes.
stLargeModeChoice DecideLargeMode(const stLargeModeCounts& counts, std::uint64_t availableMemory);

// Counts the lines of the taking part files (with a progress the user can stop) and decides with the
// given available memory: 1 large-file mode, 0 in memory. bAborted is set when the counting was
// stopped (the answer is then 0 and bNoMemoryForLarge is left alone).
int UseLargeMode(int bFMSSmart, int bSet1, int bSet2, int bSet3, int b3Mode, CTextFile* pF1, CTextFile* pF2,
                 CTextFile* pF3, int& bNoMemoryForLarge, int& bAborted, SessionContext* pSession,
                 std::uint64_t ui64AlreadyConverted, std::uint64_t availableMemory);
// The same with the machine's available memory.
int UseLargeMode(int bFMSSmart, int bSet1, int bSet2, int bSet3, int b3Mode, CTextFile* pF1, CTextFile* pF2,
                 CTextFile* pF3, int& bNoMemoryForLarge, int& bAborted, SessionContext* pSession,
                 std::uint64_t ui64AlreadyConverted);

} // namespace vd
