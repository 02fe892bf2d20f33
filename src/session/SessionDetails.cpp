// vdSessionDetails: construction with its defaults, mode and identity, binary results.
#include "session/SessionDetails.h"

#include <atomic>

#include "config/Config.h"
#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/CompareModes.h"
#include "model/Result.h"
#include "session/SessionFrameLink.h"
#include "session/TextCompareTarget.h"
#include "table/TableMode.h"

namespace {

// Session ids key per-session progress and stop state, so no two records of a process share one.
int NewSessionId()
{
    static std::atomic<int> s_lastId{0};
    // The increment is atomic, so sessions made on different threads still get different numbers.
    // The first id is 1, which differs from the 0 a record holds before Init has run.
    return ++s_lastId;
}

} // namespace

vdSessionDetails::vdSessionDetails(int iCompareMode, vdSessionFrameLink* pParentSession)
    : m_pParentSession(pParentSession), m_CompareMode(iCompareMode)
{
    Init();
}

// Delegating runs Init first, so the defaults and the session id are in place before the objects
// are stored.
vdSessionDetails::vdSessionDetails(vdSessionFrameLink* pParentSession, const std::wstring& first,
                                   const std::wstring& second, const std::wstring& third, int iCompareMode,
                                   int nObjectCount)
    : vdSessionDetails(iCompareMode, pParentSession)
{
    m_strObject = {first, second, third};
    m_nCompareObjectCount = nObjectCount;
}

vdSessionDetails::~vdSessionDetails()
{
    // Done here rather than left to the members' own destruction, which starts only after this
    // body, because a controller may still call into the record.
    DeleteControllers();
    ClearTextCompIgnor(0, 0);
}

void vdSessionDetails::Init()
{
    vdConfig* config = vdConfig::Instance();
    m_iDiffBlockSizeInFile = config->DiffBlockSizeInFile();
    m_folderSettings.m_sDirCompIgnoreFilter = config->IgnoreFoldersFileTypes();
    m_sInitDirGit = config->InitPathGit().ToStdWstring();
    // An empty configured Git path falls back to the application folder; without application
    // services it stays empty.
    if (m_sInitDirGit.empty()) {
        if (const vd::AppServices* app = vd::GetAppServices())
            m_sInitDirGit = app->m_szAppDir;
    }
    m_nSessionID = NewSessionId();
}

bool vdSessionDetails::IsDSModes() const { return korta_util::IsDSModes(m_CompareMode); }

bool vdSessionDetails::IsBSModes() const { return korta_util::IsBSModes(m_CompareMode); }

bool vdSessionDetails::IsArchiveOpened() const
{
    // One archive among the three slots is enough for a true answer.
    for (const int type : m_iArcType)
        if (korta_util::IsArchive(static_cast<unsigned long long>(type)))
            return true;
    return false;
}

void vdSessionDetails::ResetBinary()
{
    // Frees the old change list before the new one is built, so the two never exist together.
    m_pResult.reset();
    m_pResult = std::make_unique<CResult>(m_pParentSession ? m_pParentSession->GetSessionContext() : nullptr);
    m_pBinaryFile1.reset();
    m_pBinaryFile2.reset();
    m_pBResWrapper.reset();
    m_strResult.clear();
    m_nNumBlocks = 0;
    m_i64NumBytes1 = m_nNumLines1 = m_i64NumBytes2 = m_nNumLines2 = 0;
}

vdxBinaryFile* vdSessionDetails::GetBinaryFile(int pane) const
{
    return pane == 1 ? m_pBinaryFile1.get() : pane == 2 ? m_pBinaryFile2.get() : nullptr;
}

// For a pane other than 1 or 2 nothing is stored, and the file passed in is freed on return.
void vdSessionDetails::SetBinaryFile(int pane, std::unique_ptr<vdxBinaryFile> file)
{
    if (pane == 1)
        m_pBinaryFile1 = std::move(file);
    else if (pane == 2)
        m_pBinaryFile2 = std::move(file);
}

std::unique_ptr<vdxBinaryFile> vdSessionDetails::TakeBinaryFile(int pane)
{
    // Drops the rows of both panes, so InitBinaryResultWrapper has to build a new wrapper before
    // rows can be read again.
    m_pBResWrapper.reset();
    return pane == 1 ? std::move(m_pBinaryFile1) : pane == 2 ? std::move(m_pBinaryFile2) : nullptr;
}

std::unique_ptr<vdxBinaryFile> vdSessionDetails::ReleaseBinaryFile(int pane)
{
    // Without this check the return below would treat every number except 1 as pane 2.
    if (pane != 1 && pane != 2)
        return nullptr;
    // The wrapper lets go of the file while the record still owns it; after the move the caller
    // may destroy it at any time.
    if (m_pBResWrapper)
        m_pBResWrapper->CloseFile(static_cast<unsigned char>(pane));
    return std::move(pane == 1 ? m_pBinaryFile1 : m_pBinaryFile2);
}

bool vdSessionDetails::InitBinaryResultWrapper(bool bNoCompareOnLoad)
{
    // Mode and flag reach the constructor on the first call only; later calls reuse the wrapper
    // and just run Init again with the current pointers.
    if (!m_pBResWrapper) {
        const vd::SessionContext* session = m_pParentSession ? m_pParentSession->GetSessionContext() : nullptr;
        m_pBResWrapper = std::make_unique<vdxBinaryResultWrapper>(session ? session->GetCompareMode() : VD_MODE_NONE,
                                                                  bNoCompareOnLoad);
    }
    return m_pBResWrapper->Init(m_pResult.get(), m_pBinaryFile1.get(), m_pBinaryFile2.get(), bNoCompareOnLoad);
}

// Defined here because replacing the old comparator needs its complete type, which the header only
// forward-declares.
void vdSessionDetails::SetBinaryComparator(std::unique_ptr<CBinaryComparator> pCmp) { m_pBinCmp = std::move(pCmp); }
