// Finding the regions of ignore-between rules in a table, reading them line by line, and copying a
// session's ignore options.
#include "model/IgnoreRulesBetween.h"

#include <iterator>
#include <string_view>

#include <wx/string.h>

#include "foundation/compare/TextIgnoreOptions.h"
#include "foundation/encoding/Utf8Symbols.h"
#include "model/TextResultWrapper.h"

namespace {

// In a rule's marker text "$$" stands for a single "$"; a lone "$" as end marker means the line's end.
std::string Marker(const std::string& text) { return text == "$$" ? std::string("$") : text; }

// Searches yield byte offsets; this turns one into characters. In "é//" the marker at byte 2
// starts at character 1.
int Chars(const char* text, int length, int bytes)
{
    return bytes <= 0 ? 0 : korta_util::GetUTF8CharUnicodeLength(text, length, bytes);
}

// Rule ids match without regard to letter case, so one GUID written in upper and in lower case
// still pairs up.
bool SameRule(const std::wstring& a, const std::wstring& b)
{
    return wxString(a).IsSameAs(wxString(b), false);
}

// Records on one line what one rule finds there; false when the rule finds nothing.
bool ScanLine(const stTxtIgnoreRule& rule, int line, std::string_view text, int terminator,
              mpIgnoreRulesBetween& map)
{
    const int length = static_cast<int>(text.size());
    const std::string from = Marker(rule.sFrom);
    std::size_t start = std::string_view::npos;
    // An empty start marker would be found at offset 0 of every line, so it is not searched for.
    if (!from.empty())
        start = text.find(from);
    const bool startFound = start != std::string_view::npos;
    if (startFound) {
        stWrapperIgnoreRuleBetween entry;
        entry.iRealLineFrom = line;
        entry.iStartPosFromA = static_cast<int>(start);
        entry.iStartPosFromW = Chars(text.data(), length, static_cast<int>(start));
        entry.iType = VD_IGNORE_BETWEEN_START;
        entry.sRuleFrom = from;
        entry.wsRuleGUIDFrom = rule.wsGUID;
        map[line] = entry;
    }
    int endPos = -1;
    std::string to;
    if (rule.sTo == "$") {
        // The region stops before the terminator: "a//b" with a two-byte line ending has length 6,
        // so the end is 4. Such a rule records an end on every line, and the pairing sorts out
        // which count.
        endPos = length - terminator;
    } else {
        to = Marker(rule.sTo);
        if (to.empty())
            return startFound;
        // The search resumes after the start marker, so that equal markers do not match the same
        // text twice: with a quote for both, a"b"c starts at 1, is searched from 2 and ends at 4.
        // Without a start the whole line is searched, as the region may have opened earlier.
        const std::size_t at = text.find(to, startFound ? start + from.size() : 0);
        if (at == std::string_view::npos)
            return startFound;
        endPos = static_cast<int>(at + to.size());
    }
    stWrapperIgnoreRuleBetween& entry = map[line];
    if (!startFound)
        entry = stWrapperIgnoreRuleBetween();
    entry.iRealLineTo = line;
    entry.iStartPosToA = endPos;
    entry.iStartPosToW = Chars(text.data(), length, endPos);
    entry.sRuleTo = to;
    entry.wsRuleGUIDTo = rule.wsGUID;
    entry.iType |= VD_IGNORE_BETWEEN_END;
    return true;
}

// Keeps the starts that find an end of their rule after them, with that end, and drops the rest.
void PairStartsAndEnds(mpIgnoreRulesBetween& map)
{
    // Regions are taken from the top down and do not nest: once a start has its end, the walk goes
    // on after that end's line.
    for (auto it = map.begin(); it != map.end();) {
        stWrapperIgnoreRuleBetween& start = it->second;
        if (!(start.iType & VD_IGNORE_BETWEEN_START)) {
            if (start.iType == VD_IGNORE_BETWEEN_END)
                it = map.erase(it);
            else
                ++it;
            continue;
        }
        auto end = map.end();
        // Only an end of the same rule closes the region; ends of other rules on the way are
        // passed over.
        for (auto j = it; j != map.end(); ++j) {
            stWrapperIgnoreRuleBetween& e = j->second;
            if (!(e.iType & VD_IGNORE_BETWEEN_END) || !SameRule(e.wsRuleGUIDTo, start.wsRuleGUIDFrom))
                continue;
            if (j != it || e.iStartPosToA >= start.iStartPosFromA) {
                end = j;
                break;
            }
            // An end of the rule before its start on the same line closes nothing.
            e.iType &= ~VD_IGNORE_BETWEEN_END;
            e.iRealLineTo = e.iStartPosToA = e.iStartPosToW = -1;
        }
        if (end == map.end()) {
            it = map.erase(it);
            continue;
        }
        if (end != it)
            map.erase(std::next(it), end);
        start.bFound = true;
        end->second.bFound = true;
        it = std::next(end);
    }
    std::erase_if(map, [](const auto& kv) { return !kv.second.bFound; });
}

} // namespace

bool CTextResultWrapper::WrapperCheckIgnoreRulesBetween(unsigned char table, const vIgnoreRules& rules,
                                                        mpIgnoreRulesBetween& out)
{
    out.clear();
    if (table > 3 || rules.empty())
        return false;
    return CheckIgnoreRulesBetween(m_aIgnoreRulesBetween[table], GetLineTableNew(table, 0), table, rules, out);
}

