// vdLineCountScanner: counts the lines of a byte stream fed in chunks, whatever its line terminators.
#pragma once

#include <cstddef>
#include <cstdint>

// A line ends at each LF (alone or after CR) and at the first non-zero byte after a CR that no LF
// follows; runs of CRs end one line, and zero bytes (the high bytes of UTF-16 text) are passed over,
// so UTF-16 CR LF counts once. A last line without terminator counts too.
class vdLineCountScanner {
public:
    // Counts the lines ended in this chunk; state carries over to the next chunk.
    void Feed(const unsigned char* data, std::size_t length);
    // The count including the last line when the stream does not end with LF.
    std::uint64_t Total() const { return m_ullLines + (m_bSawBytes && m_bLastNotLF ? 1 : 0); }
    // Lines ended so far (not counting an unterminated last line).
    std::uint64_t Ended() const { return m_ullLines; }
    // Continues a count from a known number of ended lines.
    void StartFrom(std::uint64_t ended) { m_ullLines = ended; }

private:
    std::size_t ResolveCR(const unsigned char* data, std::size_t i, std::size_t length);
    std::size_t ScalarBlock(const unsigned char* data, std::size_t i, std::size_t end);

    std::uint64_t m_ullLines = 0;
    bool m_bPendingCR = false;
    bool m_bLastNotLF = false;
    bool m_bSawBytes = false;
};
