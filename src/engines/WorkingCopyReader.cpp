// Bytes of the large-file working copies through a small block cache.
#include "engines/WorkingCopyReader.h"

#include "model/TextResultWrapperNew.h"

const char* CWorkingCopyReader::Read(unsigned char pane, std::uint64_t offset, std::size_t n)
{
    if (!m_tables)
        return nullptr;
    for (Block& b : m_blocks)
        if (b.pane == pane && offset >= b.start && offset + n <= b.start + b.size)
            return b.bytes.data() + (offset - b.start);
    // A read far from the one before starts no block: lookups that jump about would otherwise bring a
    // block for every line. A read near it, or one after it, is taken as a run going on.
    const bool inRun = pane == m_lastPane && offset + kBlockBytes >= m_lastEnd && offset <= m_lastEnd + kBlockBytes;
    m_lastPane = pane;
    m_lastEnd = offset + n;
    if (n > kBlockBytes / 2 || !inRun) {
        m_long.resize(n + 1);
        return m_tables->ReadWorkingCopy(pane, offset, m_long.data(), n) ? m_long.data() : nullptr;
    }
    Block& b = m_blocks[m_nextVictim];
    m_nextVictim = (m_nextVictim + 1) % kBlocks;
    b.bytes.resize(kBlockBytes);
    b.pane = pane;
    b.start = offset;
    b.size = m_tables->ReadWorkingCopyUpTo(pane, offset, b.bytes.data(), kBlockBytes);
    if (b.size < n) {
        b.pane = 0xFF;
        return nullptr;
    }
    return b.bytes.data();
}
