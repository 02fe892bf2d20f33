// CCmdLineProcessor: switches and paths read from the parser, the mode chosen, the session set up.
#include "app/CmdLineProcessor.h"

#include <algorithm>

#include <wx/filename.h>

#include "app/CmdLinePaths.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/text/DatesAndLocales.h"
#include "session/GitPathKind.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"

namespace {

// Main-frame commands the set-up asks for.
constexpr int ID_MODE_TEXT_MODE = 30075;
constexpr int ID_MODE_TEXT_MODE_THREE_WAY = 30076;
constexpr int ID_MODE_BINARY_FAST = 30077;
constexpr int ID_MODE_BINARY_SMART = 30078;
constexpr int ID_MODE_FOLDER = 30079;
constexpr int ID_MODE_FOLDER_THREE_WAY = 30080;
constexpr int ID_MODE_TABLE = 30081;
constexpr int ID_MODE_FOLDER_SYNC = 30163;
constexpr int ID_SHOW_ALL = 30032;
constexpr int ID_SHOW_DIFFERENCES = 30033;
constexpr int ID_SHOW_MATCHING = 30034;

const std::vector<wxString> kNoPaths;

std::time_t ModificationTime(const wxString& sPath)
{
    const wxDateTime t = wxFileName(sPath).GetModificationTime();
    return static_cast<std::time_t>(korta_util::UnixSeconds(t));
}

} // namespace

void CCmdLineProcessor::ResetCmdLineOptions()
{
    vdCmdLineOptions& o = m_cmdLineOptions;
    const vdCmdLineOptions kept = o;
    o = vdCmdLineOptions{};
    // Focus and the single-instance switch, the texts and the Git and auxiliary words outlive a reset.
    o.forceFocus = kept.forceFocus;
    o.bIgnoreSingleInstance_ = kept.bIgnoreSingleInstance_;
    o.strCodePageFontData = kept.strCodePageFontData;
    o.strOutputfile = kept.strOutputfile;
    o.strAppendOutputfile = kept.strAppendOutputfile;
    o.strTitle1 = kept.strTitle1;
    o.strTitle2 = kept.strTitle2;
    o.strTitle3 = kept.strTitle3;
    o.sProfileName = kept.sProfileName;
    o.iGitCompareMode_ = kept.iGitCompareMode_;
    o.iAuxFlags_ = kept.iAuxFlags_;
    m_nCompareMode = 0;
    m_vsPathsInOrder.clear();
    m_bTextMark = m_bBinaryMark = false;
}

const std::vector<wxString>& CCmdLineProcessor::Paths(PARAMTYPE type) const
{
    const auto it = m_cmdLineOptions.mapPaths.find(type);
    return it == m_cmdLineOptions.mapPaths.end() ? kNoPaths : it->second;
}

void CCmdLineProcessor::ParseToken(wxCmdLineParser& parser, const wxString& sWorkingFolder, bool bPrepareGit)
{
    ParseSwitches(parser);
    ParsePaths(parser, sWorkingFolder);
    if (bPrepareGit)
        PrepareGitLine();
}

void CCmdLineProcessor::TakeParsedLine(const CCmdLineProcessor& parsed)
{
    vdCmdLineAppState* const own = m_pAppState;
    *this = parsed;
    m_pAppState = own;
    PrepareGitLine();
}

void CCmdLineProcessor::PrepareGitLine()
{
    if (m_nCompareMode == VD_MODE_GIT && !m_vsPathsInOrder.empty())
        PrepareGitCompare(true);
}

