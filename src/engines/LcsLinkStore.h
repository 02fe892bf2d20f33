// The links of finished stretches kept in memory, packed, so that the read-back decodes them instead of
// sweeping those stretches again. A step's links mostly lie on consecutive levels with rising thresholds, so
// most links pack into two bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engines/LcsSweep.h"

namespace vd::lcs {

class LinkStore {
public:
    // Packed bytes a link takes on average (random bytes with edits every hundred or so), for estimates
    // ahead of storing.
    static constexpr double kBytesPerLink = 2.5;

    explicit LinkStore(std::size_t budget = 0) : m_budget(budget) {}

    // Appends the next stretch's links (`links`, then `more`) in the order recorded; false, storing nothing,
    // when they would take the store past its budget.
    bool Add(const std::vector<Link>& links, const std::vector<Link>& more);
    // Stretch s's links of levels up to `level`, in the order recorded: into `links` while its reserve lasts,
    // the rest into `more` (growing `links` would copy it).
    void Read(std::size_t stretch, std::int32_t level, std::vector<Link>& links, std::vector<Link>& more) const;

    // Gives back every stretch's bytes.
    void Clear()
    {
        m_stretches = {};
        m_bytes = 0;
        m_scratch.reset();
        m_scratchSize = 0;
    }

    std::size_t Stretches() const { return m_stretches.size(); }
    std::size_t Bytes() const { return m_bytes; }
    std::size_t Budget() const { return m_budget; }

private:
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::vector<std::vector<std::uint8_t>> m_stretches;
    std::unique_ptr<std::uint8_t[]> m_scratch; // a stretch packed before it is copied to its exact size
    std::size_t m_scratchSize = 0;
};

} // namespace vd::lcs
