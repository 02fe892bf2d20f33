// Command lines handled before any window exists: they must work in scripts without a display.
#include "app/CommandLineRun.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

#include <wx/cmdline.h>
#include <wx/strconv.h>

#include "app/CmdLineOptions.h"
#include "app/CmdLinePaths.h"
#include "app/QuickCompare.h"
#include "app/ReportRun.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/encoding/UserCodeset.h"
#include "foundation/paths/NativePath.h"

namespace {

// File names are handled as UTF-8 whatever encoding the user's locale names; reports still go out in the
// user's encoding, as the windows write them.
void UseUtf8Names()
{
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || std::strcmp(codeset, "UTF-8") != 0) {
        korta_util::KeepUserCodeset(codeset ? codeset : "");
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

} // namespace

void WriteLine(std::ostream& os, const wxString& text)
{
    // Names and messages from outside reach the user's terminal: none of them may steer it.
    const wxString shown(vd::EscapeControlsForTerminal(text.ToStdWstring()));
    const wxScopedCharBuffer utf8 = shown.ToUTF8();
    os.write(utf8.data(), static_cast<std::streamsize>(utf8.length()));
    os << '\n';
    os.flush();
}

int RunQuickCheck(const std::vector<wxString>& paths, std::ostream& out, std::ostream& err)
{
    if (paths.size() < 2) {
        WriteLine(err, "Quick check needs two files");
        return kQuickCheckTrouble;
    }
    const QuickCheckOutcome outcome = QuickCompareFiles(paths[0], paths[1]);
    switch (outcome.verdict) {
    case QuickCheckVerdict::Same: WriteLine(out, "Same"); return kQuickCheckSame;
    case QuickCheckVerdict::Different: WriteLine(out, "Different"); return kQuickCheckDifferent;
    case QuickCheckVerdict::Trouble: break;
    }
    WriteLine(err, "Cannot open file for comparison: " + outcome.sProblem);
    return kQuickCheckTrouble;
}

std::optional<int> RunWithoutWindows(const std::vector<wxString>& args, std::ostream& out, std::ostream& err)
{
    std::vector<wxString> copies(args);
    std::vector<wxChar*> argv;
    for (wxString& a : copies)
        argv.push_back(const_cast<wxChar*>(a.wc_str()));
    argv.push_back(nullptr);
    wxCmdLineParser parser(GetCmdLineDesc(), static_cast<int>(copies.size()), argv.data());
    wxString errors;
    const int parsed = ParseQuietly(parser, &errors);
    if (parsed == -1) {
        WriteLine(out, parser.GetUsageString());
        return 0;
    }
    if (parsed != 0) {
        WriteLine(err, errors.Trim());
        WriteLine(err, parser.GetUsageString());
        return kQuickCheckTrouble;
    }
    if (parser.Found("v")) {
        WriteLine(out, wxString("Veldane Version ") + kVdxVersion);
        return 0;
    }
    // The runs below open files with the toolkit's converter for names, whose start (which would install it) never
    // comes: without this a name that is no UTF-8 is looked for under other bytes than the arguments gave.
    wxString output;
    const bool quickCheck = parser.Found("qc") && parser.GetParamCount() >= 2;
    const bool report = parser.Found("o", &output) || parser.Found("op", &output);
    if (quickCheck || report)
        korta_util::UseBytewiseFileNames();
    // A quick check of two named paths runs here and never reaches a running instance.
    if (quickCheck) {
        std::vector<wxString> paths;
        for (std::size_t i = 0; i < parser.GetParamCount(); ++i)
            paths.push_back(MakeAbsoluteCmdPath(parser.GetParam(i), wxString()));
        return RunQuickCheck(paths, out, err);
    }
    // An output file is written by this process, without windows, whether or not an instance runs.
    if (report)
        return RunOutputReport(parser, err);
    return std::nullopt;
}

std::vector<wxString> ProgramArguments(int argc, char** argv)
{
    UseUtf8Names();
    // Decoded as the file calls encode names, so that a name whose bytes are no UTF-8 opens by those bytes.
    korta_util::TakeBytewiseFileNamesEarly();
    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(korta_util::NativeToPath(argv[i]));
    KeepGitToolFilesAsFiles(args);
    return args;
}
