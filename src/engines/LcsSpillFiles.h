// The two temporary files into which the file-spilling comparers put the links of the subsequence sweep:
// row links in one, column links in the other, each a plain sequence of 16-byte records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engines/LcsSweep.h"

namespace vd {
class ScratchFileMaker;
}

namespace vd::lcs {

// Record n (from 1) of a file fills bytes 16 (n - 1) to 16 n - 1: the position in the first sequence, the
// position in the second, the level, and the number of the level's next record in the same file (0 when
// there is none), each a signed 32-bit value, least significant byte first. A level's chain runs through
// the records of one stretch of steps; the read-back finds the stretch from the sweep's saved states.
class SpillFiles : public LinkSpill {
public:
    static constexpr std::size_t kRecordBytes = 16;

    SpillFiles() = default;
    ~SpillFiles() override;
    SpillFiles(const SpillFiles&) = delete;
    SpillFiles& operator=(const SpillFiles&) = delete;

    // Creates and opens both files in the temporary folder; false (nothing left behind) when one cannot
    // be made or opened. Without a maker the files are made all the same, in the system's folder.
    bool Open(ScratchFileMaker* scratch);
    bool Open(ScratchFileMaker& scratch) { return Open(&scratch); }
    bool Write(const std::vector<Link>& links) override;
    bool Read(std::size_t stretch, std::vector<Link>& links) override;
    // Closes and deletes both files.
    void Close();

    // The file that could not be made, written or read (the temporary folder when none could be made);
    // empty while all went well. FailureMessage() says it to the user.
    const std::wstring& FailedPath() const { return m_failed; }
    std::wstring FailureMessage() const;
    const std::wstring& RowPath() const { return m_row.path; }
    const std::wstring& ColumnPath() const { return m_col.path; }

private:
    struct File {
        std::wstring path;
        std::FILE* handle = nullptr;
        std::int64_t records = 0; // written so far
    };
    struct Stretch {
        std::int64_t rowFirst, rowCount, colFirst, colCount; // record numbers from 0
    };
    bool Append(File& file, bool column, const std::vector<Link>& links, std::int64_t& first, std::int64_t& count);
    bool Load(File& file, bool column, std::int64_t first, std::int64_t count, std::vector<Link>& links);
    bool Fail(const File& file);

    File m_row, m_col;
    std::vector<Stretch> m_stretches;
    std::vector<unsigned char> m_buffer;
    std::vector<std::int32_t> m_next;
    std::wstring m_failed;
};

} // namespace vd::lcs
