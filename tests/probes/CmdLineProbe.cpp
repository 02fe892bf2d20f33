// A stand-in for the program as an outside tool calls it: parses its command line the way the program
// does, sets up the session record, and appends what it got to the file named by VD_PROBE_OUT.
#include <cstdlib>
#include <fstream>

#include <wx/init.h>
#include <wx/utils.h>

#include "app/CommandLineRun.h"
#include "app/SessionOpener.h"
#include "app/StartupSession.h"
#include "session/SessionDetails.h"

int main(int argc, char** argv)
{
    wxInitializer init;
    const char* outPath = std::getenv("VD_PROBE_OUT");
    if (!init.IsOk() || !outPath)
        return 2;
    const std::vector<wxString> args = ProgramArguments(argc, argv);
    CCmdLineProcessor processor;
    RecordedSessions sessions;
    int last = 3;
    // The same path a hand-over takes: the arguments parsed against this process's working folder.
    HandleInstanceRequest(BuildInstanceRequest({args.begin() + 1, args.end()}, false, wxGetCwd()), processor,
                          sessions, last);
    std::ofstream out(outPath, std::ios::app);
    out << "args";
    for (std::size_t i = 1; i < args.size(); ++i)
        out << " [" << args[i].utf8_string() << "]";
    out << "\nmode " << processor.m_nCompareMode << "\nnew " << processor.m_GitCmdOptions.bGitModeNew_
        << "\nsingle " << processor.m_GitCmdOptions.bGitModeSingle_ << "\n";
    for (const auto& s : sessions.Sessions()) {
        const vdSessionDetails& d = *s->GetSessionDetails();
        for (int i = 1; i <= 3; ++i)
            out << "file" << i << " " << wxString(d.GetFileName(i)).utf8_string() << "\n";
        for (int i = 1; i <= 3; ++i)
            out << "alias" << i << " " << wxString(d.GetAlias(i)).utf8_string() << "\n";
        for (int i = 1; i <= 6; ++i)
            out << "git" << i << " " << wxString(d.Git().GetGitFilePath(static_cast<vd::GitPathKind>(i))).utf8_string()
                << "\n";
        out << "diffmode " << d.Git().GetGitDiffMode(false) << "\ngitflags " << d.Git().GetGitCreationFlags() << "\n";
    }
    out << "end\n";
    return 0;
}