void CCmdLineProcessor::ParseSwitches(wxCmdLineParser& parser)
{
    vdCmdLineOptions& o = m_cmdLineOptions;
    // The first mode switch in this order wins; it also says how paths of no clear kind are taken.
    struct ModeSwitch {
        const char* name;
        int mode;
        bool text;
        bool binary;
    };
    static const ModeSwitch kModes[] = {{"t", 3, true, false},  {"3", 4, true, false},  {"tb", 8, true, false},
                                        {"p", 5, false, true},  {"x", 6, false, true},  {"d", 1, false, false},
                                        {"w", 2, false, false}, {"s", 7, false, false}};
    for (const ModeSwitch& m : kModes) {
        if (!parser.Found(m.name))
            continue;
        o.bIsUnknown = false;
        if (m_nCompareMode == VD_MODE_NONE) {
            m_nCompareMode = m.mode;
            m_bTextMark = m.text;
            m_bBinaryMark = m.binary;
        }
    }
    if (parser.Found("ff"))
        o.forceFocus = true;

    struct Flag {
        const char* name;
        bool vdCmdLineOptions::*field;
        bool counts; // clears bIsUnknown
    };
    static const Flag kFlags[] = {
        {"dmb", &vdCmdLineOptions::bFolderBasic, true},
        {"dmf", &vdCmdLineOptions::bFolderFull, true},
        {"dms", &vdCmdLineOptions::bFolderSmart, true},
        {"isi", &vdCmdLineOptions::bIgnoreSingleInstance_, true},
        {"rio", &vdCmdLineOptions::bResetIgnore, true},
        {"i", &vdCmdLineOptions::bIgnoreCase, true},
        {"b", &vdCmdLineOptions::bIgnoreSpace, true},
        {"B", &vdCmdLineOptions::bIgnoreBlankLine, true},
        {"lt", &vdCmdLineOptions::bIgnoreLineTerm, true},
        {"r", &vdCmdLineOptions::bFolderRecursive, true},
        {"ft", &vdCmdLineOptions::bForceText, true},
        {"fb", &vdCmdLineOptions::bForceBin, true},
        {"a", &vdCmdLineOptions::bShowAll, true},
        {"m", &vdCmdLineOptions::bShowMatch, true},
        {"ne", &vdCmdLineOptions::bShowDiff, true},
        {"qc", &vdCmdLineOptions::bQuickCheck, true},
        {"rom", &vdCmdLineOptions::bReadOnlyMergeMode, true},
        {"vert", &vdCmdLineOptions::bVerticalView, true},
        {"horz", &vdCmdLineOptions::bHorizontalView, true},
        {"esc", &vdCmdLineOptions::bCheckEscape, false},
    };
    for (const Flag& f : kFlags) {
        if (!parser.Found(f.name))
            continue;
        o.*f.field = true;
        if (f.counts)
            o.bIsUnknown = false;
    }

    wxString value;
    if (parser.Found("dbgFlg", &value) && m_pAppState) {
        long flag = 0;
        m_pAppState->m_iCmdDebugFlag = value.ToLong(&flag) ? static_cast<int>(flag) : 0;
    }

    static const std::pair<const char*, int> kGit[] = {{"gitc", 1},  {"gitcng", 4},     {"gitdiff", 8},
                                                       {"gitdt", 16}, {"gitdttemp", 32}, {"gitm", 2}};
    for (const auto& [name, flag] : kGit) {
        if (!parser.Found(name))
            continue;
        o.bIsUnknown = false;
        if (m_nCompareMode == VD_MODE_NONE) {
            m_nCompareMode = VD_MODE_GIT;
            o.iGitCompareMode_ = flag;
            m_bTextMark = true;
        }
    }
    // Auxiliary flags are assigned, not combined: the last given in this order wins.
    static const std::pair<const char*, int> kAux[] = {
        {"korta", 2}, {"clrgitdt", 16}, {"clrgitmrg", 32}, {"rstgitdt", 4}, {"frnt", 1}};
    for (const auto& [name, flag] : kAux)
        if (parser.Found(name))
            o.iAuxFlags_ = flag;

    struct Title {
        const char* name;
        bool vdCmdLineOptions::*flag;
        wxString vdCmdLineOptions::*text;
    };
    static const Title kTitles[] = {{"title1", &vdCmdLineOptions::bTitle1, &vdCmdLineOptions::strTitle1},
                                    {"title2", &vdCmdLineOptions::bTitle2, &vdCmdLineOptions::strTitle2},
                                    {"title3", &vdCmdLineOptions::bTitle3, &vdCmdLineOptions::strTitle3}};
    for (const Title& t : kTitles) {
        if (!parser.Found(t.name, &value))
            continue;
        o.*t.flag = true;
        o.*t.text = value;
        o.bIsUnknown = false;
    }

    if (parser.Found("prf", &value)) {
        o.bRunProfile = true;
        o.sProfileName = value;
        o.bIsUnknown = false;
        if (m_pAppState && !value.empty()) {
            m_pAppState->m_bRunProfile = true;
            m_pAppState->m_sProfileName = value;
        }
    }
    if (parser.Found("cfd", &value)) {
        o.bCodePageFontData = true;
        o.strCodePageFontData = value;
        o.bIsUnknown = false;
    }
}

