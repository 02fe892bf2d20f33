// Parsing "blame -n" lines into records, and the per-line store of one side's records.
#include "git/GitBlame.h"
#include "git/GitText.h"

#include <cwchar>
#include <cwctype>

namespace vdgit {

CStringListW BlameArguments(const std::wstring& revision, const std::wstring& name)
{
    CStringListW args{L"blame", L"-n", L"--abbrev=7"};
    if (!revision.empty())
        args.push_back(revision);
    args.push_back(L"--");
    args.push_back(name);
    return args;
}

bool BlameBordersAreValid(long iPos1, long iPos2, long iLength)
{
    return iPos1 >= 0 && iPos2 > 0 && iPos1 < iPos2 && iPos1 < iLength && iPos2 < iLength;
}

namespace {

bool AllDigits(const std::wstring& s, std::size_t from, std::size_t to)
{
    if (from >= to)
        return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::iswdigit(s[i]))
            return false;
    return true;
}

std::uint32_t Number(const std::wstring& text)
{
    return static_cast<std::uint32_t>(std::wcstoul(text.c_str(), nullptr, 10));
}

} // namespace

void ParseGitBlameLog(const CStringListW* pvwsBlameLog, std::vector<stBlameLogItem>& vBlameLog)
{
    if (!pvwsBlameLog)
        return;
    for (const std::wstring& line : *pvwsBlameLog) {
        if (line.empty())
            continue;
        const std::size_t p1 = line.find(L" (");
        if (p1 == std::wstring::npos || p1 <= 9)
            continue;
        // The final line number closes the parenthesis: the first ") " right after digits, so an author
        // name holding ") " does not end the author early.
        std::size_t p2 = line.find(L") ", p1 + 2);
        std::size_t p3 = std::wstring::npos;
        while (p2 != std::wstring::npos) {
            p3 = line.rfind(L' ', p2);
            if (p3 != std::wstring::npos && p3 > p1 + 2 && AllDigits(line, p3 + 1, p2))
                break;
            p2 = line.find(L") ", p2 + 1);
        }
        if (p2 == std::wstring::npos || p3 == std::wstring::npos)
            continue;
        if (!(p1 + 2 < p3 && p3 + 1 < p2 && p2 + 2 <= line.size() - 1))
            continue;
        if (!BlameBordersAreValid(static_cast<long>(p1), static_cast<long>(p2), static_cast<long>(line.size())))
            continue;
        stBlameLogItem item;
        item.wsHash_ = line.substr(0, 8);
        // With a renamed file git puts the old name before the number: the number is the last word.
        std::wstring lineNum = line.substr(9, p1 - 9);
        while (!lineNum.empty() && lineNum.back() == L' ')
            lineNum.pop_back();
        const std::size_t blank = lineNum.find_last_of(L' ');
        if (blank != std::wstring::npos)
            lineNum = lineNum.substr(blank + 1);
        if (lineNum.empty())
            continue;
        item.wsLineNum_ = lineNum;
        item.wsAuthor_ = line.substr(p1 + 2, p3 - (p1 + 2));
        item.wsNumber_ = line.substr(p3 + 1, p2 - (p3 + 1));
        std::wstring text = line.substr(p2 + 2);
        while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n'))
            text.pop_back();
        item.wsCommit_ = text;
        item.uiLineNumber_ = Number(item.wsLineNum_);
        item.uiNumber_ = Number(item.wsNumber_);
        vBlameLog.push_back(std::move(item));
    }
}

} // namespace vdgit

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
            if (vdgit::EqualNoCase(candidate.wsHash_, wsHashToUse)) {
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
    if (!m_wsCurrentName.empty() && vdgit::EqualNoCase(m_wsCurrentName, pwcszNewName))
        return true;
    m_wsCurrentName = pwcszNewName;
    return false;
}
