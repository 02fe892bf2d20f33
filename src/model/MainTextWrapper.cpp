// The text compare data front: wrapper choice, the compare driver and the forwarding of line queries and edits.
#include "model/MainTextWrapper.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "foundation/text/ReUsableBuffer.h"
#include "model/CompareModes.h"
#include "model/HighlightResult.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextResultWrapperNew.h"
#include "model/TextCompareRequest.h"
#include "model/TextSessionContext.h"

namespace {

constexpr unsigned char kGitBaseFile = 255;
constexpr unsigned char kGitMixedFlags = 0x60;
constexpr unsigned char kGitTakenFlags = 0x05;
constexpr unsigned char kGitRefusedFlags = 0x0A;
constexpr unsigned char kGitMergedFlag = 0x10;

} // namespace

CMainTextWrapper::CMainTextWrapper(vd::TextSessionContext* pParentSession,
                                   std::unique_ptr<vd::TextCompareEngines> engines)
    : m_settings(pParentSession), m_pParentSession(pParentSession), m_engines(std::move(engines))
{
}

CMainTextWrapper::CMainTextWrapper(vd::CompareSettings& settings, std::unique_ptr<vd::TextCompareEngines> engines)
    : m_settings(&settings), m_engines(std::move(engines))
{
}

CMainTextWrapper::~CMainTextWrapper()
{
    m_bTMInited = 0;
    m_bNewInited = 0;
    m_lstHL12.ClearHLList();
    m_lstHL23.ClearHLList();
}

bool CMainTextWrapper::IsValidParent(bool bCheckDetails, bool bCheckCritical) const
{
    if (!m_settings)
        return false;
    if (bCheckDetails && !m_settings->HasSessionDetails())
        return false;
    return !(bCheckCritical && m_settings->InCriticalSection());
}

CTextResultWrapper* CMainTextWrapper::CurrentWrapper() const
{
    return m_bLargeFile ? m_pTextWrapperLarge.get() : static_cast<CTextResultWrapper*>(m_pTextWrapper.get());
}

vd::stTextCompareRequest CMainTextWrapper::CompareRequest() const
{
    vd::stTextCompareRequest request;
    request.options = vd::LineCompareOptionsOf(m_settings);
    request.pLines = CurrentWrapper();
    return request;
}

CTextResultWrapper* CMainTextWrapper::GetTextData(unsigned char& ucFileNum, bool bGitBaseFile,
                                                  bool bUpdateFileNum) const
{
    if (ucFileNum == kGitBaseFile || (ucFileNum <= 3 && bGitBaseFile && bUpdateFileNum)) {
        if (bUpdateFileNum)
            ucFileNum = 3;
        // The Git base file always lives in the in-memory tables, also in large-file mode.
        return m_pTextWrapper.get();
    }
    if (ucFileNum > 3)
        return nullptr;
    if (m_bLargeFile && !bGitBaseFile)
        return m_pTextWrapperLarge.get();
    return m_pTextWrapper.get();
}

// ---- lifecycle and mode ----

int CMainTextWrapper::CreateWrapper(int b3Mode, int bLargeFile)
{
    if (!m_settings)
        return 0;
    m_bLargeFile = bLargeFile;
    m_ucGitBaseFileConvertToUTF8 = 1;
    if (bLargeFile) {
        m_bNewInited = 0;
        auto large = m_pParentSession ? std::make_unique<CTextResultWrapperNew>(m_pParentSession, b3Mode)
                                      : std::make_unique<CTextResultWrapperNew>(*m_settings, b3Mode);
        if (!large->CreateWrapper(b3Mode, bLargeFile)) {
            m_pTextWrapperLarge.reset();
            return 0;
        }
        m_pTextWrapperLarge = std::move(large);
        return 1;
    }
    m_bTMInited = 0;
    m_pTextWrapper = m_pParentSession ? std::make_unique<CText3ModeResultWrapper>(m_pParentSession, b3Mode)
                                      : std::make_unique<CText3ModeResultWrapper>(*m_settings, b3Mode);
    return 1;
}

void CMainTextWrapper::DeleteWrapper()
{
    if (!m_settings)
        return;
    m_bTMInited = 0;
    m_bNewInited = 0;
    m_pTextWrapper.reset();
    m_pTextWrapperLarge.reset();
}

bool CMainTextWrapper::IsWrapperExist() const
{
    return Usable() && CurrentWrapper() != nullptr;
}

