// The strip sweep of the comparer family.
//
// The sweep records a link whenever a threshold falls, and the read-back asks, level by level, for the
// first link of a level below some bound. A level's thresholds only fall, so that link is where the
// level's threshold first crossed the bound: the read-back needs each level's threshold history, not
// the link lists themselves. Keeping every link costs memory in proportion to the equal-symbol pairs, so
// the sweep keeps the links of one stretch of steps at a time; the read-back finds the stretch in which a
// threshold crossed its bound from states saved where stretches begin and sweeps that stretch again to
// get the exact link. Levels below `low` never change again, so a saved state holds only the levels from
// `low` to the top level. When thresholds spread over many levels the saved states outgrow the links, so
// the first sweep keeps states only where longer spans of steps begin, within a byte budget (spans grow
// as needed); the read-back sweeps a span again once to save the states of its stretches.
#include "engines/LcsSweep.h"

#include <algorithm>
#include <limits>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "engines/LcsBands.h"
#include "engines/LcsLinkStore.h"
#include "engines/LcsStretchLinks.h"
#include "engines/LcsSweepCore.h"
#include "foundation/threads/StartersLocale.h"
#include "foundation/threads/UsableCores.h"

namespace vd::lcs {
namespace {

using core::Gallop;
using core::Saved;
using core::Sweep;

// Stored spans decoded ahead of the read-back at once (see ReadAhead::Ask).
constexpr std::size_t kDecodedAhead = 2;
// Each span the read-back sweeps ahead on a thread holds its links twice over while swept (about 20 MB a
// stretch): longer inputs keep that memory for their position lists and saved states. At 16 MiB with an edit
// every 800 bytes the read-back is a third of the compare, and sweeping ahead takes a quarter off its time
// for no more peak memory (30 MB more with sparse edits).
constexpr std::int32_t kReadAheadLength = std::int32_t{32} << 20;

// A stretch packed into the store: the store's bytes before it, its steps and the step after it.
struct Packed {
    std::size_t before = 0;
    std::int64_t steps = 0;
    std::int32_t next = 0;
};

// Packs a stretch's links into the store on a thread of its own while the first sweep goes on. The buffers
// trade places, so the sweep keeps the next stretch's links in the room of the one packed before.
class StorePacker {
public:
    StorePacker() = default;
    StorePacker(const StorePacker&) = delete;
    StorePacker& operator=(const StorePacker&) = delete;
    ~StorePacker()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    bool Busy() const { return m_thread.joinable(); }
    // Takes the links of `kept` and `over`, which are left empty with room as large, and packs them into
    // `store`; false, taking nothing, when no thread could be had.
    bool Start(LinkStore& store, std::vector<Link>& kept, std::vector<Link>& over)
    {
        m_links.clear();
        m_links.reserve(kept.capacity());
        m_links.swap(kept);
        m_more.clear();
        m_more.swap(over);
        try {
            m_thread = std::thread(vd::InStartersLocale([this, &store] {
                try {
                    m_fits = store.Add(m_links, m_more);
                } catch (...) {
                    m_error = std::current_exception();
                }
            }));
        } catch (const std::system_error&) {
            m_links.swap(kept);
            m_more.swap(over);
            return false;
        }
        return true;
    }
    // Waits for the packing: whether the store took the stretch. What the packing threw is thrown here.
    bool Finish()
    {
        m_thread.join();
        if (m_error)
            std::rethrow_exception(std::exchange(m_error, nullptr));
        return m_fits;
    }
    // Gives back the room of the buffers (assigning {} would keep it).
    void Release()
    {
        std::vector<Link>().swap(m_links);
        std::vector<Link>().swap(m_more);
    }

private:
    std::vector<Link> m_links, m_more;
    bool m_fits = false;
    std::exception_ptr m_error;
    std::thread m_thread;
};

// A span of steps swept again for the read-back: the states saved where its stretches begin and the links of
// one stretch.
struct SpanSweep {
    std::size_t span = static_cast<std::size_t>(-1);
    std::int32_t level = 0;     // swept up to this level: good for the reading of any level up to it
    std::vector<Saved> between; // the states after the span's first one
    StretchLinks stretch;
    std::int64_t loaded = -1;   // which stretch `stretch` holds
};

template <class Sym>
class Engine {
    class ReadAhead;

public:
    Engine(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
           std::size_t stretchLinks, LinkSpill* spill, std::size_t stateBytes, const SweepThreads& threads,
           std::size_t storeBytes, std::int64_t reach)
        : m_sweep(a, m, b, n, alphabet), m_m(m), m_n(n), m_stretchLinks(std::max<std::size_t>(stretchLinks, 1)),
          m_stateBytes(stateBytes), m_threads(threads), m_store(spill ? 0 : storeBytes), m_spill(spill)
    {
        // A spill cannot take back what it was given, so a sweep with one never starts again: it reaches all.
        if (!spill && reach > 0)
            m_sweep.SetReachLimit({reach, reach});
        if (!spill && n <= kReadAheadLength)
            m_readAhead = std::min(threads.workers, kMaxSweepWorkers);
    }

