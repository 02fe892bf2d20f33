// The aligned view of one side's rows or columns: building it from the compare's items, numbering and hiding.
#include "table/TableViewMap.h"

#include <algorithm>

// Empties the items and the views but leaves the counters alone; ResetCounters clears those. A
// first of 0 with a last of -1 is an empty range of same-numbered items.
void TableViewMap::Reset()
{
    m_size = 0;
    ClearReals();
    m_visibleToVirt.clear();
    m_virtToVisible.clear();
    m_sameSize = 0;
    m_sameFirst = 0;
    m_sameLast = -1;
    m_diffToVirt.clear();
    m_notMatch.clear();
    m_diffFilled = m_matchFilled = m_matchSlots = 0;
    m_builtSize = 0;
}

void TableViewMap::ResetCounters() { m_virtual = m_match = m_matchFaked = m_diff = m_diffFaked = m_visible = 0; }

// Must come before the first SetEntry, which drops items at or past m_size. A bound of 0 or less
// leaves the size 0, so nothing is written.
void TableViewMap::Create(int nSize)
{
    ClearReals();
    // Items are kept as they are written: the size a caller gives is only a bound, often twice the items.
    m_size = nSize > 0 ? static_cast<std::size_t>(nSize) + 2 : 0;
    // Room for every item up to the bound, so that a compare's lay-out never moves them (Build trims it).
    m_kinds.reserve(m_size);
    // One bit for each item, 64 to a word, plus a word for a part-filled end.
    m_present.reserve(m_size / 64 + 1);
    m_presentBefore.reserve(m_size / 64 + 1);
}

// Writes the item at the caller's running place and moves that place on even when the item is
// dropped. Rows are numbered from 1, so v = 0 writes row item 1 but column item 0. Items beyond
// m_virtual are dropped, so that counter must be set beforehand.
void TableViewMap::SetEntry(int& v, int real, unsigned type)
{
    const int at = m_kind == kRows ? v + 1 : v;
    if (Exists() && v < m_virtual && at >= 0 && static_cast<std::size_t>(at) < m_size) {
        const auto i = static_cast<std::size_t>(at);
        // Items skipped read as zeroed.
        while (m_kinds.size() < i)
            AppendReal(0);
        if (i == m_kinds.size()) {
            AppendReal(real);
        } else if (RealAt(i) != real) {
            // A number changed afterwards would no longer follow from counting, so all numbers are
            // listed before this one is replaced.
            SpellOutReals();
            m_reals[i] = real;
        }
        // Only the kind bits are replaced; a hidden mark already on the item stays.
        m_kinds[i] = static_cast<std::uint8_t>((m_kinds[i] & ~kVirtKindBits) | (type & kVirtKindBits));
    }
    ++v;
}

void TableViewMap::ClearReals()
{
    m_kinds.clear();
    m_reals.clear();
    m_present.clear();
    m_presentBefore.clear();
    m_firstReal = m_nextReal = m_presentCount = 0;
    m_counted = true;
}

// Real numbers that rise by one are not stored: a bit tells whether the item has one, and the
// first number plus the present items before it gives the value. Rows 0, 5, 6, 0, 7 keep
// m_firstReal = 5 and bits 0, 1, 1, 0, 1; the last item has two present before it, so 5 + 2 = 7. A
// following 9 breaks the count, and from then on each number is stored in m_reals.
void TableViewMap::AppendReal(std::int32_t real)
{
    const std::size_t i = m_kinds.size();
    if (m_counted) {
        const bool present = real != NoReal();
        if (!present || m_presentCount == 0 || real == m_nextReal) {
            // Each word starts with the count of present items before it, so counting up to an
            // item needs the bits of one word only.
            if (i % 64 == 0) {
                m_present.push_back(0);
                m_presentBefore.push_back(m_presentCount);
            }
            if (present) {
                if (m_presentCount == 0)
                    m_firstReal = real;
                m_present.back() |= std::uint64_t{1} << (i % 64);
                ++m_presentCount;
                m_nextReal = real + 1;
            }
            m_kinds.push_back(0);
            return;
        }
        SpellOutReals();
    }
    m_reals.push_back(real);
    m_kinds.push_back(0);
}

void TableViewMap::SpellOutReals()
{
    if (!m_counted)
        return;
    // The numbers are read out in full while the counted form still stands; only then may
    // m_counted change and the bits go.
    std::vector<std::int32_t> reals(m_kinds.size());
    for (std::size_t i = 0; i < reals.size(); ++i)
        reals[i] = RealAt(i);
    m_reals = std::move(reals);
    m_counted = false;
    m_present.clear();
    m_present.shrink_to_fit();
    m_presentBefore.clear();
    m_presentBefore.shrink_to_fit();
}