int CMainTextWrapper::Init(CResult* pResult12, CResult* pResult23, CTextFile* pFile1, CTextFile* pFile2,
                           CTextFile* pFile3, bool bGitMode, bool bGitMergeUpdate)
{
    if (!m_settings)
        return 0;
    int& inited = m_bLargeFile ? m_bNewInited : m_bTMInited;
    inited = 0;
    CTextResultWrapper* w = CurrentWrapper();
    if (!w)
        return 0;
    w->Init(pResult12, pResult23, pFile1, pFile2, pFile3, bGitMode, bGitMergeUpdate);
    inited = w->GetInited();
    return inited;
}

bool CMainTextWrapper::GetInited() const
{
    if (!Usable() || !CurrentWrapper())
        return false;
    return (m_bLargeFile ? m_bNewInited : m_bTMInited) != 0;
}

void CMainTextWrapper::SetFST(int bFirst, int bSecond, int bThird)
{
    if (!Usable() || !CurrentWrapper())
        return;
    CurrentWrapper()->SetFST(bFirst && m_settings->IsFileNameSet(1), bSecond && m_settings->IsFileNameSet(2),
                             bThird);
}

void CMainTextWrapper::SetFMSMode(bool bSet)
{
    unsigned char file = 0;
    if (CTextResultWrapper* w = Usable() ? GetTextData(file, false, true) : nullptr)
        w->SetFMSMode(bSet);
}

int CMainTextWrapper::Get3Mode()
{
    unsigned char file = 0;
    CTextResultWrapper* w = Usable() ? GetTextData(file, false, true) : nullptr;
    return w ? w->Get3Mode() : 0;
}

bool CMainTextWrapper::GetForceToRefill(bool bReset)
{
    const bool b = m_bForceToRefill;
    if (bReset)
        m_bForceToRefill = false;
    return b;
}

int CMainTextWrapper::GetShowProgress(long long i64Count, long long i64MinCountToShowProgress, int iForceToSetValue,
                                      bool bCheckCompareMode) const
{
    if (bCheckCompareMode && (m_iCompareMode == VD_MODE_FOLDER || korta_util::Is3WayMode(m_iCompareMode)))
        return 1;
    if (i64Count >= 0 && i64Count > i64MinCountToShowProgress)
        return 1;
    return iForceToSetValue == 1 ? 1 : 0;
}

CTextFile* CMainTextWrapper::GetDocument(unsigned char ucFrameNum) const
{
    return m_pParentSession && ucFrameNum <= 2 ? m_pParentSession->GetTextDocument(ucFrameNum) : nullptr;
}

CTextFile* CMainTextWrapper::GetGitBaseDoc() const
{
    return m_pParentSession ? m_pParentSession->GetGitBaseDocument() : nullptr;
}

unsigned char CMainTextWrapper::GetWrapFileNum(unsigned char btFileNum)
{
    return korta_util::GetWrapFileNum(btFileNum);
}

// ---- compare ----

int CMainTextWrapper::Compare(unsigned char btLeftFile, unsigned char btRightFile, CResult* pResultRow, int* error,
                              int bNoMemoryForLarge, VD_UPDATE_TEXT_RESULT* pUpdateTetxtResultData,
                              bool bAddDefaultGitData, int iGitBaseCompare)
{
    if (!m_settings)
        return 0;
    const bool rightIsGitBase = iGitBaseCompare == 1 || iGitBaseCompare == 2;
    const int countL = GetRealCount(btLeftFile, false);
    const int countR = GetRealCount(btRightFile, rightIsGitBase);
    LineTableItem* headL = GetLineTableNew(btLeftFile, 0, false);
    LineTableItem* headR = GetLineTableNew(btRightFile, 0, rightIsGitBase);
    if (countL == 0 && countR == 0)
        return 0;
    // An empty input has no line table at all: it is a side without lines, every line of the other side
    // inserted or deleted.
    if ((!headL && countL != 0) || (!headR && countR != 0))
        return 0;
    if (m_pParentSession && m_pParentSession->FrameToLoad() != -1)
        return 1;
    if (pResultRow)
        pResultRow->m_uiAddedRealGitLines = 0;
    vd::stLineCompareJob job;
    job.session = m_pParentSession;
    job.request = CompareRequest();
    job.btLeftFile = btLeftFile;
    job.btRightFile = btRightFile;
    job.pResultRow = pResultRow;
    job.bLargeFile = m_bLargeFile != 0;
    job.bNoMemoryForLarge = bNoMemoryForLarge != 0;
    job.pUpdate = pUpdateTetxtResultData;
    job.bAddDefaultGitData = bAddDefaultGitData;
    job.iGitBaseCompare = iGitBaseCompare;
    if (!m_bLargeFile) {
        job.pFirstLineLeft = headL ? headL->pNext : nullptr;
        job.pFirstLineRight = headR ? headR->pNext : nullptr;
    }
    const int code = m_engines ? m_engines->CompareTables(job) : -1;
    if (code != 0) {
        if (error)
            *error = code;
        return 0;
    }
    return 1;
}