void CCmdLineProcessor::ParsePaths(wxCmdLineParser& parser, const wxString& sWorkingFolder)
{
    vdCmdLineOptions& o = m_cmdLineOptions;
    wxString value;
    // Output files are named relative to where the command was given, like the inputs.
    if (parser.Found("op", &value)) {
        o.bAppendOutputFile = true;
        o.strAppendOutputfile = MakeAbsoluteCmdPath(value, sWorkingFolder);
        o.bIsUnknown = false;
        if (m_pAppState)
            m_pAppState->m_RunCmdLineOpSilentlyAndQuit = true;
    }
    if (parser.Found("o", &value)) {
        o.bOutputFile = true;
        o.strOutputfile = MakeAbsoluteCmdPath(value, sWorkingFolder);
        o.bIsUnknown = false;
        if (m_pAppState)
            m_pAppState->m_RunCmdLineOpSilentlyAndQuit = true;
    }

    for (std::size_t i = 0; i < parser.GetParamCount(); ++i) {
        const wxString path = MakeAbsoluteCmdPath(parser.GetParam(i), sWorkingFolder);
        PARAMTYPE kind = IDFileFolderArchive(path);
        if (kind == NO_PARAM && o.bReadOnlyMergeMode && Paths(FILE_PARAM).size() >= 2 && !m_bBinaryMark)
            kind = FILE_PARAM; // the merge output need not exist yet
        else if (kind == NO_PARAM && m_bTextMark)
            kind = FILE_PARAM;
        else if (kind == FILE_PARAM && m_bBinaryMark)
            kind = NO_PARAM;
        o.mapPaths[kind].push_back(path);
        m_vsPathsInOrder.push_back(path);
        o.bIsUnknown = false;
    }
}

PARAMTYPE CCmdLineProcessor::IDFileFolderArchive(const wxString& sPath) const
{
    // With a folder switch every archive the folder compare reads is a side of it, the tar family too: taken
    // as a file it would leave its pane empty without a word.
    const bool folderSwitch = korta_util::IsDSModes(m_nCompareMode);
    // A server's folder is listed when the session compares, as one typed into the pane is.
    if (folderSwitch && korta_util::IsFTPFile(sPath.wc_str(), nullptr))
        return FOLDER_PARAM;
    switch (korta_util::IsArchiveOrFolderOrFile(sPath, 1)) {
    case korta_util::VD_PATH_FOLDER:
        return FOLDER_PARAM;
    case korta_util::VD_ARCHIVE_TAR:
    case korta_util::VD_ARCHIVE_TARGZ:
    case korta_util::VD_ARCHIVE_TARBZ2:
        return folderSwitch ? FOLDER_PARAM : NO_PARAM;
    case korta_util::VD_ARCHIVE_ZIP:
    case korta_util::VD_ARCHIVE_RAR:
    case korta_util::VD_ARCHIVE_JAR:
        if (m_nCompareMode == VD_MODE_NONE || folderSwitch)
            return FOLDER_PARAM;
        if (m_nCompareMode == VD_MODE_TEXT || m_nCompareMode == VD_MODE_TEXT_3WAY || m_nCompareMode == VD_MODE_TABLE)
            return FILE_PARAM;
        return NO_PARAM;
    case korta_util::VD_PATH_FILE:
        // A path that names nothing goes to the text compare, which tells the user it cannot open it; as a binary
        // input it would open an empty page, and beside a text file it would be dropped without a word.
        return IsTextInput(sPath, m_pAppState ? m_pAppState->m_pExtensions : nullptr) ? FILE_PARAM : NO_PARAM;
    default:
        return NO_PARAM;
    }
}

