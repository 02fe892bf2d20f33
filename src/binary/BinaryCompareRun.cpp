// The worker side of a binary run and the refresh's name checks.
#include "binary/BinaryCompareRun.h"

#include "engines/BinaryFile.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/SessionContext.h"
#include "session/SessionDetails.h"

namespace {

bool IsRemote(const std::wstring& path) { return !path.empty() && korta_util::IsFTPFile(path.c_str(), nullptr); }

} // namespace

BinaryRunClass BinaryRunSizeClass(std::int64_t size1, std::int64_t size2)
{
    if (size1 > kBinaryLargeRunBytes || size2 > kBinaryLargeRunBytes)
        return BinaryRunClass::Large;
    if (size1 > kBinaryMediumRunBytes || size2 > kBinaryMediumRunBytes)
        return BinaryRunClass::Medium;
    return BinaryRunClass::Small;
}

void StoreSmartCompareAnswer(stBinaryRunState& state, bool bYes, bool bDoNotShowAgain)
{
    state.m_iShowBMSConfirm = (bYes ? 0 : 2) + (bDoNotShowAgain ? 0 : 1);
    state.m_nBMSDlgReturnValue = bYes ? 1 : 2;
}

int BinaryPanesToLoad(const std::wstring& name1, const std::wstring& name2)
{
    if (!name1.empty() && !name2.empty())
        return -1;
    return !name1.empty() ? 1 : 2;
}

std::vector<std::wstring> BinaryMissingNames(const std::wstring& name1, const std::wstring& name2)
{
    std::vector<std::wstring> missing;
    for (const std::wstring* name : {&name1, &name2})
        if (!name->empty() && !korta_util::IsRegularFileAt(*name) && !IsRemote(*name))
            missing.push_back(*name);
    return missing;
}

vdBinaryCompareRun::vdBinaryCompareRun(vd::SessionContext* pSession, vdBinaryRunFrame* pFrame,
                                       vdSessionDetails* pRecord, stBinaryRunFiles& files,
                                       CBinaryComparator* pComparator, CResult* pResult)
    : m_pSession(pSession), m_pFrame(pFrame), m_pRecord(pRecord), m_files(files), m_pComparator(pComparator),
      m_pResult(pResult)
{
}

bool vdBinaryCompareRun::OpenPane(int pane, bool& opened)
{
    opened = false;
    std::wstring path = m_pRecord->GetFileName(pane);
    if (path.empty())
        return true;
    // A remote pane keeps its address and is read from the copy fetched now; without one it is not compared,
    // so no older copy stands in for the server's file.
    const std::wstring shown = path;
    if (IsRemote(path)) {
        std::wstring local, error;
        if (!m_pFrame->FetchRemote(pane, path, local, error)) {
            m_outcome.unopened = path;
            m_outcome.unopenedReason = error;
            return false;
        }
        path = local;
    }
    if (!korta_util::IsRegularFileAt(path))
        return true; // gone since the refresh: this pane is not opened in this run
    m_pRecord->SetFileNameSet(pane, true);
    std::unique_ptr<vdxBinaryFile>& slot = m_files.file[vd::ZeroBasedOf(pane)];
    if (slot) {
        slot->Close(1);
        slot.reset();
    }
    slot = std::make_unique<vdxBinaryFile>(m_pSession, static_cast<unsigned char>(pane), path.c_str(), 1);
    if (!slot->Open(&m_pFrame->RunState().m_bBMFLargeFile)) {
        m_outcome.unopened = path;
        return false;
    }
    m_pFrame->ShowFileName(pane, shown);
    opened = true;
    return true;
}

stBinaryCompareSide vdBinaryCompareRun::Side(int pane) const
{
    stBinaryCompareSide side;
    vdxBinaryFile* file = m_files.file[vd::ZeroBasedOf(pane)].get();
    side.name = m_pRecord->GetFileName(pane);
    side.named = m_pRecord->IsFileNameSet(pane) && !side.name.empty();
    if (!file)
        return side;
    // A remote pane shows its address and is read from the local copy this run opened.
    side.path = file->GetFilePath();
    std::uint64_t length = 0;
    const unsigned char* bytes = file->GetBuffer(&length, nullptr, nullptr, 0, 0);
    const bool known = length != ~std::uint64_t{0};
    side.mapped = file->is_mapped() || (known && length == 0);
    if (file->IsEntirelyMapped()) {
        side.buffer = bytes;
        side.size = known ? static_cast<std::int64_t>(length) : 0;
    } else {
        side.size = static_cast<std::int64_t>(file->Size());
    }
    return side;
}

