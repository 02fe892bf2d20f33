// vdSessionDetails: the per-session state record, as far as the command line sets it up.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "foundation/compare/TextIgnoreOptions.h"

// File names in session records hold at most this many wide characters (the stored form's buffers).
inline constexpr std::size_t kSessionFileNameChars = 4095;

class vdSessionDetails {
public:
    // Git file kinds: 1 first file, 2 second file, 3 base, 4 result, 5 base and 6 result as the command line named them.
    static constexpr int kGitFileKinds = 6;

    // Sets file name 1..3 (cut to the record's capacity) and its flag (raised when not empty).
    void SetFileName(int iPane, const std::wstring& wsName);
    const std::wstring& GetFileName(int iPane) const;
    bool IsFileNameSet(int iPane) const;

    // Sets alias 1..3 and raises its flag.
    void SetAlias(int iPane, const std::wstring& wsAlias);
    const std::wstring& GetAlias(int iPane) const;
    bool IsAliasSet(int iPane) const;

    void SetGitFilePath(int iKind, const std::wstring& wsPath);
    const std::wstring& GetGitFilePath(int iKind) const;

    void SetGitDiffMode(bool bSet) { m_bGitDiffMode = bSet; }
    bool IsGitDiffMode() const { return m_bGitDiffMode; }
    // Turns the record into a Git record with the session flags of the tool that started it.
    void SwitchToGitMode(unsigned uiGitCreationFlags);
    bool IsGitMode() const { return m_bGitMode; }
    unsigned GitCreationFlags() const { return m_uiGitCreationFlags; }

    std::array<std::wstring, 3> m_sAliasPathOriginal; // titles of panes 1 and 2 before a Git session extends them
    bool m_bLoadedFromKorta = false;
    bool m_bQuickCompare = false;
    stTMSIgnoreOptions m_stTMSIgnoreOptions;
    int m_iOutput = 0;                // 1: the compare writes its result to m_sOutputFile
    bool m_bOutResultAppendMode = false;
    std::wstring m_sOutputFile;
    int m_nOutPutShowModes = -1;      // show filter of the output; negative until chosen
    unsigned char m_btReadOnlyMerge = 0;
    std::wstring m_sFileNameRO;       // merge output of a read-only merge
    std::array<std::time_t, 3> m_tFileDate{}; // modification times of the panes' files

private:
    std::array<std::wstring, 3> m_pwszFileName;
    std::array<bool, 3> m_bFileNameSet{};
    std::array<std::wstring, 3> m_sAliasPath;
    std::array<bool, 3> m_bAliasPath{};
    std::array<std::wstring, kGitFileKinds> m_sGitFilePaths;
    bool m_bGitDiffMode = false;
    bool m_bGitMode = false;
    unsigned m_uiGitCreationFlags = 0;
};