int CCmdLineProcessor::SwitchlessMode() const
{
    // A text compare of one text file beside binary files would have a side alone: the files are compared as
    // binary files instead.
    if (Paths(FILE_PARAM).size() == 1 && Paths(FOLDER_PARAM).empty() && !Paths(NO_PARAM).empty())
        return VD_MODE_BINARY_FAST;
    if (!Paths(FILE_PARAM).empty())
        return FilePaneInputs().size() < 3 ? 3 : 4;
    if (const std::size_t f = Paths(FOLDER_PARAM).size())
        return f < 3 ? 1 : 2;
    if (!Paths(NO_PARAM).empty())
        return VD_MODE_BINARY_FAST;
    return VD_MODE_NONE;
}

void CCmdLineProcessor::JoinTarArchivesToFolderSides()
{
    const auto isTar = [](const wxString& path) {
        const unsigned long kind = korta_util::IsArchiveOrFolderOrFile(path, 1);
        return kind == korta_util::VD_ARCHIVE_TAR || kind == korta_util::VD_ARCHIVE_TARGZ ||
               kind == korta_util::VD_ARCHIVE_TARBZ2;
    };
    std::vector<wxString>& folders = m_cmdLineOptions.mapPaths[FOLDER_PARAM];
    std::vector<wxString>& others = m_cmdLineOptions.mapPaths[NO_PARAM];
    if (std::none_of(others.begin(), others.end(), isTar))
        return;
    std::vector<wxString> sides, rest;
    for (const wxString& path : m_vsPathsInOrder) {
        if (std::find(folders.begin(), folders.end(), path) != folders.end() || (isTar(path) &&
            std::find(others.begin(), others.end(), path) != others.end()))
            sides.push_back(path);
        else if (std::find(others.begin(), others.end(), path) != others.end())
            rest.push_back(path);
    }
    folders = sides;
    others = rest;
}

void CCmdLineProcessor::SwitchlessCompare()
{
    // Taken as a binary input, a tar archive beside a folder side would be left out of the folder compare
    // without a word.
    if (Paths(FILE_PARAM).empty() && !Paths(FOLDER_PARAM).empty())
        JoinTarArchivesToFolderSides();
    if (const int mode = SwitchlessMode(); mode != VD_MODE_NONE)
        m_nCompareMode = mode;
}

void CCmdLineProcessor::ProcessParameter()
{
    PerformQuickCheck();
    ProcessCompareMode();
    ProcessIgnoreOption();
    ProcessOtherParameters();
    SetFMSCompareMethod();
    SetFolderRecursiveMode();
    SetForceCompareAsTextBin();
    SetShowAllMatchDiff();
    SetReadOnlyMergeMode();
    CreateAppendOutput();
    SetTitles();
}

void CCmdLineProcessor::PerformQuickCheck()
{
    const std::vector<wxString>& files = Paths(FILE_PARAM);
    if (!m_cmdLineOptions.bQuickCheck || files.size() < 2 || !m_pParentSession)
        return;
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    details->SetFileName(1, files[0].ToStdWstring());
    details->SetFileName(2, files[1].ToStdWstring());
    details->m_bQuickCompare = true;
}

void CCmdLineProcessor::ProcessCompareMode()
{
    if (m_nCompareMode <= VD_MODE_NONE)
        SwitchlessCompare();
    switch (m_nCompareMode) {
    case VD_MODE_FOLDER: case VD_MODE_FOLDER_3WAY: case VD_MODE_FOLDER_SYNC: SetFolderCompare(); break;
    case VD_MODE_TEXT: case VD_MODE_TEXT_3WAY: SetTextCompare(); break;
    case VD_MODE_BINARY_FAST: case VD_MODE_BINARY_SMART: SetBinaryCompare(); break;
    case VD_MODE_TABLE: SetTableCompare(); break;
    case VD_MODE_GIT: SetGitCompare(); break;
    default: break;
    }
}

