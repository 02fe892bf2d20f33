// The diff engine's Git side: pointing it at the versions of a conflicted file and adding conflict blocks.
#include "engines/Diff.h"

#include <algorithm>

#include "model/Result.h"

void CDiff::InitLineTablesGit(unsigned char btFile0, unsigned char btFile1, int iTotalCount0, int iTotalCount1,
                              LineTableItem* pLineTable0, LineTableItem* pLineTable1)
{
    FilesData[0].m_btFileNum = btFile0;
    FilesData[1].m_btFileNum = btFile1;
    m_pLineTable0 = pLineTable0;
    m_pLineTable1 = pLineTable1;
    FilesData[0].m_pLineTable = pLineTable0;
    FilesData[1].m_pLineTable = pLineTable1;
    m_iTotalCountL = iTotalCount0;
    m_iTotalCountR = iTotalCount1;
    m_pItemCurrentL = pLineTable0 ? pLineTable0->pNext : nullptr;
    m_pItemCurrentR = pLineTable1 ? pLineTable1->pNext : nullptr;
    m_iItemCurrentL = m_iItemCurrentR = 1;
}

bool CDiff::BlockToResultGIT(stChangeInfoTemp& Node, DiffProgress* pProgress, CResult* pResult,
                             mpIgnoreRulesBetween& ignoreRulesBetweenL, mpIgnoreRulesBetween& ignoreRulesBetweenR)
{
    if (!pResult)
        return false;
    // A conflict of more than one line on a side gets its lines paired, so the rows show which lines
    // stand opposite; the block itself stays whole. Without line tables there is nothing to pair.
    if (Node.chr == 'c' && m_nMaxBlockSize <= kMaxPairedBlock && (Node.To0 > Node.From0 || Node.To1 > Node.From1) &&
        m_pLineTable0 && m_pLineTable1 &&
        BlockByLCS(Node, pProgress, 0, 1, pResult, 0, ignoreRulesBetweenL, ignoreRulesBetweenR))
        return true;
    return pResult->AddNodeToCurrent(Node, nullptr);
}

void CDiff::AddMissingLinesToNode(stChangeInfoTemp& Node, std::vector<int> vecMissingLeftLines,
                                  std::vector<int> vecMissingRightLines)
{
    auto take = [](std::vector<int>& lines, int*& array, int& count) {
        count = static_cast<int>(lines.size());
        if (lines.empty())
            return;
        delete[] array;
        array = new int[lines.size()];
        std::copy(lines.begin(), lines.end(), array);
    };
    take(vecMissingRightLines, Node.piMissingRightLine, Node.iMissingRightLine);
    take(vecMissingLeftLines, Node.piMissingLeftLine, Node.iMissingLeftLine);
}
