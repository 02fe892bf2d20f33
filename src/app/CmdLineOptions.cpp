// The option table: every switch and option the program takes, with the help texts the parser prints.
#include "app/CmdLineOptions.h"

#include <wx/msgout.h>

namespace {

// Holds the one table that defines which words the program accepts as switches, options and files,
// and runs a wxCmdLineParser without letting its messages reach the user. The table is handed out
// by pointer, both to set up a parser and to let the path code tell a switch from a file name. The
// parse borrows the process-wide wxMessageOutput for the length of one call and gives it back, so
// the caller decides what happens to the error text.
constexpr auto S = wxCMD_LINE_SWITCH;
constexpr auto O = wxCMD_LINE_OPTION;
// Each option takes its value as text, even dbgFlg, because ParseSwitches reads them into a
// wxString. A value such as "abc" for dbgFlg therefore passes the parser and becomes 0 there. For
// switches the parser ignores this column.
constexpr auto T = wxCMD_LINE_VAL_STRING;

// ParseSwitches and ParsePaths look entries up by the short name, so renaming one here needs the
// same change there. Short names are case-sensitive: "b" ignores spaces, "B" blank lines. Several
// entries share the long name "git-mode"; the parser takes the first match, so gitc must stay
// ahead of the others for "--git-mode" to mean it.
const wxCmdLineEntryDesc kCmdLineDesc[] = {
    {S, "h", "help", "show this help message", T, wxCMD_LINE_OPTION_HELP},
    {S, "v", "version", "show version", T, 0},
    {S, "ff", "force-focus", "force VDX to gain focus", T, 0},
    {S, "t", "text-mode", "invokes text compare mode", T, 0},
    {S, "B", "ignore-blanklines", "enables \"Ignore blank lines\" option for text mode compare", T, 0},
    {S, "b", "ignore-spaces", "enables \"Ignore spaces\" option for text mode compare", T, 0},
    {S, "i", "ignore-case", "enables \"Ignore case\" option for text mode compare", T, 0},
    {S, "lt", "ignore-lineterminator", "enables \"Ignore line terminators\" option for text mode compare", T, 0},
    {S, "rio", "reset-ignore", "resets (clears) ignore options", T, 0},
    {S, "isi", "ignore-single-instance", "Ingores single instance", T, 0},
    {O, "dbgFlg", "DebugFlag", "Sets debug flag", T, 0},
    {S, "3", "text-3-mode", "invokes text compare of 3 files", T, 0},
    {S, "p", "fast-binary", "invokes fast binary compare of files", T, 0},
    {S, "x", "smart-binary", "invokes smart binary compare of files", T, 0},
    {S, "qc", "quick-diff", "invokes quick diff check ", T, 0},
    {S, "a", "show-all",
     "enables \"Show all\" (both differences and similarities are displayed) for text mode compare", T, 0},
    {S, "m", "show-matching", "enables \"Show matching\" (only similar lines are displayed) for text mode compare", T,
     0},
    {S, "ne", "show-difference",
     "enables \"Show differences\" (only different lines are displayed) for text mode compare", T, 0},
    {S, "rom", "readonly-merge", "enables \"read-only\" merge mode", T, 0},
    {S, "d", "folder-mode", "invokes folder mode compare", T, 0},
    {S, "w", "folder-3-mode", "invokes 3-way folder mode compare", T, 0},
    {S, "s", "sync-mode", "invokes folder sync mode compare", T, 0},
    {S, "dmb", "folder-basic", "sets folder compare type to Basic", T, 0},
    {S, "dmf", "folder-full", "sets folder compare type to Full", T, 0},
    {S, "dms", "folder-smart", "sets folder compare type to Smart", T, 0},
    {S, "r", "recursive-folder", "enables recursive folder compare", T, 0},
    {S, "fb", "force-binary",
     "forces a binary comparison of all files in a folder compare (only to be used when invoking a smart folder "
     "compare)",
     T, 0},
    {S, "ft", "force-text",
     "forces a text comparison of all files in a folder compare (only to be used when invoking a smart folder "
     "compare)",
     T, 0},
    {O, "o", "output-file", "creates output file", T, 0},
    {O, "op", "append-output", "appends output of compare to specified (existing) output file", T, 0},
    {O, "title1", "title-first", "sets alias or title name for the first file or folder", T, 0},
    {O, "title2", "title-second", "sets alias or title name for the second file or folder", T, 0},
    {O, "title3", "title-third", "sets alias or title name for the third file or folder", T, 0},
    {O, "cfd", "CodePageFontData", "get codepage,font and data from HVX", T, 0},
    {O, "prf", "RunProfile", "Run profile with specified name", T, 0},
    {S, "vert", "vertical-layout", "sets view of compare frames to vertical layout", T, 0},
    {S, "horz", "horizontal-layout", "sets view of compare frames to horizontal layout", T, 0},
    {wxCMD_LINE_PARAM, nullptr, nullptr, "files to open", T, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
    {S, "esc", "quick-exit", "Closes VD using escape key", T, 0},
    {S, "tb", "table-mode", "invokes table compare mode", T, 0},
    {S, "gitc", "git-mode", "invokes Git compare mode", T, 0},
    {S, "gitcng", "git-mode", "invokes Git compare mode without GUI", T, 0},
    {S, "gitdiff", "git-mode", "invokes Git diff mode", T, 0},
    {S, "gitdt", "git-mode", "invokes Git diff tool mode", T, 0},
    {S, "gitm", "git-mode", "invokes Git merge tool mode", T, 0},
    {S, "korta", "git-mode", "VD invoked from KORTA product", T, 0},
    {S, "frnt", "git-mode", "Bring to front", T, 0},
    {S, "gitdttemp", "git-mode", "invokes Git diff tool temp mode", T, 0},
    {S, "clrgitdt", "git-mode", "Clear git diff tool temp flag", T, 0},
    {S, "clrgitmrg", "git-mode", "Clear git merge tool temp flag", T, 0},
    {S, "rstgitdt", "git-mode", "Restarted as a git diff tool temp", T, 0},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
};

// Keeps what the parser would print.
class CollectedOutput : public wxMessageOutput {
public:
    // Appends, so that several messages from one parse are all kept.
    void Output(const wxString& str) override { text += str; }
    wxString text;
};

} // namespace

// The array is static, so the pointer stays valid. It carries no count: a caller walks it until
// the wxCMD_LINE_NONE entry, and must allow for the null names of the file parameter.
const wxCmdLineEntryDesc* GetCmdLineDesc() { return kCmdLineDesc; }

int ParseQuietly(wxCmdLineParser& parser, wxString* sErrors)
{
    CollectedOutput collected;
    // Set returns the target in use until now, which may be null if none was needed yet.
    wxMessageOutput* previous = wxMessageOutput::Set(&collected);
    // With false the usage text is left out, so a request for help gives -1 without it.
    const int result = parser.Parse(false);
    // Must come before the return: collected lives on this stack frame, and a later message would
    // otherwise go to a destroyed object.
    wxMessageOutput::Set(previous);
    // Assigned on success too, so text from an earlier call does not linger.
    if (sErrors)
        *sErrors = collected.text;
    return result;
}