void CCmdLineProcessor::SetTextCompare()
{
    if (!m_pParentSession)
        return;
    const bool three = m_nCompareMode == VD_MODE_TEXT_3WAY;
    m_pParentSession->ProcessFrameCommand(three ? ID_MODE_TEXT_MODE_THREE_WAY : ID_MODE_TEXT_MODE, false);
    std::vector<wxString> inputs = FilePaneInputs();
    const bool readOnlyMerge = m_cmdLineOptions.bReadOnlyMergeMode;
    // A read-only merge's third file is its result, which the merge set-up takes: not an input left out.
    if (readOnlyMerge && Paths(FILE_PARAM).size() >= 3 && inputs.size() > 2)
        inputs.resize(2);
    SetFilePanes(inputs, three && !readOnlyMerge ? 3 : 2, false);
}

void CCmdLineProcessor::SetTableCompare()
{
    if (!m_pParentSession)
        return;
    m_pParentSession->ProcessFrameCommand(ID_MODE_TABLE, false);
    SetFilePanes(FilePaneInputs(), 2, false);
}

void CCmdLineProcessor::SetBinaryCompare()
{
    if (!m_pParentSession)
        return;
    m_pParentSession->ProcessFrameCommand(
        m_nCompareMode == VD_MODE_BINARY_SMART ? ID_MODE_BINARY_SMART : ID_MODE_BINARY_FAST, false);
    SetFilePanes(ModeInputs(m_nCompareMode), 2, true);
}

void CCmdLineProcessor::SetBinaryGitTool(const wxString& sLocal, const wxString& sRemote, const wxString& sMerged,
                                         bool bDiff)
{
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    details->SetFileName(3, std::wstring());
    // A diff has nothing to save and no merged file: its run ends as any diff does.
    details->Git().SetGitDiffMode(bDiff);
    // The merged file names the session (its tab) and is what the run leaves unresolved when it ends.
    details->Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, bDiff ? std::wstring() : sMerged.ToStdWstring());
    m_pParentSession->ProcessFrameCommand(ID_MODE_BINARY_FAST, false);
    SetFilePanes({sLocal, sRemote}, 2, true);
}

void CCmdLineProcessor::SetFilePanes(const std::vector<wxString>& inputs, int iPanes, bool /*bBinary*/)
{
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    for (int pane = 1; pane <= iPanes; ++pane) {
        const wxString name =
            static_cast<std::size_t>(pane) <= inputs.size() ? BuildFilePath(inputs[vd::ZeroBasedOf(pane)]) : wxString();
        // A server's file or a web page is read when the session fetches it for the compare, which tells what
        // went wrong.
        const bool remote = korta_util::IsFTPFile(name.wc_str(), nullptr) || korta_util::IsHTMLFileW(name.wc_str());
        const wxString problem = name.empty() || remote ? wxString() : korta_util::WhyUnreadable(name);
        if (!name.empty() && problem.empty()) {
            if (korta_util::IsFTPFile(name.wc_str(), nullptr))
                vd::SetRemoteFile(*details, pane, name.ToStdWstring());
            else
                details->SetFileName(pane, name.ToStdWstring());
            m_pParentSession->SetAddressText(pane, name.ToStdWstring());
            details->m_tFileDate[vd::ZeroBasedOf(pane)] = remote ? 0 : ModificationTime(name);
            continue;
        }
        // A name that cannot be read stays in its own pane's box, so the user sees which input it was; the pane
        // stays empty rather than taking the next input's file.
        if (!name.empty() && (!m_pAppState || m_pAppState->m_AddressBarFileNotExist))
            m_pParentSession->ShowFileError(name.ToStdWstring(), problem.ToStdWstring());
        details->SetFileName(pane, std::wstring());
        m_pParentSession->SetAddressText(pane, name.ToStdWstring());
    }
    // An input beyond the panes is not compared: the user is told which, rather than seeing it vanish.
    for (std::size_t extra = static_cast<std::size_t>(iPanes); extra < inputs.size(); ++extra)
        m_pParentSession->ShowLeftOutInput(
            BuildFilePath(inputs[extra]).ToStdWstring(),
            wxString::Format(_("The session compares %d files: this one is left out"), iPanes).ToStdWstring());
    m_pParentSession->UpdateTabCaption();
}