    Outcome Compute(std::vector<Run>& runs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links)
    {
        m_saved.emplace_back();
        m_sweep.Save(1, m_saved.back());
        // Without a spill the links are kept while they all fit in one stretch; past that every stretch
        // the read-back needs is swept again anyway, so the first sweep only counts them. A spill takes
        // every stretch's links, so its spans are single stretches.
        std::vector<Link>& kept = m_kept;
        // Reserved whole: growing by copying costs a page fault per page again at every step. Links never
        // outnumber the pairs of equal symbols, so short inputs reserve no more than m x n.
        kept.reserve(std::min(m_stretchLinks, static_cast<std::size_t>(m_m) * static_cast<std::size_t>(m_n)));
        std::size_t spanLinks = m_stretchLinks, savedBytes = m_saved.back().Bytes();
        std::int64_t count = 0, inSpan = 0;
        bool keeping = true;
        // Links are packed into the store, stretch by stretch, when the first stretch's rate tells they would
        // fit it: the read-back then decodes them instead of sweeping the stretches again. Until the store is
        // full the spans stay single stretches and the steps stay on this thread.
        bool storing = false;
        std::size_t storedLater = 0;  // packed bytes of the stretches stored after the first
        std::int64_t stepsLater = 0;  // and their steps
        // Whether the store will hold the rest, by the rate of the stretches stored so far, once the one
        // described was packed.
        auto rateFits = [&](const Packed& packed) {
            if (m_store.Stretches() <= 1)
                return true;
            storedLater += m_store.Bytes() - packed.before;
            stepsLater += packed.steps;
            const double perStep = static_cast<double>(storedLater) / static_cast<double>(stepsLater);
            return static_cast<double>(m_store.Bytes()) + perStep * static_cast<double>(m_m + 1 - packed.next) <=
                   2.0 * static_cast<double>(m_store.Budget());
        };
        // With threads to spare the packing runs beside the sweep.
        StorePacker packer;
        Packed pending;
        // Without a spill the links beyond the reserve go to a second buffer: growing the first would copy
        // it. The reserve is a whole stretch (or more than there can be links), so that buffer holds a
        // step's links at most.
        std::vector<Link>& over = m_over;
        over.clear();
        auto keep = [&](const Link& l) {
            ++inSpan;
            if (!keeping)
                return;
            // Written in place while the reserve lasts: a call out per link costs as much as the strip.
            if (kept.size() < kept.capacity()) [[likely]]
                kept.emplace_back(l);
            else
                (m_spill ? kept : over).push_back(l);
        };
        // Once no links are kept the steps go to threads by bands of levels, an epoch of steps at a time.
        std::optional<core::Bands<Sym>> bands;
        // A sweep started again calls on with the highest step called, so that progress never goes back.
        std::int64_t called = 0;
        StepFn step;
        if (sweepStep)
            step = [&called, &sweepStep](std::int64_t i) { return sweepStep(called = std::max(called, i)); };
        // Where the reach fell short (at a step, or at the end for the top level found), everything starts
        // again from the first step with a longer one; answers whether it did.
        auto again = [&](std::int32_t& i) {
            const auto reach = LongerReach(i > m_m);
            if (reach.row == m_sweep.ReachLimit().row && reach.col == m_sweep.ReachLimit().col)
                return false;
            bands.reset();
            // A stretch still being packed belongs to the sweep given up: it must not land in the new store.
            if (packer.Busy())
                packer.Finish();
            m_sweep.SetReachLimit(reach);
            m_sweep.Restart();
            m_saved.clear();
            m_saved.emplace_back();
            m_sweep.Save(1, m_saved.back());
            m_store.Clear();
            kept.clear();
            over.clear();
            spanLinks = m_stretchLinks;
            savedBytes = m_saved.back().Bytes();
            count = 0;
            inSpan = 0;
            keeping = true;
            storing = false;
            storedLater = 0;
            stepsLater = 0;
            i = 1;
            return true;
        };
        for (std::int32_t i = 1; i <= m_m || again(i);) {
            if (m_sweep.Shortfall().at != 0)
                again(i);
            if (!keeping && m_threads.workers > 0) {
                if (!bands)
                    bands.emplace(m_sweep, m_m, m_threads);
                auto epoch = bands->Run(i, m_m + 1, static_cast<std::int64_t>(spanLinks), inSpan, step);
                std::int64_t made = 0;
                for (std::size_t k = 0; k < epoch.saved.size(); ++k) {
                    count += inSpan + epoch.before[k] - made;
                    inSpan = 0;
                    made = epoch.before[k];
                    m_saved.push_back(std::move(epoch.saved[k]));
                    savedBytes += m_saved.back().Bytes();
                    if (savedBytes > m_stateBytes && m_saved.size() > 2) {
                        savedBytes = Thin();
                        spanLinks *= 2;
                    }
                }
                inSpan += epoch.links - made;
                if (epoch.stopped)
                    return Outcome::Stopped;
                i = epoch.next;
                m_sweep.Retire();
            } else {
                if (step && !step(i))
                    return Outcome::Stopped;
                m_sweep.Step(i, keep, m_m);
                m_sweep.Retire();
                ++i;
                if (keeping && !m_spill && !storing && kept.size() >= m_stretchLinks) {
                    // The first stretch's rate is a rough guide (early steps make more links, up to three times
                    // the mean): past the budget by more, storing would keep the steps off the threads for little.
                    const double perStep = static_cast<double>(inSpan) / static_cast<double>(i - 1);
                    storing = perStep * static_cast<double>(m_m) * LinkStore::kBytesPerLink <=
                              4.0 * static_cast<double>(m_store.Budget());
                    if (!storing) {
                        keeping = false;
                        kept.clear();
                        over.clear();
                    }
                }
            }
            if (static_cast<std::size_t>(inSpan) >= spanLinks && i <= m_m) {
                if (m_spill && !m_spill->Write(kept))
                    return Outcome::SpillFailed;
                // A full store, one that the rate of the stretches stored tells will fill, or states past
                // their budget end the storing, and the store goes: the read-back sweeps every stretch again,
                // as the threads that sweep ahead take memory of their own. The spans stored so far stay
                // single stretches. The first stretch is left out of the rate: its steps make more links
                // where the inputs differ much, fewer where they are much alike; and the rate falls on for a
                // while after it, so only twice the budget tells the store will not do.
                if (storing) {
                    // A stretch packed on a thread is judged a stretch late: one more is kept meanwhile.
                    bool fits = !packer.Busy() || (packer.Finish() && rateFits(pending));
                    fits = fits && savedBytes <= m_stateBytes;
                    if (fits) {
                        const Packed packed{m_store.Bytes(), i - m_saved.back().step, i};
                        if (m_threads.workers > 0 && packer.Start(m_store, kept, over))
                            pending = packed;
                        else
                            fits = m_store.Add(kept, over) && rateFits(packed);
                    }
                    if (!fits) {
                        storing = false;
                        m_store.Clear();
                    }
                }
                m_saved.emplace_back();
                m_sweep.Save(i, m_saved.back());
                savedBytes += m_saved.back().Bytes();
                count += inSpan;
                inSpan = 0;
                keeping = m_spill != nullptr || storing;
                kept.clear();
                over.clear();
                // A spill holds each span's links whole, so its spans stay single stretches.
                if (!m_spill && !storing && savedBytes > m_stateBytes && m_saved.size() > 2) {
                    savedBytes = Thin();
                    spanLinks *= 2;
                }
            }
        }
        bands.reset();
        if (packer.Busy() && !(packer.Finish() && rateFits(pending)))
            m_store.Clear(); // the last span's links are at hand all the same
        packer.Release();
        count += inSpan;
        if (links)
            *links = count;
        if (m_spill && !m_spill->Write(kept))
            return Outcome::SpillFailed;
        m_finalRow = m_sweep.TakeRow();
        m_finalCol = m_sweep.TakeCol();
        if (keeping) {
            // All links are at hand: the last span is its own single stretch, loaded.
            m_cur.stretch.Index(kept, over);
            m_cur.span = m_saved.size() - 1;
            m_cur.between.clear();
            m_cur.loaded = 0;
            // With every other span stored nothing is swept again: the buffers' room goes.
            if (m_store.Stretches() + 1 == m_saved.size()) {
                std::vector<Link>().swap(kept);
                std::vector<Link>().swap(over);
            }
        }
        const std::int32_t maxK = m_sweep.MaxK();
        runs.clear();
        if (maxK == 0)
            return Outcome::Done;

        // The pairs come from the top level down; each one extends the run of the pair above it when the two
        // lie on one diagonal.
        std::vector<Run> down;
        auto add = [&down](const Pair& p) {
            if (!down.empty() && down.back().i == p.i + 1 && down.back().j == p.j + 1) {
                --down.back().i;
                --down.back().j;
                ++down.back().length;
            } else {
                down.push_back({p.i, p.j, 1});
            }
        };
        Pair last = Crossing(true, maxK, m_m + 1, m_n + 1);
        if (last.i == 0)
            last = Crossing(false, maxK, m_n + 1, m_m + 1);
        if (m_spillFailed)
            return Outcome::SpillFailed;
        std::int32_t c = maxK - 1;
        if (last.i != 0) {
            add(last);
            for (; c >= 1; --c) {
                if (readStep && !readStep(c))
                    return Outcome::Stopped;
                // The first link of the level with i < last.i and j < last.j, column strips first.
                Pair pick = Crossing(true, c, last.i, last.j);
                if (pick.i == 0)
                    pick = Crossing(false, c, last.j, last.i);
                if (m_spillFailed)
                    return Outcome::SpillFailed;
                if (pick.i == 0)
                    break; // the reading ends: the lower levels stay zero
                add(pick);
                last = pick;
            }
        } else {
            c = maxK; // no pair on the top level: every level stays zero
        }
        if (c >= 1)
            down.push_back({0, 0, c});
        runs.assign(down.rbegin(), down.rend());
        return Outcome::Done;
    }

private:
    using Reaches = typename Sweep<Sym>::Reaches;

