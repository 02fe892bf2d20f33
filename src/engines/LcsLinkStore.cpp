#include "engines/LcsLinkStore.h"


namespace vd::lcs {
namespace {

// A link is packed against the one before it. Within one strip of a step (same kind, same step) the level
// rises and so does the other position: one level up and a position gap below 2^15 take two bytes, the high
// one below 0x80; kSameStrip is followed by the level's rise less one and the gap less the rise; kAny by
// the three differences, zigzagged.
constexpr std::int64_t kShortGap = std::int64_t{1} << 15;

bool Column(const Link& l) { return l.level < 0; }
std::int64_t Level(const Link& l) { return l.level < 0 ? -static_cast<std::int64_t>(l.level) : l.level; }
std::int32_t StepOf(const Link& l) { return Column(l) ? l.j : l.i; }
std::int64_t Other(const Link& l) { return Column(l) ? l.i : l.j; }

// A link packs into kMaxPacked bytes at most: a tag and three varints of 33-bit values.
constexpr std::size_t kMaxPacked = 1 + 3 * 5;

void PutVarint(std::uint8_t*& out, std::uint64_t v)
{
    while (v >= 0x80) {
        *out++ = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    *out++ = static_cast<std::uint8_t>(v);
}
std::uint64_t Zigzag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }

void Pack(const Link& l, const Link& prev, std::uint8_t*& out)
{
    if (Column(l) == Column(prev) && StepOf(l) == StepOf(prev)) {
        const std::int64_t rise = Level(l) - Level(prev);
        const std::int64_t gap = Other(l) - Other(prev);
        if (rise == 1 && gap >= 1 && gap - 1 < kShortGap) {
            const auto e = static_cast<std::uint32_t>(gap - 1);
            *out++ = static_cast<std::uint8_t>(e >> 8);
            *out++ = static_cast<std::uint8_t>(e);
            return;
        }
        if (rise >= 1 && gap >= rise) {
            *out++ = LinkStore::kSameStrip;
            PutVarint(out, static_cast<std::uint64_t>(rise - 1));
            PutVarint(out, static_cast<std::uint64_t>(gap - rise));
            return;
        }
    }
    *out++ = LinkStore::kAny;
    PutVarint(out, Zigzag(static_cast<std::int64_t>(l.level) - prev.level));
    PutVarint(out, Zigzag(static_cast<std::int64_t>(l.i) - prev.i));
    PutVarint(out, Zigzag(static_cast<std::int64_t>(l.j) - prev.j));
}

} // namespace

bool LinkStore::Add(const std::vector<Link>& links, const std::vector<Link>& more)
{
    // Sized for the worst case once, then written through a pointer: a byte at a time through push_back
    // costs more than the packing.
    const std::size_t most = (links.size() + more.size()) * kMaxPacked;
    if (m_scratchSize < most) {
        m_scratch.reset(new std::uint8_t[most]); // left unwritten: only the pages packed into are touched
        m_scratchSize = most;
    }
    std::uint8_t* const begin = m_scratch.get();
    std::uint8_t* out = begin;
    Link prev{0, 0, 0};
    for (const std::vector<Link>* part : {&links, &more}) {
        for (const Link& l : *part) {
            Pack(l, prev, out);
            prev = l;
        }
    }
    const auto size = static_cast<std::size_t>(out - begin);
    if (m_bytes + size > m_budget)
        return false;
    m_stretches.push_back({std::vector<std::uint8_t>(begin, out), links.size() + more.size()});
    m_bytes += size;
    return true;
}

} // namespace vd::lcs