int vdBinaryCompareRun::Cancelled()
{
    stBinaryRunState& state = m_pFrame->RunState();
    state.m_bComparisonCompleted = true;
    state.m_bSessionAbortState = 0;
    m_pFrame->EnableAddressBars();
    m_pFrame->SendSetGoStateMessage(2);
    m_pFrame->ResetLoadingSession();
    return 0;
}

int vdBinaryCompareRun::Failed()
{
    stBinaryRunState& state = m_pFrame->RunState();
    state.m_bComparisonCompleted = true;
    state.m_bSessionAbortState = 0;
    state.m_bBinSessionAborted = true;
    m_pFrame->EnableAddressBars();
    // The run ends as not compared: nothing the go button offered before is true any more.
    m_pFrame->SendSetGoStateMessage(2);
    m_pFrame->ResetLoadingSession();
    return 0;
}

int vdBinaryCompareRun::Run(bool bNoCompareOnLoad)
{
    m_outcome = {};
    if (!m_pFrame || !m_pRecord || !m_pSession) {
        if (m_pFrame)
            m_pFrame->ResetLoadingSession();
        return 0;
    }
    m_pFrame->SendSetGoStateMessage(8);
    if (!m_pComparator) {
        m_pFrame->ResetLoadingSession();
        return 0;
    }
    stBinaryRunState& state = m_pFrame->RunState();
    // The run follows the mode its comparator was made in, whatever the window switches to meanwhile.
    const int mode = m_pComparator->CompareMode();
    if (mode != VD_MODE_BINARY_FAST)
        state.m_bBMFLargeFile = 0;
    const int largeBefore = state.m_bBMFLargeFile;

    bool opened1 = false, opened2 = false;
    if (!OpenPane(1, opened1))
        return Failed();
    if (!OpenPane(2, opened2))
        return Failed();
    // Once the second file had to go windowed, the first one follows, so both rows come the same way.
    if (opened2 && opened1 && !largeBefore && state.m_bBMFLargeFile && m_files.file[0] &&
        m_files.file[0]->IsEntirelyMapped()) {
        m_files.file[0]->Close(1);
        if (!m_files.file[0]->Open(&state.m_bBMFLargeFile))
            return Failed();
    }
    if (!opened1 && !opened2) {
        m_pFrame->ResetLoadingSession();
        return 0;
    }
    for (int pane = 1; pane <= 2; ++pane)
        if (!m_files.file[vd::ZeroBasedOf(pane)])
            m_files.file[vd::ZeroBasedOf(pane)] =
                std::make_unique<vdxBinaryFile>(m_pSession, static_cast<unsigned char>(pane), L"", 0);

    const stBinaryCompareSide left = Side(1), right = Side(2);
    const std::int64_t size1 = opened1 ? left.size : 0, size2 = opened2 ? right.size : 0;
    if (mode == VD_MODE_BINARY_SMART && !bNoCompareOnLoad &&
        BinaryRunSizeClass(size1, size2) == BinaryRunClass::Large) {
        if (state.m_iShowBMSConfirm & 1) {
            state.m_nBMSDlgReturnValue = 0;
            m_pFrame->AskSmartCompare();
            if (state.m_nBMSDlgReturnValue != 1)
                return Cancelled();
        }
        if (state.m_iShowBMSConfirm & 2)
            return Cancelled();
    }
    // A file rewritten since it was opened (the question may have waited long) is not read: its map would
    // fault past the file's new end.
    for (const auto& file : m_files.file)
        if (file && file->HasChangedSize())
            return Failed();
    // One pane alone is shown without a compare.
    const bool loadOnly = bNoCompareOnLoad || !(opened1 || m_pRecord->IsFileNameSet(1)) ||
                          !(opened2 || m_pRecord->IsFileNameSet(2));
    m_outcome = m_pComparator->CompareBin(left, right, m_pResult, loadOnly);
    state.m_bFirstCompareDone = true;
    if (opened1)
        m_pFrame->SetPaneFileName(1, m_pRecord->SelectFileName(1, 0));
    if (opened2)
        m_pFrame->SetPaneFileName(2, m_pRecord->SelectFileName(2, 0));
    m_pFrame->SendSetGoStateMessage(4);
    return 1;
}
