// The report run: a headless text session the command line configures, compared on this thread, its report
// written at the end of the compare.
#include "app/ReportRun.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/intl.h>

#include "app/CmdLineProcessor.h"
#include "app/CommandLineRun.h"
#include "app/FileExtensions.h"
#include "app/FolderPairReportWriter.h"
#include "app/FolderRowTextMaker.h"
#include "app/StartupSession.h"
#include "app/WindowlessSession.h"
#include "config/Config.h"
#include "folders/FolderRowTexts.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/InputPaths.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "reports/FolderPairReports.h"
#include "foundation/compare/CompareMode.h"
#include "session/CompareJob.h"

namespace {

// The configuration for the run's session defaults, and nothing of the run left behind.
class RunConfig {
public:
    RunConfig() { vdConfig::SetupPaths(wxString(), wxString()); }
    ~RunConfig() { vdConfig::Cleanup(); }
    RunConfig(const RunConfig&) = delete;
    RunConfig& operator=(const RunConfig&) = delete;
};

// The folder rows' sizes, dates and types in the program's formats, and the text reports of their pairs, while
// the run writes them.
class FolderRowTexts {
public:
    explicit FolderRowTexts(CFileExtensions* extensions)
    {
        InstallFolderRowTextMaker(extensions);
        InstallFolderPairReportWriter();
    }
    ~FolderRowTexts()
    {
        vd::SetFolderRowTextMaker({});
        vd::SetFolderSideTextFormats({});
        vd::SetFolderPairReportWriter({});
    }
    FolderRowTexts(const FolderRowTexts&) = delete;
    FolderRowTexts& operator=(const FolderRowTexts&) = delete;
};

wxString CompareProblem(const vdWindowlessSession& s)
{
    if (!s.m_sCompareError.empty())
        return s.m_sCompareError;
    if (s.Details()->m_bCannotOpen)
        return _("Cannot Open File(s)");
    return _("Comparison interrupted");
}

// A folder compare checks no name, so a mistyped one just leaves its side empty: the script is told which name
// it was rather than only that a side is missing.
void TellNamesNotThere(const CCmdLineProcessor& processor, std::ostream& err)
{
    // An empty name, or the stand-in for one, is an input left out, no name to tell.
    for (const wxString& path : processor.PathsInOrder())
        if (!path.empty() && path != korta_util::kEmptyFilePlaceholder && !wxFileName::Exists(path) &&
            !korta_util::IsFTPFile(path.wc_str(), nullptr) && !korta_util::IsHTMLFileW(path.wc_str()))
            WriteLine(err, _("Cannot open file for comparison: ") + path + ": " + korta_util::WhyUnreadable(path));
}

} // namespace

int RunOutputReport(wxCmdLineParser& parser, std::ostream& err)
{
    RunConfig config;
    vdCmdLineAppState state;
    state.m_AddressBarFileNotExist = true; // a script is told of every input that is not there
    const std::unique_ptr<CFileExtensions> extensions = ReadUserFileExtensions();
    if (const wxString repaired = extensions->RepairDamagedFile(); !repaired.empty())
        WriteLine(err, repaired);
    state.m_pExtensions = extensions.get();
    CCmdLineProcessor processor(&state);
    processor.ParseToken(parser);
    // Saved sessions live in the window's sessions tree, which a run without a window has not: it reports on the
    // files named beside one, and without files it has nothing it can do.
    processor.m_cmdLineOptions.bRunProfile = false;
    vdWindowlessOpener opener;
    if (!InitStartupSession(processor, opener, true) || !opener.Session()) {
        WriteLine(err, _("Unsupported operation"));
        return kReportTrouble;
    }
    vdWindowlessSession& s = *opener.Session();
    for (const std::wstring& path : s.Missing())
        WriteLine(err, _("Cannot open file for comparison: ") + path);
    if (!s.Missing().empty())
        return kReportTrouble;
    // An input beyond the panes is told of; the report of the inputs compared is written all the same.
    for (const std::wstring& leftOut : s.LeftOut())
        WriteLine(err, leftOut);
    const vdSessionDetails& d = *s.Details();
    const int mode = d.GetCompareMode();
    const bool reported = korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode) ||
                          korta_util::IsTableMode(mode) || korta_util::IsBSModes(mode) || d.IsDSModes();
    if (!reported || !d.m_iOutput) {
        WriteLine(err, _("Unsupported operation"));
        return kReportTrouble;
    }
    const int inputs = d.IsFileNameSet(1) + d.IsFileNameSet(2) + d.IsFileNameSet(3);
    // A conflicted file holds both sides a Git session compares.
    const bool tooFew = inputs < (korta_util::IsGitMode(mode) && d.Git().GetGitSingleFileMode() ? 1 : 2);
    // A mistyped folder is told of even when enough sides are left to report on (a three-way compare's).
    if (tooFew || d.IsDSModes())
        TellNamesNotThere(processor, err);
    if (tooFew) {
        WriteLine(err, _("Nothing to compare"));
        return kReportTrouble;
    }
    const wxString output = d.m_sOutputFile;
    const FolderRowTexts texts(extensions.get());
    s.CompareHere(kNoUserInterface, 0);
    if (s.Written())
        return kReportWritten;
    if (s.m_sReportError.empty())
        WriteLine(err, CompareProblem(s));
    else
        WriteLine(err, s.m_sReportError + ": " + output);
    return kReportTrouble;
}
