// The first sweep spread over threads by levels. A level's thresholds depend only on the levels below it, so
// the levels are cut into bands, one thread each: the lowest band runs the steps as a single sweep would over
// its levels, and every band hands each step's strips, where they left its top level, to the band above. The
// bands thus work on different steps at once, like a pipeline. Every so many steps (an epoch) all bands
// finish and the cut is chosen again from where the last epoch's links fell, since the busy levels move up.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engines/LcsSweepCore.h"
#include "foundation/threads/StartersLocale.h"
#include "foundation/threads/UsableCores.h"

namespace vd::lcs::core {

// A band's progress as its neighbour sees it: the steps handed on so far, with kDone once the band is
// through its epoch; or, for a band's thread, the epochs it was started for. One thread waits on it at most.
class Progress {
public:
    static constexpr std::uint32_t kDone = 1u << 31;

    void Reset() { m_state.store(0, std::memory_order_relaxed); }
    void Publish(std::uint32_t state)
    {
        // Paired with the waiter's flag and second look: one of the two sees the other.
        m_state.store(state, std::memory_order_seq_cst);
        if (m_waiting.load(std::memory_order_seq_cst))
            Wake();
    }
    // Moves the state on by one, as Publish does.
    void Bump()
    {
        m_state.fetch_add(1, std::memory_order_seq_cst);
        if (m_waiting.load(std::memory_order_seq_cst))
            Wake();
    }
    // A state other than `seen`. Spins for `spin` first: under way, steps come every few microseconds, and
    // a sleep costs a wake. Then sleeps until woken, not yielding in turn: on a machine whose cores are all
    // busy, a yield can give the core to anything but the thread waited for, for a time slice each.
    std::uint32_t Await(std::uint32_t seen, std::chrono::nanoseconds spin) const
    {
        if (spin.count() > 0) {
            // The clock is read every few pauses: a pause takes from a few to some hundred cycles.
            const auto until = std::chrono::steady_clock::now() + spin;
            for (unsigned s = 1;; ++s) {
                const std::uint32_t state = m_state.load(std::memory_order_acquire);
                if (state != seen)
                    return state;
#if defined(__SSE2__)
                _mm_pause();
#endif
                if (s % 16 == 0 && std::chrono::steady_clock::now() >= until)
                    break;
            }
        }
        for (;;) {
            const std::uint32_t state = m_state.load(std::memory_order_acquire);
            if (state != seen)
                return state;
            m_waiting.store(true, std::memory_order_seq_cst);
            if (m_state.load(std::memory_order_seq_cst) == seen)
                Sleep(seen);
            m_waiting.store(false, std::memory_order_relaxed);
        }
    }

private:
#if defined(__linux__)
    // The kernel sleeps only while the word still holds `seen`, so a wake between the look and the sleep is
    // not lost.
    void Sleep(std::uint32_t seen) const
    {
        syscall(SYS_futex, Word(), FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
    }
    void Wake() { syscall(SYS_futex, Word(), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0); }
    std::uint32_t* Word() const
    {
        static_assert(sizeof(m_state) == sizeof(std::uint32_t) && std::atomic<std::uint32_t>::is_always_lock_free);
        return reinterpret_cast<std::uint32_t*>(const_cast<std::atomic<std::uint32_t>*>(&m_state));
    }
#else
    void Sleep(std::uint32_t seen) const { m_state.wait(seen, std::memory_order_acquire); }
    void Wake() { m_state.notify_one(); }
#endif

    std::atomic<std::uint32_t> m_state{0};
    mutable std::atomic<bool> m_waiting{false};
};

// How long a waiter spins where every band has a core: about the time of a few steps.
constexpr std::chrono::nanoseconds kSpin{40000};

template <class Sym>
class Bands {
public:
    struct Epoch {
        std::int32_t next = 0;           // the first step not swept
        std::int64_t links = 0;          // links made
        bool stopped = false;            // the step callback asked to stop
        std::vector<Saved> saved;        // states saved on the way, in step order
        std::vector<std::int64_t> before; // for each of them, the links the epoch made before it
    };