int CMainTextWrapper::GetUpdateTextResultData(VD_UPDATE_TEXT_RESULT&, unsigned char ucFileToUpdate, long lFrom,
                                              long lTo, CResult* pResult12, CResult* pResult23)
{
    if (lFrom >= 0 && lTo >= 0 && (pResult12 || pResult23) && ucFileToUpdate <= 3) {
        CResult* affected = ucFileToUpdate <= 1 ? pResult12 : pResult23;
        if (affected)
            affected->Reset();
    }
    // Partial re-compares are not offered: the caller always runs the whole compare.
    return -1;
}

// ---- line queries ----

PVD_TMS_LINE_TABLE CMainTextWrapper::Record(unsigned char ucFileNum, int index, int in_original,
                                            unsigned char* pbtType, int* pbLastLine)
{
    if (!Usable())
        return nullptr;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return nullptr;
    if (m_bLargeFile)
        return w->GetLineDataNew(ucFileNum, index, in_original, 0, pbtType, nullptr, nullptr, 0, pbLastLine);
    return w->GetLineDataOnly(ucFileNum, index, in_original, 0, pbtType, nullptr, nullptr, nullptr, pbLastLine);
}

PVD_TMS_LINE_TABLE CMainTextWrapper::GetLineData(unsigned char ucFileNum, int index, int in_original, int bSaveData,
                                                 unsigned char* pbtType, unsigned int* pnRealLine, int* pbLastLine,
                                                 bool bGitBaseFile, int bUseDrawData, unsigned char* pbGitFlags)
{
    if (!Usable())
        return nullptr;
    CTextResultWrapper* w = GetTextData(ucFileNum, bGitBaseFile, true);
    if (!w)
        return nullptr;
    if (m_bLargeFile && !bGitBaseFile)
        return w->GetLineDataNew(ucFileNum, index, in_original, bSaveData, pbtType, pnRealLine, nullptr,
                                 bUseDrawData, pbLastLine);
    return w->GetLineDataOnly(ucFileNum, index, in_original, 0, pbtType, pbGitFlags, nullptr, pnRealLine, pbLastLine);
}

PVD_TMS_LINE_TABLE CMainTextWrapper::GetLineDataOnly(unsigned char ucFileNum, int index, int in_original, int bInTable)
{
    if (!Usable())
        return nullptr;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return nullptr;
    if (m_bLargeFile)
        return w->GetLineDataNew(ucFileNum, index, in_original, 0, nullptr, nullptr, nullptr, 0, nullptr);
    return w->GetLineDataOnly(ucFileNum, index, in_original, bInTable, nullptr, nullptr, nullptr, nullptr, nullptr);
}

int CMainTextWrapper::GetLineDataOnly(unsigned char ucFileNum, int index, int in_original, int bInTable,
                                      LineTableItem& txtItem)
{
    if (!Usable())
        return 0;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return 0;
    unsigned char type = 0, git = 0, lineData = 0;
    LineTableItem* found =
        m_bLargeFile ? w->GetLineDataNew(ucFileNum, index, in_original, 0, &type, nullptr, nullptr, 0, nullptr)
                     : w->GetLineDataOnly(ucFileNum, index, in_original, bInTable, &type, &git, &lineData, nullptr,
                                          nullptr);
    if (found) {
        txtItem = *found;
        return 1;
    }
    // A filler row: only its type and flags (and its row number) describe it.
    txtItem = LineTableItem();
    txtItem.btDiffNew = type;
    if (!m_bLargeFile) {
        txtItem.ucGitFlags = git;
        txtItem.btLineDataNew = lineData;
    }
    txtItem.dwVirtualLineNum = static_cast<std::uint64_t>(index);
    return 1;
}