void CCmdLineProcessor::SetFolderCompare()
{
    if (!m_pParentSession)
        return;
    const int command = m_nCompareMode == VD_MODE_FOLDER_3WAY ? ID_MODE_FOLDER_THREE_WAY
                        : m_nCompareMode == VD_MODE_FOLDER_SYNC ? ID_MODE_FOLDER_SYNC
                                              : ID_MODE_FOLDER;
    m_pParentSession->ProcessFrameCommand(command, false);
    const std::vector<wxString>& inputs = Paths(FOLDER_PARAM);
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    const int panes = m_nCompareMode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const std::wstring folder = static_cast<std::size_t>(pane) <= inputs.size()
                                        ? inputs[vd::ZeroBasedOf(pane)].ToStdWstring()
                                        : std::wstring();
        details->SetFileName(pane, folder);
        // The report header dates each side as it does a file.
        const bool dated = !folder.empty() && !korta_util::IsFTPFile(folder.c_str(), nullptr);
        details->m_tFileDate[vd::ZeroBasedOf(pane)] = dated ? ModificationTime(folder) : 0;
        m_pParentSession->SetAddressText(pane, folder);
    }
    m_pParentSession->UpdateTabCaption();
}

void CCmdLineProcessor::ProcessIgnoreOption()
{
    if (!m_pParentSession)
        return;
    const vdCmdLineOptions& o = m_cmdLineOptions;
    if (o.bResetIgnore)
        m_pParentSession->ResetTMSIgnoreOptions();
    stTMSIgnoreOptions& ignore = m_pParentSession->GetSessionDetails()->m_stTMSIgnoreOptions;
    if (o.bIgnoreCase)
        ignore.m_bIgnoreCase = 1;
    if (o.bIgnoreSpace)
        ignore.m_bIgnoreWSpace = 1;
    if (o.bIgnoreBlankLine)
        ignore.m_bIgnoreBlankLines = 1;
    if (o.bIgnoreLineTerm)
        ignore.m_bIgnoreLineTermDiffs = 1;
}

void CCmdLineProcessor::ProcessOtherParameters()
{
    const vdCmdLineOptions& o = m_cmdLineOptions;
    if (m_pParentSession) {
        // Folder and Git sessions keep their layout.
        const int mode = m_pParentSession->GetCompareMode();
        const bool hasLayout = korta_util::IsTSModes(mode, 0) || korta_util::IsBSModes(mode) || mode == VD_MODE_TABLE;
        if (hasLayout && o.bVerticalView)
            m_pParentSession->ChangeViewMode(false);
        if (hasLayout && o.bHorizontalView)
            m_pParentSession->ChangeViewMode(true);
    }
    if (o.bCheckEscape && m_pAppState)
        m_pAppState->m_bCheckEscape = true;
}

void CCmdLineProcessor::SetFMSCompareMethod()
{
    if (!m_pParentSession)
        return;
    const vdCmdLineOptions& o = m_cmdLineOptions;
    if (o.bFolderBasic)
        m_pParentSession->SetFMSCompareMode(0);
    if (o.bFolderFull)
        m_pParentSession->SetFMSCompareMode(1);
    if (o.bFolderSmart)
        m_pParentSession->SetFMSCompareMode(2);
}

void CCmdLineProcessor::SetFolderRecursiveMode()
{
    if (!m_cmdLineOptions.bFolderRecursive || !m_pParentSession)
        return;
    m_pParentSession->SetRecursy(true);
    if (m_pAppState)
        m_pAppState->m_FolderCompareRecursiveMode = 1;
}

