// Command-line paths: absolute form and the text test.
#include "app/CmdLinePaths.h"

#include <wx/filename.h>

#include "app/CmdLineOptions.h"
#include "app/FileExtensions.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/files/TextOrBinaryProbe.h"
#include "foundation/paths/InputPaths.h"

wxString MakeAbsoluteCmdPath(const wxString& sArg, const wxString& sWorkingFolder)
{
    if (sArg.empty() || sArg == korta_util::kEmptyFilePlaceholder || sArg.Contains("://"))
        return sArg;
    const wxString base = sWorkingFolder.empty() ? wxFileName::GetCwd() : sWorkingFolder;
    // A last part of "." or ".." names a folder and collapses as one in the middle does; taken for a file's name
    // it stayed, and the compare's root read "..".
    const wxString last = sArg.AfterLast('/');
    if (last == "." || last == "..") {
        wxFileName folder = wxFileName::DirName(sArg);
        folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, base);
        wxString path = folder.GetPath();
        return path.empty() ? wxString("/") : path;
    }
    wxFileName name(sArg);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, base);
    return name.GetFullPath();
}

bool IsTextInput(const wxString& sPath, CFileExtensions* pExtensions)
{
    // A name that cannot be read (a pipe or device among them) decides no mode: it is refused in a text pane.
    if (!wxFileName::Exists(sPath))
        return true;
    const bool folder = wxFileName::DirExists(sPath);
    unsigned char type = 1;
    if (pExtensions && pExtensions->DetectFileType(0, nullptr, sPath, type, 0, 0, 0, nullptr, 0))
        return type == 1 || (!folder && !korta_util::WhyUnreadable(sPath).empty());
    if (folder)
        return false;
    // One open tells both: a file the probe cannot read counts as text, as above.
    return korta_util::ProbeTextOrBinary(sPath) != korta_util::kProbeBinary;
}

namespace {

// Whether the word is one of the command line's switches or options, by its short or long name. An option may
// carry its value after "=" ("--output-file=r.txt"), as the parser reads it.
bool IsCmdLineSwitch(const wxString& word)
{
    const bool withValue = word.Contains('=');
    const wxString name = word.BeforeFirst('=');
    for (const wxCmdLineEntryDesc* e = GetCmdLineDesc(); e && e->kind != wxCMD_LINE_NONE; ++e) {
        if (withValue && e->kind != wxCMD_LINE_OPTION)
            continue;
        if ((e->shortName && name == wxString("-") + e->shortName) ||
            (e->longName && name == wxString("--") + e->longName))
            return true;
    }
    return false;
}

// How many of the words after a Git tool switch are files: the four of the diff and merge tools, the one of a
// conflict compare, with or without windows or as a diff, as the panes write them ("--git-mode" is the parser's
// long form of -gitc).
std::size_t ToolFilesAfter(const wxString& word)
{
    if (word == "-gitdt" || word == "-gitdttemp" || word == "-gitm")
        return 4;
    return word == "-gitc" || word == "-gitcng" || word == "-gitdiff" || word == "--git-mode" ? 1 : 0;
}

} // namespace

void KeepGitToolFilesAsFiles(std::vector<wxString>& args)
{
    // After "--" the parser reads every word as a file already ("-gitc -- -rf" is the usual way to name one), and
    // the "--" itself must reach it unchanged.
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        const std::size_t files = ToolFilesAfter(args[i]);
        if (files == 0)
            continue;
        // The command Git runs for its tools names four files and then "-title1 VALUE -title2 VALUE": each of the
        // four is a file, even a deleted one whose name is a switch's. A hand-written line with only a -title1 there
        // keeps its switches.
        bool gitsOwnLine = files == 4 && i + 8 < args.size() && args[i + 5] == "-title1" && args[i + 7] == "-title2";
        for (std::size_t k = i + 1; gitsOwnLine && k <= i + 8; ++k)
            gitsOwnLine = args[k] != "--";
        // Elsewhere a switch written there ("-gitc -o report FILE") stays one unless a file of that name is there.
        for (std::size_t k = i + 1; k < args.size() && k <= i + files && args[k] != "--"; ++k)
            if (args[k].length() > 1 && args[k][0] == '-' &&
                (gitsOwnLine || !IsCmdLineSwitch(args[k]) || wxFileName::Exists(args[k])))
                args[k] = "./" + args[k];
    }
}
