// The merge engine of a text session: copies blocks and lines between the two tables of a side pair,
// accepts one side whole, and replays the undo records its merges leave in the session's undo store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

#include "foundation/compare/ViewMode.h"
#include "model/CellCoord.h"
#include "model/UpdateTextFileResult.h"
#include "model/UndoRedo.h"

namespace vd {
class TextSessionContext;
}
class CTextResultWrapper;
class CTextFile;
struct stMergedBlockMark;
struct LineTableItem;

// Merge types of a pending item.
enum : unsigned char {
    VD_MERGE_REPLACE = 0,
    VD_MERGE_INSERT_BEFORE = 1,
    VD_MERGE_INSERT_AFTER = 2,
    VD_MERGE_DELETE = 3,
};

// One pending merge item: a range of the pair's first file (from..to) and of its second (begin..end),
// virtual rows until ConvertToReal, then real lines with exclusive destination bounds.
struct merge_item {
    int from = 0, to = 0;
    int begin = 0, end = 0;
    int bFromEdit = 0;
    unsigned int nInsertedLinesCount = 0;
    int bExternLines = 0;
    std::string sFromEdit;
    // An edit that spans lines: the lines (terminators included) that replace the range; sFromEdit then stays
    // unused.
    std::vector<std::string> vEditLines;
    int iActiveLineLeft = 0, iActiveLineRight = 0;
    unsigned char btMergeType = VD_MERGE_REPLACE;
    CELLCOORD ccCellSrc, ccCellDst;
    bool bGitMerge = false;
    unsigned int uiGitRealLineOffset = 0;
    unsigned int uiGitAddedCount = 0;
    int iGitResultNum = 0;
    bool bGitMerged = false;
    std::uint64_t ullTimeId_ = 0;
};

class CMerge3Mode {
public:
    explicit CMerge3Mode(vd::TextSessionContext* pParentSession);
    virtual ~CMerge3Mode();
    CMerge3Mode(const CMerge3Mode&) = delete;
    CMerge3Mode& operator=(const CMerge3Mode&) = delete;

    void InitVariables();
    void SetViewMode(int nViewMode);
    int GetViewMode() const { return m_nViewMode; }

    void AddSourceLines(unsigned char btMergeType, int b, int e, int f, int t, int iActiveLineLeft,
                        int iActiveLineRight, bool bFromEdit, const std::string& sFromEdit,
                        unsigned int nInsertedLinesCount, int bExternLines, bool bGitMerge,
                        unsigned int uiGitRealLineOffset, unsigned int uiGitAddedCount, int iGitResultNum,
                        bool bGitMerged, std::uint64_t ullTimeId);
    // An edit whose lines replace the rows b..e of the written file (both ranges b..e).
    void AddEditedLines(unsigned char btMergeType, int b, int e, int iActiveLineLeft, int iActiveLineRight,
                        std::vector<std::string> lines);
    // Orders the pending items by begin; equal begins keep their order.
    void sort();
    // Virtual rows to real lines with exclusive destination bounds; 0 without a session.
    int ConvertToReal(int merge_mode);
    // The block merge of the pending list. False without a session or line tables, or when a write
    // failed (the items written before it stay merged and keep their undo records).
    bool MergeFiles(unsigned char btMergeType);
    // The line-mode merge of the pending list (real line numbers); 0 on failure, 1 otherwise.
    int MergeFiles_LineMode();
    // Whether the last block merge changed a table, also when it failed after that: the views must show it.
    bool WroteLines() const { return m_bWroteLines; }
    vUpdateTextFileResult* GetMergedLinesToUpdate(long& lFrom, long& lTo, unsigned char& ucFileToUpdate);
    void reset();
    bool is_there(int line_num, int be) const;
    bool is_there(int a, int b, int be) const;
    const std::vector<merge_item>& Items() const { return m_items; }

    // The source table becomes the destination table's content; a byte copy of the destination file
    // is left beside it with ".u1m" appended, as private as the file. 1 on success, 0 otherwise.
    int MergeAcceptAll(unsigned char btSrcFile, unsigned char btDstFile, const wxString& sTempExtension,
                       const wxString& sBakFileExtension);
    // Appends to the mark one range per difference block of the view's pair: the left side's range of a
    // changed or deleted block when the mark goes left to right, else the right side's range of an added or
    // changed block. 0 without a session, tables, the pair's result or a pair view; 1 otherwise.
    int GetMSaveOnAcceptAll(unsigned char btFileNum, stMergedBlockMark& mark) const;
    // Replays the newest undo record of the store on its table. False when there is none or it could not
    // be read; a record that could not be read stays in the store.
    bool MakeUndoRedo(int& iActiveLineleft, int& iActiveLineRight, unsigned char& btFrame,
                      unsigned char& btOperation, const wxString& sTempExtension, const wxString& sBakFileExtension);
    bool ExtractUndoRedoAndWrite(int& iActiveLineLeft, int& iActiveLineRight, unsigned char& btRetFrame,
                                 unsigned char& btOperation);
    // Replays every record of the newest merge step; false when nothing could be undone.
    bool UndoLastMergeStep();

