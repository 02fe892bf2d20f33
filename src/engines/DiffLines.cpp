// The single-line compare: the diff engine run over the word items of two lines.
#include <new>

#include "engines/Diff.h"
#include "model/HLWords.h"
#include "model/Result.h"

namespace {

constexpr int kOutOfMemory = 88;
constexpr int kFailed = -1;

} // namespace

int CDiff::TestLines(const char* pcsHLLine0, const char* pcsHLLine1, int iLineLengthL, int iLineLengthR,
                     unsigned char ucLineDataNew0, unsigned char ucLineDataNew1, unsigned char ucFileNum0,
                     unsigned char ucFileNum1, stHLWords* pWordPosL, stHLWords* pWordPosR, CResult* pResultLines)
{
    if (!pcsHLLine0 || !pcsHLLine1 || !pWordPosL || !pWordPosR || !pResultLines)
        return kFailed;
    m_bNoResultForEqualFiles = 0;
    m_NumOfContextLines = 0;
    m_bUseHeuristic = 0;
    m_bNoDiscards = 0;

    const char* texts[2] = {pcsHLLine0, pcsHLLine1};
    const int lengths[2] = {iLineLengthL, iLineLengthR};
    const unsigned char lineData[2] = {ucLineDataNew0, ucLineDataNew1};
    const unsigned char fileNums[2] = {ucFileNum0, ucFileNum1};
    stHLWords* words[2] = {pWordPosL, pWordPosR};
    stFileData files[2];
    try {
        for (int s = 0; s < 2; ++s) {
            // Each item becomes a line of a small table over the line's UTF-8 text; items that do not lie
            // within the line end the table.
            std::vector<LineTableItem>& table = m_wordItems[s];
            table.clear();
            const vHLWords& v = words[s]->vWords;
            for (std::size_t i = 1; i < v.size(); ++i) {
                const stHLWord& w = v[i];
                if (w.iLengthUTF8_ < 0 || w.iStartPosUTF8_ < 0 || w.iStartPosUTF8_ + w.iLengthUTF8_ > lengths[s])
                    break;
                LineTableItem item;
                item.psLine = const_cast<char*>(texts[s] + w.iStartPosUTF8_);
                item.dwLineLength = static_cast<std::uint64_t>(w.iLengthUTF8_);
                table.push_back(item);
            }
            for (std::size_t i = 0; i + 1 < table.size(); ++i)
                table[i].pNext = &table[i + 1];
            stFileData& f = files[s];
            f.m_btFileNum = fileNums[s];
            f.m_nTotalCount = static_cast<unsigned>(table.size());
            f.m_iLineTableCurrentItem = 1;
            f.m_iLineTableStart = 1;
            f.m_pLineTable = table.empty() ? nullptr : table.data();
            f.m_pcsHLLine = texts[s];
            f.m_iLineLength = lengths[s];
            f.m_ucLineDataNew = lineData[s];
            f.m_pvWordPos = words[s];
        }
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    int changes = 0;
    return Compare2Lines(files, changes, pResultLines);
}

int CDiff::Compare2Lines(stFileData* aFiledata, int& changes, CResult* pResult)
{
    struct WordMode {
        bool& flag;
        explicit WordMode(bool& f) : flag(f) { flag = true; }
        ~WordMode() { flag = false; }
    } mode(m_bWordMode);
    const int r = RunCompare(aFiledata, changes, pResult, true);
    // Hashing answers its own codes; to callers of the single-line compare any of them is a failed step.
    return r == 0 || r == kOutOfMemory ? r : kFailed;
}