PVD_TMS_LINE_TABLE CMainTextWrapper::GetLineDataUsingIndex(unsigned char ucFileNum, unsigned long dwIndex)
{
    if (!Usable())
        return nullptr;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return nullptr;
    if (m_bLargeFile)
        return w->GetLineDataUsingIndex(ucFileNum, dwIndex, 0);
    return w->GetLineDataOnly(ucFileNum, static_cast<int>(dwIndex), 1, 0, nullptr, nullptr, nullptr, nullptr,
                              nullptr);
}

const char* CMainTextWrapper::GetLine(unsigned char ucFileNum, int index, int in_original,
                                      unsigned int* puiLineLength)
{
    if (puiLineLength)
        *puiLineLength = 0;
    if (index < 1 || !Usable())
        return nullptr;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return nullptr;
    unsigned int length = 0;
    const char* text = nullptr;
    if (m_bLargeFile) {
        if (LineTableItem* item =
                w->GetLineDataNew(ucFileNum, index, in_original, 0, nullptr, nullptr, nullptr, 0, nullptr)) {
            text = item->psLine;
            length = static_cast<unsigned int>(item->dwLineLength);
        }
    } else {
        text = w->GetLine(ucFileNum, index, in_original, length);
    }
    if (puiLineLength)
        *puiLineLength = text ? length : 0;
    return text;
}

bool CMainTextWrapper::GetLine(unsigned char ucFileNum, int index, int in_original,
                               korta_util::CReUsableBufferA* pDocLine)
{
    unsigned int length = 0;
    const char* text = GetLine(ucFileNum, index, in_original, &length);
    if (!text || !pDocLine)
        return false;
    pDocLine->AllocateBuffer(length);
    pDocLine->CopyDataToBuffer(reinterpret_cast<const unsigned char*>(text), length, true);
    return true;
}

unsigned char CMainTextWrapper::GetDiff(unsigned char ucFileNum, int index, int in_original, int)
{
    unsigned char type = 0;
    LineTableItem* item = Record(ucFileNum, index, in_original, &type, nullptr);
    return item ? (item->btDiffNew & kDiffTypeMask) : type;
}

char CMainTextWrapper::GetSymb(unsigned char ucFileNum, int index, int in_original)
{
    LineTableItem* item = Record(ucFileNum, index, in_original, nullptr, nullptr);
    return item ? item->cSymb : 0;
}

int CMainTextWrapper::GetLength(unsigned char ucFileNum, int index, int in_original)
{
    LineTableItem* item = Record(ucFileNum, index, in_original, nullptr, nullptr);
    return item ? static_cast<int>(item->dwLineLength) : 0;
}

int CMainTextWrapper::GetTabCount(unsigned char ucFileNum, int index, int in_original)
{
    LineTableItem* item = Record(ucFileNum, index, in_original, nullptr, nullptr);
    if (!item)
        return -1;
    // Counted from the line's own text: no item keeps the count, as no view needs it for every line.
    const char* text = item->psLine;
    return text ? static_cast<int>(std::count(text, text + item->dwLineLength, '\t')) : 0;
}

int CMainTextWrapper::GetResultNumber(unsigned char ucFileNum, int index, int in_original, int* pnLastFoundItem)
{
    LineTableItem* item = Record(ucFileNum, index, in_original, nullptr, pnLastFoundItem);
    return item ? static_cast<int>(item->dwResultNumber) : 0;
}

bool CMainTextWrapper::IsGitMerged(unsigned char ucFileNum, int index, int in_original)
{
    LineTableItem* item = Record(ucFileNum, index, in_original, nullptr, nullptr);
    if (!item)
        return false;
    const unsigned char f = item->ucGitFlags;
    if (f & kGitMixedFlags)
        return (f & kGitTakenFlags) && !(f & kGitRefusedFlags);
    return (f & (kGitTakenFlags | kGitMergedFlag)) != 0;
}

int CMainTextWrapper::GetVirtualLineNum(unsigned char ucFileNum, int real_line_num, int* pnLastFoundItem, int)
{
    if (m_bLargeFile) {
        // Window items hold their working-copy offset, not their row: the large-file tables know the row.
        unsigned char table = ucFileNum;
        auto* large = Usable() ? dynamic_cast<CTextResultWrapperNew*>(GetTextData(table, false, true)) : nullptr;
        return large && real_line_num > 0 ? static_cast<int>(large->GetVirtualLineNum(table, real_line_num)) : 0;
    }
    LineTableItem* item = Record(ucFileNum, real_line_num, 1, nullptr, pnLastFoundItem);
    return item ? static_cast<int>(item->dwVirtualLineNum) : 0;
}