    // The reaches to sweep with: the same while the sweep is full (`done`: all steps swept, and the top level
    // lies within them), else longer ones. One whose reach a step passed gets what the last step would need
    // at the rate the distance from `low` grew over the last eighth of the reach (from a quarter to half of
    // it, when the passing was foreseen), and a quarter more, but four times the reach at most: the distance
    // climbs steeply over the first steps and then grows slowly. (Twice at most started a 16 MiB pair with an
    // edit every 800 bytes again three times, sweeping 13 M steps anew; four times, once.) One whose reach fell
    // short of the top level found gets the distance to it and some more, as the top level only rises with
    // longer reaches. All once that nears the inputs' length.
    Reaches LongerReach(bool done) const
    {
        const auto& shortfall = m_sweep.Shortfall();
        Reaches reach = m_sweep.ReachLimit();
        const auto longer = [](std::int64_t now, std::int64_t want, std::int64_t length) {
            const std::int64_t next = std::max(want, now + 256);
            return next >= length / 2 ? Sweep<Sym>::kAll : next;
        };
        const std::int64_t at = shortfall.at;
        // Foreseen, the distance stands at half the reach, a quarter above where it stood at `quarter`; else
        // at the reach, an eighth above where it stood at `near`.
        const auto passed = [this, at, &shortfall](std::int64_t now, std::int64_t near, std::int64_t quarter) {
            const bool foreseen = shortfall.foreseen;
            const std::int64_t grew = foreseen ? now / 4 : now / 8;
            const std::int64_t since = foreseen ? quarter : near;
            const std::int64_t rise = grew * (m_m - at) / std::max<std::int64_t>(at - since, 1);
            return std::min((foreseen ? now / 2 : now) + rise * 5 / 4, 4 * now);
        };
        const std::int64_t top = m_sweep.MaxK();
        const auto beyondTop = [](std::int64_t need) { return need + need / 32 + 256; };
        if (shortfall.row)
            reach.row =
                longer(reach.row, passed(reach.row, shortfall.nearRow, shortfall.quarterRow) + (m_n - m_m), m_n);
        else if (at == 0 && done && m_n - top + 1 > reach.row)
            reach.row = longer(reach.row, beyondTop(m_n - top + 1), m_n);
        if (shortfall.col)
            reach.col = longer(reach.col, passed(reach.col, shortfall.nearCol, shortfall.quarterCol), m_m);
        else if (at == 0 && done && m_m - top + 1 > reach.col)
            reach.col = longer(reach.col, beyondTop(m_m - top + 1), m_m);
        return reach;
    }

