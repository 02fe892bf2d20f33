// CTextGitModes: the blame of a Git session's file, kept per pane under the first line of each Git block, and the
// tool tip of a changed row that tells who last changed its block.
#include "foundation/compare/PaneNumbers.h"
#include "text/TextModes.h"

#include <wx/intl.h>

#include <cwctype>

#include "foundation/encoding/Utf8Codec.h"
#include "model/ChangeInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "session/SessionDetails.h"

namespace {

// The pane's side and line a block's blame is kept under, and whether a stored entry is used up by it:
// a changed block reads the pane's own side, an added one the second side, a deleted one the first.
bool BlockLine(const ChangeInfoInterface& block, unsigned char ucFrameNum, unsigned char& side, int& line,
               bool& usedUp)
{
    switch (block.Chr()) {
    case 'c':
        side = ucFrameNum;
        usedUp = true;
        break;
    case 'a':
        side = 1;
        usedUp = false;
        break;
    case 'd':
        side = 0;
        usedUp = false;
        break;
    default:
        return false;
    }
    line = static_cast<int>(side == 0 ? block.From0() : block.From1());
    return line > 0;
}

} // namespace

bool CTextGitModes::GetGitBlameRequest(stGitBlameRequest& request) const
{
    const vdSessionDetails* d = m_tm.Details();
    if (!d || !m_tm.IsGit())
        return false;
    request.iSessionId = m_tm.m_pParentSession->GetSessionId();
    // The file of the command line, else the one the repository bar names.
    request.wsFile = d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
    if (request.wsFile.empty())
        request.wsFile = d->Git().GetVCFileName();
    // A version session blames the revision each pane shows; every other kind the working file.
    for (int pane = 0; pane < 2; ++pane)
        request.wsCommits[pane] = d->Git().GetGitVersionMode() ? d->Git().GetVCCommit(vd::OneBasedOf(pane)) : std::wstring();
    // A pane on the working tree blames the working file.
    for (std::wstring& commit : request.wsCommits)
        if (commit == wxGetTranslation("Working tree").ToStdWstring())
            commit.clear();
    return !request.wsFile.empty();
}

void CTextGitModes::InitGitBlameWrapper(unsigned char ucFrameNum, const wchar_t* pwcszPath,
                                        std::vector<stBlameLogItem> vBlameLog)
{
    if (!pwcszPath || !*pwcszPath || ucFrameNum > 1 || !m_tm.m_pParentSession || !m_tm.m_pMTW)
        return;
    CGitBlameWrapper& blame = m_tm.m_gitBlames[ucFrameNum];
    blame.ClearAllItems();
    if (vBlameLog.empty() || !m_tm.m_pResult12 || !m_tm.m_pMTW->GetInited())
        return;
    for (const ChangeInfoInterface* b = m_tm.m_pResult12->GetList(); b && !vBlameLog.empty(); b = b->Next()) {
        unsigned char side = 0;
        int line = 0;
        bool usedUp = false;
        if (!b->GitChange() || !BlockLine(*b, ucFrameNum, side, line, usedUp))
            continue;
        unsigned int length = 0;
        const char* bytes = m_tm.m_pMTW->GetLine(side, line, 1, &length);
        std::wstring text;
        if (bytes) {
            while (length > 0 && (bytes[length - 1] == '\n' || bytes[length - 1] == '\r'))
                --length;
            text = vd::DecodeUtf8Lenient(bytes, length);
        }
        for (auto it = vBlameLog.begin(); it != vBlameLog.end();) {
            if (it->uiNumber_ != static_cast<std::uint32_t>(line)) {
                ++it;
                continue;
            }
            blame.AddBlameItem(line, *it, bytes ? text.c_str() : nullptr);
            // A changed block takes its entry, so a later block starting on the same line cannot show it too.
            it = usedUp ? vBlameLog.erase(it) : it + 1;
        }
    }
}

std::wstring CTextGitModes::GetGitModeToolTipText(int nLineNum, unsigned char ucFileNum)
{
    if (!m_tm.m_pMTW || !m_tm.m_pParentSession || !m_tm.m_pResult12 || !m_tm.m_pMTW->GetInited())
        return {};
    const bool differs =
        (m_tm.m_pMTW->GetDiff(0, nLineNum, 0, 0) & 0xFF) != 0 || (m_tm.m_pMTW->GetDiff(1, nLineNum, 0, 0) & 0xFF) != 0;
    const int lines[2] = {m_tm.m_pMTW->GetRealLineNum(0, nLineNum, false, true),
                          m_tm.m_pMTW->GetRealLineNum(1, nLineNum, false, true)};
    // The pane's own side, or the other side's line where the pane shows a gap; the pane's blame either way.
    const unsigned char pane = ucFileNum != 0 ? 1 : 0;
    unsigned char side = pane;
    if (lines[side] <= 0)
        side = 1 - side;
    const int line = lines[side];
    if (line <= 0 || !differs)
        return {};
    const LineTableItem* row = m_tm.m_pMTW->GetLineDataOnly(side, line, 1, 0);
    const ChangeInfoInterface* block =
        row ? m_tm.m_pResult12->GetResultByNum(static_cast<int>(row->dwResultNumber)) : nullptr;
    if (!block)
        return {};
    const int first = static_cast<int>(side == 0 ? block->From0() : block->From1());
    const vdSessionDetails* d = m_tm.Details();
    const std::wstring hash = d && d->Git().GetGitVersionMode() ? d->Git().GetVCCommit(vd::OneBasedOf(side)) : std::wstring();
    stBlameLogItem item;
    if (!m_tm.m_gitBlames[pane].GetBlameItem(first, item, hash))
        return {};
    std::wstring author = item.wsAuthor_;
    while (!author.empty() && std::iswspace(author.back()))
        author.pop_back();
    return item.wsHash_ + L"|" + author + L"|" + item.wsCommitMessage_;
}
