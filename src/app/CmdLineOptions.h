// The command line's option table, the parsed options and the kinds of path parameters.
#pragma once

#include <map>
#include <vector>

#include <wx/cmdline.h>
#include <wx/string.h>

enum PARAMTYPE {
    FILE_PARAM = 1,   // a file compared as text or table, or read as a file
    FOLDER_PARAM = 2, // a folder, or an archive opened like one
    NO_PARAM = 3,     // anything else: a binary file, a missing file, an archive not opened as a folder
};

// The program's switches and options, ending with the terminator entry.
const wxCmdLineEntryDesc* GetCmdLineDesc();
// Parses without printing anything: the parser's result (0 accepted, -1 help asked, else an error),
// with its error text in sErrors when given.
int ParseQuietly(wxCmdLineParser& parser, wxString* sErrors = nullptr);

// What one command line asked for.
struct vdCmdLineOptions {
    bool bIgnoreCase = false, bIgnoreSpace = false, bIgnoreBlankLine = false, bIgnoreLineTerm = false;
    bool bResetIgnore = false;
    bool bVerticalView = false, bHorizontalView = false;
    bool bCodePageFontData = false;
    wxString strCodePageFontData;
    bool bIsUnknown = true; // nothing recognised yet
    bool forceFocus = false;
    bool bIgnoreSingleInstance_ = false;
    bool bShowAll = false, bShowMatch = false, bShowDiff = false;
    bool bFolderBasic = false, bFolderFull = false, bFolderSmart = false;
    bool bFolderRecursive = false;
    bool bForceText = false, bForceBin = false;
    bool bQuickCheck = false;
    bool bReadOnlyMergeMode = false;
    bool bOutputFile = false;
    wxString strOutputfile;
    bool bAppendOutputFile = false;
    wxString strAppendOutputfile;
    bool bTitle1 = false, bTitle2 = false, bTitle3 = false;
    wxString strTitle1, strTitle2, strTitle3;
    bool bCheckEscape = false;
    bool bRunProfile = false;
    wxString sProfileName;
    int iGitCompareMode_ = 0; // Git tool flags: 1, 2, 4, 8, 16, 32
    int iAuxFlags_ = 0;       // 1 bring to front, 2 started by a sibling product, 4, 16, 32 kept only
    std::map<PARAMTYPE, std::vector<wxString>> mapPaths;
};