bool CTextResultWrapper::CheckIgnoreRulesBetween(stWrapperIgnoreRulesBetween& cache, LineTableItem* head, int table,
                                                 const vIgnoreRules& rules, mpIgnoreRulesBetween& out)
{
    out.clear();
    if (!head)
        return false;
    // The rules are read only while the cache is unfilled; afterwards its map is handed out
    // whatever rules come in. ResetIgnoreBetweenMaps has to run before changed rules or lines can
    // show.
    if (!cache.bInited) {
        mpIgnoreRulesBetween& map = cache.ignoreRulesBetweenMap;
        map.clear();
        // Real lines count from 1, and the loop header raises the number, so that a line without
        // text still takes one.
        int line = 1;
        unsigned int lineNo = 0, total = 0;
        for (LineTableItem* item = GetNextItemNew(static_cast<unsigned char>(table), head, lineNo, total, 0); item;
             item = GetNextItemNew(static_cast<unsigned char>(table), item, lineNo, total, 0), ++line) {
            const bool edited = (item->btLineDataNew & kLineEdited) && item->pEdited;
            const char* text = edited ? item->pEdited->pStr : item->psLine;
            const std::uint64_t length = edited ? item->pEdited->dwLineLength : item->dwLineLength;
            if (!text)
                continue;
            const int terminator = ((item->btLineDataNew & 0x80) ? 1 : 0) + ((item->btLineDataNew & 0x40) ? 1 : 0);
            for (const stTxtIgnoreRule& rule : rules)
                ScanLine(rule, line, std::string_view(text, static_cast<std::size_t>(length)), terminator, map);
        }
        if (map.empty())
            return false; // nothing was found: the next check looks again
        // Pairing waits for the whole table, as an end can lie on a later line than its start. It
        // may leave the map empty; the cache still counts as filled, and later checks return false
        // without another scan.
        PairStartsAndEnds(map);
        cache.bInited = true;
    }
    out = cache.ignoreRulesBetweenMap;
    return !out.empty();
}

void CTextResultWrapper::ResetIgnoreBetweenMaps(unsigned char table)
{
    if (table > 3)
        return;
    m_aIgnoreRulesBetween[table].ignoreRulesBetweenMap.clear();
    m_aIgnoreRulesBetween[table].bInited = false;
}

namespace korta_util {

bool GetIgnoreBetweenStateAndPos(const mpIgnoreRulesBetween& map, int iRealLineNum, int& iIgnoreBetweenState,
                                 int& iIgnoreBetweenStartA, int& iIgnoreBetweenStopA, int& iIgnoreBetweenStartW,
                                 int& iIgnoreBetweenStopW)
{
    if (map.empty())
        return false;
    // A line after a start lies inside the region; a line after an end lies outside.
    if (iIgnoreBetweenState == VD_IGNORE_BETWEEN_STARTS)
        iIgnoreBetweenState = VD_IGNORE_BETWEEN_INSIDE;
    else if (iIgnoreBetweenState == VD_IGNORE_BETWEEN_ENDS || iIgnoreBetweenState == VD_IGNORE_BETWEEN_STARTS_ENDS)
        iIgnoreBetweenState = VD_IGNORE_BETWEEN_OUTSIDE;
    const auto it = map.find(iRealLineNum);
    if (it == map.end())
        return true;
    const stWrapperIgnoreRuleBetween& e = it->second;
    if (e.iRealLineFrom == iRealLineNum && (e.iType & VD_IGNORE_BETWEEN_START)) {
        iIgnoreBetweenStartA = e.iStartPosFromA;
        iIgnoreBetweenStartW = e.iStartPosFromW;
        iIgnoreBetweenState = VD_IGNORE_BETWEEN_STARTS;
    }
    // The end is read after the start, so that a line with both turns STARTS into STARTS_ENDS. A
    // STARTS left from the line before has already become INSIDE above, so it cannot be mistaken
    // for this line's.
    if (e.iRealLineTo == iRealLineNum && (e.iType & VD_IGNORE_BETWEEN_END)) {
        iIgnoreBetweenStopA = e.iStartPosToA;
        iIgnoreBetweenStopW = e.iStartPosToW;
        iIgnoreBetweenState =
            iIgnoreBetweenState == VD_IGNORE_BETWEEN_STARTS ? VD_IGNORE_BETWEEN_STARTS_ENDS : VD_IGNORE_BETWEEN_ENDS;
    }
    return true;
}

bool CopyIgnoreOptions(stTMSIgnoreOptions& dst, const stTMSIgnoreOptions& src)
{
    // Compared before the assignment, which would hide the differences. A change in the rule lists
    // alone is copied but gives false.
    const bool differed = dst.m_bIgnoreBlankLines != src.m_bIgnoreBlankLines || dst.m_bIgnoreCase != src.m_bIgnoreCase ||
                          dst.m_bIgnoreLineTermDiffs != src.m_bIgnoreLineTermDiffs ||
                          dst.m_bIgnoreWSpace != src.m_bIgnoreWSpace || dst.m_nIgnoreFromBegin != src.m_nIgnoreFromBegin ||
                          dst.m_nIgnoreTillEnd != src.m_nIgnoreTillEnd;
    dst = src;
    return differed;
}

} // namespace korta_util
