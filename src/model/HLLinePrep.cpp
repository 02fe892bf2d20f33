// Preparing changed lines for intra-line comparing and carrying the ranges found back to the full lines.
#include "model/HLLinePrep.h"

#include <algorithm>
#include <cstdint>

#include "foundation/compare/CompareSettings.h"
#include "model/HighlightResult.h"

namespace {

// Decodes UTF-8; a malformed sequence gives U+FFFD for its first byte so that no byte is lost.
void DecodeUtf8(const char* text, int length, std::wstring& out)
{
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; i < length;) {
        const unsigned char b = p[i];
        // The leading bits tell how many bytes follow: 0xE2 is 1110 0010, so two. A continuation
        // byte such as 0x82 fits no pattern and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        std::uint32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off by the end of the text counts as malformed, which keeps p[i + k]
        // inside it.
        bool ok = extra >= 0 && i + extra < length;
        for (int k = 1; ok && k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        // Just one byte is skipped: 0xE2 0x41 gives U+FFFD and then 'A'.
        if (!ok) {
            out.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(c));
        i += extra + 1;
    }
}

inline bool IsBlank(std::uint32_t c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(std::uint32_t c) { return c == '\r' || c == '\n'; }

// Marks the characters of the line that ignore-between regions take out of the compare.
void MarkRegions(const mpIgnoreRulesBetween& map, int iRealLineNum, int n, std::vector<unsigned char>& inRegion)
{
    // Sized to n even when no region applies, because Reduce looks up every character in it.
    inRegion.assign(static_cast<std::size_t>(n), 0);
    int state = 0, startA = -1, stopA = -1, startW = -1, stopW = -1;
    if (!korta_util::GetIgnoreBetweenStateAndPos(map, iRealLineNum, state, startA, stopA, startW, stopW))
        return;
    // Marks the characters from `from` up to but not including `to`, clamped to the line; a start
    // of -1 counts as 0.
    auto mark = [&](int from, int to) {
        for (int i = std::max(from, 0); i < std::min(to, n); ++i)
            inRegion[static_cast<std::size_t>(i)] = 1;
    };
    // Positions count characters; a region takes its start marker up to just after its end marker.
    switch (state) {
    case VD_IGNORE_BETWEEN_STARTS:
        mark(startW, n);
        break;
    case VD_IGNORE_BETWEEN_ENDS:
        mark(0, stopW);
        break;
    case VD_IGNORE_BETWEEN_STARTS_ENDS:
        // With startW 4 and stopW 9, characters 4 to 8 are marked; with startW 9 and stopW 4 in a
        // line of 12, 0 to 3 and 9 to 11.
        if (startW < stopW) {
            mark(startW, stopW);
        } else { // an earlier region ends before a new one starts
            mark(0, stopW);
            mark(startW, n);
        }
        break;
    default:
        break;
    }
}

template <class Str>
void Reduce(const Str& full, const std::vector<unsigned char>& inRegion, bool ignoreSpace, bool ignoreLineEnds,
            Str& compared, stHLPreparedLine& out)
{
    compared.clear();
    out.origPos.clear();
    out.wordsPos.clear();
    bool droppedSpace = false;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<typename Str::value_type>>(full[i]));
        // Tested first, so a blank inside a region does not count as dropped space.
        if (inRegion[i])
            continue;
        if ((ignoreSpace && IsBlank(c)) || (ignoreLineEnds && IsLineEnd(c))) {
            droppedSpace = droppedSpace || (ignoreSpace && IsBlank(c));
            continue;
        }
        // wordsPos holds the places in the reduced text that follow dropped blanks: "a b" gives
        // "ab" with origPos 0, 2 and wordsPos 1. Trailing blanks leave no entry.
        if (droppedSpace)
            out.wordsPos.push_back(static_cast<int>(compared.size()));
        droppedSpace = false;
        out.origPos.push_back(static_cast<int>(i));
        compared.push_back(full[i]);
    }
}

} // namespace