    // The level's threshold as it stood where a stretch began from `saved`.
    std::int32_t SavedThreshold(bool column, std::int32_t level, const Saved& saved) const
    {
        if (level < saved.low)
            return (column ? m_finalCol : m_finalRow)[static_cast<std::size_t>(level)];
        const auto& kept = column ? saved.col : saved.row;
        if (level > std::max(saved.maxK, saved.low) || static_cast<std::size_t>(level - saved.low) >= kept.Size())
            return column ? m_m + 1 : m_n + 1;
        return kept[static_cast<std::size_t>(level - saved.low)];
    }

    // The last of `count` states (in step order, got by `at`) that began with the level's threshold still at
    // or above the bound; the first one always did.
    template <class At>
    std::size_t LastAtOrAbove(bool column, std::int32_t level, std::int32_t bound, std::size_t count, At&& at) const
    {
        std::size_t lo = 0, hi = count - 1;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo + 1) / 2;
            if (SavedThreshold(column, level, at(mid)) >= bound)
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    }

    // The link where the level's threshold first fell below `bound`, when that happened at a step before
    // `stepLimit` (a column link's step is its j, a row link's its i); i = 0 otherwise.
    Pair Crossing(bool column, std::int32_t level, std::int32_t bound, std::int32_t stepLimit)
    {
        const auto& ends = column ? m_finalCol : m_finalRow;
        if (ends[static_cast<std::size_t>(level)] >= bound)
            return {};
        // The span, then the stretch of it, that began with the threshold still at or above the bound holds
        // the crossing.
        const std::size_t span = LastAtOrAbove(column, level, bound, m_saved.size(),
                                               [this](std::size_t s) -> const Saved& { return m_saved[s]; });
        if (m_saved[span].step >= stepLimit)
            return {};
        const StretchLinks* links = nullptr;
        if (m_spill) {
            links = &Spilled(span, level);
        } else if (Decoded(span)) {
            links = &Stored(span, level);
        } else {
            if (m_cur.span != span)
                SaveBetween(span, level);
            const std::size_t q = LastAtOrAbove(column, level, bound, m_cur.between.size() + 1,
                                                [this](std::size_t k) -> const Saved& { return Between(k); });
            if (Between(q).step >= stepLimit)
                return {};
            links = &Swept(q, level);
        }
        const Pair link = links->FirstBelow(column, level, bound);
        return (column ? link.j : link.i) < stepLimit ? link : Pair{};
    }

