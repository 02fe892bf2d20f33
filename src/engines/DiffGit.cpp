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

bool CDiff::BlockToResultGIT(stChangeInfoTemp& Node, DiffProgress*, CResult* pResult, mpIgnoreRulesBetween&,
                             mpIgnoreRulesBetween&)
{
    // Conflict blocks are kept whole: pairing the lines inside a changed block is not part of this engine.
    return pResult && pResult->AddNodeToCurrent(Node, nullptr);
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