// Type 0 is a match, 1 a difference, 2 to 4 a place filled in for a difference and 5 to 7 one
// filled in for a match. Build sizes its views from these sums.
void TableViewMap::CountType(unsigned type)
{
    if (type == 0)
        ++m_match;
    else if (type == 1)
        ++m_diff;
    else if (type <= 4)
        ++m_diffFaked;
    else if (type <= 7)
        ++m_matchFaked;
}

int TableViewMap::Counter(int which) const
{
    switch (which) {
    case kDiff: return m_diff;
    case kDiffFaked: return m_diffFaked;
    case kMatch: return m_match;
    case kMatchFaked: return m_matchFaked;
    case kVirtual: return m_virtual;
    case kVisible: return m_visible;
    default: return 0;
    }
}

// Needs the items written and the counters final, as they set the size of each view. Visible and
// virtual numbers start out equal, so only a range is kept instead of two lists; the matches are
// kept as the list of items that are not matches.
void TableViewMap::Build(int realCount)
{
    const auto V = static_cast<std::size_t>(std::max(m_virtual, 0));
    m_reals.shrink_to_fit();
    m_present.shrink_to_fit();
    m_presentBefore.shrink_to_fit();
    m_kinds.shrink_to_fit();
    m_visibleToVirt.clear();
    m_virtToVisible.clear();
    m_visibleToVirt.shrink_to_fit();
    m_virtToVisible.shrink_to_fit();
    m_sameSize = m_builtSize = V + 2;
    m_sameFirst = 0;
    m_sameLast = -1;
    m_diffToVirt.assign(static_cast<std::size_t>(m_diff + m_diffFaked) + 2, 0);
    m_notMatch.clear();
    m_notMatch.shrink_to_fit();
    // The matches view has as many places as its counters give room for, as the list it stands for had.
    m_matchSlots = m_match + m_matchFaked + 2;
    m_diffFilled = m_matchFilled = 0;
    // Without items or real rows the views stay empty and m_visible keeps its value.
    if (!Exists() || realCount <= 0)
        return;
    m_visible = m_virtual;
    m_sameFirst = First();
    m_sameLast = Last();
    // Rows count their views from 1, columns from 0.
    int k = m_kind == kRows ? 1 : 0, m = k;
    const int noReal = m_kind == kRows ? 0 : -1;
    ForEachRealOf(First(), Last(), [&](int i, int real) {
        const unsigned t = KindByte(i) & kVirtKindBits;
        // Differences go into the view and also into m_notMatch. A type 0 item with no real
        // number, or one that finds its view full, goes into m_notMatch alone. Items come in
        // rising order, which the binary searches over both lists rely on.
        if (t >= 1 && t <= 4 && static_cast<std::size_t>(k) < m_diffToVirt.size()) {
            m_diffToVirt[static_cast<std::size_t>(k++)] = i;
            ++m_diffFilled;
            m_notMatch.push_back(i);
        } else if (((t == 0 && real != noReal) || (t >= 5 && t <= 7)) && m < m_matchSlots) {
            ++m;
            ++m_matchFilled;
        } else {
            m_notMatch.push_back(i);
        }
    });
    m_notMatch.shrink_to_fit();
}

// Finds the n-th match, n from 0, by skipping the items left out. For rows with m_notMatch = {3,
// 4, 7} the matches are 1, 2, 5, 6, 8; for n = 2 the items 3 and 4 have two matches before them
// and 7 has four, so lo ends at 2 and the result is 1 + 2 + 2 = 5.
int TableViewMap::NthMatch(int n) const
{
    // Before the n-th match stand n matches and every item left out whose place leaves at most n matches before
    // it; an item left out at list place j has (item - First - j) matches before it, rising with j.
    int lo = 0, hi = static_cast<int>(m_notMatch.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m_notMatch[static_cast<std::size_t>(mid)] - First() - mid <= n)
            lo = mid + 1;
        else
            hi = mid;
    }
    return First() + n + lo;
}

// The reverse count: with {3, 4, 7} left out, row item 7 has 7 - 1 - 2 = 4 matches before it.
int TableViewMap::MatchesBefore(int virt) const
{
    const auto left = std::lower_bound(m_notMatch.begin(), m_notMatch.end(), virt) - m_notMatch.begin();
    return virt - First() - static_cast<int>(left);
}

// -1 means outside the map; 0 means inside it but never written.
int TableViewMap::RealOf(int virt) const
{
    if (!Exists() || !InRange(virt) || static_cast<std::size_t>(virt) >= m_size)
        return -1;
    return static_cast<std::size_t>(virt) < m_kinds.size() ? RealAt(static_cast<std::size_t>(virt)) : 0;
}