    Bands(Sweep<Sym>& sweep, std::int32_t m, const SweepThreads& options)
        : m_sweep(sweep), m_m(m), m_epochSteps(std::max<std::int32_t>(options.epochSteps, 1)),
          m_linksPerBand(options.linksPerBand), m_lowMargin(std::max<std::int32_t>(options.lowMargin, 3))
    {
        const unsigned workers = std::min(options.workers, kMaxSweepWorkers);
        for (unsigned t = 0; t <= workers; ++t) {
            m_bands.push_back(std::make_unique<Band>());
            m_bands.back()->out.resize(static_cast<std::size_t>(m_epochSteps));
        }
        m_last.assign(kBuckets, 0);
        // A waiter spins only while every band has a core: with fewer, the band it waits for may be the one
        // kept off a core by its spinning. Set before the threads start, which read it.
        m_spin = workers + 1 <= UsableCores() ? kSpin : std::chrono::nanoseconds(0);
        for (unsigned w = 0; w < workers; ++w) {
            try {
                m_threads.emplace_back(vd::InStartersLocale([this, w] { Work(w + 1); }));
            } catch (const std::system_error&) {
                break; // fewer threads than asked for still sweep the same levels
            }
        }
    }
    ~Bands()
    {
        m_quit.store(true, std::memory_order_release);
        for (std::size_t t = 0; t < m_threads.size(); ++t)
            Wake(t + 1);
        for (std::thread& t : m_threads)
            t.join();
    }
    Bands(const Bands&) = delete;
    Bands& operator=(const Bands&) = delete;

    // Sweeps the steps from `from` up to `limit` (not included), one epoch at most. A state is saved where a
    // step begins once about `spanLinks` links were made since the last one (`inSpan` of them before this
    // epoch), as a single sweep saves them; the caller saves the one due where the epoch ends. `sweepStep`
    // is called before each step on this thread, as a single sweep calls it.
    Epoch Run(std::int32_t from, std::int32_t limit, std::int64_t spanLinks, std::int64_t inSpan,
              const StepFn& sweepStep)
    {
        Plan();
        m_from = from;
        m_maxKAtStart = m_sweep.MaxK();
        const std::int32_t steps = std::min(limit - from, m_epochSteps);
        // Each step lowers levels up to two above the top one: the thresholds the epoch can reach are held
        // before the bands start, so none of them moves while they run.
        m_sweep.Reach(m_maxKAtStart + 2 * steps + 3);
        // Every band is reset before any starts: a band reads the one below it from its first step on.
        for (std::size_t t = 0; t < m_count; ++t)
            Begin(*m_bands[t]);
        for (std::size_t t = 1; t < m_count; ++t)
            Wake(t);
        Band& low = *m_bands[0];
        auto sink = [this, &low](const Link& l) { Count(low, l); };
        const bool handsOn = m_count > 1;
        const std::int32_t above = handsOn ? m_bands[1]->bottom : m_m + 1;
        // The bands were cut for even shares of the links, so the lowest band's links tell the others'.
        const auto bands = static_cast<std::int64_t>(m_count);
        std::int64_t spanFrom = -inSpan / bands; // the lowest band's links where the span began, as if
        std::int32_t p = 0;
        Epoch epoch;
        try {
            for (; p < steps; ++p) {
                // The two thresholds at `low` and above it that a step reads belong to the lowest band.
                if (handsOn && m_sweep.Low() + 2 >= above)
                    break;
                if (sweepStep && !sweepStep(from + p)) {
                    epoch.stopped = true;
                    break;
                }
                Handed& out = low.out[static_cast<std::size_t>(p)];
                out.save = p > 0 && (low.links - spanFrom) * bands >= spanLinks;
                if (out.save) {
                    low.saved.emplace_back();
                    m_sweep.Save(from + p, low.saved.back(), low.top);
                    low.savedLinks.push_back(low.links);
                    spanFrom = low.links;
                }
                m_sweep.Step(from + p, sink, low.top, out.carry);
                if (handsOn)
                    low.progress.Publish(static_cast<std::uint32_t>(p) + 1);
            }
        } catch (...) {
            // The bands above still finish what was handed on, so that their threads can be ended.
            Finish(p);
            throw;
        }
        Finish(p);
        std::fill(m_last.begin(), m_last.end(), 0);
        for (std::size_t t = 0; t < m_count; ++t) {
            const Band& b = *m_bands[t];
            if (b.failed)
                throw std::bad_alloc();
            epoch.links += b.links;
            m_sweep.RaiseMaxK(b.highest);
            for (std::size_t q = 0; q < kBuckets; ++q)
                m_last[q] += b.hist[q];
        }
        Assemble(epoch);
        m_lastSteps = p;
        m_lastBase = m_base;
        m_lastTop = m_top;
        m_lastShift = m_shift;
        epoch.next = from + p;
        return epoch;
    }

    // Threads that sweep beside the caller's.
    std::size_t Workers() const { return m_threads.size(); }

private:
    static constexpr std::size_t kBuckets = 1024;

    // What a step hands on to the band above: its strips, and whether a state is saved where it begins.
    struct Handed {
        StepCarry carry;
        bool save = false;
    };
    // A band's part of a saved state: the thresholds of its levels up to the highest reached so far.
    struct Part {
        std::vector<std::int32_t> row, col;
        std::int32_t from = 0;    // the level of row[0]
        std::int32_t highest = 0; // the highest level reached so far, by any band before the epoch or by this one
        std::int64_t links = 0;   // the band's links in the epoch before the state
    };

