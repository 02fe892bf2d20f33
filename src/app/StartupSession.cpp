// Start-up and hand-over sessions opened from parsed command lines.
#include "app/StartupSession.h"

#include <wx/cmdline.h>
#include <wx/intl.h>
#include <wx/thread.h>

#include "app/CmdLineOptions.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"

namespace {

// Only a command line that names files or folders has something to compare.
bool HasPathParameters(const vdCmdLineOptions& o)
{
    for (const auto& [type, paths] : o.mapPaths)
        if (!paths.empty())
            return true;
    return false;
}

// Whether the command line names saved sessions to run.
bool RunsSavedSessions(const vdCmdLineOptions& o) { return o.bRunProfile && !o.sProfileName.empty(); }

// Opens the saved sessions of that name. A name that matches none is told: the window would otherwise open with
// nothing in it and no word why.
bool RunSavedSessions(SessionOpener& opener, const wxString& sName, bool& openedOne)
{
    if (opener.LoadSessionsByName(sName, &openedOne))
        return true;
    wxString text = wxGetTranslation("There is no saved session or group named \"%name%\".");
    text.Replace("%name%", sName);
    vd::GetPrompt().MessageBox(text.ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(),
                               wxOK | wxICON_INFORMATION);
    return false;
}

// Opens what the command line asks for; target is the session its options and paths went to, openedOne whether
// the saved name it runs opened one saved session.
bool OpenCommandLineSession(CCmdLineProcessor& processor, SessionOpener& opener, bool bOnStartUp,
                            vdSessionSetup*& target, bool& openedOne)
{
    const vdCmdLineOptions& o = processor.m_cmdLineOptions;
    if (processor.m_nCompareMode <= VD_MODE_NONE)
        processor.SwitchlessCompare();
    const bool profile = RunsSavedSessions(o);
    // Started without arguments: the sessions reopened from the last run are what there is to show, however many.
    if (processor.m_nCompareMode <= VD_MODE_NONE && !profile)
        return bOnStartUp && o.bIsUnknown && opener.StartOpenSessions();
    // At start-up the files asked for replace the sessions of the last run; a later invocation's get a tab of
    // their own.
    vdSessionSetup* session =
        bOnStartUp && processor.m_nCompareMode > VD_MODE_NONE ? opener.KeepFirstSessionFor(processor.m_nCompareMode)
                                                               : nullptr;
    if (!session) {
        if (opener.OpenSessionCount() >= kMaxHandedOverSessions)
            return false;
        if (processor.m_nCompareMode <= VD_MODE_NONE)
            return RunSavedSessions(opener, o.sProfileName, openedOne);
        session = opener.NewSessionMode(processor.m_nCompareMode);
        if (!session)
            return false;
    }
    target = session;
    processor.m_pParentSession = session;
    processor.ProcessParameter();
    // Only the process a Git tool started ends with its session; one handed a tool's request keeps running.
    if (bOnStartUp && processor.m_nCompareMode == VD_MODE_GIT && o.iGitCompareMode_ != 0)
        session->GetSessionDetails()->Git().SetOutsideToolSession(true);
    // The saved sessions named beside the files open after the session the files asked for.
    if (profile)
        RunSavedSessions(opener, o.sProfileName, openedOne);
    return true;
}

} // namespace

bool InitStartupSession(CCmdLineProcessor& processor, SessionOpener& opener, bool bOnStartUp)
{
    vdSessionSetup* target = nullptr;
    bool openedOne = false;
    const bool opened = OpenCommandLineSession(processor, opener, bOnStartUp, target, openedOne);
    // Start-up stores the new defaults once its session has compared; a hand-over stores them now, or the
    // folder sessions opened after it would not take them. A worker's command line sets up its own session
    // alone: the configuration is the window thread's.
    if (!bOnStartUp && processor.AppState() && wxIsMainThread())
        StoreCommandLineDefaults(*processor.AppState());
    opener.StartupSessionDone(target);
    // Start-up runs its compare once the window is up; a hand-over has nothing after it to do that. Saved sessions
    // open after the files' and do not compare on their own. One saved session compares, on top, as its own
    // start-up would; a group compares nothing, as a group loaded does, and neither does a name that opened
    // nothing, lest some other session be compared in its place.
    const vdCmdLineOptions& o = processor.m_cmdLineOptions;
    if (!bOnStartUp && RunsSavedSessions(o)) {
        if (openedOne)
            opener.StartHandedOverTopCompare();
    } else if (!bOnStartUp && target && HasPathParameters(o)) {
        opener.StartHandedOverCompare(target);
    }
    return opened;
}

void HandleInstanceRequest(const InstanceRequest& request, CCmdLineProcessor& processor, SessionOpener& opener,
                           int& nLastOpenedSession)
{
    if (request.sKind == kIPCAddSession) {
        if (opener.OpenSessionCount() < kMaxHandedOverSessions)
            opener.NewSessionMode(nLastOpenedSession);
        return;
    }
    if (request.sKind != kIPCCopyData)
        return;
    processor.ResetCmdLineOptions();
    // The arguments arrive as the sender had them: nothing is split or unquoted again. A bad command line
    // from another invocation opens nothing and prints nothing here.
    if (ParseCommandLine(processor, request.args, request.sWorkingFolder) != 0)
        return;
    InitStartupSession(processor, opener, false);
    nLastOpenedSession = processor.m_nCompareMode > VD_MODE_NONE ? processor.m_nCompareMode : nLastOpenedSession;
}

int ParseCommandLine(CCmdLineProcessor& processor, const std::vector<wxString>& args, const wxString& sWorkingFolder,
                     bool bPrepareGit)
{
    std::vector<wxString> copies{"vdx"};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<wxChar*> argv;
    for (wxString& a : copies)
        argv.push_back(const_cast<wxChar*>(a.wc_str()));
    argv.push_back(nullptr);
    wxCmdLineParser parser(GetCmdLineDesc(), static_cast<int>(copies.size()), argv.data());
    const int result = ParseQuietly(parser);
    if (result == 0)
        processor.ParseToken(parser, sWorkingFolder, bPrepareGit);
    return result;
}

InstanceRequest BuildInstanceRequest(const std::vector<wxString>& argsWithoutProgram, bool bIsUnknown,
                                     const wxString& sWorkingFolder)
{
    InstanceRequest request;
    request.sWorkingFolder = sWorkingFolder;
    if (bIsUnknown) {
        request.sKind = kIPCAddSession;
        return request;
    }
    request.sKind = kIPCCopyData;
    request.args = argsWithoutProgram;
    return request;
}
