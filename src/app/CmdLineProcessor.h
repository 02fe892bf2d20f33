// CCmdLineProcessor: a parsed command line into options and classified paths, then onto a session.
#pragma once

#include <vector>

#include <wx/cmdline.h>
#include <wx/string.h>

#include "app/CmdLineAppState.h"
#include "app/CmdLineOptions.h"

class vdSessionSetup;

// The decision a Git command line led to, recorded while parsing.
struct stGitCmdOptions {
    bool bGitModeNew_ = false;    // a four-file compare, or a Git command line without paths
    bool bGitModeSingle_ = false; // a single-file compare
    bool bConflictMode_ = false;
    bool bGitDiffMode_ = false;
    bool bGitNoGUI_ = false;
    bool bGitDiffModeTemp_ = false;
};

// One input position of a Git command line: the path as used and the alias it carried.
struct SFileFolderData {
    wxString m_Resource;
    wxString m_Title;
    bool IgnoreSemiColons = false;   // semicolons here are part of the name
    bool SemiColonWithAlias = false; // the alias was split at the last semicolon
};

class CCmdLineProcessor {
public:
    explicit CCmdLineProcessor(vdCmdLineAppState* pAppState = nullptr) : m_pAppState(pAppState) {}
    // What the command lines change of the application as a whole; null when none is kept.
    vdCmdLineAppState* AppState() const { return m_pAppState; }

    // Clears what a further command line sets, before it is parsed.
    void ResetCmdLineOptions();
    // Reads the parser's answers into the options; relative paths resolve against sWorkingFolder
    // (the process's working folder when empty). A Git line asks Git about its paths unless told not to.
    void ParseToken(wxCmdLineParser& parser, const wxString& sWorkingFolder = wxString(), bool bPrepareGit = true);
    // Takes the options of a line parsed already without asking Git (ParseToken told not to), keeping its own
    // application state, and asks Git about a Git line's paths as ParseToken does.
    void TakeParsedLine(const CCmdLineProcessor& parsed);
    // Applies the options to m_pParentSession.
    void ProcessParameter();

    PARAMTYPE IDFileFolderArchive(const wxString& sPath) const;
    // The mode a line without a mode switch takes from the kinds of its paths; VD_MODE_NONE for none.
    int SwitchlessMode() const;
    void SwitchlessCompare();
    // Tar archives given beside folders or zip archives become folder sides, in the order given.
    void JoinTarArchivesToFolderSides();
    void ProcessCompareMode();

    // Every path of the command line in its order, whatever its kind.
    const std::vector<wxString>& PathsInOrder() const { return m_vsPathsInOrder; }
    const std::vector<wxString>& Paths(PARAMTYPE type) const;
    // The two files a table command line names, as its panes will take them; empty for any other command line.
    std::vector<wxString> TableSessionFiles() const;

    // Quotes trimmed from both ends; "%EMPTY_FILE%" becomes empty; unless ignoreSemiColonIn, cut at the first ";".
    static wxString BuildFilePath(const wxString& sPath, bool ignoreSemiColonIn, bool semiColonWithAliasIn);
    static wxString BuildFilePath(const wxString& sPath);
    // 1 when the path carried an alias; paramStrIn is cleaned in place.
    int ParseAliasName(wxString& paramStrIn, wxString& fileNameOut, wxString& aliasNameOut, bool& ignoreSemiColonOut,
                       bool& semiColonWithAliasOut) const;
    void GitCompare(bool bConflictMode, bool bGitDiffMode, bool bNoGUI, bool bGitDiffModeTemp, bool bFirstStep);

    vdCmdLineOptions m_cmdLineOptions;
    int m_nCompareMode = 0;
    vdSessionSetup* m_pParentSession = nullptr;
    stGitCmdOptions m_GitCmdOptions;
    SFileFolderData m_ResourceData1, m_ResourceData2, m_ResourceData3, m_ResourceData4;

private:
    void ParseSwitches(wxCmdLineParser& parser);
    void ParsePaths(wxCmdLineParser& parser, const wxString& sWorkingFolder);
    void PrepareGitCompare(bool bFirstStep);
    // A Git line's paths asked of Git, once the line is parsed.
    void PrepareGitLine();
    void PerformQuickCheck();
    void SetTextCompare();
    void SetTableCompare();
    void SetBinaryCompare();
    void SetFolderCompare();
    void SetGitCompare();
    void SetFilePanes(const std::vector<wxString>& inputs, int iPanes, bool bBinary);
    // Git's merge or diff tool on a binary file: its two versions compared as bytes, git's merged file left as it is.
    void SetBinaryGitTool(const wxString& sLocal, const wxString& sRemote, const wxString& sMerged, bool bDiff);
    void ProcessIgnoreOption();
    void ProcessOtherParameters();
    void SetFMSCompareMethod();
    void SetFolderRecursiveMode();
    void SetForceCompareAsTextBin();
    void SetShowAllMatchDiff();
    void SetReadOnlyMergeMode();
    void CreateAppendOutput();
    void SetTitles();
    std::vector<wxString> ModeInputs(int iMode) const;
    // The inputs of a text or table session in their command-line order: files and folders, not other kinds.
    std::vector<wxString> FilePaneInputs() const;
    void SetAllowMultipleInstancesGit();
    void SetGitModeSingleFile(int numFiles, wxString& param1, bool bNoGUI, bool bGitDiffMode);
    void SetGitModeNew(int numFiles, wxString& paramRemote, wxString& paramLocal, wxString* pParamBase,
                       wxString& paramMerged, bool bGitDiffMode, bool bGitDiffModeTemp);
    void ParseGitInput(wxString& param, SFileFolderData& data, wxString& builtPath, int iAliasSlot, bool bKeep);

    vdCmdLineAppState* m_pAppState;
    std::vector<wxString> m_vsPathsInOrder;
    bool m_bTextMark = false;   // the mode came from -t, -3, -tb or a Git switch: every file is an input
    bool m_bBinaryMark = false; // the mode came from -p or -x
};
