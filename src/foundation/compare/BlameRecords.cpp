// The per-line store of one compared side's blame records.
#include "foundation/compare/BlameRecords.h"

#include <algorithm>
#include <cwctype>

#include "foundation/text/CaseFold.h"

namespace {

std::uint64_t HashNumber(const std::wstring& hash)
{
    std::uint64_t value = 0;
    for (wchar_t c : hash) {
        if (!std::iswxdigit(c))
            return 0; // a boundary commit's '^' makes every such hash 0
        value = value * 16 + static_cast<std::uint64_t>(std::iswdigit(c) ? c - L'0' : std::towlower(c) - L'a' + 10);
    }
    return value;
}

// Blame labels a commit by its first eight hex digits (seven after a boundary commit's '^'), the commit lists by
// their full or short hash: the same commit when the shorter is where the longer starts.
bool NamesTheSameCommit(const std::wstring& label, const std::wstring& hash)
{
    constexpr std::size_t kShortest = 7; // git's shortest abbreviation
    const std::wstring a = label.starts_with(L'^') ? label.substr(1) : label;
    const std::wstring b = hash.starts_with(L'^') ? hash.substr(1) : hash;
    const std::size_t n = std::min(a.size(), b.size());
    return n >= kShortest && vd::EqualNoCase(a.substr(0, n), b.substr(0, n));
}

} // namespace

bool CGitBlameWrapper::AddBlameItem(int iLineNum, const stBlameLogItem& item, const wchar_t* pwcszLine)
{
    if (iLineNum < 0 || item.wsHash_.empty() || item.wsLineNum_.empty() || item.wsAuthor_.empty() ||
        item.wsNumber_.empty())
        return false;
    stBlameLogItem copy = item;
    copy.ullHashNum_ = HashNumber(copy.wsHash_);
    copy.bActive_ = pwcszLine && copy.wsCommit_ == pwcszLine;
    const std::lock_guard<std::mutex> lock(m_lock);
    m_mpBlame[iLineNum][copy.ullHashNum_] = std::move(copy);
    return false;
}

bool CGitBlameWrapper::GetBlameItem(int iLineNum, stBlameLogItem& item, const std::wstring& wsHashToUse) const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    const auto line = m_mpBlame.find(iLineNum);
    if (line == m_mpBlame.end() || line->second.empty())
        return false;
    if (!wsHashToUse.empty())
        for (const auto& [number, candidate] : line->second)
            if (NamesTheSameCommit(candidate.wsHash_, wsHashToUse)) {
                item = candidate;
                return true;
            }
    for (const auto& [number, candidate] : line->second)
        if (candidate.bActive_) {
            item = candidate;
            return true;
        }
    return false;
}

void CGitBlameWrapper::ClearAllItems()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_mpBlame.clear();
}

void CGitBlameWrapper::ResetActiveItems()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    for (auto& [line, items] : m_mpBlame)
        for (auto& [number, item] : items)
            item.bActive_ = false;
}

void CGitBlameWrapper::ResetLineActiveItems(int iLineNum)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    const auto line = m_mpBlame.find(iLineNum);
    if (line != m_mpBlame.end())
        for (auto& [number, item] : line->second)
            item.bActive_ = false;
}

void CGitBlameWrapper::SetActiveItem(int iLineNum, const wchar_t* pwcszLine)
{
    if (!pwcszLine || !*pwcszLine)
        return;
    const std::lock_guard<std::mutex> lock(m_lock);
    const auto line = m_mpBlame.find(iLineNum);
    if (line != m_mpBlame.end())
        for (auto& [number, item] : line->second)
            item.bActive_ = item.wsCommit_ == pwcszLine;
}

bool CGitBlameWrapper::SetCurrentName(const wchar_t* pwcszNewName)
{
    if (!pwcszNewName || !*pwcszNewName)
        return false;
    const std::lock_guard<std::mutex> lock(m_lock);
    if (!m_wsCurrentName.empty() && vd::EqualNoCase(m_wsCurrentName, pwcszNewName))
        return true;
    m_wsCurrentName = pwcszNewName;
    return false;
}
