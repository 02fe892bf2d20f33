// Splitting a compared file's bytes, in its encoding, into UTF-8 lines with their terminators.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/LinePool.h"
#include "model/TextResultWrapper.h"
#include "model/Utf8WorkingCopy.h"

// The terminator type that makes a lone CR end a line even before LF (stSourceEncoding::iLTType).
constexpr int kLTTypeCR = 2;

// Takes each line as it is split, in place of the chain of items.
class LineSink {
public:
    virtual ~LineSink() = default;
    // The line's text (psLine, dwLineLength bytes and a zero byte) and terminator bits; valid
    // only during the call.
    virtual void Line(const LineTableItem& item) = 0;
};

// Turns source code units into lines: terminators decide where a line ends, every kept unit is
// appended in UTF-8 to the line being built.
class LineSplitter {
public:
    LineSplitter(TextArena& arena, LineItemPool& pool, int ltType, bool removeFormFeeds)
        : m_arena(arena), m_pool(pool), m_ltType(ltType), m_removeFF(removeFormFeeds)
    {
        m_arena.Begin();
    }
    // Hands every line to the sink instead of chaining it: the item and its text are reused for the next line.
    void SetSink(LineSink* sink) { m_sink = sink; }

    // One code unit: `control` is its value when it may be a control character, else -1.
    void Unit(int control, const char* utf8, int n)
    {
        if (control == '\n') {
            if (m_pending == 2 && m_ltType == kLTTypeCR)
                SplitPendingCR();
            m_arena.Push('\n');
            EndLine(m_pending ? kLineTermCRLF : kLineTermLF);
            m_pending = 0;
            return;
        }
        if (control == '\r') {
            if (m_pending == 0) {
                m_arena.Push('\r');
                m_pending = 1;
            } else if (m_pending == 1) {
                if (m_ltType == kLTTypeCR) {
                    EndLine(kLineTermCR);
                    m_arena.Push('\r');
                } else {
                    m_arena.Push('\r');
                    m_pending = 2;
                }
            } else {
                SplitPendingCR();
                m_arena.Push('\r');
                m_pending = 2;
            }
            return;
        }
        ResolvePending();
        if (control == 0x0C && m_removeFF)
            return;
        if (n == 1)
            m_arena.Push(utf8[0]);
        else
            m_arena.Append(utf8, static_cast<std::size_t>(n));
        if (n > 0)
            ++m_chars;
    }

    // Ordinary UTF-8 bytes (no control character among them) appended in one go.
    void Run(const char* bytes, std::size_t n)
    {
        ResolvePending();
        m_arena.Append(bytes, n);
    }

    // End of input: a pending CR ends its line; a last line without terminator is kept; after a
    // terminator one more empty line follows.
    void Finish()
    {
        ResolvePending();
        if (m_arena.Size() > 0)
            EndLine(0);
        else if (m_lines > 0 || m_sawInput)
            EndLine(0);
    }

    void SawInput() { m_sawInput = true; }
    LineTableItem* First() const { return m_first; }
    std::uint64_t Lines() const { return m_lines; }
    const stLineEndCounts& Counts() const { return m_counts; }
    std::uint64_t MaxLength() const { return m_maxLength; }
    const char* LongestLine() const { return m_longest; }

private:
    // A CR followed by something other than LF ends its line.
    void ResolvePending()
    {
        if (m_pending == 1) {
            EndLine(kLineTermCR);
        } else if (m_pending == 2) {
            SplitPendingCR();
            EndLine(kLineTermCR);
        }
        m_pending = 0;
    }

    // Text ending in CR CR: the first CR ends its own line, the second starts the next.
    void SplitPendingCR()
    {
        m_arena.Drop(1);
        EndLine(kLineTermCR);
        m_arena.Push('\r');
        m_pending = 1;
    }

    void EndLine(unsigned char bits)
    {
        const std::size_t size = m_arena.Size();
        LineTableItem* item = m_pool.New();
        item->psLine = m_arena.End();
        item->dwLineLength = size;
        item->btLineDataNew = bits;
        if (m_sink) {
            CountLine(bits, size);
            m_sink->Line(*item);
            m_pool.Free(item);
            m_arena.Recycle();
            m_arena.Begin();
            return;
        }
        if (m_last)
            m_last->pNext = item;
        else
            m_first = item;
        m_last = item;
        if (CountLine(bits, size))
            m_longest = item->psLine;
        m_arena.Begin();
    }

    // Counts a line; true when it is the longest so far.
    bool CountLine(unsigned char bits, std::size_t size)
    {
        ++m_lines;
        if (bits == kLineTermCRLF) ++m_counts.crlf;
        else if (bits == kLineTermCR) ++m_counts.cr;
        else if (bits == kLineTermLF) ++m_counts.lf;
        if (size <= m_maxLength)
            return false;
        m_maxLength = size;
        return true;
    }

    TextArena& m_arena;
    LineItemPool& m_pool;
    int m_ltType;
    bool m_removeFF;
    int m_pending = 0;
    bool m_sawInput = false;
    std::uint64_t m_chars = 0;
    std::uint64_t m_lines = 0;
    std::uint64_t m_maxLength = 0;
    const char* m_longest = nullptr;
    LineTableItem* m_first = nullptr;
    LineTableItem* m_last = nullptr;
    stLineEndCounts m_counts;
    LineSink* m_sink = nullptr;
};

// What splitting a whole source found.
struct stSplitOutcome {
    std::uint64_t total = 0;  // bytes read
    bool markFound = false;   // a UTF-8 byte-order mark started the file
    bool bytesLost = false;   // a code page had no character for some bytes
    bool replaced = false;    // something read shows as the replacement character, which is not its bytes
};

// Feeds every block of the source through the splitter in its encoding, then finishes the last line:
// 0 done, 1 the source was empty (the splitter saw nothing), -1 a read failed, the code page cannot be
// opened or UTF-16 has an odd length.
int SplitSource(ByteSource& source, const stSourceEncoding& enc, LineSplitter& splitter, stSplitOutcome& out);