void CCmdLineProcessor::SetForceCompareAsTextBin()
{
    if (!m_pAppState)
        return;
    if (m_cmdLineOptions.bForceText)
        m_pAppState->m_ForceLoadFilesinTextMode = 1;
    else if (m_cmdLineOptions.bForceBin)
        m_pAppState->m_ForceLoadFilesinTextMode = 0;
}

void CCmdLineProcessor::SetShowAllMatchDiff()
{
    if (!m_pParentSession)
        return;
    struct Show {
        bool vdCmdLineOptions::*flag;
        int mode;
        int command;
    };
    static const Show kShows[] = {{&vdCmdLineOptions::bShowAll, 0, ID_SHOW_ALL},
                                  {&vdCmdLineOptions::bShowMatch, 2, ID_SHOW_MATCHING},
                                  {&vdCmdLineOptions::bShowDiff, 1, ID_SHOW_DIFFERENCES}};
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    for (const Show& s : kShows) {
        if (!(m_cmdLineOptions.*s.flag))
            continue;
        if (details->m_iOutput == 0)
            m_pParentSession->SetShowMode(s.mode);
        else
            details->m_nOutPutShowModes = s.mode;
        m_pParentSession->ProcessFrameCommand(s.command, true);
    }
}

void CCmdLineProcessor::SetReadOnlyMergeMode()
{
    const std::vector<wxString>& files = Paths(FILE_PARAM);
    if (!m_cmdLineOptions.bReadOnlyMergeMode || files.size() < 3 || !m_pParentSession)
        return;
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    details->SetFileName(1, files[0].ToStdWstring());
    details->SetFileName(2, files[1].ToStdWstring());
    m_pParentSession->ProcessFrameCommand(ID_MODE_TEXT_MODE, false);
    details->m_btReadOnlyMerge = 2;
    details->m_sFileNameRO = files[2].ToStdWstring();
    m_pParentSession->InitReadOnlyMerge();
    m_pParentSession->SetAddressText(1, files[2].ToStdWstring());
    if (wxFileName::FileExists(files[2]))
        details->m_tFileDate[0] = ModificationTime(files[2]);
    m_pParentSession->UpdateTabCaption();
}

void CCmdLineProcessor::CreateAppendOutput()
{
    if (!m_pParentSession)
        return;
    const vdCmdLineOptions& o = m_cmdLineOptions;
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    const auto apply = [&](const wxString& path, bool append) {
        if (m_pAppState)
            m_pAppState->m_bDoNotShowApp = true;
        details->m_iOutput = 1;
        if (append)
            details->m_bOutResultAppendMode = true;
        // Binary sessions keep the name too, so that no window has to ask for it.
        details->m_sOutputFile = path.ToStdWstring();
        if (details->m_nOutPutShowModes < 0)
            details->m_nOutPutShowModes = m_pParentSession->GetShowMode();
        // An appended report keeps the filter asked for too, rather than every line.
        if (append)
            details->m_nOutPutAppendShowModes = details->m_nOutPutShowModes;
    };
    if (o.bOutputFile)
        apply(o.strOutputfile, false);
    if (o.bAppendOutputFile)
        apply(o.strAppendOutputfile, true);
}

std::vector<wxString> CCmdLineProcessor::FilePaneInputs() const
{
    // Folders named beside files keep their places: each input goes to the pane its position names, and the
    // session tells the user that a folder cannot be opened as a file. Files that are not text are left out.
    std::vector<wxString> inputs;
    const std::vector<wxString>& folders = Paths(FOLDER_PARAM);
    const std::vector<wxString>& files = Paths(FILE_PARAM);
    for (const wxString& path : m_vsPathsInOrder)
        if (std::find(files.begin(), files.end(), path) != files.end() ||
            std::find(folders.begin(), folders.end(), path) != folders.end())
            inputs.push_back(path);
    return inputs;
}

std::vector<wxString> CCmdLineProcessor::TableSessionFiles() const
{
    if (m_nCompareMode != VD_MODE_TABLE)
        return {};
    std::vector<wxString> files;
    for (const wxString& input : FilePaneInputs())
        if (files.size() < 2)
            files.push_back(BuildFilePath(input));
    return files.size() == 2 ? files : std::vector<wxString>();
}

