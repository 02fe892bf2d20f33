// CCmdLineProcessor's Git side: the tool decision, the alias syntax of a path and the Git session set-up.
#include "app/CmdLineProcessor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/GitConflictMarkers.h"
#include "foundation/files/TempFiles.h"
#include "foundation/files/TextOrBinaryProbe.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/InputPaths.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"
#include "session/TabCaption.h"

namespace {

bool HasFlag(int word, int flag) { return (word & flag) == flag; }

bool IsExistingFile(const wxString& sPath) { return !sPath.empty() && wxFileName::FileExists(sPath); }

// Not a file, but a folder on disk or a name an archive would carry.
bool IsFolderInput(const wxString& sPath)
{
    if (sPath.empty() || IsExistingFile(sPath))
        return false;
    return korta_util::IsArchiveOrFolderOrFile(sPath, 0) != korta_util::VD_PATH_FILE;
}

bool ExistsAsFileOrFolder(const wxString& sPath)
{
    return wxFileName::FileExists(sPath) || wxFileName::DirExists(sPath);
}

wxString TrimQuotes(const wxString& s)
{
    wxString out = s;
    while (!out.empty() && out[0] == '"')
        out.Remove(0, 1);
    while (!out.empty() && out.Last() == '"')
        out.RemoveLast();
    return out;
}

// Session flags of a Git session by the tool that started it: the diff tool 0x1, its temporary form 0x2.
unsigned GitSessionFlags(int iGitCompareMode)
{
    if (HasFlag(iGitCompareMode, 16))
        return 0x1;
    if (HasFlag(iGitCompareMode, 32))
        return 0x2;
    return 0;
}

// A merge result that does not exist yet is made empty, never replacing one that appeared meanwhile.
void CreateMissingResult(const wxString& sPath)
{
    const int fd = ::open(sPath.fn_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::close(fd);
}

bool IsBinaryFile(const wxString& sPath)
{
    return IsExistingFile(sPath) && korta_util::ProbeTextOrBinary(sPath) == korta_util::kProbeBinary;
}

bool IsNullDevice(const wxString& sPath)
{
    struct stat named {}, null {};
    return !sPath.empty() && ::stat(korta_util::PathToNative(sPath).c_str(), &named) == 0 &&
           S_ISCHR(named.st_mode) && ::stat("/dev/null", &null) == 0 && named.st_rdev == null.st_rdev;
}

// Git's diff tool names the null device for the side of a file added or deleted. Neither the text nor the byte
// compare reads a device: that side becomes an empty file of the session's own. True when it did.
bool TakeNullDeviceAsEmpty(wxString& sPath, int iSessionId)
{
    std::wstring empty;
    if (!IsNullDevice(sPath) || !korta_util::CreateEmptyTempFile(empty, iSessionId, nullptr))
        return false;
    sPath = empty;
    return true;
}

// Whether git merged the versions as text, the only merge that leaves conflict markers: it merges as bytes when any
// of them has a NUL in its first 8000 bytes. The program's own probe would not do: it takes UTF-16 with a mark, or
// Latin UTF-16 without one, for text whatever NULs it holds.
bool GitMergedAsText(const std::vector<wxString>& versions)
{
    constexpr std::size_t kGitBinaryProbeBytes = 8000;
    return std::none_of(versions.begin(), versions.end(),
                        [](const wxString& v) { return korta_util::HeadHoldsNul(v, kGitBinaryProbeBytes); });
}

bool HoldsGitConflict(const wxString& sPath) { return vd::HoldsGitConflictMarkers(sPath.ToStdWstring()); }

// A conflict session asked for a file that holds no conflict: the user is told there is nothing to resolve and
// says whether to open it all the same.
bool AcceptsFileWithoutConflict(const wxString& sPath)
{
    const wxString path = TrimQuotes(sPath);
    if (!IsExistingFile(path) || HoldsGitConflict(path))
        return true;
    const wxString text = wxGetTranslation(
        "The selected file is not in a conflict state. There will be no conflicts to resolve if proceeding.");
    return vd::GetPrompt().MessageBox(text.ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(),
                                      wxYES_NO | wxICON_QUESTION) == wxID_YES;
}

// A file that is not there (a mistyped name, or a conflict whose file both sides of the merge deleted) has no text
// to resolve; a session over it could only fail to load it. The user is told why instead, in words that hold for
// both. False when the file is there.
bool ToldFileIsAbsent(const wxString& sPath)
{
    const wxString path = TrimQuotes(sPath);
    if (path.empty() || path == korta_util::kEmptyFilePlaceholder || wxFileName::Exists(path) ||
        wxFileName::Exists(path.BeforeFirst(';')))
        return false;
    wxString text = wxGetTranslation(
        "There is no file %filename% to resolve: it is not in the working tree. A conflict over a file that both "
        "sides of a merge deleted leaves none.");
    text.Replace("%filename%", path.BeforeFirst(';'));
    vd::GetPrompt().MessageBox(text.ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(),
                               wxOK | wxICON_INFORMATION);
    return true;
}

} // namespace

wxString CCmdLineProcessor::BuildFilePath(const wxString& sPath)
{
    const wxString name = TrimQuotes(sPath);
    return name == korta_util::kEmptyFilePlaceholder ? wxString() : name;
}

wxString CCmdLineProcessor::BuildFilePath(const wxString& sPath, bool ignoreSemiColonIn, bool /*semiColonWithAliasIn*/)
{
    wxString name = sPath;
    if (!ignoreSemiColonIn && name.Find(';') != wxNOT_FOUND)
        name = name.BeforeFirst(';');
    return BuildFilePath(name);
}

int CCmdLineProcessor::ParseAliasName(wxString& paramStrIn, wxString& fileNameOut, wxString& aliasNameOut,
                                      bool& ignoreSemiColonOut, bool& semiColonWithAliasOut) const
{
    paramStrIn = TrimQuotes(paramStrIn);
    if (paramStrIn == korta_util::kEmptyFilePlaceholder)
        return 0;
    const int first = paramStrIn.Find(';');
    if (first == wxNOT_FOUND) {
        paramStrIn = korta_util::TestForFullPath(paramStrIn);
        return 0;
    }
    if (const int ftp = paramStrIn.Find(";FTP::"); ftp != wxNOT_FOUND) {
        fileNameOut = paramStrIn.Left(ftp);
        aliasNameOut = paramStrIn.Mid(ftp + 1);
        ignoreSemiColonOut = semiColonWithAliasOut = true;
        return 1;
    }
    if (ExistsAsFileOrFolder(paramStrIn)) {
        ignoreSemiColonOut = true; // the semicolons belong to the name
        return 0;
    }
    const bool doubled = paramStrIn.Find(";;") != wxNOT_FOUND;
    const int last = paramStrIn.Find(';', true);
    bool present = true;
    wxString candidate = paramStrIn.Left(last);
    if (doubled && last > 0 && paramStrIn[last - 1] == ';') {
        candidate = paramStrIn;
        present = false;
    }
    int split = first;
    if (present && ExistsAsFileOrFolder(BuildFilePath(candidate))) {
        ignoreSemiColonOut = semiColonWithAliasOut = true;
        split = last;
    }
    if (split < 0 || static_cast<std::size_t>(split) >= paramStrIn.length()) {
        paramStrIn = korta_util::TestForFullPath(paramStrIn);
        return 0;
    }
    fileNameOut = paramStrIn.Left(split);
    aliasNameOut = paramStrIn.Mid(split + 1);
    if (doubled && !semiColonWithAliasOut)
        aliasNameOut = fileNameOut + aliasNameOut;
    return 1;
}

void CCmdLineProcessor::PrepareGitCompare(bool bFirstStep)
{
    const int word = m_cmdLineOptions.iGitCompareMode_;
    if (HasFlag(word, 1) || HasFlag(word, 4) || HasFlag(word, 8))
        GitCompare(true, HasFlag(word, 8), HasFlag(word, 4), false, bFirstStep);
    else if (HasFlag(word, 2) || HasFlag(word, 16) || HasFlag(word, 32))
        GitCompare(false, HasFlag(word, 16) || HasFlag(word, 32), false, HasFlag(word, 32), bFirstStep);
}

void CCmdLineProcessor::SetGitCompare()
{
    PrepareGitCompare(false);
    if (m_pParentSession)
        m_pParentSession->UpdateTabCaption();
}

void CCmdLineProcessor::SetAllowMultipleInstancesGit()
{
    if (m_pAppState)
        m_pAppState->m_bForceMultipleInstancesGit = true;
}

void CCmdLineProcessor::GitCompare(bool bConflictMode, bool bGitDiffMode, bool bNoGUI, bool bGitDiffModeTemp,
                                   bool bFirstStep)
{
    std::vector<wxString> inputs = Paths(FILE_PARAM);
    stGitCmdOptions& g = m_GitCmdOptions;
    const auto record = [&](bool bNew, bool bSingle) {
        g.bGitModeNew_ = bNew;
        g.bGitModeSingle_ = bSingle;
        g.bConflictMode_ = bConflictMode;
        g.bGitDiffMode_ = bGitDiffMode;
        g.bGitNoGUI_ = bNoGUI;
        g.bGitDiffModeTemp_ = bGitDiffModeTemp;
    };
    if (inputs.empty()) {
        record(true, false);
        return;
    }
    if (!bFirstStep && m_pParentSession)
        m_pParentSession->GetSessionDetails()->m_bLoadedFromKorta = HasFlag(m_cmdLineOptions.iAuxFlags_, 2);

    inputs.resize(std::max<std::size_t>(inputs.size(), 4));
    wxString& a = inputs[0];
    wxString& b = inputs[1];
    wxString& c = inputs[2];
    wxString& d = inputs[3];
    const auto single = [&] {
        if (bFirstStep)
            record(false, true);
        else if (!bConflictMode || bGitDiffMode || bNoGUI ||
                 (!ToldFileIsAbsent(a) && AcceptsFileWithoutConflict(a)))
            SetGitModeSingleFile(1, a, bNoGUI, bGitDiffMode);
    };
    const bool allGiven = !a.empty() && !b.empty() && !c.empty() && !d.empty();
    if (allGiven && !IsFolderInput(a) && !IsFolderInput(b) && !IsFolderInput(c) && !IsFolderInput(d) &&
        !bConflictMode) {
        SetAllowMultipleInstancesGit();
        if (bFirstStep) {
            record(true, false);
            g.bConflictMode_ = false;
        } else {
            if (bGitDiffMode)
                for (int side = 1; side <= 2; ++side)
                    if (TakeNullDeviceAsEmpty(side == 1 ? a : b, m_pParentSession->GetSessionId()))
                        m_pParentSession->GetSessionDetails()->Git().SetGitAbsentSide(side);
            SetGitModeNew(4, a, b, &c, d, bGitDiffMode, bGitDiffModeTemp);
        }
        return;
    }
    // A folder as the first input makes a single-file compare only for a conflict or diff request.
    const bool folderBlocks = IsFolderInput(a) && !bConflictMode && !bGitDiffMode;
    if (IsExistingFile(a)) {
        single();
        return;
    }
    if (IsExistingFile(b)) {
        if (!folderBlocks)
            single();
        return;
    }
    const auto nothing = [](const wxString& p) { return p.empty() || (!IsExistingFile(p) && !IsFolderInput(p)); };
    if (nothing(c) && nothing(d) && bGitDiffMode) {
        m_nCompareMode = VD_MODE_FOLDER;
        return;
    }
    if (!folderBlocks)
        single();
}

void CCmdLineProcessor::SetGitModeSingleFile(int numFiles, wxString& param1, bool bNoGUI, bool bGitDiffMode)
{
    if (!m_pParentSession || numFiles <= 0)
        return;
    wxString file, alias;
    SFileFolderData& data = m_ResourceData1;
    if (ParseAliasName(param1, file, alias, data.IgnoreSemiColons, data.SemiColonWithAlias)) {
        data.m_Resource = BuildFilePath(file, data.IgnoreSemiColons, data.SemiColonWithAlias);
        m_pParentSession->GetSessionDetails()->SetAlias(1, alias.ToStdWstring());
        data.m_Title = alias;
    } else {
        data.m_Resource = BuildFilePath(param1, data.IgnoreSemiColons, data.SemiColonWithAlias);
    }
    if (!data.m_Resource.empty())
        m_pParentSession->AddSingleFileGitModeSession(data.m_Resource.ToStdWstring(), bNoGUI, bGitDiffMode);
}

void CCmdLineProcessor::ParseGitInput(wxString& param, SFileFolderData& data, wxString& builtPath, int iAliasSlot,
                                      bool bKeep)
{
    wxString file, alias;
    const bool hasAlias = ParseAliasName(param, file, alias, data.IgnoreSemiColons, data.SemiColonWithAlias) != 0;
    builtPath = BuildFilePath(hasAlias ? file : param, data.IgnoreSemiColons, data.SemiColonWithAlias);
    if (!bKeep)
        return;
    data.m_Resource = builtPath;
    if (hasAlias) {
        m_pParentSession->GetSessionDetails()->SetAlias(iAliasSlot, alias.ToStdWstring());
        data.m_Title = alias;
    }
}

void CCmdLineProcessor::SetGitModeNew(int numFiles, wxString& paramRemote, wxString& paramLocal,
                                      wxString* pParamBase, wxString& paramMerged, bool bGitDiffMode,
                                      bool bGitDiffModeTemp)
{
    (void)bGitDiffModeTemp;
    if (!m_pParentSession)
        return;
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    details->Git().SetGitToolSwitch(m_cmdLineOptions.iGitCompareMode_);
    wxString built, basePath, resultPath;
    if (numFiles > 0)
        ParseGitInput(paramRemote, m_ResourceData1, built, 1, true);
    if (numFiles > 1)
        ParseGitInput(paramLocal, m_ResourceData2, built, 2, true);
    const bool hasBase = pParamBase && numFiles > 2;
    if (hasBase)
        ParseGitInput(*pParamBase, m_ResourceData3, basePath, 3, !bGitDiffMode);
    if (numFiles > 2)
        ParseGitInput(paramMerged, m_ResourceData4, resultPath, 3, !bGitDiffMode);

    details->SetFileName(1, m_ResourceData1.m_Resource.ToStdWstring());
    details->SetFileName(2, m_ResourceData2.m_Resource.ToStdWstring());
    if (numFiles >= 3)
        details->SetFileName(3, m_ResourceData4.m_Resource.ToStdWstring());
    // The side git named the null device for has only an empty stand-in of the session's own: its path box says
    // what the tab says, never the stand-in's temporary path.
    if (const std::wstring absent = GitAbsentSideCaption(*details); !absent.empty())
        details->SetAlias(details->Git().GetGitAbsentSide(), absent);

    const std::wstring gitBase =
        hasBase && !bGitDiffMode ? m_ResourceData3.m_Resource.ToStdWstring() : std::wstring();
    details->Git().SetGitFilePath(vd::GitPathKind::A, details->GetFileName(1));
    details->Git().SetGitFilePath(vd::GitPathKind::B, details->GetFileName(2));
    details->Git().SetGitFilePath(vd::GitPathKind::Base, gitBase);

    // Git's merged file holds what git merged cleanly and the conflicts it left: those conflicts are what the
    // session resolves, as for any conflicted file, when git merged the file as text (told below). Merged again
    // from the three versions, the clean merges would turn into conflicts of their own and a save would not give
    // git's file back.
    // A binary merge leaves no markers: its merged file, one version's bytes, is not read through for them.
    // Git merges a file with a working-tree encoding in UTF-8 and writes its markers back in that encoding: its
    // copies here are in it too, NULs and all, and markers in the merged file's own wide encoding tell the merge.
    // The merged file is read through once, for both answers.
    const vd::GitConflictMarkers markers =
        bGitDiffMode ? vd::GitConflictMarkers{} : vd::FindGitConflictMarkers(resultPath.ToStdWstring());
    const bool mergedAsText = bGitDiffMode || markers.wide ||
                              GitMergedAsText({details->GetFileName(1), details->GetFileName(2), basePath});
    if (!bGitDiffMode && mergedAsText && markers.marked) {
        details->SetFileName(1, std::wstring());
        details->SetFileName(2, std::wstring());
        details->Git().SetGitFilePath(vd::GitPathKind::Base, std::wstring());
        details->Git().SetGitFilePath(vd::GitPathKind::BaseCommandLine, basePath.ToStdWstring());
        m_pParentSession->AddSingleFileGitModeSession(resultPath.ToStdWstring(), false, false);
        return;
    }
    // Git merges no file it takes for binary: it leaves one side in the merged file and the conflict open. Read as
    // text, its versions would show as garbled lines and could not be written back; they are compared as bytes
    // instead, and the run ends with the merge unsaved, so git keeps the conflict for the user to settle. A missing
    // merged file is not made: this run writes none. Git's test decides, not ours: versions after a byte-order mark
    // that hold a NUL were merged as bytes, and a text merge of them would write over git's merged file.
    // The diff tool's binary pair is compared as bytes as well, as a binary pair named on the command line is.
    if (!mergedAsText || IsBinaryFile(details->GetFileName(1)) || IsBinaryFile(details->GetFileName(2))) {
        SetBinaryGitTool(details->GetFileName(1), details->GetFileName(2), resultPath, bGitDiffMode);
        return;
    }
    if (IsExistingFile(details->Git().GetGitFilePath(vd::GitPathKind::A)) &&
        IsExistingFile(details->Git().GetGitFilePath(vd::GitPathKind::B)) &&
        IsExistingFile(basePath) && !resultPath.empty() && !wxFileName::Exists(resultPath))
        CreateMissingResult(resultPath);

    details->Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, resultPath.ToStdWstring());
    details->Git().SetGitFilePath(vd::GitPathKind::Result, resultPath.ToStdWstring());
    std::wstring scratch;
    if (korta_util::CreateEmptyTempFile(scratch, m_pParentSession->GetSessionId(), nullptr))
        details->Git().SetGitFilePath(vd::GitPathKind::Result, scratch);
    details->Git().SetGitFilePath(vd::GitPathKind::BaseCommandLine, basePath.ToStdWstring());
    details->Git().SetGitFilePath(vd::GitPathKind::Base, gitBase);

    if (bGitDiffMode) {
        details->Git().SetGitDiffMode(true);
        m_pParentSession->ClearGitModeOnCreate();
    }
    // A session opened in Git mode takes the tool's flags itself; another one is switched over by its frame.
    const unsigned flags = GitSessionFlags(m_cmdLineOptions.iGitCompareMode_);
    if (details->GetCompareMode() != VD_MODE_GIT) {
        details->SwitchToGitMode(false, flags);
        return;
    }
    details->Git().SetGitCreationFlags(flags);
    m_pParentSession->ChangeMode(VD_MODE_GIT);
}
