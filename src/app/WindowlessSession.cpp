// The windowless compare session: set up by a command line, compared on its caller's thread.
#include "app/WindowlessSession.h"

#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/CompareParams.h"
#include "session/CompareJob.h"
#include "session/ModeCommands.h"

vdWindowlessSession::vdWindowlessSession(int iMode)
    : m_route(&m_handler, [this](vd::PostedMessage&& m) { Deliver(m); })
{
    m_pSessionDetails = std::make_unique<vdSessionDetails>(iMode, this);
    CommonInit1();
    m_nShowMode = m_pSessionDetails->GetTextShowMode();
    SetSessionEventHandler(&m_handler);
}

vdWindowlessSession::~vdWindowlessSession()
{
    CloseTextSession();
    // What the bases still post on their way out has no handler to go to once the route is gone.
    SetSessionEventHandler(nullptr);
}

void vdWindowlessSession::ProcessFrameCommand(int iCommandId, bool bQueued)
{
    if (const int mode = ModeOfCommand(iCommandId); mode && !bQueued)
        SetCompareMode(mode);
}

void vdWindowlessSession::ResetTMSIgnoreOptions() { GetSessionDetails()->m_stTMSIgnoreOptions = stTMSIgnoreOptions{}; }

void vdWindowlessSession::AddSingleFileGitModeSession(const std::wstring& wsPath, bool, bool bGitDiffMode)
{
    vdSessionDetails& d = *GetSessionDetails();
    d.SetGitFilePath(4, wsPath);
    d.SetGitFilePath(6, wsPath);
    d.SetGitSingleFileMode(true);
    if (bGitDiffMode)
        d.SetGitDiffMode(true);
    d.SetFileName(3, wsPath);
    SetCompareMode(VD_MODE_GIT);
}

bool vdWindowlessSession::SaveResult(int nShowID, bool bUseThread, bool bHtml, bool bAskFileName)
{
    m_bWritten = vdTextCompareSession::SaveResult(nShowID, bUseThread, bHtml, bAskFileName);
    return m_bWritten;
}

vdOwnedController<CDirModes> vdWindowlessSession::CreateDirModes(int b3Way, int bSync)
{
    return vdOwnController(new CDirModes(this, b3Way, bSync));
}

void vdWindowlessSession::Deliver(vd::PostedMessage& m)
{
    if (m.target != &m_handler)
        return;
    if (m.type == vdxEVT_INIT_ALL)
        InitAllAfterCompare();
    else if (m.type == vdxWM_TMS_INIT_ALL && m.record.GetData())
        RunInitAll(*static_cast<stSendMessageParams*>(m.record.GetData()));
}

int vdWindowlessSession::CompareHere(int iFlags, unsigned char btAuxFlags)
{
    RegisterCompareJob();
    InitModes();
    in_progress = true;
    auto* params = new stCompareParams;
    params->pSession = this;
    params->iFlags = iFlags;
    params->btAuxFlags = btAuxFlags;
    return compare(params, true);
}

vdSessionSetup* vdWindowlessOpener::NewSessionMode(int iMode)
{
    m_session = std::make_unique<vdWindowlessSession>(iMode);
    return m_session.get();
}