    // The step after span s.
    std::int32_t SpanEnd(std::size_t s) const { return s + 1 < m_saved.size() ? m_saved[s + 1].step : m_m + 1; }
    // State k of the span swept again: its first state, then those saved in between.
    const Saved& Between(std::size_t k) const { return k == 0 ? m_saved[m_cur.span] : m_cur.between[k - 1]; }

    // Every other span joins the one before it; answers the bytes the states left take. (The store is empty
    // by then: it goes when the storing ends.)
    std::size_t Thin()
    {
        std::size_t kept = 0, bytes = 0;
        for (std::size_t s = 0; s < m_saved.size(); s += 2) {
            bytes += m_saved[s].Bytes();
            if (kept != s)
                m_saved[kept] = std::move(m_saved[s]);
            ++kept;
        }
        m_saved.resize(kept);
        return bytes;
    }

    // Span s swept again up to `level`: taken from the read-ahead when a thread swept it, else swept here; then
    // the spans below it are handed to the read-ahead.
    void SaveBetween(std::size_t s, std::int32_t level)
    {
        if (!m_ahead || !m_ahead->Take(s, level, m_cur))
            SweepSpan(m_sweep, m_kept, m_over, s, level, m_cur, nullptr);
        // Threads only once a span is worth sweeping ahead: each holds a stretch's links.
        if (!m_ahead && m_readAhead > 0 && s > 0 && WorthReadingAhead(s - 1))
            m_ahead = std::make_unique<ReadAhead>(*this, m_readAhead);
        if (m_ahead)
            m_ahead->Ask(s, level);
    }

    // No level above the top one where span s ends changes in it, so none is read in it: a span read ahead is
    // swept up to that level, not the lower one the read-back will enter it at. Worth it only where those
    // levels are few beside the ones the span passes (`low` rises by that many in it); where thresholds spread
    // far above `low`, sweeping them would cost more than the threads save.
    bool WorthReadingAhead(std::size_t s) const
    {
        if (Decoded(s))
            return true; // a stretch's worth of links at most, and no sweeping
        const Saved& first = m_saved[s];
        const Saved& next = m_saved[s + 1];
        return next.maxK - next.low <= next.low - first.low;
    }
    // The level span s is read ahead up to when the read-back is at `level`.
    std::int32_t ReadAheadLevel(std::size_t s, std::int32_t level) const { return std::min(level, m_saved[s + 1].maxK); }

    // Sweeps span s again up to `level` (the read-back goes down the levels, so higher ones are not asked for
    // again) with `sweep`, saving a state at every stretch's start; the last stretch's links go to `kept`, and
    // past its reserve to `over` (a step's links at most). False when `quit` was set on the way (`out` is then
    // incomplete).
    bool SweepSpan(Sweep<Sym>& sweep, std::vector<Link>& kept, std::vector<Link>& over, std::size_t s,
                   std::int32_t level, SpanSweep& out, const std::atomic<bool>* quit) const
    {
        out.span = s;
        out.level = level;
        out.between.clear();
        out.loaded = -1;
        sweep.Restore(m_saved[s], level);
        // The links of each stretch are kept on the way, so a span of one stretch is swept once.
        kept.clear();
        over.clear();
        std::size_t inStretch = 0;
        auto count = [&inStretch, &kept, &over](const Link& l) {
            ++inStretch;
            (kept.size() < kept.capacity() ? kept : over).push_back(l);
        };
        const std::int32_t end = SpanEnd(s);
        // Only while the levels can still change: levels below `low` never do.
        for (std::int32_t i = m_saved[s].step; i < end && sweep.Low() <= level; ++i) {
            if (quit && (i & 1023) == 0 && quit->load(std::memory_order_relaxed))
                return false;
            sweep.Step(i, count, level);
            sweep.Retire();
            if (inStretch >= m_stretchLinks && i + 1 < end && sweep.Low() <= level) {
                out.between.emplace_back();
                sweep.Save(i + 1, out.between.back(), level + 2);
                inStretch = 0;
                kept.clear();
                over.clear();
            }
        }
        // The last stretch's links: the crossings of the levels read next lie there.
        out.stretch.Index(kept, over);
        out.loaded = static_cast<std::int64_t>(out.between.size());
        return true;
    }