int CMainTextWrapper::GetRealLineNum(unsigned char ucFileNum, int virtual_line_num, bool bLookForValidRealLine,
                                     bool bUpDown)
{
    if (!Usable() || virtual_line_num < 0)
        return 0;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return 0;
    const int r = w->GetRealLineNum(ucFileNum, virtual_line_num);
    if (r >= 0 || !bLookForValidRealLine)
        return r;
    const int n = static_cast<int>(w->GetVirtCount(ucFileNum));
    // Walks one direction: a real line ends the walk with it, a row that does not exist ends it with 0.
    auto walk = [&](int from, int to, int step, int& found) {
        for (int v = from; step > 0 ? v <= to : v >= to; v += step) {
            const int answer = w->GetRealLineNum(ucFileNum, v);
            if (answer > 0) {
                found = answer;
                return true;
            }
            if (answer == 0)
                return true;
        }
        return false;
    };
    int found = 0;
    if (bUpDown) {
        if (!walk(virtual_line_num + 1, n, 1, found))
            walk(virtual_line_num - 1, 1, -1, found);
    } else {
        if (!walk(virtual_line_num - 1, 1, -1, found))
            walk(virtual_line_num + 1, n, 1, found);
    }
    return found;
}

unsigned int CMainTextWrapper::GetMatchNumByVirtLineNum(unsigned char ucFileNum, int virt_num)
{
    if (!Usable())
        return 0;
    if (m_pParentSession && m_pParentSession->WrapLongLines())
        return m_pParentSession->GetWrappedMatchNumByVirtLineNum(GetWrapFileNum(ucFileNum), virt_num);
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    return w ? w->GetMatchNumByVirtLineNum(ucFileNum, virt_num) : 0;
}

unsigned int CMainTextWrapper::GetDiffAndFakeNumByVirtLineNum(unsigned char ucFileNum, int virt_num)
{
    if (!Usable())
        return 0;
    if (m_pParentSession && m_pParentSession->WrapLongLines())
        return m_pParentSession->GetWrappedDiffAndFakeNumByVirtLineNum(GetWrapFileNum(ucFileNum), virt_num);
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    return w ? w->GetDiffAndFakeNumByVirtLineNum(ucFileNum, virt_num) : 0;
}

unsigned int CMainTextWrapper::GetVirtLineNumByMatchNum(unsigned char ucFileNum, int match_num)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetVirtLineNumByMatchNum(ucFileNum, match_num) : 0;
}

unsigned int CMainTextWrapper::GetVirtLineNumByDiffAndFakeNum(unsigned char ucFileNum, int diff_num)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetVirtLineNumByDiffAndFakeNum(ucFileNum, diff_num) : 0;
}

unsigned int CMainTextWrapper::GetDiffCount(unsigned char ucFileNum)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetDiffCount(ucFileNum) : 0;
}

unsigned int CMainTextWrapper::GetDiffAndFakeCount(unsigned char ucFileNum)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetDiffAndFakedCount(ucFileNum) : 0;
}

unsigned int CMainTextWrapper::GetMatchCount(unsigned char ucFileNum)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetMatchCount(ucFileNum) : 0;
}

int CMainTextWrapper::FindGitMarkedLine(unsigned char ucFileNum, int from, int last, int step, unsigned char mask)
{
    if (!Usable() || m_bLargeFile || ucFileNum > 3 || !m_pTextWrapper)
        return -1;
    return static_cast<int>(m_pTextWrapper->FindGitMark(ucFileNum, from, last, step, mask));
}

unsigned int CMainTextWrapper::GetVirtCount(unsigned char ucFileNum)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetVirtCount(ucFileNum) : 0;
}

int CMainTextWrapper::GetRealCount(unsigned char filenum, bool bGitBaseFile)
{
    CTextResultWrapper* w = Usable() ? GetTextData(filenum, bGitBaseFile, true) : nullptr;
    return w ? static_cast<int>(w->GetRealCount(filenum)) : 0;
}

