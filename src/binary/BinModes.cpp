// The binary mode controller: files into panes and the record, swaps, Git review, navigation and find.
#include "binary/BinModes.h"

#include <wx/defs.h>
#include <wx/intl.h>
#include <wx/string.h>

#include <vector>

#include "binary/BinaryCompareRun.h"
#include "binary/BinarySessionFrame.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/GitReview.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/InputPaths.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/Translated.h"
#include "model/Result.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"

namespace {

constexpr std::int64_t kBytesPerRow = 16;
// Path buffers of the classification hold this many characters and a terminator.
constexpr std::size_t kPathChars = 4095;

using vd::Tr;

// The path as the address fields normalise it, and whether it is the empty-file placeholder or remote.
std::wstring Classify(const std::wstring& path, bool& emptyFile, bool& remote)
{
    std::vector<wxChar> buffer(kPathChars + 1, 0);
    path.copy(buffer.data(), std::min(path.size(), kPathChars));
    int bEmpty = 0, bWWW = 0, bFTP = 0;
    korta_util::TestForFullPathW(buffer.data(), bEmpty, bWWW, bFTP, static_cast<int>(kPathChars + 1), 0);
    emptyFile = bEmpty != 0;
    remote = bFTP != 0;
    return std::wstring(buffer.data());
}

void Warn(const std::wstring& text)
{
    vd::GetPrompt().MessageBox(text, Tr("Veldane"), wxOK | wxICON_WARNING);
}

} // namespace

CBinModes::CBinModes(vdSessionFrameLink* pParentSession, int bSmartMode)
    : m_pParentSession(pParentSession), m_pFrame(dynamic_cast<vdBinarySessionFrame*>(pParentSession)),
      m_bIsSmartMode(bSmartMode)
{
    ResetFindData(m_stBinFindData, nullptr, 0);
}

CBinModes::CBinModes(vdSessionFrameLink* pParentSession, vdBinarySessionFrame* pFrame, int bSmartMode)
    : m_pParentSession(pParentSession), m_pFrame(pFrame), m_bIsSmartMode(bSmartMode)
{
    ResetFindData(m_stBinFindData, nullptr, 0);
}

CBinModes::~CBinModes() { ResetFindData(m_stBinFindData, nullptr, 0); }

vdSessionDetails* CBinModes::Record() const
{
    return m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr;
}

vdBinaryPathCombo* CBinModes::GetFileCombo(unsigned char btFrameNum) const
{
    if (!m_pFrame || (btFrameNum != 1 && btFrameNum != 2))
        return nullptr;
    return m_pFrame->GetPathCombo(btFrameNum);
}

int CBinModes::InsertStringC(unsigned char btFrameNum, int nIndex, const wchar_t* text)
{
    return GetFileCombo(btFrameNum) ? m_pFrame->InsertString(btFrameNum, nIndex, text ? text : L"") : -1;
}

void CBinModes::GetLBTextC(unsigned char btFrameNum, int nIndex, std::wstring& out) const
{
    if (vdBinaryPathCombo* combo = GetFileCombo(btFrameNum))
        out = combo->GetLBText(nIndex);
}

int CBinModes::GetCurSelC(unsigned char btFrameNum) const
{
    vdBinaryPathCombo* combo = GetFileCombo(btFrameNum);
    return combo ? combo->GetCurSel() : -1;
}

int CBinModes::SetCurSelC(unsigned char btFrameNum, int nSelect)
{
    vdBinaryPathCombo* combo = GetFileCombo(btFrameNum);
    return combo ? combo->SetCurSel(nSelect) : -1;
}

void CBinModes::GetWindowTextC(unsigned char btFrameNum, std::wstring& out) const
{
    if (vdBinaryPathCombo* combo = GetFileCombo(btFrameNum))
        out = combo->GetWindowText();
}

void CBinModes::SetWindowTextC(unsigned char btFrameNum, const wchar_t* text)
{
    if (vdBinaryPathCombo* combo = GetFileCombo(btFrameNum))
        combo->SetWindowText(text ? text : L"");
}

int CBinModes::SetEditSelC(unsigned char btFrameNum, int nStartChar, int nEndChar)
{
    vdBinaryPathCombo* combo = GetFileCombo(btFrameNum);
    return combo && combo->SetEditSel(nStartChar, nEndChar) ? 1 : 0;
}

