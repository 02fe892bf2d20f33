// CBinModes: the controller of a binary session's two files: loading a path into a pane, swapping the files,
// the Git review labels and compare, whether next and previous difference are enabled, and binary find.
#pragma once

#include <string>

#include "foundation/compare/BinFindParams.h"

class vdSessionFrameLink;
class vdSessionDetails;
class vdBinarySessionFrame;
class vdBinaryPathCombo;

// The two versions of a Git review as local files, and the reviewed file's label.
struct stBinaryReviewRequest {
    std::wstring wsCommit1_;
    std::wstring wsCommit2_;
    std::wstring wsFilePath_;
};

class CBinModes {
public:
    // LoadFileName's answers.
    enum : int { kNotLoaded = 0, kLoaded = 1, kLoadedAndCompared = 2 };

    // The frame's binary side is found through the link (the session frame implements both).
    CBinModes(vdSessionFrameLink* pParentSession, int bSmartMode);
    // A frame that keeps its binary side apart from itself names it.
    CBinModes(vdSessionFrameLink* pParentSession, vdBinarySessionFrame* pFrame, int bSmartMode);
    ~CBinModes();
    CBinModes(const CBinModes&) = delete;
    CBinModes& operator=(const CBinModes&) = delete;

    // Combo operations of pane 1 or 2; -1, 0 or null (and nothing done) for a missing pane or combo.
    vdBinaryPathCombo* GetFileCombo(unsigned char btFrameNum) const;
    vdBinaryPathCombo* GetChildC(unsigned char btFrameNum) const { return GetFileCombo(btFrameNum); }
    int InsertStringC(unsigned char btFrameNum, int nIndex, const wchar_t* text);
    void GetLBTextC(unsigned char btFrameNum, int nIndex, std::wstring& out) const;
    int GetCurSelC(unsigned char btFrameNum) const;
    int SetCurSelC(unsigned char btFrameNum, int nSelect);
    void GetWindowTextC(unsigned char btFrameNum, std::wstring& out) const;
    void SetWindowTextC(unsigned char btFrameNum, const wchar_t* text);
    int SetEditSelC(unsigned char btFrameNum, int nStartChar, int nEndChar);
    void ResetContentC(unsigned char btFrameNum);
    void SetComboFocus(int iFrame);

    // What pane 1 or 2's path box shows for the file at path: the title it was given, or else the path.
    std::wstring ShownName(int pane, const std::wstring& path) const;
    void LoadCBFilePath();
    void OnInitialUpdateBM(bool bSetFocus);
    int LoadFileName(const std::wstring& strFile, int FrameNum, bool bIgnoreFileSearch, bool bCompare,
                     bool bDisableAutoCompare);
    void FlipFrames();
    void SetGitStatic(const wchar_t* pwcszPath, bool bFlag);
    void UpdateGitStatic();
    void GitInitReviewCompare(const stBinaryReviewRequest* pGitVersion, bool bUpdateStatic);
    std::wstring GetGitDiffInfo() const { return std::wstring(); }
    // The session properties changed what this open session shows (a name or the offset base): the go button
    // asks for a compare again and both hex views repaint.
    void SessionPropertiesApplied();
    void TestNavigation(int nActiveLine);
    void InitAll() { TestNavigation(0); }

    // Binary find with this controller's search state.
    int FindNext(const stBinFindParams* pstBinFindParams);
    bool IsSymbolFound(std::uint64_t nPos) const;
    void SetFoundResultVisible(int nItem, int bVisible, int bJustUpdatLine);

    int IsInited() const { return m_bInited; }
    int IsSmartMode() const { return m_bIsSmartMode; }

    stBinFindParams m_stBinFindData;

private:
    vdSessionDetails* Record() const;

    int m_bInited = 0;
    vdSessionFrameLink* m_pParentSession = nullptr;
    vdBinarySessionFrame* m_pFrame = nullptr;
    int m_bIsSmartMode = 0;
};