namespace korta_util {

bool IsAsciiText(const char* text, int length)
{
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

namespace {

// The preparation over one source of options: its ignore options (null for none), whether column ranges are on,
// and which 0-based columns they leave out.
template <class LeftOut>
bool Prepare(const stTMSIgnoreOptions* options, bool columnRanges, const LeftOut& leftOut, bool bUnicode,
             const char* text, int length, int iRealLineNum, const mpIgnoreRulesBetween& ignoreBetween,
             bool bForHighlighting, stHLPreparedLine& out)
{
    // Reset before the checks below, so that a false return leaves sA and sW empty and the lengths
    // 0. origPos, inRegion and the kept text may then still be an earlier line's; bKeep tells
    // whether they count.
    out.bUnicode = bUnicode;
    out.icLength = out.iKeptLength = 0;
    out.bKeep = out.bColumnsBlanked = false;
    out.sA.clear();
    out.sW.clear();
    out.wordsPos.clear();
    if (!options || !text || length <= 0)
        return false;
    if (!bUnicode && !IsAsciiText(text, length))
        return false; // narrow strings hold one character per byte

    if (bUnicode)
        DecodeUtf8(text, length, out.sW);
    else
        out.sA.assign(text, static_cast<std::size_t>(length));
    // Changes A to Z alone and one character for one, so positions stay the same.
    auto lowerAscii = [](auto& s) {
        for (auto& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<std::remove_reference_t<decltype(c)>>(c + 32);
    };
    if (options->m_bIgnoreCase) {
        if (bUnicode)
            lowerAscii(out.sW);
        else
            lowerAscii(out.sA);
    }
    int n = static_cast<int>(bUnicode ? out.sW.size() : out.sA.size());

    if (columnRanges) {
        // Column ranges count character positions of the line from 0.
        auto blank = [&](auto& s) {
            using S = std::remove_reference_t<decltype(s)>;
            S kept;
            for (int i = 0; i < static_cast<int>(s.size()); ++i) {
                // For highlighting, a left-out column becomes a 0 so that later positions hold;
                // otherwise it goes and the line shortens. Leaving columns 2 and 3 out of "abcdef"
                // gives a, b, 0, 0, e, f or "abef".
                if (!leftOut(i)) {
                    kept.push_back(s[static_cast<std::size_t>(i)]);
                } else if (bForHighlighting) {
                    kept.push_back(0);
                    out.bColumnsBlanked = true;
                }
            }
            s.swap(kept);
        };
        if (bUnicode)
            blank(out.sW);
        else
            blank(out.sA);
        n = static_cast<int>(bUnicode ? out.sW.size() : out.sA.size());
    }

    MarkRegions(ignoreBetween, iRealLineNum, n, out.inRegion);
    const bool anyRegion = std::find(out.inRegion.begin(), out.inRegion.end(), 1) != out.inRegion.end();
    if (options->m_bIgnoreWSpace || options->m_bIgnoreLineTermDiffs || anyRegion) {
        out.bKeep = true;
        out.iKeptLength = n;
        if (bUnicode) {
            // Copied first because Reduce empties its target. Lowered case and blanked columns are
            // already in the kept text.
            out.keptW = out.sW;
            Reduce(out.keptW, out.inRegion, options->m_bIgnoreWSpace != 0, options->m_bIgnoreLineTermDiffs != 0,
                   out.sW, out);
        } else {
            out.keptA = out.sA;
            Reduce(out.keptA, out.inRegion, options->m_bIgnoreWSpace != 0, options->m_bIgnoreLineTermDiffs != 0,
                   out.sA, out);
        }
        n = static_cast<int>(bUnicode ? out.sW.size() : out.sA.size());
    }
    // May be 0 with a true result, as for a line of blanks under m_bIgnoreWSpace.
    out.icLength = n;
    return true;
}

} // namespace

bool PrepareHLLine(const vd::CompareSettings& settings, bool bUnicode, const char* text, int length, int iRealLineNum,
                   const mpIgnoreRulesBetween& ignoreBetween, bool bForHighlighting, stHLPreparedLine& out)
{
    return Prepare(
        settings.GetTMSIgnoreOptions(), settings.IsTextCompareIgnore() != 0,
        [&settings](int column) { return settings.GetTextCompareIgnoreLite(column); }, bUnicode, text, length,
        iRealLineNum, ignoreBetween, bForHighlighting, out);
}

bool PrepareHLLine(const stLineCompareOptions& options, bool bUnicode, const char* text, int length, int iRealLineNum,
                   const mpIgnoreRulesBetween& ignoreBetween, bool bForHighlighting, stHLPreparedLine& out)
{
    return Prepare(
        options.ignore ? &*options.ignore : nullptr, options.columnRanges,
        [&options](int column) { return options.columns.LeftOut(column); }, bUnicode, text, length, iRealLineNum,
        ignoreBetween, bForHighlighting, out);
}

void MapHLResultToFullLines(CHighlightResult& cRes, const stHLPreparedLine& left, const stHLPreparedLine& right)
{
    // Positions are already those of the full lines when neither side was reduced.
    if (!left.bKeep && !right.bKeep)
        return;
    struct Segment {
        int from, to;
    };
    // The full-line stretches of a compared range, cut where an ignore-between region lies inside it.
    auto segments = [](const stHLPreparedLine& line, int from, int to) {
        std::vector<Segment> out;
        if (from <= 0 || !line.bKeep) {
            out.push_back({from, to});
            return out;
        }
        // Positions here count from 1, origPos from 0. For "a b c" reduced to "abc", origPos is 0,
        // 2, 4, so range 2 to 3 becomes 3 to 5.
        auto full = [&](int v) {
            if (v <= 0)
                return 0;
            if (v > line.icLength)
                return line.iKeptLength;
            return line.origPos[static_cast<std::size_t>(v - 1)] + 1;
        };
        // An empty range stays empty, its end one below the mapped start.
        const int f = full(from), t = to < from ? f - 1 : full(to);
        int start = f;
        // Cuts out region characters: 3 to 12 with a region on 6 to 8 gives 3 to 5 and 9 to 12.
        for (int p = f; p <= t; ++p) {
            const bool region = p - 1 < static_cast<int>(line.inRegion.size()) && line.inRegion[static_cast<std::size_t>(p - 1)];
            if (region) {
                if (p > start)
                    out.push_back({start, p - 1});
                start = p + 1;
            }
        }
        // Adds the rest, and makes sure there is at least one segment, since the pairing below
        // reads l.size() - 1.
        if (start <= t || out.empty())
            out.push_back({start, std::max(t, start - 1)});
        return out;
    };
    bool split = false;
    for (change_info_hl* p = cRes.GetList(); p; p = p->next) {
        if (hl::IsEmpty(*p))
            continue;
        const std::vector<Segment> l = segments(left, p->From0, p->To0);
        const std::vector<Segment> r = segments(right, p->From1, p->To1);
        const std::size_t count = std::max(l.size(), r.size());
        change_info_hl* node = p;
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0) {
                auto* extra = new change_info_hl(*node);
                extra->prev = node;
                extra->next = node->next;
                if (node->next)
                    node->next->prev = extra;
                node->next = extra;
                node = extra;
                split = true;
            }
            // The side with fewer segments repeats its last one: two on the left and one on the
            // right give two nodes with the same right range.
            const Segment& a = l[std::min(k, l.size() - 1)];
            const Segment& b = r[std::min(k, r.size() - 1)];
            node->From0 = a.from;
            node->To0 = a.to;
            node->From1 = b.from;
            node->To1 = b.to;
        }
        // Goes on after the added nodes, whose positions are already those of the full lines.
        p = node;
    }
    if (split) {
        // The copies carry the number of their range, so the whole list is counted again from its
        // first number.
        std::uint32_t number = cRes.GetList() ? hl::getResNum(*cRes.GetList()) : 1;
        for (change_info_hl* p = cRes.GetList(); p; p = p->next)
            hl::setResNum(*p, number++);
        // The last node may now be one added here.
        cRes.SetEnd(nullptr);
    }
}

} // namespace korta_util