void CBinModes::ResetContentC(unsigned char btFrameNum)
{
    if (vdBinaryPathCombo* combo = GetFileCombo(btFrameNum))
        combo->ResetContent();
}

void CBinModes::SetComboFocus(int iFrame)
{
    vdBinaryPathCombo* combo = GetFileCombo(static_cast<unsigned char>(iFrame));
    if (!combo)
        return;
    combo->SetEditSel(0, -1);
    combo->SetFocus();
}

std::wstring CBinModes::ShownName(int pane, const std::wstring& path) const
{
    const vdSessionDetails* record = Record();
    if (!record || !record->IsAliasSet(pane))
        return path;
    const std::wstring alias = record->GetAlias(pane);
    return alias.empty() ? path : alias;
}

void CBinModes::LoadCBFilePath()
{
    vdSessionDetails* record = Record();
    if (!m_pFrame || !record)
        return;
    if (korta_util::IsDSModes(record->GetCompareMode())) {
        for (int slot = 1; slot <= 3; ++slot) {
            record->CopyBufferToFileName(static_cast<unsigned char>(slot), nullptr);
            record->SetFileNameSet(slot, false);
        }
        m_pFrame->WriteHistory(false);
    }
    ResetContentC(1);
    ResetContentC(2);
    m_pFrame->ReadHistory();
}

void CBinModes::OnInitialUpdateBM(bool bSetFocus)
{
    vdSessionDetails* record = Record();
    if (!m_pFrame || !record)
        return;
    LoadCBFilePath();
    for (unsigned char pane = 1; pane <= 2; ++pane) {
        const std::wstring shown = record->SelectFileName(pane, 0);
        SetWindowTextC(pane, shown.c_str());
        if (!shown.empty())
            InsertStringC(pane, 0, shown.c_str());
        SetEditSelC(pane, 1, 1);
    }
    m_pFrame->BinaryState().m_bFirst = 0;
    m_bInited = 1;
    if (bSetFocus)
        SetComboFocus(1);
}

int CBinModes::LoadFileName(const std::wstring& strFile, int FrameNum, bool bIgnoreFileSearch, bool bCompare,
                            bool bDisableAutoCompare)
{
    if (!m_pFrame)
        return kNotLoaded;
    vdSessionDetails* record = Record();
    if (!record) {
        m_pFrame->SetGoBtnState(2);
        return kNotLoaded;
    }
    const bool autoCompare = !m_pFrame->ManualFileCompare() && !bDisableAutoCompare;
    bool emptyFile = false, remote = false;
    const std::wstring path = strFile.empty() ? strFile : Classify(strFile, emptyFile, remote);
    if (emptyFile || (FrameNum != 1 && FrameNum != 2)) {
        m_pFrame->SetGoBtnState(2);
        return kNotLoaded;
    }
    const auto pane = static_cast<unsigned char>(FrameNum);
    const bool exists = korta_util::IsRegularFileAt(path);
    if (!exists && !remote && !bIgnoreFileSearch) {
        if (m_pFrame->ClearHistory(FrameNum, path))
            m_pFrame->WriteHistory(true);
        m_pFrame->SetGoBtnState(2);
        return kNotLoaded;
    }
    const std::wstring before = record->SelectFileName(pane, 0);
    record->ForgetFileDate(static_cast<std::size_t>(vd::ZeroBasedOf(FrameNum)));
    const std::wstring shown = ShownName(FrameNum, path);
    SetWindowTextC(pane, shown.c_str());
    InsertStringC(pane, 0, shown.c_str());
    record->CopyStringToFileName(pane, path);
    record->SetFileNameSet(FrameNum, true);
    const bool allSet = record->IsFileNameSet(1) && record->IsFileNameSet(2);
    const bool loadFirst = m_pFrame->LoadFileBeforeCompare();
    m_pFrame->UnloadDropHere(FrameNum);
    int result = kLoaded;
    if (autoCompare && allSet) {
        m_pFrame->OnBinaryRefresh(-1, false);
        result = kLoadedAndCompared;
    } else if (loadFirst && bCompare && (exists || remote)) {
        m_pFrame->OnBinaryRefresh(FrameNum, true);
    }
    if ((exists || remote) && record->SelectFileName(pane, 0) != before)
        m_pFrame->UpdateTabCaption(false);
    m_pFrame->SetGoBtnState(4);
    return result;
}