unsigned TableViewMap::TypeOf(int virt) const
{
    if (!Exists() || !InRange(virt))
        return 0;
    return KindByte(virt) & kVirtKindBits;
}

TableViewMap::stRunState TableViewMap::RunState(int first, int last) const
{
    stRunState state;
    if (!Exists())
        return state;
    // Past the size, the written reals or the range, RealOf is not above 0: those items have no real item.
    const long long end = std::min({static_cast<long long>(Last()), static_cast<long long>(m_size) - 1,
                                    static_cast<long long>(m_kinds.size()) - 1, static_cast<long long>(last)});
    for (long long v = std::max(first, First()); v <= end; ++v) {
        if (RealAt(static_cast<std::size_t>(v)) <= 0)
            continue;
        state.present = true;
        const unsigned kind = KindByte(static_cast<int>(v)) & kVirtKindBits;
        if (kind >= kVirtDiff && kind < kVirtGapLeft) {
            // A differing item has set both flags by now, so the rest of the run cannot change the
            // answer.
            state.different = true;
            break;
        }
    }
    return state;
}

// A nonzero m_sameSize means the numbers are still the same range and the two lists are empty;
// once SpellOutVisible has run, the list answers.
int TableViewMap::VirtualFromVisible(int visible) const
{
    if (visible < 0 || visible > Last())
        return -1;
    if (m_sameSize != 0)
        return static_cast<std::size_t>(visible) < m_sameSize ? SameNumber(visible) : -1;
    return static_cast<std::size_t>(visible) < m_visibleToVirt.size() ? m_visibleToVirt[static_cast<std::size_t>(visible)]
                                                                      : -1;
}

int TableViewMap::VisibleFromVirtual(int virt) const
{
    if (virt < 0 || virt > Last())
        return -1;
    if (m_sameSize != 0)
        return static_cast<std::size_t>(virt) < m_sameSize ? SameNumber(virt) : -1;
    return static_cast<std::size_t>(virt) < m_virtToVisible.size() ? m_virtToVisible[static_cast<std::size_t>(virt)]
                                                                   : -1;
}

// k counts from 1 for rows and columns alike. Row views leave place 0 unused, so only columns
// subtract one.
int TableViewMap::DiffViewItem(int k) const
{
    const int at = m_kind == kRows ? k : k - 1;
    if (at < 0 || static_cast<std::size_t>(at) >= m_diffToVirt.size() || k > m_diff + m_diffFaked)
        return -1;
    return m_diffToVirt[static_cast<std::size_t>(at)];
}

// The match view has no list of its own: the place is turned into a match index and NthMatch finds
// the item.
int TableViewMap::MatchViewItem(int k) const
{
    const int at = m_kind == kRows ? k : k - 1;
    if (at < 0 || at >= m_matchSlots || k > m_match + m_matchFaked)
        return -1;
    // The view's places are filled from the first (rows from 1); places never filled hold 0.
    const int n = at - First();
    return n >= 0 && n < m_matchFilled ? NthMatch(n) : 0;
}

int TableViewMap::ViewPosition(const std::vector<int>& list, int start, int filled, int virt)
{
    // Build fills a view in rising virtual numbers.
    const auto first = list.begin() + start;
    const auto last = first + filled;
    const auto found = std::lower_bound(first, last, virt);
    return found != last && *found == virt ? static_cast<int>(found - list.begin()) : -1;
}

// The first row difference stands at place 1 and gets number 2; the first column difference stands
// at place 0 and gets 1. An item that is no difference gets 0.
int TableViewMap::DiffViewNumber(int virt) const
{
    if (virt < 0 || static_cast<std::size_t>(virt) >= m_builtSize)
        return 0;
    // The number Build gave the item: one past its place in the view.
    const int at = ViewPosition(m_diffToVirt, First(), m_diffFilled, virt);
    return at < 0 ? 0 : at + 1;
}

int TableViewMap::MatchViewNumber(int virt) const
{
    if (virt < First() || static_cast<std::size_t>(virt) >= m_builtSize ||
        std::binary_search(m_notMatch.begin(), m_notMatch.end(), virt))
        return 0;
    // Items past the last match of the view have as many matches before them as the view holds, or more.
    const int n = MatchesBefore(virt);
    return n < m_matchFilled ? First() + n + 1 : 0;
}

