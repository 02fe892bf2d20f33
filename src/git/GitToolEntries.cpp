// The program's diff and merge tool entries in the user's or a repository's Git configuration, and the
// program's own two keys there.
#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "foundation/files/UserFolders.h"
#include "foundation/system/SiblingPrograms.h"
#include "foundation/system/SystemLookup.h"
#include "git/GitArguments.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "git/Ini.h"

namespace fs = std::filesystem;

namespace {

const wchar_t* const kToolName = L"veldane";

struct ToolSections {
    std::wstring section; // "diff" or "merge"
    std::wstring tool;    // `difftool "veldane"` or `mergetool "veldane"`
};

ToolSections SectionsOf(bool bDefMerge)
{
    if (bDefMerge)
        return {L"merge", std::wstring(L"mergetool \"") + kToolName + L"\""};
    return {L"diff", std::wstring(L"difftool \"") + kToolName + L"\""};
}

// What the tool's section says. The program's exit status tells git whether the merge was made (a close
// without a save, or a save with conflicts left, is not): git is to trust it rather than take any newer file
// as resolved. A diff has nothing to resolve.
std::wstring ToolValue(const wchar_t* key, bool bDefMerge)
{
    return bDefMerge && std::wstring(key) == L"trustExitCode" ? L"true" : L"false";
}

// Brings the tool section's choice keys to what the program writes now; a section written by an earlier
// version (one that did not trust the exit status) is corrected, an up-to-date one is left as it is.
void WriteToolChoices(wxIni& ini, const std::wstring& tool, bool bDefMerge)
{
    for (const wchar_t* key : {L"keepBackup", L"trustExitCode", L"prompt"}) {
        const std::wstring value = ToolValue(key, bDefMerge);
        if (!vdgit::EqualNoCase(ini.GetString(tool, key, L""), value))
            ini.WriteString(tool, key, value);
    }
}

std::wstring GlobalConfigPath()
{
    std::wstring home = korta_util::GetHomeDirectory(-1).ToStdWstring();
    if (home.empty() || home.back() != L'/')
        home += L'/';
    return home + L".gitconfig";
}

// The configuration file of "~" or of a repository folder; empty when the folder has no ".git".
std::wstring ConfigPath(const std::wstring& sWorkingDir)
{
    if (sWorkingDir == L"~")
        return GlobalConfigPath();
    std::wstring folder = sWorkingDir;
    while (!folder.empty() && (std::iswspace(folder.back()) || folder.back() == L'/' || folder.back() == L'\\'))
        folder.pop_back();
    std::error_code ec;
    if (folder.empty() || !fs::exists(fs::path(vdgit::ToBytes(folder + L"/.git")), ec))
        return {};
    return folder + L"/.git/config";
}

// The program as the tool's command starts it: its path, quoted for the shell git runs the command with.
std::wstring QuotedProgram(const CGitWrapper& git)
{
    std::wstring exe = git.m_sProgramPath;
    if (exe.empty())
        exe = korta_util::GetAppPath(false, false).ToStdWstring();
    return vdgit::ShellQuoted(exe);
}

// Whether a command's first word names a program gone from where it was: a path that names no file, or a bare name
// no folder of PATH holds.
bool NamesMissingProgram(const std::wstring& program)
{
    // The shell's own words and commands are found on no PATH but start no program that could go.
    static const wchar_t* const kShellWords[] = {L"!",    L"{",      L".",     L":",    L"[",     L"case",
                                                 L"cd",   L"command", L"eval",  L"exec", L"exit",  L"export",
                                                 L"for",  L"if",     L"set",   L"test", L"until", L"while"};
    if (program.find(L'/') == std::wstring::npos)
        return std::none_of(std::begin(kShellWords), std::end(kShellWords),
                            [&](const wchar_t* word) { return program == word; }) &&
               korta::ProgramOnPath(program).empty();
    std::error_code ec;
    return !fs::exists(fs::path(vdgit::ToBytes(program)), ec) && !ec;
}

// Brings the global file's tool section, where there is one, up to date: its choice keys, and its command where
// that starts a program gone since (an earlier install's, moved or removed), or is missing. Only the program is
// replaced, by this one; the switches after it, and any command that starts a program still there (a wrapper,
// another install, this one by another spelling), stay as the user has them.
void RefreshToolSection(const CGitWrapper& git, bool bDefMerge)
{
    wxIni ini;
    const std::wstring tool = SectionsOf(bDefMerge).tool;
    if (!ini.Open(GlobalConfigPath(), wxIni::modeReadWrite) || !ini.IsSection(tool))
        return;
    WriteToolChoices(ini, tool, bDefMerge);
    const std::wstring cmd = ini.GetString(tool, L"cmd", L"");
    if (cmd.find_first_not_of(L" \t") == std::wstring::npos)
        ini.WriteString(tool, L"cmd", git.GitToolCommand(bDefMerge));
    else if (const auto first = vdgit::FirstShellWord(cmd); first && NamesMissingProgram(first->text))
        ini.WriteString(tool, L"cmd", QuotedProgram(git) + cmd.substr(first->end));
    ini.Close();
}

} // namespace

std::wstring CGitWrapper::GitToolCommand(bool bDefMerge) const
{
    return QuotedProgram(*this) + (bDefMerge ? L" -gitm" : L" -gitdt") +
           L" \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" -title2 \"REMOTE\"";
}