unsigned long CMainTextWrapper::GetTotalLength(unsigned char ucFileNum)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? static_cast<unsigned long>(w->GetTotalLength(ucFileNum)) : 0;
}

int CMainTextWrapper::GetMaxLineLength(unsigned char ucFileNum, int bFromUNICODE)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? static_cast<int>(w->GetMaxLineLength(ucFileNum, bFromUNICODE)) : 0;
}

int CMainTextWrapper::GetLatestLEType(unsigned char ucFileNum, int index)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetLatestLEType(ucFileNum, index) : 0;
}

void CMainTextWrapper::CountLineData(unsigned char ucFileNum, std::uint64_t& ui64Number)
{
    if (m_bLargeFile)
        return;
    if (CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr)
        w->CountLineData(ucFileNum, ui64Number);
}

PVD_TMS_LINE_TABLE CMainTextWrapper::GetLineTableNew(unsigned char btFileNum, unsigned char btGetNext,
                                                     bool bGitBaseFile)
{
    CTextResultWrapper* w = Usable() ? GetTextData(btFileNum, bGitBaseFile, true) : nullptr;
    return w ? w->GetLineTableNew(btFileNum, btGetNext) : nullptr;
}

bool CMainTextWrapper::GetCompared(unsigned char ucFrameNum) const
{
    CTextResultWrapper* w = Usable() ? CurrentWrapper() : nullptr;
    return w ? w->GetCompared(ucFrameNum) : false;
}

void CMainTextWrapper::SetCompared(bool bSet, unsigned char ucFrameNum)
{
    if (CTextResultWrapper* w = Usable() ? CurrentWrapper() : nullptr)
        w->SetCompared(bSet, ucFrameNum);
}

// ---- edit hooks ----

PVD_TMS_LINE_TABLE CMainTextWrapper::InsertItemToLineTable(unsigned char ucFileNum, PVD_TMS_LINE_TABLE pItemData,
                                                           PVD_TMS_LINE_TABLE pLastAddedItem,
                                                           PVD_TMS_LINE_TABLE& pLastAddedItemPair, int bHLUpdate,
                                                           unsigned int* pnRealLine, bool bStickCursor)
{
    if (m_bLargeFile || !Usable())
        return nullptr;
    const unsigned char table = ucFileNum;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return nullptr;
    LineTableItem* added = w->InsertItemToLineTable(ucFileNum, pItemData, pLastAddedItem, pLastAddedItemPair,
                                                    bStickCursor);
    if (bHLUpdate && pnRealLine)
        MoveHLLines(table, *pnRealLine, 1, true);
    return added;
}

PVD_TMS_LINE_TABLE CMainTextWrapper::DeleteItemFromTable(unsigned char ucFileNum, unsigned int nRealLineNum,
                                                         PVD_TMS_LINE_TABLE pItemDeleteAfter, int bHLUpdate,
                                                         bool bStickCursor)
{
    if (m_bLargeFile || !Usable())
        return nullptr;
    const unsigned char table = ucFileNum;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return nullptr;
    LineTableItem* next = w->DeleteItemFromTable(ucFileNum, nRealLineNum, pItemDeleteAfter, bStickCursor);
    // The line taken out is the one after nRealLineNum.
    if (bHLUpdate && next)
        MoveHLLines(table, nRealLineNum + 1, 1, false);
    return next;
}

CTextResultWrapperNew* CMainTextWrapper::LargeTables(unsigned char ucFileNum)
{
    if (!m_bLargeFile || !Usable())
        return nullptr;
    return dynamic_cast<CTextResultWrapperNew*>(GetTextData(ucFileNum, false, true));
}

int CMainTextWrapper::InsertItemToLineTableNew(unsigned char ucFileNum, PVD_TMS_LINE_TABLE pItemData,
                                               int nInsertAfter, unsigned int nInsertedCount, int bUpdateWindow,
                                               int bHLUpdate, bool bStickCursor)
{
    CTextResultWrapperNew* large = LargeTables(ucFileNum);
    if (!large)
        return 0;
    const int done = large->E_InsertItemToLineTable(ucFileNum, pItemData, nInsertAfter, nInsertedCount, bStickCursor);
    if (bUpdateWindow)
        large->GetWindowBlock(ucFileNum, 4);
    if (done && bHLUpdate)
        MoveHLLines(ucFileNum, static_cast<unsigned int>(nInsertAfter) + 1, nInsertedCount, true);
    return done;
}