    // The links of stretch q of the span swept again, up to `level`, swept once more.
    const StretchLinks& Swept(std::size_t q, std::int32_t level)
    {
        if (m_cur.loaded == static_cast<std::int64_t>(q))
            return m_cur.stretch;
        const Saved& from = Between(q);
        m_sweep.Restore(from, level);
        // The buffer of the first sweep is used again: fresh memory costs a page fault per page.
        std::vector<Link>& kept = m_kept;
        kept.clear();
        // Past its reserve the links go to a second buffer: growing the first would copy it and, while
        // copying, hold it twice.
        std::vector<Link>& over = m_over;
        over.clear();
        auto keep = [&kept, &over](const Link& l) { (kept.size() < kept.capacity() ? kept : over).push_back(l); };
        const std::int32_t end = q < m_cur.between.size() ? m_cur.between[q].step : SpanEnd(m_cur.span);
        for (std::int32_t i = from.step; i < end && m_sweep.Low() <= level; ++i) {
            m_sweep.Step(i, keep, level);
            m_sweep.Retire();
        }
        m_cur.stretch.Index(kept, over);
        m_cur.loaded = static_cast<std::int64_t>(q);
        return m_cur.stretch;
    }

    // The links of span s (a single stretch) up to `level`, decoded from the store: taken from the read-ahead
    // when a thread decoded it, else decoded here; then the spans below it are handed to the read-ahead.
    const StretchLinks& Stored(std::size_t s, std::int32_t level)
    {
        if (m_cur.span == s && m_cur.loaded == 0)
            return m_cur.stretch;
        if (!m_ahead || !m_ahead->Take(s, level, m_cur))
            Decode(s, level, m_cur);
        if (!m_ahead && m_readAhead > 0 && s > 0)
            m_ahead = std::make_unique<ReadAhead>(*this, m_readAhead);
        if (m_ahead)
            m_ahead->Ask(s, level);
        return m_cur.stretch;
    }
    // Whether span s is decoded from the store rather than swept again.
    bool Decoded(std::size_t s) const { return s < m_store.Stretches(); }
    // Decodes stored span s up to `level` into `out`.
    void Decode(std::size_t s, std::int32_t level, SpanSweep& out) const
    {
        out.span = s;
        out.level = level;
        out.between.clear();
        // Its links lie from the level `low` where it began up to the top one where it ended.
        out.stretch.Begin(m_saved[s].low, std::min(m_saved[s + 1].maxK, level), m_store.Links(s));
        m_store.Read(s, level, [&out](const Link& l) { out.stretch.Add(l); });
        out.loaded = 0;
    }

    // The links of span s up to `level`, read back from the spill.
    const StretchLinks& Spilled(std::size_t s, std::int32_t level)
    {
        if (m_cur.span == s && m_cur.loaded == 0)
            return m_cur.stretch;
        std::vector<Link>& kept = m_kept;
        if (!m_spill->Read(s, kept)) {
            m_spillFailed = true;
            kept.clear();
        }
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [level](const Link& l) { return l.level > level || -l.level > level; }),
                   kept.end());
        m_cur.stretch.Index(kept);
        m_cur.span = s;
        m_cur.loaded = 0;
        return m_cur.stretch;
    }

    Sweep<Sym> m_sweep;
    std::int32_t m_m, m_n;
    std::size_t m_stretchLinks;
    std::size_t m_stateBytes;
    SweepThreads m_threads;
    LinkStore m_store;
    std::vector<Saved> m_saved; // where each span begins
    core::FinalLevels m_finalRow, m_finalCol;
    std::vector<Link> m_kept; // the links of the stretch being swept
    std::vector<Link> m_over; // those of a stretch swept again beyond m_kept's reserve
    SpanSweep m_cur; // the span the read-back is in
    LinkSpill* m_spill;
    bool m_spillFailed = false;
    unsigned m_readAhead = 0; // threads that sweep spans ahead of the read-back
    // Last: its threads end before anything they read goes.
    std::unique_ptr<ReadAhead> m_ahead;
};