void CBinModes::FlipFrames()
{
    vdSessionDetails* record = Record();
    if (!m_pFrame || !record || m_pParentSession->IsInProgress())
        return;
    m_pFrame->FlipNames();
    std::wstring shown[2];
    for (int slot = 1; slot <= 2; ++slot) {
        if (!record->IsFileNameSet(slot))
            continue;
        const vdSessionDetails::stSlotInput input = record->GetSlotInput(slot);
        std::wstring& text = shown[slot - 1];
        if (input.bFTPFile && !input.stFTPData._sRemoteFTPFile.empty()) {
            text = input.stFTPData._sRemoteFTPFile;
        } else if (input.wNonTXT != 0) {
            text = record->GetNonTXTName(slot);
            record->CopyBufferToFileName(static_cast<unsigned char>(slot), nullptr);
            record->CopyStringToFileName(static_cast<unsigned char>(slot), text);
        } else if (input.bPagePath) {
            text = input.sPagePath;
        } else if (input.bAliasPath) {
            text = input.sAliasPath;
        } else {
            text = record->GetFileName(slot);
        }
    }
    for (unsigned char pane = 1; pane <= 2; ++pane) {
        InsertStringC(pane, 0, shown[vd::ZeroBasedOf(pane)].c_str());
        SetWindowTextC(pane, shown[vd::ZeroBasedOf(pane)].c_str());
    }
    for (int slot = 1; slot <= 2; ++slot)
        if (record->IsFileNameSet(slot) && !record->GetFileName(slot).empty())
            LoadFileName(record->GetFileName(slot), slot, false, false, true);
    m_pFrame->OnBinaryRefresh(-1, false);
}

void CBinModes::SetGitStatic(const wchar_t* pwcszPath, bool bFlag)
{
    if (!pwcszPath || !*pwcszPath || !m_pFrame)
        return;
    vdBinaryReviewBar* bar = m_pFrame->GetReviewBar();
    if (bar && vd::ShowReviewOnBar(*bar, pwcszPath, bFlag, m_pFrame->IsNonGitGitReviewMode(),
                                   m_pFrame->ActiveBranchName()))
        if (vdSessionDetails* record = Record())
            record->Git().SetGitFilePath(vd::GitPathKind::Review, pwcszPath);
}

void CBinModes::UpdateGitStatic()
{
    if (m_pFrame)
        if (vdBinaryReviewBar* bar = m_pFrame->GetReviewBar())
            bar->RefreshBar();
}

void CBinModes::GitInitReviewCompare(const stBinaryReviewRequest* pGitVersion, bool bUpdateStatic)
{
    if (!m_pFrame)
        return;
    if (!pGitVersion) {
        m_pFrame->ResetLoadingSession();
        return;
    }
    if (pGitVersion->wsCommit1_.empty() || pGitVersion->wsCommit2_.empty()) {
        m_pFrame->ResetLoadingSession();
        Warn(Tr("Veldane cannot start review session!"));
        return;
    }
    vdSessionDetails* record = Record();
    if (!record)
        return;
    m_pFrame->SetFileNameToDelete(pGitVersion->wsCommit1_);
    m_pFrame->SetFileNameToDelete(pGitVersion->wsCommit2_);
    m_pFrame->ClosePaneFile(1);
    m_pFrame->ClosePaneFile(2);
    record->Git().SetGitFileGotten(vd::GitPathKind::Result, false);
    SetGitStatic(pGitVersion->wsFilePath_.c_str(), bUpdateStatic);
    record->CopyBufferToFileName(1, pGitVersion->wsCommit1_.c_str());
    record->CopyBufferToFileName(2, pGitVersion->wsCommit2_.c_str());
    for (int slot = 1; slot <= 2; ++slot)
        LoadFileName(record->GetFileName(slot), slot, true, false, true);
    m_pFrame->SetGoBtnState(2);
    m_pFrame->OnBinaryRefresh(-1, false);
}