int CMainTextWrapper::DeleteItemFromTableNew(unsigned char ucFileNum, unsigned int nRealFrom, unsigned int nRealTo,
                                             std::vector<std::string>* plstLines, int bUpdateWindow, int bHLUpdate,
                                             bool bStickCursor)
{
    CTextResultWrapperNew* large = LargeTables(ucFileNum);
    if (!large)
        return 0;
    const int done = large->E_DeleteItemFromTable(ucFileNum, nRealFrom, nRealTo, plstLines, bStickCursor);
    if (bUpdateWindow)
        large->GetWindowBlock(ucFileNum, 4);
    // The lines taken out are those between nRealFrom and nRealTo.
    if (done && bHLUpdate && nRealTo >= nRealFrom + 2)
        MoveHLLines(ucFileNum, nRealFrom + 1, nRealTo - nRealFrom - 1, false);
    return done;
}

void CMainTextWrapper::GetLineFromFile(unsigned char ucFileNum, char* psLine, std::uint64_t dwStartPos,
                                       unsigned long dwLineLength, unsigned char btInsEdited)
{
    if (CTextResultWrapperNew* large = LargeTables(ucFileNum))
        large->GetLineFromFile(static_cast<unsigned char>(korta_util::GetFrameFromNum(ucFileNum, true, false)),
                               psLine, dwStartPos, dwLineLength, btInsEdited);
}

void CMainTextWrapper::SetEditedLine(unsigned char ucFileNum, int index, int in_original, unsigned char btEdited,
                                     char* psEditedLine, int nLineLength)
{
    if (index == 0 || !Usable())
        return;
    if (m_bLargeFile) {
        if (CTextResultWrapperNew* large = LargeTables(ucFileNum))
            large->E_SetEditedLine(ucFileNum, index, in_original, btEdited, psEditedLine, nLineLength);
        return;
    }
    if (CTextResultWrapper* w = GetTextData(ucFileNum, false, true))
        w->SetEditedLine(ucFileNum, index, in_original, btEdited, psEditedLine, nLineLength);
}

bool CMainTextWrapper::IsEditedLine(unsigned char ucFileNum, int index, int in_original, const char*& psEditedLine,
                                    int* pnLineLength)
{
    if (index == 0 || !Usable())
        return false;
    if (m_bLargeFile) {
        CTextResultWrapperNew* large = LargeTables(ucFileNum);
        return large && large->E_IsEditedLine(ucFileNum, index, in_original, psEditedLine, pnLineLength);
    }
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    return w && w->IsEditedLine(ucFileNum, index, in_original, psEditedLine, pnLineLength) != 0;
}

int CMainTextWrapper::SaveAndValidateChanges(unsigned char ucFileNum)
{
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->SaveAndValidateChanges(ucFileNum) : -1;
}

void CMainTextWrapper::UpdateRealLineCount(unsigned char ucFileNum)
{
    if (m_bLargeFile)
        return;
    if (CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr)
        w->UpdateRealLineCount(ucFileNum);
}

void CMainTextWrapper::ResetAuxTable(unsigned char ucFileNum, bool bUpdateRealLineCount)
{
    if (CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr)
        w->ResetAuxTable(ucFileNum, bUpdateRealLineCount);
}

void CMainTextWrapper::CloneData(unsigned char btSrcFile, unsigned char btDstFile, int bAcceptAll,
                                 std::vector<std::string>& lstBuffer, int bJustCentral)
{
    if (CTextResultWrapperNew* large = bJustCentral ? LargeTables(btSrcFile) : nullptr) {
        large->CloneCentralData();
        return;
    }
    if (CTextResultWrapper* w = Usable() ? GetTextData(btSrcFile, false, true) : nullptr)
        w->CloneData(btSrcFile, btDstFile, bAcceptAll, lstBuffer);
}

// ---- working-copy state and closing ----

int CMainTextWrapper::GetConvertToUTF8(unsigned char ucFileNum, bool bForGitBaseFile)
{
    if (ucFileNum == kGitBaseFile && bForGitBaseFile)
        return m_ucGitBaseFileConvertToUTF8;
    CTextResultWrapper* w = Usable() ? GetTextData(ucFileNum, false, true) : nullptr;
    return w ? w->GetConvertToUTF8(ucFileNum) : 1;
}