// The read-back goes down the spans one by one, and each span it enters is swept again from its saved state,
// which depends on nothing the read-back finds. So while it reads one span, threads of their own sweep the
// spans below it, each with its own thresholds and cursors over the shared position lists.
template <class Sym>
class Engine<Sym>::ReadAhead {
public:
    ReadAhead(const Engine& engine, unsigned threads) : m_engine(engine)
    {
        m_sweeps.reserve(threads);
        for (unsigned t = 0; t < threads; ++t)
            m_sweeps.push_back(engine.m_sweep.Fork());
        for (unsigned t = 0; t < threads; ++t) {
            try {
                m_threads.emplace_back(vd::InStartersLocale([this, t] { Work(m_sweeps[t]); }));
            } catch (const std::system_error&) {
                break; // fewer threads read ahead fewer spans; the read-back sweeps the others itself
            }
        }
        m_ahead = m_threads.size();
    }
    ~ReadAhead()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit.store(true, std::memory_order_relaxed);
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Moves span s, swept up to `level` at least, into `into` when a thread swept it or is sweeping it (then
    // waits for it); false otherwise, and the caller sweeps it itself.
    bool Take(std::size_t s, std::int32_t level, SpanSweep& into)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto it = std::find_if(m_jobs.begin(), m_jobs.end(), [s](const auto& j) { return j->span == s; });
        if (it == m_jobs.end())
            return false;
        Job& job = **it;
        if (job.state == State::Queued || job.level < level) {
            if (job.state != State::Running)
                m_jobs.erase(it);
            return false;
        }
        // Rather than wait, the caller decodes a stored span further down that no thread took yet.
        while (job.state == State::Running) {
            Job* other = nullptr;
            for (const auto& j : m_jobs) {
                if (j->state == State::Queued && j->span < s && m_engine.Decoded(j->span) &&
                    (!other || j->span > other->span))
                    other = j.get();
            }
            if (!other) {
                m_done.wait(lock, [&job] { return job.state != State::Running; });
                break;
            }
            Run(*other, lock, [this, other] {
                m_engine.Decode(other->span, other->level, other->result);
                return true;
            });
        }
        const bool ok = job.state == State::Done;
        if (ok) {
            // The room `into` held goes to the next span read ahead: fresh memory costs a page fault per page.
            std::swap(into, job.result);
            m_spare.push_back(std::move(job.result));
        }
        m_jobs.erase(std::find_if(m_jobs.begin(), m_jobs.end(), [&job](const auto& j) { return j.get() == &job; }));
        return ok;
    }

    // The read-back is in span s at `level`: the spans just below it are swept ahead, up to that level (the
    // levels read in them are lower); what lies above s is no longer needed.
    void Ask(std::size_t s, std::int32_t level)
    {
        std::size_t added = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto passed = [s](const auto& j) { return j->span >= s && j->state != State::Running; };
            for (const auto& j : m_jobs) {
                if (passed(j) && j->state == State::Done)
                    m_spare.push_back(std::move(j->result));
            }
            m_jobs.erase(std::remove_if(m_jobs.begin(), m_jobs.end(), passed), m_jobs.end());
            // Stored spans are decoded kDecodedAhead ahead, by the threads or, one thread short, by the caller
            // while it would wait: each holds a decoded stretch, and more of them would not keep up better
            // with a read-back that reads a stretch several times faster than it is decoded.
            for (std::size_t t = 1; t <= std::max<std::size_t>(m_ahead, kDecodedAhead) && t <= s; ++t) {
                const std::size_t want = s - t;
                const bool worth = m_engine.WorthReadingAhead(want) &&
                                   (m_engine.Decoded(want) ? t <= kDecodedAhead : t <= m_ahead);
                const bool asked =
                    std::any_of(m_jobs.begin(), m_jobs.end(), [want](const auto& j) { return j->span == want; });
                // Jobs still running for spans passed by hold memory too: a thread's worth each at most.
                if (worth && !asked && m_jobs.size() < m_ahead + (m_engine.Decoded(want) ? 2 : 1)) {
                    m_jobs.push_back(std::make_unique<Job>());
                    m_jobs.back()->span = want;
                    m_jobs.back()->level = m_engine.ReadAheadLevel(want, level);
                    ++added;
                }
            }
        }
        // A thread for each new job: waking them all would send the rest back to sleep, and on a busy
        // machine each such turn waits for a core.
        for (; added > 0; --added)
            m_wake.notify_one();
    }

private:
    enum class State { Queued, Running, Done, Failed };
    struct Job {
        State state = State::Queued;
        std::size_t span = 0;
        std::int32_t level = 0; // swept up to
        SpanSweep result;       // written by the thread that sweeps it, outside the lock
    };

    void Work(Sweep<Sym>& sweep)
    {
        std::vector<Link> kept, over; // reserved at the first span swept: stored spans are decoded
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            Job* job = nullptr;
            m_wake.wait(lock, [this, &job] {
                if (m_quit.load(std::memory_order_relaxed))
                    return true;
                // The highest span first: the read-back reaches it first.
                for (const auto& j : m_jobs) {
                    if (j->state == State::Queued && (!job || j->span > job->span))
                        job = j.get();
                }
                return job != nullptr;
            });
            if (m_quit.load(std::memory_order_relaxed))
                return;
            const std::size_t s = job->span;
            const std::int32_t level = job->level;
            Run(*job, lock, [&] {
                if (m_engine.Decoded(s)) {
                    m_engine.Decode(s, level, job->result);
                    return true;
                }
                if (kept.capacity() == 0)
                    kept.reserve(m_engine.m_kept.capacity());
                return m_engine.SweepSpan(sweep, kept, over, s, level, job->result, &m_quit);
            });
        }
    }

    // Runs a queued job with `lock` let go meanwhile: `work` fills its result in the room of a span taken
    // before and answers whether it finished.
    template <class Work>
    void Run(Job& job, std::unique_lock<std::mutex>& lock, Work&& work)
    {
        job.state = State::Running;
        if (!m_spare.empty()) {
            job.result = std::move(m_spare.back());
            m_spare.pop_back();
        }
        lock.unlock();
        bool ok = false;
        try {
            ok = work();
        } catch (const std::bad_alloc&) {
            ok = false;
        } catch (const std::length_error&) {
            ok = false;
        }
        lock.lock();
        job.state = ok ? State::Done : State::Failed;
        m_done.notify_all();
    }

    const Engine& m_engine;
    std::size_t m_ahead = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::atomic<bool> m_quit{false};
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::vector<SpanSweep> m_spare; // the room of spans taken, for those read ahead next
    std::vector<Sweep<Sym>> m_sweeps; // one for each thread
    std::vector<std::thread> m_threads;
};

