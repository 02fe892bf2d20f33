// The windowless compare session: set up by a command line, compared on its caller's thread.
#include "app/WindowlessSession.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/CompareParams.h"
#include "session/CompareJob.h"
#include "session/ModeCommands.h"

namespace {

// Takes the posts without windows for a while; what is not the session's goes on to the receiver it replaced,
// which is back in place afterwards.
class ScopedReceiver {
public:
    ScopedReceiver(vdWindowlessSession& session, const wxEvtHandler* handler)
    {
        m_previous = vd::ExchangeHeadlessReceiver([this, &session, handler](vd::PostedMessage&& m) {
            if (m.target == handler)
                session.Deliver(m);
            else if (m_previous)
                m_previous(std::move(m));
        });
    }
    ~ScopedReceiver() { vd::SetHeadlessReceiver(std::move(m_previous)); }
    ScopedReceiver(const ScopedReceiver&) = delete;
    ScopedReceiver& operator=(const ScopedReceiver&) = delete;

private:
    vd::MessageReceiver m_previous;
};

} // namespace

vdWindowlessSession::vdWindowlessSession(int iMode)
{
    m_pSessionDetails = std::make_unique<vdSessionDetails>(iMode, this);
    CommonInit1();
    m_nShowMode = m_pSessionDetails->GetTextShowMode();
    SetSessionEventHandler(&m_handler);
}

vdWindowlessSession::~vdWindowlessSession() { CloseTextSession(); }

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

void vdWindowlessSession::Deliver(vd::PostedMessage& m)
{
    if (m.target != &m_handler)
        return;
    if (m.type == vdxEVT_INIT_ALL)
        InitAllAfterCompare();
    else if (m.type == vdxWM_TMS_INIT_ALL && m.record.GetData())
        RunInitAll(*static_cast<stSendMessageParams*>(m.record.GetData()));
    m_bEventProcessed = true;
}

int vdWindowlessSession::CompareHere(int iFlags, unsigned char btAuxFlags)
{
    ScopedReceiver receiver(*this, &m_handler);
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