    struct alignas(64) Band {
        std::int32_t bottom = 0, top = 0; // the levels swept (the lowest band starts at `low`)
        std::vector<Handed> out;          // one entry per step of the epoch
        alignas(64) Progress progress;                  // entries of `out` written
        alignas(64) Progress wake;                      // bumped to start the band's next epoch
        std::int64_t links = 0;
        std::int32_t highest = 0;
        bool failed = false; // a part could not be saved for want of memory
        std::vector<std::uint32_t> hist = std::vector<std::uint32_t>(kBuckets);
        std::vector<Part> parts;                // the bands above: their parts of the states saved
        std::vector<Saved> saved;               // the lowest band: the states saved, with its levels alone
        std::vector<std::int64_t> savedLinks;   // and its links before each
    };

    // Joins the bands' parts of each state saved in the epoch: the levels from `low` up to the highest any
    // band had reached, those a band had not reached yet at their first threshold.
    void Assemble(Epoch& epoch)
    {
        Band& low = *m_bands[0];
        epoch.saved = std::move(low.saved);
        low.saved.clear();
        epoch.before.assign(low.savedLinks.begin(), low.savedLinks.end());
        std::vector<std::int32_t> row, col;
        for (std::size_t k = 0; k < epoch.saved.size(); ++k) {
            Saved& s = epoch.saved[k];
            for (std::size_t t = 1; t < m_count; ++t) {
                s.maxK = std::max(s.maxK, m_bands[t]->parts[k].highest);
                epoch.before[k] += m_bands[t]->parts[k].links;
            }
            const std::size_t size = static_cast<std::size_t>(std::max(s.maxK, s.low) - s.low) + 1;
            // The lowest band's levels, then the others' parts, packed again whole.
            row.clear();
            col.clear();
            for (std::size_t q = 0; q < s.row.Size() && q < size; ++q) {
                row.push_back(s.row[q]);
                col.push_back(s.col[q]);
            }
            row.resize(size, m_sweep.NoneRow());
            col.resize(size, m_sweep.NoneCol());
            for (std::size_t t = 1; t < m_count; ++t) {
                const Part& part = m_bands[t]->parts[k];
                const auto at = static_cast<std::size_t>(part.from - s.low);
                for (std::size_t q = 0; q < part.row.size() && at + q < size; ++q) {
                    row[at + q] = part.row[q];
                    col[at + q] = part.col[q];
                }
            }
            s.row.Assign(row.begin(), row.end());
            s.col.Assign(col.begin(), col.end());
        }
    }

    // Chooses the bands of the next epoch: links fall on the levels from `low` to the top one much as in the
    // last epoch, stretched as that range grew since, so the levels are cut where each band gets an even
    // share of them. Too few links for a second band: one band.
    void Plan()
    {
        const std::int32_t low = m_sweep.Low();
        const std::int32_t top = std::max(m_sweep.MaxK(), low);
        const double stretch = static_cast<double>(top - low + 1) / static_cast<double>(m_lastTop - m_lastBase + 1);
        std::size_t count = 1;
        std::int32_t cut[kMaxSweepWorkers + 2];
        if (!m_threads.empty() && m_lastSteps > 0) {
            std::uint64_t total = 0;
            for (const std::uint32_t h : m_last)
                total += h;
            const std::uint64_t share = static_cast<std::uint64_t>(m_lastSteps) *
                                        static_cast<std::uint64_t>(std::max<std::int32_t>(m_linksPerBand, 0));
            const std::uint64_t want = share == 0 ? m_threads.size() + 1 : total / share;
            const std::size_t bands = static_cast<std::size_t>(std::min<std::uint64_t>(want, m_threads.size() + 1));
            std::uint64_t sum = 0;
            std::size_t q = 0;
            for (std::size_t t = 1; t < bands && total > 0; ++t) {
                const std::uint64_t target = total * t / bands;
                while (q < kBuckets && sum + m_last[q] < target)
                    sum += m_last[q++];
                if (q == kBuckets)
                    break;
                const double then = static_cast<double>(static_cast<std::int64_t>(q) << m_lastShift);
                std::int64_t level = low + static_cast<std::int64_t>(then * stretch);
                const std::int32_t floor = count == 1 ? low + m_lowMargin : cut[count - 1] + 1;
                level = std::max<std::int64_t>(level, floor);
                if (level > m_m)
                    break;
                cut[count++] = static_cast<std::int32_t>(level);
            }
        }
        m_count = count;
        for (std::size_t t = 0; t < count; ++t) {
            Band& b = *m_bands[t];
            b.bottom = t == 0 ? low : cut[t];
            b.top = t + 1 < count ? cut[t + 1] - 1 : m_m;
        }
        // The links of this epoch by level, counted from `low` in buckets wide enough to reach past the top
        // level (levels beyond it share the last bucket).
        m_base = low;
        m_top = top;
        const std::int64_t width = static_cast<std::int64_t>(top) - low + 1 + m_epochSteps;
        m_shift = 0;
        while ((width >> m_shift) >= static_cast<std::int64_t>(kBuckets))
            ++m_shift;
    }

