// CTextModes: the tool tip of a row in the line-number area of a pane.
#include "text/TextModes.h"

#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "text/RowToolTip.h"

std::wstring CTextModes::GetToolTiptext(int nItem, unsigned char ucFileNum)
{
    // A row says something only when pane 2 and another pane hold files.
    if (!Details() || !m_pMTW->GetInited() || !FileSet(2) || !(FileSet(1) || FileSet(3)) || ucFileNum > 3)
        return {};
    if (IsGit())
        return Git().GetGitModeToolTipText(nItem, ucFileNum);
    const unsigned char a = ucFileNum < 2 ? 0 : 2;
    const unsigned char b = a + 1;
    const unsigned char own = ucFileNum == 1 || ucFileNum == 3 ? b : a;
    const bool relation = RelationLines();
    return vd::RowToolTipText(ucFileNum, m_pMTW->GetDiff(a, nItem, 0, 0), m_pMTW->GetDiff(b, nItem, 0, 0), relation,
                              relation ? m_pMTW->GetSymb(own, nItem, 0) : 0, m_pMTW->GetDiff(own, nItem, 0, 0));
}