std::vector<wxString> CCmdLineProcessor::ModeInputs(int iMode) const
{
    if (iMode == VD_MODE_TEXT || iMode == VD_MODE_TEXT_3WAY || iMode == VD_MODE_TABLE)
        return FilePaneInputs();
    if (iMode == VD_MODE_GIT)
        return Paths(FILE_PARAM);
    if (iMode == VD_MODE_BINARY_FAST || iMode == VD_MODE_BINARY_SMART) {
        // In the order named, so that a text file beside a binary one keeps the pane its place gives it.
        const std::vector<wxString>& others = Paths(NO_PARAM);
        const std::vector<wxString>& files = Paths(FILE_PARAM);
        std::vector<wxString> inputs;
        for (const wxString& path : m_vsPathsInOrder)
            if (std::find(others.begin(), others.end(), path) != others.end() ||
                std::find(files.begin(), files.end(), path) != files.end())
                inputs.push_back(path);
        return inputs;
    }
    return Paths(FOLDER_PARAM);
}

void CCmdLineProcessor::SetTitles()
{
    if (!m_pParentSession)
        return;
    const vdCmdLineOptions& o = m_cmdLineOptions;
    const int mode = m_pParentSession->GetCompareMode();
    const bool git = mode == VD_MODE_GIT;
    const std::vector<wxString> inputs = ModeInputs(mode);
    vdSessionDetails* details = m_pParentSession->GetSessionDetails();
    const std::pair<bool, wxString> titles[3] = {
        {o.bTitle1, o.strTitle1}, {o.bTitle2, o.strTitle2}, {o.bTitle3, o.strTitle3}};
    for (int k = 1; k <= 3; ++k) {
        const auto& [given, title] = titles[k - 1];
        const bool applies = k == 1 ? !inputs.empty() : k == 2 ? (inputs.size() >= 2 || git) : inputs.size() >= 3;
        // The side git named the null device for keeps what the pair's set-up gave it, what the tab says of it.
        if (!given || !applies || k == details->Git().GetGitAbsentSide())
            continue;
        std::wstring alias = title.ToStdWstring();
        details->SetAlias(k, alias);
        if (git) {
            if (k <= 2)
                details->m_sAliasPathOriginal[k - 1] = alias;
            // The document is the file git merges into or compares ($MERGED): git's copies of the versions
            // carry names of their own ("f_LOCAL_123.txt"), which would give both panes the first side's name.
            // The diff tool's remote side is a file under its own name, the working file or git's copy of it (whose
            // name ends in the real one): after a rename $MERGED names the old path, and only the local side has that.
            const std::wstring& merged = details->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
            const std::wstring& remote = details->Git().GetGitFilePath(vd::GitPathKind::B);
            const bool remoteOwnName =
                k == 2 && !m_GitCmdOptions.bGitModeSingle_ && details->Git().GetGitDiffMode(false);
            const wxFileName doc(remoteOwnName ? remote
                                 : m_GitCmdOptions.bGitModeSingle_ || !merged.empty()
                                     ? merged
                                     : details->Git().GetGitFilePath(vd::GitPathKind::A));
            if (remoteOwnName ? !doc.GetFullName().empty() : !doc.GetName().empty() && doc.HasExt()) {
                alias += L"; " + doc.GetFullName().ToStdWstring();
                details->SetAlias(k, alias);
            }
            m_pParentSession->SetAddressText(k, alias);
            continue;
        }
        if (k == 3 && mode != VD_MODE_TEXT_3WAY && mode != VD_MODE_FOLDER_3WAY)
            continue;
        const bool showsPath = korta_util::IsTSModes(mode, 0) || mode == VD_MODE_TABLE;
        m_pParentSession->SetAddressText(k, showsPath ? inputs[k - 1].ToStdWstring() : alias);
    }
    m_pParentSession->UpdateTabCaption();
}