void CMainTextWrapper::ResetConvertToUTF8(unsigned char ucFileNum)
{
    if (!Usable())
        return;
    if (CTextResultWrapper* w = GetTextData(ucFileNum, false, true))
        w->ResetConvertToUTF8(ucFileNum);
    // The working copy changes: highlight entries of the last fill no longer describe it.
    m_bIgnorePreviousHL12 = 1;
    m_bIgnorePreviousHL23 = 1;
}

const mpIgnoreRulesBetween* CMainTextWrapper::GetIgnoreBetweenRegions(unsigned char ucFileNum) const
{
    unsigned char table = ucFileNum;
    CTextResultWrapper* w = Usable() ? GetTextData(table, false, true) : nullptr;
    return w ? w->IgnoreBetweenRegions(table) : nullptr;
}

void CMainTextWrapper::ResetIgnoreBetweenMaps(unsigned char ucFileNum)
{
    if (!Usable())
        return;
    if (CTextResultWrapper* w = GetTextData(ucFileNum, false, true))
        w->ResetIgnoreBetweenMaps(ucFileNum);
}

void CMainTextWrapper::CloseFileData(unsigned char ucFileNum, bool bCleanLineTable)
{
    if (!Usable())
        return;
    const unsigned char table = ucFileNum;
    CTextResultWrapper* w = GetTextData(ucFileNum, false, true);
    if (!w)
        return;
    w->SetCompared(false, static_cast<unsigned char>(korta_util::GetFrameFromNum(table, true, false)));
    HLTable(table).ClearHLList();
    w->CloseFileData(ucFileNum, bCleanLineTable);
}

void CMainTextWrapper::CloseAllFileData()
{
    for (unsigned char t = 0; t < 4; ++t)
        CloseFileData(t, false);
}

void CMainTextWrapper::MoveHLLines(unsigned char ucFileNum, unsigned int first, unsigned int count, bool inserted)
{
    if (ucFileNum > 3 || count == 0)
        return;
    // A three-way compare holds its middle file in both pairs: both pairs' highlighting follows its lines.
    const bool middle = (ucFileNum == 1 || ucFileNum == 2) && m_settings &&
                        m_settings->GetCompareMode() == VD_MODE_TEXT_3WAY;
    for (const unsigned char t : {ucFileNum, static_cast<unsigned char>(ucFileNum == 1 ? 2 : 1)}) {
        if (t != ucFileNum && !middle)
            continue;
        if (inserted) {
            UpdateHLLines(t, first, count, true);
            continue;
        }
        // The lines taken out lose their entries, and only the lines below them move up.
        const bool left = t == 0 || t == 2;
        HLTable(t).RemoveHLEntries([&](const stHLdata& e) {
            const std::uint32_t line = left ? e.nLineL : e.nLineR;
            return line >= first && line < first + count;
        });
        UpdateHLLines(t, first + count, count, false);
    }
}

void CMainTextWrapper::UpdateHLLines(unsigned char btFileNum, unsigned int nUpdateFrom, unsigned int nValue,
                                     bool bPlus)
{
    if (btFileNum > 3 || nValue == 0)
        return;
    HLTable(btFileNum).UpdateHLLinesNew(nUpdateFrom, nValue, btFileNum == 0 || btFileNum == 2 ? 1 : 0, bPlus);
}

bool CMainTextWrapper::GetResultForLines(unsigned char btFileNum, CHighlightResult* lpRes, int nLineNum,
                                         unsigned int* pnBlockCounter, int bRealLine, int* piLinePair)
{
    if (nLineNum < 1 || btFileNum > 3)
        return false;
    const int real = bRealLine ? nLineNum : GetRealLineNum(btFileNum, nLineNum, false, true);
    if (real < 1)
        return false;
    const bool left = btFileNum == 0 || btFileNum == 2;
    stHLdata entry;
    if (!HLTable(btFileNum).GetHLData(real, left ? 1 : 0, entry))
        return false;
    if (pnBlockCounter)
        *pnBlockCounter = entry.nBlockCounter;
    if (piLinePair)
        *piLinePair = static_cast<int>(left ? entry.nLineR : entry.nLineL);
    if (lpRes)
        lpRes->ImportList(entry.pChI, entry.pChI);
    return true;
}

int CMainTextWrapper::GetHLSize(unsigned char btFileNum)
{
    return btFileNum > 3 ? 0 : static_cast<int>(HLTable(btFileNum).GetSize());
}