// Hiding takes a visible number, showing a virtual one, because a hidden item has no visible
// number. Only the mark changes here; the numbering follows at the next UpdateOnHideShow.
void TableViewMap::SetHidden(int number, bool bHidden)
{
    const int virt = bHidden ? VirtualFromVisible(number) : number;
    if (!Exists() || !InRange(virt) || static_cast<std::size_t>(virt) >= m_size)
        return;
    const auto i = static_cast<std::size_t>(virt);
    if (i >= m_kinds.size()) {
        if (!bHidden)
            return;
        // A mark needs a byte to stand in, so the unwritten items up to this one are added.
        // Showing an unwritten item has nothing to clear.
        while (m_kinds.size() <= i)
            AppendReal(0);
    }
    m_kinds[i] = static_cast<std::uint8_t>(bHidden ? (m_kinds[i] | kVirtHiddenBit) : (m_kinds[i] & ~kVirtHiddenBit));
}

bool TableViewMap::GetHidden(int virt) const { return Exists() && InRange(virt) && (KindByte(virt) & kVirtHiddenBit) != 0; }

// Both lists are filled from the range before m_sameSize drops to 0, which switches the lookups
// over to them.
void TableViewMap::SpellOutVisible()
{
    if (m_sameSize == 0)
        return;
    m_visibleToVirt.resize(m_sameSize);
    m_virtToVisible.resize(m_sameSize);
    for (std::size_t i = 0; i < m_sameSize; ++i)
        m_visibleToVirt[i] = m_virtToVisible[i] = SameNumber(static_cast<int>(i));
    m_sameSize = 0;
}

// Renumbers the visible items from the hidden marks. With rows 1 to 5 and row 3 hidden, virtual to
// visible becomes 0, 1, 2, -1, 3, 4, visible to virtual becomes 0, 1, 2, 4, 5, -1, and m_visible
// is 4.
void TableViewMap::UpdateOnHideShow()
{
    if (!Exists() || (m_sameSize == 0 && (m_visibleToVirt.empty() || m_virtToVisible.empty())))
        return;
    const bool anyHidden = std::any_of(m_kinds.begin(), m_kinds.end(), [](std::uint8_t k) { return (k & kVirtHiddenBit) != 0; });
    if (!anyHidden && SameAsBuilt() && static_cast<std::size_t>(m_virtual) < m_size) {
        // Every item up to the last is shown: each keeps its own number, item 0 included.
        m_sameFirst = 0;
        m_sameLast = m_virtual;
        m_visible = m_virtual;
        return;
    }
    SpellOutVisible();
    m_visible = m_virtual;
    int next = 0;
    for (int j = 0; j <= m_virtual && static_cast<std::size_t>(j) < m_size; ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (at >= m_virtToVisible.size())
            break;
        if (KindByte(j) & kVirtHiddenBit) {
            m_virtToVisible[at] = -1;
            --m_visible;
        } else {
            m_virtToVisible[at] = next;
            m_visibleToVirt[static_cast<std::size_t>(next)] = j;
            ++next;
        }
    }
    // Visible numbers past the last shown item would still hold their earlier targets, so they are
    // set to -1.
    for (int i = next; i <= m_virtual && static_cast<std::size_t>(i) < m_visibleToVirt.size(); ++i)
        m_visibleToVirt[static_cast<std::size_t>(i)] = -1;
    m_visible = std::max(m_visible, 0);
}

// Clears the hidden marks and makes every number its own again, with no UpdateOnHideShow needed.
// False means there was nothing to reset: no views or no virtual items.
bool TableViewMap::ResetHidden()
{
    if (!Exists() || (m_sameSize == 0 && m_visibleToVirt.empty()))
        return false;
    m_visible = m_virtual;
    if (m_virtual <= 0)
        return false;
    for (std::uint8_t& k : m_kinds)
        k = static_cast<std::uint8_t>(k & ~kVirtHiddenBit);
    if (SameAsBuilt()) {
        m_sameFirst = 0;
        m_sameLast = Last();
        return true;
    }
    SpellOutVisible();
    for (int j = 0; j <= Last() && static_cast<std::size_t>(j) < m_visibleToVirt.size(); ++j) {
        const auto at = static_cast<std::size_t>(j);
        m_visibleToVirt[at] = j;
        m_virtToVisible[at] = j;
    }
    return true;
}

// The run comes with its neighbour on either side: with items 3 and 4 hidden, asking for 3 gives
// 2, 3, 4, 5. An item that is not hidden gives itself alone.
std::vector<std::uint32_t> TableViewMap::HiddenRun(int virt) const
{
    std::vector<std::uint32_t> run;
    int left = virt, right = virt;
    while (left >= First() && GetHidden(left))
        --left;
    while (right <= Last() && GetHidden(right))
        ++right;
    // A hidden run from column 0 leaves left at -1, which must not become an unsigned number. At
    // the other end the run can include Last() + 1.
    for (int i = std::max(left, 0); i <= right; ++i)
        run.push_back(static_cast<std::uint32_t>(i));
    return run;
}
