// The aligned view of one side's rows or columns: building it from the compare's items, numbering and hiding.
#include "table/TableViewMap.h"

#include <algorithm>

void TableViewMap::Reset()
{
    m_entries.clear();
    m_visibleToVirt.clear();
    m_virtToVisible.clear();
    m_diffToVirt.clear();
    m_virtToDiff.clear();
    m_matchToVirt.clear();
    m_virtToMatch.clear();
}

void TableViewMap::ResetCounters() { m_virtual = m_match = m_matchFaked = m_diff = m_diffFaked = m_visible = 0; }

void TableViewMap::Create(int nSize)
{
    m_entries.clear();
    if (nSize > 0)
        m_entries.assign(static_cast<std::size_t>(nSize) + 2, stTableVirtToRealMap());
}

void TableViewMap::SetEntry(int& v, int real, unsigned type)
{
    const int at = m_kind == kRows ? v + 1 : v;
    if (Exists() && v < m_virtual && at >= 0 && static_cast<std::size_t>(at) < m_entries.size()) {
        m_entries[static_cast<std::size_t>(at)].iRealNum = real;
        m_entries[static_cast<std::size_t>(at)].SetVirtualType(type);
    }
    ++v;
}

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

void TableViewMap::Build(int realCount)
{
    const auto V = static_cast<std::size_t>(std::max(m_virtual, 0));
    m_visibleToVirt.assign(V + 2, -1);
    m_virtToVisible.assign(V + 2, -1);
    m_diffToVirt.assign(static_cast<std::size_t>(m_diff + m_diffFaked) + 2, 0);
    m_virtToDiff.assign(V + 2, 0);
    m_matchToVirt.assign(static_cast<std::size_t>(m_match + m_matchFaked) + 2, 0);
    m_virtToMatch.assign(V + 2, 0);
    if (!Exists() || realCount <= 0)
        return;
    m_visible = m_virtual;
    // Rows count their views from 1, columns from 0.
    int k = m_kind == kRows ? 1 : 0, m = k;
    const int noReal = m_kind == kRows ? 0 : -1;
    for (int i = First(); i <= Last(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_visibleToVirt[at] = i;
        m_virtToVisible[at] = i;
        const stTableVirtToRealMap& e = m_entries[at];
        const unsigned t = e.GetVirtualType();
        if (t >= 1 && t <= 4 && static_cast<std::size_t>(k) < m_diffToVirt.size()) {
            m_diffToVirt[static_cast<std::size_t>(k)] = i;
            m_virtToDiff[at] = ++k;
        } else if (((t == 0 && e.iRealNum != noReal) || (t >= 5 && t <= 7)) &&
                   static_cast<std::size_t>(m) < m_matchToVirt.size()) {
            m_matchToVirt[static_cast<std::size_t>(m)] = i;
            m_virtToMatch[at] = ++m;
        }
    }
}

const stTableVirtToRealMap* TableViewMap::Entry(int virt) const
{
    if (!Exists() || !InRange(virt) || static_cast<std::size_t>(virt) >= m_entries.size())
        return nullptr;
    return &m_entries[static_cast<std::size_t>(virt)];
}

int TableViewMap::RealOf(int virt) const
{
    const stTableVirtToRealMap* e = Entry(virt);
    return e ? e->iRealNum : -1;
}

unsigned TableViewMap::TypeOf(int virt) const
{
    const stTableVirtToRealMap* e = Entry(virt);
    return e ? e->GetVirtualType() : 0;
}

int TableViewMap::VirtualFromVisible(int visible) const
{
    if (visible < 0 || visible > Last() || m_visibleToVirt.empty())
        return -1;
    return m_visibleToVirt[static_cast<std::size_t>(visible)];
}

int TableViewMap::VisibleFromVirtual(int virt) const
{
    if (virt < 0 || virt > Last() || m_virtToVisible.empty())
        return -1;
    return m_virtToVisible[static_cast<std::size_t>(virt)];
}

int TableViewMap::DiffViewItem(int k) const
{
    const int at = m_kind == kRows ? k : k - 1;
    if (at < 0 || static_cast<std::size_t>(at) >= m_diffToVirt.size() || k > m_diff + m_diffFaked)
        return -1;
    return m_diffToVirt[static_cast<std::size_t>(at)];
}

int TableViewMap::MatchViewItem(int k) const
{
    const int at = m_kind == kRows ? k : k - 1;
    if (at < 0 || static_cast<std::size_t>(at) >= m_matchToVirt.size() || k > m_match + m_matchFaked)
        return -1;
    return m_matchToVirt[static_cast<std::size_t>(at)];
}

int TableViewMap::DiffViewNumber(int virt) const
{
    return virt >= 0 && static_cast<std::size_t>(virt) < m_virtToDiff.size() ? m_virtToDiff[static_cast<std::size_t>(virt)] : 0;
}

int TableViewMap::MatchViewNumber(int virt) const
{
    return virt >= 0 && static_cast<std::size_t>(virt) < m_virtToMatch.size() ? m_virtToMatch[static_cast<std::size_t>(virt)] : 0;
}

void TableViewMap::SetHidden(int number, bool bHidden)
{
    const int virt = bHidden ? VirtualFromVisible(number) : number;
    if (Exists() && InRange(virt))
        m_entries[static_cast<std::size_t>(virt)].SetHidden(bHidden);
}

bool TableViewMap::GetHidden(int virt) const
{
    const stTableVirtToRealMap* e = Entry(virt);
    return e && e->GetHidden();
}

void TableViewMap::UpdateOnHideShow()
{
    if (!Exists() || m_visibleToVirt.empty() || m_virtToVisible.empty())
        return;
    m_visible = m_virtual;
    int next = 0;
    for (int j = 0; j <= m_virtual && static_cast<std::size_t>(j) < m_entries.size(); ++j) {
        if (m_entries[static_cast<std::size_t>(j)].GetHidden()) {
            m_virtToVisible[static_cast<std::size_t>(j)] = -1;
            --m_visible;
        } else {
            m_virtToVisible[static_cast<std::size_t>(j)] = next;
            m_visibleToVirt[static_cast<std::size_t>(next)] = j;
            ++next;
        }
    }
    for (int i = next; i <= m_virtual && static_cast<std::size_t>(i) < m_visibleToVirt.size(); ++i)
        m_visibleToVirt[static_cast<std::size_t>(i)] = -1;
    m_visible = std::max(m_visible, 0);
}

bool TableViewMap::ResetHidden()
{
    if (!Exists() || m_visibleToVirt.empty())
        return false;
    m_visible = m_virtual;
    if (m_virtual <= 0)
        return false;
    for (int j = 0; j <= Last(); ++j) {
        const auto at = static_cast<std::size_t>(j);
        m_entries[at].SetHidden(false);
        m_visibleToVirt[at] = j;
        m_virtToVisible[at] = j;
    }
    return true;
}

std::vector<std::uint32_t> TableViewMap::HiddenRun(int virt) const
{
    std::vector<std::uint32_t> run;
    int left = virt, right = virt;
    while (left >= First() && GetHidden(left))
        --left;
    while (right <= Last() && GetHidden(right))
        ++right;
    for (int i = std::max(left, 0); i <= right; ++i)
        run.push_back(static_cast<std::uint32_t>(i));
    return run;
}
