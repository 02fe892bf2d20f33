// vdSessionDetails: making, selecting and freeing the session's mode controllers.
#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "session/TextCompareTarget.h"
#include "table/TableMode.h"
#include "table/TableRemoteSides.h"

namespace {

// Guards the raw "current controller" pointers: a setter takes only a controller that this record
// owns, or null to clear the selection. With any other pointer the setters leave the selection as
// it was, so it can't point to an object whose lifetime the record doesn't control.
template <class Owned, class T>
bool IsOneOf(T* p, std::initializer_list<const Owned*> owned)
{
    if (!p)
        return true;
    for (const Owned* o : owned)
        if (o->get() == p)
            return true;
    return false;
}

} // namespace

// Can be called repeatedly: it makes only the controllers that are missing and keeps a selection
// already made. The two-way controller is selected at first, even in a three-way mode, until
// SetCurrentTextMode chooses the other. Without a parent session nothing is made.
void vdSessionDetails::InitTextModes()
{
    if (!m_pParentSession)
        return;
    if (!m_pTextMode)
        m_pTextMode = m_pParentSession->CreateTextModes(0);
    if (!m_pText3Mode)
        m_pText3Mode = m_pParentSession->CreateTextModes(1);
    if (!m_pNewTextMode)
        m_pNewTextMode = m_pTextMode.get();
}

// A controller of its own, made with the same argument as the two-way text one. It is not among
// those SetCurrentTextMode accepts; GetTMSGitMode returns it in Git mode.
void vdSessionDetails::InitGitMode()
{
    if (m_pParentSession && !m_pGitMode)
        m_pGitMode = m_pParentSession->CreateTextModes(0);
}

// Unlike the other Init methods, this one also makes its controller without a parent session; the
// context is then null and the review frame is not set.
void vdSessionDetails::InitTableMode()
{
    if (m_pTableMode)
        return;
    m_pTableMode = std::make_unique<CTableMode>(m_pParentSession ? m_pParentSession->GetSessionContext() : nullptr);
    if (m_pParentSession)
        m_pTableMode->m_pReviewFrame = m_pParentSession->TableReviewFrame();
    // The object made here refers back to this record. The record owns the table controller, and
    // DeleteControllers frees it while the record still exists.
    m_pTableMode->m_pRemoteSides = vd::RemoteSidesOf(*this);
    // For such a launch, a side counts as loaded if its file name is already set.
    if (m_isLaunchedFromInternalAction) {
        m_pTableMode->m_bFirstLoaded = IsFileNameSet(1);
        m_pTableMode->m_bSecondLoaded = IsFileNameSet(2);
    }
}

void vdSessionDetails::InitBinModes()
{
    if (!m_pParentSession)
        return;
    if (!m_pBinModeFast)
        m_pBinModeFast = m_pParentSession->CreateBinModes(0);
    if (!m_pBinModeSmart)
        m_pBinModeSmart = m_pParentSession->CreateBinModes(1);
    if (!m_pBinModes)
        m_pBinModes = m_pBinModeFast.get();
}

void vdSessionDetails::InitDirModes()
{
    if (!m_pParentSession)
        return;
    if (!m_pDirMode)
        m_pDirMode = m_pParentSession->CreateDirModes(0, 0);
    if (!m_pDir3Mode)
        m_pDir3Mode = m_pParentSession->CreateDirModes(1, 0);
    if (!m_pDirModes)
        m_pDirModes = m_pDirMode.get();
}

void vdSessionDetails::InitSyncModes()
{
    if (!m_pParentSession)
        return;
    if (!m_pSyncMode)
        m_pSyncMode = m_pParentSession->CreateDirModes(0, 1);
    if (!m_pSyncModes)
        m_pSyncModes = m_pSyncMode.get();
}

// Null in a mode other than text, three-way text and Git, and also in these until the matching
// Init method has made the controller, so callers must check.
vdTextCompareTarget* vdSessionDetails::GetTMSGitMode() const
{
    switch (m_CompareMode) {
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
        return m_pNewTextMode;
    case VD_MODE_GIT:
        return m_pGitMode.get();
    default:
        return nullptr;
    }
}

// A negative iMode stands for the session's current mode. *ppRes is written only for the folder
// modes; for any other mode it keeps the caller's value, so set it beforehand. For a folder mode
// it is written even if the controller returned is null.
CDirModes* vdSessionDetails::GetDSModes(int iMode, CDirResultNew** ppRes) const
{
    const int mode = iMode < 0 ? m_CompareMode : iMode;
    CDirModes* controller = nullptr;
    switch (mode) {
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_SYNC:
        controller = m_pDirMode.get();
        break;
    case VD_MODE_FOLDER_3WAY:
        controller = m_pDir3Mode.get();
        break;
    default:
        return nullptr;
    }
    if (ppRes)
        *ppRes = m_pDirResNEW.get();
    return controller;
}

void vdSessionDetails::SetCurrentTextMode(vdTextCompareTarget* p)
{
    if (IsOneOf(p, {&m_pTextMode, &m_pText3Mode}))
        m_pNewTextMode = p;
}

void vdSessionDetails::SetBinModes(CBinModes* p)
{
    if (IsOneOf(p, {&m_pBinModeFast, &m_pBinModeSmart}))
        m_pBinModes = p;
}

void vdSessionDetails::SetDirModes(CDirModes* p)
{
    if (IsOneOf(p, {&m_pDirMode, &m_pDir3Mode}))
        m_pDirModes = p;
}

// Each selection pointer is cleared before the controllers it may point to are freed, so code that
// runs during their destruction finds null rather than a freed object. The Init methods can make
// the controllers again afterwards.
void vdSessionDetails::DeleteControllers()
{
    m_pDirModes = nullptr;
    m_pDirMode.reset();
    m_pDir3Mode.reset();
    m_pDirResNEW.reset();
    m_pSyncModes = nullptr;
    m_pSyncMode.reset();
    m_pSyncResNEW.reset();
    m_pNewTextMode = nullptr;
    m_pTextMode.reset();
    m_pGitMode.reset();
    m_pTableMode.reset();
    m_pText3Mode.reset();
    m_pBinModes = nullptr;
    m_pBinModeFast.reset();
    m_pBinModeSmart.reset();
    // The binary results go after the controllers that show them; the files tell their wrapper as they go.
    m_pResult.reset();
    m_pBinaryFile1.reset();
    m_pBinaryFile2.reset();
    m_pBResWrapper.reset();
    m_pBinCmp.reset();
}