template <class Sym>
Outcome RunEngine(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
            std::vector<Run>& runs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links,
            std::size_t stretchLinks, LinkSpill* spill, std::size_t stateBytes, const SweepThreads& threads,
            std::size_t storeBytes, std::int64_t reach)
{
    runs.clear();
    if (links)
        *links = 0;
    if (m <= 0 || n <= 0)
        return Outcome::Done;
    // Both sequences are addressed from 1.
    Engine<Sym> engine(a - 1, m, b - 1, n, alphabet, stretchLinks, spill, stateBytes, threads, storeBytes, reach);
    return engine.Compute(runs, sweepStep, readStep, links);
}

// Threads set for the program; none set: as the machine allows, a few at most, since other work shares it.
std::atomic<int> g_sweepWorkers{-1};

} // namespace

SweepThreads DefaultSweepThreads()
{
    SweepThreads threads;
    const int set = g_sweepWorkers.load(std::memory_order_relaxed);
    // The cores the process may run on, not those of the machine: a process held to a few of them (a
    // container, a pinned run) would otherwise start more threads than it has cores.
    const unsigned cores = UsableCores();
    threads.workers = set >= 0 ? static_cast<unsigned>(set) : std::min(3u, cores > 1 ? cores - 1 : 0u);
    threads.workers = std::min(threads.workers, kMaxSweepWorkers);
    return threads;
}

void SetSweepWorkers(unsigned workers)
{
    g_sweepWorkers.store(static_cast<int>(std::min(workers, kMaxSweepWorkers)), std::memory_order_relaxed);
}

template <class Sym>
Outcome Subsequence(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
                    std::vector<Run>& runs, const SubsequenceOptions& o)
{
    try {
        return RunEngine(a, m, b, n, alphabet, runs, o.sweepStep, o.readStep, o.links, o.stretchLinks, o.spill,
                         o.stateBytes, o.threads ? *o.threads : DefaultSweepThreads(), o.storeBytes, o.reach);
    } catch (const std::bad_alloc&) {
        runs.clear();
        return Outcome::OutOfMemory;
    } catch (const std::length_error&) {
        runs.clear();
        return Outcome::OutOfMemory;
    }
}

std::size_t Length(const std::vector<Run>& runs)
{
    std::size_t length = 0;
    for (const Run& r : runs)
        length += static_cast<std::size_t>(r.length);
    return length;
}

std::size_t Matched(const std::vector<Run>& runs)
{
    return !runs.empty() && runs.front().i == 0 ? 0 : Length(runs);
}

std::vector<Pair> Pairs(const std::vector<Run>& runs)
{
    std::vector<Pair> pairs;
    pairs.reserve(Length(runs));
    for (const Run& r : runs) {
        for (std::int32_t t = 0; t < r.length; ++t)
            pairs.push_back(r.i == 0 ? Pair{} : Pair{r.i + t, r.j + t});
    }
    return pairs;
}

template <class Sym>
std::int32_t SubsequenceLength(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet)
{
    if (m <= 0 || n <= 0)
        return 0;
    const auto count = [&](Sweep<Sym>& sweep) {
        // Addressed from 1, as in Run; the levels the full sweep reaches are these.
        sweep.Assign(a - 1, m, b - 1, n, alphabet);
        const auto none = [](const Link&) {};
        for (std::int32_t i = 1; i <= m; ++i)
            sweep.Step(i, none, m); // every level, as the full sweep steps
        return sweep.MaxK();
    };
    // Table items are counted pair after pair, most of them short: a thread sweeps those in one sweep of its
    // own, whose lists and thresholds keep their room instead of being made and given back for every pair.
    constexpr std::int32_t kShort = 1 << 12;
    if (n > kShort) {
        Sweep<Sym> sweep;
        return count(sweep);
    }
    thread_local Sweep<Sym> kept;
    return count(kept);
}

template std::int32_t SubsequenceLength<std::uint8_t>(const std::uint8_t*, std::int32_t, const std::uint8_t*,
                                                      std::int32_t, std::uint32_t);

template Outcome Subsequence<std::uint8_t>(const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                                           std::uint32_t, std::vector<Run>&, const SubsequenceOptions&);
template Outcome Subsequence<std::uint32_t>(const std::uint32_t*, std::int32_t, const std::uint32_t*, std::int32_t,
                                            std::uint32_t, std::vector<Run>&, const SubsequenceOptions&);

} // namespace vd::lcs