void CBinModes::TestNavigation(int nActiveLine)
{
    if (!m_pFrame)
        return;
    stBinaryFrameState& state = m_pFrame->BinaryState();
    state.m_bClickedAfterLast = 0;
    state.m_bClickedBeforeFirst = 0;
    vdSessionDetails* record = Record();
    CResult* result = record ? record->GetResult() : nullptr;
    const ChangeInfoInterface* first = result ? result->GetList(false, false) : nullptr;
    const int pane = state.m_nActiveView;
    if ((pane == 1 || pane == 2) && first && first->Chr() != 0) {
        unsigned long from = 0, to = 0;
        vdxBinaryResultWrapper* rows = m_pFrame->GetBinaryResultWrapper();
        if (rows && rows->GetLastBlockRange(static_cast<unsigned char>(vd::ZeroBasedOf(pane)), from, to) &&
            static_cast<std::int64_t>(from - 1) / kBytesPerRow <= nActiveLine)
            state.m_bClickedAfterLast = 1;
        // A first block starts at the same offset in both files.
        const std::int64_t firstStart = first->From0() != 0 ? first->From0() : first->From1();
        if (firstStart > 0 && nActiveLine <= (firstStart - 1) / kBytesPerRow)
            state.m_bClickedBeforeFirst = 1;
    }
    state.m_bGoToNext = state.m_bClickedAfterLast ? 0 : 1;
    state.m_bGoToPrevious = state.m_bClickedBeforeFirst ? 0 : 1;
}

int CBinModes::FindNext(const stBinFindParams* pstBinFindParams)
{
    if (!m_pFrame)
        return 0;
    if (pstBinFindParams)
        ResetFindData(m_stBinFindData, pstBinFindParams, m_pFrame->BinaryState().m_nActiveView);
    stBinFindParams& find = m_stBinFindData;
    if (find.btFrameNum != 1 && find.btFrameNum != 2)
        return 0;
    vdBinaryHexView* view = m_pFrame->GetHexView(find.btFrameNum);
    vdxBinaryFile* file = m_pFrame->GetBinaryFile(find.btFrameNum);
    if (view && file) {
        find.nStartLine = m_pFrame->BinaryState().m_nActiveLine;
        int found = 0;
        if (find.btUpDown == 1)
            found = file->FindSubString(find.nEndPos + 1, &find);
        else if (find.btUpDown == 0)
            found = file->FindSubString(find.nStartPos == 0 ? 0 : find.nStartPos - 1, &find);
        if (found) {
            view->SelectLine(find.nStartLine);
            find.bShowFoundResult = 1;
            view->EnsureVisibleCenter(find.nStartLine + 1);
            view->RefreshRows();
            return 1;
        }
    }
    if (find.sSearchData.empty())
        return 0;
    Warn(Tr("Search string ") + L"'" + find.sSearchData.ToStdWstring() + L"'" + Tr(" not found!"));
    return 0;
}

bool CBinModes::IsSymbolFound(std::uint64_t nPos) const
{
    return m_stBinFindData.bShowFoundResult && m_stBinFindData.nStartPos <= nPos && nPos <= m_stBinFindData.nEndPos;
}

void CBinModes::SetFoundResultVisible(int nItem, int bVisible, int bJustUpdatLine)
{
    if (!m_pFrame)
        return;
    TestNavigation(nItem);
    stBinFindParams& find = m_stBinFindData;
    if (!bJustUpdatLine) {
        if (bVisible != find.bShowFoundResult && (find.btFrameNum == 1 || find.btFrameNum == 2))
            if (vdBinaryHexView* view = m_pFrame->GetHexView(find.btFrameNum))
                view->RefreshRows();
        find.bShowFoundResult = bVisible;
    }
    if (bVisible)
        return;
    // Rows past 2^27 wrap here as they always have: the anchor is exact within the first 2 GiB.
    const auto anchor = static_cast<std::uint64_t>(static_cast<std::int64_t>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(nItem) * static_cast<std::uint32_t>(kBytesPerRow))));
    if (find.btUpDown == 1)
        find.nEndPos = anchor;
    else if (find.btUpDown == 0)
        find.nStartPos = anchor;
}

void CBinModes::SessionPropertiesApplied()
{
    if (!m_pFrame)
        return;
    m_pFrame->SetGoBtnState(4);
    for (int pane = 1; pane <= 2; ++pane)
        if (vdBinaryHexView* view = m_pFrame->GetHexView(pane))
            view->RefreshRows();
}