    // Ends the lowest band's epoch after `steps` steps and waits for the bands above to end theirs: each
    // finishes only after the one below it, so the top one finishing ends the epoch.
    void Finish(std::int32_t steps)
    {
        m_bands[0]->progress.Publish(static_cast<std::uint32_t>(steps) | Progress::kDone);
        if (m_count > 1) {
            const Progress& top = m_bands[m_count - 1]->progress;
            for (std::uint32_t state = 0; !(state & Progress::kDone);)
                state = top.Await(state, m_spin);
        }
    }

    void Begin(Band& b)
    {
        b.progress.Reset();
        b.links = 0;
        b.highest = 0;
        b.failed = false;
        b.parts.clear();
        b.saved.clear();
        b.savedLinks.clear();
        std::fill(b.hist.begin(), b.hist.end(), 0);
    }

    void Count(Band& b, const Link& l)
    {
        ++b.links;
        const std::int32_t level = l.level < 0 ? -l.level : l.level;
        const std::size_t q = static_cast<std::size_t>(level - m_base) >> m_shift;
        ++b.hist[std::min(q, kBuckets - 1)];
    }

    // Starts band t's epoch on its thread. The bands' state is set before the bump, which the thread acquires.
    void Wake(std::size_t t) { m_bands[t]->wake.Bump(); }

    void Work(std::size_t t)
    {
        Band& b = *m_bands[t];
        std::uint32_t seen = 0;
        for (;;) {
            seen = b.wake.Await(seen, m_spin);
            if (m_quit.load(std::memory_order_acquire))
                return;
            SweepBand(t);
        }
    }

    // Band t's epoch: each step the band below handed on, over this band's levels.
    void SweepBand(std::size_t t)
    {
        Band& b = *m_bands[t];
        const Band& in = *m_bands[t - 1];
        const bool handsOn = t + 1 < m_count;
        auto sink = [this, &b](const Link& l) { Count(b, l); };
        std::int32_t p = 0, highest = 0;
        for (std::uint32_t state = 0;;) {
            state = in.progress.Await(state, m_spin);
            const auto ready = static_cast<std::int32_t>(state & ~Progress::kDone);
            for (; p < ready; ++p) {
                const auto at = static_cast<std::size_t>(p);
                const Handed& got = in.out[at];
                Handed& out = b.out[at];
                out.save = got.save;
                if (got.save)
                    SavePart(b, highest);
                highest = std::max(highest, m_sweep.Continue(m_from + p, got.carry, sink, b.top, out.carry));
                if (handsOn)
                    b.progress.Publish(static_cast<std::uint32_t>(p) + 1);
            }
            if (state & Progress::kDone)
                break;
        }
        b.highest = highest;
        b.progress.Publish(static_cast<std::uint32_t>(p) | Progress::kDone);
    }

    // Band b's part of the state saved where its next step begins; `highest` is the highest level it lowered
    // in the epoch so far.
    void SavePart(Band& b, std::int32_t highest)
    {
        try {
            b.parts.emplace_back();
            Part& part = b.parts.back();
            part.from = b.bottom;
            part.highest = std::max(m_maxKAtStart, highest);
            part.links = b.links;
            // Levels above the highest one reached still hold their first threshold.
            const std::int32_t last = std::min(b.top, part.highest);
            if (last >= b.bottom)
                m_sweep.CopyLevels(b.bottom, last, part.row, part.col);
        } catch (const std::bad_alloc&) {
            b.failed = true; // the caller answers out of memory once the epoch is over
        }
    }

    Sweep<Sym>& m_sweep;
    std::int32_t m_m;
    std::int32_t m_epochSteps;
    std::int32_t m_linksPerBand;
    std::int32_t m_lowMargin;
    std::vector<std::unique_ptr<Band>> m_bands;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_quit{false};
    std::chrono::nanoseconds m_spin{0}; // how long a waiter spins before it sleeps
    std::size_t m_count = 1;     // bands this epoch
    std::int32_t m_from = 0;     // the epoch's first step
    std::int32_t m_maxKAtStart = 0;
    std::int32_t m_base = 0;     // the level of the histogram's first bucket, and its bucket width as a shift
    unsigned m_shift = 0;
    std::vector<std::uint64_t> m_last; // the last epoch's links by bucket
    std::int32_t m_lastSteps = 0;
    std::int32_t m_top = 0; // the top level (or `low`) where the epoch began
    std::int32_t m_lastBase = 0;
    std::int32_t m_lastTop = 0;
    unsigned m_lastShift = 0;
};

} // namespace vd::lcs::core
