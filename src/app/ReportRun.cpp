// The report run: a headless text session the command line configures, compared on this thread, its report
// written at the end of the compare.
#include "app/ReportRun.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/intl.h>

#include "app/CmdLineProcessor.h"
#include "app/CommandLineRun.h"
#include "app/FileExtensions.h"
#include "app/SessionOpener.h"
#include "app/StartupSession.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/CompareParams.h"
#include "session/CompareJob.h"
#include "session/ModeCommands.h"
#include "session/SessionSetup.h"
#include "text/TextCompareSession.h"

namespace {

// A text session without windows that a command line sets up; what it cannot show it keeps for the run.
class ReportRunSession : public vdTextCompareSession, public vdSessionSetup {
public:
    explicit ReportRunSession(int iMode)
    {
        m_pSessionDetails = std::make_unique<vdSessionDetails>(iMode, this);
        CommonInit1();
        m_nShowMode = m_pSessionDetails->GetTextShowMode();
        SetSessionEventHandler(&m_handler);
    }
    ~ReportRunSession() override { CloseTextSession(); }

    vdSessionDetails* GetSessionDetails() override { return vdCompareSession::GetSessionDetails(); }
    int GetCompareMode() const override { return vdCompareSession::GetCompareMode(); }
    int GetSessionId() const override { return vdCompareSession::GetSessionId(); }
    int GetShowMode() const override { return m_nShowMode; }
    void ProcessFrameCommand(int iCommandId, bool bQueued) override
    {
        if (const int mode = ModeOfCommand(iCommandId); mode && !bQueued)
            SetCompareMode(mode);
    }
    void ChangeMode(int iMode) override { SetCompareMode(iMode); }
    void ResetTMSIgnoreOptions() override { GetSessionDetails()->m_stTMSIgnoreOptions = stTMSIgnoreOptions{}; }
    void SetShowMode(int iMode) override { m_nShowMode = iMode; }
    void ShowFileError(const std::wstring& wsPath) override { m_missing.push_back(wsPath); }
    void AddSingleFileGitModeSession(const std::wstring&, bool, bool) override { SetCompareMode(VD_MODE_GIT); }
    // A report has no panes, layout or caption to change.
    void ChangeViewMode(bool) override {}
    void SetFMSCompareMode(int) override {}
    void SetRecursy(bool) override {}
    void SetAddressText(int, const std::wstring&) override {}
    void UpdateTabCaption() override {}
    void InitReadOnlyMerge() override {}

    bool SaveResult(int nShowID, bool bUseThread, bool bHtml, bool bAskFileName) override
    {
        m_bWritten = vdTextCompareSession::SaveResult(nShowID, bUseThread, bHtml, bAskFileName);
        return m_bWritten;
    }

    // What the windows would do with the compare job's requests: the views' set-up, then the answer.
    void Deliver(vd::PostedMessage& m)
    {
        if (m.target != &m_handler)
            return;
        if (m.type == vdxEVT_INIT_ALL)
            InitAllAfterCompare();
        else if (m.type == vdxWM_TMS_INIT_ALL && m.record.GetData())
            RunInitAll(*static_cast<stSendMessageParams*>(m.record.GetData()));
        m_bEventProcessed = true;
    }

    const std::vector<std::wstring>& Missing() const { return m_missing; }
    bool Written() const { return m_bWritten; }

private:
    wxEvtHandler m_handler;
    int m_nShowMode = 0;
    std::vector<std::wstring> m_missing;
    bool m_bWritten = false;
};

class ReportRunOpener : public SessionOpener {
public:
    vdSessionSetup* NewSessionMode(int iMode) override
    {
        m_session = std::make_unique<ReportRunSession>(iMode);
        return m_session.get();
    }
    int OpenSessionCount() const override { return m_session ? 1 : 0; }
    // Saved sessions open only in windows.
    bool LoadSessionsByName(const wxString&) override { return false; }
    // A report run starts with no sessions of an earlier run.
    bool StartOpenSessions() override { return false; }

    ReportRunSession* Session() const { return m_session.get(); }

private:
    std::unique_ptr<ReportRunSession> m_session;
};

// The configuration for the run's session defaults, and nothing of the run left behind.
class RunConfig {
public:
    RunConfig() { vdConfig::SetupPaths(wxString(), wxString()); }
    ~RunConfig() { vdConfig::Cleanup(); }
    RunConfig(const RunConfig&) = delete;
    RunConfig& operator=(const RunConfig&) = delete;
};

class ScopedReceiver {
public:
    explicit ScopedReceiver(vd::MessageReceiver receiver) { vd::SetHeadlessReceiver(std::move(receiver)); }
    ~ScopedReceiver() { vd::SetHeadlessReceiver(nullptr); }
    ScopedReceiver(const ScopedReceiver&) = delete;
    ScopedReceiver& operator=(const ScopedReceiver&) = delete;
};

wxString CompareProblem(const ReportRunSession& s)
{
    if (!s.m_sCompareError.empty())
        return s.m_sCompareError;
    if (s.Details()->m_bCannotOpen)
        return _("Cannot Open File(s)");
    return _("Comparison interrupted");
}

} // namespace

int RunOutputReport(wxCmdLineParser& parser, std::ostream& err)
{
    RunConfig config;
    vdCmdLineAppState state;
    state.m_AddressBarFileNotExist = true; // a script is told of every input that is not there
    const std::unique_ptr<CFileExtensions> extensions = ReadUserFileExtensions();
    state.m_pExtensions = extensions.get();
    CCmdLineProcessor processor(&state);
    processor.ParseToken(parser);
    ReportRunOpener opener;
    if (!InitStartupSession(processor, opener, true) || !opener.Session()) {
        WriteLine(err, _("Unsupported operation"));
        return kReportTrouble;
    }
    ReportRunSession& s = *opener.Session();
    for (const std::wstring& path : s.Missing())
        WriteLine(err, _("Cannot open file for comparison: ") + path);
    if (!s.Missing().empty())
        return kReportTrouble;
    // Only text results have a report writer; a binary, folder, table or Git compare has none to offer.
    const vdSessionDetails& d = *s.Details();
    if (!korta_util::IsTSModes(d.GetCompareMode(), 0) || d.GetCompareMode() == VD_MODE_GIT || !d.m_iOutput) {
        WriteLine(err, _("Unsupported operation"));
        return kReportTrouble;
    }
    const int inputs = d.IsFileNameSet(1) + d.IsFileNameSet(2) + d.IsFileNameSet(3);
    if (inputs < 2) {
        WriteLine(err, _("Nothing to compare"));
        return kReportTrouble;
    }
    const wxString output = d.m_sOutputFile;
    ScopedReceiver receiver([&s](vd::PostedMessage&& m) { s.Deliver(m); });
    RegisterCompareJob();
    s.InitModes();
    s.in_progress = true;
    auto* params = new stCompareParams;
    params->pSession = &s;
    params->iFlags = kNoUserInterface;
    compare(params, true);
    if (s.Written())
        return kReportWritten;
    if (s.m_sReportError.empty())
        WriteLine(err, CompareProblem(s));
    else
        WriteLine(err, s.m_sReportError + ": " + output);
    return kReportTrouble;
}
