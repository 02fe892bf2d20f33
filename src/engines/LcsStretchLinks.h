// The links of one stretch of steps, indexed for the read-back's question: the first link of a level whose
// threshold fell below a bound. Each link keeps the one of its level and kind recorded before it, and each
// level its last: filled in one pass in the order recorded, with no sorting by level.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engines/LcsSweep.h"

namespace vd::lcs {

class StretchLinks {
public:
    // Starts afresh for at most `count` links of levels bottom..top (none when bottom > top); the room of
    // earlier stretches is kept, as fresh memory costs a page fault per page.
    void Begin(std::int32_t bottom, std::int32_t top, std::size_t count)
    {
        if (count >= std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("stretch links");
        m_bottom = bottom;
        m_top = top;
        m_count = 0;
        m_last.assign(bottom <= top ? static_cast<std::size_t>(top - bottom) + 1 : 0, Last{});
        if (m_room < count) {
            // Stretches end where a step takes their links past a count: with some room to spare, the same
            // room serves all of them.
            m_links.reset();
            m_room = count + count / 16;
            m_links.reset(new Entry[m_room]);
        }
    }
    // The next link in the order recorded, of a level from bottom to top, within Begin's count.
    void Add(const Link& l)
    {
        const bool column = l.level < 0;
        const auto k = static_cast<std::size_t>((column ? -l.level : l.level) - m_bottom);
        if (k >= m_last.size() || m_count >= m_room)
            throw std::out_of_range("stretch link outside its levels");
        Last& last = m_last[k];
        std::uint32_t& before = column ? last.col : last.row;
        m_links[m_count] = {l.i, l.j, before};
        before = static_cast<std::uint32_t>(++m_count);
    }
    // The links in `links` and then `more`.
    void Index(const std::vector<Link>& links, const std::vector<Link>& more = {})
    {
        std::int32_t top = 0, bottom = std::numeric_limits<std::int32_t>::max();
        for (const std::vector<Link>* part : {&links, &more}) {
            for (const Link& l : *part) {
                const std::int32_t level = l.level < 0 ? -l.level : l.level;
                top = std::max(top, level);
                bottom = std::min(bottom, level);
            }
        }
        Begin(bottom, top, links.size() + more.size());
        for (const std::vector<Link>* part : {&links, &more}) {
            for (const Link& l : *part)
                Add(l);
        }
    }

    // The first link of the level whose threshold (j of a row link, i of a column link) is below `bound`;
    // i = 0 when there is none. A level's thresholds only fall, so the links below the bound are the last
    // ones recorded: walked back from the last, no further than the answer.
    Pair FirstBelow(bool column, std::int32_t level, std::int32_t bound) const
    {
        if (level < m_bottom || level > m_top)
            return {};
        const Last& last = m_last[static_cast<std::size_t>(level - m_bottom)];
        Pair found;
        for (std::uint32_t at = column ? last.col : last.row; at != 0;) {
            const Entry& e = m_links[at - 1];
            if ((column ? e.i : e.j) >= bound)
                break;
            found = {e.i, e.j};
            at = e.before;
        }
        return found;
    }

private:
    struct Entry {
        std::int32_t i, j;
        std::uint32_t before; // the link of the same level and kind recorded before, counted from 1; 0 none
    };
    struct Last {
        std::uint32_t row = 0, col = 0; // each kind's last link of the level, counted from 1; 0 none
    };
    std::int32_t m_bottom = 1, m_top = 0; // the levels with links
    std::vector<Last> m_last;             // by level from m_bottom
    std::unique_ptr<Entry[]> m_links;     // left unwritten past m_count: only the pages filled are touched
    std::size_t m_room = 0, m_count = 0;
};

} // namespace vd::lcs