bool CGitWrapper::IsGitConfigExist(bool bCreateIfAbsent, bool& bExistedBefore)
{
    const std::string path = vdgit::ToBytes(GlobalConfigPath());
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        bExistedBefore = true;
        return true;
    }
    if (!bCreateIfAbsent || fs::exists(path, ec))
        return false;
    FILE* created = std::fopen(path.c_str(), "a");
    if (!created)
        return false;
    std::fclose(created);
    return true;
}

int CGitWrapper::SetDiffMergeToolVD(const std::wstring& sWorkingDir, bool bOnlyIfNotSet, bool bDefMerge)
{
    const std::wstring path = ConfigPath(sWorkingDir);
    bool existed = false;
    if (path.empty() || !IsGitConfigExist(true, existed))
        return 0;
    wxIni ini;
    if (!ini.Open(path, wxIni::modeReadWrite))
        return 0;
    const ToolSections s = SectionsOf(bDefMerge);
    const std::wstring old = ini.GetString(s.section, L"tool", L"");
    if (bOnlyIfNotSet && !old.empty())
        return 0;
    if (!old.empty() && !vdgit::EqualNoCase(old, kToolName))
        ini.WriteString(s.section, L"oldtool", old);
    if (old.empty() || !vdgit::EqualNoCase(old, kToolName))
        ini.WriteString(s.section, L"tool", kToolName);
    WriteToolChoices(ini, s.tool, bDefMerge);
    const std::wstring command = GitToolCommand(bDefMerge);
    if (!vdgit::EqualNoCase(ini.GetString(s.tool, L"cmd", L""), command))
        ini.WriteString(s.tool, L"cmd", command);
    ini.Close();
    return 0;
}

int CGitWrapper::IsGitDiffMergeSet(const std::wstring& sWorkingDir, bool bDefMerge)
{
    const std::wstring path = ConfigPath(sWorkingDir);
    wxIni ini;
    if (path.empty() || !ini.Open(path, wxIni::modeReadonly))
        return 0;
    return ini.GetString(SectionsOf(bDefMerge).section, L"tool", L"") == kToolName ? 1 : 0;
}

int CGitWrapper::RemDiffMergeToolVD(const std::wstring& sWorkingDir, bool bDefMerge)
{
    const std::wstring path = ConfigPath(sWorkingDir);
    wxIni ini;
    if (path.empty() || !ini.Open(path, wxIni::modeReadWrite))
        return 0;
    const ToolSections s = SectionsOf(bDefMerge);
    int removed = 0;
    const std::wstring old = ini.GetString(s.section, L"oldtool", L"");
    if (!old.empty()) {
        ini.WriteString(s.section, L"tool", old);
        ini.DelKey(s.section, L"oldtool");
    } else if (vdgit::EqualNoCase(ini.GetString(s.section, L"tool", L""), kToolName) &&
               ini.DelKey(s.section, L"tool")) {
        // Only our own choice goes: a tool the user chose since stays chosen.
        ++removed;
        if (wxSection* section = ini.GetSection(s.section); section && section->GetCount() == 0)
            ini.DelSection(s.section);
    }
    if (ini.DelSection(s.tool))
        ++removed;
    ini.Close();
    return removed > 0 ? 1 : 0;
}

std::wstring CGitWrapper::LoadGitGlobOpt(const std::wstring& sSection, const std::wstring& sKey)
{
    wxIni ini;
    if (!ini.Open(GlobalConfigPath(), wxIni::modeReadonly))
        return {};
    return ini.GetString(sSection, sKey, L"");
}

int CGitWrapper::SaveGitGlobOpt(const std::wstring& sSection, const std::wstring& sKey, const std::wstring& sValue,
                                bool bDoNotAddIfFileIsEmpty)
{
    const std::wstring path = GlobalConfigPath();
    std::error_code ec;
    const std::string bytes = vdgit::ToBytes(path);
    const bool empty = !fs::is_regular_file(bytes, ec) || fs::file_size(bytes, ec) == 0;
    if (bDoNotAddIfFileIsEmpty && empty)
        return 1;
    wxIni ini;
    if (!ini.Open(path, wxIni::modeReadWrite))
        return 0;
    if (!sValue.empty())
        return ini.WriteString(sSection, sKey, sValue) ? 1 : 0;
    return ini.DelKey(sSection, sKey) ? 1 : 0;
}

void CGitWrapper::SaveGitConfigOptions(bool bUninstall)
{
    if (m_bGitUseGlobalConfig == 0 && !bUninstall)
        return;
    struct Tool {
        bool& on;
        bool merge;
        const wchar_t* key;
    };
    for (const Tool& t : {Tool{m_bGitDefMerge, true, L"defdiffmerge"}, Tool{m_bGitDefDiff, false, L"defdiff"}}) {
        if (t.on && !bUninstall) {
            if (IsGitDiffMergeSet(L"~", t.merge) == 0 || m_bNewGitDefDiffMergeDetectionLogic == 0)
                SetDiffMergeToolVD(L"~", false, t.merge);
            else
                RefreshToolSection(*this, t.merge);
            if (!vdgit::EqualNoCase(LoadGitGlobOpt(L"VD", t.key), L"yes"))
                SaveGitGlobOpt(L"VD", t.key, L"yes", false);
            continue;
        }
        if (IsGitDiffMergeSet(L"~", t.merge) == 1)
            RemDiffMergeToolVD(L"~", t.merge);
        if (!vdgit::EqualNoCase(LoadGitGlobOpt(L"VD", t.key), L"no"))
            SaveGitGlobOpt(L"VD", t.key, L"", true);
        if (bUninstall)
            t.on = false;
    }
}
