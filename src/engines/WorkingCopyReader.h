// Bytes of the large-file working copies read back through a small cache of blocks, for the engines that
// keep where a line lies instead of a copy of its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CTextResultWrapperNew;

class CWorkingCopyReader {
public:
    explicit CWorkingCopyReader(CTextResultWrapperNew* tables) : m_tables(tables) {}

    // n bytes at an offset of a pane's working copy, valid until the next call; null when they cannot
    // all be read.
    const char* Read(unsigned char pane, std::uint64_t offset, std::size_t n);

private:
    // A block brings many neighbouring lines at once; the lookups run mostly forwards through a file.
    static constexpr std::size_t kBlockBytes = 1 << 18;
    static constexpr std::size_t kBlocks = 4;
    struct Block {
        unsigned char pane = 0xFF;
        std::uint64_t start = 0;
        std::size_t size = 0;
        std::vector<char> bytes;
    };

    CTextResultWrapperNew* m_tables;
    Block m_blocks[kBlocks];
    std::size_t m_nextVictim = 0;
    std::vector<char> m_long; // a text that does not fit one block, or one read on its own
    unsigned char m_lastPane = 0xFF; // where the read before ended
    std::uint64_t m_lastEnd = 0;
};