    // Per-pair flags of the pair chosen by the view mode.
    bool GetUndoDone() const { return Flag(m_bUndoDone12, m_bUndoDone23); }
    void SetUndoDone(bool b) { SetFlag(m_bUndoDone12, m_bUndoDone23, b); }
    bool GetToOrigin() const { return Flag(m_bToOrigin12, m_bToOrigin23); }
    void SetToOrigin(bool b) { SetFlag(m_bToOrigin12, m_bToOrigin23, b); }
    bool GetLeftToRight() const { return Flag(m_bLeftToRight12, m_bLeftToRight23); }
    void SetLeftToRight(bool b) { SetFlag(m_bLeftToRight12, m_bLeftToRight23, b); }
    bool GetLeftMode() const { return Flag(m_bLeftMode12, m_bLeftMode23); }
    void SetLeftMode(bool b) { SetFlag(m_bLeftMode12, m_bLeftMode23, b); }
    bool GetRightMode() const { return Flag(m_bRightMode12, m_bRightMode23); }
    void SetRightMode(bool b) { SetFlag(m_bRightMode12, m_bRightMode23, b); }

    CTextFile* m_pDestFile = nullptr;
    int m_iDestFrameNum = -1;

private:
    bool Flag(bool a12, bool a23) const
    {
        return m_nViewMode == VD_VIEW_PAIR12 ? a12 : m_nViewMode == VD_VIEW_PAIR23 ? a23 : false;
    }
    void SetFlag(bool& a12, bool& a23, bool b)
    {
        if (m_nViewMode == VD_VIEW_PAIR12)
            a12 = b;
        else if (m_nViewMode == VD_VIEW_PAIR23)
            a23 = b;
    }
    CTextResultWrapper* Tables() const;
    CUndoRedo* Store() const;
    bool Usable() const;
    void ConvertItem(merge_item& item, bool leftToRight, CTextResultWrapper& w);
    bool WriteFromSrcToDestNew(unsigned char src, unsigned char dst, int nFromSrc, int nToSrc, int nFromDst,
                               int nToDst, std::vector<std::string>& lines);
    bool WriteStringToDestNew(unsigned char dst, const std::string& text, int nFromDst, int nToDst,
                              std::vector<std::string>& lines);
    bool WriteFromSrcToDestNew_GitMode(unsigned char src, int iFromSrc, int iToSrc, int iFromDst, int iToDst,
                                       std::vector<std::string>& lines);
    int WriteFromSrcToDestNew_LineMode(unsigned char src, unsigned char dst, const std::vector<int>& srcLines,
                                       int nFromDst, int nToDst, std::vector<std::string>& lines);
    // Replaces the lines strictly between real lines nFromDst and nToDst of a table with `texts`, the old
    // lines appended to `removed`; false, with nothing changed, when a line of the range is not there.
    bool ReplaceBetween(unsigned char table, int nFromDst, int nToDst, const std::vector<std::string>& texts,
                        std::vector<std::string>& removed);
    // A line item over a text, with its tab count and terminator bits.
    static LineTableItem ItemOf(const std::string& text);
    unsigned char Home(unsigned char table) const;
    void Renumber(unsigned char table);
    // Stores one record of a merge step; stepOpened tells (and then holds) whether the step has one already.
    bool RecordUndo(stUndoRedoData element, std::vector<std::string>& lines, int blockId, bool& stepOpened);
    static std::vector<std::string> SplitSavedLines(const unsigned char* bytes, std::size_t length, int count);
    // Takes back the terminator a step gave the last line it wrote after (real line `line`).
    void UnendLastLine(unsigned char table, int line);

    std::vector<merge_item> m_items;
    vd::TextSessionContext* m_pParentSession = nullptr;
    bool m_bToOrigin12 = false, m_bUndoDone12 = true, m_bToOrigin23 = false, m_bUndoDone23 = true;
    bool m_bLeftMode12 = false, m_bLeftMode23 = false, m_bRightMode12 = false, m_bRightMode23 = false;
    bool m_bLeftToRight12 = false, m_bLeftToRight23 = false;
    bool m_bGitMergeMode = false;
    int m_nCurrFile1 = 0, m_nCurrFile2 = 1;
    int m_nViewMode = VD_VIEW_PAIR12;
    vUpdateTextFileResult m_vMergedLinesToUpdate; // no merge adds to it: views refresh whole
    bool m_bWroteLines = false;
    bool m_bAnchorEnded = true; // the line the last write put lines after already ended with a terminator
};
